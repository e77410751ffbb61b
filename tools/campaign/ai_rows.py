#!/usr/bin/env python3
"""Puts every row of the AI table against the bot with the same figures, and counts how often each beats it.

The opponent, its chapter and level, and the hero stay the same; only the row changes. Each fight is one line of JSON:
row, won (by the bot) and fight seconds.

    tools/campaign/ai_rows.py [--fights 12] [--chapter 4] [--level 7] [--hero-level 34] [--rank-ups 2] [--log FILE]
"""

import argparse
import json
import pathlib
import sys
import tempfile

from campaign import FIGHT_LIMIT, HEROES, Game, Stuck

ROWS = 10


def spar(game, row, chapter, level):
    # The first fighter of each chapter's four is an ordinary one of that chapter.
    game(f"fight 0 {4 * chapter} {chapter} {level} {row}")
    game("until fighting 30")
    game("bot on")
    last = None
    while True:
        game("wait 2")
        fight = game.state()["fight"] or last
        if not fight["running"]:
            break
        if fight["time"] > FIGHT_LIMIT:
            raise Stuck(f"row {row} has run {fight['time']:.0f} s")
        last = fight
    game("bot off")
    return fight["player"]["hp"] > 0, fight["time"]


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--fights", type=int, default=12)
    options.add_argument("--chapter", type=int, default=4)
    options.add_argument("--level", type=int, default=7)
    options.add_argument("--hero-level", type=int, default=34)
    options.add_argument("--rank-ups", type=int, default=2)
    options.add_argument("--log", type=pathlib.Path)
    arguments = options.parse_args()

    log = arguments.log.open("a") if arguments.log else sys.stdout
    for row in range(ROWS):
        game = Game(pathlib.Path(tempfile.mkdtemp(prefix="ai-rows-")), row + 1, "1280x720")
        game(f"set {HEROES[0]['saveKey']}level {arguments.hero_level}")
        game(f"set {HEROES[0]['saveKey']}.rankuped {arguments.rank_ups}")
        game("set MenuView 2")
        game("start")
        for _ in range(arguments.fights):
            won, seconds = spar(game, row, arguments.chapter, arguments.level)
            print(json.dumps({"row": row, "won": won, "seconds": round(seconds, 1)}), file=log, flush=True)
        game.quit()


if __name__ == "__main__":
    main()
