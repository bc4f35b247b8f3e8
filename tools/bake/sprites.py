"""Every SVG under content/art/ that is not a rig, a scene or a frame is a sprite, named by its path."""

import svg

OTHER_FOLDERS = ("icon_styles", "rig_frames", "rigs", "scene")


def plan():
    for source in sorted(svg.ART.rglob("*.svg")):
        relative = source.relative_to(svg.ART)
        if relative.parts[0] not in OTHER_FOLDERS:
            yield job_for(relative.with_suffix("").as_posix(), source)


def job_for(name, source, defs=""):
    root = svg.parse(source)
    size = svg.numbers(root, "viewBox", 4, source)[2:]
    (scale,) = svg.numbers(root, "data-scale", 1, source, [1])
    nine_slice = svg.numbers(root, "data-slice", 4, source, [])
    text = svg.with_defs(source.read_text(encoding="utf-8"), defs)
    return svg.sprite_job(name, source, text, size, scale, nine_slice, lossy="data-lossy" in root.attrib)
