#!/usr/bin/python3
"""The difficulty report: simulated people play every gate of every game (mg-difficulty, many
side by side), and per game a chart and a table of pass and full-score shares per gate with 95%
intervals and the mean level time; the same for the player's --results files.

    difficulty.py run --build build/release [--players 200] [--workers N] [--games 1,2]
                      [--out docs/difficulty] [--results FILE ...]
    difficulty.py report [--out docs/difficulty] [--results FILE ...]

`run` writes OUT/summary.json (the simulated figures) and the report; `report` redraws it from
OUT/summary.json. Results files go to OUT/results/ (charts and table of real play).
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import stats  # noqa: E402
from results import read_results  # noqa: E402


def _pct(x):
    return f"{x * 100:.0f}"


def write_table(summary, path, heading, info=""):
    lines = [f"# {heading}", ""]
    if info:
        lines += [info, ""]
    lines += ["Pass and full score in % of levels with their 95% intervals; time is the mean level length",
              "from the start button to the result.", ""]
    lines += ["## Gates 1, 10, 20 and 30", "",
              "| game | pass 1 | pass 10 | pass 20 | pass 30 | full 1 | full 10 | full 20 | full 30 | curve met |",
              "|---|---|---|---|---|---|---|---|---|---|"]
    for game in sorted(summary):
        rows = summary[game]
        cells = [_pct(rows[g]["pass"]) if g in rows else "-" for g in (1, 10, 20, 30)]
        cells += [_pct(rows[g]["full_rate"]) if g in rows else "-" for g in (1, 10, 20, 30)]
        checks = stats.curve_checks(rows) if all(rows[g]["seconds"] is not None for g in rows) else []
        met = f"{sum(1 for c in checks if c[1])}/{len(checks)}" if checks else "-"
        lines.append(f"| {game} | " + " | ".join(cells) + f" | {met} |")
    for game in sorted(summary):
        rows = summary[game]
        lines += ["", f"## Game {game}", "", "| gate | levels | pass % | 95% | full % | 95% | time s |",
                  "|---|---|---|---|---|---|---|"]
        for g in sorted(rows):
            r = rows[g]
            t = f"{r['seconds']:.0f}" if r["seconds"] is not None else "-"
            lines.append(f"| {g} | {r['n']} | {_pct(r['pass'])} | {_pct(r['pass_lo'])}-{_pct(r['pass_hi'])} | "
                         f"{_pct(r['full_rate'])} | {_pct(r['full_lo'])}-{_pct(r['full_hi'])} | {t} |")
        if all(r["seconds"] is not None for r in rows.values()):
            lines += ["", "| target | met | measured |", "|---|---|---|"]
            for name, met, detail in stats.curve_checks(rows):
                lines.append(f"| {name} | {'yes' if met else 'no'} | {detail} |")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def draw(summary, out_dir, overview_title, extra=""):
    import charts  # matplotlib is only needed for the pictures

    os.makedirs(out_dir, exist_ok=True)
    for game, rows in summary.items():
        charts.game_chart(game, rows, os.path.join(out_dir, f"game{game}.png"), extra)
    charts.overview_chart(summary, os.path.join(out_dir, "overview.png"), overview_title)


def load_summary(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    summary = {int(g): {int(n): row for n, row in gates.items()} for g, gates in data["games"].items()}
    return data, summary


def report_results(paths, out_dir):
    warnings = []
    outcomes = read_results(paths, warnings.append)
    for w in warnings:
        print(f"difficulty: {w}", file=sys.stderr)
    if not outcomes:
        print("difficulty: no usable results lines", file=sys.stderr)
        return 1 if paths else 0
    summary = stats.summarise(outcomes)
    target = os.path.join(out_dir, "results")
    draw(summary, target, "Real play (--results files): pass and full score per gate", " (real play)")
    info = (f"{len(outcomes)} levels from {len(paths)} file(s); {len(warnings)} line(s) skipped"
            + (":\n\n" + "\n".join(f"- {w}" for w in warnings) if warnings else "."))
    write_table(summary, os.path.join(target, "table.md"), "Real play", info)
    print(f"difficulty: {len(outcomes)} levels of real play in {target}/", file=sys.stderr)
    return 0


def report(out_dir):
    data, summary = load_summary(os.path.join(out_dir, "summary.json"))
    run = data["run"]
    info = (f"{run['players']} simulated people asked for per gate (the tables give each gate's count), {run['levels']} levels in {run['wall_seconds']:.0f} s "
            f"with {run['workers']} processes ({run['ms_per_level']:.0f} ms of one core per level); "
            f"{run['unfinished']} levels did not end and are left out.")
    draw(summary, out_dir, "All games, simulated players: pass and full score per gate")
    write_table(summary, os.path.join(out_dir, "table.md"), "Difficulty per gate (simulated players)", info)
    return 0


def run(args):
    from simulate import simulate

    binary = os.path.join(args.build, "tools", "difficulty", "mg-difficulty")
    if not os.access(binary, os.X_OK):
        print(f"difficulty: {binary} not found (build the mg-difficulty target)", file=sys.stderr)
        return 1
    games = [int(g) for g in args.games.split(",")] if args.games else list(stats.GAMES)
    workers = args.workers or os.cpu_count() or 1
    if args.resources:
        os.environ["MG_RESOURCES"] = os.path.abspath(args.resources)
    levels, wall = simulate(binary, games, args.players, workers, os.path.join(args.build, "difficulty-logs"),
                           args.max_seconds)
    # Every level as it came, for a closer look (scores, faults) than the report gives.
    with open(os.path.join(args.build, "difficulty-levels.jsonl"), "w", encoding="utf-8") as f:
        for lv in levels:
            f.write(json.dumps(lv, sort_keys=True) + "\n")
    ended = [lv for lv in levels if lv["stars"] >= 0]
    unfinished = len(levels) - len(ended)
    summary = stats.summarise((lv["game"], lv["gate"], lv["stars"], lv["seconds"]) for lv in ended)
    faults = {}
    for lv in levels:
        if lv["fault"]:
            faults[lv["fault"]] = faults.get(lv["fault"], 0) + 1
    os.makedirs(args.out, exist_ok=True)
    data = {
        "run": {"players": args.players, "workers": workers, "levels": len(levels), "unfinished": unfinished,
                "wall_seconds": wall, "ms_per_level": wall * workers * 1000 / max(1, len(levels)),
                "game_seconds": sum(lv["seconds"] for lv in levels), "faults": faults},
        "games": {str(g): {str(n): row for n, row in gates.items()} for g, gates in summary.items()},
    }
    with open(os.path.join(args.out, "summary.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=1, sort_keys=True)
        f.write("\n")
    print(f"difficulty: {len(levels)} levels in {wall:.0f} s with {workers} processes, "
          f"{unfinished} did not end", file=sys.stderr)
    for fault, count in sorted(faults.items(), key=lambda kv: -kv[1])[:10]:
        print(f"difficulty:   {count} x {fault}", file=sys.stderr)
    code = report(args.out)
    if args.results:
        code = report_results(args.results, args.out) or code
    return code


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p_run = sub.add_parser("run", help="simulate, then write the report")
    p_run.add_argument("--build", required=True, help="build folder holding tools/difficulty/mg-difficulty")
    p_run.add_argument("--players", type=int, default=200, help="simulated people per gate (default 200)")
    p_run.add_argument("--workers", type=int, default=0, help="processes side by side (default: every core)")
    p_run.add_argument("--games", default="", help="comma-separated games (default: all ten)")
    p_run.add_argument("--max-seconds", type=float, default=0,
                       help="start no more blocks of people after this many seconds (default: no limit)")
    p_run.add_argument("--resources", default="", help="content folder to play (default: the built-in one)")
    p_report = sub.add_parser("report", help="redraw the report from OUT/summary.json")
    for p in (p_run, p_report):
        p.add_argument("--out", default=os.path.join(HERE, "..", "..", "docs", "difficulty"), help="report folder")
        p.add_argument("--results", nargs="*", default=[], help="the player's --results files to chart")
    args = parser.parse_args()
    if args.command == "run":
        return run(args)
    code = report(args.out)
    if args.results:
        code = report_results(args.results, args.out) or code
    return code


if __name__ == "__main__":
    sys.exit(main())
