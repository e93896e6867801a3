"""Game 10, number blocks: base/game10.json (one entry per gate).

Gates 1-10 drop number blocks only (type 1), 11-20 add sum blocks (type 2), 21-30 add blockers
(type 3). `speed` is the seconds a block takes per row at the start and after 200 blocks. A level
ends only when a column overflows, so the speed sets how long it lasts: a person who clears as
fast as blocks come plays on, and a new block always waits 1 s before it falls, so type 1 runs at
the fastest fall the game allows (0.05 s a row) to keep its levels as short as the rules let them. The
counts to pass (`target`) and for full score (`task`) are set from the cleared counts the simulated
player of tools/difficulty/ reaches at these speeds (pass mark near its low tail, full score near
its middle), rising within each type while the blocks speed up (docs/difficulty/).
"""
from common import csv, difficulty, fmt_float, gates

TABLE = [
    {"gate": 1, "maptype": 1, "task": 7, "target": 3, "start": 0.06, "end": 0.05},
    {"gate": 10, "maptype": 1, "task": 14, "target": 5, "start": 0.05, "end": 0.05},
    {"gate": 11, "maptype": 2, "task": 16, "target": 3, "start": 0.14, "end": 0.1},
    {"gate": 20, "maptype": 2, "task": 13, "target": 4, "start": 0.13, "end": 0.08},
    {"gate": 21, "maptype": 3, "task": 24, "target": 9, "start": 0.1, "end": 0.07},
    {"gate": 30, "maptype": 3, "task": 26, "target": 12, "start": 0.08, "end": 0.05},
]


def build():
    levels = []
    for gate in gates():
        row = difficulty(TABLE, gate)
        levels.append({"mapnumber": gate, "task": row["task"], "target": row["target"],
                       "speed": csv([fmt_float(row["start"]), fmt_float(row["end"])]),
                       "maptype": row["maptype"]})
    return {"game10.json": {"map_data": levels}}
