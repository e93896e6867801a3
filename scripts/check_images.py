#!/usr/bin/python3
"""List image names used in the game's sources that have no file under Resources/.

    /usr/bin/python3 scripts/check_images.py [--src Classes] [--res Resources]

Finds string literals such as "main/pause.png" or "game4/%s_%d_R.png"; a literal with printf
conversions matches any file its pattern could produce. Exits 1 when something is missing.
"""
import argparse
import fnmatch
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
LITERAL = re.compile(r'"((?:main|game[0-9]+)/[A-Za-z0-9_%.]*\.png)"')
CONVERSION = re.compile(r"%[-+ #0]*[0-9]*(?:l|ll|h)?([dsciu])")


def used_names(src):
    names = {}
    for root, _, files in os.walk(src):
        for f in files:
            if not f.endswith((".cpp", ".h", ".hpp", ".cc")):
                continue
            path = os.path.join(root, f)
            with open(path, encoding="utf-8", errors="replace") as fh:
                for n, line in enumerate(fh, 1):
                    for m in LITERAL.finditer(line):
                        names.setdefault(m.group(1), "%s:%d" % (os.path.relpath(path, REPO), n))
    return names


def exists(name, res, listing):
    if "%" not in name:
        return os.path.isfile(os.path.join(res, name))
    pattern = CONVERSION.sub(lambda m: "?" if m.group(1) == "c" else "*", name)
    folder = os.path.dirname(pattern)
    return any(fnmatch.fnmatchcase(os.path.join(folder, f), pattern)
               for f in listing.get(folder, ()))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--src", default=os.path.join(REPO, "Classes"))
    ap.add_argument("--res", default=os.path.join(REPO, "Resources"))
    args = ap.parse_args()
    listing = {}
    for d in os.listdir(args.res) if os.path.isdir(args.res) else ():
        if os.path.isdir(os.path.join(args.res, d)):
            listing[d] = os.listdir(os.path.join(args.res, d))
    names = used_names(args.src)
    missing = [(n, where) for n, where in sorted(names.items()) if not exists(n, args.res, listing)]
    for n, where in missing:
        print("missing image %s (used at %s)" % (n, where))
    print("%d image names checked, %d missing" % (len(names), len(missing)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
