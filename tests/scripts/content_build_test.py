"""Runs the content build on small source folders."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
import zlib
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "build_content.py"
TEXT = {code: code + "!" for code in ("en", "fr", "de", "ja", "ko", "pt", "ru", "es", "zh")}
DEFINITIONS = '<svg><linearGradient id="leaf"><stop stop-color="#0f0"/><stop stop-color="#00f"/></linearGradient></svg>'


def first_row(png):
    """The (r, g, b) of a page's top row, where no filter depends on a row above."""
    data, position, compressed = png.read_bytes(), 8, b""
    step = 4 if data[25] == 6 else 3
    while position < len(data):
        length, kind = struct.unpack_from(">I4s", data, position)
        compressed += data[position + 8:position + 8 + length] if kind == b"IDAT" else b""
        position += length + 12
    method, *row = zlib.decompress(compressed)[:1 + struct.unpack_from(">I", data, 16)[0] * step]
    for i in range(step, len(row)):
        row[i] = (row[i] + [0, row[i - step], 0, row[i - step] // 2, row[i - step]][method]) % 256
    return [tuple(row[i:i + 3]) for i in range(0, len(row), step)]


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.built = self.root / "out" / "content"

    def write(self, name, value):
        path = self.root / "source" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(value if isinstance(value, str) else json.dumps(value))
        return path

    def build(self, status=0):
        result = subprocess.run([sys.executable, SCRIPT, "--source", self.root / "source", "--output", self.root / "out"],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def read(self, name):
        return json.loads((self.built / name).read_text())

    def test_a_falling_sweep_sounds_in_every_wave(self):
        waves = ("sine", "triangle", "square", "sawtooth")
        self.write("audio/sweeps.sounds", "".join(f"{wave} -6 dB\n  0 0 tone {wave} 600/300 0.2\n" for wave in waves))
        self.build()
        for wave in waves:
            report = subprocess.run(["sox", self.built / f"audio/{wave}.ogg", "-n", "highpass", "200", "stat"],
                                    capture_output=True, text=True).stderr
            self.assertGreater(float(report.split("RMS     amplitude:")[1].split()[0]), 0.05, wave)

    def test_sprites_keep_their_size_and_their_edges_are_repeated(self):
        self.write("art/defs.svg", DEFINITIONS)
        self.write("art/parts/half.svg", '<svg width="20" height="40" data-variants="end=light,dark">'
                   '<rect width="20" height="40" fill="{(light if end == \'light\' else dark)(\'leaf\')}"/></svg>')
        self.write("art/kit/bar.svg", '<svg viewBox="0 0 40 40" data-scale="0.5" data-border="1 2 3 4">'
                   '<use href="parts/half_light"/><use href="parts/half_dark" x="20"/></svg>')
        self.build()
        self.assertEqual(self.read("atlases/kit.json")["sprites"],
                         {"bar": {"page": 0, "rect": [4, 4, 20, 20], "size": [40, 40], "border": [1, 2, 3, 4]}})
        self.assertEqual(first_row(self.built / "atlases/kit-0.png"), [(0, 255, 0)] * 14 + [(0, 0, 255)] * 14)

    def test_a_change_reaches_its_users_and_what_is_gone_is_removed(self):
        self.write("art/defs.svg", DEFINITIONS)
        self.write("art/kit/dot.svg", '<svg viewBox="0 0 4 4"><rect width="4" height="4" fill="{light(\'leaf\')}"/></svg>')
        table = self.write("tables/old.json", "[] // empty")
        self.build()
        table.unlink()
        self.write("art/defs.svg", DEFINITIONS.replace("#0f0", "#f00"))
        self.build()
        self.assertEqual(first_row(self.built / "atlases/kit-0.png")[0], (255, 0, 0))
        self.assertFalse((self.built / "tables/old.json").exists())
        with zipfile.ZipFile(self.root / "out" / "content.zip") as archive:
            files = [path.relative_to(self.built).as_posix() for path in self.built.rglob("*") if path.is_file()]
            self.assertCountEqual(archive.namelist(), files)

    def test_texts_and_families_become_the_files_that_the_game_reads(self):
        self.write("texts/windows/a.json", {"10": TEXT, "9": TEXT})
        self.write("texts/board/a.json", {"hello": TEXT})
        self.write("templates/a.family.json", [{"for": ["n in 1, 2"], "files": {"b{n}": {"${x}{n}": "= [n] * n"}}}])
        self.build()
        self.assertEqual([(row["id"], row["kr"]) for row in self.read("tables/LanguageData.json")],
                         [(9, "ko!"), (10, "ko!")])
        self.assertEqual(self.read("texts/board/ChineseSimplified.json"), {"datas": [{"key": "hello", "value": "zh!"}]})
        self.assertEqual(self.read("templates/b2.json"), {"${x}2": [2, 2]})

    def test_every_faulty_file_is_named_and_the_rest_is_built(self):
        faults = {
            "art/a/broken.svg": "<svg",
            "art/a/shadow.svg": '<svg viewBox="0 0 4 4"><feDropShadow/></svg>',
            "art/a/dangling.svg": '<svg viewBox="0 0 4 4"><rect fill="url(#nothing)"/></svg>',
            "art/a/loop.svg": '<svg viewBox="0 0 4 4"><use href="a/loop"/></svg>',
            "art/a/huge.svg": '<svg viewBox="0 0 4000 4"/>',
            "art/a/sizeless.svg": "<svg/>",
            "texts/windows/b_twice.json": {"1": TEXT},
            "texts/windows/c_english.json": {"2": {"en": "Only"}},
            "tables/comma.json": "[1,]",
            "templates/a.family.json": [{"files": {"{unknown}": {}}}],
        }
        self.write("texts/windows/a.json", {"1": TEXT})
        for name, value in faults.items():
            self.write(name, value)
        for _ in range(2):
            errors = self.build(status=1)
            for name in faults:
                self.assertIn(name + ": error", errors)
        self.assertEqual(len(self.read("tables/LanguageData.json")), 1)


if __name__ == "__main__":
    unittest.main()
