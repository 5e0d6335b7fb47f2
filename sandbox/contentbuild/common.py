"""What every converter shares: errors, the conversion cache and the `name = value` list format."""
import functools
import hashlib
import os
import re
import subprocess
import tempfile
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillfen-content"
BRACES = re.compile(r"\{([^{}]*)\}")


class ContentError(Exception):
    """A fault in a source file; the message names the file."""


class Names(dict):
    """A name space that modules share. A name may be defined again only with the same value."""

    def __init__(self):
        super().__init__()
        self.origins = {}

    def define(self, name, value, origin):
        if self.setdefault(name, value) != value:
            raise ContentError(f"{origin}: '{name}' is defined differently in {self.origins[name]}")
        self.origins.setdefault(name, origin)


def cached(convert):
    """Keeps the bytes that `convert` returns, under a hash of its arguments and of its module's code."""
    code = Path(convert.__code__.co_filename).read_bytes()

    @functools.wraps(convert)
    def lookup(*arguments):
        entry = CACHE / hashlib.sha256(code + repr((convert.__name__, arguments)).encode()).hexdigest()
        if not entry.exists():
            data = convert(*arguments)
            CACHE.mkdir(parents=True, exist_ok=True)
            with tempfile.NamedTemporaryFile(dir=CACHE, delete=False) as partial:
                partial.write(data)
            os.replace(partial.name, entry)  # other builds share the cache
        return entry.read_bytes()

    return lookup


def run(command, data):
    """Pipes `data` through a program."""
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode:
        raise ContentError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def expand(pattern):
    """The names that `a_{x,y}` or `card_{001..030}` stand for."""
    if not (match := BRACES.search(pattern)):
        return [pattern]
    if span := re.fullmatch(r"(\d+)\.\.(\d+)", match[1]):
        choices = [str(number).zfill(len(span[1])) for number in range(int(span[1]), int(span[2]) + 1)]
    else:
        choices = match[1].split(",")
    return [name for choice in choices for name in expand(pattern[:match.start()] + choice + pattern[match.end():])]


def read_list(path):
    """Yields (name, value, origin) for each `name = value` line; a line that starts with # is a comment."""
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        name, _, value = (part.strip() for part in line.partition("="))
        if not name or not value:
            raise ContentError(f"{path}:{number}: expected 'name = value'")
        yield name, value, f"{path}:{number}"
