"""Checks that power, wherever a layout shows it, stands beside one icon."""
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "sandbox/content"
POWER_LABELS = {"m_LblPower", "m_LblCurrPower", "m_PicPower"}
POWER_ICON = "icon_flame"


def icons_beside_power(layout):
    """The icon pieces drawn beside each power label: the one before it, or inside it."""
    root = ElementTree.parse(layout).getroot()
    for parent in root.iter():
        children = list(parent)
        for place, child in enumerate(children):
            if child.get("id") not in POWER_LABELS:
                continue
            beside = [children[place - 1]] if place > 0 else []
            beside += list(child)
            for picture in beside:
                piece = picture.get("piece_info", "")
                if picture.tag == "Picture" and piece.startswith("icon_"):
                    yield child.get("id"), piece


class PowerIconsTest(unittest.TestCase):
    def test_power_stands_beside_the_flame_in_every_layout(self):
        seen = 0
        for layout in sorted(CONTENT.rglob("*.ui")):
            for label, piece in icons_beside_power(layout):
                seen += 1
                with self.subTest(f"{layout.relative_to(CONTENT)}: {label}"):
                    self.assertEqual(piece, POWER_ICON)
        self.assertGreater(seen, 10, "no power label found beside an icon")


if __name__ == "__main__":
    unittest.main()
