"""The baker redoes only what has changed, and says where a source is broken."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER = Path(__file__).resolve().parents[2] / "tools" / "bake" / "bake.py"


def picture(attributes='width="8" height="8"', body='<rect width="8" height="8"/>'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


class Baker(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out = root / "assets", root / "out"

    def write(self, name, text):
        (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / name).write_text(text)

    def bake(self):
        command = [sys.executable, "-B", BAKER, "--assets", self.assets, "--out", self.out, "--jobs", "2"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_only_what_changed_or_went_missing_is_baked_again(self):
        self.write("art/icon/dot.svg", picture())
        self.write("data/table.json", "[1]")
        self.bake()
        self.write("data/table.json", "[1]")
        self.assertEqual(self.bake().stdout, "")
        self.write("data/table.json", "[2]")
        self.assertEqual(self.bake().stdout, "Baked 1 assets\n")
        self.assertEqual((self.out / "data/table.json").read_text(), "[2]")
        next(self.out.rglob("*.png")).unlink()
        self.assertEqual(self.bake().stdout, "Baked 1 assets\n")

    def test_what_a_removed_source_made_is_removed(self):
        self.write("art/icon/dot.svg", picture())
        self.bake()
        (self.assets / "art/icon/dot.svg").unlink()
        self.bake()
        self.assertEqual(list((self.out / "pictures").iterdir()), [])

    def test_a_folder_of_other_files_is_left_alone(self):
        self.out.mkdir()
        (self.out / "diary.txt").touch()
        self.assertNotEqual(self.bake().returncode, 0)
        self.assertTrue((self.out / "diary.txt").exists())

    def test_each_broken_source_is_named_with_the_place_on_every_run(self):
        cases = {
            "ui/open.xml": ("<A>\n<B></A>", ":2:"),
            "data/comma.json": ("[1,\n\n]", ":3:1"),
            "art/torn.svg": ("\n<svg", ":2:"),
            "art/sheet.svg": (picture(body='<svg id="bar" width="8" height="8" data-slice="1 2"/>'), ':<svg id="bar">'),
            "art/flat.svg": (picture('width="0" height="8"'), ":<svg>"),
        }
        for name, (text, _) in cases.items():
            self.write(name, text)
        for result in (self.bake(), self.bake()):
            self.assertNotEqual(result.returncode, 0)
            for name, (_, place) in cases.items():
                self.assertIn(name + place, result.stderr)
