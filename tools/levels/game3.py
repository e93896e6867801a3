"""Game 3, colour words: base/game3.json (one entry per gate) and base/game3_1.json (the colours).

Gates 1-10 ask whether a word's font colour matches its meaning (kind 1), 11-20 whether a picture
matches (kind 2), 21-30 whether a second word's font colour matches the first word (kind 3). Within
each band the stack grows and the time per card shrinks; `target` is the right answers to pass.
"""
from common import difficulty, gates

TABLE = [
    {"gate": 1, "maptype": 1, "task": 10, "target": 6, "time": 60},
    {"gate": 10, "maptype": 1, "task": 18, "target": 13, "time": 40},
    {"gate": 11, "maptype": 2, "task": 12, "target": 8, "time": 55},
    {"gate": 20, "maptype": 2, "task": 20, "target": 15, "time": 42},
    {"gate": 21, "maptype": 3, "task": 14, "target": 10, "time": 55},
    {"gate": 30, "maptype": 3, "task": 25, "target": 19, "time": 45},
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
            "time": row["time"],
            "task": row["task"],
            "target": row["target"],
            "colorkind": len(COLOURS),
        })
    unit = {key: f"{r},{g},{b},{word},{image}" for key, (r, g, b), word, image in COLOURS}
    return {"game3.json": {"map_data": levels}, "game3_1.json": {"unit": unit}}
