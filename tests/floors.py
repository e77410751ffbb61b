"""Fails when a source file includes from a floor that its own floor does not stand on."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
STANDS_ON = {name: below.split()
             for name, below in re.findall(r"^add_floor\((\w+)(.*)\)", (ROOT / "CMakeLists.txt").read_text(), re.M)}


def reachable(floor):
    return {floor}.union(*(reachable(below) for below in STANDS_ON[floor] if below in STANDS_ON))


def faults():
    for source in sorted(path for pattern in ("*.h", "*.cpp") for path in (ROOT / "src").rglob(pattern)):
        floor = source.relative_to(ROOT / "src").parts[0]
        for number, line in enumerate(source.read_text().splitlines(), 1):
            include = re.match(r'\s*#\s*include\s*(["<])(([^/">]+)[^">]*)', line)
            if not include:
                continue
            quote, path, folder = include.groups()
            if (quote == '"' or folder in STANDS_ON) and (folder not in reachable(floor) or ".." in path):
                yield f"{source.relative_to(ROOT)}:{number}: {floor} may not include {path}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
