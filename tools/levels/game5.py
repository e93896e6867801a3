"""Game 5, pipes: base/game5.json (the 360-entry map list), base/game5_1.json (the maps) and
base/game5_2.json (the time limit of each gate).

A map is made solved first: a pipe path of movable tiles between two fixed end pipes, the other
cells filled with fixed blanks, spare movable pipes and empty cells. It is then scrambled by legal
slides, and a breadth-first search gives the fewest slides that join the end pipes again; a map is
kept only when that number lies in its difficulty class's range.

A level plays the four maps of a window of four consecutive list entries, and where the window
starts is drawn on the device, not set by the gate. So the list repeats the pattern easy, medium,
hard, medium: every window holds one easy, two medium and one hard map. Boards are played in
map-file order, and the file lists the medium and hard maps by fewest slides, then the easy ones:
a level builds up to its hard board and ends on the easy one. A pass is reaching the fourth board
and a full score is solving it too, so a short fourth board keeps three stars within reach of
those who pass (with the easy board first, a full score needed a whole board's time beyond a pass
and was 1% at gate 30). The gate sets the clock: from TIME_TABLE.
"""
from collections import deque

from common import difficulty, gates, rng

SIZE = 4
MAP_ROW_LENGTH = 360

# Difficulty classes: fewest slides to solve, how many maps, empty cells, fixed blanks and the
# length (cells, end pipes included) of the solved path.
CLASSES = {
    "easy": {"moves": (2, 4), "maps": 30, "empties": (2, 2), "blanks": (0, 1), "path": (3, 5)},
    "medium": {"moves": (4, 6), "maps": 30, "empties": (1, 2), "blanks": (1, 2), "path": (4, 7)},
    "hard": {"moves": (4, 6), "maps": 30, "empties": (1, 1), "blanks": (1, 3), "path": (5, 8)},
}
ROW_PATTERN = ("easy", "medium", "hard", "medium")

# A typical person solves the four boards of a window in about 50 s (the simulated player of
# tools/difficulty/): the clock starts with room for all four and ends where a little over half
# reach the fourth board and about a fifth solve it.
TIME_TABLE = [
    {"gate": 1, "seconds": 100},
    {"gate": 5, "seconds": 75},
    {"gate": 9, "seconds": 60},
    {"gate": 20, "seconds": 48},
    {"gate": 30, "seconds": 40},
]

UP, RIGHT, DOWN, LEFT = 1, 2, 3, 4
STEP = {UP: (-1, 0), RIGHT: (0, 1), DOWN: (1, 0), LEFT: (0, -1)}
OPPOSITE = {UP: DOWN, DOWN: UP, LEFT: RIGHT, RIGHT: LEFT}

# Cell codes with their openings (dirA, dirB) and whether the player may slide them.
CODES = {
    "b": (0, 0, False),
    "a1": (UP, 0, False), "a2": (RIGHT, 0, False), "a3": (DOWN, 0, False), "a4": (LEFT, 0, False),
    "c1": (UP, RIGHT, True), "c2": (RIGHT, DOWN, True), "c3": (DOWN, LEFT, True),
    "c4": (LEFT, UP, True),
    "l1": (UP, DOWN, True), "l2": (LEFT, RIGHT, True),
}
EMPTY = "null"
PIPES = ("c1", "c2", "c3", "c4", "l1", "l2")


def pipe_for(d1, d2):
    wanted = {d1, d2}
    for code in PIPES:
        a, b, _ = CODES[code]
        if {a, b} == wanted:
            return code
    raise ValueError(f"no pipe opens {d1} and {d2}")


def connected(board):
    """The path walk of the game: from the first end pipe in row-major order to the second."""
    ends = [i for i, code in enumerate(board) if code.startswith("a")]
    if len(ends) < 2:
        return False
    start, end = ends[0], ends[1]
    a, b, _ = CODES[board[start]]
    heading = a or b
    cur = start
    while True:
        if cur == end:
            return True
        if heading == 0:
            return False
        dr, dc = STEP[heading]
        r, c = divmod(cur, SIZE)
        r, c = r + dr, c + dc
        if not (0 <= r < SIZE and 0 <= c < SIZE):
            return False
        nxt = r * SIZE + c
        if board[nxt] == EMPTY:
            return False
        na, nb, _ = CODES.get(board[nxt], (0, 0, True))
        need = OPPOSITE[heading]
        if na == need:
            heading = nb
        elif nb == need:
            heading = na
        else:
            return False
        cur = nxt


def slides(board):
    """Every board one legal slide away."""
    for empty, code in enumerate(board):
        if code != EMPTY:
            continue
        r, c = divmod(empty, SIZE)
        for dr, dc in STEP.values():
            rr, cc = r + dr, c + dc
            if 0 <= rr < SIZE and 0 <= cc < SIZE:
                src = rr * SIZE + cc
                if board[src] != EMPTY and CODES.get(board[src], (0, 0, True))[2]:
                    nxt = list(board)
                    nxt[empty], nxt[src] = nxt[src], EMPTY
                    yield tuple(nxt)


def fewest_slides(board, limit):
    """Fewest slides that connect the end pipes, or None if more than `limit` are needed."""
    if connected(board):
        return 0
    seen = {board}
    frontier = deque([(board, 0)])
    while frontier:
        state, depth = frontier.popleft()
        if depth == limit:
            continue
        for nxt in slides(state):
            if nxt in seen:
                continue
            if connected(nxt):
                return depth + 1
            seen.add(nxt)
            frontier.append((nxt, depth + 1))
    return None


def random_path(r, length):
    """A self-avoiding walk of `length` cells that starts and ends on the board's edge."""
    edge = [i for i in range(SIZE * SIZE) if i // SIZE in (0, SIZE - 1) or i % SIZE in (0, SIZE - 1)]
    for _ in range(1000):
        path = [r.choice(edge)]
        while len(path) < length:
            row, col = divmod(path[-1], SIZE)
            options = []
            for d, (dr, dc) in STEP.items():
                rr, cc = row + dr, col + dc
                if 0 <= rr < SIZE and 0 <= cc < SIZE and rr * SIZE + cc not in path:
                    options.append(rr * SIZE + cc)
            if not options:
                break
            path.append(r.choice(options))
        if len(path) == length and path[-1] in edge:
            return path
    return None


def direction(src, dst):
    (r1, c1), (r2, c2) = divmod(src, SIZE), divmod(dst, SIZE)
    for d, (dr, dc) in STEP.items():
        if (r1 + dr, c1 + dc) == (r2, c2):
            return d
    raise ValueError("cells are not neighbours")


def solved_board(r, shape):
    path = random_path(r, r.randint(*shape["path"]))
    if path is None:
        return None
    board = [None] * (SIZE * SIZE)
    board[path[0]] = f"a{direction(path[0], path[1])}"
    board[path[-1]] = f"a{direction(path[-1], path[-2])}"
    for k in range(1, len(path) - 1):
        board[path[k]] = pipe_for(direction(path[k], path[k - 1]), direction(path[k], path[k + 1]))
    free = [i for i in range(SIZE * SIZE) if board[i] is None]
    r.shuffle(free)
    empties = r.randint(*shape["empties"])
    blanks = r.randint(*shape["blanks"])
    if empties + blanks > len(free):
        return None
    for i in free[:empties]:
        board[i] = EMPTY
    for i in free[empties:empties + blanks]:
        board[i] = "b"
    for i in free[empties + blanks:]:
        board[i] = r.choice(PIPES)
    return tuple(board)


def scrambled(r, board, walk):
    previous = None
    for _ in range(walk):
        options = [b for b in slides(board) if b != previous]
        if not options:
            return None
        previous, board = board, r.choice(options)
    return board


def make_map(r, shape):
    lo, hi = shape["moves"]
    while True:
        board = solved_board(r, shape)
        if board is None:
            continue
        start = scrambled(r, board, r.randint(hi, 3 * hi))
        if start is None:
            continue
        moves = fewest_slides(start, hi)
        if moves is not None and lo <= moves <= hi:
            return start, moves


def map_row(r, numbers):
    """360 entries following ROW_PATTERN; the two medium maps of any window differ."""
    streams = {}
    for name in CLASSES:
        count = ROW_PATTERN.count(name) * MAP_ROW_LENGTH // len(ROW_PATTERN)
        seq = []
        while len(seq) < count:
            cycle = list(numbers[name])
            r.shuffle(cycle)
            if seq and cycle[0] == seq[-1]:
                cycle.reverse()
            seq.extend(cycle)
        seq = seq[:count]
        if seq[0] == seq[-1]:
            seq[-1], seq[-2] = seq[-2], seq[-1]
        streams[name] = iter(seq)
    return [next(streams[ROW_PATTERN[i % len(ROW_PATTERN)]]) for i in range(MAP_ROW_LENGTH)]


def build():
    r = rng(5)
    made = []  # (moves, class, board)
    for name, shape in CLASSES.items():
        for _ in range(shape["maps"]):
            board, moves = make_map(r, shape)
            made.append((moves, name, board))
    # Map-file order is play order within a level: the medium and hard boards by fewest slides,
    # then the easy one, so the last board is short and a full score stays in reach of a pass.
    made.sort(key=lambda m: (m[1] == "easy", m[0]))

    maps, numbers = [], {name: [] for name in CLASSES}
    for number, (moves, name, board) in enumerate(made, start=1):
        lines = {f"line{k + 1}": ",".join(board[k * SIZE:(k + 1) * SIZE]) for k in range(SIZE)}
        maps.append({"mapnumber": number, "map_information": lines})
        numbers[name].append(number)

    times = {f"stage{gate}": str(difficulty(TIME_TABLE, gate)["seconds"]) for gate in gates()}
    return {
        "game5.json": {"map_row": map_row(r, numbers)},
        "game5_1.json": {"map_data": maps},
        "game5_2.json": {"map_data": times},
    }
