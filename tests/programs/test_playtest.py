"""The play-test tool's own promises, on which every scenario rests."""

import json
import shutil
import subprocess

from installation import BUILD, PATIENCE, InstalledTest


class PlaytestTest(InstalledTest):
    def setUp(self):
        super().setUp()
        self.tool = shutil.copy(BUILD / "playtest", self.folder / "bin")

    def answers(self, commands, *options):
        run = subprocess.run([self.tool, *options], input="\n".join(commands), capture_output=True, text=True,
                             timeout=PATIENCE)
        self.assertEqual(run.returncode, 0, run.stderr)
        return [json.loads(line) for line in run.stdout.splitlines()]

    def assert_errors(self, errors_by_command):
        answers = self.answers(command for command, _ in errors_by_command)
        self.assertEqual([(command, answer.get("error")) for (command, _), answer in zip(errors_by_command, answers)],
                         errors_by_command)

    def test_a_tap_does_only_what_a_finger_could(self):
        self.boot_into_probe_scene()
        self.assert_errors([
            ("tap lamp", "the game has not started"),
            ("start", None),
            ('expect /buttons == ["lamp", "attack", "ATK", "item", "lid"]', None),
            ("tap item 9", None),
            ('expect /texts/whenOn == ["item 9"]', None),
            ("tap item 10", "there are only 10 of item"),
            ("tap locked", "locked is disabled"),
            ("tap buried", "buried is covered by probe/lid"),
            ("tap astray", "astray is off screen"),
            ("tap hidden", "there is no button hidden"),
            ("press KICK", "there is no battle button KICK"),
            ("expect /faults/0 has text overflows: probe/wordy", None),
            ("expect /faults/1 == button off screen: probe/astray", None),
            ("expect /faults/2 == null", None),
        ])

    def test_faults_name_lettering_that_runs_into_lettering_or_into_a_picture_whichever_is_drawn_first(self):
        self.boot_into_probe_scene()
        self.assert_errors([
            ("start", None),
            ("scene 1", None),
            ("wait 0.1", None),
            ('expect /faults/0 == texts overlap: overlaps/Node/Node/left "10000" and overlaps/Node/Node/right "3500"', None),
            ('expect /faults/1 == text runs into an icon: overlaps/corner/back/title "CHOOSE YOUR FIGHTER" and '
             'overlaps/bar/energy/icon (a plain colour)', None),
            ('expect /faults/2 == text runs into an icon: overlaps/reward/caption "THE REWARD" and '
             'overlaps/reward/Row/coin (a plain colour)', None),
            ('expect /faults/3 == text runs into an icon: overlaps/balance/figure "876543210" and '
             'overlaps/balance/badge/burst (a plain colour)', None),
            ('expect /faults/4 == text runs into an icon: overlaps/sign/board/heading "GOLDEN HOARD" and '
             'overlaps/hoard/chest/coin (a plain colour)', None),
            ("expect /faults/5 == null", None),
        ])

    def test_every_comparison_can_fail(self):
        self.assert_errors([
            ("set gems 50", None),
            *((f"expect /prefs/gems {holds}", None) for holds in ("== 50", "!= 5", "< 51", "> 49", "<= 50", ">= 50")),
            *((f"expect /prefs/gems {fails}", "/prefs/gems is 50")
              for fails in ("== 5", "!= 50", "< 50", "> 50", "<= 49", ">= 51", "< text")),
            ("expect /prefs has coins", '/prefs is {"gems":50}'),
            ("expect /prefs lacks gems", '/prefs is {"gems":50}'),
            ("expect /prefs/coins < 1", "/prefs/coins is null"),
            ("expect /typo == null", 'the state has no field "typo"'),
        ])

    def test_the_same_seed_gives_the_same_state_and_picture(self):
        def play(*commands):
            picture = self.folder / "shot.png"
            answers = self.answers([*commands, f"shot {picture}", "state"], "--seed", "7", "--size", "640x360")
            self.assertTrue(all(answer["ok"] for answer in answers), answers)
            return answers, picture.read_bytes()

        in_a_fight = ["start", "monkey 18", "expect /fight/running == true"]
        in_the_menu = ["set qwix.first 1", "set isCollectDailyGift 1", "start", "until MenuView", "monkey 15"]
        for commands in in_a_fight, in_the_menu:
            with self.subTest(commands[-1]):
                self.assertEqual(play(*commands), play(*commands))
