#!/usr/bin/env python3
"""Plays many story fights in a row in one process and says how its memory grew.

Each fight goes by the play-test tool's `fight` short cut, with the bot at the controls, to its result popup. The
resident size is read after a warm-up and again at the end; a game that keeps something of every fight grows.

    tools/soak/fights.py [--fights 200] [--warm-up 20] [--seed N]
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

# The build to play: the tests name theirs, the sanitizers' among them.
BUILD = pathlib.Path(os.environ.get("GALEMASK_BUILD") or pathlib.Path(__file__).resolve().parents[2] / "build")
HEROES, OPPONENTS, CHAPTERS, LEVELS = 10, 42, 10, 15


def resident_mb(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--fights", type=int, default=200)
    options.add_argument("--warm-up", type=int, default=20)
    options.add_argument("--seed", type=int, default=1)
    arguments = options.parse_args()

    data = tempfile.mkdtemp(prefix="fights-")
    game = subprocess.Popen([str(BUILD / "playtest"), "--data", data, "--seed", str(arguments.seed)],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                            bufsize=1)

    def say(command):
        game.stdin.write(command + "\n")
        answer = json.loads(game.stdout.readline())
        if not answer["ok"]:
            raise SystemExit(f"{command}: {answer['error']}")
        return answer.get("value")

    say("set qwix.first 1")
    say("set isCollectDailyGift 1")
    say("start")
    say("wait 3")
    sizes = {}
    for number in range(arguments.fights):
        chapter, level = divmod(number % (CHAPTERS * LEVELS), LEVELS)
        say(f"fight {number % HEROES} {number % OPPONENTS} {chapter % 3} {level}")
        say("until fighting 60")
        say("bot on")
        for _ in range(300):
            say("wait 1")
            if say("get /top") == "PopupLuckyCard" and "OnClose" in say("get /buttons"):
                say("tap OnClose")  # the lucky card that some levels offer holds the fight's end until it goes
            if not say("get /fight/running"):
                break
        else:
            raise SystemExit(f"fight {number} does not end")
        say("bot off")
        say("wait 3")
        if number + 1 in (arguments.warm_up, arguments.fights):
            sizes[number + 1] = round(resident_mb(game.pid), 1)
    errors = say("get /errors")
    game.stdin.close()
    game.wait(timeout=60)
    growth = sizes[arguments.fights] - sizes[arguments.warm_up]
    print(json.dumps({"fights": arguments.fights, "resident_mb": sizes, "growth_mb": round(growth, 1),
                      "errors": len(errors)}))
    return 0 if not errors else 1


if __name__ == "__main__":
    sys.exit(main())
