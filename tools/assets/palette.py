"""The app's colours, in one place so every image shares them."""

# Backgrounds: a calm deep blue that white labels read well on.
BG_TOP = (46, 98, 142)
BG_BOTTOM = (30, 64, 104)
MAP_TOP = (120, 196, 232)
MAP_BOTTOM = (186, 230, 242)

# Panels (banner, pause panel, result card): deep teal, white text on top.
PANEL = (34, 120, 128)
PANEL_DARK = (24, 92, 100)
PANEL_EDGE = (120, 206, 200)

# Top bar.
BAR_TOP = (40, 150, 150)
BAR_BOTTOM = (28, 118, 124)

# Accents.
ORANGE = (255, 154, 60)
ORANGE_DARK = (226, 112, 30)
YELLOW = (255, 206, 74)
GOLD = (255, 190, 40)
GOLD_DARK = (214, 140, 20)
GREEN = (88, 196, 108)
GREEN_DARK = (52, 150, 74)
BLUE = (74, 144, 226)
BLUE_DARK = (44, 102, 180)
RED = (236, 92, 86)
RED_DARK = (190, 60, 58)
PURPLE = (150, 104, 208)
BROWN = (150, 96, 56)
CREAM = (255, 250, 238)
WHITE = (255, 255, 255)
INK = (52, 60, 76)
GREY = (196, 202, 214)
GREY_DARK = (140, 146, 162)
LOCKED = (214, 218, 232)

SHADOW = (10, 30, 50, 90)
SOFT_SHADOW = (10, 30, 50, 60)
