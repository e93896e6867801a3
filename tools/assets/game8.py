"""Game 8, numbers and letters (game8/): game 3's set under game8/, with its own cards.

Cards are 520 x 500 like game 3's. tip_bg0 (question kind 1) has a top and a bottom area (the
number question at 0.9 h over the text at 0.7 h, the letter question at 0.4 h over 0.2 h);
tip_bg (kinds 2 and 3) splits the top area into left and right for the odd and even questions.
Number questions always stand in the top areas (a cool tint), letter questions in the bottom
one (a warm tint), so the kind of question shows before it is read.
"""
import frame
import game3
import palette as P
from art import Art
from registry import asset

G = "game8"


def card(split_top):
    w, h = game3.CARD_W, game3.CARD_H
    a = Art(w, h)
    a.rrect((8, 6, w - 8, h - 12), 34, P.WHITE, shadow=(0, 5, 5, P.SHADOW))
    number_pad = (236, 243, 252)
    letter_pad = (252, 246, 236)
    top = (28, 22, w - 28, h * 0.5 - 6)
    bottom = (28, h * 0.5 + 6, w - 28, h - 30)
    if split_top:
        mid = w / 2
        a.rrect((top[0], top[1], mid - 5, top[3]), 24, number_pad)
        a.rrect((mid + 5, top[1], top[2], top[3]), 24, number_pad)
    else:
        a.rrect(top, 24, number_pad)
    a.rrect(bottom, 24, letter_pad)
    return a


asset(G, "game8/tip_bg0.png")(lambda: card(False))
asset(G, "game8/tip_bg.png")(lambda: card(True))
for _name, _fn in (("bottom", game3.bottom), ("fou", game3.no_button),
                   ("fou_1", game3.no_button_disabled), ("shi", game3.yes_button),
                   ("shi_1", game3.yes_button_disabled), ("scuess", game3.tick),
                   ("error", game3.error), ("errorprogress", game3.error_progress),
                   ("timeProgress", game3.time_progress), ("progressPoint", frame.progress_point),
                   ("progressEnd", frame.progress_end)):
    asset(G, "game8/%s.png" % _name)(_fn)
