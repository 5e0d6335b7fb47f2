"""Starting inputs for the fuzz entries, made from the sample content, so that a search begins deep in each format.

    seeds.py CONTENT_DIR CORPUS_DIR NAME...

Writes CORPUS_DIR/NAME/seed-* for each entry that it knows, unless that folder holds inputs already."""
import re
import sys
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


def styles(content):
    for folder in sorted({path.parent for path in content.glob("**/*.style")}):
        yield joined(*(folder / f"{kind}List.style" for kind in ("ImagePiece", "BitmapStyle", "NineGridStyle",
                                                                  "ColorStyle")))


def tables(content):
    """A table's files in the order that its source names them, which is the order in which it opens them."""
    listed = (ROOT / "src/app/lists/Tables.cpp").read_text()
    names = re.findall(r"^\s+(\w+)::getInstance\(\),", listed, re.M)
    for index, name in enumerate(names):
        sources = list((ROOT / "src/game").glob(f"*/model/{name}.cpp"))
        paths = re.findall(r'"(configs/[^"]+)"', sources[0].read_text()) if sources else []
        if paths:
            yield bytes([index]) + joined(*(content / path for path in dict.fromkeys(paths)))
    # Past the last table: what there is to download.
    yield bytes([len(names)]) + joined(*(content / path for path in (
        "configs/MapLoadingIndex.proto", "local_package.xml", "configs/GameResDownload.xml")))


def pictures(content):
    """The smallest of each kind, which a search mutates quickest."""
    for pattern in ("**/*.png", "**/*.jpg"):
        for path in sorted(content.glob(pattern), key=lambda path: path.stat().st_size)[:MOST // 2]:
            yield path.read_bytes()


def rich_text(content):
    """The translated texts that hold markup."""
    for catalog in sorted((ROOT / "sandbox/content").glob("*/*.po")):
        for text in re.findall(r'^msgstr "(.*<.*)"$', catalog.read_text(), re.M)[:MOST]:
            yield text.encode()


def tutorials(content):
    for script in files(content, "tutorial/*.tur"):
        listed = b'<TutorialList><Tutorial name="%s" id="1"/></TutorialList>' % script.stem.encode()
        yield listed + FILE_BREAK + script.read_bytes()


KINDS = {
    "Actions": actions,
    "Animations": animations,
    "Catalog": lambda content: (path.read_bytes() for path in files(content, "configs/*.mo")),
    "Fonts": lambda content: (path.read_bytes() for path in files(content, "fonts/*/*.fnt")),
    "Images": pictures,
    "Layout": lambda content: (path.read_bytes() for path in files(content, "ui/**/*.ui")),
    "Mesh": lambda content: (path.read_bytes() for path in files(content, "meshes/*.mesh")),
    "PackageList": lambda content: (path.read_bytes() for path in files(content, "*_package.xml")),
    "RichText": rich_text,
    "Styles": styles,
    "Tables": tables,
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
