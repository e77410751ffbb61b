"""The cast's looks, and how the baker turns a recipe into pictures."""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The opponents' rows before this one fight the story; the rest the tutorial and the tournament.
STORY_ROWS = 42
sys.path.insert(0, str(ROOT / "tools/bake"))

from job import BakeError
from steps import skins
from wardrobe import Wardrobe


class Skins(unittest.TestCase):
    def setUp(self):
        self.assets = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.rigs = shutil.copytree(ROOT / "assets/rigs", self.assets / "rigs")

    def skin_from(self, recipe):
        (self.rigs / "skins/opponents.json").write_text(json.dumps({"novice": recipe}))
        return Wardrobe(self.rigs).skin("novice")

    def digests(self):
        return {job.name: job.digest(self.assets) for job in skins.jobs(self.assets)}

    def test_no_two_skins_differ_only_in_colour(self):
        cast, seen = Wardrobe(self.rigs), {}
        for name in cast.sources:
            self.assertEqual(seen.setdefault(repr(sorted(cast.skin(name).parts.items())), name), name)

    def test_among_the_story_opponents_only_bosses_wear_a_halo(self):
        cast, rows = Wardrobe(self.rigs), json.loads((ROOT / "assets/data/ConfigFighter.json").read_text())
        for row in rows[:STORY_ROWS]:
            forms = row["level_data"].split(",")
            for form in forms:
                with self.subTest(form):
                    self.assertEqual("halo" in cast.skin(form).parts, len(forms) > 1)

    def test_a_recipe_changes_only_what_it_names(self):
        skin = self.skin_from({"like": "cinder_s", "scarf": None, "recolour": {"cloth": "jade"}})
        cast = Wardrobe(self.rigs)
        base = cast.skin("cinder_s")
        del base.parts["scarf"]
        self.assertEqual(skin.parts, base.parts)
        self.assertEqual(skin.colours, base.colours | {"cloth": tuple(cast.tones["jade"])})

    def test_a_broken_recipe_is_reported_by_name(self):
        for fault in ({"head": "teapot"}, {"pad": "round@big"}, {"boot": None}, {"like": "novice"}, {"palette": "plaid"}):
            with self.subTest(fault), self.assertRaisesRegex(BakeError, "opponents.json:novice"):
                self.skin_from({"like": "cinder_s"} | fault)

    def test_redrawing_a_part_bakes_only_those_who_wear_it(self):
        before, library = self.digests(), self.rigs / "parts/plume.svg"
        library.write_text(library.read_text().replace("cloth", "trim"))
        cast = Wardrobe(self.rigs)
        changed = {name for name, digest in self.digests().items() if digest != before[name]}
        self.assertEqual(changed, {name for name in cast.sources if "plume" in cast.skin(name).parts})


if __name__ == "__main__":
    unittest.main()
