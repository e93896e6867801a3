#!/usr/bin/python3
"""The difficulty report: simulated people play every gate of every game (mg-difficulty, many
side by side), and per game a chart and a table of pass and full-score shares per gate with 95%
intervals, the band the model's variants span, and the mean level time; real players' results
drawn over them.

    difficulty.py run --build build/release [--players 200] [--variants 6] [--variant-players 100]
                      [--workers N] [--games 1,2] [--out docs/difficulty] [--results PATH ...]
    difficulty.py report [--out docs/difficulty] [--results PATH ...]

`run` writes OUT/summary.json (the simulated figures) and the report; `report` redraws it from
OUT/summary.json. PATH is a --results file or a folder of them: their pass and full-score rates
go over the simulated ones, and into OUT/results/ (charts and table of real play alone). The
same content and the same counts give the same files: people are seeded from (game, gate,
person), and nothing of the machine's (times, process counts, bot faults) goes into OUT.
"""
import argparse
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import stats  # noqa: E402
from results import read_results  # noqa: E402


def _pct(x):
    return f"{x * 100:.0f}"


def _band_text(band, key):
    return f"{_pct(band[key + '_lo'])}-{_pct(band[key + '_hi'])}" if band else "-"


def _real_text(real, key):
    if not real:
        return "-"
    rate = real["pass"] if key == "pass" else real["full_rate"]
    return f"{_pct(rate)} ({_pct(real[key + '_lo'])}-{_pct(real[key + '_hi'])}, {real['n']})"


def checked_rows(rows, game_bands):
    """The rows the curve is checked on: at the band's middle where there is a band."""
    return stats.at_band_middle(rows, game_bands) if game_bands else rows


def write_table(summary, path, heading, info="", bands=None, real=None, dead_ends=None):
    bands = bands or {}
    real = real or {}
    lines = [f"# {heading}", ""]
    if info:
        lines += [info, ""]
    lines += ["Pass and full score in % of levels with their 95% intervals; time is the mean level length",
              "from the start button to the result."]
    if bands:
        lines += ["The band is the least and most over the model's variants (its assumed constants varied,",
                  "README.md); the curve is checked at the band's middle, and a gate whose band is wider than",
                  f"{stats.BAND_LIMIT * 100:.0f} points (pass or full score) is marked \"needs real players\"."]
    if real:
        lines += ["Real: the share in the results files, (95% interval, levels)."]
    lines += ["", "## Gates 1, 10, 20 and 30", "",
              "| game | pass 1 | pass 10 | pass 20 | pass 30 | full 1 | full 10 | full 20 | full 30 | curve met |"
              " needs real players |",
              "|---|---|---|---|---|---|---|---|---|---|---|"]
    for game in sorted(summary):
        rows = summary[game]
        gb = bands.get(game, {})
        cells = []
        for key, field in (("pass", "pass"), ("full", "full_rate")):
            for g in (1, 10, 20, 30):
                if g not in rows:
                    cells.append("-")
                    continue
                cells.append(_pct(rows[g][field]) + (f" ({_band_text(gb.get(g), key)})" if gb.get(g) else ""))
        timed = all(rows[g]["seconds"] is not None for g in rows)
        checks = stats.curve_checks(checked_rows(rows, gb)) if timed else []
        met = f"{sum(1 for c in checks if c[1])}/{len(checks)}" if checks else "-"
        marked = [str(g) for g in sorted(gb) if gb[g]["needs_real_players"]]
        lines.append(f"| {game} | " + " | ".join(cells) + f" | {met} | {', '.join(marked) if marked else 'none'} |")
    if dead_ends:
        lines += ["", "## Game 10: targets no selection can make", "",
                  "Levels where a target that no selection of the resting blocks could make stood 10 s or more.", "",
                  "| type (gates) | levels | with such a target | share |", "|---|---|---|---|"]
        for kind in sorted(dead_ends, key=int):
            d = dead_ends[kind]
            lines.append(f"| {kind} ({d['gates']}) | {d['levels']} | {d['dead']} | {d['share'] * 100:.1f}% |")
    for game in sorted(summary):
        rows = summary[game]
        gb = bands.get(game, {})
        gr = real.get(game, {})
        head = "| gate | levels | pass % | 95% |" + (" band |" if gb else "") + " full % | 95% |" + \
               (" band |" if gb else "") + " time s |" + (" real pass % | real full % |" if gr else "") + \
               (" |" if gb else "")
        lines += ["", f"## Game {game}", "", head, "|" + "---|" * (head.count("|") - 1)]
        for g in sorted(rows):
            r = rows[g]
            t = f"{r['seconds']:.0f}" if r["seconds"] is not None else "-"
            band = gb.get(g)
            cells = [str(g), str(r["n"]), _pct(r["pass"]), f"{_pct(r['pass_lo'])}-{_pct(r['pass_hi'])}"]
            if gb:
                cells.append(_band_text(band, "pass"))
            cells += [_pct(r["full_rate"]), f"{_pct(r['full_lo'])}-{_pct(r['full_hi'])}"]
            if gb:
                cells.append(_band_text(band, "full"))
            cells.append(t)
            if gr:
                cells += [_real_text(gr.get(g), "pass"), _real_text(gr.get(g), "full")]
            if gb:
                cells.append("needs real players" if band and band["needs_real_players"] else "")
            lines.append("| " + " | ".join(cells) + " |")
        if all(r["seconds"] is not None for r in rows.values()):
            where = " (at the band's middle)" if gb else ""
            lines += ["", f"| target{where} | met | measured |", "|---|---|---|"]
            for name, met, detail in stats.curve_checks(checked_rows(rows, gb)):
                lines.append(f"| {name} | {'yes' if met else 'no'} | {detail} |")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def draw(summary, out_dir, overview_title, extra="", bands=None, real=None):
    import charts  # matplotlib is only needed for the pictures

    os.makedirs(out_dir, exist_ok=True)
    bands = bands or {}
    real = real or {}
    for game, rows in summary.items():
        charts.game_chart(game, rows, os.path.join(out_dir, f"game{game}.png"), extra, bands.get(game),
                          real.get(game))
    charts.overview_chart(summary, os.path.join(out_dir, "overview.png"), overview_title, bands)


def _int_keys(games):
    return {int(g): {int(n): row for n, row in gates.items()} for g, gates in games.items()}


def load_summary(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    return data, _int_keys(data["games"])


def read_real(paths):
    """(summary of the results files' outcomes or {}, warnings, level count)."""
    warnings = []
    outcomes = read_results(paths, warnings.append)
    for w in warnings:
        print(f"difficulty: {w}", file=sys.stderr)
    return (stats.summarise(outcomes) if outcomes else {}), warnings, len(outcomes)


def report_results(paths, out_dir, read):
    real, warnings, count = read
    if not real:
        print("difficulty: no usable results lines", file=sys.stderr)
        return 1 if paths else 0
    target = os.path.join(out_dir, "results")
    draw(real, target, "Real play (--results files): pass and full score per gate", " (real play)")
    info = (f"{count} levels from {len(paths)} file(s) or folder(s); {len(warnings)} line(s) skipped"
            + (":\n\n" + "\n".join(f"- {w}" for w in warnings) if warnings else "."))
    write_table(real, os.path.join(target, "table.md"), "Real play", info)
    print(f"difficulty: {count} levels of real play in {target}/", file=sys.stderr)
    return 0


def report_all(out_dir, results):
    """The report, with the results files (read once) over it and alone in OUT/results/."""
    read = read_real(results) if results else ({}, [], 0)
    code = report(out_dir, read[0])
    if results:
        code = report_results(results, out_dir, read) or code
    return code


def report(out_dir, real=None):
    data, summary = load_summary(os.path.join(out_dir, "summary.json"))
    run = data["run"]
    bands = _int_keys(data.get("bands", {}))
    real = real or {}
    info = (f"{run['players']} simulated people asked for per gate (the tables give each gate's count), "
            f"{run['levels']} levels in all; {run['unfinished']} levels did not end and are left out.")
    if run.get("variants"):
        info += (f" Band: {run['variants']} variants of the model, the first {run['variant_players']} people of"
                 f" each gate under each (the same people and dice as in the main run).")
    title = "All games, simulated players: pass and full score per gate"
    draw(summary, out_dir, title, " (real play over it)" if real else "", bands, real)
    write_table(summary, os.path.join(out_dir, "table.md"), "Difficulty per gate (simulated players)", info,
                bands, real, data.get("dead_ends"))
    return 0


def dead_end_shares(levels, limit=10.0):
    """Game 10's levels of the main run per type (gates 1-10, 11-20, 21-30) and how many had a
    target no selection of the resting blocks could make standing `limit` seconds or more."""
    out = {}
    for lv in levels:
        if lv["game"] != 10 or lv.get("variant", 0) or lv["stars"] < 0:
            continue
        kind = (lv["gate"] - 1) // 10 + 1
        d = out.setdefault(str(kind), {"gates": f"{10 * kind - 9}-{10 * kind}", "levels": 0, "dead": 0})
        d["levels"] += 1
        d["dead"] += 1 if lv.get("dead", 0) >= limit else 0
    for d in out.values():
        d["share"] = d["dead"] / d["levels"] if d["levels"] else 0.0
    return out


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
    variant_players = min(args.variant_players, args.players) if args.variants else 0
    levels, wall = simulate(binary, games, args.players, workers, os.path.join(args.build, "difficulty-logs"),
                            args.max_seconds, variants=args.variants, variant_players=variant_players)
    # Every level as it came, for a closer look (scores, faults) than the report gives.
    with open(os.path.join(args.build, "difficulty-levels.jsonl"), "w", encoding="utf-8") as f:
        for lv in levels:
            f.write(json.dumps(lv, sort_keys=True) + "\n")
    main = [lv for lv in levels if not lv.get("variant", 0)]
    ended = [lv for lv in main if lv["stars"] >= 0]
    summary = stats.summarise((lv["game"], lv["gate"], lv["stars"], lv["seconds"]) for lv in ended)
    band_data = {}
    if args.variants:
        per_variant = {}
        for lv in levels:
            v = lv.get("variant", 0)
            if lv["stars"] < 0 or lv["player"] >= variant_players:
                continue
            per_variant.setdefault(v, []).append((lv["game"], lv["gate"], lv["stars"], lv["seconds"]))
        band_data = stats.bands({v: stats.summarise(o) for v, o in per_variant.items()})
    # What went wrong in the bots under a person's hand is for whoever works on the bots: a log.
    faults = {}
    for lv in levels:
        if lv["fault"]:
            faults[lv["fault"]] = faults.get(lv["fault"], 0) + 1
    fault_log = os.path.join(args.build, "difficulty-faults.log")
    with open(fault_log, "w", encoding="utf-8") as f:
        f.write(f"{len(levels)} levels in {wall:.0f} s with {workers} processes "
                f"({wall * workers * 1000 / max(1, len(levels)):.0f} ms of one core per level)\n")
        for fault, count in sorted(faults.items(), key=lambda kv: (-kv[1], kv[0])):
            f.write(f"{count} x {fault}\n")
    design = []
    if args.variants:
        out = subprocess.run([binary, "--design", str(args.variants)], stdout=subprocess.PIPE, text=True, check=False)
        design = [json.loads(line) for line in out.stdout.splitlines() if line.strip()]
    os.makedirs(args.out, exist_ok=True)
    data = {
        "run": {"players": args.players, "variants": args.variants, "variant_players": variant_players,
                "levels": len(main), "unfinished": len(main) - len(ended), "games": games},
        "design": design,
        "games": {str(g): {str(n): row for n, row in gates.items()} for g, gates in summary.items()},
        "bands": {str(g): {str(n): b for n, b in gates.items()} for g, gates in band_data.items()},
        "dead_ends": dead_end_shares(levels) if 10 in games else {},
    }
    with open(os.path.join(args.out, "summary.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=1, sort_keys=True)
        f.write("\n")
    print(f"difficulty: {len(levels)} levels in {wall:.0f} s with {workers} processes, "
          f"{len(main) - len(ended)} of the main run did not end; bot faults in {fault_log}", file=sys.stderr)
    return report_all(args.out, args.results)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p_run = sub.add_parser("run", help="simulate, then write the report")
    p_run.add_argument("--build", required=True, help="build folder holding tools/difficulty/mg-difficulty")
    p_run.add_argument("--players", type=int, default=100, help="simulated people per gate (default 100)")
    p_run.add_argument("--workers", type=int, default=0, help="processes side by side (default: every core)")
    p_run.add_argument("--games", default="", help="comma-separated games (default: all ten)")
    p_run.add_argument("--max-seconds", type=float, default=0,
                       help="start no more blocks of people after this many seconds (default: no limit)")
    p_run.add_argument("--resources", default="", help="content folder to play (default: the built-in one)")
    p_run.add_argument("--variants", type=int, default=6,
                       help="variants of the model's assumed constants for the band (default 6; 0: no band)")
    p_run.add_argument("--variant-players", type=int, default=100,
                       help="people per gate under each variant (default 100, the first of the main run's)")
    p_report = sub.add_parser("report", help="redraw the report from OUT/summary.json")
    for p in (p_run, p_report):
        p.add_argument("--out", default=os.path.join(HERE, "..", "..", "docs", "difficulty"), help="report folder")
        p.add_argument("--results", nargs="*", default=[],
                       help="the player's --results files, or folders of them, to chart over the simulation")
    args = parser.parse_args()
    if args.command == "run":
        return run(args)
    return report_all(args.out, args.results)


if __name__ == "__main__":
    sys.exit(main())
