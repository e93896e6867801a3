"""Game 9, block elimination: base/game9.json (the stages) and base/game9_1.json (the maps).

A map is a board of `cols` x `rows` cells on which the game forms `groups` block groups of at most
`cap` blocks (sizes cycle cap, cap-1, .., 1), removes `bace` of them before the player's board is
copied and `bace + remove` in all for the target: the player has to find the `remove` groups that
are gone. Group counts are kept low enough that every group always finds a free block, so the
board never forms fewer groups than the target needs. Within a stage the later maps ask for more
removals where `remove` is fractional. The ready panel promises "at least five", so five maps pass a stage.
"""
from common import csv, difficulty, gates

PASS_MARK = 5

# "remove" may fall between whole numbers: the later maps of a stage take the extra group.
TABLE = [
    {"gate": 1, "cols": 3, "rows": 3, "cap": 2, "groups": 4, "bace": 1, "remove": 1.0, "maps": 8, "time": 120},
    {"gate": 10, "cols": 4, "rows": 4, "cap": 3, "groups": 6, "bace": 2, "remove": 2.0, "maps": 8, "time": 120},
    {"gate": 20, "cols": 5, "rows": 5, "cap": 3, "groups": 8, "bace": 2, "remove": 3.2, "maps": 8, "time": 115},
    {"gate": 30, "cols": 6, "rows": 5, "cap": 4, "groups": 11, "bace": 3, "remove": 4.6, "maps": 7, "time": 110},
]


def cap_total(cap, groups):
    """Most blocks `groups` groups can take with sizes cycling cap, cap-1, .., 1."""
    return sum(cap - (g % cap) for g in range(groups))


def map_config(row, remove):
    cols, rows, cap = row["cols"], row["rows"], row["cap"]
    groups = row["groups"]
    while cap_total(cap, groups) > cols * rows:
        groups -= 1
    bace = min(row["bace"], groups - 1 - remove)
    if bace < 0:
        raise ValueError(f"{cols}x{rows} with {groups} groups leaves nothing to remove")
    return (cols, rows, cap, groups, bace, bace + remove)


def removals(row, k, count):
    """Groups to find on map k (0-based) of a stage whose table value may be fractional: the later
    maps take the extra group."""
    base = int(row["remove"])
    extra = round((row["remove"] - base) * count)
    return max(1, base + (1 if k >= count - extra else 0))


def build():
    per_gate = []
    for gate in gates():
        row = difficulty(TABLE, gate)
        count = row["maps"]
        configs = [map_config(row, removals(row, k, count)) for k in range(count)]
        per_gate.append((row, configs))

    pool = sorted({c for _, configs in per_gate for c in configs})
    number = {c: n for n, c in enumerate(pool, start=1)}
    maps = [{"mapnumber": number[c],
             "map_information": {"size": csv(c[:2]), "units_size": csv(range(1, c[2] + 1)),
                                 "bace_map": c[4], "target_map": c[5], "units_number": c[3]}}
            for c in pool]
    stages = [{"stage_id": gate, "stage_time": row["time"], "stage_taget": PASS_MARK,
               "stage_task": len(configs), "stage_information": csv(number[c] for c in configs)}
              for gate, (row, configs) in zip(gates(), per_gate)]
    return {"game9.json": {"stage_data": stages}, "game9_1.json": {"map_data": maps}}
