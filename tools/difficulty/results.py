"""Reads the player's --results files: one JSON object per line with game, gate and stars (the
end-of-level requests a host receives). A line that is not such an object is reported with its
file and line number and skipped. A folder stands for every file in it (a playtest's results:
one file per player or per day), in name order; hidden files and sub-folders are left out."""
import json
import os

STARS = (0, 1, 3)


def _whole(value):
    """An int from an int or a string of digits; None otherwise."""
    if isinstance(value, bool):
        return None
    if isinstance(value, int):
        return value
    if isinstance(value, str) and value.strip().isdigit():
        return int(value.strip())
    return None


def parse_line(text):
    """(game, gate, stars) from one line, or (None, reason)."""
    try:
        obj = json.loads(text)
    except ValueError as e:
        return None, f"not JSON ({e.msg})"
    if not isinstance(obj, dict):
        return None, "not a JSON object"
    fields = {}
    for key in ("game", "gate", "stars"):
        if key not in obj:
            return None, f"no {key}"
        fields[key] = _whole(obj[key])
        if fields[key] is None:
            return None, f"{key} is not a whole number: {obj[key]!r}"
    if not 1 <= fields["game"] <= 10:
        return None, f"game {fields['game']} is not 1..10"
    if not 1 <= fields["gate"] <= 30:
        return None, f"gate {fields['gate']} is not 1..30"
    if fields["stars"] not in STARS:
        return None, f"stars {fields['stars']} is not 0, 1 or 3"
    return (fields["game"], fields["gate"], fields["stars"]), None


def expand(paths, warn):
    """The files `paths` name: a file as it is, a folder as its files in name order."""
    files = []
    for path in paths:
        if not os.path.isdir(path):
            files.append(path)
            continue
        try:
            names = sorted(os.listdir(path))
        except OSError as e:
            warn(f"{path}: cannot list ({e.strerror})")
            continue
        inside = [os.path.join(path, n) for n in names if not n.startswith(".")]
        inside = [p for p in inside if os.path.isfile(p)]
        if not inside:
            warn(f"{path}: no results files in the folder")
        files.extend(inside)
    return files


def read_results(paths, warn):
    """Outcomes (game, gate, stars, None) of every good line of `paths` (files or folders of
    files); `warn(text)` hears of each skipped line ("FILE:LINE: reason") and of files that
    cannot be read."""
    outcomes = []
    for path in expand(paths, warn):
        try:
            f = open(path, encoding="utf-8", errors="replace")
        except OSError as e:
            warn(f"{path}: cannot read ({e.strerror})")
            continue
        with f:
            for number, line in enumerate(f, start=1):
                if not line.strip():
                    continue
                parsed, reason = parse_line(line)
                if parsed is None:
                    warn(f"{path}:{number}: {reason}; line skipped")
                    continue
                outcomes.append(parsed + (None,))
    return outcomes
