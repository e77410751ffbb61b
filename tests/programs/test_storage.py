"""The player's data folder through a damaged file and a full disk, as the game itself meets them."""

import errno
import json
import os
import random
import shutil
import sqlite3
import subprocess

from installation import BUILD, PATIENCE, InstalledTest

# A start with nothing to go on is a new player's, whose first fight comes before any menu.
FIRST_FIGHT = ["until fighting 60", "bot on", "until PopupWin 300", "bot off", "wait 3", "tap btnHome"]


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
        self.assertIn("nothing you do now is kept", told[0])
        self.assertEqual(found["marker"], stored["marker"])
        self.assertTrue(all("Read-only file system" in error for error in errors), errors)

    def test_a_flipped_bit_outside_the_record_is_found_and_the_last_good_copy_taken(self):
        self.play("set qwix.first 1", "set isCollectDailyGift 1", "set campaign.starreward 6", "start", "wait 2")
        self.play("start", "wait 2")
        sound = (self.data / "preferences.db").read_bytes()
        at = sound.index(b"campaign.starreward") + len("campaign.starrew")
        # The key renamed to campaign.starrewasd by one bit, and the stars it holds with it.
        (self.data / "preferences.db").write_bytes(sound[:at] + bytes([sound[at] ^ 1]) + sound[at + 1:])
        told, stars = self.play("start", "until MessageDialog", "get /texts/msg", "get /prefs/campaign.starreward")[2:]
        self.assertIn("restored from the last good copy", told[0])
        self.assertEqual(stars, 6)

    def damaged_saves(self):
        """Bytes of the save: one that does not read at all, and one whose record alone does not."""
        self.save()
        garbled = random.Random(5).randbytes((self.data / "preferences.db").stat().st_size)
        self.play('set SAVE_GAME_DATA {"krell":4321,"diam')
        return garbled, (self.data / "preferences.db").read_bytes()

    def test_both_copies_damaged_start_from_what_still_reads_and_say_what_is_true(self):
        garbled, broken = self.damaged_saves()
        kept_in_part = "Your coins, gems, keys, stones and missions start again; your levels, stars and heroes were kept."
        # The marker is kept with the levels, and the coins start again: a new player's first fight pays 1500.
        ways = {"neither reads": (garbled, garbled, None, 1500, "starts again from the beginning"),
                "only the copy reads, without its record": (garbled, broken, 7, 0, "were kept from the last copy"),
                "only the file reads, without its record": (broken, garbled, 7, 0, kept_in_part),
                "both read, without their records": (broken, broken, 7, 0, kept_in_part)}
        for way, (file, copy, marker, coins_now, truth) in ways.items():
            with self.subTest(way):
                shutil.rmtree(self.data)
                self.data.mkdir()
                (self.data / "preferences.db").write_bytes(file)
                (self.data / "preferences.last-good.db").write_bytes(copy)
                first = FIRST_FIGHT if marker is None else []
                told, coins, found = self.play("start", *first, "until MessageDialog 60", "get /texts/msg",
                                               "get /record/krell", "get /prefs/marker")[-3:]
                self.assertIn(truth, told[0])
                self.assertNotIn("restored", told[0])
                self.assertEqual((coins, found), (coins_now, marker))
                self.assertEqual(len(list(self.data.glob("preferences.damaged-*.db"))), 1 if file == broken else 2)
                # Told once: the next start is a sound one.
                self.assertNotIn("MessageDialog", self.play("start", "wait 5", "get /dialogs")[-1])

    def test_a_save_that_cannot_be_written_plays_from_what_it_reads_and_says_nothing_is_kept(self):
        self.save()
        kinds = {"a file that may not be written": (["preferences.db"], self.data),
                 "a folder that may not be written": (["."], self.data),
                 "neither": (["preferences.db", "."], self.data),
                 "a folder that cannot be made": (["."], self.data / "new")}
        for kind, (locked, data) in kinds.items():
            with self.subTest(kind):
                for name in locked:
                    self.lock(self.data / name)
                first = FIRST_FIGHT if data != self.data else []
                run = subprocess.run([self.tool, "--data", data], capture_output=True, text=True, timeout=PATIENCE,
                                     input="\n".join(["start", *first, "until MessageDialog 60", "get /texts/msg",
                                                      "get /prefs/marker", "monkey 20"]))
                for name in locked:
                    self.lock(self.data / name, False)
                self.assertEqual(run.returncode, 0, run.stderr)
                answers = [json.loads(line) for line in run.stdout.splitlines()]
                self.assertTrue(all(answer["ok"] for answer in answers), answers)
                told, marker = [answer.get("value") for answer in answers][-3:-1]
                self.assertIn("nothing you do now is kept", told[0])
                self.assertEqual(marker, 7 if data == self.data else None)
                self.assertEqual(self.play("start", "wait 2", "get /prefs/marker")[-1], 7)

    def kill_after(self, *commands):
        """Plays the commands, and kills the game once it has answered them all."""
        with subprocess.Popen([self.tool, "--data", self.data], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True) as game:
            game.stdin.write("".join(f"{command}\n" for command in commands))
            game.stdin.flush()
            answers = [json.loads(game.stdout.readline()) for _ in commands]
            game.kill()
        self.assertTrue(all(answer["ok"] for answer in answers), answers)

    def play_locked(self, locked, *commands):
        """Plays the commands with those files or folders unwritable, and answers what they answered."""
        for path in locked:
            self.lock(path)
        try:
            return self.play(*commands)
        finally:
            for path in locked:
                self.lock(path, False)

    def test_a_log_left_by_a_kill_beside_a_save_that_cannot_be_written_is_read_kept_and_applied_later(self):
        self.save()
        # The marker reaches the log, and the kill keeps it from the file.
        self.kill_after("start", "wait 2", "set marker 8", "away 1")
        files = ["preferences.db", "preferences.db-wal"]
        left = {name: (self.data / name).read_bytes() for name in files}
        for kind, locked in {"the file": files[:1], "the folder": ["."], "both": [*files[:1], "."]}.items():
            with self.subTest(kind):
                told, marker = self.play_locked([self.data / name for name in locked], "start",
                                                "until MessageDialog 60", "get /texts/msg", "get /prefs/marker",
                                                "monkey 20")[2:4]
                self.assertIn("nothing you do now is kept", told[0])
                self.assertEqual(marker, 8)
                self.assertEqual({name: (self.data / name).read_bytes() for name in files}, left)
        self.assertEqual(self.play("start", "wait 2", "get /prefs/marker", "get /errors")[-2:], [8, []])

    def test_a_damaged_save_that_cannot_be_set_aside_says_it_was_left_and_that_nothing_is_kept(self):
        self.save()
        garbled = random.Random(7).randbytes((self.data / "preferences.db").stat().st_size)
        (self.data / "preferences.db").write_bytes(garbled)
        told = self.play_locked([self.data], "start", "until MessageDialog 60", "get /texts/msg", "tap OnBack",
                                "until MessageDialog 10", "get /texts/msg", "get /prefs/marker")[2:]
        self.assertEqual(told[0], ["A damaged save file could not be set aside, so it was left as it is. Your "
                                   "progress was restored from the last good copy."])
        self.assertIn("nothing you do now is kept", told[3][0])
        self.assertEqual(told[4], 7)
        self.assertEqual((self.data / "preferences.db").read_bytes(), garbled)
        self.assertEqual(list(self.data.glob("preferences.damaged-*")), [])
        # Once it can be, it is set aside, and the notice says so.
        told = self.play("start", "until MessageDialog 60", "get /texts/msg")[-1]
        self.assertIn("was set aside", told[0])
        self.assertEqual((self.data / "preferences.damaged-1.db").read_bytes(), garbled)

    def lock(self, path, locked=True):
        """Makes the file or folder unwritable, or writable again: root ignores the mode, but not the flag."""
        if os.geteuid() != 0:
            return path.chmod((0o500 if path.is_dir() else 0o400) | (0 if locked else 0o200))
        flagged = subprocess.run(["chattr", "+i" if locked else "-i", path], capture_output=True, text=True)
        if flagged.returncode:
            self.skipTest(f"nothing here can be made unwritable: {flagged.stderr.strip()}")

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
