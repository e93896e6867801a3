#!/usr/bin/python3
"""Tests of the report's reading and figures: the player's results files (malformed lines are
reported with file and line and skipped), the per-gate shares and intervals, the curve checks."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import stats  # noqa: E402
from results import read_results  # noqa: E402


class ResultsFiles(unittest.TestCase):
    def read(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "play.jsonl")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            warnings = []
            outcomes = read_results([path], warnings.append)
            return outcomes, [w.replace(path, "FILE") for w in warnings]

    def test_good_lines_as_the_player_writes_them(self):
        outcomes, warnings = self.read(
            '{"user":"u","game":"3","gate":"7","stars":1,"extra":"aaa"}\n'
            '\n'
            '{"game":10,"gate":30,"stars":3}\n')
        self.assertEqual(warnings, [])
        self.assertEqual(outcomes, [(3, 7, 1, None), (10, 30, 3, None)])

    def test_each_malformed_line_is_named_and_skipped(self):
        cases = [
            ("not json", "not JSON"),
            ('["game", 3]', "not a JSON object"),
            ('{"gate":"1","stars":0}', "no game"),
            ('{"game":"3","stars":0}', "no gate"),
            ('{"game":"3","gate":"1"}', "no stars"),
            ('{"game":"three","gate":"1","stars":0}', "game is not a whole number"),
            ('{"game":"11","gate":"1","stars":0}', "game 11 is not 1..10"),
            ('{"game":"3","gate":"31","stars":0}', "gate 31 is not 1..30"),
            ('{"game":"3","gate":"0","stars":0}', "gate 0 is not 1..30"),
            ('{"game":"3","gate":"1","stars":2}', "stars 2 is not 0, 1 or 3"),
            ('{"game":"3","gate":"1","stars":true}', "stars is not a whole number"),
            ('{"game":"3","gate":"1","stars":1.5}', "stars is not a whole number"),
        ]
        good = '{"game":"1","gate":"1","stars":3}'
        text = "\n".join([good] + [line for line, _ in cases] + [good]) + "\n"
        outcomes, warnings = self.read(text)
        self.assertEqual(outcomes, [(1, 1, 3, None), (1, 1, 3, None)])
        self.assertEqual(len(warnings), len(cases))
        for number, ((line, reason), warning) in enumerate(zip(cases, warnings), start=2):
            self.assertTrue(warning.startswith(f"FILE:{number}: {reason}"), f"{line!r}: {warning}")
            self.assertTrue(warning.endswith("line skipped"), warning)

    def test_a_missing_file_is_reported(self):
        warnings = []
        self.assertEqual(read_results(["/nonexistent/play.jsonl"], warnings.append), [])
        self.assertEqual(len(warnings), 1)
        self.assertIn("/nonexistent/play.jsonl: cannot read", warnings[0])


class Figures(unittest.TestCase):
    def test_shares_and_intervals_per_gate(self):
        outcomes = [(2, 5, 3, 40.0)] * 6 + [(2, 5, 1, 60.0)] * 2 + [(2, 5, 0, 80.0)] * 2
        row = stats.summarise(outcomes)[2][5]
        self.assertEqual((row["n"], row["passed"], row["full"]), (10, 8, 6))
        self.assertAlmostEqual(row["pass"], 0.8)
        self.assertAlmostEqual(row["full_rate"], 0.6)
        self.assertAlmostEqual(row["seconds"], 52.0)
        self.assertLess(row["pass_lo"], 0.8)
        self.assertGreater(row["pass_hi"], 0.8)
        # Wilson's interval for 8 of 10: 0.49 .. 0.94.
        self.assertAlmostEqual(row["pass_lo"], 0.490, places=2)
        self.assertAlmostEqual(row["pass_hi"], 0.943, places=2)

    def test_intervals_at_the_ends_stay_inside(self):
        self.assertEqual(stats.wilson(0, 0), (0.0, 0.0))
        lo, hi = stats.wilson(200, 200)
        self.assertAlmostEqual(hi, 1.0)
        self.assertGreater(lo, 0.98)
        lo, hi = stats.wilson(0, 200)
        self.assertAlmostEqual(lo, 0.0)
        self.assertLess(hi, 0.02)

    def curve(self, passes, fulls=None, seconds=None):
        rows = {}
        for g in range(1, 31):
            rows[g] = {"pass": passes[g - 1] / 100, "full_rate": (fulls or [50] * 30)[g - 1] / 100,
                       "seconds": (seconds or [60] * 30)[g - 1]}
        return {name: (met, detail) for name, met, detail in stats.curve_checks(rows)}

    def test_a_steady_curve_meets_every_target(self):
        passes = [99 - 1.4 * (g - 1) for g in range(1, 31)]
        fulls = [70 - 2 * (g - 1) for g in range(1, 31)]
        checks = self.curve(passes, fulls)
        self.assertTrue(all(met for met, _ in checks.values()), checks)

    def test_faults_in_a_curve_are_named(self):
        passes = [99 - 1.4 * (g - 1) for g in range(1, 31)]
        passes[19] = passes[16] + 6  # gate 20 easier than gate 17
        passes[4] = 85               # under 90 at gate 5
        seconds = [60] * 30
        seconds[2] = 15
        checks = self.curve(passes, seconds=seconds)
        self.assertEqual(checks["no gate > 5 points easier than 3 before"], (False, "bumps at 20"))
        self.assertEqual(checks["first gate under 90% not before 8"], (False, "gate 5"))
        self.assertFalse(checks["mean level time 20-120 s"][0])
        self.assertIn("3 (15 s)", checks["mean level time 20-120 s"][1])


if __name__ == "__main__":
    unittest.main()
