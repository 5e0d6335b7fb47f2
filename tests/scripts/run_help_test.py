"""scripts/run --help, which must answer before anything is built, names every option of the game and the sandbox."""
import re
import subprocess
import sys
import unittest
from pathlib import Path

RUN = Path(__file__).resolve().parents[2] / "scripts/run"


def options(command):
    """The long options that a program's own help lists, but for --help."""
    text = subprocess.run([command, "--help"], capture_output=True, text=True, check=True).stdout
    return set(re.findall(r"^\s+(?:-\w,)?(--[\w-]+)", text, re.MULTILINE)) - {"--help"}


class RunHelpTest(unittest.TestCase):
    def test_names_the_options_of_both_programs(self):
        help_text = subprocess.run([RUN, "--help"], capture_output=True, text=True, check=True).stdout
        listed = set(re.findall(r"^\s+(--[\w-]+)", help_text, re.MULTILINE))
        for program in PROGRAMS:
            with self.subTest(program=program):
                self.assertFalse(options(program) - listed)


if __name__ == "__main__":
    PROGRAMS = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
