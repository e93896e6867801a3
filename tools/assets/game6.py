"""Game 6, avoid the bombs (game6/): board faces, 90 x 90 like game1/normal.png, whose size sets
the board pitch (95)."""
import palette as P
from art import lighter
from game1 import PLAIN, tile
from panels import bomb
from registry import asset

G = "game6"
FACE = 90


@asset(G, "game6/normal.png")
def normal():
    return tile(FACE, PLAIN)


@asset(G, "game6/bomb.png")
def bomb_face():
    a = tile(FACE, PLAIN)
    bomb(a, 42, 50, 22)
    return a


@asset(G, "game6/bomb_an.png")
def bomb_trodden():
    # A bomb the trace ran over: the block turns red under it.
    a = tile(FACE, (lighter(P.RED, 0.25), P.RED_DARK, (150, 44, 44)))
    bomb(a, 42, 50, 22)
    return a


@asset(G, "game6/boom.png")
def boom():
    a = tile(FACE, PLAIN)
    a.star(45, 44, 38, P.ORANGE, r_in=20, points=10)
    a.star(45, 44, 26, P.YELLOW, r_in=14, points=8, rot=-70)
    a.circle(45, 44, 9, (255, 255, 255, 230))
    return a


@asset(G, "game6/result.png")
def path_end():
    # The two marked ends of the hidden path.
    a = tile(FACE, (lighter(P.GREEN, 0.2), P.GREEN_DARK, (36, 116, 56)))
    a.circle(45, 43, 20, (255, 255, 255, 230))
    a.circle(45, 43, 11, P.GREEN_DARK)
    return a
