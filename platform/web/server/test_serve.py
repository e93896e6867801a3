#!/usr/bin/env python3
"""The results server: good lines land whole in the one file it names, every kind of bad post is
refused with its status and leaves the folder as it was, GET stays inside the site, and it listens
on localhost unless told otherwise."""
import http.client
import json
import os
import subprocess
import sys
import tempfile
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "difficulty"))
import serve  # noqa: E402
from results import parse_line  # noqa: E402

# As the desktop player's host stand-in writes it.
GOOD = '{"user":"","game":"3","gate":"1","stars":3,"extra":""}'


def folder_state(folder):
    state = {}
    for root, _, files in os.walk(folder):
        for name in files:
            with open(os.path.join(root, name), "rb") as f:
                state[os.path.relpath(os.path.join(root, name), folder)] = f.read()
    return state


class ServerCase(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.site = os.path.join(self.tmp.name, "site")
        self.results = os.path.join(self.tmp.name, "results")
        os.makedirs(self.site)
        with open(os.path.join(self.site, "index.html"), "w") as f:
            f.write("<!doctype html><title>t</title>")
        with open(os.path.join(self.site, "mindgates.wasm"), "wb") as f:
            f.write(b"\0asm\1\0\0\0")
        with open(os.path.join(self.tmp.name, "secret.txt"), "w") as f:
            f.write("outside the site")
        self.server, self.file = serve.make_server(self.site, self.results, "127.0.0.1", 0, quiet=True)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def tearDown(self):
        self.server.shutdown()
        self.server.server_close()
        self.tmp.cleanup()

    def request(self, method, path, body=None, headers=None, length=True):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        conn.putrequest(method, path)
        data = body.encode("utf-8") if isinstance(body, str) else body
        for key, value in (headers or {}).items():
            conn.putheader(key, value)
        if data is not None and length:
            conn.putheader("Content-Length", str(len(data)))
        conn.endheaders()
        if data is not None:
            try:
                conn.send(data)
            except (BrokenPipeError, ConnectionResetError):
                pass  # refused before the whole body was read
        response = conn.getresponse()
        text = response.read()
        conn.close()
        return response.status, response.getheader("Content-Type"), text


class GoodPosts(ServerCase):
    def test_lines_land_whole_in_one_file_the_report_reads(self):
        second = '{"user":"","game":"10","gate":"30","stars":0,"extra":""}'
        for line in (GOOD, GOOD + "\n", second):
            status, _, text = self.request("POST", "/results", line)
            self.assertEqual(status, 204, f"{line!r} was refused: {text!r}")
        files = folder_state(self.results)
        self.assertEqual(list(files), [os.path.basename(self.file.path)], "one file, named by the server")
        lines = files[os.path.basename(self.file.path)].decode("utf-8").splitlines()
        self.assertEqual(lines, [GOOD, GOOD, second])
        self.assertEqual([parse_line(line)[0] for line in lines], [(3, 1, 3), (3, 1, 3), (10, 30, 0)])

    def test_a_room_posting_at_once_loses_no_line_and_never_interleaves(self):
        threads = [threading.Thread(target=self.request, args=("POST", "/results", GOOD)) for _ in range(100)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        with open(self.file.path, encoding="utf-8") as f:
            self.assertEqual(f.read(), (GOOD + "\n") * 100)


class BadPosts(ServerCase):
    def test_each_bad_post_is_refused_and_the_folder_is_unchanged(self):
        self.request("POST", "/results", GOOD)
        before = folder_state(self.results)
        def line(**changes):
            obj = json.loads(GOOD)
            obj.update(changes)
            return json.dumps(obj)
        cases = [
            ("over the size limit", "POST", "/results", line(extra="x" * (serve.MAX_BODY + 1)), {}, 413),
            ("no length", "POST", "/results", None, {"Transfer-Encoding": "chunked"}, 411),
            ("not JSON", "POST", "/results", "game 3 gate 1", {}, 400),
            ("JSON but no object", "POST", "/results", "[3, 1, 3]", {}, 400),
            ("empty body", "POST", "/results", "", {}, 400),
            ("two lines", "POST", "/results", GOOD + "\n" + GOOD, {}, 400),
            ("a field missing", "POST", "/results", '{"game":"3","gate":"1","stars":3}', {}, 400),
            ("a field more", "POST", "/results", line(file="x.jsonl"), {}, 400),
            ("stars out of range", "POST", "/results", line(stars=2), {}, 400),
            ("stars as text", "POST", "/results", line(stars="3"), {}, 400),
            ("stars as true", "POST", "/results", line(stars=True), {}, 400),
            ("game out of range", "POST", "/results", line(game="11"), {}, 400),
            ("gate zero", "POST", "/results", line(gate="0"), {}, 400),
            ("game as a number", "POST", "/results", line(game=3), {}, 400),
            ("not UTF-8", "POST", "/results", b"\xff\xfe" + GOOD.encode(), {}, 400),
            ("a file named in the path", "POST", "/results/mine.jsonl", GOOD, {}, 400),
            ("a path that climbs", "POST", "/results/../../x.jsonl", GOOD, {}, 400),
            ("a file named in the query", "POST", "/results?file=mine.jsonl", GOOD, {}, 400),
            ("a file named in a header", "POST", "/results", GOOD,
             {"Content-Disposition": 'attachment; filename="../mine.jsonl"'}, 400),
            ("another path", "POST", "/index.html", GOOD, {}, 404),
            ("PUT", "PUT", "/results", GOOD, {}, 405),
        ]
        for name, method, path, body, headers, status in cases:
            with self.subTest(name):
                data = b"" if body is None else body
                got, kind, text = self.request(method, path, data, headers, length=body is not None)
                self.assertEqual(got, status, f"{name}: {text!r}")
                self.assertTrue(kind.startswith("text/plain") and text.strip(), f"{name}: says why")
                self.assertEqual(folder_state(self.results), before, f"{name}: nothing written")


class Serving(ServerCase):
    def test_get_serves_the_site_and_nothing_outside_it(self):
        status, kind, text = self.request("GET", "/")
        self.assertEqual((status, text), (200, b"<!doctype html><title>t</title>"))
        status, kind, _ = self.request("GET", "/mindgates.wasm")
        self.assertEqual((status, kind), (200, "application/wasm"), "browsers compile wasm only with its type")
        for path in ("/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt"):
            status, _, text = self.request("GET", path)
            self.assertNotIn(b"outside the site", text, path)
            self.assertEqual(status, 404, path)

    def test_listens_on_localhost_unless_asked(self):
        script = os.path.join(HERE, "serve.py")
        env = dict(os.environ)
        env.pop("WEB_HOST", None)
        for extra, shown in (([], "http://localhost:"), (["--host", "0.0.0.0"], "http://0.0.0.0:")):
            with self.subTest(extra=extra):
                proc = subprocess.Popen([sys.executable, script, "--site", self.site, "--results", self.results,
                                         "--port", "0", "--quiet"] + extra, stdout=subprocess.PIPE, text=True,
                                        env=env)
                try:
                    first = proc.stdout.readline()
                finally:
                    proc.terminate()
                    proc.wait(timeout=10)
                    proc.stdout.close()
                self.assertIn(shown, first)

    def test_refuses_to_serve_a_folder_without_a_build(self):
        empty = os.path.join(self.tmp.name, "empty")
        os.makedirs(empty)
        proc = subprocess.run([sys.executable, os.path.join(HERE, "serve.py"), "--site", empty, "--results",
                               self.results, "--port", "0"], capture_output=True, text=True, timeout=20)
        self.assertEqual(proc.returncode, 1)
        self.assertIn("no web build", proc.stderr)


if __name__ == "__main__":
    unittest.main()
