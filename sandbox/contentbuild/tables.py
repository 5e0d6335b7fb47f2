"""Data tables: protobuf's text format to its binary one."""
import re
from pathlib import Path

from .common import ContentError, cached, run

SCHEMA = Path(__file__).resolve().parents[2] / "src" / "gamedef"


def schema_files():
    return sorted(SCHEMA.glob("*.proto"))


@cached
def encode(text, schema):
    if not (message := re.search(r"^# proto-message: *(\S+)", text, re.MULTILINE)):
        raise ContentError("the line '# proto-message: <type>' is missing")
    return run(["protoc", f"--proto_path={SCHEMA}", f"--encode={message[1]}", *dict(schema)], text.encode())


def convert(path):
    return encode(path.read_text(), [(file.name, file.read_text()) for file in schema_files()])
