"""Game 2, rolling balls: base/game2.json (the maps of each gate) and base/game2_1.json (the maps).

A map is one task: `first` balls to follow, `second` balls that join them, and the speed list the
balls step through at every contact (each value / 25 is metres per second in the physics world,
which runs 3.6 times faster than the clock at 60 frames per second: 20 shows as about 92 points
per second, 46 as about 212). Each gate plays six maps, the later ones with the extra balls of
the table's fractional counts.

A person keeps track of four or five balls at moderate speeds and fewer when they roll faster; the
hardest task asks for five among nine (gate 30's last tasks).
"""
from common import csv, difficulty, gates, rng

TASKS = 6

# "first" and "second" may fall between whole numbers: the later tasks of a gate take the extra
# ball, so the load rises smoothly from task to task and from gate to gate. A person tracks up to
# about eight balls at the slowest speeds, 3-4 near the ceiling at about 3 deg/s (~ 190 points/s),
# more when they look distinct as these do, and fewer as they speed up: gate 30 asks four or five
# at up to 60 (~ 280 points/s) (docs/difficulty/).
TABLE = [
    {"gate": 1, "first": 2.0, "second": 2.0, "speed": 20, "step": 3, "steps": 2, "spin": 90},
    {"gate": 10, "first": 3.2, "second": 3.0, "speed": 32, "step": 4, "steps": 2, "spin": 120},
    {"gate": 20, "first": 4.0, "second": 3.5, "speed": 42, "step": 5, "steps": 3, "spin": 180},
    {"gate": 30, "first": 4.7, "second": 4.0, "speed": 50, "step": 5, "steps": 3, "spin": 240},
]


def spread(value, t):
    """Whole balls for task t (1-based) of a gate whose table value may be fractional."""
    base = int(value)
    extra = round((value - base) * TASKS)
    return base + (1 if t > TASKS - extra else 0)


def task_config(row, t, r):
    first, second = spread(row["first"], t), spread(row["second"], t)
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
