"""Helpers shared by the level generators: the gate range, difficulty tables, seeded randomness
and the JSON writer.

A difficulty table is a list of anchor rows (dicts) sorted by "gate". The values of a gate
between two anchors are interpolated linearly (ints rounded half up); values that are not
numbers (or bools) step: they are taken from the last anchor at or below the gate.
"""
import json
import os
import random

GATES = 30


def gates():
    return range(1, GATES + 1)


def difficulty(table, gate):
    """The row of `table` for `gate`, interpolated between the surrounding anchors."""
    below = [row for row in table if row["gate"] <= gate]
    above = [row for row in table if row["gate"] >= gate]
    lo = below[-1] if below else table[0]
    hi = above[0] if above else table[-1]
    span = hi["gate"] - lo["gate"]
    t = 0.0 if span == 0 else (gate - lo["gate"]) / span
    row = {}
    for key, a in lo.items():
        b = hi[key]
        if isinstance(a, bool) or not isinstance(a, (int, float)):
            row[key] = a
        elif isinstance(a, int) and isinstance(b, int):
            row[key] = int(a + (b - a) * t + 0.5)
        else:
            row[key] = round(a + (b - a) * t, 2)
    row["gate"] = gate
    return row


def rng(game, salt=0):
    """A generator with a fixed seed per game, so every run writes the same files."""
    return random.Random(1000 * game + salt)


def csv(values):
    return ",".join(str(v) for v in values)


def fmt_float(value):
    """Short decimal text for a float ("0.5", "1.25", "60")."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return text if text else "0"


def write_json(out_dir, name, obj):
    path = os.path.join(out_dir, name)
    text = json.dumps(obj, ensure_ascii=False, indent=1)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text + "\n")
    return path


def card_clock(row, seconds_per_card):
    """Whole seconds on a yes/no card level's clock: `slack` times what a typical person needs for
    the row's `target` cards at its question kind's pace (games 3 and 8)."""
    return int(row["slack"] * row["target"] * seconds_per_card[row["maptype"]] + 0.5)
