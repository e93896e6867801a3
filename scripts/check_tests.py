#!/usr/bin/env python3
"""Every GoogleTest case under the given folder can fail: its body holds a check (EXPECT_*,
ASSERT_*, ADD_FAILURE, FAIL()), and no case skips itself. Prints each offender as FILE:LINE and
exits 1 when there is one."""
import pathlib
import re
import sys

CHECK = re.compile(r'\b(EXPECT_|ASSERT_|ADD_FAILURE|FAIL\(\))')
CASE = re.compile(r'^(TEST|TEST_F|TEST_P)\(([^)]*)\)\s*\{', re.M)


def body_end(text, start):
    depth, i = 1, start
    while depth and i < len(text):
        depth += {'{': 1, '}': -1}.get(text[i], 0)
        i += 1
    return i


def offenders(root):
    for path in sorted(pathlib.Path(root).rglob('*.cpp')):
        text = path.read_text(errors='replace')
        line = lambda pos: text.count('\n', 0, pos) + 1
        for m in CASE.finditer(text):
            if not CHECK.search(text[m.end():body_end(text, m.end())]):
                yield f'{path}:{line(m.start())}: {m.group(2)} has no check'
        for m in re.finditer(r'\bGTEST_SKIP\b', text):
            yield f'{path}:{line(m.start())}: a case skips itself'


def main():
    found = list(offenders(sys.argv[1] if len(sys.argv) > 1 else 'tests'))
    for entry in found:
        print(entry)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
