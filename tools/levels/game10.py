"""Game 10, number blocks: base/game10.json (one entry per gate).

Gates 1-10 drop number blocks only (type 1), 11-20 add sum blocks (type 2), 21-30 add blockers
(type 3). `speed` is the seconds a block takes per row at the start and after 200 blocks; within
each band both get shorter, and the counts to pass (`target`) and for full score (`task`) rise.

Type 3 counts stay small: half its blocks cannot be cleared, and stop blocks never leave, so even
flawless play often ends after a handful of targets (a board that offers nothing for a small target
keeps filling). The counts are set so that a bot that plays without mistakes reaches full score on
at least 95 % of random boards at every gate.
"""
from common import csv, difficulty, fmt_float, gates

TABLE = [
    {"gate": 1, "maptype": 1, "task": 8, "target": 4, "start": 0.6, "end": 0.4},
    {"gate": 10, "maptype": 1, "task": 15, "target": 9, "start": 0.5, "end": 0.3},
    {"gate": 11, "maptype": 2, "task": 10, "target": 6, "start": 0.55, "end": 0.35},
    {"gate": 20, "maptype": 2, "task": 18, "target": 11, "start": 0.45, "end": 0.25},
    {"gate": 21, "maptype": 3, "task": 4, "target": 2, "start": 0.5, "end": 0.3},
    {"gate": 30, "maptype": 3, "task": 5, "target": 3, "start": 0.35, "end": 0.15},
]


def build():
    levels = []
    for gate in gates():
        row = difficulty(TABLE, gate)
        levels.append({"mapnumber": gate, "task": row["task"], "target": row["target"],
                       "speed": csv([fmt_float(row["start"]), fmt_float(row["end"])]),
                       "maptype": row["maptype"]})
    return {"game10.json": {"map_data": levels}}
