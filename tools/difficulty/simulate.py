"""Runs mg-difficulty side by side: one process per (game, block of players), since the engine
and the library are singletons, with a progress line on standard error."""
import json
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

BLOCK = 10  # players per process: short enough to share the cores out evenly at the end


def _run_block(binary, game, first, end, log_dir, variant=0, variants=0):
    cmd = [binary, "--game", str(game), "--players", f"{first}:{end}"]
    if variant:
        cmd += ["--variant", f"{variant}/{variants}"]
    log_path = os.path.join(log_dir, f"game{game}-players{first}-{end}-variant{variant}.log")
    with open(log_path, "w", encoding="utf-8") as log:
        proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=log, text=True, check=False)
    levels = []
    for line in proc.stdout.splitlines():
        try:
            levels.append(json.loads(line))
        except ValueError:
            pass
    if proc.returncode == 0:
        os.remove(log_path)  # the engine's chatter; kept only when the process failed
    return game, first, end, proc.returncode, levels


def simulate(binary, games, players, workers, log_dir, max_seconds=0, progress=sys.stderr, variants=0,
             variant_players=0):
    """Every level of `players` people on every gate of `games`, and of the first
    `variant_players` of them under each of `variants` variants of the model: a list of dicts as
    mg-difficulty prints them. Blocks whose process failed are reported and their levels kept.
    With `max_seconds`, no block starts after that time: the people done by then make the
    figures (blocks go player by player through every game, so each game has about as many)."""
    os.makedirs(log_dir, exist_ok=True)
    # People by people through every game, the slowest games first within each block of people.
    order = {10: 0, 2: 1, 7: 2, 1: 3, 5: 4, 6: 5, 4: 6, 3: 7, 9: 8, 8: 9}
    blocks = []
    for a in range(0, max(players, variant_players if variants else 0), BLOCK):
        for g in sorted(games, key=lambda g: order.get(g, 10)):
            if a < players:
                blocks.append((g, a, min(a + BLOCK, players), 0))
            for v in range(1, variants + 1) if a < variant_players else ():
                blocks.append((g, a, min(a + BLOCK, variant_players), v))
    total = sum((e - a) * 30 for _, a, e, _ in blocks)
    done, levels, failed = 0, [], []
    start = time.monotonic()
    def block(g, a, e, v):
        if max_seconds and time.monotonic() - start > max_seconds:
            return g, a, e, None, []
        return _run_block(binary, g, a, e, log_dir, v, variants)

    skipped = 0
    with ThreadPoolExecutor(max_workers=workers) as pool:
        futures = [pool.submit(block, g, a, e, v) for g, a, e, v in blocks]
        for future in as_completed(futures):
            game, first, end, code, got = future.result()
            if code is None:
                skipped += 1
                continue
            levels.extend(got)
            done += (end - first) * 30
            if code != 0:
                failed.append(f"game {game} players {first}..{end - 1}: exit {code}")
            elapsed = time.monotonic() - start
            eta = elapsed / done * (total - done) if done else 0
            progress.write(f"\rsimulated {len(levels)} levels, {done}/{total} planned, "
                           f"{elapsed:.0f} s, about {eta:.0f} s left   ")
            progress.flush()
    progress.write("\n")
    if skipped:
        progress.write(f"difficulty: time is up: {skipped} blocks of {BLOCK} people not played\n")
    for line in failed:
        progress.write(f"difficulty: {line} (log in {log_dir})\n")
    # In a fixed order: the blocks finish in whatever order the machine lets them.
    levels.sort(key=lambda lv: (lv["game"], lv.get("variant", 0), lv["player"], lv["gate"]))
    return levels, time.monotonic() - start
