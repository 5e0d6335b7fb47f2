"""A script played against the sandbox's program: the servers follow the game's manual clock, so a dig room's bidding
ends, and tells its winner, within the seconds that the script waits by that clock, however fast its frames run."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = """\
await m_BtnDigBomb
tap m_BtnDigBomb
await m_PanelSelect/m_Item0/m_BtnCostSkillScore
wait 1
tap m_PanelSelect/m_Item0/m_BtnCostSkillScore
await m_RLProgress
# The room fills in seconds, and its bidding lasts 15 by the sandbox's rules.
await MsgBoxReward 40
expect MsgBoxReward won the bidding
await m_RLOpenCD 5
"""


class DrivenClockTest(unittest.TestCase):
    def test_a_dig_rooms_bidding_ends_by_the_scripts_clock(self):
        with tempfile.TemporaryDirectory() as folder:
            script = Path(folder) / "dig.txt"
            script.write_text(SCRIPT)
            environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
            played = subprocess.run(
                [SANDBOX, "--", GAME, "--headless", "--data", str(Path(folder) / "data"), "--script", str(script)],
                env=environment, capture_output=True, text=True, timeout=600)
            failures = [line for line in played.stderr.splitlines() + played.stdout.splitlines() if " error: " in line]
            self.assertEqual(played.returncode, 0, "\n".join(failures))


if __name__ == "__main__":
    SANDBOX, GAME = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1])
