#!/usr/bin/env python3
"""Serves the web build and collects the results lines its pages post.

    serve.py --site DIR --results DIR [--host 127.0.0.1] [--port 8080]

GET serves the files of --site (nothing outside it). POST /results takes one results line (the
JSON object the desktop player's --results writes: user, game, gate, stars, extra) and appends it
to the one file this server run writes under --results; the server picks that file's name. It
refuses, with a status that says why and nothing written:
  413 a body over MAX_BODY bytes (or no length given: 411),
  400 a body that is not one results line,
  400 a request that tries to name a file (any other path under /results, a query, a
      Content-Disposition header).
It listens on localhost unless --host (or WEB_HOST) says otherwise.
"""
import argparse
import datetime
import functools
import http.server
import json
import os
import socket
import sys
import threading

MAX_BODY = 1024
FIELDS = {"user": str, "game": str, "gate": str, "stars": int, "extra": str}
STARS = (0, 1, 3)
RESULTS_PATH = "/results"


def check_line(body):
    """The results line in `body` (bytes) as text, or (None, reason)."""
    try:
        text = body.decode("utf-8")
    except UnicodeDecodeError:
        return None, "the body is not UTF-8"
    if text.endswith("\n"):
        text = text[:-1]
    if not text or "\n" in text or "\r" in text:
        return None, "the body must be exactly one line"
    try:
        obj = json.loads(text)
    except ValueError as e:
        return None, f"not JSON ({e.msg})"
    if not isinstance(obj, dict):
        return None, "not a JSON object"
    if set(obj) != set(FIELDS):
        return None, "a results line has exactly the fields " + ", ".join(FIELDS)
    for key, kind in FIELDS.items():
        value = obj[key]
        if not isinstance(value, kind) or isinstance(value, bool):
            return None, f"{key} must be a {kind.__name__}"
    for key, top in (("game", 10), ("gate", 30)):
        if not obj[key].isdigit() or not obj[key].isascii() or not 1 <= int(obj[key]) <= top:
            return None, f"{key} must be a number from 1 to {top} in a string"
    if obj["stars"] not in STARS:
        return None, "stars must be 0, 1 or 3"
    return text, None


class ResultsFile:
    """The one file of this run; lines are appended whole, one writer at a time."""

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        stamp = datetime.datetime.now().strftime("%Y%m%d-%H%M%S")
        self.path = os.path.join(folder, f"web-{stamp}-{os.getpid()}.jsonl")
        self._lock = threading.Lock()

    def append(self, line):
        with self._lock:
            with open(self.path, "a", encoding="utf-8") as f:
                f.write(line + "\n")
                f.flush()
                os.fsync(f.fileno())


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".data": "application/octet-stream",
                             ".js": "text/javascript", ".jsonl": "text/plain"})

    def __init__(self, *args, results, quiet, **kwargs):
        self.results = results
        self.quiet = quiet
        super().__init__(*args, **kwargs)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def refuse(self, status, reason):
        body = (reason + "\n").encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        # What was not read stays unread: the connection is not reused.
        self.send_header("Connection", "close")
        self.close_connection = True
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        path, _, query = self.path.partition("?")
        if path != RESULTS_PATH:
            if path.startswith(RESULTS_PATH + "/"):
                return self.refuse(400, "the server names the results file; post to /results only")
            return self.refuse(404, "post results lines to /results")
        if query or self.headers.get("Content-Disposition"):
            return self.refuse(400, "the server names the results file; post to /results only")
        length = self.headers.get("Content-Length")
        if length is None or not length.isdigit():
            return self.refuse(411, "a results post needs a Content-Length")
        if int(length) > MAX_BODY:
            return self.refuse(413, f"a results line is at most {MAX_BODY} bytes")
        line, reason = check_line(self.rfile.read(int(length)))
        if line is None:
            return self.refuse(400, "not a results line: " + reason)
        try:
            self.results.append(line)
        except OSError as e:
            return self.refuse(500, f"cannot store the line ({e.strerror})")
        self.send_response(204)
        self.end_headers()

    def do_PUT(self):
        self.refuse(405, "only GET, and POST to /results")

    do_DELETE = do_PATCH = do_PUT


def lan_address():
    """This machine's address on its local network ("" when it has none): the source address a
    datagram to a documentation-only address would leave from (nothing is sent)."""
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
            probe.connect(("192.0.2.1", 9))
            return probe.getsockname()[0]
    except OSError:
        return ""


class ResultsServer(http.server.ThreadingHTTPServer):
    # A playtest room's phones post at the same moment; the default queue of 5 resets the rest.
    request_queue_size = 128
    daemon_threads = True


def make_server(site, results_dir, host, port, quiet=False):
    results = ResultsFile(results_dir)
    handler = functools.partial(Handler, directory=site, results=results, quiet=quiet)
    return ResultsServer((host, port), handler), results


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", required=True, help="folder of the web build (index.html, mindgates.js, ...)")
    parser.add_argument("--results", required=True, help="folder the results file goes to")
    parser.add_argument("--host", default=os.environ.get("WEB_HOST") or "127.0.0.1",
                        help="address to listen on (default 127.0.0.1; 0.0.0.0 for the local network)")
    parser.add_argument("--port", type=int, default=int(os.environ.get("WEB_PORT") or 8080))
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print(f"serve: {args.site} holds no web build (make web builds it)", file=sys.stderr)
        return 1
    server, results = make_server(args.site, args.results, args.host, args.port, args.quiet)
    host, port = server.server_address[:2]
    shown = "localhost" if host == "127.0.0.1" else host
    print(f"serve: the games at http://{shown}:{port}/  (results lines go to {results.path})", flush=True)
    if host == "0.0.0.0":
        lan = lan_address()
        where = f"http://{lan}:{port}/" if lan else "this machine's address"
        print(f"serve: listening on every network of this machine; phones on the same network open {where}",
              flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
