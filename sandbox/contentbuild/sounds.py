"""Synthesises sound from recipes such as `bell 0.08 C5 E5 G5*3 + noise 0.1 C7`."""
import io
import re
import wave
from functools import partial

from .common import ContentError, Names, cached, expand, read_list, run

RATE = 22050
PEAK = 0.5
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
NOTE = re.compile(r"(?:-|([A-G])(#?)(\d)(?:>([A-G])(#?)(\d))?)(?:\*(\d+))?")
# The strength of each overtone, the seconds to swell, and how far the note has died away at its end.
VOICES = {
    "bell": ({1: 1, 2: 0.4, 3.01: 0.2, 4.2: 0.1}, 0.003, 5),
    "harp": ({1: 1, 2: 0.5, 3: 0.2, 4: 0.08}, 0.005, 4),
    "horn": ({1: 1, 2: 0.7, 3: 0.5, 4: 0.3, 5: 0.15}, 0.04, 1.2),
    "pad": ({1: 0.5, 1.004: 0.4, 2: 0.15}, 0.3, 0.8),
    "drum": ({1: 1.6, 1.6: 0.4}, 0.002, 6),
    "noise": ({}, 0.01, 4),
}


def frequency(letter, sharp, octave):
    return 440 * 2 ** ((SEMITONES[letter] + len(sharp)) / 12 + int(octave) - 4)


def play(track):
    import numpy  # slow to import, and needed only when the cache misses

    voice, beat, *notes = track.split()
    overtones, attack, decay = VOICES[voice]
    samples = []
    for word in notes:
        note = NOTE.fullmatch(word)
        count = int(float(beat) * int(note[7] or 1) * RATE)
        if not note[1]:
            samples.append(numpy.zeros(count))
            continue
        first = frequency(*note.group(1, 2, 3))
        cycles = numpy.geomspace(first, frequency(*note.group(4, 5, 6)) if note[4] else first, count).cumsum() / RATE
        if overtones:
            tone = sum(level * numpy.sin(2 * numpy.pi * ratio * cycles) for ratio, level in overtones.items())
        else:
            steps = numpy.random.default_rng(0).uniform(-1, 1, int(cycles[-1]) + 2)
            tone = numpy.interp(cycles, numpy.arange(len(steps)), steps)
        time = numpy.arange(count) / RATE
        edges = numpy.minimum(time / attack, time[::-1] / attack).clip(0, 1)
        samples.append(tone * edges * numpy.exp(-decay * time / time[-1]))
    return numpy.concatenate(samples)


@cached
def synthesise(recipe, suffix):
    import numpy

    try:
        tracks = [play(track) for track in recipe.split("+")]
    except (KeyError, TypeError, ValueError):
        raise ContentError(f"'{recipe}' is neither a named sound nor a recipe") from None
    mix = sum(numpy.pad(track, (0, max(map(len, tracks)) - len(track))) for track in tracks)
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes((mix / (abs(mix).max() or 1) * PEAK * 32767).astype("<i2").tobytes())
    return run(["lame", "--quiet", "-b", "48", "-", "-"], data.getvalue()) if suffix == ".mp3" else data.getvalue()


class Sounds:
    def __init__(self):
        self.recipes = Names()

    def add(self, path):
        for pattern, recipe, origin in read_list(path):
            for name in expand(pattern):
                self.recipes.define(name, recipe, origin)

    def outputs(self):
        for name, recipe in self.recipes.items():
            if name.endswith((".mp3", ".wav")):
                yield name, partial(synthesise, self.recipes.get(recipe, recipe), name[-4:]), self.recipes.origins[name]
