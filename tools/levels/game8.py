"""Game 8, numbers and letters: base/game8.json (one entry per gate) and base/game8_1.json (the
symbol lists).

Gates 1-10 ask one question about an even number or a vowel (kind 1), 11-20 mix odd, even and vowel
questions (kind 2), 21-30 all four (kind 3). Within each band the stack grows and the time per card
shrinks; `target` is the right answers to pass.
"""
from common import card_clock, difficulty, gates

# The clock gives `slack` times what a typical person needs for `target` cards (SECONDS_PER_CARD,
# the pace the simulated player of tools/difficulty/ measures per question kind, answer and card
# animation included, at gate 1; practice makes a player at gate G about G^-0.05 faster at the
# judgement, which the smaller slacks of later gates take back): time for every card at gate 1,
# barely enough for `target` at gate 30, so the pass rate falls steadily
# while the cards ask the same. See docs/difficulty/.
SECONDS_PER_CARD = {1: 1.86, 2: 1.98, 3: 2.1}

# Kind 2 ends at 1.12 (not lower): its last gates had left almost no one a full score.
TABLE = [
    {"gate": 1, "maptype": 1, "task": 11, "target": 7, "slack": 2.2},
    {"gate": 10, "maptype": 1, "task": 17, "target": 12, "slack": 1.34},
    {"gate": 11, "maptype": 2, "task": 15, "target": 11, "slack": 1.32},
    {"gate": 20, "maptype": 2, "task": 20, "target": 15, "slack": 1.12},
    {"gate": 21, "maptype": 3, "task": 17, "target": 13, "slack": 1.07},
    {"gate": 30, "maptype": 3, "task": 23, "target": 19, "slack": 0.90},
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
        levels.append({"mapnumber": gate, "maptype": row["maptype"], "time": card_clock(row, SECONDS_PER_CARD),
                       "task": row["task"], "target": row["target"]})
    return {"game8.json": {"map_data": levels}, "game8_1.json": dict(SYMBOLS)}
