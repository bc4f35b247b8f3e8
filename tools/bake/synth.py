"""A small synthesiser for sound effects. A signal is a list of mono samples at RATE.

A recipe's layers are mixed. Each has one source:

    "noise": [from, to]   noise through a band that sweeps between two frequencies; "q" narrows it
    "tone": [from, to]    a sweeping tone; "partials" are its overtones, as multiples of the pitch
    "play": "harp"        "notes" on an instrument of the orchestra, one "every" so many seconds

and any of:

    "seconds"   how long it lasts; for played notes, how long each is held
    "attack"    seconds it takes to swell; it then dies away, unless it is a "bed", which holds
    "flutter"   [times a second, depth from 0 to 1] of a tremolo
    "gain"      its peak in decibels, against the other layers
    "at"        when it starts, or a list of times
    "scatter"   [count, seconds]: that many copies at random times, pitches and strengths
"""

import math
import random

RATE = 32000
DECAY = 5.0  # Time constants in the fall of a struck sound.
SCATTER_OCTAVES = 0.4


def samples(seconds):
    return round(seconds * RATE)


def sweep(ends, count):
    """The angle that each sample turns through while the frequency glides between `ends`."""
    start, end = ends
    step, ratio = math.tau * start / RATE, (end / start) ** (1 / count)
    for _ in range(count):
        yield step
        step *= ratio


def noise(ends, q, count, dice):
    """White noise through a state-variable band-pass filter that stays stable up to the top octave."""
    signal, band_state, low_state = [], 0.0, 0.0
    for step in sweep(ends, count):
        g = math.tan(step / 2)
        band = (band_state + g * (dice.random() - 0.5 - low_state)) / (1 + g * (g + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        signal.append(band)
    return signal


def tone(ends, partials, count):
    signal, phase = [], 0.0
    for step in sweep(ends, count):
        phase += step
        signal.append(sum(math.sin(phase * partial) / partial for partial in partials))
    return signal


def envelope(layer, count):
    attack = max(1, samples(layer.get("attack", 0.002)))
    rise = [math.sin(math.pi / 2 * i / attack) for i in range(attack)]
    if layer.get("bed"):
        return rise + [1.0] * (count - 2 * attack) + rise[::-1]
    fall = count - attack
    return [x**3 for x in rise] + [math.exp(-DECAY * i / fall) * (1 - i / fall) for i in range(fall)]


def synthesise(layer, dice, pitch):
    count = samples(layer["seconds"])
    ends = [frequency * pitch for frequency in layer.get("noise") or layer["tone"]]
    if "noise" in layer:
        signal = noise(ends, layer.get("q", 1), count, dice)
    else:
        signal = tone(ends, layer.get("partials", [1]), count)
    if "flutter" in layer:
        rate, depth = layer["flutter"]
        signal = [x * (1 - depth * math.sin(math.pi * rate * i / RATE) ** 2) for i, x in enumerate(signal)]
    return [x * level for x, level in zip(signal, envelope(layer, count))]


def strikes(layer, dice):
    """The (time, pitch factor, decibels) of each sounding of a layer."""
    at, gain = layer.get("at", 0), layer.get("gain", 0)
    if "scatter" not in layer:
        return [(time, 1, gain) for time in (at if isinstance(at, list) else [at])]
    count, span = layer["scatter"]
    return [
        (at + dice.uniform(0, span), 2 ** dice.uniform(-SCATTER_OCTAVES, SCATTER_OCTAVES), gain - dice.uniform(0, 9))
        for _ in range(count)
    ]


def add(mixed, signal, start, factor=1.0):
    end = start + len(signal)
    mixed.extend([0.0] * (end - len(mixed)))
    mixed[start:end] = [a + b * factor for a, b in zip(mixed[start:end], signal)]


def mix(name, layers, take_of):
    """Mixes the layers. `take_of` gives the recording of a played one. A name always gives the same sound."""
    dice, mixed = random.Random(name), []
    for layer in layers:
        take = take_of(layer) if "play" in layer else None
        for time, pitch, gain in strikes(layer, dice):
            signal = take or synthesise(layer, dice, pitch)
            add(mixed, signal, samples(time), 10 ** (gain / 20) / max(map(abs, signal)))
    return mixed


def fold(signal, seconds):
    """Makes a seamless loop by laying whatever sounds past its end over its beginning."""
    count = samples(seconds)
    loop = [0.0] * count
    for start in range(0, len(signal), count):
        add(loop, signal[start : start + count], 0)
    return loop
