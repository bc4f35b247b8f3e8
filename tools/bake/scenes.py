"""Bakes the pictures of content/art/scene/, in which `#rig-KIND-NAME` stands for that rig at rest."""

import re

import rigs
import sprites
import svg
from jobs import BakeError, shown


def plan():
    for source in sorted((svg.ART / "scene").glob("*.svg")):
        cast = sorted(set(re.findall(r'href="#rig-([a-z]+)-(\w+)"', source.read_text(encoding="utf-8"))))
        yield sprites.job_for(f"scene/{source.stem}", source, "".join(_actor(*rig, source) for rig in cast))


def _actor(kind, name, scene):
    source = rigs.FOLDER / kind / f"{name}.svg"
    if not source.exists():
        raise BakeError(f'{shown(scene)}: no rig is called "{kind}/{name}"')
    drawing = rigs.Drawing(source)
    # Drawings use the same ids, which must not meet in one picture.
    markup = re.sub(r'( id="|url\(#)', rf"\g<1>{name}-", drawing.picture(drawing.parts))
    return f'<g id="rig-{kind}-{name}">{markup}</g>'
