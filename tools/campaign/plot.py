#!/usr/bin/python3
"""Draws a campaign log as a picture: every fight's length by level, and the fighting hero's level beneath.

    tools/campaign/plot.py LOG PNG [--title TEXT]

Wins are green and losses red, bosses are ringed, and the band is the 20 to 90 seconds that a fight should last.
Each chapter's median is the white step. It also prints a table of the chapters in Markdown.
"""

import argparse
import json
import pathlib
import statistics

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 1500, 760
LEFT, RIGHT, TOP = 70, 20, 40
FIGHTS_BOTTOM, LEVELS_TOP, BOTTOM = 480, 540, 720
LEVELS, CHAPTER = 150, 15
MOST_SECONDS, MOST_LEVEL = 180, 50
BOSSES = (4, 9, 14)

NAMES = [hero["name"] for hero in json.loads(
    (pathlib.Path(__file__).resolve().parents[2] / "assets/data/ConfigHeroData.json").read_text())]

BACK, GRID, TEXT = (24, 26, 40), (60, 64, 90), (220, 224, 240)
BAND, WIN, LOSS, MEDIAN, HERO = (40, 70, 70), (90, 220, 120), (240, 80, 80), (250, 250, 250), (255, 190, 70)


def x_of(index):
    return LEFT + (WIDTH - LEFT - RIGHT) * index / LEVELS


def y_of(value, most, top, bottom):
    return bottom - (bottom - top) * min(value, most) / most


def draw(fights, title):
    picture = Image.new("RGB", (WIDTH, HEIGHT), BACK)
    pen = ImageDraw.Draw(picture)
    seconds = lambda value: y_of(value, MOST_SECONDS, TOP, FIGHTS_BOTTOM)
    level = lambda value: y_of(value, MOST_LEVEL, LEVELS_TOP, BOTTOM)

    pen.rectangle([LEFT, seconds(90), WIDTH - RIGHT, seconds(20)], fill=BAND)
    for value in range(0, MOST_SECONDS + 1, 30):
        pen.line([LEFT, seconds(value), WIDTH - RIGHT, seconds(value)], fill=GRID)
        pen.text((LEFT - 40, seconds(value) - 6), f"{value} s", fill=TEXT)
    for value in range(0, MOST_LEVEL + 1, 10):
        pen.line([LEFT, level(value), WIDTH - RIGHT, level(value)], fill=GRID)
        pen.text((LEFT - 40, level(value) - 6), f"L{value}", fill=TEXT)
    for chapter in range(LEVELS // CHAPTER + 1):
        x = x_of(chapter * CHAPTER)
        pen.line([x, TOP, x, BOTTOM], fill=GRID)
        if chapter < LEVELS // CHAPTER:
            pen.text((x + 4, BOTTOM + 8), f"chapter {chapter + 1}", fill=TEXT)
    pen.text((LEFT, 12), title, fill=TEXT)
    pen.text((LEFT, FIGHTS_BOTTOM + 14), "the fighting hero's level; where it drops, a stronger hero has taken over",
             fill=TEXT)

    by_chapter = {}
    for fight in fights:
        index = fight["chapter"] * CHAPTER + fight["level"]
        x, y = x_of(index + 0.5), seconds(fight["seconds"])
        if fight["level"] in BOSSES:
            pen.ellipse([x - 6, y - 6, x + 6, y + 6], outline=TEXT)
        pen.ellipse([x - 3, y - 3, x + 3, y + 3], fill=WIN if fight["won"] else LOSS)
        by_chapter.setdefault(fight["chapter"], []).append(fight["seconds"])
        hero_y = level(fight["hero_level"] + 1)
        pen.rectangle([x - 2, hero_y - 2, x + 2, hero_y + 2], fill=HERO)
    for chapter, lengths in by_chapter.items():
        y = seconds(statistics.median(lengths))
        pen.line([x_of(chapter * CHAPTER), y, x_of((chapter + 1) * CHAPTER), y], fill=MEDIAN, width=3)
    return picture


def table(fights):
    """One row a chapter: fights, losses, most tries at one level, median lengths, and the hero at its end."""
    lines = ["| Chapter | Fights | Lost | Most tries | Median s | Bosses s | Others s | Hero at the end |",
             "| --- | --- | --- | --- | --- | --- | --- | --- |"]
    chapters = sorted({fight["chapter"] for fight in fights})
    for chapter in chapters:
        played = [fight for fight in fights if fight["chapter"] == chapter]
        tries = {}
        for fight in played:
            tries[fight["level"]] = tries.get(fight["level"], 0) + 1
        won = [fight for fight in played if fight["won"]]
        bosses = [fight["seconds"] for fight in won if fight["level"] in BOSSES]
        others = [fight["seconds"] for fight in won if fight["level"] not in BOSSES]
        median = lambda lengths: f"{statistics.median(lengths):.0f}" if lengths else "-"
        last = played[-1]
        lines.append(f"| {chapter + 1} | {len(played)} | {len(played) - len(won)} | {max(tries.values())} | "
                     f"{median([fight['seconds'] for fight in played])} | {median(bosses)} | {median(others)} | "
                     f"{NAMES[last.get('hero', 0)]}, level {last['hero_level'] + 1}, {last.get('rank_ups', 0)} rank-ups |")
    # A boss against the levels on either side, each by the fight that won it.
    length = {(fight["chapter"], fight["level"]): fight["seconds"] for fight in fights if fight["won"]}
    bosses = [place for place in length if place[1] in BOSSES]
    longer = [(chapter, level) for chapter, level in bosses
              if all(length[(chapter, level)] > length.get((chapter, side), 0) for side in (level - 1, level + 1))]
    lines.append(f"\nBosses that took longer than both neighbours: {len(longer)} of {len(bosses)}.")
    return "\n".join(lines)


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("log", type=pathlib.Path)
    options.add_argument("png", type=pathlib.Path)
    options.add_argument("--title", default="Fight lengths through the easy campaign")
    arguments = options.parse_args()
    fights = [json.loads(line) for line in arguments.log.read_text().splitlines() if line.strip()]
    draw(fights, arguments.title).save(arguments.png)
    print(table(fights))


if __name__ == "__main__":
    main()
