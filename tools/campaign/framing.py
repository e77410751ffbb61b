#!/usr/bin/python3
"""Bot fights in the three screen shapes: how often the HUD hides a fighter, and contact sheets to look at.

For each shape, one line of JSON sums the play-test tool's `cover` over the fights: the frames that frame both
fighters, those in which a fighter is more than half behind the bars, the pad or a button (and their share), those in
which a fighter reaches past the screen's edge, and the largest share of a body ever hidden. With --sheets, one fight
of each shape (the seventh, or --sheet-fight from 0) is also drawn a frame every --every seconds, and the frames are
tiled into DIR/fight-WxH.png.

    tools/campaign/framing.py [--fights 20] [--sizes 1280x720 1560x720 1024x768] [--sheets DIR] [--sheet-fight 6]
                              [--every 1]
"""

import argparse
import json
import pathlib
import tempfile

from campaign import FIGHT_LIMIT, HEROES, Game, Stuck

# The first levels of the first chapters, before their bosses, against heroes grown far enough to know every move, so that no fight drags.
CHAPTERS, LEVELS, OPPONENTS_PER_CHAPTER, HERO_LEVEL = 5, 4, 4, 12
SHEET_COLUMNS, CELL_WIDTH, GUTTER = 6, 400, 4


def fight(game, number, shots=None, every=1.0):
    """One story fight of the bot, a different hero, chapter and level each time; gives its `cover`. With a folder
    for shots, draws a frame every so many seconds there, and gives their files too."""
    chapter, level = number // LEVELS % CHAPTERS, number % LEVELS
    opponent = chapter * OPPONENTS_PER_CHAPTER + number % OPPONENTS_PER_CHAPTER
    game(f"fight {number % len(HEROES)} {opponent} {chapter} {level}")
    game("until fighting 30")
    game("bot on")
    step, pictures = every if shots else 2, []
    while True:
        game(f"wait {step}")
        if shots:
            pictures.append(shots / f"{len(pictures):03}.png")
            game(f"shot {pictures[-1]}")
        state = game.state()
        if not state["fight"]["running"]:
            break
        if state["fight"]["time"] > FIGHT_LIMIT:
            raise Stuck(f"fight {number} has run {state['fight']['time']:.0f} s")
    game("bot off")
    return state["cover"], pictures


def tile(pictures, file):
    from PIL import Image

    first = Image.open(pictures[0])
    width, height = CELL_WIDTH, first.height * CELL_WIDTH // first.width
    rows = (len(pictures) + SHEET_COLUMNS - 1) // SHEET_COLUMNS
    sheet = Image.new("RGB", (SHEET_COLUMNS * (width + GUTTER), rows * (height + GUTTER)), "black")
    for i, picture in enumerate(pictures):
        cell = Image.open(picture).convert("RGB").resize((width, height), Image.LANCZOS)
        sheet.paste(cell, (i % SHEET_COLUMNS * (width + GUTTER), i // SHEET_COLUMNS * (height + GUTTER)))
    sheet.save(file)


def measure(size, fights, sheets, sheet_fight, every, seed):
    game = Game(pathlib.Path(tempfile.mkdtemp(prefix="framing-")), seed, size)
    for hero in HEROES:
        game(f"set {hero['saveKey']}level {HERO_LEVEL}")
    game("set MenuView 2")
    game("start")
    total = {"size": size, "fights": fights, "frames": 0, "covered": 0, "cut": 0, "worst": 0}
    for number in range(fights):
        shots = pathlib.Path(tempfile.mkdtemp(prefix="framing-shots-")) if sheets and number == sheet_fight else None
        cover, pictures = fight(game, number, shots, every)
        for key in ("frames", "covered", "cut"):
            total[key] += cover[key]
        total["worst"] = max(total["worst"], round(cover["worst"], 3))
        if pictures:
            tile(pictures, sheets / f"fight-{size}.png")
    game.quit()
    total["share"] = round(total["covered"] / max(total["frames"], 1), 4)
    return total


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--fights", type=int, default=20)
    options.add_argument("--sizes", nargs="+", default=["1280x720", "1560x720", "1024x768"])
    options.add_argument("--sheet-fight", type=int, default=6)
    options.add_argument("--sheets", type=pathlib.Path)
    options.add_argument("--every", type=float, default=1.0)
    options.add_argument("--seed", type=int, default=1)
    arguments = options.parse_args()
    if arguments.sheets:
        arguments.sheets.mkdir(parents=True, exist_ok=True)
    for size in arguments.sizes:
        print(json.dumps(measure(size, arguments.fights, arguments.sheets, arguments.sheet_fight, arguments.every,
                                 arguments.seed)),
              flush=True)


if __name__ == "__main__":
    main()
