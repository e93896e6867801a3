"""Game 2, rolling balls: base/game2.json (the maps of each gate) and base/game2_1.json (the maps).

A map is one task: `first` balls to follow, `second` balls that join them, and the speed list the
balls step through at every contact (each value / 25 is metres per second in the physics world,
which runs 3.6 times faster than the clock at 60 frames per second: 20 shows as about 92 points
per second, 48 as about 220). Each gate plays six maps: two at the table's counts, two with one
ball more in either stage, two with one more in both.

A careful player keeps track of four or five balls at these speeds; the hardest task asks for
five among eleven (gate 30's last two).
"""
from common import csv, difficulty, gates, rng

TASKS = 6

TABLE = [
    {"gate": 1, "first": 2, "second": 2, "speed": 20, "step": 3, "steps": 2, "spin": 90},
    {"gate": 6, "first": 2, "second": 3, "speed": 23, "step": 4, "steps": 2, "spin": 120},
    {"gate": 12, "first": 3, "second": 3, "speed": 26, "step": 4, "steps": 3, "spin": 150},
    {"gate": 18, "first": 3, "second": 4, "speed": 29, "step": 5, "steps": 3, "spin": 180},
    {"gate": 24, "first": 3, "second": 5, "speed": 32, "step": 5, "steps": 3, "spin": 210},
    {"gate": 30, "first": 4, "second": 5, "speed": 36, "step": 6, "steps": 3, "spin": 240},
]


def task_config(row, t, r):
    first, second = row["first"], row["second"]
    if t in (3, 4):  # the middle tasks of a gate: one ball more in one of the stages
        if r.random() < 0.5:
            first += 1
        else:
            second += 1
    elif t >= 5:  # the last two: one more in each stage
        first += 1
        second += 1
    speeds = [row["speed"] + row["step"] * k for k in range(row["steps"])]
    spins = [row["spin"] + 30 * k for k in range(row["steps"])]
    return (first, second, tuple(str(v) for v in speeds), tuple(str(v) for v in spins))


def difficulty_key(config):
    first, second, speeds, _ = config
    return (first + second, first, float(speeds[0]), len(speeds), config)


def build():
    r = rng(2)
    per_gate = []
    for gate in gates():
        row = difficulty(TABLE, gate)
        per_gate.append([task_config(row, t, r) for t in range(1, TASKS + 1)])

    # One map per distinct task, numbered in order of difficulty; tasks are played in map-file
    # order, so each gate runs from its easiest map to its hardest.
    pool = sorted({config for tasks in per_gate for config in tasks}, key=difficulty_key)
    number = {config: n for n, config in enumerate(pool, start=1)}

    maps = []
    for config in pool:
        first, second, speeds, spins = config
        maps.append({
            "mapnumber": number[config],
            "map_information": {
                "speed": csv(speeds),
                "spin": csv(spins),
                "first_units": first,
                "first_describe": first,
                "second_units": second,
                "second_describe": second,
            },
        })
    stages = [{"stage": gate, "stage_information": csv(number[c] for c in tasks)}
              for gate, tasks in zip(gates(), per_gate)]
    return {"game2.json": {"map_data": stages}, "game2_1.json": {"map_data": maps}}
