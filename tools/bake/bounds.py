"""Finds the box that SVG shapes cover, so that the parts of a rig can be baked without empty margins."""

import math
import re
from typing import NamedTuple

NUMBER = r"[-+]?(?:\d*\.\d+|\d+)(?:e[-+]?\d+)?"
ARGUMENTS = {"m": 2, "l": 2, "h": 1, "v": 1, "c": 6, "q": 4}
GLYPH_SIDE = 512
CURVE_STEPS = 6


class Box(NamedTuple):
    """In SVG coordinates: y grows downward."""

    x: int
    y: int
    width: int
    height: int

    def __str__(self):
        return f"{self.x} {self.y} {self.width} {self.height}"


def box_of(elements, margin=0):
    """The whole-numbered box around the elements, or none if they draw nothing. Raises ValueError."""
    points = [point for element in elements for point in _points(element)]
    if not points:
        return None
    xs, ys = zip(*points)
    left, top = math.floor(min(xs) - margin), math.floor(min(ys) - margin)
    return Box(left, top, math.ceil(max(xs) + margin) - left, math.ceil(max(ys) + margin) - top)


def _points(element):
    if element.get("clip-path"):
        return []  # Clipped detail lies within a shape that is measured itself.
    points = _own_points(element)
    if reach := float(element.get("stroke-width", 0)) / 2:
        points = [(x + side, y + side) for x, y in points for side in (-reach, reach)]
    for name, arguments in reversed(re.findall(r"(\w+)\(([^)]*)\)", element.get("transform", ""))):
        values = [float(word) for word in re.findall(NUMBER, arguments)]
        points = [_transformed(point, name, values) for point in points]
    return points


def _own_points(element):
    def value(name, default=0):
        return float(element.get(name, default))

    def corners(x, y, width, height):
        return [(x, y), (x + width, y), (x, y + height), (x + width, y + height)]

    tag = element.tag.rpartition("}")[2]
    if tag == "g":
        return [point for child in element for point in _points(child)]
    if tag == "path":
        return list(_path_points(element.get("d", "")))
    if tag == "rect":
        return corners(value("x"), value("y"), value("width"), value("height"))
    if tag in ("circle", "ellipse"):
        rx, ry = value("rx", value("r")), value("ry", value("r"))
        return corners(value("cx") - rx, value("cy") - ry, 2 * rx, 2 * ry)
    if tag == "use" and element.get("href", "").startswith("#icon-"):
        return corners(value("x"), value("y"), GLYPH_SIDE, GLYPH_SIDE)
    if tag in ("clipPath", "linearGradient", "radialGradient", "title"):
        return []
    raise ValueError(f"<{tag}> cannot be measured")


def _path_points(data):
    here = start = (0, 0)
    for letter, arguments in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        kind = letter.lower()
        if kind == "z":
            here = start
            continue
        if kind not in ARGUMENTS:
            raise ValueError(f'the path command "{letter}" cannot be measured')
        values = [float(word) for word in re.findall(NUMBER, arguments)]
        for first in range(0, len(values), ARGUMENTS[kind]):
            controls = _controls(letter, values[first : first + ARGUMENTS[kind]], here)
            if len(controls) > 1:
                yield from (_on_curve([here, *controls], step / CURVE_STEPS) for step in range(1, CURVE_STEPS))
            here = controls[-1]
            if kind == "m" and first == 0:
                start = here
            yield here


def _controls(letter, values, here):
    x, y = here if letter.islower() else (0, 0)
    if letter in "hH":
        return [(x + values[0], here[1])]
    if letter in "vV":
        return [(here[0], y + values[0])]
    return [(x + dx, y + dy) for dx, dy in zip(values[::2], values[1::2], strict=True)]


def _on_curve(points, t):
    while len(points) > 1:
        points = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return points[0]


def _transformed(point, name, values):
    x, y = point
    if name == "translate":
        return x + values[0], y + (values[1] if len(values) > 1 else 0)
    if name == "scale":
        return x * values[0], y * values[-1]
    if name == "rotate":
        cx, cy = values[1:] or (0, 0)
        sin, cos = math.sin(math.radians(values[0])), math.cos(math.radians(values[0]))
        return cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos
    raise ValueError(f'the transform "{name}" cannot be measured')
