"""Fighters' looks. Each skin gives an atlas of parts, a portrait and a bust, which load apart from each other."""

import math
import xml.etree.ElementTree as ET

import atlas
import svg
import wardrobe
from job import Job

PART_SCALE = 1.5
# Portraits and busts are views of the upper body at rest, in rig units around the waist.
PORTRAIT = 'width="128" height="128" viewBox="-54 -174 120 120"'
BUST = 'width="220" height="260" viewBox="-85 -208 176 208"'
NECK = "translate(4 -82)"
NAPE = "translate(-12 -80)"
BEHIND = [
    ("halo", NECK),
    ("wing", "translate(18 -62) scale(-.85 1)"),
    ("wing", "translate(-18 -62)"),
    ("pack", NAPE),
    ("cape", f"{NAPE} rotate(-35)"),
    ("scarf", f"{NAPE} rotate(-15)"),
]
BODY = [
    ("plume", NECK),
    ("upper", "translate(32 -64) rotate(-20)"),
    ("fore", "translate(32 -64) rotate(-20) translate(0 46) rotate(12)"),
    ("pad", "translate(32 -64) rotate(-7) scale(-.9 .9)"),
    ("torso", ""),
    ("pelvis", ""),
    ("upper", "translate(-31 -62) rotate(22)"),
    ("fore", "translate(-31 -62) rotate(22) translate(0 46) rotate(-24)"),
    ("pad", "translate(-31 -62) rotate(8)"),
    ("head", NECK),
]
# A bust has no frame to hide a cut, so back pieces fade out before they reach its edges.
FADE = """<linearGradient id="sides"><stop/><stop offset=".09" stop-color="#fff"/>
<stop offset=".91" stop-color="#fff"/><stop offset="1"/></linearGradient>
<linearGradient id="top" x2="0" y2=".06"><stop/><stop offset="1" stop-opacity="0"/></linearGradient>
<mask id="edges"><path d="M-85-208H91V0H-85Z" fill="url(#sides)"/><path d="M-85-208H91V0H-85Z" fill="url(#top)"/></mask>"""


def jobs(assets):
    if not (assets / "rigs/skins").is_dir():
        return []
    cast = wardrobe.Wardrobe(assets / "rigs")
    # A job holds all that its skin is made of, so redrawing a helmet bakes only those who wear it.
    return [Job(name, [], bake, (path, name, cast.skin(name))) for name, path in cast.sources.items()]


def bake(out, path, name, skin):
    sprites = {sprite.name.rpartition("/")[2]: sprite for sprite in svg.render(path, f"skin/{name}", sheet(skin))}
    atlas.write(out, f"skin/{name}", [sprites[part] for part in skin.parts])
    for view in ("portrait", "bust"):
        sprites[view].name = f"{view}/{name}"
        atlas.write(out, f"{view}/{name}", [sprites[view]])


def sheet(skin):
    painted = "".join(f'<g id="{part}-art">{wardrobe.paint(skin, part)}</g>' for part in skin.parts)
    parts = "".join(_part(part, drawings) for part, drawings in skin.parts.items())
    behind, body = _assemble(skin, BEHIND), _assemble(skin, BODY)
    return ET.fromstring(f"""<svg xmlns="{svg.NAMESPACE[1:-1]}"><defs>{painted}{FADE}</defs>{parts}
        <svg id="portrait" {PORTRAIT}>{body}</svg>
        <svg id="bust" {BUST} data-scale="1.5"><g mask="url(#edges)">{behind}</g>{body}</svg></svg>""")


def _part(part, drawings):
    left, top, right, bottom = wardrobe.bounds(drawings)
    left, top = math.floor(left) - 2, math.floor(top) - 2
    width, height = math.ceil(right) + 2 - left, math.ceil(bottom) + 2 - top
    return (f'<svg id="{part}" viewBox="{left} {top} {width} {height}" data-pivot="0 0" data-scale="{PART_SCALE}">'
            f'<use href="#{part}-art"/></svg>')


def _assemble(skin, placings):
    return "".join(f'<use href="#{part}-art" transform="{place}"/>' for part, place in placings if part in skin.parts)
