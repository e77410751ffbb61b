#!/usr/bin/env python3
"""Stops the game at every point of each paid action where a phone could lose it, starts it again, and checks that
the player holds what they held before the action or after it, never something between, and what they held after it
once its result has shown.

For each action (actions.py) the play-test tool first plays it once under strace, which counts the syncs (fdatasync
calls) of getting there and of the action itself. Then it plays the same again once for each point, and stops the
game there:
- commit: SIGKILL delivered at a sync of the action or of the quit after it: a commit, or the log merged into the
  file;
- step: SIGKILL by pid once a step of the action has been answered;
- quit: an orderly quit there instead, as a player who leaves the app;
- result: SIGKILL by pid on the screen that shows the result, once the last step has been answered.
It starts the game again on the folder so left, and compares the record and the preferences with those found after
a kill at the last sync before the action (before) and after an orderly end (after). A change that is neither is
torn, and so is a result that was shown and is not kept: on the result's screen only "after" is whole. An action
made of several paid parts is also whole where an orderly quit between two of them leaves it.

With --count it plays each action once and checks only that the action itself makes as many commits as actions.py
allows it, one unless it says otherwise: a scope left out of a paid action splits its commit in several.

    tools/soak/commits.py [--only REGEX] [--points N] [--kinds commit,step,quit,result] [--jobs 3] [--keep DIR]
    tools/soak/commits.py --count [--only REGEX] [--jobs 3]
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
import threading

from actions import ACTIONS, COMMITS, IGNORED_PREFS

BUILD = pathlib.Path(os.environ.get("GALEMASK_BUILD") or pathlib.Path(__file__).resolve().parents[2] / "build")
# Pictures taken before the action and after it: their files, opened, mark the places in the trace. A pixel of each
# is enough.
MARK, DONE = "mark.png", "done.png"
PIXEL = "0 0 1 1"
RESTART = "start\nwait 1\nget /record\nget /prefs\n"
PATIENCE = 120
# A write to the preferences' write-ahead log, as strace shows it with its path; and the size of the log's header.
LOG = "preferences.db-wal>"
FRAME = re.compile(r"^\S+\s+pwrite64\(\d+<[^>]*preferences\.db-wal>, .*, (\d+)\) = \d+$")
LOG_HEADER = 32
KINDS = ("commit", "step", "quit", "result")


def play(data, script, strace=(), options=()):
    """Runs the play-test tool on the folder with the script; answers its standard output."""
    command = [*strace, str(BUILD / "playtest"), "--data", str(data), *options]
    run = subprocess.run(command, input=script, capture_output=True, text=True, timeout=PATIENCE)
    return run.stdout


def commands(script):
    """The lines of a script that the play-test tool answers: neither blank nor a comment."""
    return [line for line in script.splitlines() if line.strip() and not line.lstrip().startswith("#")]


def traced(data, script, trace, options):
    """Plays the script counting its syncs and its commits, as (syncs, commits) before the mark, before the picture
    after the action, and in all.

    Every sync is a point to kill at. A commit is a sync of the file's write-ahead log just after frames were written
    to it: the log's other syncs (of its header as it starts again, and before its pages are merged into the file)
    and the file's own store nothing new."""
    answers = [json.loads(line) for line in
               play(data, script, ["strace", "-f", "-qq", "-y", "-s", "0", "-o", str(trace), "-e",
                                   "trace=fdatasync,openat,pwrite64"], options).splitlines() if line.startswith("{")]
    # A step that fails would leave the action unplayed, or played otherwise than its name says.
    if failed := [answer for answer in answers if not answer["ok"]]:
        raise SystemExit(f"a step of the script failed: {failed[0]['error']}\n{script}")
    # strace counts each thread's calls apart: the syncs must all come from one thread for the count to hold.
    threads, syncs, commits, framed, marks = set(), 0, 0, False, {}
    for line in trace.read_text().splitlines():
        if "fdatasync(" in line and "resumed>" not in line:
            threads.add(line.split(maxsplit=1)[0])
            syncs += 1
            commits += framed and LOG in line
            framed = False
        elif (frame := FRAME.search(line)) and int(frame[1]) >= LOG_HEADER:
            framed = True
        for mark in (MARK, DONE):
            if mark not in marks and mark in line:
                marks[mark] = syncs, commits
    if len(marks) < 2:
        raise SystemExit(f"the script never reached its marks: {script}")
    if len(threads) > 1:
        raise SystemExit(f"syncs come from more than one thread: {threads}")
    return marks[MARK], marks[DONE], (syncs, commits)


def killed_at(data, script, point, options):
    """Plays the script with SIGKILL at the given sync. A commit is made there: its pages are written before they are
    synced, and only a power cut, not a kill, loses what is written."""
    injection = f"fdatasync:signal=KILL:when={point}"
    play(data, script, ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fdatasync", "-e", f"inject={injection}"],
         options)


def stopped(data, lines, options, kill):
    """Plays the lines one at a time, each answered before the next goes, then kills the game by its pid or lets it
    quit in order, as the end of its input does."""
    game = subprocess.Popen([str(BUILD / "playtest"), "--data", str(data), *options], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
    watchdog = threading.Timer(PATIENCE, game.kill)
    watchdog.start()
    try:
        for line in lines:
            game.stdin.write(line + "\n")
            game.stdin.flush()
            answer = json.loads(game.stdout.readline() or '{"ok":false,"error":"the game ended"}')
            if not answer["ok"]:
                raise SystemExit(f"{line}: {answer['error']}")
        if kill:
            game.kill()
        game.stdin.close()
        game.wait()
    finally:
        watchdog.cancel()
        game.kill()
        game.wait()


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


def spread(every, most):
    """All of the points, or an even share of them that keeps the first and the last."""
    if not most or len(every) <= most:
        return every
    return [every[round(k * (len(every) - 1) / (most - 1))] for k in range(most)] if most > 1 else every[:1]


class Action:
    def __init__(self, name, lines, root):
        self.name = name
        self.root = root / re.sub(r"\W+", "-", name)
        self.root.mkdir(parents=True)
        self.options = lines.splitlines()[0].split() if lines.startswith("--") else []
        setup, *parts = lines.partition("\n")[2].split("---\n") if self.options else lines.split("---\n")
        action = "".join(parts)
        # Stopped by pid, the game needs no marks: they only place its syncs in the trace.
        self.lead = commands(setup)
        self.setup = f"{setup}shot {self.root / MARK} {PIXEL}\n"
        self.steps = commands(action)
        # An action of several paid parts is also whole between them, where an orderly quit leaves it.
        self.between = [sum(len(commands(part)) for part in parts[:end]) for end in range(1, len(parts))]
        self.script = self.setup + action + f"shot {self.root / DONE} {PIXEL}\n"

    def folder(self, name):
        data = self.root / name
        data.mkdir()
        return data

    def count(self):
        """Counts the syncs of getting there and of the whole script with its quit, and the commits of the action."""
        (self.first, commits), (_, done), (self.last, _) = traced(self.folder("count"), self.script,
                                                                  self.root / "trace.txt", self.options)
        self.commits = done - commits
        if not self.commits:
            raise SystemExit(f"{self.name}: the action commits nothing")

    def measure(self):
        """Counts the commits, and finds what is held before the action and after it. What an orderly quit stores
        without the action (the times of the session, for instance) is left out of every comparison."""
        self.count()
        before = self.folder("before")
        killed_at(before, self.script, self.first, self.options)
        quit = self.folder("quit")
        play(quit, self.setup, options=self.options)
        self.noise = differences(holdings(before), holdings(quit))
        self.before = without(holdings(before), self.noise)
        self.wholes = [self.before, *(self.quit_after(steps) for steps in self.between)]
        self.after = without(holdings(self.root / "count"), self.noise)
        if self.before == self.after:
            raise SystemExit(f"{self.name}: the action changes nothing that is held")

    def quit_after(self, steps):
        """The holdings that an orderly quit leaves once that many steps of the action are played."""
        data = self.folder(f"between-{steps}")
        stopped(data, self.lead + self.steps[:steps], self.options, kill=False)
        return without(holdings(data), self.noise)

    def points(self, most, kinds):
        """The points to stop at, as (kind, number): the syncs of the action and its quit by their number in the
        script, its steps but the last by how many have been answered, and the last step's result."""
        steps = list(range(1, len(self.steps)))
        every = {"commit": spread(list(range(self.first + 1, self.last + 1)), most), "step": spread(steps, most),
                 "quit": spread(steps, most), "result": [len(self.steps)]}
        return [(kind, number) for kind in KINDS if kind in kinds for number in every[kind]]

    def check(self, point):
        """None when stopping there leaves the holdings whole, else what was torn."""
        kind, number = point
        data = self.folder(f"{kind}-{number}")
        if kind == "commit":
            killed_at(data, self.script, number, self.options)
        else:
            try:
                stopped(data, self.lead + self.steps[:number], self.options, kill=kind != "quit")
            except SystemExit as failure:
                raise SystemExit(f"{self.name}: a step failed: {failure}") from None
        found = without(holdings(data), self.noise)
        shutil.rmtree(data)
        if found == self.after or (found in self.wholes and kind != "result"):
            return None
        where = f"after {self.steps[number - 1]!r}" if kind != "commit" else f"at sync {number}"
        return {"kind": kind, "point": where, "unlike before": sorted(differences(found, self.before)),
                "unlike after": sorted(differences(found, self.after))}


def count(chosen, jobs):
    """Plays each action once: its own commits must be those it is expected to make."""
    faults = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(Action.count, chosen))
    for action in chosen:
        made, expected = action.commits, COMMITS.get(action.name, (1,))
        faults += made not in expected
        if made not in expected:
            print(json.dumps({"action": action.name, "commits": made, "expected": expected}), file=sys.stderr)
    print(json.dumps({"actions": len(chosen), "faults": faults}))
    return 1 if faults else 0


def kill(chosen, jobs, most, kinds, verbose):
    """Stops every action at each of its points."""
    figures, torn = {}, {kind: 0 for kind in KINDS}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(Action.measure, chosen))
        # Every point of every action at once, so that no job waits for the slowest point of one action.
        checks = {action: [(point, pool.submit(action.check, point)) for point in action.points(most, kinds)]
                  for action in chosen}
        for action, futures in checks.items():
            faults = [fault for fault in (future.result() for _, future in futures) if fault]
            tried = {kind: sum(point[0] == kind for point, _ in futures) for kind in KINDS}
            figures[action.name] = {"commits": action.commits, "syncs": action.last - action.first, "tried": tried,
                                    "torn": {kind: sum(fault["kind"] == kind for fault in faults) for kind in KINDS}}
            for fault in faults:
                torn[fault["kind"]] += 1
            print(json.dumps({"action": action.name, **figures[action.name]}), file=sys.stderr)
            for fault in faults if verbose else faults[:1]:
                print(json.dumps(fault), file=sys.stderr)
    tried = {kind: sum(figure["tried"][kind] for figure in figures.values()) for kind in KINDS}
    print(json.dumps({"actions": len(figures), "torn": sum(torn.values()), "tried by kind": tried,
                      "torn by kind": torn, "figures": figures}))
    return 1 if sum(torn.values()) else 0


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--only", default="", help="the actions whose names match")
    options.add_argument("--points", type=int, default=0, help="at most this many syncs and steps an action")
    options.add_argument("--kinds", default=",".join(KINDS), help="the kinds of point to stop at")
    options.add_argument("--count", action="store_true", help="only check each action's number of commits")
    options.add_argument("--jobs", type=int, default=3)
    options.add_argument("--keep", type=pathlib.Path, help="the folder for the runs, kept")
    options.add_argument("--verbose", action="store_true", help="say what each torn point left")
    arguments = options.parse_args()
    kinds = arguments.kinds.split(",")
    if unknown := set(kinds) - set(KINDS):
        options.error(f"no such kind of point: {', '.join(sorted(unknown))}")
    root = arguments.keep or pathlib.Path(tempfile.mkdtemp(prefix="commits-"))

    chosen = [Action(name, lines, root) for name, lines in ACTIONS.items() if re.search(arguments.only, name)]
    if not chosen:
        options.error(f"no action matches {arguments.only!r}")
    try:
        if arguments.count:
            return count(chosen, arguments.jobs)
        return kill(chosen, arguments.jobs, arguments.points, kinds, arguments.verbose)
    finally:
        if not arguments.keep:
            shutil.rmtree(root)


if __name__ == "__main__":
    sys.exit(main())
