"""Walks the modules, hands each source to its converter and brings the output folder up to date."""
import importlib
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path

from . import fonts, packages, raster, tables
from .animations import Animations
from .catalogs import Catalogs
from .common import ContentError
from .layouts import Looks
from .pictures import Pictures
from .sounds import Sounds


def load_script(path, content_root):
    if str(content_root) not in sys.path:
        sys.path.append(str(content_root))
    return importlib.import_module(".".join(path.relative_to(content_root).with_suffix("").parts))


def plan(sources):
    """Yields (packaged path, function that makes its bytes, origin) for each (content root, file)."""
    pictures, animations, catalogs, sounds = Pictures(), Animations(), Catalogs(), Sounds()
    looks = Looks()
    for root, path in sources:
        module, *parts = path.relative_to(root).parts
        packaged = Path(*parts)
        if not parts:
            raise ContentError(f"{path}: content belongs in a module's folder")
        if parts[0] == "art" and path.suffix == ".py":
            script = load_script(path, root)
            pictures.add_generator(script, module, path)
            animations.add_generator(script, path)
            for name, svg, zoom in getattr(script, "paintings", list)():
                yield name, partial(raster.render, svg, zoom, Path(name).suffix), path
        elif parts[0] == "art":
            pictures.add_svg(path.stem, path.read_text(), module, path)
        elif parts[0] == "configs" and path.suffix == ".py":
            script = load_script(path, root)
            catalogs.add_texts("en_us", script.texts(), path)
            for name, text in script.files():
                yield f"configs/{name}", partial(tables.convert_written, name, text), path
        elif parts[0] == "actions" and path.suffix == ".py":
            for name, text in load_script(path, root).files():
                yield f"actions/{name}", partial(str.encode, text), path
        elif parts == ["pictures.txt"]:
            pictures.add_map(path)
        elif parts == ["animations.txt"]:
            animations.add_map(path)
        elif parts == ["sounds.txt"]:
            sounds.add(path)
        elif parts == ["looks.xml"]:
            looks.add(path)
        elif path.suffix == ".ui":
            yield packaged.as_posix(), partial(looks.expand, path), path
        elif path.suffix == ".po":
            catalogs.add(path)
        elif path.suffix == ".font":
            yield from fonts.outputs(path, packaged)
        elif path.suffix == ".svg":
            yield packaged.with_suffix(".png").as_posix(), partial(raster.render, path.read_text(), 1), path
        elif path.suffix == ".txtpb":
            yield packaged.with_suffix("").as_posix(), partial(tables.convert, path), path
        else:
            yield packaged.as_posix(), path.read_bytes, path
    for merged in (pictures, animations, catalogs, sounds):
        yield from merged.outputs()


def write(target, make, origin):
    try:
        data = make()
    except ContentError as error:
        raise ContentError(f"{origin}: {error}") from None
    if not target.is_file() or target.read_bytes() != data:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)


def build(sources, output):
    jobs = {}
    for packaged, make, origin in plan(sources):
        if output / packaged in jobs:
            raise ContentError(f"{origin}: {packaged} also comes from {jobs[output / packaged][1]}")
        jobs[output / packaged] = (make, origin)
    files = [target.relative_to(output) for target in jobs]
    lists = {output / packaged: (make, packaged) for packaged, make in packages.outputs(output, files)}
    for stale in [path for path in output.rglob("*") if path.is_file() and path not in jobs and path not in lists]:
        stale.unlink()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda target: write(target, *jobs[target]), jobs))
    for target, job in lists.items():
        write(target, *job)
