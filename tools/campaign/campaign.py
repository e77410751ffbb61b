#!/usr/bin/env python3
"""Plays the story campaign as a player would: by taps, with the play-test tool's bot at the battle controls.

It starts on an empty data folder (or goes on with one), plays the tutorial, and then clears easy levels one after
another, spending what it earns on its hero between fights. Each fight is one line of JSON in the log: chapter,
level, won, fight seconds, and the hero's level. Energy that runs out is waited for, as a patient player would.

    tools/campaign/campaign.py [--levels 150] [--data DIR] [--seed N] [--log FILE] [--no-upgrades]
"""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

BUILD = pathlib.Path(__file__).resolve().parents[2] / "build"
LEVELS_PER_CHAPTER = 15
TRIES_PER_LEVEL = 10
HEROES = json.loads((BUILD.parent / "assets/data/ConfigHeroData.json").read_text())
FIGHT_LIMIT = 600  # simulated seconds: a fight that runs longer is stuck


class Stuck(Exception):
    """The game showed something this player does not know how to leave."""


class Game:
    """The play-test tool, one command a line, one JSON answer a line."""

    def __init__(self, data, seed, size):
        self.process = subprocess.Popen(
            [str(BUILD / "playtest"), "--data", str(data), "--seed", str(seed), "--size", size],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def __call__(self, command, must=True):
        self.process.stdin.write(command + "\n")
        answer = json.loads(self.process.stdout.readline())
        if must and not answer["ok"]:
            raise Stuck(f"{command}: {answer['error']}")
        return answer

    def state(self):
        return self("state")

    def quit(self):
        self.process.stdin.close()
        return self.process.wait(timeout=60)


class Player:
    def __init__(self, game, log, upgrades):
        self.game, self.log, self.upgrades = game, log, upgrades
        self.fights = []

    # What to press on each screen, until a fight begins.
    def to_fight(self, chapter, level):
        for _ in range(80):
            state = self.game.state()
            top = state["top"]
            if state["fight"] and state["fight"]["running"]:
                return
            if state["overlay"]:
                self.game("back")
            elif top == "MenuView":
                self.game("tap OnStartGame")
            elif top == "SelectMapView":
                self.game(f"tap SelectMap {chapter}")
            elif top == "SelectLevelView":
                self.game(f"tap OnSelectLevel {level}")
            elif top == "BoosterDialog":
                self.game("tap OnNext")
            elif top == "PopupLife":
                self.game("back")
                self.game("away 1800")
            elif top in ("PrepareFightView", "EmptyView") or state["scene"] in (3, 4):
                self.game("wait 1")
                continue
            else:
                self.leave(state)
            self.game("wait 0.7")
        raise Stuck(f"no fight for level {chapter + 1}-{level + 1}")

    def leave(self, state):
        """Closes whatever dialog is in the way by its back key, as a player would."""
        self.game("back")

    # The fight and what follows it, up to a screen with a way on.
    def fight(self, chapter, level):
        self.game("bot on")
        seconds = 0.0
        while True:
            self.game("wait 2")
            state = self.game.state()
            if state["fight"] and state["fight"]["running"]:
                seconds = state["fight"]["time"]
                if seconds > FIGHT_LIMIT:
                    raise Stuck(f"level {chapter + 1}-{level + 1} has run {seconds:.0f} s")
                continue
            if state["top"] in ("PopupWin", "PopupLose", "PopupRevive"):
                break
        self.game("bot off")
        won = state["top"] == "PopupWin"
        self.fights.append({"chapter": chapter, "level": level, "won": won, "seconds": round(seconds, 1),
                            "hero_level": self.hero_level(state)})
        print(json.dumps(self.fights[-1]), file=self.log, flush=True)
        self.after_fight(won)
        return won

    def after_fight(self, won):
        for _ in range(40):
            self.game("wait 1")
            state = self.game.state()
            top, buttons = state["top"], state["buttons"]
            if top == "PopupRevive":
                self.game("tap OnClose" if "OnClose" in buttons else "back")
            elif top == "PopupShowCardHero":
                self.game("wait 2")
                self.game("tap OnBack")
            elif top in ("PopupWin", "PopupLose") and "OnNoThank" in buttons:
                self.game("tap OnNoThank")
            elif top in ("PopupWin", "PopupLose") and "OnHome" in buttons:
                self.game("tap OnHome")
            elif top == "MenuView" or top == "SelectMapView" or top == "SelectLevelView":
                return
            elif state["overlay"] or state["dialogs"]:
                self.game("back")
        raise Stuck(f"no way on after a fight: {state['top']}, {state['buttons']}")

    def hero_level(self, state):
        hero = HEROES[state["prefs"].get("player.current", 0)]
        return state["prefs"].get(hero["saveKey"] + "level", 1)

    # Between fights: the hero shop's level-ups while the coins last, and a rank-up whenever one is paid for.
    def grow(self):
        if not self.upgrades:
            return
        self.to_menu()
        self.game("tap OnShop")
        self.game("until ShopView")
        for _ in range(60):
            if not (self.spend("tap btnUpgrade") or self.rank_up()):
                break
        self.game("tap btnBack", must=False)
        self.game("wait 1")

    def spend(self, command):
        """Presses a buying button; true if the record changed and the shop is back on top."""
        before = self.game("get /record")["value"]
        if not self.game(command, must=False)["ok"]:
            return False
        self.game("wait 2")
        self.back_to("ShopView")
        return self.game("get /record")["value"] != before

    def rank_up(self):
        if not self.game("tap btnRankup", must=False)["ok"]:
            return False
        self.game("wait 1")
        if self.game("get /top")["value"] != "PopupRankup":
            self.back_to("ShopView")
            return False
        return self.spend("tap OnRankup")

    def back_to(self, screen):
        for _ in range(6):
            state = self.game.state()
            if state["top"] == screen and not state["overlay"]:
                return
            self.game("back")
            self.game("wait 1")
        raise Stuck(f"{screen} does not come back")

    def to_menu(self):
        self.back_to("MenuView")


def first_launch(game):
    """The tutorial fight, its win popup and the first menu."""
    game("start")
    game("until fighting 60")
    game("bot on")
    game("until PopupWin 300")
    game("bot off")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--levels", type=int, default=LEVELS_PER_CHAPTER * 10)
    options.add_argument("--data", type=pathlib.Path)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--size", default="1280x720")
    options.add_argument("--log", type=pathlib.Path)
    options.add_argument("--no-upgrades", dest="upgrades", action="store_false")
    arguments = options.parse_args()

    data = arguments.data or pathlib.Path(tempfile.mkdtemp(prefix="campaign-"))
    log = arguments.log.open("a") if arguments.log else sys.stdout
    game = Game(data, arguments.seed, arguments.size)
    player = Player(game, log, arguments.upgrades)
    first_launch(game)
    player.after_fight(True)
    for index in range(arguments.levels):
        chapter, level = divmod(index, LEVELS_PER_CHAPTER)
        for _ in range(TRIES_PER_LEVEL):
            player.grow()
            player.to_fight(chapter, level)
            if player.fight(chapter, level):
                break
        else:
            raise Stuck(f"level {chapter + 1}-{level + 1} was lost {TRIES_PER_LEVEL} times")
    errors = game.state()["errors"]
    game.quit()
    if errors:
        raise Stuck(f"errors were logged: {errors}")


if __name__ == "__main__":
    main()
