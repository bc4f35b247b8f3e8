"""Bakes each drawing under content/art/rigs/ into a sprite for each part, a rig, and the stills made from it."""

import functools
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from typing import Optional

import motions
import sprites
import svg
from bounds import Box, box_of
from jobs import BakeError, json_job, shown

FOLDER = svg.ART / "rigs"
FRAMES = svg.ART / "rig_frames"
FACING_LEFT = ("enemy", "boss", "death")
# The joint on the ground that carries every part without another parent.
ROOT_JOINT = "figure"
PIXELS_PER_UNIT = 1.4
# Room for the outline and the soft shadow of the finish.
MARGIN = 6
SHADOW = "figure/shadow"
SHADOW_WIDTH = 150
PLAYER_CARD = [-215, 230]
# Frames expect their subject in a square of this side.
SUBJECT_SIDE = 512
STILL_BOX = Box(-190, -372, 380, 392)
STILL_ZOOM = 1.7

ET.register_namespace("", "http://www.w3.org/2000/svg")


@dataclass
class Part:
    name: str
    parent: str
    pivot: list
    additive: bool
    # None for a bare joint.
    box: Optional[Box]
    markup: str


class Drawing:
    """One source file. It faces right with its origin on the ground, whichever way the rig will face."""

    def __init__(self, source):
        self.source = source
        self.name = source.relative_to(FOLDER).with_suffix("").as_posix()
        self.kind = self.name.partition("/")[0]
        self.side = -1 if self.kind in FACING_LEFT else 1
        self.root = svg.parse(source)
        self.parts = [self._part(group) for group in self.root.findall("{*}g")]
        self.defs = "".join(_markup(defs) for defs in self.root.findall("{*}defs"))

    def numbers(self, attribute, count, default=None):
        return svg.numbers(self.root, attribute, count, self.source, default)

    def fail(self, reason):
        raise BakeError(f"{shown(self.source)}: {reason}")

    def faced(self, box):
        """Where a box of the drawing lies once the figure faces its way."""
        return box if self.side > 0 else box._replace(x=-box.x - box.width)

    def picture(self, parts):
        """The markup of some parts, facing the rig's way."""
        body = "".join(part.markup for part in parts)
        return f'{self.defs}<g transform="scale({self.side} 1)">{body}</g>'

    def _part(self, group):
        name = group.get("id") or self.fail("every part needs an id")
        try:
            box = box_of([group], MARGIN)
            filters = "".join(_finish(piece, f"{name}-{index}") for index, piece in enumerate(group))
        except ValueError as error:
            self.fail(f'in the part "{name}", {error}')
        pivot = svg.numbers(group, "data-pivot", 2, self.source, [0, 0])
        parent = group.get("data-parent", ROOT_JOINT)
        return Part(name, parent, pivot, "data-additive" in group.attrib, box, filters + _markup(group))


def plan():
    for source in sorted(FOLDER.rglob("*.svg")):
        drawing = Drawing(source)
        yield json_job("rigs", drawing.name, f"{drawing.name}.json", source, rig_of(drawing))
        yield from (_part_job(drawing, part) for part in drawing.parts if part.box)
        yield from _still_jobs(drawing)


def rig_of(drawing):
    motion = motions.load(drawing.root.get("data-motion") or drawing.fail("data-motion is missing"))
    parts = [{"name": ROOT_JOINT, "position": [0, 0]}, *_jointed(drawing), *_footing(drawing)]
    clips = motions.clips_for(motion, [part["name"] for part in parts], drawing.side < 0)
    return {"parts": parts, "start": motion["start"], "clips": clips}


def _jointed(drawing):
    """The parts as a rig lists them: parents first, each placed from its parent's pivot."""
    pivots = {ROOT_JOINT: [0, 0]}
    waiting = list(enumerate(drawing.parts, 1))
    while waiting:
        ready = [(order, part) for order, part in waiting if part.parent in pivots]
        if not ready:
            drawing.fail(f'the part "{waiting[0][1].name}" does not hang from the figure')
        for order, part in ready:
            if part.name in pivots:
                drawing.fail(f'two parts are called "{part.name}"')
            waiting.remove((order, part))
            x, y = pivots[part.name] = [part.pivot[0] * drawing.side, part.pivot[1]]
            parent_x, parent_y = pivots[part.parent]
            entry = {"name": part.name, "parent": part.parent, "position": [x - parent_x, parent_y - y], "order": order}
            if part.box:
                box = drawing.faced(part.box)
                pivot = [round((x - box.x) / box.width, 4), round(1 - (y - box.y) / box.height, 4)]
                entry |= {"sprite": f"{drawing.name}/{part.name}", "pivot": pivot, "additive": part.additive}
            yield entry


def _footing(drawing):
    """The ground shadow and the anchors of whatever has a stature."""
    stature = drawing.numbers("data-stature", 2, [])
    if not stature:
        return []
    width, height = stature
    spread = round(width / SHADOW_WIDTH, 2)
    anchors = {"top": [0, height], "footLeft": [-width / 2, 0], "footRight": [width / 2, 0]}
    if drawing.kind == "hero":
        anchors["playerCard"] = PLAYER_CARD
    shadow = {"name": "shadow", "sprite": SHADOW, "position": [0, 0], "pivot": [0.5, 0.5], "scale": [spread, 1]}
    return [{**shadow, "order": 0}, *({"name": name, "position": position} for name, position in anchors.items())]


def _part_job(drawing, part):
    text = _document(drawing.faced(part.box), drawing.picture([part]))
    (scale,) = drawing.numbers("data-scale", 1, [PIXELS_PER_UNIT])
    return svg.sprite_job(f"{drawing.name}/{part.name}", drawing.source, text, list(part.box[2:]), scale)


def _still_jobs(drawing):
    short_name = drawing.source.stem
    if drawing.kind == "hero":
        figure = drawing.picture(drawing.parts)
        size = [round(side * STILL_ZOOM) for side in STILL_BOX[2:]]
        locked = f'{_filter("silhouette", "silhouette", STILL_BOX)}<g filter="url(#silhouette)">{figure}</g>'
        for suffix, body in (("", figure), ("_locked", locked)):
            yield svg.sprite_job(f"still/{short_name}{suffix}", drawing.source, _document(STILL_BOX, body), size, 1)
    if face := drawing.numbers("data-face", 3, []):
        x, y, radius = face
        yield _framed(drawing, "portrait", Box(x - radius, y - radius, 2 * radius, 2 * radius))
    if drawing.kind in ("prop", "death"):
        side = max(*drawing.numbers("data-stature", 2), 240)
        yield _framed(drawing, "tableau", Box(-side // 2, -side, side, side))


def _framed(drawing, frame, square):
    square = drawing.faced(square)
    placing = f"scale({SUBJECT_SIDE / square.width:.4f}) translate({-square.x} {-square.y})"
    subject = f'<g id="subject" transform="{placing}">{drawing.picture(drawing.parts)}</g>'
    return sprites.job_for(f"{frame}/{drawing.source.stem}", FRAMES / f"{frame}.svg", subject)


def _finish(piece, filter_id):
    """Gives a piece the finish that its class names. Filters are slow, so each covers its own piece and no more."""
    finish = piece.get("class")
    if finish is None:
        return ""
    piece.set("filter", f"url(#{filter_id})")
    return _filter(finish, filter_id, box_of([piece], MARGIN))


def _filter(finish, filter_id, box):
    if finish not in _finishes():
        raise ValueError(f'no finish is called "{finish}"')
    region = f'filterUnits="userSpaceOnUse" x="{box.x}" y="{box.y}" width="{box.width}" height="{box.height}"'
    return f'<filter id="{filter_id}" {region} color-interpolation-filters="sRGB">{_finishes()[finish]}</filter>'


@functools.cache
def _finishes():
    return {each.get("id"): "".join(map(_markup, each)) for each in svg.parse(FRAMES / "finishes.svg")}


def _document(box, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">{body}</svg>'


def _markup(element):
    return ET.tostring(element, encoding="unicode")
