#!/usr/bin/python3
"""Makes the game's font: WenQuanYi Micro Hei cut down to the characters the game can show.

    /usr/bin/python3 tools/fonts/font_subset.py make [REPO]    writes Resources/fonts/
    /usr/bin/python3 tools/fonts/font_subset.py check [REPO]   fails on a character the font lacks

The characters: printable ASCII, every non-ASCII character of the level files (Resources/base) and
of the string literals in Classes/, engine/ and the engine demo. `check` reads the committed font and lists each
missing character with a file where it occurs; exit status 1 when there is any.
"""
import os
import shutil
import sys

SOURCE_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SOURCE_LICENCE = "/usr/share/doc/fonts-wqy-microhei/copyright"
FONT = "Resources/fonts/wqy-microhei-subset.ttf"
LICENCE = "Resources/fonts/wqy-microhei-copyright.txt"
# The engine demo (platform/desktop/demo) draws with the same font.
CODE_DIRS = ("Classes", "engine", "platform/desktop/demo")
LEVEL_DIR = "Resources/base"

def code_characters(text):
    """Characters of the string literals of one C++ file; comments and character literals are
    skipped, escapes are kept as their letters (they are ASCII)."""
    chars = set()
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            i += 1
            while i < n and text[i] != "'" and text[i] != "\n":
                i += 2 if text[i] == "\\" else 1
            i += 1
        elif c == '"':
            i += 1
            while i < n and text[i] != '"' and text[i] != "\n":
                if text[i] == "\\":
                    i += 1
                else:
                    chars.add(text[i])
                i += 1
            i += 1
        else:
            i += 1
    return chars


def wanted_characters(repo):
    """{character: first file it was found in} for everything the game can show."""
    found = {}
    for code in range(0x20, 0x7F):
        found[chr(code)] = "ASCII"
    for top in CODE_DIRS:
        for folder, _, files in sorted(os.walk(os.path.join(repo, top))):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    for ch in code_characters(f.read()):
                        found.setdefault(ch, os.path.relpath(path, repo))
    levels = os.path.join(repo, LEVEL_DIR)
    for name in sorted(os.listdir(levels)):
        path = os.path.join(levels, name)
        with open(path, encoding="utf-8") as f:
            for ch in f.read():
                if ord(ch) >= 0x80:
                    found.setdefault(ch, os.path.relpath(path, repo))
    # Whitespace other than the space draws nothing and needs no glyph.
    return {ch: where for ch, where in found.items() if ch == " " or not ch.isspace()}


def make(repo):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    chars = wanted_characters(repo)
    # The same characters make the same bytes: no fresh timestamp in the font.
    font = TTFont(SOURCE_FONT, fontNumber=0, recalcTimestamp=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.glyph_names = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(ch) for ch in chars))
    subsetter.subset(font)
    out = os.path.join(repo, FONT)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    font.save(out)
    shutil.copyfile(SOURCE_LICENCE, os.path.join(repo, LICENCE))
    print("font_subset: %d characters, %d glyphs -> %s (%d bytes)" %
          (len(chars), len(font.getGlyphOrder()), FONT, os.path.getsize(out)))
    return 0


def check(repo):
    from fontTools.ttLib import TTFont

    path = os.path.join(repo, FONT)
    if not os.path.isfile(path):
        print("font_subset: %s is missing (run: font_subset.py make)" % FONT)
        return 1
    cmap = TTFont(path).getBestCmap()
    missing = [(ch, where) for ch, where in sorted(wanted_characters(repo).items()) if ord(ch) not in cmap]
    for ch, where in missing:
        print("%s: U+%04X '%s' has no glyph in %s" % (where, ord(ch), ch, FONT))
    if missing:
        print("font_subset: %d character(s) missing; run: font_subset.py make" % len(missing))
        return 1
    print("font_subset: every character has a glyph")
    return 0


def main(argv):
    if len(argv) < 2 or argv[1] not in ("make", "check"):
        print(__doc__)
        return 2
    repo = argv[2] if len(argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    return make(repo) if argv[1] == "make" else check(repo)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
