#!/usr/bin/env python3
"""Plays the story campaign as a player would: by taps, with the play-test tool's bot at the battle controls.

It starts on an empty data folder (or goes on with one), plays the tutorial, and then clears easy levels one after
another. Between fights it does what a sensible player does who never pays: it takes every reward video, the day's
gift, the free lucky card and the free spin, claims the missions it has done, opens the store's chests with its keys
and whenever they are free, unlocks heroes with their fragments, levels up every hero it can, ranks up and fights with
the strongest. Each fight is one line of JSON in the log: chapter, level, won, fight seconds, and the fighting hero
with its level. Energy that runs out is waited for, as a patient player would.

    tools/campaign/campaign.py [--levels 150] [--first 0] [--data DIR] [--seed N] [--log FILE] [--no-upgrades] [--atk-only]
    tools/campaign/campaign.py --hard --data DIR [--date 2028-01-04T09:00:00]  # every hard chapter, the strongest
                                                                               # hero fully grown

`--no-upgrades` never spends anything, `--atk-only` presses nothing but ATK in the fights. `--hard` goes on with a
data folder whose easy campaign is cleared.
"""

import argparse
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

BUILD = pathlib.Path(__file__).resolve().parents[2] / "build"
PLAYTEST = os.environ.get("GALEMASK_PLAYTEST", str(BUILD / "playtest"))
LEVELS_PER_CHAPTER = 15
TRIES_PER_LEVEL = 10
HEROES = json.loads((BUILD.parent / "assets/data/ConfigHeroData.json").read_text())
PRICES = json.loads((BUILD.parent / "assets/data/ConfigHeroUpgrade.json").read_text())[0]
GRADES = ["D", "C", "B", "A", "S", "SS", "L", "SL", "Z"]
# Every stat of a hero grows by a tenth of its base a level and by three tenths a rank-up, from its own scale.
SCALES = [float((re.search(r'hpScale="([\d.]+)"', line) or [0, 1])[1])
          for line in (BUILD.parent / "assets/CharacterInfo/heroes.xml").read_text().splitlines() if 'name="Hero/' in line]
FIGHT_LIMIT = 600  # simulated seconds: a fight that runs longer is stuck
STAR_BAR_SECONDS = 6  # from the answered offer to the last star, or to the chest of a full bar


class Stuck(Exception):
    """The game showed something this player does not know how to leave."""


class Game:
    """The play-test tool, one command a line, one JSON answer a line."""

    def __init__(self, data, seed, size, date=None):
        self.process = subprocess.Popen(
            [PLAYTEST, "--data", str(data), "--seed", str(seed), "--size", size] + (["--date", date] if date else []),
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
    def __init__(self, game, log, upgrades, atk_only=False, difficulty=0):
        self.game, self.log, self.upgrades = game, log, upgrades
        self.atk_only, self.difficulty = atk_only, difficulty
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
            elif top == "SelectMapView" and state["prefs"].get("dif.current", 0) != self.difficulty:
                self.game(f"tap OnSelectDif {self.difficulty}")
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
        """Takes the daily gift if it is in the way, and closes any other dialog by its back key, as a player would."""
        if not self.take_gift(state):
            self.game("back")

    # The fight and what follows it, up to a screen with a way on.
    def fight(self, chapter, level):
        if not self.atk_only:
            self.game("bot on")
        seconds = 0.0
        while True:
            if self.atk_only:
                for _ in range(10):
                    self.game("press ATK")
                    self.game("wait 0.2")
            else:
                self.game("wait 2")
            state = self.game.state()
            if self.take_offer(state):
                continue
            if state["fight"] and state["fight"]["running"]:
                seconds = state["fight"]["time"]
                if seconds > FIGHT_LIMIT:
                    raise Stuck(f"level {chapter + 1}-{level + 1} has run {seconds:.0f} s")
                continue
            if state["top"] in ("PopupWin", "PopupLose", "PopupRevive"):
                break
        self.game("bot off")
        won = state["top"] == "PopupWin"
        hero = self.hero(state)
        self.fights.append({"chapter": chapter, "level": level, "won": won, "seconds": round(seconds, 1),
                            "hero": hero, "hero_level": self.level(state, hero), "rank_ups": self.rank_ups(state, hero),
                            "difficulty": self.difficulty})
        print(json.dumps(self.fights[-1]), file=self.log, flush=True)
        self.after_fight(won)
        return won

    def after_fight(self, won):
        # The ways on are there from the start; the player stays until the stars have flown and the bar's chest is
        # taken, which takes a few seconds once the reward's offer is answered.
        stay = STAR_BAR_SECONDS
        for _ in range(40):
            self.game("wait 1")
            state = self.game.state()
            top, buttons = state["top"], state["buttons"]
            if self.take_offer(state):
                continue
            if top == "PopupRevive":
                self.game("tap OnClose" if "OnClose" in buttons else "back")
            elif top == "PopupWin" and "OnX2" in buttons and self.upgrades:
                self.game("tap OnX2")
                self.game("wait 3")
            elif top in ("PopupWin", "PopupLose") and "OnNoThank" in buttons:
                self.game("tap OnNoThank")
            elif top == "PopupShowReward":
                self.take_cards(buttons)
            elif top == "PopupWin" and stay > 0:
                stay -= 1
            elif top in ("PopupWin", "PopupLose") and "OnHome" in buttons:
                self.game("tap OnHome")
            elif self.take_gift(state):
                continue
            elif top == "MenuView" or top == "SelectMapView" or top == "SelectLevelView":
                return
            elif top.startswith("Popup") and "btnClose" in buttons:
                self.game("tap btnClose")  # the day's calendar, a free spin: whatever the menu greets a player with
            elif state["overlay"] or state["dialogs"]:
                self.game("back")
        raise Stuck(f"no way on after a fight: {state['top']}, {state['buttons']}")

    def take_offer(self, state):
        """What the end of a fight may offer before its popup, true if it was on screen: the lucky cards of a boss's
        first clear, whose free card is turned and the rest left, and the free spin of a loss, taken for a video."""
        top, buttons = state["top"], state["buttons"]
        if top == "PopupLuckyCard":
            self.game("tap btnFree" if "btnFree" in buttons else "tap OnClose")
        elif top == "PopupFreeSpin":
            self.game("tap OnSpinVideo" if "OnSpinVideo" in buttons and self.upgrades else "tap OnBack")
            self.game("wait 6")
        elif top == "PopupShowCardHero":
            self.game("wait 2")
            self.game("tap OnBack")
        elif top != "BuyKrellDialog" or not self.take_gift(state):
            return False
        self.game("wait 1")
        return True

    def take_gift(self, state):
        """The daily gift calendar, which the menu opens on each new day, and what closing it brings; true if it
        was on screen. The day's gift lands by itself a moment after the calendar opens: its video is taken, then
        the calendar is closed, and the sale offer it may open after it."""
        top, buttons = state["top"], state["buttons"]
        if top == "PopupDailyGift":
            if state["prefs"].get("isCollectDailyGift", 0) and "Back" in buttons:
                self.game("tap Back")
            self.game("wait 1")
        elif top == "BuyKrellDialog":
            if "OnX2Rward" in buttons and self.upgrades:
                self.game("tap OnX2Rward")
            else:
                self.game("tap OnClaim" if "OnClaim" in buttons else "back")
            self.game("wait 2")
        elif top == "PopupCombo":
            self.game("tap OnBack")
            self.game("wait 1")
        else:
            return False
        return True

    def take_cards(self, buttons):
        """Turns a chest's cards, and takes its video for more when it offers one."""
        if "OnVideo" in buttons:
            self.game("tap OnVideo")
            self.game("wait 3")
        elif "OnNextCard" in buttons:
            self.game("tap OnNextCard")
        elif "OnClose" in buttons:
            self.game("tap OnClose")
        else:
            self.game("back")

    @staticmethod
    def hero(state):
        return state["prefs"].get("player.current", 0)

    @staticmethod
    def level(state, hero):
        return state["prefs"].get(HEROES[hero]["saveKey"] + "level", 0)

    @staticmethod
    def rank_ups(state, hero):
        return state["prefs"].get(HEROES[hero]["saveKey"] + ".rankuped", 0)

    @staticmethod
    def unlocked(state, hero):
        return state["prefs"].get(HEROES[hero]["saveKey"] + "unlock", int(HEROES[hero].get("isUnockDefault", False)))

    def fragments_needed(self, state, hero):
        """The fragments of the next level-up, or of the unlock, as the shop will ask for them."""
        if not self.unlocked(state, hero):
            return PRICES["fragment_unlock"][hero]["value"]
        if self.level(state, hero) >= HEROES[hero]["MaxLevel"]:
            return None
        grade = GRADES.index(HEROES[hero]["ranks"][self.rank_ups(state, hero)])
        step = PRICES["upgradeCosts"][self.level(state, hero) + PRICES["LevelRankUp"] * (grade - 1)]
        return step["cost"][1]["value"]

    def worth_a_look(self, state, hero):
        need = self.fragments_needed(state, hero)
        return need is not None and state["prefs"].get(f"hero_{hero}", 0) >= need

    @classmethod
    def can_rank_up(cls, state, hero):
        """Stones enough for the next rank; the gems are left to the dialog to ask for."""
        record, done = HEROES[hero], cls.rank_ups(state, hero)
        if done >= record["MaxLevel_UpRank"] // 10:
            return False
        stone = GRADES.index(record["ranks"][0]) + done - 1
        return state["record"].get(f"stone_{stone}", 0) >= record["rankup"]["StoneRequire"][done]

    def power(self, state, hero):
        """How hard a hero hits and how much it takes, both of which grow alike."""
        return SCALES[hero] * (1 + 0.1 * self.level(state, hero) + 0.3 * self.rank_ups(state, hero))

    # Between fights: the chests, then the hero shop.
    def grow(self):
        if not self.upgrades:
            return
        self.to_menu()
        self.open_chests()
        self.to_menu()
        self.claim_missions()
        self.game("tap OnShop")
        self.game("until ShopView")
        state = self.game.state()
        for hero in (hero for hero in range(len(HEROES)) if self.worth_a_look(state, hero)):
            if not self.unlocked(state, hero):
                self.select(hero)
                if "OnUnlockWithFragments" in self.game.state()["buttons"]:
                    self.spend("tap OnUnlockWithFragments")
            if self.unlocked(self.game.state(), hero):
                self.select(hero)
                self.level_up()
        state = self.game.state()
        best = max((hero for hero in range(len(HEROES)) if self.unlocked(state, hero)),
                   key=lambda hero: self.power(state, hero))
        self.select(best)
        if "OnSelectHero" in self.game.state()["buttons"]:
            self.game("tap OnSelectHero")
        for _ in range(6):
            if not self.can_rank_up(self.game.state(), best) or not self.rank_up():
                break
            self.level_up()
        self.game("tap btnBack", must=False)
        self.game("wait 1")

    def select(self, hero):
        self.game(f"tap Jump {hero}")
        self.game("wait 1")
        self.back_to("ShopView")

    def level_up(self):
        for _ in range(60):
            if "btnUpgrade" not in self.game.state()["buttons"] or not self.spend("tap btnUpgrade"):
                return

    def open_chests(self):
        """The store's chests: each free one, and one for every key."""
        self.game("tap btnChests")
        self.game("wait 1")
        for _ in range(30):
            buttons = self.game.state()["buttons"]
            opener = next((button for button in ("OnOpenKey", "OnOpenFree") if button in buttons), None)
            if not opener:
                break
            self.game(f"tap {opener}")
            self.game("wait 1")
            for _ in range(20):
                state = self.game.state()
                if state["top"] != "PopupShowReward":
                    break
                self.take_cards(state["buttons"])
                self.game("wait 0.5")
            self.game("wait 1")
        self.back_to("MenuView")

    def claim_missions(self):
        """The day's missions that are done, each for its reward and its video; the day's video that doubles the gems
        comes first."""
        self.game("tap OnDailyMission")
        self.game("wait 1")
        for _ in range(30):
            buttons = self.game.state()["buttons"]
            claim = next((button for button in buttons if re.fullmatch(r"btnClaim\d+", button)), None)
            if not claim:
                break
            if "DoubleReward" in buttons:
                self.game("tap DoubleReward")
                self.game("wait 4")
                continue
            self.game(f"tap {claim}")
            self.game("wait 1")
            for _ in range(4):
                if not self.take_gift(self.game.state()):
                    break
        if self.game.state()["dialogs"] == []:
            self.game("tap OnDailyMission", must=False)
            self.game("wait 0.5")
        self.to_menu()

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
        for _ in range(8):
            state = self.game.state()
            if state["top"] == screen and not state["overlay"]:
                return
            if not self.take_gift(state):
                self.game("back")
            self.game("wait 1")
        raise Stuck(f"{screen} does not come back")

    def to_menu(self):
        self.back_to("MenuView")


def first_launch(game):
    """The tutorial fight, its win popup and the first menu; true if there was one."""
    game("start")
    game("wait 5")
    # A game that goes on opens on its menu, perhaps under the day's gift; a first launch opens on the tutorial fight.
    if not game.state()["fight"]:
        return False
    game("until fighting 60")
    game("bot on")
    game("until PopupWin 300")
    game("bot off")
    return True


def grow_fully(game, hero):
    """Gives the hero its last level and rank, as a player who has played long enough would have."""
    record = HEROES[hero]
    game(f"set {record['saveKey']}unlock 1")
    game(f"set {record['saveKey']}level {record['MaxLevel']}")
    game(f"set {record['saveKey']}.rankuped {record['MaxLevel_UpRank'] // 10}")
    game(f"set player.current {hero}")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--levels", type=int, default=LEVELS_PER_CHAPTER * 10)
    options.add_argument("--first", type=int, default=0, help="the level to begin with, counted from 0 over the campaign")
    options.add_argument("--data", type=pathlib.Path)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--size", default="1280x720")
    options.add_argument("--log", type=pathlib.Path)
    options.add_argument("--no-upgrades", dest="upgrades", action="store_false")
    options.add_argument("--atk-only", action="store_true")
    options.add_argument("--hard", action="store_true")
    # A game that goes on must not start before the clock it stopped at, or its timers would wait for that time.
    options.add_argument("--date", help="the device's clock at start; --hard starts a year after the tool's own")
    arguments = options.parse_args()

    data = arguments.data or pathlib.Path(tempfile.mkdtemp(prefix="campaign-"))
    log = arguments.log.open("a") if arguments.log else sys.stdout
    game = Game(data, arguments.seed, arguments.size, arguments.date or ("2028-01-04T09:00:00" if arguments.hard else None))
    if arguments.hard:
        grow_fully(game, len(HEROES) - 1)
    player = Player(game, log, arguments.upgrades and not arguments.hard, arguments.atk_only, int(arguments.hard))
    if first_launch(game):
        player.after_fight(True)
    for index in range(arguments.first, arguments.first + arguments.levels):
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
