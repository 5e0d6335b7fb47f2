"""Runs scripts/build-content on small modules."""
import gettext
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as Xml
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts/build-content"
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" data-grid="4 3 5 2"/>'


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "out"

    def build(self, files):
        """Builds exactly these sources, over whatever was built before, and returns the complaints."""
        root = Path(tempfile.mkdtemp(dir=self.folder))
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        result = subprocess.run([SCRIPT, self.output, root], capture_output=True, text=True, check=False)
        self.assertEqual(bool(result.returncode), bool(result.stderr))
        return result.stderr

    def test_looks_and_short_properties_expand(self):
        looks = '<looks><a width="5" font_size="9" text="A"/><b look="a" width="6" scale="2 3"/></looks>'
        layout = '<Label look="b" font_size="7" bind_view="page" Life="1"><text value="own"/></Label>'
        self.assertEqual(self.build({"z/looks.xml": looks, "a/ui/a.ui": layout}), "")
        label = Xml.parse(self.output / "ui/a.ui").getroot()
        self.assertEqual((label.get("width"), label.get("Life")), ("6", "1"))
        self.assertEqual(
            [(child.tag, *child.attrib.values()) for child in label],
            [("font_size", "7"), ("scale", "2", "3"), ("dynamic_attr", "bind_view", "string", "page"), ("text", "own")],
        )
        self.assertIn("a.ui: the look 'b' is unknown", self.build({"a/ui/a.ui": layout}))

    def test_a_window_built_from_a_template_writes_only_what_it_keeps(self):
        looks = '<looks><hidden window_state="8324"/><slot look="hidden" template="t.ui"/></looks>'
        kept = '<Panel template="t.ui" id="a" x="1" y="2" scale="2 2" bind_view="page"><autoPlay/></Panel>'
        self.assertEqual(self.build({"z/looks.xml": looks, "a/ui/a.ui": f"<Panel>{kept}</Panel>"}), "")
        self.assertEqual([child.tag for child in Xml.parse(self.output / "ui/a.ui").getroot()[0]],
                         ["scale", "dynamic_attr", "autoPlay"])
        for attributes, inside, taken in [
            ('width="5" style="blank"', "", "width, style"),
            ('look="slot"', "", "window_state"),
            ("", '<anchor_point x="0" y="0" z="0"/>', "anchor_point"),
            ("", '<action_id value="drop"/>', "action_id"),
            ("", '<Panel id="inner"/>', "Panel"),
        ]:
            layout = f'<Panel><Panel id="m_Own" template="t.ui" {attributes}>{inside}</Panel></Panel>'
            self.assertIn(f"a.ui: the window 'm_Own' is built from t.ui, which gives it its {taken}:",
                          self.build({"z/looks.xml": looks, "a/ui/a.ui": layout}))

    def test_a_sprites_box_puts_its_middle_where_its_frames_are_drawn(self):
        script = (
            "from contentbuild.animations import Sprite\n"
            "def dot():\n"
            "    frame = '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\"/>'\n"
            "    return Sprite([frame], (40, 40), 1)\n"
            "ANIMATIONS = [dot]\n"
        )
        lines = "sprites/plain = dot\nsprites/boxed = dot box=160,60 scale=0.5\n"
        self.assertEqual(self.build({"a/art/fx.py": script, "a/animations.txt": lines}), "")
        plain, boxed = (Xml.parse(self.output / f"sprites/{name}.xml").getroot() for name in ("plain", "boxed"))
        self.assertEqual((plain.get("offset_x"), plain.find("sprite").get("oX")), ("30.0", None))
        self.assertEqual((boxed.get("offset_x"), boxed.get("offset_y"), boxed.get("scale_x")), ("0.0", "20.0", "0.5"))
        frame = boxed.find("sprite").attrib
        self.assertEqual((frame["oX"], frame["oY"], frame["oW"], frame["oH"]), ("60", "10", "160", "60"))

    def test_modules_merge_and_stale_files_go(self):
        self.assertEqual(self.build({"a/ui/old.ui": ""}), "")
        self.assertEqual(
            self.build(
                {
                    "a/pictures.txt": "card_{09..10} = plate\nface = card_10 crop=2,1,5,5",
                    "a/en_us.po": 'msgid "OK"\nmsgstr ""',
                    "a/sounds.txt": "ding = bell 0.1 C5 - E5>G5*2\nsound/a.mp3 = ding",
                    "b/en_us.po": '# note\nmsgid "OK"\nmsgstr "OK"\n\nmsgid "HI"\nmsgstr "Say "\n"\\"hi\\""\n',
                    "b/art/plate.svg": SQUARE,
                    "b/art/plate_down.svg": SQUARE,
                }
            ),
            "",
        )

        self.assertFalse((self.output / "ui/old.ui").exists())
        self.assertGreater((self.output / "sound/a.mp3").stat().st_size, 1000)
        with open(self.output / "configs/en_us.mo", "rb") as catalog:
            self.assertEqual(gettext.GNUTranslations(catalog).gettext("HI"), 'Say "hi"')
        down = Xml.parse(self.output / "ui/styles/NineGridStyleList.style").find("*[@id='card_09']/down")
        self.assertEqual(
            down.attrib, {"piece_id": "plate_down", "min_x": "4", "min_y": "3", "max_x": "15", "max_y": "8"}
        )
        pieces = Xml.parse(self.output / "ui/styles/ImagePieceList.style")
        self.assertEqual(
            *(int(pieces.find(f".//*[@id='{name}']").get("x")) + dx for name, dx in (("plate", 2), ("face", 0)))
        )

    def test_faults_name_their_sources(self):
        for files in (
            {"a/ui/x.ui": "1", "b/ui/x.ui": "2"},
            {"a/en_us.po": 'msgid "K"\nmsgstr "1"', "b/en_us.po": 'msgid "K"\nmsgstr "2"'},
            {"a/pictures.txt": "red = #FF0000", "b/pictures.txt": "red = #EE0000"},
            {"a/pictures.txt": "x = absent"},
            {"a/en_us.po": 'msgid "K"'},
            {"a/art/x.svg": "<svg"},
            {"a/sounds.txt": "x.mp3 = kazoo 1 C4"},
            {"a/configs/x.txtpb": "id: 1"},
        ):
            with self.subTest(files):
                complaint = self.build(files)
                self.assertTrue(complaint.startswith("error: "), complaint)
                for name in files:
                    self.assertIn(name, complaint)


unittest.main()
