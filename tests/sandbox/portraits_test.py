"""Checks the sample portraits by what a player reads in them."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sandbox/content/theme"))

from art import heroes  # noqa: E402  (found through the path above)
from art.figures import Palette  # noqa: E402


def drawn(table, name):
    figure, *colors = table[name]
    return "".join(figure(Palette(*colors)))


class PortraitsTest(unittest.TestCase):
    def test_a_woman_wears_hair_that_falls_past_her_cheeks_where_only_her_head_is_drawn(self):
        # The lobby's head crops a portrait to the face, where a braid down the back or short hair reads as a man.
        for table, name, is_woman in [
            (heroes.HEROES, "sorceress", True),
            (heroes.HEROES, "priestess", True),
            (heroes.GUIDES, "guide_girl", True),
            (heroes.GUIDES, "guide_boy", False),
        ]:
            with self.subTest(name):
                self.assertEqual(heroes.LONG_HAIR in drawn(table, name), is_woman)


if __name__ == "__main__":
    unittest.main()
