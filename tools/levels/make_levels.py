#!/usr/bin/python3
"""Regenerates every level file under Resources/base/ (fixed seeds: the output is the same on
every run).

    /usr/bin/python3 tools/levels/make_levels.py [--out DIR] [--game N ...]
"""
import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from common import write_json  # noqa: E402

GAMES = range(1, 11)


def main():
    parser = argparse.ArgumentParser(description="Write the level files of the ten games.")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "Resources", "base"),
                        help="output folder (default: Resources/base)")
    parser.add_argument("--game", type=int, action="append", choices=list(GAMES),
                        help="only this game (repeatable)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for game in args.game or GAMES:
        module = importlib.import_module(f"game{game}")
        for name, obj in module.build().items():
            path = write_json(args.out, name, obj)
            print(os.path.relpath(path))


if __name__ == "__main__":
    main()
