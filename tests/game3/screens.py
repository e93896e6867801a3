#!/usr/bin/python3
"""Screenshots of game 3 through the player's script protocol: a card, a wrong-answer hint, the
pause panel and the result card. Reads the screen from the dump like the test bot does.

usage: tests/game3/screens.py PLAYER OUT_DIR [RESOURCES_DIR]
"""

import json
import os
import re
import subprocess
import sys
import tempfile

PAIR = re.compile(r'(\w+)=("(?:[^"\\]|\\.)*"|\S+)')


def parse_dump(text):
    nodes = []
    for line in text.splitlines():
        stripped = line.lstrip(" ")
        if not stripped or "=" not in stripped:
            continue
        node = {"depth": (len(line) - len(stripped)) // 2, "type": stripped.split(" ", 1)[0]}
        for key, value in PAIR.findall(stripped):
            if value.startswith('"'):
                value = value[1:-1].replace('\\"', '"').replace("\\n", "\n").replace("\\\\", "\\")
            node[key] = value
        nodes.append(node)
    return nodes


def centre(node):
    x, y, w, h = (float(v) for v in node["box"].split(","))
    return x + w / 2, y + h / 2


class Player:
    def __init__(self, player, resources, data_dir):
        progress = ",".join(["2"] + ["1"] * 29)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(data_dir, "config"))
        args = [player, "--headless", "--script", "-", "--game", "3", "--data-dir", data_dir,
                "--progress", progress]
        if resources:
            args += ["--resources", os.path.abspath(resources)]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, env=env)

    def run(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("player ended during '%s'" % command)
            line = line.rstrip("\n")
            if line == "ok":
                return "\n".join(lines)
            if line.startswith("error:"):
                raise RuntimeError("'%s': %s" % (command, line))
            lines.append(line)

    def dump(self):
        return parse_dump(self.run("dump"))

    def tap(self, node):
        x, y = centre(node)
        self.run("tap %.1f %.1f" % (x, y))

    def quit(self):
        try:
            self.run("quit")
        except RuntimeError:
            pass
        self.proc.wait(timeout=10)


def item_with_image(nodes, image):
    for i, n in enumerate(nodes[:-1]):
        if n["type"] == "MenuItemSprite" and n.get("visible") == "1" and nodes[i + 1].get("image") == image:
            return n
    return None


def label(nodes, text):
    for n in nodes:
        if n.get("visible") == "1" and n.get("text") == text:
            return n
    return None


def colours(resources):
    with open(os.path.join(resources, "base", "game3_1.json"), encoding="utf-8") as f:
        units = json.load(f)["unit"]
    table = []
    for value in units.values():
        parts = value.split(",")
        if len(parts) >= 5:
            table.append({"rgb": ",".join(str(int(p) & 255) for p in parts[:3]), "name": parts[3],
                          "image": "game3/" + parts[4]})
    return table


def top_card_is_yes(nodes, table):
    top = None
    for i, n in enumerate(nodes):
        if n.get("image", "").startswith("game3/tip_bg") and n.get("visible") == "1" and n["pos"] == "375,670.3":
            top = i
    if top is None:
        return None
    depth = nodes[top]["depth"]
    words, picture = [], None
    for n in nodes[top + 1:]:
        if n["depth"] <= depth:
            break
        if n["depth"] == depth + 1 and n["type"] == "Label" and n.get("fontsize") == "80":
            words.append(n)
        if n["depth"] == depth + 1 and n.get("image", "").startswith("game3/color_"):
            picture = n["image"]
    meaning = next((c for c in table if c["name"] == words[0]["text"]), None)
    if meaning is None:
        return None
    if picture:
        return next(c for c in table if c["image"] == picture)["rgb"] == meaning["rgb"]
    shown = words[1] if len(words) > 1 else words[0]
    return shown["color"] == meaning["rgb"]


def answer(player, table, right):
    nodes = player.dump()
    yes = top_card_is_yes(nodes, table)
    if yes is None:
        return False
    press_yes = yes if right else not yes
    item = item_with_image(nodes, "game3/shi.png" if press_yes else "game3/fou.png")
    if item is None:
        return False
    player.tap(item)
    return True


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    player_path, out = sys.argv[1], sys.argv[2]
    resources = sys.argv[3] if len(sys.argv) > 3 else os.path.join(os.path.dirname(__file__), "..", "..", "Resources")
    os.makedirs(out, exist_ok=True)
    table = colours(resources)
    shots = []

    def shot(name):
        path = os.path.join(os.path.abspath(out), name)
        player.run("screenshot " + path)
        shots.append(path)

    with tempfile.TemporaryDirectory() as data_dir:
        player = Player(player_path, resources, data_dir)
        try:
            player.run("wait 0.5")
            player.tap(item_with_image(player.dump(), "main/current.png"))
            player.run("wait 0.6")
            shot("game3-panel.png")
            player.tap(label(player.dump(), "开   始"))
            player.run("wait 4")
            shot("game3-card.png")
            answer(player, table, right=False)
            player.run("wait 0.8")
            shot("game3-wrong-hint.png")
            player.run("wait 1")
            player.tap(item_with_image(player.dump(), "main/pause.png"))
            player.run("wait 0.2")
            shot("game3-pause.png")
            player.tap(label(player.dump(), "开始游戏"))
            player.run("wait 0.2")
            while answer(player, table, right=True):
                player.run("wait 0.4")
            player.run("wait 2.5")
            shot("game3-result.png")
        finally:
            player.quit()
    for path in shots:
        print("screenshot", path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
