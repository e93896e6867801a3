"""Per-gate figures from level outcomes: pass and full-score shares with 95% Wilson intervals,
mean level time; the spread of the shares over the model's variants (the band), and the curve a
game should follow, checked at the middle of the band. An outcome is (game, gate, stars,
seconds or None)."""
import math

GAMES = range(1, 11)
GATES = range(1, 31)
Z95 = 1.959964


def wilson(k, n):
    """95% interval of a share k/n (Wilson score interval), as (low, high) in 0..1."""
    if n == 0:
        return (0.0, 0.0)
    p = k / n
    denom = 1 + Z95 * Z95 / n
    centre = (p + Z95 * Z95 / (2 * n)) / denom
    half = Z95 * math.sqrt(p * (1 - p) / n + Z95 * Z95 / (4 * n * n)) / denom
    return (max(0.0, centre - half), min(1.0, centre + half))


def summarise(outcomes):
    """{game: {gate: row}} with row keys n, passed, full, pass, pass_lo, pass_hi, full_*, seconds."""
    cells = {}
    for game, gate, stars, seconds in outcomes:
        cell = cells.setdefault(game, {}).setdefault(gate, {"n": 0, "passed": 0, "full": 0, "time": 0.0, "timed": 0})
        cell["n"] += 1
        cell["passed"] += 1 if stars >= 1 else 0
        cell["full"] += 1 if stars >= 3 else 0
        if seconds is not None:
            cell["time"] += seconds
            cell["timed"] += 1
    summary = {}
    for game, gates in cells.items():
        for gate, c in gates.items():
            n = c["n"]
            pass_lo, pass_hi = wilson(c["passed"], n)
            full_lo, full_hi = wilson(c["full"], n)
            summary.setdefault(game, {})[gate] = {
                "n": n, "passed": c["passed"], "full": c["full"],
                "pass": c["passed"] / n, "pass_lo": pass_lo, "pass_hi": pass_hi,
                "full_rate": c["full"] / n, "full_lo": full_lo, "full_hi": full_hi,
                "seconds": c["time"] / c["timed"] if c["timed"] else None,
            }
    return summary


BAND_LIMIT = 0.20  # a band wider than this (pass or full score) needs real players to settle


def bands(per_variant):
    """{game: {gate: band}} from {variant: summary}: band keys pass_lo/pass_hi/pass_mid,
    full_lo/full_hi/full_mid (the least and most over the variants, and their middle), and
    needs_real_players (either band wider than BAND_LIMIT)."""
    out = {}
    for summary in per_variant.values():
        for game, gates in summary.items():
            for gate, row in gates.items():
                cell = out.setdefault(game, {}).setdefault(gate, {"pass": [], "full": []})
                cell["pass"].append(row["pass"])
                cell["full"].append(row["full_rate"])
    result = {}
    for game, gates in out.items():
        for gate, cell in gates.items():
            band = {}
            for key in ("pass", "full"):
                lo, hi = min(cell[key]), max(cell[key])
                band.update({f"{key}_lo": lo, f"{key}_hi": hi, f"{key}_mid": (lo + hi) / 2})
            band["variants"] = len(cell["pass"])
            band["needs_real_players"] = (band["pass_hi"] - band["pass_lo"] > BAND_LIMIT + 1e-9
                                          or band["full_hi"] - band["full_lo"] > BAND_LIMIT + 1e-9)
            result.setdefault(game, {})[gate] = band
    return result


def at_band_middle(rows, game_bands):
    """The rows with pass and full score taken at the middle of their band (for the checks)."""
    out = {}
    for gate, row in rows.items():
        band = game_bands.get(gate)
        out[gate] = dict(row, **({"pass": band["pass_mid"], "full_rate": band["full_mid"]} if band else {}))
    return out


def curve_checks(gates):
    """The difficulty curve a game's gates should follow, each as (name, met, detail)."""
    p = {g: gates[g]["pass"] * 100 for g in gates}
    f = {g: gates[g]["full_rate"] * 100 for g in gates}
    t = {g: gates[g]["seconds"] for g in gates}
    if len(p) < 30:
        return [("all 30 gates measured", False, f"{len(p)} gates")]
    checks = []
    checks.append(("pass >= 95% at gate 1", p[1] >= 95, f"{p[1]:.0f}%"))
    checks.append(("pass 45-70% at gate 30", 45 <= p[30] <= 70, f"{p[30]:.0f}%"))
    bumps = [g for g in range(4, 31) if p[g] > p[g - 3] + 5]
    checks.append(("no gate > 5 points easier than 3 before", not bumps,
                   "bumps at " + ", ".join(map(str, bumps)) if bumps else "none"))
    first_below = next((g for g in range(1, 31) if p[g] < 90), None)
    checks.append(("first gate under 90% not before 8", first_below is None or first_below >= 8,
                   f"gate {first_below}" if first_below else "none"))
    checks.append(("full score >= 60% at gate 1", f[1] >= 60, f"{f[1]:.0f}%"))
    checks.append(("full score 5-25% at gate 30", 5 <= f[30] <= 25, f"{f[30]:.0f}%"))
    low = [g for g in range(1, 30) if f[g] < 5]
    checks.append(("full score >= 5% before gate 30", not low,
                   "under at " + ", ".join(map(str, low)) if low else "none under"))
    slow = [g for g in range(1, 31) if t[g] is not None and not 20 <= t[g] <= 120]
    checks.append(("mean level time 20-120 s", not slow,
                   "outside at " + ", ".join(f"{g} ({t[g]:.0f} s)" for g in slow) if slow else "all inside"))
    return checks
