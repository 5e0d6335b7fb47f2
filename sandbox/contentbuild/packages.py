"""The package lists: which files ship with the application, and which the content server offers."""
import hashlib
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from .common import ContentError

DOWNLOADS = "downloads"


def package(name, folder, paths):
    element = ElementTree.Element("p", name=name)
    for path in sorted(paths):
        data = (folder / path).read_bytes()
        ElementTree.SubElement(element, "f", path=path.as_posix(), md5=hashlib.md5(data).hexdigest(), size=str(len(data)))
    return element


def serialise(element):
    ElementTree.indent(element)
    return ElementTree.tostring(element, encoding="utf-8", xml_declaration=True) + b"\n"


def local_list(output, files):
    return serialise(package("local", output, files))


def remote_list(output, packages):
    root = ElementTree.Element("root")
    root.extend(package(name, output / DOWNLOADS / name, paths) for name, paths in sorted(packages.items()))
    return serialise(root)


def outputs(output, files):
    """Yields (packaged path, function that makes its bytes once all of `files` are written)."""
    packed, packages = [], {}
    for path in files:
        if path.parts[0] != DOWNLOADS:
            packed.append(path)
        elif len(path.parts) < 3:
            raise ContentError(f"{path}: a download belongs in a package's folder")
        else:
            packages.setdefault(path.parts[1], []).append(Path(*path.parts[2:]))
    yield "local_package.xml", partial(local_list, output, packed)
    yield "remote_package.xml", partial(remote_list, output, packages)
    yield f"{DOWNLOADS}/remote_package.xml", partial(remote_list, output, packages)
