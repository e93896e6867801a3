#!/usr/bin/python3
"""The font check on small trees: a character the game can show and the font lacks fails it, named
with the file it is in; comments and plain ASCII never do."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TOOL = os.path.join(REPO, "tools", "fonts", "font_subset.py")
FONT = os.path.join(REPO, "Resources", "fonts", "wqy-microhei-subset.ttf")


def tree(files):
    root = tempfile.mkdtemp(prefix="font-tree-")
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    os.makedirs(os.path.join(root, "Resources", "fonts"), exist_ok=True)
    shutil.copy(FONT, os.path.join(root, "Resources", "fonts"))
    for folder in ("engine", "platform/desktop/demo"):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    return root


def check(root):
    done = subprocess.run([sys.executable, TOOL, "check", root], capture_output=True, text=True)
    return done.returncode, done.stdout


class FontCheck(unittest.TestCase):
    CASES = [
        # name, files, fails, expected in the output
        ("shown characters the font has", {"Classes/a.cpp": 'label("开   始");\n', "Resources/base/g.json": '{"t": "通关"}'},
         False, "every character has a glyph"),
        ("a literal the font lacks", {"Classes/core/b.cpp": 'show("开Ж");\n', "Resources/base/g.json": "{}"},
         True, "Classes/core/b.cpp: U+0416"),
        ("a level file the font lacks", {"Classes/a.cpp": "", "Resources/base/g.json": '{"t": "ж"}'},
         True, "Resources/base/g.json: U+0436"),
        ("only in comments", {"Classes/a.cpp": '// Ж\n/* ж */\nint x = 1;  // "Ж"\n', "Resources/base/g.json": "{}"},
         False, "every character has a glyph"),
    ]

    def test_cases(self):
        for name, files, fails, expected in self.CASES:
            root = tree(files)
            try:
                code, out = check(root)
            finally:
                shutil.rmtree(root)
            self.assertEqual(code, 1 if fails else 0, "%s: %s" % (name, out))
            self.assertIn(expected, out, name)

    def test_the_committed_font_covers_the_repository(self):
        code, out = check(REPO)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
