"""Renders the ABC tunes and the sound recipes of audio/ into Ogg files."""

import math
import re
import tempfile
from array import array
from collections import namedtuple
from fractions import Fraction
from pathlib import Path

from .build import ContentError, run_tool

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
JINGLE_PEAK = -7
# Loops are levelled by their average, not their peak, so that one follows another without a jump.
LOOP_LOUDNESS = -25
# Cuts off what has died away, and fades the cut.
TRIM_TAIL = ["reverse", "silence", 1, 0.005, "-52d", "fade", "t", 0.02, "reverse"]

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14,
    "guitar": 24, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "trombone": 57, "brass": 61,
    "bassoon": 70, "clarinet": 71, "flute": 73, "whistle": 78, "kalimba": 108, "steeldrum": 114, "woodblock": 115,
}

Recipe = namedtuple("Recipe", "path name peak layers")


def sox(source, *words):
    # -R makes noise and dither the same in every build.
    run_tool(["sox", "-R", "-V1", *words], source)


def play_abc(source, text, wav):
    abc, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
    abc.write_text(text)
    report = run_tool(["abc2midi", abc, "-o", midi], source).decode(errors="replace")
    if faults := [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]:
        raise ContentError(source, faults[0])
    run_tool(["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.chorus.active=0",
              "-r", RATE, "-O", "float", "-F", wav, SOUND_FONT, midi], source)


def loop_seconds(path, text):
    """The length of a tune that is marked "N:loop of <n> bars", or None."""
    if not (bars := re.search(r"^N:loop of (\d+) bars", text, re.M)):
        return None
    metre, tempo = re.search(r"^M:(\d+/\d+)", text, re.M), re.search(r"^Q:(\d+/\d+)=(\d+)", text, re.M)
    if not metre or not tempo:
        raise ContentError(path, "a loop needs a metre such as M:4/4 and a tempo such as Q:1/4=100")
    return float(int(bars[1]) * Fraction(metre[1]) / Fraction(tempo[1]) * 60 / int(tempo[2]))


def loudness(source, wav):
    """The root mean square of every hundredth sample, in dB."""
    samples = array("f", run_tool(["sox", "-V1", wav, "-t", "f32", "-c", 1, "-"], source))[::100]
    return 10 * math.log10(sum(sample * sample for sample in samples) / len(samples))


def render_tune(path, folder, ogg):
    text = path.read_text()
    played, tail, loop = folder / "played.wav", folder / "tail.wav", folder / "loop.wav"
    play_abc(path, text, played)
    if seconds := loop_seconds(path, text):
        if float(run_tool(["soxi", "-D", played], path)) < seconds:
            raise ContentError(path, "has fewer bars than its loop")
        # What rings on after the last bar sounds under the first, so that the loop has no seam.
        sox(path, played, tail, "pad", 0, 1, "trim", seconds)
        sox(path, "-m", played, tail, loop, "pad", 0, 1, "trim", 0, seconds, "norm", -1)
        sox(path, loop, "-C", 1, ogg, "gain", LOOP_LOUDNESS - loudness(path, loop))
    else:
        sox(path, played, "-C", 1, ogg, "norm", JINGLE_PEAK, *TRIM_TAIL)


def synthesise(source, kind, words, wav):
    """Writes one layer at any loudness, and returns the sox effects that are still to be applied."""
    if kind == "notes":
        instrument, step, *notes = words
        play_abc(source, f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / float(step))}\nK:C\n"
                         f"%%MIDI program {INSTRUMENTS[instrument]}\n{' '.join(notes)} z4\n", wav)
        return ["channels", 1]
    if kind == "tone":
        wave, pitch, seconds, *effects = words
        # A falling "/" sweep of any wave but a sine comes out of sox as a flat line; its "-" sweep sounds.
        sound = [wave, pitch if wave == "sine" else pitch.replace("/", "-")]
    else:
        colour, seconds, *effects = words
        sound = [f"{colour}noise"]
    length = float(seconds)
    attack = {"tone": 0.003, "noise": 0.001, "swell": length * 0.4}[kind]
    decay = (length - attack) * 0.98
    # Two straight fades, one over the other, die away like something struck.
    sox(source, "-n", "-r", RATE, "-c", 1, wav, "synth", length, *sound, "gain", -12,
        "fade", "t", attack, length, decay, "fade", "t", 0, length, decay)
    return effects


def render_recipe(recipe, folder, ogg):
    mix = []
    for number, line in recipe.layers:
        place = f"{recipe.path}:{number}"
        raw, layer = folder / f"{number}-raw.wav", folder / f"{number}.wav"
        try:
            start, gain, kind, *words = line.split()
            effects = synthesise(place, kind, words, raw)
            sox(place, raw, layer, *effects, "norm", float(gain) - 12, "pad", float(start))
        except (KeyError, ValueError) as error:
            raise ContentError(place, f"is not a layer: {error}") from error
        mix += ["-v", 1, layer]
    merge = ["-m"] if len(recipe.layers) > 1 else []
    sox(recipe.path, *merge, *mix, "-C", 2, ogg, "norm", recipe.peak, *TRIM_TAIL)


def read_recipes(path):
    recipes = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.partition("#")[0].rstrip()
        if heading := re.fullmatch(r"(\w+) (-\d+) dB", line):
            recipes.append(Recipe(path, heading[1], int(heading[2]), []))
        elif line.startswith(" ") and recipes:
            recipes[-1].layers.append((number, line))
        elif line:
            raise ContentError(f"{path}:{number}", 'expected "<name> <peak> dB" or an indented layer')
    return recipes


def build_audio(build):
    this_step = Path(__file__).read_bytes()

    def make(job):
        name, inputs, render, source = job

        def write(ogg):
            with tempfile.TemporaryDirectory() as folder:
                render(source, Path(folder), ogg)

        build.emit(f"audio/{name}.ogg", build.cached(this_step + inputs.encode(), ".ogg", write))

    jobs = [(path.stem, path.read_text(), render_tune, path) for path in build.sources("audio/**/*.abc")]
    for path in build.sources("audio/**/*.sounds"):
        jobs += [(recipe.name, repr([recipe.peak, *(line for _, line in recipe.layers)]), render_recipe, recipe)
                 for recipe in build.attempt(read_recipes, path) or []]
    build.map(make, jobs)
