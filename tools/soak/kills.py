#!/usr/bin/env python3
"""Kills the game at random moments of play and starts it again on the same data folder, many times over.

Each round starts the play-test tool on the folder, lets the monkey play, takes a picture of the stored
preferences, lets the monkey play on and sends SIGKILL at a random moment. The next round must start the game,
log no error, and find every preference that the picture held: what had been flushed stays flushed.

    tools/soak/kills.py [--rounds 500] [--seed N] [--data DIR]
"""

import argparse
import json
import os
import pathlib
import random
import signal
import subprocess
import sys
import tempfile
import time

# The build to play: the tests name theirs, the sanitizers' among them.
BUILD = pathlib.Path(os.environ.get("GALEMASK_BUILD") or pathlib.Path(__file__).resolve().parents[2] / "build")


class Round:
    def __init__(self, data, seed):
        self.process = subprocess.Popen([str(BUILD / "playtest"), "--data", str(data), "--seed", str(seed)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, bufsize=1)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise SystemExit(f"{command}: {answer['error']}")
        return answer.get("value")

    def kill_during(self, command, seconds):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        time.sleep(seconds)
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def lost(before, after):
    """The keys of the older picture that the newer one lacks. A value may move on; a key may not vanish."""
    return sorted(set(before) - set(after))


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--rounds", type=int, default=500)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--data", type=pathlib.Path)
    arguments = options.parse_args()
    data = arguments.data or pathlib.Path(tempfile.mkdtemp(prefix="kills-"))
    chance = random.Random(arguments.seed)

    picture = {}
    for number in range(arguments.rounds):
        game = Round(data, arguments.seed + number)
        game("start")
        game("wait 4")
        found = game("get /prefs")
        missing = lost(picture, found)
        errors = game("get /errors")
        if missing or errors or any(key.endswith(".damaged") for key in found):
            print(json.dumps({"round": number, "lost": missing, "errors": errors}), file=sys.stderr)
            return 1
        game(f"monkey {chance.randint(5, 120)}")
        picture = game("get /prefs")
        game.kill_during(f"monkey {chance.randint(30, 300)}", chance.uniform(0, 0.4))
    print(json.dumps({"rounds": arguments.rounds, "data": str(data), "keys": len(picture)}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
