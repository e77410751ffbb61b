"""Bakes the scores in audio/music/ into looping Ogg tracks, and the recipes in audio/*/ into WAV effects.

docs/sound.md describes both kinds of source.
"""

import itertools
import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

from job import BakeError, Job, run_tool

SOUNDFONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
RATE = 44100
FLOAT = ("-e", "floating-point", "-b", 32)
# sox computes in fixed point, so every stage starts this far below full scale.
HEADROOM_DB = 12
CEILING_DB = -0.5
# Quiet enough for the effects, which play at 0.7, to stand clear of the music.
MUSIC_RMS_DB = -23
MUSIC_MIN_SECONDS = 40
MUSIC_TONE = "highpass 32 treble 3 5000"
TRIM_TAIL = "reverse silence 1 1s -54d fade t 0.01 reverse"


def jobs(assets):
    audio = assets / "audio"
    shared = sorted(audio.glob("music/*.abh"))
    for score in sorted(audio.glob("music/*.abc")):
        target = score.relative_to(assets).with_suffix(".ogg")
        yield Job(str(target), [score, *shared], bake_track, (score, target))
    for recipe in sorted(audio.glob("*/*.sox")):
        target = recipe.relative_to(assets).with_suffix(".wav")
        yield Job(str(target), [recipe, *sorted(recipe.parent.glob(f"{recipe.stem}.abc"))], bake_effect, (recipe, target))


class Studio:
    """Works on takes, which are scratch sound files, and blames one source file for whatever goes wrong."""

    def __init__(self, source, scratch):
        self.source = source
        self.line = None
        self._names = (Path(scratch) / str(number) for number in itertools.count())

    def error(self, message):
        return BakeError(self.source, message, self.line)

    def scratch_file(self, suffix=".wav"):
        return next(self._names).with_suffix(suffix)

    def sox(self, *words):
        """Returns what sox reports. It only warns of clipping, which here is an error."""
        try:
            done = subprocess.run(["sox", "-R", "-D", *map(str, words)], capture_output=True, text=True)
        except OSError as error:
            raise self.error(f"cannot run sox: {error.strerror}") from None
        if done.returncode or "clipped" in done.stderr:
            raise self.error(done.stderr.strip())
        return done.stderr

    def take(self, inputs, effects=""):
        made = self.scratch_file()
        self.sox(*inputs, *FLOAT, made, *effects.split())
        return made

    def mix(self, takes):
        inputs = [word for take in takes for word in ("-v", 1, take)]
        return self.take(["-m", *inputs]) if len(takes) > 1 else takes[0]

    def fold(self, take, seconds):
        """Makes a loop: whatever still rings at its end is laid over its start."""
        end = f"{round(seconds * RATE)}s"
        return self.mix([self.take([take], f"trim 0 {end}"), self.take([take], f"trim {end}")])

    def level(self, take, kind):
        """The "Pk" or "RMS" level, in dB below full scale."""
        return float(re.search(rf"{kind} lev dB +(\S+)", self.sox(take, "-n", "stats"))[1])

    def transcribe(self, score):
        midi = self.scratch_file(".mid")
        report = run_tool(score, ["abc2midi", score.name, "-o", midi], cwd=score.parent).decode()
        # A bar of the wrong length is only a warning to abc2midi, but it throws the voices out of step.
        if fault := re.search(r"(?:Error|Warning).*", report):
            raise BakeError(score, fault[0])
        return midi

    def perform(self, midi):
        if not SOUNDFONT.exists():
            raise self.error(f"{SOUNDFONT} is missing: install fluidr3mono-gm-soundfont")
        made = self.scratch_file()
        run_tool(self.source, ["fluidsynth", "-niq", "-g", 0.2, "-r", RATE, "-O", "float", "-F", made,
                               "-o", "synth.dynamic-sample-loading=1", SOUNDFONT, midi])
        return made

    def publish(self, take, file, encoding, effects=""):
        file.parent.mkdir(parents=True, exist_ok=True)
        self.sox(take, *encoding, file, *effects.split())
        # Measured on the finished file, because a lossy encoder overshoots.
        if (peak := self.level(file, "Pk")) > CEILING_DB:
            raise self.error(f"peaks at {peak} dB, above the ceiling of {CEILING_DB} dB")


def seconds_of(score, midi):
    """The written length of a score with one tempo: up to the end of the beat in which its last note stops."""
    tempo = re.search(r"^Q: *(\d+/\d+) *= *(\d+)", score.read_text(), re.MULTILINE)
    if not tempo:
        raise BakeError(score, "needs a tempo such as Q:1/4=120")
    header, *events = (line.split() for line in run_tool(score, ["midi2abc", midi, "-midigram"]).decode().splitlines())
    last_tick = max((int(event[1]) for event in events if len(event) == 6 and event[1].isdigit()), default=0)
    ticks_per_beat = int(header[-1]) * 4 * Fraction(tempo[1])
    return -(-last_tick // ticks_per_beat) * 60 / int(tempo[2])


def bake_track(out, score, target):
    with tempfile.TemporaryDirectory() as scratch:
        studio = Studio(score, scratch)
        midi = studio.transcribe(score)
        seconds = seconds_of(score, midi)
        if seconds < MUSIC_MIN_SECONDS:
            raise studio.error(f"lasts {seconds:.1f} s, and a track needs {MUSIC_MIN_SECONDS}")
        loop = studio.fold(studio.take([studio.perform(midi)], MUSIC_TONE), seconds)
        studio.publish(loop, out / target, ("-C", 5), f"gain {MUSIC_RMS_DB - studio.level(loop, 'RMS'):.2f}")


def record_layer(studio, start, peak, source, shaping):
    if source == "score":
        performance = studio.perform(studio.transcribe(studio.source.with_suffix(".abc")))
        raw = studio.take([performance], f"remix - norm {-HEADROOM_DB}")
    else:
        raw = studio.take(["-r", RATE, "-c", 1, "-n"], f"{source} gain {-HEADROOM_DB}")
    return studio.take([raw], f"{shaping} norm {peak - HEADROOM_DB} pad {start}")


def finish_effect(studio, layers, file, peak, shaping, loop):
    take = studio.take([studio.mix(layers)], f"norm {-HEADROOM_DB} {shaping} gain {-HEADROOM_DB} highpass 30")
    take = studio.fold(take, loop) if loop else studio.take([take], f"norm -1 {TRIM_TAIL}")
    studio.publish(take, file, ("-e", "signed-integer", "-b", 16), f"norm {peak}")


def bake_effect(out, recipe, target):
    with tempfile.TemporaryDirectory() as scratch:
        studio, layers, loop = Studio(recipe, scratch), [], None
        for studio.line, text in enumerate(recipe.read_text().splitlines(), 1):
            head, _, shaping = text.partition("#")[0].partition("|")
            try:
                match head.split():
                    case []:
                        pass
                    case ["layer", start, peak, *source] if source:
                        layers.append(record_layer(studio, float(start), float(peak), " ".join(source), shaping))
                    case ["loop", seconds]:
                        loop = float(seconds)
                    case ["mix", peak] if layers:
                        return finish_effect(studio, layers, out / target, float(peak), shaping, loop)
                    case _:
                        raise studio.error("expected 'layer START PEAK SOURCE', 'loop SECONDS' or 'mix PEAK'")
            except ValueError as error:
                raise studio.error(str(error)) from None
        raise studio.error("a recipe ends with a 'mix' line")
