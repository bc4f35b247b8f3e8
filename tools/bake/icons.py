"""Bakes each "icon/STYLE/NAME" that a table or a source file names: the glyph NAME in the frame STYLE."""

import functools
import re

import sprites
import svg
from jobs import CONTENT, ROOT, BakeError, shown

STYLES = svg.ART / "icon_styles"
PACKAGE_LIST = ROOT / "package-lock.json"
SEARCHED = (CONTENT / "tables", ROOT / "src")
MENTION = re.compile(rb'"icon/([a-z_]+)/([\w-]+)"')


@functools.cache
def wanted():
    """Every (style, glyph) in use, with the first file that names it."""
    found = {}
    for path in (path for folder in SEARCHED for path in sorted(folder.rglob("*.*"))):
        for style, name in MENTION.findall(path.read_bytes()):
            found.setdefault((style.decode(), name.decode()), path)
    return found


def plan():
    for (style, name), user in wanted().items():
        frame = STYLES / f"{style}.svg"
        if not frame.exists():
            known = ", ".join(sorted(path.stem for path in STYLES.glob("*.svg")))
            raise BakeError(f'{shown(user)}: no icon style is called "{style}"; there are {known}')
        yield sprites.job_for(f"icon/{style}/{name}", frame, f'<g id="icon">{svg.glyph(name, user)}</g>')
