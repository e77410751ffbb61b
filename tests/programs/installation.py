"""The built programs, installed into a temporary folder for one test."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["GALEMASK_BUILD"])
PATIENCE = 120


class InstalledTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.folder], check=True, capture_output=True)
        self.assets = self.folder / "share/galemask/assets"
        self.data = self.folder / "data"

    def boot_into_probe_scene(self):
        shutil.copytree(Path(__file__).parent / "scenes", self.assets / "scenes", dirs_exist_ok=True)
