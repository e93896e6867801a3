#!/usr/bin/python3
"""Fails on an #include that goes the wrong way between the layers, between the rooms of Classes/
or engine/, or round a circle of files inside a room.

    /usr/bin/python3 scripts/check_includes.py [REPO]

Layers: engine/ includes nothing from Classes/, platform/, tests/ or tools/. Classes/ includes
nothing from platform/, tests/ or tools/.

Rooms of Classes/, lowest first: util, data, core/frame, core/shared, the games core/g1..core/g10
(side by side: no game includes another), core/shell, then the files at the root of Classes/. A
room includes its own files and those of lower rooms only, except the pure interfaces at the root
(PlatformDelegate.h, HostChannel.h), which any room may use. Independently of that order, the rooms
of Classes/ must not include each other in a cycle.

Rooms of engine/, lowest first: base, io, render, input, scene, actions, core, platform, then the
files at the root of engine/ (Engine.h). The same rule holds: a room includes its own files and
lower rooms only, and the rooms never form a cycle.

Inside a room, files must not include each other in a circle: a file and its header (Foo.cpp and
Foo.h) are one unit, and a unit that reaches itself again through the headers of its room is a
cycle of files.

SDL is included only in platform/desktop and tests/kit: the library a phone loads has none
(engine/, Classes/, platform/, tests/, bench/, tools/ and fuzz/ are scanned).

An include is resolved the way the build finds it: next to the including file first, then from
the include folders the targets use (the repository root, Classes/, platform/desktop/). One line
per wrong include (file:line: what), then one per cycle; exit status 1 when there is any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL = re.compile(r'^(SDL2/)?SDL[A-Za-z0-9_]*\.h$')
SOURCES = (".h", ".hpp", ".cpp", ".cc")
# Folders whose headers a target may find by a path relative to them.
SEARCH = ("", "Classes", "platform/desktop", "platform/jni")
# Every folder scanned, and what each layer may include, by the layer of the file included.
SCANNED = ("engine", "Classes", "platform", "tests", "bench", "tools", "fuzz")
ALLOWED = {"engine": {"engine"}, "Classes": {"Classes", "engine"}}
SDL_ROOMS = ("platform/desktop/", "tests/kit/")

GAMES = ["core/g%d" % n for n in range(1, 11)]
# Rank of each room of Classes/: a room includes rooms of its own rank or lower, and no other room
# of its own rank.
RANKS = {"util": 0, "data": 1, "core/frame": 2, "core/shared": 3, "core/shell": 5, "": 6}
RANKS.update({g: 4 for g in GAMES})
# Root files any room may use.
OPEN_HEADERS = {"Classes/PlatformDelegate.h", "Classes/HostChannel.h"}

ENGINE_RANKS = {"base": 0, "io": 1, "render": 2, "input": 3, "scene": 4, "actions": 5, "core": 6, "platform": 7,
                "": 8}
# The layers whose rooms are ranked: their top folder, their ranks.
RANKED = {"Classes": RANKS, "engine": ENGINE_RANKS}


def layer_of(rel):
    top = rel.split("/", 1)[0]
    return top if top in SCANNED else None


def room_of(rel):
    """The room of a file under Classes/ or engine/ ("" for the root files), or None for an unknown
    folder."""
    top = layer_of(rel)
    ranks = RANKED.get(top)
    if ranks is None:
        return None
    folder = os.path.dirname(rel[len(top) + 1:])
    for room in sorted(ranks, key=len, reverse=True):
        if room and (folder == room or folder.startswith(room + "/")):
            return room
    return "" if folder == "" else None


def room_name(room, top="Classes"):
    return top + "/" + room if room else "the root of %s/" % top


def resolve(repo, including, name):
    """Path of the included file relative to repo, or None for a header outside the repository."""
    here = os.path.dirname(including)
    for base in [here] + [os.path.join(repo, s) for s in SEARCH]:
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            rel = os.path.relpath(path, repo)
            return None if rel.startswith("..") else rel
    return None


def sources(repo):
    for top in SCANNED:
        for root, dirs, files in os.walk(os.path.join(repo, top)):
            dirs.sort()
            for f in sorted(files):
                if f.endswith(SOURCES):
                    path = os.path.join(root, f)
                    yield path, os.path.relpath(path, repo)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as fh:
        for n, line in enumerate(fh, 1):
            m = INCLUDE.match(line)
            if m:
                yield n, m.group(2)


def room_problem(rel, target):
    """What is wrong with file `rel` including `target` of the same ranked layer, or None."""
    if target in OPEN_HEADERS:
        return None
    top = layer_of(rel)
    ranks = RANKED[top]
    here, there = room_of(rel), room_of(target)
    if here is None:
        return "%s is in no room" % rel
    if there is None:
        return "includes %s, which is in no room" % target
    if here == there:
        return None
    if ranks[there] > ranks[here]:
        return "%s includes %s above it (%s)" % (room_name(here, top), room_name(there, top), target)
    if ranks[there] == ranks[here]:
        return "%s includes %s beside it (%s)" % (room_name(here, top), room_name(there, top), target)
    return None


def unit_of(rel):
    """A file and its header are one unit: the path without its extension."""
    return os.path.splitext(rel)[0]


def cycles(edges):
    """Each set of rooms that include each other in a circle (strongly connected, two or more)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def circle(edges, group):
    """A shortest way round from the first room of `group` back to it: [a, b, ..., a]."""
    start = group[0]
    previous = {}
    frontier = [start]
    while frontier:
        following = []
        for v in frontier:
            for w in sorted(edges.get(v, ())):
                if w not in group:
                    continue
                if w == start:
                    path = [start]
                    while v != start:
                        path.insert(1, v)
                        v = previous[v]
                    return path + [start]
                if w not in previous:
                    previous[w] = v
                    following.append(w)
        frontier = following
    return [start, start]


def problems(repo):
    out = []
    edges = {"Classes": {}, "engine": {}}
    witness = {}
    file_edges = {}
    file_witness = {}
    for path, rel in sources(repo):
        top = layer_of(rel)
        for n, name in includes(path):
            if SDL.match(name):
                if not rel.startswith(SDL_ROOMS):
                    out.append("%s:%d: includes SDL (%s) outside %s" % (rel, n, name, ", ".join(SDL_ROOMS)))
                continue
            if top not in ALLOWED:
                continue
            target = resolve(repo, path, name)
            if target is None:
                continue
            if layer_of(target) not in ALLOWED[top]:
                out.append("%s:%d: %s/ includes %s" % (rel, n, top, target))
                continue
            if top not in RANKED or layer_of(target) != top:
                continue
            here, there = room_of(rel), room_of(target)
            wrong = room_problem(rel, target)
            if wrong:
                out.append("%s:%d: %s" % (rel, n, wrong))
            if here is None or there is None or target in OPEN_HEADERS:
                continue
            if here != there:
                edges[top].setdefault(here, set()).add(there)
                witness.setdefault((top, here, there), "%s:%d" % (rel, n))
                continue
            a, b = unit_of(rel), unit_of(target)
            if a != b:
                file_edges.setdefault(a, set()).add(b)
                file_witness.setdefault((a, b), "%s:%d" % (rel, n))
    for top in ("Classes", "engine"):
        for group in cycles(edges[top]):
            path = circle(edges[top], group)
            links = ["%s (%s)" % (room_name(a, top), witness[(top, a, b)]) for a, b in zip(path, path[1:])]
            out.append("rooms in a cycle: " + " -> ".join(links) + " -> " + room_name(path[0], top))
    for group in cycles(file_edges):
        path = circle(file_edges, group)
        links = ["%s (%s)" % (a, file_witness[(a, b)]) for a, b in zip(path, path[1:])]
        out.append("files in a cycle: " + " -> ".join(links) + " -> " + path[0])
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
