"""Fails when a source file includes from a floor that its own floor does not stand on.

A test under tests/FLOOR/ stands where that floor does, and may use only the fixtures in tests/support/ that stand
no higher; a fixture stands on the lowest floor that reaches everything it includes. The tools stand above every
floor, beside one another, and nothing in src/ or tests/ may reach into them."""

import re
import sys
from functools import cache
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SUPPORT = ROOT / "tests" / "support"
STANDS_ON = {name: below.split()
             for name, below in re.findall(r"^add_floor\((\w+)(.*)\)", (ROOT / "CMakeLists.txt").read_text(), re.M)}
TOOLS = {path.name for path in (ROOT / "tools").iterdir() if path.is_dir()} - STANDS_ON.keys()


def reachable(floor):
    return {floor}.union(*(reachable(below) for below in STANDS_ON[floor] if below in STANDS_ON))


def includes(source):
    for number, line in enumerate(source.read_text().splitlines(), 1):
        include = re.match(r'\s*#\s*include\s*(["<])(([^/">]+)[^">]*)', line)
        if include:
            yield number, *include.groups()


@cache
def fixture_floor(path):
    """The floor a fixture in tests/support/ stands on, its header and its body together."""
    stem = Path(path).stem
    needed = set()
    for source in SUPPORT.glob(f"{stem}.*"):
        for _, _, include, folder in includes(source):
            if folder == "support" and Path(include).stem != stem:
                needed.add(fixture_floor(include.removeprefix("support/")))
            elif folder in STANDS_ON:
                needed.add(folder)
    return min((floor for floor in STANDS_ON if needed <= reachable(floor)), key=lambda floor: len(reachable(floor)))


def may_include(source, floor, quote, include, folder):
    tree = source.relative_to(ROOT).parts[0]
    if ".." in include:
        return False
    if folder in STANDS_ON:
        return folder in reachable(floor)
    if folder == "support":
        return tree == "tests" and fixture_floor(include.removeprefix("support/")) in reachable(floor)
    if folder in TOOLS:
        return tree == "tools"
    return quote == "<"


def standing(source):
    """The floor a file stands on."""
    tree, top, *rest = source.relative_to(ROOT).parts
    if tree == "tools":
        return "app"
    if tree == "tests" and top == "support":
        return fixture_floor(rest[0])
    return top


def faults():
    for tree in ("src", "tests", "tools"):
        for source in sorted(path for pattern in ("*.h", "*.cpp") for path in (ROOT / tree).rglob(pattern)):
            floor = standing(source)
            for number, quote, include, folder in includes(source):
                if not may_include(source, floor, quote, include, folder):
                    yield f"{source.relative_to(ROOT)}:{number}: {floor} may not include {include}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
