"""Game 1, memory blocks: base/game1.json.

Each gate has seven tasks. A task shows a board with `marked` coloured or marked blocks spread over
the first `kinds` of green, blue, circle, triangle; the mission asks for all blocks of one kind.
From `combined` on, some tasks may also ask for green blocks that carry a circle or a triangle.
"""
from common import csv, difficulty, gates, rng

TASKS = 7
PASS_MARK = 5  # the play rule is fixed at 5 of 7; kept in "goat" for the record

# "marked" may fall between whole numbers: the later tasks of a gate take the extra block, so the
# gate's load rises smoothly (a person holds about seven places; see docs/difficulty/).
TABLE = [
    {"gate": 1, "cols": 3, "rows": 3, "marked": 3.0, "kinds": 2, "combined": False},
    {"gate": 9, "cols": 4, "rows": 3, "marked": 3.74, "kinds": 2, "combined": False},
    # A new kind is one more thing to bind to each place: the gate that brings it has fewer blocks.
    {"gate": 10, "cols": 4, "rows": 4, "marked": 3.34, "kinds": 3, "combined": False},
    {"gate": 21, "cols": 5, "rows": 5, "marked": 4.36, "kinds": 3, "combined": False},
    {"gate": 22, "cols": 5, "rows": 5, "marked": 4.0, "kinds": 4, "combined": False},
    {"gate": 27, "cols": 6, "rows": 5, "marked": 4.6, "kinds": 4, "combined": True},
    {"gate": 30, "cols": 6, "rows": 6, "marked": 5.1, "kinds": 4, "combined": True},
]


def marked_in_task(row, t):
    """Whole blocks for task t (1-based) of a gate whose table value may be fractional."""
    base = int(row["marked"])
    extra = round((row["marked"] - base) * TASKS)
    return base + (1 if t > TASKS - extra else 0)


PLAIN_KEYS = ("blank_green", "blank_blue", "unit_round", "unit_triangle")
COMBINED_KEYS = ("unit_green_round", "unit_green_triangle")


def split(r, total, parts, minimum):
    """`total` spread over `parts` counts, each at least its entry of `minimum`."""
    counts = list(minimum)
    for _ in range(total - sum(counts)):
        counts[r.randrange(parts)] += 1
    return counts


def make_task(r, row, combined_mark, marked):
    kinds = row["kinds"]
    marked = min(marked, row["cols"] * row["rows"])
    minimum = [1] * kinds
    if combined_mark is not None:
        # The combined draw needs at least two green and two of its mark to pick from.
        minimum[0] = 2
        minimum[combined_mark] = 2
    counts = split(r, max(marked, sum(minimum)), kinds, minimum)
    units = counts + [0] * (4 - kinds)
    mission = {key: units[k] for k, key in enumerate(PLAIN_KEYS) if units[k] > 0}
    if combined_mark is not None:
        mission[COMBINED_KEYS[combined_mark - 2]] = 1
    return {"size": csv([row["cols"], row["rows"]]), "units": csv(units), "mission": mission}


def make_gate(r, gate):
    row = difficulty(TABLE, gate)
    entry = {"map_name": f"map_{gate}", "goat": PASS_MARK}
    for t in range(1, TASKS + 1):
        combined_mark = None
        # Combined missions (two marks to hold per green block) come now and then in a gate's last tasks.
        marks = [m for m in (2, 3) if m < row["kinds"]]
        if row["combined"] and marks and t > 5 and r.random() < 0.3:
            combined_mark = r.choice(marks)
        entry[f"map_{gate}_{t}"] = make_task(r, row, combined_mark, marked_in_task(row, t))
    return entry


def build():
    r = rng(1)
    return {"game1.json": {"map_data": [make_gate(r, gate) for gate in gates()]}}
