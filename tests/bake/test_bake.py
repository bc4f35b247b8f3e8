"""Tests of the baker's own logic. What it makes of the shipped art is tested in tests/content/."""

import json
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

import bounds
import jobs
import rigs
import svg


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(jobs, "CACHE", None))

    def bake(self, **values):
        """Bakes a file for each value, and returns how many had to be made."""
        planned = [jobs.json_job("art", name, f"{name}.json", Path(name), value) for name, value in values.items()]
        return jobs.run_jobs(planned, self.folder)[1]

    def test_only_what_changed_is_made_and_what_is_gone_is_removed(self):
        self.assertEqual(self.bake(a=1, b=1), 2)
        self.assertEqual(self.bake(a=1, b=1), 0)
        self.assertEqual(self.bake(a=1, b=2), 1)
        (self.folder / "art/a.json").unlink()
        self.assertEqual(self.bake(a=1), 1)
        self.assertFalse((self.folder / "art/b.json").exists())
        self.assertEqual(json.loads((self.folder / "art/index.json").read_text()), {"a": {"file": "a.json"}})

    def test_a_broken_source_is_named_on_every_run(self):
        broken = svg.sprite_job("torn", Path("torn.svg"), "<svg", [8, 8], 1)
        for _ in range(2):
            with self.assertRaisesRegex(jobs.BakeError, "^torn.svg: rsvg-convert failed"):
                jobs.run_jobs([broken], self.folder)

    def test_an_unknown_icon_is_named_with_its_user_and_a_near_miss(self):
        with self.assertRaisesRegex(jobs.BakeError, 'Cards.json: no icon is called "broadsord"; try broadsword'):
            svg.glyph("broadsord", Path("Cards.json"))

    def test_boxes(self):
        for markup, box in {
            '<path d="M10 10l20-5h5v30z"/>': (10, 5, 25, 30),
            '<path d="M0 0Q10 20 20 0"/>': (0, 0, 20, 10),
            '<circle r="10" stroke-width="4"/>': (-12, -12, 24, 24),
            '<g transform="translate(5 0) scale(2)"><rect width="3" height="4"/></g>': (5, 0, 6, 8),
        }.items():
            with self.subTest(markup):
                self.assertEqual(bounds.box_of([ET.fromstring(markup)]), box)

    def test_an_enemy_is_the_mirror_image_of_a_hero(self):
        def baked(kind):
            source = self.folder / kind / "twin.svg"
            source.parent.mkdir()
            source.write_text(
                '<svg data-motion="biped">'
                '<g id="arm" data-parent="body" data-pivot="30 -80"><rect x="30" y="-80" width="48" height="8"/></g>'
                '<g id="body" data-pivot="10 -50"/></svg>'
            )
            with mock.patch.object(rigs, "FOLDER", self.folder):
                rig = rigs.rig_of(rigs.Drawing(source))
            self.assertEqual([part["name"] for part in rig["parts"]], ["figure", "body", "arm"])
            arm = rig["parts"][2]
            return arm["position"], arm["pivot"], rig["clips"]["skill_1"]["tracks"]["arm"]["rotation"][1][1]

        *hero, wind_up = baked("hero")
        self.assertEqual(hero, [[20, 30], [0.1, 0.7]])
        self.assertEqual(baked("enemy"), ([-20, 30], [0.9, 0.7], -wind_up))


if __name__ == "__main__":
    unittest.main()
