#!/usr/bin/python3
"""Compares two folders of screens (e.g. mg-screens of two builds), screen by screen.

    /usr/bin/python3 tools/gallery/compare_screens.py BEFORE_DIR AFTER_DIR [--threshold 16]

Per PNG present in both: the mean absolute difference per channel (0..255, alpha ignored) and the
share of pixels with a channel more than the threshold apart; sorted worst first, then the worst
screen. Exit status 1 when a screen is missing from AFTER_DIR or has another size.
"""
import argparse
import os
import sys

import numpy as np
from PIL import Image


def difference(a_path, b_path, threshold):
    a = np.asarray(Image.open(a_path).convert("RGB")).astype(int)
    b = np.asarray(Image.open(b_path).convert("RGB")).astype(int)
    if a.shape != b.shape:
        return None
    d = np.abs(a - b)
    return d.mean(), (d.max(axis=2) > threshold).mean() * 100.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--threshold", type=int, default=16)
    args = parser.parse_args()
    rows, problems = [], []
    for name in sorted(os.listdir(args.before)):
        if not name.endswith(".png"):
            continue
        other = os.path.join(args.after, name)
        if not os.path.exists(other):
            problems.append("%s: missing from %s" % (name, args.after))
            continue
        measure = difference(os.path.join(args.before, name), other, args.threshold)
        if measure is None:
            problems.append("%s: the sizes differ" % name)
            continue
        rows.append((measure[1], measure[0], name))
    rows.sort(reverse=True)
    for share, mean, name in rows:
        print("%-28s mean |d| %6.3f   pixels > %d: %6.3f%%" % (name, mean, args.threshold, share))
    for problem in problems:
        print(problem)
    if rows:
        share, mean, name = rows[0]
        print("%d screens; worst: %s (%.3f%% of pixels, mean |d| %.3f)" % (len(rows), name, share, mean))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
