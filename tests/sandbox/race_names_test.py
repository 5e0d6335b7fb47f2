"""Checks that the English sample content calls each race by the one name that its own entry gives it."""
import re
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "sandbox/content"
# The races' keys, as the card tables name them.
RACES = ("Terran", "Elf", "Orc", "Undead")


def entries(path):
    """The msgid and msgstr pairs of a translation file, continuation lines joined."""
    pairs, key, field = {}, None, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if match := re.match(r'^(msgid|msgstr) "(.*)"$', line):
            field = match[1]
            if field == "msgid":
                key = match[2]
            else:
                pairs[key] = match[2]
        elif (match := re.match(r'^"(.*)"$', line)) and field == "msgstr":
            pairs[key] += match[1]
    return pairs


class RaceNamesTest(unittest.TestCase):
    def test_no_english_text_calls_a_race_by_a_key_that_its_entry_renames(self):
        texts = {path: entries(path) for path in CONTENT.rglob("en_us.po")}
        renamed = {}
        for pairs in texts.values():
            for race in RACES:
                if pairs.get(race) and pairs[race] != race:
                    renamed[race] = pairs[race]
        self.assertIn("Terran", renamed, "the tables show the first race under another name")
        for path, pairs in texts.items():
            for key, text in pairs.items():
                for race, name in renamed.items():
                    with self.subTest(file=str(path.relative_to(CONTENT)), key=key):
                        self.assertNotRegex(text, rf"\b{race}\b", f"the race is shown as {name!r} elsewhere")


if __name__ == "__main__":
    unittest.main()
