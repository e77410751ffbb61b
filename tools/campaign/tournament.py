#!/usr/bin/env python3
"""Plays tournament brackets with the hero of a campaign's data folder: by taps, with the play-test bot at the controls.

Each seed starts from its own copy of the folder, so every seed meets the same hero. From the main menu it opens the
bracket, fights its way up from the round of 16 (booster dialog, VS splash, fight, back to the bracket) until the
bracket is won or lost, takes a won bracket's prize with its video, and begins a new bracket. The hero is neither
levelled nor ranked up in between: the figures are for the hero as the campaign left it. Each fight is one line of
JSON in the log; the last lines count the brackets won and lost, and the round of each defeat.

    tools/campaign/tournament.py --data DIR [--seeds 1-8] [--brackets 3] [--log FILE] [--jobs 3]

DIR is a folder made by campaign.py, for instance after half the campaign: `campaign.py --levels 75 --data DIR`.
Without it the hero is a new player's, just past the tutorial, for whom the tournament has just opened.
"""

import argparse
import collections
import concurrent.futures
import json
import pathlib
import shutil
import sys
import tempfile
import threading

from campaign import FIGHT_LIMIT, Game, Player, Stuck, first_launch

ROUNDS = ["Round of 16", "Quarter-final", "Semi-final", "Final"]
COMPLETED, LOST = 4, 5
# A year after the campaign's own clock, so that no timer of the folder waits for a time still to come.
DATE = "2028-01-04T09:00:00"


class Entrant:
    def __init__(self, game, log, seed):
        self.game, self.log, self.seed = game, log, seed
        self.fights = []

    def bracket(self):
        """The stage being played: 0 to 3, then 4 once won and 5 once lost."""
        text = self.game.state()["prefs"].get("tournament.data", "")
        return json.loads(text)["roundCurrent"] if text else 0

    # From anywhere outside a fight to the bracket screen, by the menu's tournament button.
    def to_bracket(self):
        for _ in range(40):
            state = self.game.state()
            top, buttons = state["top"], state["buttons"]
            if top == "TounamentView" and not state["dialogs"] and not state["overlay"]:
                return state
            if top == "PopupDailyGift":
                # The calendar takes the day's gift by itself a second after it opens; closing it may offer a sale.
                self.game("wait 1.5")
                self.game("back")
            elif top == "MenuView" and not state["dialogs"] and not state["overlay"] and "OnStartTournament" in buttons:
                self.game("tap OnStartTournament")
                self.game("until TounamentView 30", must=False)
                continue
            else:
                self.game("back")
            self.game("wait 1")
        raise Stuck(f"the bracket does not come: {state['top']}, {state['buttons']}")

    # On the bracket: the help, a prize to take, a bracket over to begin anew; true once a fight can be asked for.
    def ready(self):
        for _ in range(20):
            state = self.to_bracket()
            buttons = state["buttons"]
            if "OnCloseHelp" in buttons:
                self.game("tap OnCloseHelp")
            elif "OnX2Reward" in buttons:
                self.game("tap OnX2Reward")
                self.game("wait 4")
            elif "OnNoThank" in buttons:
                self.game("tap OnNoThank")
                self.game("wait 2")
            elif "OnRestart" in buttons and "OnPlay" not in buttons:
                self.game("tap OnRestart")
            elif "OnPlay" in buttons:
                return
            else:
                self.game("wait 1")
        raise Stuck(f"no fight to be had on the bracket: {state['buttons']}")

    def to_fight(self):
        self.game("tap OnPlay")
        for _ in range(60):
            state = self.game.state()
            top = state["top"]
            if state["fight"] and state["fight"]["running"]:
                return
            if top == "BoosterDialog":
                self.game("tap OnNext")
            elif top == "PopupLife":
                # Out of energy: a patient player comes back later.
                self.game("back")
                self.game("away 1800")
                self.ready()
                self.game("tap OnPlay")
            elif top in ("PrepareFightView", "EmptyView", "TounamentView") or state["scene"] in (3, 4):
                self.game("wait 1")
                continue
            else:
                self.game("back")
            self.game("wait 0.7")
        raise Stuck("no tournament fight begins")

    def fight(self, stage):
        self.game("bot on")
        seconds = 0.0
        while True:
            self.game("wait 2")
            state = self.game.state()
            if state["fight"] and state["fight"]["running"]:
                seconds = state["fight"]["time"]
                if seconds > FIGHT_LIMIT:
                    raise Stuck(f"the {ROUNDS[stage]} has run {seconds:.0f} s")
                continue
            if state["top"] == "PopupRevive":
                self.game("tap OnClose" if "OnClose" in state["buttons"] else "back")
            elif state["top"] == "TounamentView":
                break
        self.game("bot off")
        after = self.bracket()
        hero = Player.hero(state)
        self.fights.append({"seed": self.seed, "round": stage, "won": after != LOST, "seconds": round(seconds, 1),
                            "hero": hero, "hero_level": Player.level(state, hero),
                            "rank_ups": Player.rank_ups(state, hero)})
        print(json.dumps(self.fights[-1]), file=self.log, flush=True)
        return after

    def play(self):
        """One bracket, from its round of 16 to its end: the stage lost at, or None once won."""
        self.ready()
        if self.bracket() != 0:
            raise Stuck(f"a new bracket begins at stage {self.bracket()}")
        while True:
            stage = self.bracket()
            self.to_fight()
            after = self.fight(stage)
            if after == LOST:
                return stage
            if after == COMPLETED:
                return None
            self.ready()


def new_player(folder):
    """A folder with the tutorial won and the story as far as the level that opens the tournament."""
    game = Game(folder, 1, "1280x720")
    first_launch(game)
    game("set campaign.target.level 2")
    game.quit()


def run_seed(data, seed, brackets, size, log, lock):
    with tempfile.TemporaryDirectory(prefix="tournament-") as folder:
        copy = pathlib.Path(folder) / "data"
        shutil.copytree(data, copy)
        game = Game(copy, seed, size, DATE)
        game("start")
        game("wait 5")
        entrant = Entrant(game, log, seed)
        results = [entrant.play() for _ in range(brackets)]
        # Reaching the bracket by taps must log nothing.
        errors = game.state()["errors"]
        game.quit()
    if errors:
        raise Stuck(f"seed {seed} logged errors: {errors}")
    with lock:
        print(json.dumps({"seed": seed, "brackets": results}), file=log, flush=True)
    return results


def seeds(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--data", type=pathlib.Path, help="a data folder made by campaign.py")
    options.add_argument("--seeds", type=seeds, default=seeds("1-8"), help="first-last")
    options.add_argument("--brackets", type=int, default=3, help="brackets a seed")
    options.add_argument("--size", default="1280x720")
    options.add_argument("--log", type=pathlib.Path)
    options.add_argument("--jobs", type=int, default=3)
    arguments = options.parse_args()

    log = arguments.log.open("a") if arguments.log else sys.stdout
    if not arguments.data:
        arguments.data = pathlib.Path(tempfile.mkdtemp(prefix="tournament-new-"))
        new_player(arguments.data)
    lock = threading.Lock()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        runs = [pool.submit(run_seed, arguments.data, seed, arguments.brackets, arguments.size, log, lock)
                for seed in arguments.seeds]
        results = [stage for run in runs for stage in run.result()]
    lost = collections.Counter(stage for stage in results if stage is not None)
    print(json.dumps({"brackets": len(results), "won": results.count(None), "lost": sum(lost.values()),
                      "lost_in": {ROUNDS[stage]: lost[stage] for stage in range(len(ROUNDS))}}), file=log, flush=True)


if __name__ == "__main__":
    main()
