"""Game 7, symbol recognition: base/game7.json (one entry per gate).

Gates 1-10 use still symbols (variant 1), 11-20 add spinning ones (variant 2), 21-30 make every
distractor that changes spin turn (variant 3). Within each band the board gets more distractor kinds
and more symbols, and the level more questions for less time. `aim` is the right answers to pass.
"""
from common import difficulty, gates

GRID_PLACES = 54

# The clock gives `slack` times what a typical person needs for `aim` questions: a question takes
# its landing, look and marks (QUESTION_BASE seconds) and a search over the symbols that is slower where
# they spin (SEARCH_PER_SYMBOL), as the simulated player of tools/difficulty/ measures. Plenty of
# time at gate 1, barely enough for the pass mark at gate 30. See docs/difficulty/.
# A search for the symbol without a twin ends with a check that no twin exists (target absent, at
# about twice the slope), so each symbol costs about 2.5 looks; spinning symbols double it, and the
# more kinds of distractor the slower each look.
QUESTION_BASE = {1: 2.51, 2: 2.84, 3: 2.77}
SEARCH_PER_SYMBOL = {1: 0.13, 2: 0.27, 3: 0.29}

TABLE = [
    {"gate": 1, "map_type": 1, "kinds": 1, "units": 5, "task": 8, "aim": 5, "slack": 2.2},
    {"gate": 10, "map_type": 1, "kinds": 3, "units": 14, "task": 10, "aim": 7, "slack": 1.45},
    {"gate": 11, "map_type": 2, "kinds": 2, "units": 10, "task": 10, "aim": 7, "slack": 1.43},
    {"gate": 20, "map_type": 2, "kinds": 4, "units": 20, "task": 12, "aim": 9, "slack": 1.2},
    {"gate": 21, "map_type": 3, "kinds": 3, "units": 14, "task": 12, "aim": 9, "slack": 1.10},
    {"gate": 30, "map_type": 3, "kinds": 6, "units": 26, "task": 11, "aim": 9, "slack": 1.15},
]


def level_time(row, units):
    """Whole seconds on the clock for a gate's row with `units` symbols."""
    pace = QUESTION_BASE[row["map_type"]] + SEARCH_PER_SYMBOL[row["map_type"]] * units
    return int(row["slack"] * row["aim"] * pace + 0.5)


def split_always_paired(units, kinds):
    """True when every draw of the game's distractor split gives each kind at least two copies:
    kind i < kinds-1 takes 2 .. 1 + remaining // (kinds - i), the last kind takes the rest."""
    reachable = {units - 1}
    for i in range(kinds - 1):
        nxt = set()
        for rem in reachable:
            top = max(2, 1 + rem // (kinds - i))
            nxt.update(rem - count for count in range(2, top + 1))
        reachable = nxt
    return min(reachable) >= 2


def build():
    levels = []
    for gate in gates():
        row = difficulty(TABLE, gate)
        units = row["units"]
        while not split_always_paired(units, row["kinds"]):
            units += 1
        if units > GRID_PLACES:
            raise ValueError(f"gate {gate}: {units} symbols do not fit the board")
        levels.append({
            "mapnumber": gate,
            "map_information": {
                "time": level_time(row, units),
                "task": row["task"],
                "aim": row["aim"],
                "units_kind": row["kinds"],
                "units_number": units,
                "map_type": row["map_type"],
            },
        })
    return {"game7.json": {"map_data": levels}}
