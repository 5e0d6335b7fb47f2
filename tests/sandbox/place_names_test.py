"""Checks that the English sample content calls each place of the lobby by the lobby's own name."""
import re
import unittest
from pathlib import Path

from race_names_test import CONTENT, entries

# Names that the lobby's places went by in other texts, each with the lobby's name for it.
FORMER_NAMES = {
    "Workshop": "Forge",
    "Card growth": "Forge",
    "Summoning": "Temple",
    "Card Temple": "Temple",
    "Card recruit": "Temple",
    "Earn diamonds": "Achievements",
}
# Cards are drawn in the Temple; the Store sells goods and draws none.
DRAWN_ELSEWHERE = re.compile(r"\bdraw\b.*\b(shops?|store|mall)\b", re.IGNORECASE)


class PlaceNamesTest(unittest.TestCase):
    def test_no_english_text_calls_a_place_of_the_lobby_by_another_name(self):
        for path in CONTENT.rglob("en_us.po"):
            for key, text in entries(path).items():
                with self.subTest(file=str(path.relative_to(CONTENT)), key=key):
                    for former, name in FORMER_NAMES.items():
                        self.assertNotRegex(text, rf"\b{former}\b", f"the lobby calls it the {name}")
                    self.assertNotRegex(text, DRAWN_ELSEWHERE, "cards are drawn in the Temple")


if __name__ == "__main__":
    unittest.main()
