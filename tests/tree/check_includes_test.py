#!/usr/bin/python3
"""The include check on small trees: clean, and one wrong include of each kind.

    /usr/bin/python3 tests/tree/check_includes_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_includes.py")

# A tree whose includes all point the right way, lowest room first.
CLEAN = {
    "Classes/util/Text.h": [],
    "Classes/data/Record.h": ["util/Text.h"],
    "Classes/core/frame/Level.h": ["data/Record.h", "PlatformDelegate.h", "HostChannel.h"],
    "Classes/core/shared/Cards.h": ["core/frame/Level.h"],
    "Classes/core/g1/One.h": ["core/frame/Level.h"],
    "Classes/core/g2/Two.h": ["core/shared/Cards.h"],
    "Classes/core/shell/Map.h": ["core/g1/One.h", "core/g2/Two.h"],
    "Classes/App.h": ["core/shell/Map.h"],
    "Classes/PlatformDelegate.h": [],
    "Classes/HostChannel.h": [],
    "engine/base/Ref.h": [],
    "engine/base/Pool.h": ["engine/base/Ref.h"],
    "engine/base/Pool.cpp": ["engine/base/Pool.h", "engine/base/Ref.h"],
    "engine/io/Files.h": ["engine/base/Ref.h"],
    "engine/render/Backend.cpp": ["<GLES2/gl2.h>", "engine/base/Ref.h", "engine/io/Files.h"],
    "engine/input/Touch.h": ["engine/base/Ref.h"],
    "engine/scene/Node.h": ["engine/base/Ref.h", "engine/input/Touch.h"],
    "engine/actions/Action.h": ["engine/scene/Node.h"],
    "engine/core/Director.h": ["engine/scene/Node.h", "engine/actions/Action.h"],
    "engine/Engine.h": ["engine/core/Director.h"],
    "platform/desktop/Window.cpp": ["<SDL.h>", "App.h"],
    "tests/kit/Images.cpp": ["<SDL_image.h>"],
    "tests/game1/OneTest.cpp": ["core/g1/One.h", "tests/kit/Images.h"],
    "tests/kit/Images.h": [],
    "bench/game1/OneBench.cpp": ["core/g1/One.h"],
}


def write_tree(root, tree):
    for rel, includes in tree.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            for name in includes:
                f.write("#include %s\n" % (name if name.startswith("<") else '"%s"' % name))


def check(tree):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, tree)
        run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return run.returncode, run.stdout


def with_include(rel, name):
    tree = {k: list(v) for k, v in CLEAN.items()}
    tree.setdefault(rel, []).append(name)
    return tree


class IncludeCheck(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = check(CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn("0 include(s)", out)

    def test_each_wrong_include_fails_with_its_reason(self):
        cases = [
            ("frame up into the shell", "Classes/core/frame/Level.h", "core/shell/Map.h",
             ["Classes/core/frame/Level.h:4: Classes/core/frame includes Classes/core/shell above it",
              "rooms in a cycle: Classes/core/frame"]),
            ("data up into the frame", "Classes/data/Record.h", "core/frame/Level.h",
             ["Classes/data includes Classes/core/frame above it", "rooms in a cycle:"]),
            ("util up into the root", "Classes/util/Text.h", "App.h",
             ["Classes/util includes the root of Classes/ above it"]),
            ("a game includes another", "Classes/core/g2/Two.h", "core/g1/One.h",
             ["Classes/core/g2/Two.h:2: Classes/core/g2 includes Classes/core/g1 beside it"]),
            ("SDL in a game", "Classes/core/g1/One.h", "<SDL.h>", ["Classes/core/g1/One.h:2: includes SDL (SDL.h)"]),
            ("SDL in the engine", "engine/base/Ref.h", "<SDL2/SDL_rect.h>",
             ["engine/base/Ref.h:1: includes SDL"]),
            ("SDL in the engine's renderer", "engine/render/Backend.cpp", "<SDL.h>",
             ["engine/render/Backend.cpp:4: includes SDL"]),
            ("SDL in a test outside the kit", "tests/game1/OneTest.cpp", "<SDL_image.h>",
             ["tests/game1/OneTest.cpp:3: includes SDL"]),
            ("SDL in a benchmark", "bench/game1/OneBench.cpp", "<SDL.h>", ["bench/game1/OneBench.cpp:2: includes SDL"]),
            ("the engine includes the game library", "engine/base/Ref.h", "Classes/App.h",
             ["engine/base/Ref.h:1: engine/ includes Classes/App.h"]),
            # The engine's folders rank like the rooms of Classes/, and a planted cycle fails.
            ("engine base up into render", "engine/base/Ref.h", "engine/render/Backend.cpp",
             ["engine/base/Ref.h:1: engine/base includes engine/render above it",
              "rooms in a cycle: engine/base (engine/base/Ref.h:1) -> engine/render"]),
            ("engine io up into render", "engine/io/Files.h", "engine/render/Backend.cpp",
             ["engine/io/Files.h:2: engine/io includes engine/render above it",
              "rooms in a cycle: engine/io (engine/io/Files.h:2) -> engine/render"]),
            # The scene graph reaches the running engine through an interface of its own room.
            ("engine scene up into core", "engine/scene/Node.h", "engine/core/Director.h",
             ["engine/scene/Node.h:3: engine/scene includes engine/core above it (engine/core/Director.h)",
              "rooms in a cycle: engine/actions (engine/actions/Action.h:1) -> engine/scene "
              "(engine/scene/Node.h:3) -> engine/core (engine/core/Director.h:2) -> engine/actions"]),
            ("engine input up into scene", "engine/input/Touch.h", "engine/scene/Node.h",
             ["engine/input/Touch.h:2: engine/input includes engine/scene above it",
              "rooms in a cycle: engine/input (engine/input/Touch.h:2) -> engine/scene"]),
            ("engine actions up into core", "engine/actions/Action.h", "engine/core/Director.h",
             ["engine/actions includes engine/core above it", "rooms in a cycle: engine/actions"]),
            ("engine render up into the root", "engine/render/Backend.cpp", "engine/Engine.h",
             ["engine/render includes the root of engine/ above it"]),
        ]
        for name, rel, include, expected in cases:
            with self.subTest(name):
                code, out = check(with_include(rel, include))
                self.assertEqual(code, 1, out)
                for text in expected:
                    self.assertIn(text, out)

    def test_a_cycle_names_every_link(self):
        # util is lowest, so util -> data -> util is a cycle through one upward include.
        code, out = check(with_include("Classes/util/Text.h", "data/Record.h"))
        self.assertEqual(code, 1, out)
        self.assertIn("rooms in a cycle: Classes/data (Classes/data/Record.h:1) -> "
                      "Classes/util (Classes/util/Text.h:1) -> Classes/data", out)

    def test_a_planted_file_cycle_inside_a_room_fails(self):
        cases = [
            # A header and the other file's source: Pool.cpp -> Ref.h, Ref.cpp -> Pool.h.
            ("engine sources each other's headers", "engine/base/Ref.cpp", "engine/base/Pool.h",
             "files in a cycle: engine/base/Pool (engine/base/Pool.cpp:2) -> engine/base/Ref "
             "(engine/base/Ref.cpp:1) -> engine/base/Pool"),
            ("a game's headers include each other", "Classes/core/g1/One.h", "core/g1/Board.h",
             "files in a cycle: Classes/core/g1/Board (Classes/core/g1/Board.h:1) -> Classes/core/g1/One "
             "(Classes/core/g1/One.h:2) -> Classes/core/g1/Board"),
        ]
        for name, rel, include, expected in cases:
            with self.subTest(name):
                tree = with_include(rel, include)
                tree["Classes/core/g1/Board.h"] = ["core/g1/One.h"]
                code, out = check(tree)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_a_file_and_its_header_are_one_file_and_a_line_of_files_is_no_cycle(self):
        tree = dict(CLEAN)
        tree["Classes/core/g1/Board.h"] = ["core/g1/One.h"]
        tree["Classes/core/g1/Board.cpp"] = ["core/g1/Board.h", "core/g1/One.h"]
        tree["Classes/core/g1/One.cpp"] = ["core/g1/One.h"]
        code, out = check(tree)
        self.assertEqual(code, 0, out)

    def test_open_headers_and_own_room_are_allowed(self):
        tree = with_include("Classes/util/Text.h", "PlatformDelegate.h")
        tree["Classes/core/g1/Board.h"] = ["core/g1/One.h", "util/Text.h", "HostChannel.h"]
        code, out = check(tree)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
