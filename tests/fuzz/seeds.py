"""Starting inputs for the fuzz entries, made from the sample content, so that a search begins deep in each format.

    seeds.py CONTENT_DIR CORPUS_DIR NAME...

Writes CORPUS_DIR/NAME/seed-* for each entry that it knows, unless that folder holds inputs already."""
import base64
import json
import re
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# Parts the files of one input; the same bytes as kFileBreak in InputFiles.h.
FILE_BREAK = b"\0\xff\0\xff"
MOST = 40  # of each kind: enough variety, and a quick first pass


def files(content, pattern):
    return sorted(content.glob(pattern))[:MOST]


def joined(*paths):
    return FILE_BREAK.join(path.read_bytes() if path and path.is_file() else b"" for path in paths)


def actions(content):
    for act in files(content, "actions/*.act"):
        named = re.search(rb'anim_data="([^"]+)"', act.read_bytes())
        yield joined(act, act.parent / named.group(1).decode() if named else None)


def animations(content):
    for sprite in files(content, "sprites/*.xml"):
        yield b"\0" + sprite.read_bytes()
    for skeleton in files(content, "skeletons/*.xml"):
        yield b"\1" + joined(skeleton, skeleton.with_suffix(".plist"))
    for mesh in files(content, "meshes/*.xml"):
        named = re.search(rb'mesh="([^"]+)"', mesh.read_bytes())
        yield b"\2" + joined(mesh, mesh.parent / named.group(1).decode() if named else None)


def fonts(content):
    """Each font file, with the configuration that names the fonts."""
    for font in files(content, "fonts/*/*.fnt"):
        yield joined(font, content / "fonts/FontConfig_en_us.xml")


def styles(content):
    for folder in sorted({path.parent for path in content.glob("**/*.style")}):
        yield joined(*(folder / f"{kind}List.style" for kind in ("ImagePiece", "BitmapStyle", "NineGridStyle",
                                                                  "ColorStyle")))


# Readers whose source does not name their files in the order in which they open them, or that are no table.
OPENED = {
    "FailureTipConfig": ["FailureCommonDisplayConfig.xml", "MapFailureDisplayConfig.xml",
                         "TianGuanFailureDisplayConfig.xml", "ZoneFailureDisplayConfig.xml",
                         "RobFailureDisplayConfig.xml"],
    "GameResMgr": ["MapLoadingIndex.proto", "../local_package.xml", "GameResDownload.xml"],
    "HandlerAssistant": ["dailytask.xml"],
    "HandlerMall": ["vipintro.xml", "CardPieces.xml", "HeroPieces.xml", "ArtifactPieces.xml"],
    "HandlerRecharge": ["ChargeAward.xml"],
    "HandlerUpgrade": ["CardLevelUpExp.xml"],
    "RandomTips": ["RandomTips.xml"],
}


def named_files(name):
    """The files of configs/ that a table's header and source name, in that order."""
    sources = [path for suffix in (".h", ".cpp") for path in (ROOT / "src/game").glob(f"*/model/{name}{suffix}")]
    text = "".join(path.read_text() for path in sources)
    return list(dict.fromkeys(re.findall(r'"(?:configs/)?(\w+(?:\.xml|\.proto)+)"', text)))


def tables(content):
    """A reader's name, then its files in the order in which it opens them."""
    listed = (ROOT / "src/app/lists/Tables.cpp").read_text()
    names = re.findall(r"^\s+(\w+)::getInstance\(\),", listed, re.M)
    for name in names + sorted(set(OPENED) - set(names)):
        paths = OPENED.get(name) or named_files(name)
        if paths:
            yield FILE_BREAK.join([name.encode(), joined(*(content / "configs" / path for path in paths))])


def pictures(content):
    """The smallest of each kind, which a search mutates quickest."""
    for pattern in ("**/*.png", "**/*.jpg"):
        for path in sorted(content.glob(pattern), key=lambda path: path.stat().st_size)[:MOST // 2]:
            yield path.read_bytes()


def sounds(content):
    """The shortest effects and tunes, which a search mutates quickest."""
    for path in sorted(content.glob("sound/**/*.mp3"), key=lambda path: path.stat().st_size)[:MOST // 2]:
        yield path.read_bytes()


def rich_text(content):
    """The translated texts that hold markup."""
    for catalog in sorted((ROOT / "sandbox/content").glob("*/*.po")):
        for text in re.findall(r'^msgstr "(.*<.*)"$', catalog.read_text(), re.M)[:MOST]:
            yield text.encode()


def catalog_text(key):
    for catalog in sorted((ROOT / "sandbox/content").glob("*/*.po")):
        found = re.search(r'^msgid "%s"\nmsgstr "(.*)"$' % re.escape(key), catalog.read_text(), re.M)
        if found:
            return found.group(1)
    return key


def stored_data(content):
    """Each record as the game writes it: its kind's number (StoredData.cpp), then its bytes."""
    def text(value):
        return struct.pack("<i", len(value)) + value

    markup = list(rich_text(content))[:10]
    lines = b"".join(struct.pack("<ii", 1, kind % 2) + text(b"Morwen") + text(b"") + text(line) +
                     text(b"1798000000") + text(b"7002") for kind, line in enumerate(markup))
    yield b"\0" + lines
    yield b"\1" + b"".join(struct.pack("<iB", language, language % 3 != 0) for language in range(18))
    yield b"\2" + struct.pack("<iB", 0, 0)
    listed = (content / "tutorial/TutorialList.xml").read_bytes()
    ids = [int(found) for found in re.findall(rb'\bid="(\d+)"', listed)]
    yield b"\3" + struct.pack(f"<{len(ids) + 1}i", len(ids), *ids)
    escaped = str.maketrans({"%": "%25", "&": "%26", "|": "%7C"})
    for kind, winner, reward in ((4, "PANEL_CASH_COW_CONGRATURATION_#0", "PANEL_CASH_COW_WIN_#0"),
                                 (5, "ACTIV_LUCKY_BAG_DES_#0", "ACTIV_LUCKY_BAG_ITEM_CARD_#0")):
        entries = [(catalog_text(winner).replace("#0", name), catalog_text(reward).replace("#0", str(number)))
                   for number, name in enumerate(("Morwen", "A&B|C 100%"), 1)]
        yield bytes([kind]) + "".join(f"{w.translate(escaped)}&{r.translate(escaped)}|" for w, r in entries).encode()
    yield b"\6" + struct.pack("<4i", 3, 1, 2, 5)
    yield b"\7" + b"|".join(b"%d" % number for number in (3, 12, 40, 41))


def server_answers(content):
    """What the sandbox's services answer, by the name of the answer (ServerAnswers.cpp)."""
    answers = ROOT / "sandbox/server/answers"
    fields = ("pc_id", "pc_name", "pc_point", "pc_type", "pc_flag", "pc_credit_rate", "pcc_price_cfg", "pcc_memo",
              "pc_free_point")
    rows = re.findall(r'^\s+\{("[^"]*", "[^"]*", [\d\']+, "\d", "\d", \d+, "[^"]*", "[^"]*", \d+)\},$',
                      (answers / "Recharge.cpp").read_text(), re.M)
    products = []
    for row in rows:
        values = json.loads("[" + row.replace("'", "") + "]")
        product = dict(zip(fields, values))
        for decimal in ("pc_point", "pc_credit_rate"):
            product[decimal] = str(product[decimal])
        products.append({**product, "pc_selected": "0", "pcc_third_party_id": "store." + product["pc_id"]})
    listed = json.dumps(products).encode()
    pages = re.findall(r'WebResponse\{\s*R"\((.*?)\)"', (answers / "Lobby.cpp").read_text(), re.S)
    yield b"ProductList" + FILE_BREAK + listed
    yield FILE_BREAK.join([b"CardNumber", listed, b'{"errCode": 0, "msg": "", "sn": "MC0000000001"}'])
    yield FILE_BREAK.join([b"CardNumber", listed, b'{"errCode": 7, "msg": "no such product"}'])
    for name, page in zip((b"Bulletin", b"PromotedGames"), pages):
        yield name + FILE_BREAK + page.encode()
    yield b"TermsVersion" + FILE_BREAK + b'{"latestversion": 3}'


def tutorials(content):
    for script in files(content, "tutorial/*.tur"):
        listed = b'<TutorialList><Tutorial name="%s" id="1"/></TutorialList>' % script.stem.encode()
        yield listed + FILE_BREAK + script.read_bytes()


def chat_text(content):
    """A channel's byte, the sender and a line: the lines that the sandbox's players write, and the markup texts."""
    social = (ROOT / "sandbox/server/answers/Social.cpp").read_text()
    lines = ["".join(re.findall(r'R"\((.*?)\)"', found)) for found in
             re.findall(r'constexpr const char\* k\w+ = ((?:R"\(.*?\)"\s*)+);', social, re.S)]
    for channel, line in enumerate(lines + [text.decode() for text in list(rich_text(content))[:MOST // 4]]):
        yield bytes([channel % 3]) + b"Morwen" + FILE_BREAK + line.encode()


def peak_arena_rounds(content):
    """The battles of the sandbox's fight samples: deflated and in base64 as the server sends them, and as they are."""
    for path in sorted((ROOT / "tests/fuzz/inputs/BattleScript").iterdir()):
        parts = [part.strip() for part in path.read_bytes().split(b"\n") if part.strip()]
        # A battle's lines, joined into one script as a round carries it.
        battle = b"[" + b",".join(part[1:-1] for part in parts) + b"]"
        block = base64.b64encode(struct.pack("<I", len(battle)) + zlib.compress(battle))
        yield b"\0" + FILE_BREAK.join([block] * 3)
        yield b"\1" + FILE_BREAK.join([battle] * 3)


def trader_content(content):
    """The sandbox's orders: each one's content, then its goods."""
    orders = re.findall(r'^\s+\{\d+, "([^"]*)", "([^"]*)", \d+, \d+, \w+\},$',
                        (ROOT / "sandbox/server/answers/Trader.cpp").read_text(), re.M)
    yield FILE_BREAK.join(part.encode() for order in orders for part in order)


KINDS = {
    "Actions": actions,
    "Animations": animations,
    "ChatText": chat_text,
    "Catalog": lambda content: (path.read_bytes() for path in files(content, "configs/*.mo")),
    "Fonts": fonts,
    "Images": pictures,
    # Every layout: the screens and boxes of each module.
    "Layout": lambda content: (path.read_bytes() for path in sorted(content.glob("ui/**/*.ui"))),
    "Mesh": lambda content: (path.read_bytes() for path in files(content, "meshes/*.mesh")),
    "PackageList": lambda content: (path.read_bytes() for path in files(content, "*_package.xml")),
    "PeakArenaRounds": peak_arena_rounds,
    "RichText": rich_text,
    "ServerAnswers": server_answers,
    "Sounds": sounds,
    "StoredData": stored_data,
    "Styles": styles,
    "Tables": tables,
    "TraderContent": trader_content,
    "Tutorials": tutorials,
}


def main(content, corpus, names):
    for name in names:
        folder = corpus / name
        if name not in KINDS or (folder.is_dir() and any(folder.iterdir())):
            continue
        folder.mkdir(parents=True, exist_ok=True)
        for number, seed in enumerate(KINDS[name](content)):
            (folder / f"seed-{number}").write_bytes(seed)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:])
