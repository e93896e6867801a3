"""Game 6, avoid the bombs: base/game6.json (the seven maps of each gate) and base/game6_1.json (the
maps: board size, bombs, wanted path length).

The table gives each gate's board size, bombs and path length; within a gate the first three tasks
have one bomb fewer and the last one bomb more, so every gate warms up. The result card counts on
seven tasks and passes at five, so "task" (shown on the ready panel as the count to pass) is 5.
"""
from common import csv, difficulty, gates

TASKS = 7
PASS_MARK = 5

# "bomb" may fall between whole numbers: the later tasks of a gate take the extra bomb. A person
# holds about seven places and routes round the ones held, so a forgotten or misplaced bomb costs
# a task only when the way crosses it (docs/difficulty/): gate 30 asks seven or eight.
TABLE = [
    {"gate": 1, "size": 4, "bomb": 3.0, "d_max": 4},
    {"gate": 10, "size": 5, "bomb": 4.5, "d_max": 6},
    {"gate": 20, "size": 6, "bomb": 6.2, "d_max": 8},
    {"gate": 30, "size": 6, "bomb": 7.3, "d_max": 10},
]

BOMB_STEP = (-1, -1, -1, 0, 0, 0, 1)  # per task of a gate


def task_config(row, t):
    size, d_max = row["size"], row["d_max"]
    base = int(row["bomb"])
    extra = round((row["bomb"] - base) * TASKS)
    bomb = base + BOMB_STEP[t] + (1 if t >= TASKS - extra else 0)
    # Bombs go on blocks off the path; keep enough of them free whatever length the path takes.
    bomb = max(1, min(bomb, size * size - d_max))
    return (size, bomb, d_max)


def build():
    per_gate = [[task_config(difficulty(TABLE, gate), t) for t in range(TASKS)] for gate in gates()]
    pool = sorted({config for tasks in per_gate for config in tasks})
    number = {config: n for n, config in enumerate(pool, start=1)}
    maps = {f"gate_{number[c]}": {"bomb": c[1], "size": c[0], "d_max": c[2]} for c in pool}
    stages = [{"stage": gate, "target": TASKS, "task": PASS_MARK,
               "stage_information": csv(number[c] for c in tasks)}
              for gate, tasks in zip(gates(), per_gate)]
    return {"game6.json": {"map_data": stages}, "game6_1.json": {"map_data": maps}}
