"""Turns a motion set (content/art/motions/) into the clips of one rig.

A set speaks of roles, not of parts: the role "flame" moves the parts "flame", "flame_2" and so on, and a role
that a rig lacks is passed over. That lets one set serve every figure of a body plan.
"""

import functools
import json
import math
import re

import svg
from jobs import BakeError, shown

FOLDER = svg.ART / "motions"
AT_REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1}
MIRRORED = ("x", "rotation")
KEYS_PER_WAVE = 8
# The numbered parts of a role follow one another by this share of a wave.
WAVE_LAG = 0.37


@functools.cache
def load(name):
    """The set `name`, laid over the set that it extends."""
    source = FOLDER / f"{name}.json"
    try:
        own = json.loads(re.sub(r"^\s*//.*$", "", source.read_text(), flags=re.MULTILINE))
    except (OSError, ValueError) as error:
        raise BakeError(f"{shown(source)}: {error}") from None
    base = load(own["extends"]) if "extends" in own else {}
    return {**base, **own, "clips": {**base.get("clips", {}), **own.get("clips", {})}}


def clips_for(motion, parts, mirrored):
    return {name: _clip(clip, motion, parts, mirrored) for name, clip in motion["clips"].items()}


def _clip(clip, motion, parts, mirrored):
    seconds = clip["seconds"]
    tracks = {}
    for part in parts:
        role, number = re.fullmatch(r"(.*?)(?:_(\d+))?", part).groups()
        waves = {**motion.get("waves", {}).get(role, {}), **clip.get("waves", {}).get(role, {})}
        own = {key: _wave(key, wave, seconds, int(number or 0) * WAVE_LAG) for key, wave in waves.items()}
        own |= _posed(clip.get("poses", []), role) | clip.get("tracks", {}).get(role, {})
        for key, keys in own.items():
            share = motion.get("damping", {}).get(role, {}).get(key, 1)
            tracks.setdefault(part, {})[key] = _scaled(key, keys, -share if mirrored and key in MIRRORED else share)
    events = [{"time": time, "name": name} for name, time in clip.get("events", {}).items()]
    ending = {key: clip[key] for key in ("loop", "next") if key in clip}
    return {"seconds": seconds, **ending, "events": events, "tracks": tracks}


def _posed(poses, role):
    """A track for each property that some pose sets; the other poses hold it at rest."""
    keys = dict.fromkeys(key for pose in poses for key in pose.get(role, {}))
    return {
        key: [
            [pose["time"], pose.get(role, {}).get(key, AT_REST[key]), *([pose["ease"]] if "ease" in pose else [])]
            for pose in poses
        ]
        for key in keys
    }


def _wave(key, wave, seconds, lag):
    """Samples [amplitude, period, phase, offset], with the period fitted to the clip so that it loops."""
    amplitude, period, phase, offset = [*wave, 0, 0][:4]
    cycles = round(seconds / period)
    if cycles == 0:
        return [[0, AT_REST[key] + offset]]
    steps = cycles * KEYS_PER_WAVE

    def value(step):
        return AT_REST[key] + offset + amplitude * math.sin(math.tau * (step / KEYS_PER_WAVE + phase + lag))

    return [[round(seconds * step / steps, 3), round(value(step), 3), "linear"] for step in range(steps + 1)]


def _scaled(key, keys, factor):
    rest = AT_REST[key]
    return [[time, round(rest + (value - rest) * factor, 3), *ease] for time, value, *ease in keys]
