"""Game 4, stacked disks: base/game4.json (one stage per gate) and base/game4_question.json (the
question catalogue, one list per class).

Gates 1-10 use class 1 (distinct sizes, sorted stack), 11-20 class 2 (repeated sizes, recoloured or
resized distractors), 21-30 class 3 (distractors that differ in ring image or size). A question's
catalogue entry sets its disk count and option count; each gate draws its questions from the unit
and option ranges of its row, easiest first. The ready panel promises "five right answers", so the
pass mark stays 5 while the question count grows.
"""
from common import csv, difficulty, gates, rng

PASS_MARK = 5

# Disk counts each class's catalogue offers (class 1 needs distinct sizes out of ten; classes 2 and 3
# redraw a stack until at most a third of its disks were dropped, which gets rare above seven).
CATALOGUE_UNITS = {1: range(2, 8), 2: range(3, 8), 3: range(3, 8)}
CATALOGUE_OPTIONS = range(2, 5)

# Both views stay on screen and every wrong option shows its difference, so few answers are wrong:
# the clock is what makes a gate hard. It gives room for every question at gate 1 and, by gate 30,
# about as long as a typical person needs for five answers and their marks (~ 7 s each with seven
# disks and four options), so full score (all six) needs a quick hand. Each class starts about as
# hard as the last gates of the class before it. See docs/difficulty/.
TABLE = [
    {"gate": 1, "class": 1, "units_lo": 2, "units_hi": 3, "options_lo": 2, "options_hi": 2,
     "colors": 2, "questions": 8, "time": 90},
    {"gate": 10, "class": 1, "units_lo": 4, "units_hi": 5, "options_lo": 3, "options_hi": 3,
     "colors": 4, "questions": 7, "time": 40},
    {"gate": 11, "class": 2, "units_lo": 4, "units_hi": 5, "options_lo": 3, "options_hi": 4,
     "colors": 4, "questions": 7, "time": 44},
    {"gate": 20, "class": 2, "units_lo": 5, "units_hi": 6, "options_lo": 3, "options_hi": 4,
     "colors": 5, "questions": 7, "time": 40},
    {"gate": 21, "class": 3, "units_lo": 4, "units_hi": 6, "options_lo": 3, "options_hi": 4,
     "colors": 4, "questions": 7, "time": 37},
    {"gate": 30, "class": 3, "units_lo": 6, "units_hi": 7, "options_lo": 4, "options_hi": 4,
     "colors": 6, "questions": 6, "time": 35},
]


def catalogue():
    """Per class, the entries in file order: every (units, options) pair, easiest first."""
    lists = {}
    for cls, units_range in CATALOGUE_UNITS.items():
        entries = []
        for units in units_range:
            for options in CATALOGUE_OPTIONS:
                entries.append({"question_id": 100 * cls + len(entries) + 1,
                                "question_information": {"units": units, "options": options}})
        lists[cls] = entries
    return lists


def position(entries, units, options):
    for k, entry in enumerate(entries, start=1):
        info = entry["question_information"]
        if info["units"] == units and info["options"] == options:
            return k
    raise ValueError(f"no catalogue entry with {units} units and {options} options")


def build():
    r = rng(4)
    lists = catalogue()
    stages = []
    for gate in gates():
        row = difficulty(TABLE, gate)
        picks = sorted((r.randint(row["units_lo"], row["units_hi"]),
                        r.randint(row["options_lo"], row["options_hi"]))
                       for _ in range(row["questions"]))
        index = [position(lists[row["class"]], u, o) for u, o in picks]
        stages.append({
            "stage_id": gate,
            "stage_class": row["class"],
            "questions_index": csv(index),
            "stage_time": row["time"],
            "question_number": row["questions"],
            "stage_aim": PASS_MARK,
            "stage_color": row["colors"],
        })
    questions = {f"question_data_class{cls}": entries for cls, entries in lists.items()}
    return {"game4.json": {"stage_data": stages}, "game4_question.json": questions}
