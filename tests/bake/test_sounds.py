"""The sound step makes seamless loops and refuses sources that would sound wrong."""

import array
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

from job import BakeError
from steps import sounds

SCORE_HEADER = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


class Sounds(unittest.TestCase):
    def bake(self, name, text):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        source = root / "audio" / name
        source.parent.mkdir(parents=True)
        source.write_text(text)
        (job,) = sounds.jobs(root)
        job.bake(root / "out", *job.args)
        return root / "out" / job.name

    def test_a_loop_carries_its_tail_over_the_join(self):
        # The tone starts late and is at its crest when the loop ends, so a plain cut would jump to silence.
        baked = self.bake("fight/hum.sox", "layer 0.5 0 synth 0.8 sine 100.5 | fade t 0.1 0.8 0.1\nloop 1\nmix -6")
        with wave.open(str(baked)) as file:
            samples = array.array("h", file.readframes(file.getnframes()))
        self.assertEqual(len(samples), sounds.RATE)
        self.assertGreater(abs(samples[-1]), 10000)
        self.assertLess(abs(samples[0] - samples[-1]), 300)

    def test_faulty_sources_fail_the_bake(self):
        cases = [
            ("music/short.abc", SCORE_HEADER + "CDEF|" * 19, "lasts 38.0 s"),
            ("music/limping.abc", SCORE_HEADER + "CDEF|CDEF|CDE|" + "CDEF|" * 20, "Bar 2 has 3"),
            ("fight/clipped.sox", "layer 0 0 synth 0.1 sine 440 | gain 20\nmix -3", r"(?s)sox:1: .*clipped \d+"),
            ("fight/loud.sox", "layer 0 0 synth 0.1 sine 440\nmix -0.1", "above the ceiling"),
            ("fight/unmixed.sox", "layer 0 0 synth 0.1 sine 440", "ends with a 'mix'"),
        ]
        for name, text, complaint in cases:
            with self.subTest(name), self.assertRaisesRegex(BakeError, complaint):
                self.bake(name, text)
