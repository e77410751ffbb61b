"""The three typefaces, taken from the package fonts-roboto-unhinted."""

import shutil
from pathlib import Path

from job import Job

INSTALLED = Path("/usr/share/fonts/truetype/roboto/unhinted")
FONTS = {
    "title": "RobotoTTF/Roboto-BlackItalic.ttf",
    "label": "RobotoCondensed-BoldItalic.ttf",
    "body": "RobotoCondensed-MediumItalic.ttf",
}


def jobs(_assets):
    return [Job(name, [INSTALLED / file], bake, (INSTALLED / file, name)) for name, file in FONTS.items()]


def bake(out, path, name):
    (out / "fonts").mkdir()
    shutil.copyfile(path, out / f"fonts/{name}.ttf")
