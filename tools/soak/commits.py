#!/usr/bin/env python3
"""Kills the game at every commit of each paid action, starts it again, and checks that the player holds what they
held before the action or after it, never something between.

For each action (actions.py) the play-test tool first plays it once under strace, which counts the commits
(fdatasync calls) of getting there and of the action itself. Then, for every commit of the action, it plays the
same again with SIGKILL delivered at that commit, starts the game again on the folder the kill left, and compares
the record and the preferences with those found after a kill at the last commit before the action (before) and
after an orderly end (after). A change that is neither is torn.

    tools/soak/commits.py [--only REGEX] [--points N] [--jobs 3] [--keep DIR]
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from actions import ACTIONS, IGNORED_PREFS

BUILD = pathlib.Path(os.environ.get("GALEMASK_BUILD") or pathlib.Path(__file__).resolve().parents[2] / "build")
# Between getting there and the action, a picture is taken: its file, opened, marks the place in the trace.
MARK = "mark.png"
RESTART = "start\nwait 1\nget /record\nget /prefs\n"
PATIENCE = 120


def play(data, script, strace=(), options=()):
    """Runs the play-test tool on the folder with the script; answers its standard output."""
    command = [*strace, str(BUILD / "playtest"), "--data", str(data), *options]
    run = subprocess.run(command, input=script, capture_output=True, text=True, timeout=PATIENCE)
    return run.stdout


def traced(data, script, trace, options):
    """Plays the script counting commits: those before the mark, and those in all."""
    answers = [json.loads(line) for line in
               play(data, script, ["strace", "-f", "-qq", "-o", str(trace), "-e", "trace=fdatasync,openat"],
                    options).splitlines() if line.startswith("{")]
    # A step that fails would leave the action unplayed, or played otherwise than its name says.
    if failed := [answer for answer in answers if not answer["ok"]]:
        raise SystemExit(f"a step of the script failed: {failed[0]['error']}\n{script}")
    # strace counts each thread's calls apart: the commits must all come from one thread for the count to hold.
    counts, before = {}, None
    for line in trace.read_text().splitlines():
        thread = line.split(maxsplit=1)[0]
        if "fdatasync(" in line and "resumed>" not in line:
            counts[thread] = counts.get(thread, 0) + 1
        elif before is None and MARK in line:
            before = sum(counts.values())
    if before is None:
        raise SystemExit(f"the script never reached its mark: {script}")
    if len(counts) > 1:
        raise SystemExit(f"commits come from more than one thread: {counts}")
    return before, sum(counts.values())


def killed_at(data, script, point, options):
    """Plays the script with SIGKILL at the given commit. The commit is made: its pages are written before they are
    synced, and only a power cut, not a kill, loses what is written."""
    injection = f"fdatasync:signal=KILL:when={point}"
    play(data, script, ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fdatasync", "-e", f"inject={injection}"],
         options)


def holdings(data):
    """What a new start on the folder finds: the record and the preferences."""
    answers = [json.loads(line) for line in play(data, RESTART).splitlines() if line.startswith("{")]
    if len(answers) != 4 or not all(answer["ok"] for answer in answers):
        raise SystemExit(f"the game did not start again on {data}: {answers}")
    record, prefs = answers[2].get("value") or {}, answers[3].get("value") or {}
    return record, {key: value for key, value in prefs.items() if not IGNORED_PREFS.match(key)}


def differences(found, wanted):
    """The keys of the record or the preferences whose values differ, as "record/KEY" and "prefs/KEY"."""
    names = set()
    for part, mine, theirs in zip(("record", "prefs"), found, wanted):
        names |= {f"{part}/{key}" for key in set(mine) | set(theirs) if mine.get(key) != theirs.get(key)}
    return names


def without(holdings, names):
    """The holdings less the keys named."""
    return tuple({key: value for key, value in part.items() if f"{name}/{key}" not in names}
                 for name, part in zip(("record", "prefs"), holdings))


class Action:
    def __init__(self, name, lines, root):
        self.name = name
        self.root = root / re.sub(r"\W+", "-", name)
        self.root.mkdir(parents=True)
        self.options = lines.splitlines()[0].split() if lines.startswith("--") else []
        setup, action = lines.partition("\n")[2].split("---\n") if self.options else lines.split("---\n")
        self.setup = f"{setup}shot {self.root / MARK}\n"
        self.script = self.setup + action

    def folder(self, name):
        data = self.root / name
        data.mkdir()
        return data

    def measure(self):
        """Counts the commits, and finds what is held before the action and after it. What an orderly quit stores
        without the action (the times of the session, for instance) is left out of every comparison."""
        self.first, self.last = traced(self.folder("count"), self.script, self.root / "trace.txt", self.options)
        if self.last <= self.first:
            raise SystemExit(f"{self.name}: the action commits nothing")
        before = self.folder("before")
        killed_at(before, self.script, self.first, self.options)
        quit = self.folder("quit")
        play(quit, self.setup, options=self.options)
        self.noise = differences(holdings(before), holdings(quit))
        self.before = without(holdings(before), self.noise)
        self.after = without(holdings(self.root / "count"), self.noise)
        if self.before == self.after:
            raise SystemExit(f"{self.name}: the action changes nothing that is held")

    def points(self, most):
        """The commits of the action, or an even share of them."""
        every = list(range(self.first + 1, self.last + 1))
        if most and len(every) > most:
            every = [every[round(k * (len(every) - 1) / (most - 1))] for k in range(most)] if most > 1 else every[:1]
        return every

    def check(self, point):
        """None when a kill at the commit leaves the holdings whole, else what was torn."""
        data = self.folder(f"kill-{point}")
        killed_at(data, self.script, point, self.options)
        found = without(holdings(data), self.noise)
        shutil.rmtree(data)
        if found in (self.before, self.after):
            return None
        return {"point": point, "unlike before": sorted(differences(found, self.before)),
                "unlike after": sorted(differences(found, self.after))}


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--only", default="", help="the actions whose names match")
    options.add_argument("--points", type=int, default=0, help="at most this many commits an action, spread out")
    options.add_argument("--jobs", type=int, default=3)
    options.add_argument("--keep", type=pathlib.Path, help="the folder for the runs, kept")
    options.add_argument("--verbose", action="store_true", help="say what each torn commit left")
    arguments = options.parse_args()
    root = arguments.keep or pathlib.Path(tempfile.mkdtemp(prefix="commits-"))

    chosen = [Action(name, lines, root) for name, lines in ACTIONS.items() if re.search(arguments.only, name)]
    figures, torn = {}, 0
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        list(pool.map(Action.measure, chosen))
        # Every commit of every action at once, so that no job waits for the slowest commit of one action.
        checks = {action: [pool.submit(action.check, point) for point in action.points(arguments.points)]
                  for action in chosen}
        for action, futures in checks.items():
            faults = [fault for fault in (future.result() for future in futures) if fault]
            figures[action.name] = {"commits": action.last - action.first, "tried": len(futures), "torn": len(faults)}
            torn += len(faults)
            print(json.dumps({"action": action.name, **figures[action.name]}), file=sys.stderr)
            for fault in faults if arguments.verbose else faults[:1]:
                print(json.dumps(fault), file=sys.stderr)
    if not arguments.keep:
        shutil.rmtree(root)
    print(json.dumps({"actions": len(figures), "torn": torn, "figures": figures}))
    return 1 if torn else 0


if __name__ == "__main__":
    sys.exit(main())
