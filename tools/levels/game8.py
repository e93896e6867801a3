"""Game 8, numbers and letters: base/game8.json (one entry per gate) and base/game8_1.json (the
symbol lists).

Gates 1-10 ask one question about an even number or a vowel (kind 1), 11-20 mix odd, even and vowel
questions (kind 2), 21-30 all four (kind 3). Within each band the stack grows and the time per card
shrinks; `target` is the right answers to pass.
"""
from common import difficulty, gates

TABLE = [
    {"gate": 1, "maptype": 1, "task": 10, "target": 6, "time": 60},
    {"gate": 10, "maptype": 1, "task": 18, "target": 13, "time": 40},
    {"gate": 11, "maptype": 2, "task": 12, "target": 8, "time": 50},
    {"gate": 20, "maptype": 2, "task": 20, "target": 15, "time": 40},
    {"gate": 21, "maptype": 3, "task": 14, "target": 10, "time": 50},
    {"gate": 30, "maptype": 3, "task": 25, "target": 19, "time": 42},
]

# Y is left out: it can be either.
SYMBOLS = {
    "odd": "1,3,5,7,9",
    "double": "2,4,6,8",
    "vowel": "A,E,I,O,U",
    "consonant": "B,C,D,F,G,H,J,K,L,M,N,P,Q,R,S,T,V,W,X,Z",
}


def build():
    levels = []
    for gate in gates():
        row = difficulty(TABLE, gate)
        levels.append({"mapnumber": gate, "maptype": row["maptype"], "time": row["time"],
                       "task": row["task"], "target": row["target"]})
    return {"game8.json": {"map_data": levels}, "game8_1.json": dict(SYMBOLS)}
