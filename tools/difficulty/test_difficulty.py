#!/usr/bin/python3
"""Tests of the report's reading and figures: the player's results files and folders of them
(malformed lines are reported with file and line and skipped), the per-gate shares and intervals,
the model's band and the gates it marks, the curve checks at the band's middle, game 10's
dead-target shares, and the table with real play over the simulation."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import difficulty  # noqa: E402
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

    def test_a_folder_is_every_file_in_it_in_name_order(self):
        with tempfile.TemporaryDirectory() as d:
            files = {"b-phone.jsonl": '{"game":2,"gate":1,"stars":1}\n',
                     "a-phone.jsonl": '{"game":1,"gate":1,"stars":3}\nbroken\n',
                     ".partial": '{"game":9,"gate":9,"stars":0}\n'}
            for name, text in files.items():
                with open(os.path.join(d, name), "w", encoding="utf-8") as f:
                    f.write(text)
            os.mkdir(os.path.join(d, "old"))
            with open(os.path.join(d, "old", "x.jsonl"), "w", encoding="utf-8") as f:
                f.write('{"game":8,"gate":8,"stars":0}\n')
            single = os.path.join(d, "old", "x.jsonl")
            warnings = []
            outcomes = read_results([d, single], warnings.append)
            self.assertEqual(outcomes, [(1, 1, 3, None), (2, 1, 1, None), (8, 8, 0, None)],
                             "hidden files and sub-folders are left out; a file named on its own is read")
            self.assertEqual(len(warnings), 1)
            self.assertIn("a-phone.jsonl:2: not JSON", warnings[0])

    def test_an_empty_folder_is_reported(self):
        with tempfile.TemporaryDirectory() as d:
            warnings = []
            self.assertEqual(read_results([d], warnings.append), [])
            self.assertEqual(warnings, [f"{d}: no results files in the folder"])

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


class Band(unittest.TestCase):
    @staticmethod
    def variant(passes, fulls):
        return {4: {g: {"pass": p / 100, "full_rate": f / 100} for g, (p, f) in enumerate(zip(passes, fulls), 1)}}

    def test_least_most_middle_and_the_gates_that_need_real_players(self):
        # Gate 1: pass 90..96 and full 60..75; gate 2: pass spread 25 points; gate 3: full spread 21.
        per_variant = {0: self.variant([90, 60, 50], [70, 30, 10]),
                       1: self.variant([96, 85, 55], [60, 35, 31]),
                       2: self.variant([93, 70, 52], [75, 40, 20])}
        band = stats.bands(per_variant)[4]
        self.assertAlmostEqual(band[1]["pass_lo"], 0.90)
        self.assertAlmostEqual(band[1]["pass_hi"], 0.96)
        self.assertAlmostEqual(band[1]["pass_mid"], 0.93)
        self.assertAlmostEqual(band[1]["full_mid"], 0.675)
        self.assertEqual(band[1]["variants"], 3)
        self.assertEqual([g for g in (1, 2, 3) if band[g]["needs_real_players"]], [2, 3])
        # Exactly 20 points is not wider than 20.
        edge = stats.bands({0: self.variant([50], [10]), 1: self.variant([70], [30])})[4][1]
        self.assertFalse(edge["needs_real_players"])

    def test_the_curve_is_checked_at_the_band_middle(self):
        rows = {g: {"pass": 1.0, "full_rate": 1.0, "seconds": 60} for g in range(1, 31)}
        bands = {g: {"pass_mid": (99 - 1.4 * (g - 1)) / 100, "full_mid": (70 - 2 * (g - 1)) / 100} for g in rows}
        checked = stats.at_band_middle(rows, bands)
        self.assertAlmostEqual(checked[30]["pass"], (99 - 1.4 * 29) / 100)
        self.assertEqual(checked[30]["seconds"], 60)
        self.assertTrue(all(met for _, met, _ in stats.curve_checks(checked)))
        self.assertFalse(all(met for _, met, _ in stats.curve_checks(rows)), "the rows alone pass every gate")


class Report(unittest.TestCase):
    def test_dead_end_shares_per_type_from_the_main_run(self):
        levels = [{"game": 10, "gate": 3, "stars": 1, "dead": 12.0, "variant": 0},
                  {"game": 10, "gate": 4, "stars": 3, "dead": 9.9, "variant": 0},
                  {"game": 10, "gate": 25, "stars": 0, "dead": 0.0, "variant": 0},
                  {"game": 10, "gate": 25, "stars": 0, "dead": 30.0, "variant": 2},   # a variant: left out
                  {"game": 10, "gate": 26, "stars": -1, "dead": 30.0, "variant": 0},  # never ended
                  {"game": 9, "gate": 3, "stars": 1, "dead": 50.0, "variant": 0}]
        shares = difficulty.dead_end_shares(levels)
        self.assertEqual(shares["1"], {"gates": "1-10", "levels": 2, "dead": 1, "share": 0.5})
        self.assertEqual(shares["3"], {"gates": "21-30", "levels": 1, "dead": 0, "share": 0.0})
        self.assertNotIn("2", shares)

    def test_the_table_marks_wide_bands_and_lays_real_play_beside_the_simulation(self):
        sim = stats.summarise([(3, g, 3 if g < 20 else 1, 50.0) for g in range(1, 31) for _ in range(10)])
        bands = {3: {g: {"pass_lo": 0.9, "pass_hi": 0.95 if g != 7 else 1.0, "pass_mid": 0.93,
                         "full_lo": 0.5, "full_hi": 0.6, "full_mid": 0.55,
                         "needs_real_players": g == 7, "variants": 3} for g in range(1, 31)}}
        bands[3][7]["pass_lo"] = 0.7
        real = stats.summarise([(3, 7, 1, None), (3, 7, 0, None), (3, 7, 3, None)])
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "table.md")
            difficulty.write_table(sim, path, "T", bands=bands, real=real,
                                   dead_ends={"1": {"gates": "1-10", "levels": 40, "dead": 0, "share": 0.0}})
            with open(path, encoding="utf-8") as f:
                text = f.read()
        summary_row = next(line for line in text.splitlines() if line.startswith("| 3 | 100 (90-95)"))
        self.assertTrue(summary_row.endswith("| 7 |"), summary_row)
        gate7 = next(line for line in text.splitlines() if line.startswith("| 7 | 10 |"))
        self.assertIn("| 70-100 |", gate7)
        self.assertIn("| 67 (21-94, 3) | 33 (6-79, 3) |", gate7)
        self.assertTrue(gate7.endswith("needs real players |"), gate7)
        gate8 = next(line for line in text.splitlines() if line.startswith("| 8 | 10 |"))
        self.assertIn("| - | - |", gate8, "no real play at gate 8")
        self.assertIn("| 1 (1-10) | 40 | 0 | 0.0% |", text)
        self.assertIn("| target (at the band's middle) | met | measured |", text)


if __name__ == "__main__":
    unittest.main()
