#!/usr/bin/env python3
"""Starts the game with each stored key set to hostile values, and with the device clock far off.

The keys are those that a game in progress stores (a campaign runner's folder, or the tutorial's). For each key and
value the game starts, the monkey plays a while, and the run must end in an orderly quit within its time: no crash
and no hang. Whatever the game logs about the bad value is its business.

    tools/soak/hostile.py [--data DIR] [--seconds 30] [--keys REGEX] [--shapes] [--jobs N]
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

# The build to play: the tests name theirs, the sanitizers' among them.
BUILD = pathlib.Path(os.environ.get("GALEMASK_BUILD") or pathlib.Path(__file__).resolve().parents[2] / "build")
VALUES = ["-1", "-2147483648", "2147483647", "99999999999999999999", "1e308", "x", "{", "[]", '{"a":[{}]}',
          "null", "\u00ff\u0000\ufffd", "-0.5"]
DATES = ["1971-01-01T00:00:00", "2001-02-28T23:59:59", "2049-12-31T23:59:59", "2999-06-15T12:00:00"]
PATIENCE = 120  # real seconds for one run


def run(data, commands, *options):
    try:
        done = subprocess.run([str(BUILD / "playtest"), "--data", str(data), *options], input="\n".join(commands),
                              capture_output=True, text=True, timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        return "hangs"
    if done.returncode != 0:
        return f"exits with {done.returncode}: {done.stderr.strip().splitlines()[-1:]}"
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    failed = [answer["error"] for answer in answers if not answer["ok"]]
    return f"refuses: {failed}" if failed else None


def stored_keys(data):
    done = subprocess.run([str(BUILD / "playtest"), "--data", str(data)], input="get /prefs\n", capture_output=True,
                          text=True, timeout=PATIENCE, check=True)
    return sorted(json.loads(done.stdout.splitlines()[0])["value"])


def shapes(keys):
    """A late game stores one key for every level and hero; the first and last of each shape stand for the rest."""
    alike = {}
    for key in keys:
        alike.setdefault(re.sub(r"\d+", "#", key), []).append(key)
    return sorted({key for group in alike.values() for key in (group[0], group[-1])})


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--data", type=pathlib.Path, help="a folder to copy for every run; else a tutorial's")
    options.add_argument("--seconds", type=int, default=30)
    options.add_argument("--keys", default=".")
    options.add_argument("--jobs", type=int, default=1, help="runs side by side")
    options.add_argument("--shapes", action="store_true",
                         help="of keys that differ only in their numbers, the first and the last")
    arguments = options.parse_args()

    scratch = pathlib.Path(tempfile.mkdtemp(prefix="hostile-"))
    origin = arguments.data
    if origin is None:
        origin = scratch / "origin"
        origin.mkdir()
        run(origin, ["start", "until fighting 60", "bot on", "until PopupWin 300", "bot off", "wait 3"])
    play = ["start", f"monkey {arguments.seconds}", "state"]

    keys = [key for key in stored_keys(origin) if re.search(arguments.keys, key)]
    if arguments.shapes:
        keys = shapes(keys)
    trials = [(key, value) for key in keys for value in VALUES]
    trials += [("--date", date) for date in DATES]

    def attempt(number):
        key, value = trials[number]
        data = scratch / f"run-{number}"
        shutil.copytree(origin, data)
        if key == "--date":
            fault = run(data, play, "--date", value)
        else:
            fault = run(data, [f"set {key} {value}", *play])
        shutil.rmtree(data, ignore_errors=True)
        return {"key": key, "value": value, "fault": fault} if fault else None

    faults = []
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for fault in pool.map(attempt, range(len(trials))):
            if fault:
                faults.append(fault)
                print(json.dumps(fault), file=sys.stderr, flush=True)
    shutil.rmtree(scratch, ignore_errors=True)
    print(json.dumps({"trials": len(trials), "faults": len(faults)}))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
