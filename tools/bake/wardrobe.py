"""The drawings in rigs/parts/ and the recipes in rigs/skins/, and how a drawing is inked and coloured."""

import json
from typing import NamedTuple

import svg
from job import BakeError

INK = "#150d2e"
OUTLINE_WIDTH = 6
LINE_WIDTH = 1.9
REQUIRED_PARTS = ("head", "torso", "pelvis", "pad", "upper", "fore", "fist", "palm", "thigh", "shin", "boot")


class Shape(NamedTuple):
    classes: tuple  # a colour role, then how it is drawn; see docs/skins.md
    paths: dict  # the outline under "", its details under their classes


class Drawing(NamedTuple):
    box: tuple  # left, top, right, bottom, around the joint
    shapes: tuple
    scale: float = 1


class Skin(NamedTuple):
    colours: dict  # role: (base, shadow, rim light)
    parts: dict  # part: its drawings, back to front


class Wardrobe:
    def __init__(self, rigs):
        self.libraries = {path.stem: _read_library(path) for path in sorted((rigs / "parts").glob("*.svg"))}
        folder = rigs / "skins"
        self.tones, self.palettes = _read_json(folder / "tones.json"), _read_json(folder / "palettes.json")
        self.recipes = _read_json(folder / "builds.json")
        self.sources = {}
        for path in (folder / "heroes.json", folder / "opponents.json"):
            recipes = _read_json(path)
            self.recipes |= recipes
            self.sources |= dict.fromkeys(recipes, path)

    def skin(self, name):
        try:
            recipe = self._flatten(name)
            roles = self.palettes[recipe.pop("palette")] | recipe.pop("recolour")
            parts = {part: self._stack(part, words) for part, words in recipe.items() if words}
            colours = {role: tuple(self.tones[tone]) for role, tone in roles.items()}
        except KeyError as error:
            raise BakeError(self.sources[name], f"cannot find {error}", name) from None
        except (ValueError, RecursionError) as error:
            raise BakeError(self.sources[name], str(error), name) from None
        if missing := [part for part in REQUIRED_PARTS if part not in parts]:
            raise BakeError(self.sources[name], f"has no {', '.join(missing)}", name)
        return Skin(colours, parts)

    def _flatten(self, name):
        """A recipe laid over the one that it is like."""
        own = dict(self.recipes[name])
        base = self._flatten(own.pop("like")) if "like" in own else {"recolour": {}}
        return base | own | {"recolour": base["recolour"] | own.get("recolour", {})}

    def _stack(self, part, words):
        named = (word.partition("@") for word in words.split())
        return tuple(self.libraries[part][name]._replace(scale=float(scale or 1)) for name, _, scale in named)


def paint(skin, part):
    """SVG markup for one part of a skin. Its ids start with the part's name."""
    return "".join(_paint_drawing(one, skin.colours, f"{part}{i}-") for i, one in enumerate(skin.parts[part]))


def bounds(drawings):
    sides = list(zip(*([side * one.scale for side in one.box] for one in drawings)))
    return min(sides[0]), min(sides[1]), max(sides[2]), max(sides[3])


def _paint_drawing(drawing, colours, prefix):
    # Ink keeps its weight however a drawing is scaled.
    outline, line = OUTLINE_WIDTH / drawing.scale, LINE_WIDTH / drawing.scale
    silhouette = "".join(f'<path d="{shape.paths[""]}"/>' for shape in drawing.shapes if "outlined" in shape.classes)
    shapes = "".join(_paint_shape(shape, colours, f"{prefix}{i}") for i, shape in enumerate(drawing.shapes))
    return (f'<g transform="scale({drawing.scale})" stroke-width="{line}" stroke-linejoin="round" stroke-linecap="round">'
            f'<g fill="{INK}" stroke="{INK}" stroke-width="{outline}">{silhouette}</g>{shapes}</g>')


def _paint_shape(shape, colours, clip):
    def path(style, detail=""):
        return f'<path d="{shape.paths[detail]}" {style}/>' if detail in shape.paths else ""

    inked = f'fill="none" stroke="{INK}"'
    if "black" in shape.classes:
        return path(f'fill="{INK}"')
    if "seam" in shape.classes:
        return path(inked)
    base, shadow, rim = colours[shape.classes[0]]
    if "paint" in shape.classes:
        return path(f'fill="{base}"')
    if "flat" in shape.classes:
        return path(f'fill="{base}" stroke="{INK}"')
    if "light" in shape.classes:
        bloom = path(f'fill="none" stroke="{shadow}" stroke-width="3" stroke-opacity=".55"')
        return bloom + path(f'fill="{base}"') + path('fill="#fff"', "core")
    if "shade" in shape.paths:
        face = path(f'fill="{base}"') + path(f'fill="{shadow}"', "shade")
    else:  # The plate's own outline, slid toward the light, leaves a crescent of shadow.
        face = path(f'fill="{shadow}"') + path(f'fill="{base}" transform="translate(5 -4)"')
    face += path('fill="#fffbe8" fill-opacity=".55"', "shine")
    if "rimmed" in shape.classes:
        face += path(f'fill="none" stroke="{rim}" stroke-width="3.4" transform="translate(1.8 1)"')
    face += path(inked, "seam")
    return f'<clipPath id="{clip}">{path("")}</clipPath><g clip-path="url(#{clip})">{face}</g>{path(inked)}'


def _read_library(path):
    library = {}
    for symbol in svg.parse(path).iter(svg.NAMESPACE + "symbol"):
        try:
            left, top, width, height = map(float, symbol.get("viewBox", "").split())
        except ValueError:
            raise BakeError(path, "needs a viewBox", f'<symbol id="{symbol.get("id")}">') from None
        library[symbol.get("id")] = Drawing((left, top, left + width, top + height), tuple(map(_read_shape, symbol)))
    return library


def _read_shape(element):
    paths = {child.get("class", ""): child.get("d") for child in element} or {"": element.get("d")}
    return Shape(tuple(element.get("class", "").split()), paths)


def _read_json(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError) as error:
        raise BakeError(path, str(error)) from None
