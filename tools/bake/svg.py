"""Turns SVG documents into sprites. A document is one picture, or a sheet of <svg id="..."> children."""

import io
import xml.etree.ElementTree as ET

from PIL import Image

import atlas
from job import BakeError, run_tool

NAMESPACE = "{http://www.w3.org/2000/svg}"
SMALL_SIDE = 256
SMALL_SCALE = 1.5
MAX_PIXELS_A_SIDE = 4096
# Every filter costs a surface as large as the whole canvas, so a big sheet is drawn in several runs.
CANVAS_SIZE = 1024
CANVAS_GAP = 2

ET.register_namespace("", NAMESPACE[1:-1])


def parse(path):
    """The root element of any XML file."""
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as error:
        line, column = error.position
        raise BakeError(path, error.msg.partition(":")[0], f"{line}:{column + 1}") from None


def sheet_members(root):
    return [child for child in root.findall(NAMESPACE + "svg") if child.get("id")]


class Frame:
    """The measures of one picture, read from its <svg> element."""

    def __init__(self, path, name, element):
        self.path, self.name, self.element = path, name, element
        view = self._numbers("viewBox", 4)
        self.size = (self._number("width", view and view[2]), self._number("height", view and view[3]))
        if not all(side and side > 0 for side in (*self.size, *(view or ())[2:])):
            raise self._error("needs a width and a height above zero")
        left, top, width, height = view or (0, 0, *self.size)
        x, y = self._numbers("data-pivot", 2) or (left + width / 2, top + height / 2)
        self.pivot = ((x - left) / width, 1 - (y - top) / height)
        self.slice = self._numbers("data-slice", 4)
        if self.slice and any(self.slice[axis] + self.slice[axis + 2] > self.size[axis] for axis in (0, 1)):
            raise self._error("data-slice leaves no middle")
        scale = self._number("data-scale", SMALL_SCALE if max(self.size) <= SMALL_SIDE else 1)
        self.pixels = tuple(max(1, round(side * scale)) for side in self.size)
        if max(self.pixels) > MAX_PIXELS_A_SIDE:
            raise self._error(f"is over {MAX_PIXELS_A_SIDE} pixels a side; lower its data-scale")

    def placed(self, at):
        """The element in a group that makes it fill whole pixels from that point on."""
        self.element.set("width", str(self.size[0]))
        self.element.set("height", str(self.size[1]))
        scale = [pixels / side for pixels, side in zip(self.pixels, self.size)]
        back = (-self._number("x", 0), -self._number("y", 0))
        group = ET.Element(NAMESPACE + "g", transform=f"translate{at} scale{tuple(scale)} translate{back}")
        group.append(self.element)
        return group

    def cut(self, canvas, at):
        image = canvas.crop((*at, at[0] + self.pixels[0], at[1] + self.pixels[1]))
        return atlas.Sprite(self.name, image, self.size, self.pivot, self.slice)

    def _error(self, message):
        return BakeError(self.path, message, f'<svg id="{self.element.get("id")}">' if self.element.get("id") else "<svg>")

    def _number(self, attribute, default):
        return (self._numbers(attribute, 1) or (default,))[0]

    def _numbers(self, attribute, count):
        text = self.element.get(attribute)
        if text is None:
            return None
        try:
            numbers = tuple(float(word.removesuffix("px")) for word in text.replace(",", " ").split())
        except ValueError:
            numbers = ()
        if len(numbers) != count:
            raise self._error(f'{attribute}="{text}" is not {count} number{"s" * (count > 1)}')
        return numbers


def render(path, name, root=None):
    """The sprite <name>, or a sheet's sprites <name>/<id>. A root that is given stands in for the file's own."""
    root = parse(path) if root is None else root
    if root.tag != NAMESPACE + "svg":
        raise BakeError(path, f'the root is not <svg xmlns="{NAMESPACE[1:-1]}">', 1)
    members = sheet_members(root)
    frames = [Frame(path, f"{name}/{member.get('id')}", member) for member in members] or [Frame(path, name, root)]
    _check_ids(path, members)
    sprites = []
    for size, places in atlas.pack([[side + CANVAS_GAP for side in frame.pixels] for frame in frames], CANVAS_SIZE):
        canvas = _draw(path, root if members else ET.Element("empty"), size, {frames[i]: at for i, at in places.items()})
        sprites += [frames[index].cut(canvas, at) for index, at in places.items()]
    return sprites


def _check_ids(path, members):
    ids = [member.get("id") for member in members]
    for repeated in (one for one in ids if ids.count(one) > 1):
        raise BakeError(path, "two pictures have this id", f'<svg id="{repeated}">')


def _draw(path, sheet, size, places):
    """Draws frames side by side. The rest of their sheet comes along unseen, as they may refer to it."""
    attributes = sheet.attrib | {"width": str(size[0]), "height": str(size[1]), "viewBox": "0 0 %d %d" % size}
    document = ET.Element(NAMESPACE + "svg", attributes)
    drawn = [frame.element for frame in places]
    ET.SubElement(document, NAMESPACE + "defs").extend([child for child in sheet if child not in drawn])
    document.extend([frame.placed(at) for frame, at in places.items()])
    png = run_tool(path, ["rsvg-convert"], stdin=ET.tostring(document))
    return Image.open(io.BytesIO(png)).convert("RGBA")
