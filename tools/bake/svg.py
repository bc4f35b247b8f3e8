"""Reads SVG sources, lends them glyphs of the icon set, and renders them."""

import difflib
import functools
import json
import math
import re
import xml.etree.ElementTree as ET

from jobs import CONTENT, ROOT, BakeError, Job, run_tool, shown

ART = CONTENT / "art"
ICON_SET = ROOT / "node_modules/@iconify-json/game-icons/icons.json"
TO_WEBP = ["cwebp", "-quiet", "-q", "94", "-sharp_yuv", "-o", "-", "--", "-"]


def parse(source):
    try:
        return ET.fromstring(source.read_text(encoding="utf-8"))
    except ET.ParseError as error:
        raise BakeError(f"{shown(source)}: {error}") from None


def numbers(element, attribute, count, source, default=None):
    """The `count` numbers of an attribute, which only a default makes optional."""
    text = element.get(attribute)
    if text is None and default is not None:
        return default
    try:
        values = [float(word) for word in (text or "").replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(f"{shown(source)}: {attribute} must hold {count} number(s)")
    return [int(value) if value.is_integer() else value for value in values]


def glyph(name, source):
    """The shapes of an icon, in a box of 512 by 512, painted as the element that uses them says."""
    icons = _icon_set()
    if name not in icons:
        near = difflib.get_close_matches(name, icons, 5)
        raise BakeError(f'{shown(source)}: no icon is called "{name}"' + (f"; try {', '.join(near)}" if near else ""))
    return icons[name]["body"].replace(' fill="currentColor"', "")


def with_defs(text, defs):
    head, end, tail = text.rpartition("</svg>")
    return f"{head}<defs>{defs}</defs>{end}{tail}" if defs else text


def with_glyphs(text, source):
    """Defines every `#icon-NAME` that the picture refers to."""
    names = sorted(set(re.findall(r'href="#icon-([\w-]+)"', text)))
    return with_defs(text, "".join(f'<g id="icon-{name}">{glyph(name, source)}</g>' for name in names))


def sprite_job(name, source, text, size, scale, nine_slice=None, lossy=True):
    """A job that renders `text` as the sprite `name`, with `scale` pixels to a layout unit."""
    text = with_glyphs(text, source)
    width, height = (max(1, math.ceil(side * scale)) for side in size)

    def make(target):
        picture = run_tool(["rsvg-convert", "-w", width, "-h", height], text.encode())
        target.write_bytes(run_tool(TO_WEBP, picture) if lossy else picture)

    entry = {"size": size, **({"slice": nine_slice} if nine_slice else {})}
    file = f"{name}.webp" if lossy else f"{name}.png"
    return Job("art", name, file, source, [text, f"{width}x{height}"], make, entry)


@functools.cache
def _icon_set():
    if not ICON_SET.exists():
        raise BakeError("the icon set is not installed; run npm ci")
    return json.loads(ICON_SET.read_text(encoding="utf-8"))["icons"]
