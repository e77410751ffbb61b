"""The player's data folder through a damaged file and a full disk, as the game itself meets them."""

import errno
import json
import os
import random
import shutil
import sqlite3
import subprocess

from installation import BUILD, PATIENCE, InstalledTest


class DataFolderTest(InstalledTest):
    def setUp(self):
        super().setUp()
        self.tool = shutil.copy(BUILD / "playtest", self.folder / "bin")
        self.data.mkdir()

    def play(self, *commands):
        """The game's answers to the commands; it must end in an orderly quit."""
        run = subprocess.run([self.tool, "--data", self.data], input="\n".join(commands), capture_output=True,
                             text=True, timeout=PATIENCE)
        self.assertEqual(run.returncode, 0, run.stderr)
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        self.assertTrue(all(answer["ok"] for answer in answers), answers)
        return [answer.get("value") for answer in answers]

    def save(self):
        """A player past the first menu; the second start leaves the last good copy behind."""
        self.play("set qwix.first 1", "set isCollectDailyGift 1", "set marker 7", "start", "wait 2")
        return self.play("start", "wait 2", "get /prefs")[-1]

    def test_a_damaged_file_is_set_aside_and_the_last_good_copy_taken(self):
        self.save()
        sound = (self.data / "preferences.db").read_bytes()
        damages = {"emptied": b"", "cut short": sound[:len(sound) // 3], "cut at a page": sound[:4096],
                   "overwritten": random.Random(3).randbytes(len(sound)), "overwritten by text": b"saved game\n" * 99}
        for number, (damage, damaged) in enumerate(damages.items(), 1):
            with self.subTest(damage):
                (self.data / "preferences.db").write_bytes(damaged)
                marker, errors = self.play("start", "wait 2", "get /prefs/marker", "get /errors")[-2:]
                self.assertEqual(marker, 7)
                self.assertEqual(len(errors), 1, errors)
                self.assertRegex(errors[0], f"set aside as preferences.damaged-{number}.db; .*last good copy")
                self.assertEqual((self.data / f"preferences.damaged-{number}.db").read_bytes(), damaged)

    def test_a_record_with_a_broken_byte_comes_back_from_the_last_good_copy_and_the_player_is_told(self):
        self.play("set qwix.first 1", "set isCollectDailyGift 1", 'set SAVE_GAME_DATA {"krell":4321,"diamond":777}',
                  "start", "wait 2")
        self.play("start", "wait 2")
        with sqlite3.connect(self.data / "preferences.db") as stored:
            stored.execute("""UPDATE preferences SET value = replace(value, '"diamond"', '"diamonD"')
                              WHERE key = 'SAVE_GAME_DATA'""")
        stored.close()
        told, gems, errors = self.play("start", "until MessageDialog", "get /texts/msg", "get /record/diamond",
                                       "get /errors")[-3:]
        self.assertEqual(gems, 777)
        self.assertEqual(len(errors), 1, errors)
        self.assertRegex(errors[0], "set aside as preferences.damaged-1.db; .*last good copy")
        self.assertEqual(told, ["A damaged save file was set aside, and your progress was restored from the last "
                                "good copy."])
        # Told once: the next start is a sound one.
        self.assertEqual(self.play("start", "wait 5", "get /dialogs")[-1], [])

    def test_a_folder_that_may_not_be_written_still_plays_from_its_save_and_says_why(self):
        self.small_disk("size=1m")
        stored = self.save()
        subprocess.run(["mount", "-o", "remount,ro", self.data], check=True)
        told = self.play("start", "until MessageDialog", "get /texts/msg", "monkey 20")[2]
        found, errors = self.play("start", "wait 2", "get /prefs", "get /errors")[-2:]
        self.assertIn("data folder cannot be written", told[0])
        self.assertEqual(found["marker"], stored["marker"])
        self.assertTrue(all("Read-only file system" in error for error in errors), errors)

    def small_disk(self, *options):
        if os.geteuid() != 0:
            self.skipTest("a small disk of its own needs root to mount")
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", ",".join(options), "tmpfs", self.data],
                                 capture_output=True)
        if mounted.returncode:
            self.skipTest(f"no small disk can be mounted: {mounted.stderr.strip()}")
        self.addCleanup(subprocess.run, ["umount", "-l", self.data], check=True)

    def assert_told_and_nothing_lost(self, stored, fill):
        """With the disk filled, the game plays on and says why it cannot save; once there is room, nothing is lost."""
        fillers = fill()
        told, errors = self.play("start", "until MessageDialog", "get /texts/msg", "monkey 60", "get /errors")[-3::2]
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("Progress cannot be saved", errors[0])
        self.assertRegex(errors[0], "disk is full|No space left on device")
        self.assertIn("the device is full", told[0])

        for filler in fillers:
            filler.unlink()
        found, errors = self.play("start", "wait 2", "get /prefs", "get /errors")[-2:]
        self.assertEqual(errors, [])
        self.assertEqual(sorted(set(stored) - set(found)), [])
        self.assertEqual(found["marker"], 7)

    def test_a_full_disk_is_reported_keeps_the_game_running_and_loses_nothing(self):
        self.small_disk("size=1m")
        stored = self.save()

        def fill():
            filler = self.data / "filler"
            with filler.open("wb", buffering=0) as room:
                try:
                    while True:
                        room.write(bytes(4096))
                except OSError as full:
                    self.assertEqual(full.errno, errno.ENOSPC)
            return [filler]
        self.assert_told_and_nothing_lost(stored, fill)

    def test_a_disk_with_no_free_inodes_is_reported_by_its_real_cause(self):
        self.small_disk("size=1m", "nr_inodes=32")
        stored = self.save()

        def fill():
            fillers = []
            try:
                while True:
                    fillers.append(self.data / f"filler-{len(fillers)}")
                    fillers[-1].touch()
            except OSError as full:
                self.assertEqual(full.errno, errno.ENOSPC)
            return fillers[:-1]
        self.assert_told_and_nothing_lost(stored, fill)
