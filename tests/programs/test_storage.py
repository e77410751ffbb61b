"""The player's data folder through a damaged file and a full disk, as the game itself meets them."""

import errno
import json
import os
import random
import shutil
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

    def test_a_full_disk_is_reported_keeps_the_game_running_and_loses_nothing(self):
        if os.geteuid() != 0:
            self.skipTest("a small disk of its own needs root to mount")
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", self.data], capture_output=True)
        if mounted.returncode:
            self.skipTest(f"no small disk can be mounted: {mounted.stderr.strip()}")
        self.addCleanup(subprocess.run, ["umount", "-l", self.data], check=True)
        stored = self.save()

        filler = self.data / "filler"
        with filler.open("wb", buffering=0) as room:
            try:
                while True:
                    room.write(bytes(4096))
            except OSError as full:
                self.assertEqual(full.errno, errno.ENOSPC)
        errors = self.play("start", "wait 2", "monkey 60", "get /errors")[-1]
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("Progress cannot be saved", errors[0])

        filler.unlink()
        found, errors = self.play("start", "wait 2", "get /prefs", "get /errors")[-2:]
        self.assertEqual(errors, [])
        self.assertEqual(sorted(set(stored) - set(found)), [])
        self.assertEqual(found["marker"], 7)
