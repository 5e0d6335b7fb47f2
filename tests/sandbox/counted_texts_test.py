"""Checks that the English sample content words each count so that it reads right for one as for many.

The catalog keeps one form of each text, and a task's text is filled with its target, which may be 1: a count
therefore stands where any number reads right ("Dice rolls in the maze: #0"), never before a word that agrees
with it ("#0 times").
"""
import re
import unittest

from race_names_test import CONTENT, entries

# "1 times", wherever a count is filled in.
COUNT_OF_TIMES = re.compile(r"#\d+\s+times?\b", re.IGNORECASE)
# Texts filled with a target that the server sets, one included (an achievement's comes from its own table).
TARGET_TEXTS = ("DAILY_TASK_DESC_", "EARN_COIN_")
# "1 battles": a count before a plural noun.
COUNT_OF_MANY = re.compile(r"#\d+\s+(?:\w+\s+)?\w+s\b")


class CountedTextsTest(unittest.TestCase):
    def test_no_english_text_words_a_count_for_many_only(self):
        for path in CONTENT.rglob("en_us.po"):
            for key, text in entries(path).items():
                with self.subTest(file=str(path.relative_to(CONTENT)), key=key):
                    self.assertNotRegex(text, COUNT_OF_TIMES, "reads '1 times' for a count of one")
                    if key.startswith(TARGET_TEXTS):
                        self.assertNotRegex(text, COUNT_OF_MANY, "a target of one reads as many")


if __name__ == "__main__":
    unittest.main()
