"""Bakes content/sound/ into Ogg files of even loudness.

A score music/NAME.abc becomes "music/NAME". A file GROUP.json holds the "recipes" that become "GROUP/NAME":

    "layers"     what is mixed; see synth.py
    "loudness"   decibels below full scale of its loudest moment
    "room"       reverberation, 0 to 100
    "loop"       the length in seconds of a sound that repeats

The file's "defaults" stand for the fields that a recipe leaves out.
"""

import array
import json
import math
import re
import tempfile
from functools import partial
from pathlib import Path

import orchestra
import synth
from jobs import CONTENT, BakeError, Job, run_tool, shown

SOURCES = CONTENT / "sound"
TOOLS = [Path(__file__), Path(orchestra.__file__), Path(synth.__file__)]

MUSIC_LOUDNESS = -19  # The mean over the whole piece.
CEILING = -2  # Leaves room for the overshoot of lossy coding.
HEADROOM = 0.25  # The peak of a mix before its reverberation is added.
DRIVE = 1.6  # Rounds off the spikes of a blow, which would otherwise keep it quiet.
METER_LEAD = 0.3  # Seconds of silence for sox's loudness meter to settle in, or it would miss the attack.
OGG_QUALITY = 2
TRIM_SILENT_END = ["reverse", "silence", 1, 0.01, "-66d", "fade", 0.02, "reverse"]


def sox(*arguments):
    """Runs sox, with repeatable results."""
    return run_tool(["sox", "-R", *arguments])


def raw_input(path, channels):
    return ["-r", synth.RATE, "-c", channels, path]


def measure(path):
    """The figures of sox's `stats`, by their labels. It prints them as errors, hence the shell."""
    report = run_tool(["sh", "-c", 'sox "$0" -n pad "$1" stats 2>&1', path, METER_LEAD]).decode()
    return {label: float(value) for label, value in re.findall(r"^(\S+(?: \S+)*) +(-?\d+\.\d+)", report, re.M)}


def master(wave, target, meter, loudness):
    """Encodes `wave` so that `meter` reads `loudness`, or as near as its peaks allow."""
    levels = measure(wave)
    gain = min(loudness - levels[meter], CEILING - levels["Pk lev dB"])
    sox(wave, "-C", OGG_QUALITY, "--comment", "", target, "gain", gain)
    if max(levels["Pk lev dB"], measure(target)["Pk lev dB"]) >= 0:
        raise BakeError(f"{target.stem} clips")
    return {"seconds": round(levels["Length s"] - METER_LEAD, 3)}


def bake_score(score, target):
    with tempfile.TemporaryDirectory() as scratch:
        wave = Path(scratch, "score.wav")
        sox(*raw_input(orchestra.play_score(score, Path(scratch)), 2), wave, "highpass", 35, *TRIM_SILENT_END)
        return master(wave, target, "RMS lev dB", MUSIC_LOUDNESS)


def bake_recipe(name, recipe, phrases, target):
    signal = synth.mix(name, recipe["layers"], phrases.take)
    if "loop" in recipe:
        signal, drive, effects = synth.fold(signal, recipe["loop"]), 0.1, []
    else:
        room = ["pad", 0, 2, "channels", 2, "reverb", recipe["room"], 60, 70, 80, 8, -5]
        drive, effects = DRIVE, ["highpass", 35, *room, *TRIM_SILENT_END]
    scale, level = drive / max(map(abs, signal)), HEADROOM / math.tanh(drive)
    with tempfile.TemporaryDirectory() as scratch:
        raw, wave = Path(scratch, "mix.f32"), Path(scratch, "mix.wav")
        raw.write_bytes(array.array("f", (level * math.tanh(x * scale) for x in signal)).tobytes())
        sox(*raw_input(raw, 1), wave, *effects)
        return master(wave, target, "RMS Pk dB", recipe["loudness"])


def read_recipes(source):
    try:
        group = json.loads(source.read_text())
    except json.JSONDecodeError as error:
        raise BakeError(f"{shown(source)}: {error}") from None
    return [(f"{source.stem}/{name}", source, group["defaults"] | own) for name, own in group["recipes"].items()]


def plan():
    for score in sorted(SOURCES.glob("music/*.abc")):
        name = f"music/{score.stem}"
        yield Job("sound", name, f"{name}.ogg", score, [score, *TOOLS], partial(bake_score, score))

    recipes = [entry for source in sorted(SOURCES.glob("*.json")) for entry in read_recipes(source)]
    phrases = orchestra.Phrases([layer for *_, recipe in recipes for layer in recipe["layers"] if "play" in layer])
    for name, source, recipe in recipes:
        make = partial(bake_recipe, name, recipe, phrases)
        yield Job("sound", name, f"{name}.ogg", source, [json.dumps(recipe), *TOOLS], make)
