"""A short share of each soak run in tools/soak, which go on for hours by hand; these keep game and tools honest."""

import json
import os
import subprocess
import sys
import unittest
from pathlib import Path

from installation import BUILD

TOOLS = Path(__file__).resolve().parents[2] / "tools/soak"
PATIENCE = 600


class SoakTest(unittest.TestCase):
    def soak(self, tool, *arguments):
        """The figures that the tool prints last; it must find no fault."""
        run = subprocess.run([sys.executable, "-B", TOOLS / tool, *arguments], capture_output=True, text=True,
                             timeout=PATIENCE, env={**os.environ, "GALEMASK_BUILD": str(BUILD)})
        self.assertEqual(run.returncode, 0, run.stderr[-3000:])
        return json.loads(run.stdout.splitlines()[-1])

    def test_monkey_play_logs_no_error_and_always_finds_the_way_home(self):
        figures = self.soak("monkey.py", "--hours", "0.1", "--stretch", "60", "--stretches", "3", "--jobs", "2")
        self.assertEqual(figures["faults"], 0)

    def test_kills_lose_nothing_that_was_flushed(self):
        self.assertEqual(self.soak("kills.py", "--rounds", "6", "--seed", "3")["rounds"], 6)

    def test_paid_actions_stay_whole_across_their_commits(self):
        figures = self.soak("commits.py", "--only", "^(gem pack, doubled|hero level-up|common chest for gems|win|"
                            "another mode's winnings doubled for a video|tournament round|"
                            "boss win with its lucky card)$", "--points", "4")
        self.assertEqual(figures["actions"], 7)
        self.assertEqual(figures["torn"], 0)

    def test_every_paid_action_keeps_to_a_single_commit(self):
        # Played once each and never killed: a scope left out of any of them splits its commit, which the share
        # above would find only for its own few.
        figures = self.soak("commits.py", "--count", "--jobs", "4")
        self.assertEqual(figures["faults"], 0)

    def test_hostile_values_in_the_weightiest_keys_neither_crash_nor_hang(self):
        figures = self.soak("hostile.py", "--keys", "^(SAVE_GAME_DATA|currentUser|player.current)$",
                            "--seconds", "5", "--jobs", "3")
        self.assertEqual(figures["faults"], 0)

    def test_hostile_damage_to_the_save_never_stops_a_start_nor_goes_untold(self):
        figures = self.soak("hostile.py", "--damaged", "--jobs", "3")
        self.assertEqual(figures["faults"], 0)
        self.assertEqual(sum(kind["starts"] for kind in figures["kinds"].values()), 95)

    def test_fights_in_a_row_do_not_grow_memory(self):
        figures = self.soak("fights.py", "--fights", "40", "--warm-up", "10")
        self.assertLess(figures["growth_mb"], 3)
