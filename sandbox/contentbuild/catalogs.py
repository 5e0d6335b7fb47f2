"""Merges the modules' `.po` files into one `.mo` catalog a language."""
import re
from functools import partial

from .common import ContentError, Names, cached, run

HEADER = 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n'
STRINGS = r'((?:\s*"(?:[^"\\\n]|\\.)*")+)'
ENTRY = re.compile(rf"(?:\s|#.*)*+(?:msgid{STRINGS}\s*msgstr{STRINGS}|\Z)")


def joined(strings):
    """The text, still escaped, of quoted strings that follow each other."""
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', strings))


@cached
def compile_catalog(entries):
    text = HEADER + "".join(f'msgid "{key}"\nmsgstr "{value}"\n' for key, value in entries)
    return run(["msgfmt", "--endianness=little", "-o", "-", "-"], text.encode())


class Catalogs:
    def __init__(self):
        self.languages = {}

    def add(self, path):
        entries = self.languages.setdefault(path.stem, Names())
        text, position = path.read_text(), 0
        while (entry := ENTRY.match(text, position)) and entry[1]:
            if key := joined(entry[1]):
                entries.define(key, joined(entry[2]) or key, path)
            position = entry.end()
        if not entry:
            line = text.count("\n", 0, position) + 1
            raise ContentError(f"{path}:{line}: expected a msgid and its msgstr after this line")

    def add_texts(self, language, texts, origin):
        """Pairs of a key and its plain text."""
        entries = self.languages.setdefault(language, Names())
        for key, text in texts:
            entries.define(key, text.replace('"', r"\""), origin)

    def outputs(self):
        for language, entries in self.languages.items():
            yield f"configs/{language}.mo", partial(compile_catalog, sorted(entries.items())), f"{language}.po"
