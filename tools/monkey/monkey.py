#!/usr/bin/python3
"""A seeded stream of random events against the player, through its script protocol.

    tools/monkey/monkey.py --player PATH --game N|all --events K [--seed S]
    tools/monkey/monkey.py --player PATH --replay FILE

Each game runs in a headless player with a fresh data folder and the host stand-in told never to
answer by itself: the monkey answers (early, late, twice or never). Events: taps anywhere and on
visible nodes of the dump, swipes, traces, the back key, background/foreground, replies, waits
(a few long enough for a level's clock to run out).
It checks as it goes what a user would:

- the player neither crashes nor hangs nor prints a sanitizer report;
- every request names this game, a gate of 1..30 and a grade of 0, 1 or 3;
- at most one request per level played: each level that starts (the log line of its layer's
  construction) may send one, and nothing else may;
- the stored progress only moves by the rules: no gate goes down, and a reply changes at most the
  played gate and the one after it;
- the map comes back: when the monkey stops, leaving by the pause panel returns to the map.

A player that ends (the back key on the map ends the app) is started again with the same data.
A failing run prints its seed and writes the command list it sent, so `--replay` repeats it.
"""
import argparse
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 750.0, 1334.0
COMMAND_TIMEOUT = 60.0  # seconds of wall time one command may take before the run counts as hung
LEVEL_START_MARK = b"GameLayer.cpp::GameLayer::"  # the run log line of a level layer's construction
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior")


class Failure(Exception):
    pass


class Player:
    """One headless player driven one command at a time."""

    def __init__(self, path, game, data_dir, log_path):
        self.log = open(log_path, "ab")
        self.proc = subprocess.Popen(
            [path, "--headless", "--game", str(game), "--data-dir", data_dir, "--reply-delay", "never",
             "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, bufsize=0)
        self.buffer = b""

    def _line(self, deadline):
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure("the player did not answer within %d s (hang)" % COMMAND_TIMEOUT)
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode("utf-8", "replace")

    def send(self, command):
        """Sends one command; returns (ok, lines before the answer). None when the player ended."""
        try:
            self.proc.stdin.write((command + "\n").encode())
        except BrokenPipeError:
            return None
        deadline = time.monotonic() + COMMAND_TIMEOUT
        lines = []
        while True:
            line = self._line(deadline)
            if line is None:
                return None
            if line == "ok":
                return True, lines
            if line.startswith("error: "):
                return False, lines
            lines.append(line)

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            code = self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Failure("the player did not stop after its input closed")
        self.log.close()
        return code


def parse_dump(lines):
    """The visible nodes with a box: (type, x, y, w, h, keys)."""
    nodes = []
    for line in lines:
        parts = line.strip().split(" ")
        if len(parts) < 2 or "=" not in parts[1]:
            continue
        keys = {}
        for p in parts[1:]:
            if "=" in p:
                k, v = p.split("=", 1)
                keys[k] = v
        if keys.get("visible") != "1" or "box" not in keys:
            continue
        try:
            x, y, w, h = (float(v) for v in keys["box"].split(","))
        except ValueError:
            continue
        if w <= 0 or h <= 0:
            continue
        nodes.append((parts[0], x, y, w, h, keys))
    return nodes


def on_screen(x, y):
    return 0.0 <= x <= SCREEN_W and 0.0 <= y <= SCREEN_H


def read_progress(data_dir, game):
    path = os.path.join(data_dir, "game%d.progress" % game)
    try:
        with open(path) as f:
            text = f.read().strip()
    except OSError:
        return None
    try:
        return [int(v) for v in text.split(",") if v.strip()]
    except ValueError:
        raise Failure("stored progress is not a list of numbers: %r" % text)


class Run:
    def __init__(self, args, game, seed, commands=None):
        self.args = args
        self.game = game
        self.random = random.Random(seed)
        self.seed = seed
        self.replay = commands
        self.sent = []
        self.work = tempfile.mkdtemp(prefix="mg-monkey-")
        self.data_dir = os.path.join(self.work, "data")
        os.makedirs(self.data_dir)
        self.log_path = os.path.join(self.work, "player.log")
        self.player = None
        self.nodes = []
        self.pending = 0  # requests not yet answered by a reply
        self.last_gate = None
        self.progress = None
        self.events = 0
        self.restarts = 0
        self.log_read = 0  # bytes of the player log already looked at
        self.unreported = False  # a level has started and not yet sent its request
        self.levels = 0
        self.requests = 0
        self.calm = False  # playing along instead of anything (calm_event)

    def start_player(self):
        self.player = Player(self.args.player, self.game, self.data_dir, self.log_path)
        self.pending = 0

    def check_log(self):
        with open(self.log_path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        for mark in SANITIZER_MARKS:
            at = text.find(mark)
            if at >= 0:
                raise Failure("sanitizer report:\n" + text[max(0, at - 200):at + 3000])

    def levels_started(self):
        """Level layers built since the last look at the log (whole lines only)."""
        with open(self.log_path, "rb") as f:
            f.seek(self.log_read)
            text = f.read()
        end = text.rfind(b"\n") + 1
        self.log_read += end
        return text[:end].count(LEVEL_START_MARK)

    def command(self, line):
        self.sent.append(line)
        answer = self.player.send(line)
        started = self.levels_started()
        if started:
            self.levels += started
            self.unreported = True
        if answer is None:
            code = self.player.close()
            self.check_log()
            if code != 0:
                raise Failure("the player stopped with exit code %d" % code)
            # The app ended (the back key on the map): a person opens it again.
            self.restarts += 1
            self.sent.append("# player restarted")
            self.unreported = False  # the levels of the ended player are gone
            self.start_player()
            return False, []
        ok, lines = answer
        for l in lines:
            if l.startswith("request "):
                self.on_request(json.loads(l[len("request "):]))
        return ok, lines

    def on_request(self, req):
        if req.get("game") != str(self.game):
            raise Failure("request for game %r from game %d" % (req.get("game"), self.game))
        gate = int(req.get("gate", "0"))
        if not 1 <= gate <= 30:
            raise Failure("request for gate %r" % req.get("gate"))
        if req.get("stars") not in (0, 1, 3):
            raise Failure("request with grade %r" % req.get("stars"))
        if not self.unreported:
            raise Failure("a request for gate %d with no level left that had not sent one" % gate)
        self.unreported = False
        self.requests += 1
        self.pending += 1
        self.last_gate = gate

    def check_progress(self):
        now = read_progress(self.data_dir, self.game)
        if now is None:
            return
        before = self.progress
        self.progress = now
        if before is None:
            return
        changed = [i + 1 for i in range(min(len(now), len(before))) if now[i] != before[i]]
        for g in changed:
            if now[g - 1] < before[g - 1]:
                raise Failure("gate %d went down from %d to %d" % (g, before[g - 1], now[g - 1]))
        allowed = {self.last_gate, (self.last_gate or 0) + 1}
        if any(g not in allowed for g in changed):
            raise Failure("a reply for gate %s changed gates %s" % (self.last_gate, changed))

    def look(self):
        ok, lines = self.command("dump")
        if ok:
            self.nodes = parse_dump(lines)

    def random_point(self):
        return self.random.uniform(0, SCREEN_W), self.random.uniform(0, SCREEN_H)

    def targets(self):
        """What a finger could aim at: every visible node smaller than half the screen (buttons,
        labels, and each game's own pieces: blocks, balls, tiles...), not backgrounds and layers."""
        return [n for n in self.nodes if n[3] * n[4] < 0.5 * SCREEN_W * SCREEN_H]

    def node_point(self):
        targets = self.targets()
        # Half the time a button that takes taps (an open gate, start, next gate, restart...), so
        # the flow gets past the map as a person's would.
        buttons = [n for n in targets if n[0] == "MenuItemSprite" and n[5].get("enabled") == "1"]
        if buttons and self.random.random() < 0.5:
            targets = buttons
        if not targets:
            return self.random_point()
        return self.point_in(self.random.choice(targets))

    def point_in(self, node):
        """A point well inside the node's box, or anywhere when the box is off the screen."""
        _, x, y, w, h, _ = node
        px, py = x + w * self.random.uniform(0.2, 0.8), y + h * self.random.uniform(0.2, 0.8)
        return (px, py) if on_screen(px, py) else self.random_point()

    def in_level(self):
        return any(n[0].startswith("G") and "_" in n[0] for n in self.nodes)

    def calm_event(self):
        """Playing along: taps and short swipes on the level's pieces, and time passing (now and
        then long enough for the clock to run out), so levels reach their end."""
        pieces = [n for n in self.targets() if n[0] != "MenuItemSprite"]
        r = self.random.random()
        if r < 0.55 and pieces:
            self.command("tap %.1f %.1f" % self.point_in(self.random.choice(pieces)))
        elif r < 0.65 and pieces:
            x1, y1 = self.node_point()
            x2, y2 = self.node_point()
            self.command("swipe %.1f %.1f %.1f %.1f %.2f" % (x1, y1, x2, y2, self.random.uniform(0.05, 0.3)))
        elif r < 0.98:
            self.command("frames %d" % self.random.randint(1, 60))
        else:
            self.command("wait %.1f" % self.random.uniform(15, 90))

    def event(self):
        # Now and then the monkey settles into playing a level for a while (250 events on
        # average, a couple of minutes of play: long enough to finish most levels), then goes
        # back to anything.
        if self.random.random() < (0.004 if self.calm else 0.03):
            self.calm = not self.calm
        if self.calm and self.in_level():
            self.calm_event()
            self.events += 1
            return
        r = self.random.random()
        if r < 0.30:
            x, y = self.node_point()
            self.command("tap %.1f %.1f" % (x, y))
        elif r < 0.42:
            x, y = self.random_point()
            self.command("tap %.1f %.1f" % (x, y))
        elif r < 0.50:
            x1, y1 = self.node_point()
            x2, y2 = self.random_point()
            self.command("swipe %.1f %.1f %.1f %.1f %.2f" % (x1, y1, x2, y2, self.random.uniform(0.05, 0.5)))
        elif r < 0.56:  # a trace: down, a few moves over nodes, up
            x, y = self.node_point()
            self.command("down %.1f %.1f" % (x, y))
            for _ in range(self.random.randint(1, 6)):
                x, y = self.node_point()
                self.command("move %.1f %.1f" % (x, y))
            self.command("up %.1f %.1f" % (x, y))
        elif r < 0.58:
            self.command("key back")
        elif r < 0.61:
            self.command("background")
            self.command("frames %d" % self.random.randint(0, 3))
            self.command("foreground")
        elif r < 0.69:
            if self.pending or self.random.random() < 0.2:
                # Early (right away), late (after a wait), twice, or with nothing pending.
                if self.random.random() < 0.5:
                    self.command("wait %.2f" % self.random.uniform(0, 3))
                ok, _ = self.command("reply")
                if ok:
                    self.pending = max(0, self.pending - 1)
                    self.command("frames 2")
                    self.check_progress()
                if self.random.random() < 0.25:
                    self.command("reply")
        elif r < 0.85:
            self.command("frames %d" % self.random.randint(1, 30))
        elif r < 0.855:
            # Long enough for a level's clock to run out, so levels end and the result card,
            # its buttons and the host's replies get their share of the events.
            self.command("wait %.1f" % self.random.uniform(15, 90))
        else:
            self.command("wait %.2f" % self.random.uniform(0.1, 4))
        self.events += 1

    def back_to_map(self):
        """Leaves whatever level is up through the pause panel; the map must come back."""
        if self.pending:
            self.command("reply")
            self.pending = 0
        self.command("wait 1")
        self.look()
        if not self.in_level():
            return
        self.command("background")
        self.command("foreground")
        self.command("frames 2")
        self.look()
        exits = [n for n in self.nodes if n[0] == "Label" and n[5].get("text") == '"退出"']
        if not exits:
            return  # no pause panel (a level without one, or already leaving)
        _, x, y, w, h, _ = exits[0]
        self.command("tap %.1f %.1f" % (x + w / 2, y + h / 2))
        self.command("wait 1")
        self.look()
        maps = [n for n in self.nodes if n[0] == "SelectMap"]
        if not maps or abs(maps[0][1]) > 1:
            raise Failure("the map did not come back after leaving the level")

    def go(self):
        self.start_player()
        try:
            if self.replay is not None:
                for line in self.replay:
                    if not line.startswith("#"):
                        self.command(line)
                return
            self.command("wait 0.5")
            self.check_progress()
            while self.events < self.args.events:
                if self.events % 10 == 0:
                    self.look()
                self.event()
            self.back_to_map()
            self.command("quit")
            code = self.player.close()
            self.player = None
            self.check_log()
            if code != 0:
                raise Failure("the player stopped with exit code %d" % code)
        finally:
            if self.player:
                self.player.proc.kill()

    def save_commands(self):
        path = os.path.join(tempfile.gettempdir(), "mg-monkey-game%d-seed%d.txt" % (self.game, self.seed))
        with open(path, "w") as f:
            f.write("\n".join(self.sent) + "\n")
        return path


def main():
    parser = argparse.ArgumentParser(description="Random events against the player; checks what a user would.")
    parser.add_argument("--player", required=True, help="the mindgates-player program")
    parser.add_argument("--game", default="all", help="1..10, or all")
    parser.add_argument("--events", type=int, default=2000, help="events per game")
    parser.add_argument("--seed", type=int, default=1, help="the first game's seed; game g uses seed + g - 1")
    parser.add_argument("--replay", help="a command list a failing run wrote; with --game N")
    args = parser.parse_args()

    games = range(1, 11) if args.game == "all" else [int(args.game)]
    if args.replay:
        with open(args.replay) as f:
            commands = [l.rstrip("\n") for l in f if l.strip()]
        run = Run(args, games[0], args.seed, commands)
        try:
            run.go()
            run.check_log()
        except Failure as e:
            print("replay of %s: FAILED: %s" % (args.replay, e))
            return 1
        print("replay of %s: clean" % args.replay)
        return 0

    failed = 0
    for game in games:
        seed = args.seed + game - 1
        run = Run(args, game, seed)
        started = time.monotonic()
        try:
            run.go()
            print("game %d seed %d: %d events, %d levels, %d requests, %d restarts, %.1f s, clean" %
                  (game, seed, run.events, run.levels, run.requests, run.restarts, time.monotonic() - started))
        except Failure as e:
            failed += 1
            print("game %d seed %d: FAILED after %d events: %s" % (game, seed, run.events, e))
            print("  commands: %s (replay: --game %d --replay FILE)" % (run.save_commands(), game))
        finally:
            shutil.rmtree(run.work, ignore_errors=True)
    print("%d passed, %d failed" % (len(games) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
