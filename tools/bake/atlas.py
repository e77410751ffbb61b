"""Packs sprites into texture pages, and writes the index from which the game finds its pictures."""

import json
import math
from dataclasses import dataclass

from PIL import Image

PAGE_SIZE = 2048
# Small pictures share pages no larger than this, so that a screen showing a few of a sheet loads only some of it.
SHARED_PAGE_SIZE = 1024
# The game halves a page up to twice for pictures drawn small; cells stay apart if they keep to this grid.
GRID = 4
# Transparent pixels kept around a trimmed sprite, so that its edge is filtered like the rest of it.
FRINGE = 2
# A sprite with more pixels gets a page to itself, which is loaded only while it is shown.
MAX_SHARED_PIXELS = 400 * 400


@dataclass
class Sprite:
    name: str
    image: Image.Image
    size: tuple  # in canvas units
    pivot: tuple = (0.5, 0.5)  # a share of the size, from the bottom left
    slice: tuple = None  # left, top, right, bottom, in canvas units


def pack(sizes, limit):
    """Shelves rectangles, tallest first. Gives a list of pages, each (size, {index: position})."""
    area = sum(w * h for w, h in sizes)
    width = max([min(limit, math.isqrt(area) * 5 // 4)] + [w for w, _ in sizes])
    pages = []
    x = y = shelf = 0
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        w, h = sizes[index]
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        if not pages or y + h > limit:
            pages.append({})
            x = y = shelf = 0
        pages[-1][index] = (x, y)
        x, shelf = x + w, max(shelf, h)
    return [(tuple(max(at[axis] + sizes[i][axis] for i, at in page.items()) for axis in (0, 1)), page) for page in pages]


def write(out, name, sprites):
    """Writes pictures/<name>.json and its pages."""
    cuts = [_Cut(sprite) for sprite in sprites]
    groups = [([cut for cut in cuts if cut.is_small()], SHARED_PAGE_SIZE)]
    groups += [([cut], PAGE_SIZE) for cut in cuts if not cut.is_small()]
    index = {"pages": [], "pictures": {}}
    (out / "pictures" / name).parent.mkdir(parents=True, exist_ok=True)
    for group, limit in groups:
        for size, places in pack([cut.cell for cut in group], limit):
            number = len(index["pages"])
            page = Image.new("RGBA", size)
            for member, at in places.items():
                page.paste(group[member].padded(), at)
                index["pictures"][group[member].sprite.name] = group[member].entry(number, at)
            file = f"pictures/{name}.{number}.png"
            page.save(out / file, compress_level=1)
            index["pages"].append({"file": file, "size": size})
    (out / f"pictures/{name}.json").write_text(json.dumps(index, separators=(",", ":")))


class _Cut:
    """A sprite without its transparent margins, and the cell that it takes on a page."""

    def __init__(self, sprite):
        self.sprite = sprite
        width, height = sprite.image.size
        alpha = sprite.image.getchannel("A")
        self.opaque = alpha.getextrema()[0] == 255
        left, top, right, bottom = alpha.getbbox() or (0, 0, 1, 1)
        self.box = (max(left - FRINGE, 0), max(top - FRINGE, 0), min(right + FRINGE, width), min(bottom + FRINGE, height))
        self.image = sprite.image.crop(self.box)
        self.cell = tuple((math.ceil(side / GRID) + 2) * GRID for side in self.image.size)

    def is_small(self):
        return self.image.width * self.image.height <= MAX_SHARED_PIXELS

    def padded(self):
        """The cell, with the image's edge pixels repeated outwards so that filtering never reads a neighbour."""
        (w, h), (cell_w, cell_h) = self.image.size, self.cell
        cell = Image.new("RGBA", self.cell)
        cell.paste(self.image, (GRID, GRID))

        def smear(edge, to):
            cell.paste(cell.crop(edge).resize((to[2] - to[0], to[3] - to[1]), Image.NEAREST), to)

        smear((GRID, 0, GRID + 1, cell_h), (0, 0, GRID, cell_h))
        smear((GRID + w - 1, 0, GRID + w, cell_h), (GRID + w, 0, cell_w, cell_h))
        smear((0, GRID, cell_w, GRID + 1), (0, 0, cell_w, GRID))
        smear((0, GRID + h - 1, cell_w, GRID + h), (0, GRID + h, cell_w, cell_h))
        return cell

    def entry(self, page, at):
        width, height = self.sprite.image.size
        left, top, right, bottom = self.box
        ink = (left / width, 1 - bottom / height, right / width, 1 - top / height)
        entry = {
            "page": page,
            "pixels": (at[0] + GRID, at[1] + GRID, *self.image.size),
            "size": self.sprite.size,
            "pivot": [round(share, 5) for share in self.sprite.pivot],
            "ink": [round(share, 5) for share in ink],
        }
        if self.sprite.slice:
            entry["slice"] = self.sprite.slice
        if self.opaque:
            entry["opaque"] = True
        return entry
