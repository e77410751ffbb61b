#!/usr/bin/python3
"""Bot fights in the three screen shapes: how often the HUD hides a fighter or the screen's edge cuts one, and
contact sheets to look at.

For each shape, one line of JSON sums the play-test tool's `cover` over the fights: the frames that frame both
fighters; those in which a fighter is more than half, or more than a quarter, behind the bars, the pad or a button,
and their shares; those in which a fighter reaches past the screen's edge, and their share; those with a beam out,
and those in which where it strikes is more than a quarter behind the HUD, and their share of them; the largest share
of a body ever hidden; the most of a body that any fight's opening hid or cut; and the frames in which the two trade
blows, with a body's mean height on screen in them, in pixels. The shapes run side by side. The run fails when a shape
misses a goal: a body cut by the edge in at most 1 % of the frames, over half hidden in at most 1 %, over a quarter
hidden in at most 6 %, and every opening clear. With --sheets, one fight of each shape (the seventh, or --sheet-fight
from 0) and the tutorial are also drawn a frame every --every seconds, and the frames are tiled into DIR/fight-WxH.png
and DIR/tutorial-WxH.png; the tutorial's own `cover`, in which the lesson cards hide as the HUD does, joins the line.

    tools/campaign/framing.py [--fights 20] [--sizes 1280x720 1560x720 1024x768] [--sheets DIR] [--sheet-fight 6]
                              [--every 1]
"""

import argparse
import concurrent.futures
import json
import pathlib
import sys
import tempfile

from campaign import FIGHT_LIMIT, HEROES, Game, Stuck

# The first levels of the first chapters, before their bosses, against heroes grown far enough to know every move, so that no fight drags.
CHAPTERS, LEVELS, OPPONENTS_PER_CHAPTER, HERO_LEVEL = 5, 4, 4, 12
SHEET_COLUMNS, CELL_WIDTH, GUTTER = 6, 400, 4
# The most of the frames that may show a body cut by the screen's edge, or over half, or over a quarter, hidden by the
# HUD.
MOST_CUT, MOST_COVERED, MOST_QUARTERED = 0.01, 0.01, 0.06


def fight(game, number, shots=None, every=1.0):
    """One story fight of the bot, a different hero, chapter and level each time; gives its `cover`. With a folder
    for shots, draws a frame every so many seconds there, and gives their files too."""
    chapter, level = number // LEVELS % CHAPTERS, number % LEVELS
    opponent = chapter * OPPONENTS_PER_CHAPTER + number % OPPONENTS_PER_CHAPTER
    game(f"fight {number % len(HEROES)} {opponent} {chapter} {level}")
    return play(game, shots, every)


def play(game, shots, every):
    """Lets the bot fight the fight that is starting to its end; gives its `cover`, and the files of its shots."""
    step, pictures = every if shots else 2, []
    while not (state := game.state())["fight"]:
        game("wait 0.1")
    if shots:
        # The opening, as the curtain lifts and the fighters stand ready.
        for _ in range(4):
            game("wait 1")
            pictures.append(shots / f"{len(pictures):03}.png")
            game(f"shot {pictures[-1]}")
    game("until fighting 30")
    game("bot on")
    while True:
        game(f"wait {step}")
        if shots:
            pictures.append(shots / f"{len(pictures):03}.png")
            game(f"shot {pictures[-1]}")
        state = game.state()
        # The tutorial stops running its fight for a while between the lessons and the fight proper.
        fighters = state["fight"]["player"], state["fight"]["opponent"]
        if not state["fight"]["running"] and min(fighter["hp"] for fighter in fighters) <= 0:
            break
        if state["fight"]["time"] > FIGHT_LIMIT:
            raise Stuck(f"a fight has run {state['fight']['time']:.0f} s")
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


def tutorial(size, sheets, every, seed):
    """The first launch's tutorial fight, lessons and all, drawn into a contact sheet; gives its `cover`."""
    game = Game(pathlib.Path(tempfile.mkdtemp(prefix="framing-")), seed, size)
    game("start")
    cover, pictures = play(game, pathlib.Path(tempfile.mkdtemp(prefix="framing-shots-")), every)
    game.quit()
    tile(pictures, sheets / f"tutorial-{size}.png")
    return cover


def measure(size, fights, sheets, sheet_fight, every, seed):
    game = Game(pathlib.Path(tempfile.mkdtemp(prefix="framing-")), seed, size)
    for hero in HEROES:
        game(f"set {hero['saveKey']}level {HERO_LEVEL}")
    game("set MenuView 2")
    game("start")
    total = {"size": size, "fights": fights, "frames": 0, "covered": 0, "quartered": 0, "cut": 0, "worst": 0,
             "opening": 0, "trading": 0, "tradingHeight": 0, "impacts": 0, "impactsHidden": 0}
    for number in range(fights):
        shots = pathlib.Path(tempfile.mkdtemp(prefix="framing-shots-")) if sheets and number == sheet_fight else None
        cover, pictures = fight(game, number, shots, every)
        for key in ("frames", "covered", "quartered", "cut", "impacts", "impactsHidden"):
            total[key] += cover[key]
        for key in ("worst", "opening"):
            total[key] = max(total[key], round(cover[key], 3))
        total["tradingHeight"] += cover["tradingHeight"] * cover["trading"]
        total["trading"] += cover["trading"]
        if pictures:
            tile(pictures, sheets / f"fight-{size}.png")
    game.quit()
    if sheets:
        total["tutorial"] = tutorial(size, sheets, every, seed)
    for share, count in (("share", "covered"), ("quarterShare", "quartered"), ("cutShare", "cut")):
        total[share] = round(total[count] / max(total["frames"], 1), 4)
    total["impactShare"] = round(total["impactsHidden"] / max(total["impacts"], 1), 4)
    total["tradingHeight"] = round(total["tradingHeight"] / max(total["trading"], 1))
    return total


def misses(total):
    """The goals that a shape's sums miss."""
    goals = (("cut", total["cutShare"] > MOST_CUT), ("covered", total["share"] > MOST_COVERED),
             ("quartered", total["quarterShare"] > MOST_QUARTERED), ("opening", total["opening"] > 0))
    return [goal for goal, missed in goals if missed]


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
    missed = False
    with concurrent.futures.ThreadPoolExecutor(len(arguments.sizes)) as pool:
        runs = [pool.submit(measure, size, arguments.fights, arguments.sheets, arguments.sheet_fight, arguments.every,
                            arguments.seed) for size in arguments.sizes]
        for run in runs:
            total = run.result()
            total["missed"] = misses(total)
            missed = missed or bool(total["missed"])
            print(json.dumps(total), flush=True)
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
