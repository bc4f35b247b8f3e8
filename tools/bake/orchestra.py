"""Plays scores and short phrases on the General MIDI soundfont."""

import array
import re
import struct
import tempfile
import threading
from pathlib import Path

from jobs import BakeError, run_tool
from synth import RATE, samples

# Named outright, because the system's default soundfont may be under another licence.
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
PROGRAMS = {
    "celesta": 8, "bells": 14, "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "choir": 52, "horns": 60, "taiko": 116,
}  # fmt: skip
HALL = {"room-size": 0.82, "damp": 0.35, "width": 0.9, "level": 0.75}
TAKE_SECONDS = 5
TICKS_PER_SECOND = 1000


def render(midi, reverb):
    """Renders a MIDI file beside itself, as raw stereo floats."""
    raw = midi.with_suffix(".f32")
    settings = [f"-osynth.reverb.{key}={value}" for key, value in HALL.items()]
    run_tool(
        ["fluidsynth", "-niq", "-osynth.dynamic-sample-loading=1", *settings, f"-R{reverb:d}", "-C0", f"-r{RATE}",
         "-Ofloat", "-Traw", "-F", raw, SOUNDFONT, midi]
    )  # fmt: skip
    return raw


def play_score(score, scratch):
    """Renders an ABC score in the hall. A bar of the wrong length is an error."""
    midi = scratch / "score.mid"
    report = run_tool(["abc2midi", score, "-o", midi]).decode()
    if complaint := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
        raise BakeError(complaint[0])
    return render(midi, reverb=True)


def key_number(note):
    """60 for "C4", 63 for "Eb4"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def phrase_events(layer, start):
    yield start, bytes([0xC0, PROGRAMS[layer["play"]]])
    for index, note in enumerate(layer["notes"].split()):
        time = start + index * layer.get("every", 0)
        yield time, bytes([0x90, key_number(note), 100])
        yield time + layer["seconds"], bytes([0x80, key_number(note), 0])
    yield start + TAKE_SECONDS - 0.05, bytes([0xB0, 120, 0])  # All sound off, lest it spill into the next take.


def midi_file(events):
    track, now = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        wait = round(time * TICKS_PER_SECOND) - now
        track += bytes([0x80 | wait >> 7, wait & 0x7F]) + message
        now += wait
    track += b"\x00\xff\x2f\x00"
    # At MIDI's default tempo a beat lasts half a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track


class Phrases:
    """The played layers of all recipes. They are recorded in one go, since opening the soundfont takes a second."""

    def __init__(self, layers):
        self._layers = layers
        self._recording = None
        self._lock = threading.Lock()

    def take(self, layer):
        """A dry mono recording of one of the layers."""
        with self._lock:
            self._recording = self._recording or self._record()
        length = 2 * samples(TAKE_SECONDS)
        start = self._layers.index(layer) * length
        stereo = self._recording[start : start + length]
        return [left + right for left, right in zip(stereo[::2], stereo[1::2])]

    def _record(self):
        events = [e for i, layer in enumerate(self._layers) for e in phrase_events(layer, i * TAKE_SECONDS)]
        with tempfile.TemporaryDirectory() as scratch:
            midi = Path(scratch, "phrases.mid")
            midi.write_bytes(midi_file(events))
            return array.array("f", render(midi, reverb=False).read_bytes())
