#!/usr/bin/env python3
"""Fails when a tracked C++ file differs from what .clang-format makes of it.

Usage: check_format.py ROOT [CLANG_FORMAT]
Prints each unformatted file and the first differing line, so the fix is one
`clang-format -i FILE` away.
"""
import difflib
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
# Trees that are generated or not ours.
SKIP_DIRS = {"build", ".git"}


def tracked_sources(root: Path):
    listed = subprocess.run(["git", "-C", str(root), "ls-files"], capture_output=True, text=True)
    if listed.returncode == 0 and listed.stdout:
        names = listed.stdout.splitlines()
    else:
        names = [str(p.relative_to(root)) for p in root.rglob("*")]
    for name in names:
        path = root / name
        if path.suffix in SUFFIXES and not SKIP_DIRS.intersection(Path(name).parts) and path.is_file():
            yield path


def main() -> int:
    if len(sys.argv) < 2:
        print("usage: check_format.py ROOT [CLANG_FORMAT]", file=sys.stderr)
        return 2
    root = Path(sys.argv[1]).resolve()
    tool = sys.argv[2] if len(sys.argv) > 2 else (shutil.which("clang-format") or shutil.which("clang-format-14"))
    if not tool:
        print("check_format: clang-format not found (scripts/install-deps.sh installs it)", file=sys.stderr)
        return 1
    def verdict(path: Path):
        text = path.read_text(encoding="utf-8")
        done = subprocess.run([tool, f"--assume-filename={path}", "--style=file"], input=text,
                              capture_output=True, text=True, cwd=root)
        if done.returncode != 0:
            return f"{path.relative_to(root)}: clang-format failed: {done.stderr.strip()}"
        if done.stdout == text:
            return None
        diff = difflib.unified_diff(text.splitlines(), done.stdout.splitlines(), lineterm="", n=0)
        first = next((line for line in diff if line.startswith(("-", "+")) and not line.startswith(("---", "+++"))), "")
        return f"{path.relative_to(root)}: not formatted ({first.strip()[:100]})"

    # One clang-format process per file, several at once: the tree has hundreds of files.
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        findings = [v for v in pool.map(verdict, sorted(tracked_sources(root))) if v]
    for line in findings:
        print(line)
    bad = len(findings)
    if bad:
        print(f"check_format: {bad} file(s) differ from .clang-format; run clang-format -i on them")
        return 1
    print("check_format: every C++ file is formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
