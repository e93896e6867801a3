#!/usr/bin/python3
"""Fails on an #include that goes the wrong way between the layers.

    /usr/bin/python3 scripts/check_includes.py [REPO]

engine/ includes nothing from Classes/, platform/, tests/ or tools/, and only engine/render and
engine/platform include SDL. Classes/ includes no SDL and nothing from platform/, tests/ or tools/.
An include is resolved the way the build finds it: next to the including file first, then from
the include folders the targets use (the repository root, Classes/, platform/desktop/). One line
per wrong include (file:line: what), exit status 1 when there is any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL = re.compile(r'^(SDL2/)?SDL[A-Za-z0-9_]*\.h$')
SOURCES = (".h", ".hpp", ".cpp", ".cc")
# Folders whose headers a target may find by a path relative to them.
SEARCH = ("", "Classes", "platform/desktop", "platform/jni")
# What each checked layer may include, by the layer of the file included.
ALLOWED = {"engine": {"engine"}, "Classes": {"Classes", "engine"}}


def layer_of(rel):
    top = rel.split("/", 1)[0]
    return top if top in ("engine", "Classes", "platform", "tests", "tools", "bench", "fuzz") else None


def resolve(repo, including, name):
    """Path of the included file relative to repo, or None for a header outside the repository."""
    here = os.path.dirname(including)
    for base in [here] + [os.path.join(repo, s) for s in SEARCH]:
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            rel = os.path.relpath(path, repo)
            return None if rel.startswith("..") else rel
    return None


def problems(repo):
    out = []
    for top in ALLOWED:
        for root, dirs, files in os.walk(os.path.join(repo, top)):
            dirs.sort()
            for f in sorted(files):
                if not f.endswith(SOURCES):
                    continue
                path = os.path.join(root, f)
                rel = os.path.relpath(path, repo)
                sdl_ok = rel.startswith(("engine/render/", "engine/platform/"))
                with open(path, encoding="utf-8", errors="replace") as fh:
                    for n, line in enumerate(fh, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        name = m.group(2)
                        if SDL.match(name) and not sdl_ok:
                            out.append("%s:%d: includes SDL (%s)" % (rel, n, name))
                            continue
                        target = resolve(repo, path, name)
                        if target is None:
                            continue
                        layer = layer_of(target)
                        if layer not in ALLOWED[top]:
                            out.append("%s:%d: %s/ includes %s" % (rel, n, top, target))
    return out


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    found = problems(repo)
    for line in found:
        print(line)
    print("%d include(s) going the wrong way" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
