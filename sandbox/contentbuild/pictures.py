"""Turns every module's art and picture map into images and the four style lists."""
import fnmatch
import re
import xml.etree.ElementTree as Xml
from dataclasses import dataclass, replace
from functools import partial

from . import raster
from .common import ContentError, Names, expand, read_list

FOLDER = "ui/styles"
ZOOM = 2  # texels a layout unit, so that the art stays sharp on a large display
SHEET_SIDE = 1024
SHEET_GAP = 2
LARGEST_ON_SHEET = 180 * 180
# Each sheet holds a white square, through whose middle flat colours are drawn with the sheet's pictures.
WHITE = ""
WHITE_SIDE = 2
WHITE_SVG = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WHITE_SIDE}" height="{WHITE_SIDE}">'
             f'<rect width="{WHITE_SIDE}" height="{WHITE_SIDE}" fill="#ffffff"/></svg>')
STATES = ("down", "hover", "disabled")


@dataclass(frozen=True)
class Art:
    svg: str
    module: str
    size: tuple
    opaque: bool


@dataclass(frozen=True)
class Picture:
    """A rectangle of one work of art: a piece, and a style of the same name."""
    art: str
    rect: tuple
    borders: tuple = ()  # left, top, right, bottom of a nine-grid
    mode: int = 0
    states: tuple = ()  # (state, name of its picture)


def numbers(text):
    return tuple(int(word) for word in re.split(r"[ ,]+", text.strip()) if word)


def element(parent, tag, **attributes):
    return Xml.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def document(root):
    Xml.indent(root)
    return Xml.tostring(root)


class Pictures:
    def __init__(self):
        self.art = {}
        self.looks = Names()  # a Picture, or the {state: RRGGBB} of a colour style
        self.mapped = []

    def add_svg(self, name, svg, module, origin):
        try:
            root = Xml.fromstring(svg)
            size = (int(root.get("width", "")), int(root.get("height", "")))
        except (Xml.ParseError, ValueError) as error:
            raise ContentError(f"{origin}: '{name}' needs well-formed SVG with a whole width and height: {error}")
        if name in self.art:
            raise ContentError(f"{origin}: '{name}' is also drawn in {self.looks.origins[name]}")
        self.art[name] = Art(svg, module, size, "data-opaque" in root.attrib)
        self.looks.define(name, Picture(name, (0, 0, *size), numbers(root.get("data-grid", ""))), origin)

    def add_generator(self, script, module, origin):
        """Takes the (name, svg) pairs from the script's `pictures()`, if it has one."""
        for name, svg in getattr(script, "pictures", list)():
            self.add_svg(name, svg, module, origin)

    def add_map(self, path):
        self.mapped += read_list(path)

    def outputs(self):
        """Yields (packaged path, function that makes its bytes, origin)."""
        self._adopt_state_art()
        self._apply_maps()
        images, places, whites = self._lay_out()
        for file, (_, make, origin) in images.items():
            yield f"{FOLDER}/{file}", make, origin
        for name in [name for name in self.looks if name.endswith((".png", ".jpg"))]:
            svg = self.art[self.looks.pop(name).art].svg
            yield name, partial(raster.render, svg, 1, name[-4:]), self.looks.origins[name]
        for name, root in (("ImagePiece", self._piece_list(images, places, whites)), *self._style_lists().items()):
            yield f"{FOLDER}/{name}List.style", partial(document, root), "the picture maps"

    def _adopt_state_art(self):
        for name in self.art:
            states = tuple((state, f"{name}_{state}") for state in STATES if f"{name}_{state}" in self.art)
            self.looks[name] = replace(self.looks[name], states=states)

    def _apply_maps(self):
        """A line may name what another defines, in any module, so those that must wait are tried again."""
        waiting = self.mapped
        while waiting:
            left = [line for line in waiting if not self._apply(*line)]
            if len(left) == len(waiting):
                raise ContentError("\n".join(f"{origin}: no such picture in '{value}'" for _, value, origin in left))
            waiting = left

    def _apply(self, pattern, value, origin):
        options = dict(word.split("=", 1) for word in value.split() if "=" in word)
        if unknown := options.keys() - {*STATES, "crop", "grid", "mode"}:
            raise ContentError(f"{origin}: unknown option {', '.join(unknown)}")
        targets = [name for word in value.split() if "=" not in word for name in expand(word)]
        if targets and targets[0].startswith("#"):
            looks = [{state: color.lstrip("#") for state, color in {"normal": target, **options}.items()}
                     for target in targets]
        else:
            targets = [name for target in targets
                       for name in (fnmatch.filter(self.art, target) or [target] if "*" in target else [target])]
            needed = targets + [options[state] for state in STATES if state in options]
            if not targets or any(name not in self.looks for name in needed):
                return False
            looks = [self._vary(self.looks[target], options) for target in targets]
        for index, name in enumerate(expand(pattern)):
            self.looks.define(name, looks[index % len(looks)], origin)
        return True

    @staticmethod
    def _vary(picture, options):
        if "crop" in options:
            x, y, width, height = numbers(options["crop"])
            picture = Picture(picture.art, (picture.rect[0] + x, picture.rect[1] + y, width, height))
        if "grid" in options:
            picture = replace(picture, borders=numbers(options["grid"]))
        if "mode" in options:
            picture = replace(picture, mode=int(options["mode"]))
        if states := {state: options[state] for state in STATES if state in options}:
            picture = replace(picture, states=tuple({**dict(picture.states), **states}.items()))
        return picture

    def _lay_out(self):
        """Small art shares its module's sheets, so that it is drawn in few batches; large art loads alone."""
        images, places, whites, small = {}, {}, {}, {}
        for name, art in self.art.items():
            if art.size[0] * art.size[1] <= LARGEST_ON_SHEET and max(art.size) < SHEET_SIDE // 2:
                small.setdefault(art.module, {})[name] = art.size
                continue
            suffix = ".jpg" if art.opaque else ".png"
            zoom = 1 if max(art.size) >= SHEET_SIDE else ZOOM
            images[name + suffix] = (art.size, partial(raster.render, art.svg, zoom, suffix), self.looks.origins[name])
            places[name] = (name + suffix, 0, 0)
        for module, sizes in small.items():
            for number, sheet in enumerate(raster.pack(sizes, SHEET_SIDE, SHEET_GAP)):
                file = f"{module}_sheet{number}.png"
                sheet[WHITE] = self._place_white(sheet, sizes)
                size = tuple(max(at[axis] + ({WHITE: (WHITE_SIDE, WHITE_SIDE)} | sizes)[name][axis]
                                 for name, at in sheet.items()) + SHEET_GAP for axis in (0, 1))
                placed = [(WHITE_SVG if name == WHITE else self.art[name].svg, *at) for name, at in sheet.items()]
                images[file] = (size, partial(raster.render_sheet, placed, *size, ZOOM), f"{module}/art")
                whites[file] = tuple(at + WHITE_SIDE / 2 for at in sheet.pop(WHITE))
                places.update({name: (file, *at) for name, at in sheet.items()})
        return images, places, whites

    @staticmethod
    def _place_white(sheet, sizes):
        """Below everything else on the sheet, at its left."""
        bottom = max(y + sizes[name][1] for name, (_, y) in sheet.items())
        return SHEET_GAP, bottom + 2 * SHEET_GAP

    def _piece_list(self, images, places, whites):
        root = Xml.Element("ImagePieceList")
        image_list, piece_list = element(root, "ImageList"), element(root, "PieceList")
        for file, ((width, height), *_) in images.items():
            white = dict(zip(("white_x", "white_y"), whites[file])) if file in whites else {}
            element(image_list, "Image", id=file, file_name=file, width=width, height=height, **white)
        for name, look in self.looks.items():
            if isinstance(look, Picture):
                (file, left, top), (x, y, width, height) = places[look.art], look.rect
                element(piece_list, "Piece", id=name, image_id=file, x=left + x, y=top + y, width=width, height=height)
        return root

    def _style_lists(self):
        lists = {kind: Xml.Element(kind + "List") for kind in ("BitmapStyle", "NineGridStyle", "ColorStyle")}
        for name, look in self.looks.items():
            if not isinstance(look, Picture):
                style = element(lists["ColorStyle"], "ColorStyle", id=name)
                for state, color in look.items():
                    element(style, state, value=color)
                continue
            if look.borders:
                style = element(lists["NineGridStyle"], "NineGridStyle", id=name, render_mode=look.mode)
                left, top, right, bottom = look.borders
                grid = {"min_x": left, "min_y": top, "max_x": look.rect[2] - right, "max_y": look.rect[3] - bottom}
            else:
                style, grid = element(lists["BitmapStyle"], "BitmapStyle", id=name), {}
            for state, piece in (("normal", name), *look.states):
                element(style, state, piece_id=piece, **grid)
        return lists
