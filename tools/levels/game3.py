"""Game 3, colour words: base/game3.json (one entry per gate) and base/game3_1.json (the colours).

Gates 1-10 ask whether a word's font colour matches its meaning (kind 1), 11-20 whether a picture
matches (kind 2), 21-30 whether a second word's font colour matches the first word (kind 3). Within
each band the stack grows and the time per card shrinks; `target` is the right answers to pass.
"""
from common import card_clock, difficulty, gates

# The clock gives `slack` times what a typical person needs for `target` cards (SECONDS_PER_CARD,
# the pace the simulated player of tools/difficulty/ measures per question kind, answer and card
# animation included): time for every card at gate 1, barely enough for `target` at gate 30, so the pass rate falls steadily
# while the cards ask the same. See docs/difficulty/.
SECONDS_PER_CARD = {1: 1.58, 2: 1.82, 3: 2.2}

# Gate 10's clock is a little looser so that kind 1 ends no harder than kind 2 begins; gate 30 asks
# four fifths of its cards right, which costs a pass more than a full score.
TABLE = [
    {"gate": 1, "maptype": 1, "task": 11, "target": 7, "slack": 2.2},
    {"gate": 10, "maptype": 1, "task": 17, "target": 12, "slack": 1.5},
    {"gate": 11, "maptype": 2, "task": 15, "target": 11, "slack": 1.43},
    {"gate": 20, "maptype": 2, "task": 20, "target": 15, "slack": 1.2},
    {"gate": 21, "maptype": 3, "task": 17, "target": 13, "slack": 1.19},
    {"gate": 30, "maptype": 3, "task": 25, "target": 20, "slack": 1.03},
]


# Key, channels, the word on the cards, the picture under game3/.
COLOURS = [
    ("color_black", (51, 51, 51), "黑色", "color_black.png"),
    ("color_red", (226, 54, 54), "红色", "color_red.png"),
    ("color_yellow", (240, 190, 0), "黄色", "color_yellow.png"),
    ("color_green", (46, 160, 67), "绿色", "color_green.png"),
    ("color_blue", (40, 100, 220), "蓝色", "color_blue.png"),
    ("color_purple", (142, 68, 173), "紫色", "color_purple.png"),
    ("color_brown", (140, 86, 40), "棕色", "color_brown.png"),
]


def build():
    levels = []
    for gate in gates():
        row = difficulty(TABLE, gate)
        levels.append({
            "mapnumber": gate,
            "maptype": row["maptype"],
            "time": card_clock(row, SECONDS_PER_CARD),
            "task": row["task"],
            "target": row["target"],
            "colorkind": len(COLOURS),
        })
    unit = {key: f"{r},{g},{b},{word},{image}" for key, (r, g, b), word, image in COLOURS}
    return {"game3.json": {"map_data": levels}, "game3_1.json": {"unit": unit}}
