"""Game 1, memory blocks: base/game1.json.

Each gate has seven tasks. A task shows a board with `marked` coloured or marked blocks spread over
the first `kinds` of green, blue, circle, triangle; the mission asks for all blocks of one kind.
From `combined` on, some tasks may also ask for green blocks that carry a circle or a triangle.
"""
from common import csv, difficulty, gates, rng

TASKS = 7
PASS_MARK = 5  # the play rule is fixed at 5 of 7; kept in "goat" for the record

TABLE = [
    {"gate": 1, "cols": 3, "rows": 3, "marked": 3, "kinds": 2, "combined": False},
    {"gate": 5, "cols": 4, "rows": 3, "marked": 4, "kinds": 2, "combined": False},
    {"gate": 9, "cols": 4, "rows": 4, "marked": 5, "kinds": 3, "combined": False},
    {"gate": 14, "cols": 5, "rows": 4, "marked": 6, "kinds": 3, "combined": True},
    {"gate": 19, "cols": 5, "rows": 5, "marked": 8, "kinds": 4, "combined": True},
    {"gate": 24, "cols": 6, "rows": 5, "marked": 10, "kinds": 4, "combined": True},
    {"gate": 30, "cols": 6, "rows": 6, "marked": 12, "kinds": 4, "combined": True},
]

PLAIN_KEYS = ("blank_green", "blank_blue", "unit_round", "unit_triangle")
COMBINED_KEYS = ("unit_green_round", "unit_green_triangle")


def split(r, total, parts, minimum):
    """`total` spread over `parts` counts, each at least its entry of `minimum`."""
    counts = list(minimum)
    for _ in range(total - sum(counts)):
        counts[r.randrange(parts)] += 1
    return counts


def make_task(r, row, combined_mark):
    kinds = row["kinds"]
    marked = min(row["marked"], row["cols"] * row["rows"])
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
        # Combined missions appear in the later tasks of a gate, more often at higher gates.
        marks = [m for m in (2, 3) if m < row["kinds"]]
        if row["combined"] and marks and t > 4 and r.random() < 0.4 + gate / 60:
            combined_mark = r.choice(marks)
        entry[f"map_{gate}_{t}"] = make_task(r, row, combined_mark)
    return entry


def build():
    r = rng(1)
    return {"game1.json": {"map_data": [make_gate(r, gate) for gate in gates()]}}
