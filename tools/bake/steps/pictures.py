"""art/**.svg. A sheet is an atlas, and so are the small single pictures of a top-level folder."""

import collections

import atlas
import svg
from job import BakeError, Job


def jobs(assets):
    art = assets / "art"
    atlases = collections.defaultdict(list)
    for path in sorted(art.rglob("*.svg")):
        name = path.relative_to(art).with_suffix("").as_posix()
        atlases[name.partition("/")[0] + ".small" if is_small_picture(path) else name].append((path, name))
    return [Job(name, [path for path, _ in files], bake, (name, files)) for name, files in atlases.items()]


def is_small_picture(path):
    try:
        root = svg.parse(path)
        if svg.sheet_members(root):
            return False
        width, height = svg.Frame(path, "", root).pixels
        return width * height <= atlas.MAX_SHARED_PIXELS
    except BakeError:  # A job of its own reports the fault, while the others go on.
        return False


def bake(out, atlas_name, files):
    atlas.write(out, atlas_name, [sprite for path, name in files for sprite in svg.render(path, name)])
