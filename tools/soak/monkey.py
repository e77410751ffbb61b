#!/usr/bin/env python3
"""Lets the monkey play for hours over many seeds and saves, and after every stretch walks back to the main menu.

Each trial copies one save (a campaign runner's folder; none means a fresh player past the lesson fight) and plays it with one seed: a
stretch of `monkey`, then the state must hold no logged error and no balance below zero, and the main menu must be
reachable by the back key and the screens' own close and home buttons alone. Trials run side by side.

    tools/soak/monkey.py [--hours 100] [--stretch 300] [--stretches 12] [--save DIR ...] [--build DIR] [--jobs 4]

The figures go to standard output as one line of JSON; every fault as a line on standard error, with what it
takes to play it again.
"""

import argparse
import concurrent.futures
import json
import math
import os
import pathlib
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The ways out that the screens themselves offer, the likeliest way home first. The back key comes last. A level of
# the map comes just before it: the map's first lesson holds the back key until the level it points at is tapped.
WAYS_OUT = ["OnHome", "btnHome", "OnClose", "btnClose", "OnCloseHelp", "OnNoThank", "OnNoThanks", "OnCancel",
            "OnResume", "OnBack", "btnBack", "btnExit", "OnExit", "OnSelectLevel", "OnNextCard"]
STEPS_HOME = 60
GLANCE = 30
PATIENCE = 300  # real seconds that one command may take, sanitizers and all
BALANCES = re.compile(r"krell|diamond|stone_\d+|commonkey|epickey|hero_\d+")


class Fault(Exception):
    pass


class Game:
    def __init__(self, build, data, seed, log):
        self.process = subprocess.Popen([str(build / "playtest"), "--data", str(data), "--seed", str(seed)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True,
                                        bufsize=1)

    def __call__(self, command):
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise Fault(f"{command}: the game has gone, status {self.process.wait()}") from None
        ready, _, _ = select.select([self.process.stdout], [], [], PATIENCE)
        if not ready:
            raise Fault(f"{command}: no answer in {PATIENCE} s")
        line = self.process.stdout.readline()
        if not line:
            raise Fault(f"{command}: the game has gone, status {self.process.wait()}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise Fault(f"{command}: {answer['error']}")
        return answer

    def quit(self):
        self.process.stdin.close()
        try:
            status = self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Fault("the game does not quit") from None
        if status:
            raise Fault(f"the game quits with status {status}")


def negative_balances(state):
    stored = {**state["prefs"], **state["record"]}
    return {key: value for key, value in stored.items()
            if BALANCES.fullmatch(key) and isinstance(value, (int, float)) and value < 0}


def check(state):
    if state["errors"]:
        raise Fault(f"errors were logged: {state['errors'][:3]}")
    if negative := negative_balances(state):
        raise Fault(f"balances below zero: {negative}")


def at_menu(state):
    return state["top"] == "MenuView" and not state["dialogs"] and not state["overlay"] and not state["fight"]


def home(game):
    """Walks to the main menu by taps and back keys; fails if it stays out of reach. Returns the steps taken."""
    tried = {}
    for step in range(STEPS_HOME):
        state = game("state")
        if at_menu(state):
            return step
        place = (state["scene"], state["top"], tuple(state["dialogs"]), state["overlay"])
        ways = [way for way in WAYS_OUT if way in state["buttons"]] + ["back"]
        attempt = tried.get(place, 0)
        tried[place] = attempt + 1
        if state["top"] in ("EmptyView", None) and attempt < 5:
            game("wait 1")  # a scene on its way in
            continue
        way = ways[attempt % len(ways)]
        game("back" if way == "back" else f"tap {way}")
        game("wait 1")
    raise Fault(f"no way home from {state['top']} over {state['dialogs']}, overlay {state['overlay']}, "
                f"buttons {state['buttons']}")


def trial(build, save, seed, stretch, stretches, scratch):
    data = scratch / f"{seed}-{save.name if save else 'fresh'}"
    shutil.rmtree(data, ignore_errors=True)
    if save:
        shutil.copytree(save, data)
    else:
        data.mkdir(parents=True)
    log_path = data.with_suffix(".log")
    played, steps, number, seen = 0.0, 0, 0, set()
    started = time.monotonic()
    with log_path.open("w") as log:
        game = Game(build, data, seed, log)
        try:
            game("start")
            if not save:  # the first launch's lesson fight has no way out but winning it
                for command in ("until fighting 60", "bot on", "until PopupWin 300", "bot off"):
                    game(command)
            game("wait 3")
            for number in range(1, stretches + 1):
                for offset in range(0, stretch, GLANCE):  # a glance now and then says where the monkey has been
                    game(f"monkey {min(GLANCE, stretch - offset)}")
                    seen.add(game("get /top")["value"])
                played += stretch
                check(game("state"))
                steps = max(steps, home(game))
            check(game("state"))
            game.quit()
            fault = None
        except Fault as error:
            game.process.kill()
            game.process.wait()
            fault = f"stretch {number}: {error}"
    if fault is None:
        shutil.rmtree(data, ignore_errors=True)
        log_path.unlink()
    return {"save": str(save) if save else None, "seed": seed, "seconds": played, "steps_home": steps, "seen": seen,
            "real_seconds": round(time.monotonic() - started, 1), "fault": fault,
            "log": str(log_path) if fault else None}


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--hours", type=float, default=100)
    options.add_argument("--stretch", type=int, default=300, help="simulated seconds of monkey play between checks")
    options.add_argument("--stretches", type=int, default=12, help="stretches in one trial (one start of the game)")
    options.add_argument("--save", type=pathlib.Path, action="append", default=[],
                         help="a data folder to start from, or fresh; repeat for several (default: fresh)")
    options.add_argument("--seed", type=int, default=1, help="the first seed")
    options.add_argument("--build", type=pathlib.Path, default=os.environ.get("GALEMASK_BUILD") or ROOT / "build")
    options.add_argument("--jobs", type=int, default=4)
    arguments = options.parse_args()

    saves = [None if str(save) == "fresh" else save.resolve() for save in arguments.save] or [None]
    count = math.ceil(arguments.hours * 3600 / (arguments.stretch * arguments.stretches))
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="monkey-"))
    trials = [(saves[number % len(saves)], arguments.seed + number) for number in range(count)]
    results = []
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for result in pool.map(lambda chosen: trial(arguments.build.resolve(), chosen[0], chosen[1], arguments.stretch,
                                                    arguments.stretches, scratch), trials):
            results.append(result)
            if result["fault"]:
                print(json.dumps({**result, "seen": sorted(result["seen"])}), file=sys.stderr, flush=True)
    faults = [result for result in results if result["fault"]]
    if not faults:
        shutil.rmtree(scratch, ignore_errors=True)
    print(json.dumps({"hours": round(sum(result["seconds"] for result in results) / 3600, 2), "trials": len(results),
                      "seeds": [trials[0][1], trials[-1][1]], "saves": [str(save or "fresh") for save in saves],
                      "build": str(arguments.build), "faults": len(faults),
                      "most_steps_home": max(result["steps_home"] for result in results),
                      "screens_seen": len(set().union(*(result["seen"] for result in results))),
                      "real_seconds": round(sum(result["real_seconds"] for result in results), 1)}))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
