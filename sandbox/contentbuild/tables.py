"""Data tables: protobuf's text format to its binary one."""
import json
import re
from pathlib import Path
from xml.sax.saxutils import escape

from .common import ContentError, cached, run

SCHEMA = Path(__file__).resolve().parents[2] / "src" / "gamedef"


def schema_files():
    return sorted(SCHEMA.glob("*.proto"))


@cached
def encode(text, schema):
    if not (message := re.search(r"^# proto-message: *(\S+)", text, re.MULTILINE)):
        raise ContentError("the line '# proto-message: <type>' is missing")
    return run(["protoc", f"--proto_path={SCHEMA}", f"--encode={message[1]}", *dict(schema)], text.encode())


def convert_text(text):
    return encode(text, [(file.name, file.read_text()) for file in schema_files()])


def convert(path):
    return convert_text(path.read_text())


def convert_written(name, text):
    """A file that a module's script wrote with one of the two functions below."""
    return convert_text(text) if name.endswith(".proto") else text.encode()


def proto_table(message, rows):
    """Each row is a dict of fields."""
    items = (" ".join(f"{name}: {json.dumps(value)}" for name, value in row.items()) for row in rows)
    return f"# proto-message: GameDef.{message}\n" + "".join(f"item {{ {item} }}\n" for item in items)


def xml_table(rows, tag="Data"):
    """Each row is a dict of child elements. A list reads "[1,2]", and an empty one "[-1]"."""

    def cell(name, value):
        text = f"[{','.join(map(str, value or [-1]))}]" if isinstance(value, list) else escape(str(value))
        return f"<{name}>{text}</{name}>"

    lines = (f"    <{tag}>{''.join(cell(*item) for item in row.items())}</{tag}>\n" for row in rows)
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<root>\n{"".join(lines)}</root>\n'
