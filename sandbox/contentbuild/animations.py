"""Frame sprites, skeletons and meshes: art scripts draw them, and `animations.txt` gives them the game's names."""
import inspect
import math
import plistlib
import struct
import xml.etree.ElementTree as Xml
from dataclasses import dataclass
from functools import partial
from pathlib import PurePosixPath

from . import raster
from .common import ContentError, Names, expand, read_list
from .pictures import ZOOM, document, element

SPRITE_ZOOM = 1.5  # effects are soft, and have many frames
SKELETON_SHEET_SIDE = 1024
GAP = 2


def atlas(placed, zoom):
    """The size of a sheet that holds each (svg, x, y, width, height), and the function that draws it."""
    width, height = (max(place[1 + axis] + place[3 + axis] for place in placed) + GAP for axis in (0, 1))
    return width, height, partial(raster.render_sheet, [place[:3] for place in placed], width, height, zoom)


@dataclass
class Sprite:
    """Frames of one size, as SVG; None is a blank frame, which draws nothing. The other fields are what a line may
    set."""
    frames: list
    size: tuple
    seconds: float
    loop: int = 1
    blend: int = 2
    scale: float = 1
    key: str = ""  # "name:frame,name:frame"
    # "width,height": the sprite's box, which its window takes, with the frames drawn about its middle, beyond its
    # edges where they are bigger. A sprite that a table places by its corner takes the box that puts its middle on
    # what it decorates. By default the box is the frames'.
    box: str = ""

    OPTIONS = ("seconds", "loop", "blend", "scale", "key", "box")

    def files(self, name):
        (width, height), columns = self.size, math.ceil(math.sqrt(len(self.frames)))
        box_width, box_height = (float(side) for side in self.box.split(",")) if self.box else (width, height)
        placed = [(svg, GAP + index % columns * (width + 2 * GAP), GAP + index // columns * (height + 2 * GAP),
                   width, height) for index, svg in enumerate(self.frames)]
        atlas_width, atlas_height, draw = atlas([place for place in placed if place[0] is not None], SPRITE_ZOOM)
        root = Xml.Element("TextureAtlas", imagePath=f"{name}.png", width=str(atlas_width), height=str(atlas_height),
                           loop=str(self.loop), blend=str(self.blend), scale_x=str(self.scale), scale_y=str(self.scale),
                           # A sprite's box is at least 100 square.
                           offset_x=str(max(100 - box_width, 0) / 2), offset_y=str(max(100 - box_height, 0) / 2))
        duration = round(float(self.seconds) * 1000 / len(self.frames))
        in_box = {"oW": f"{box_width:g}", "oH": f"{box_height:g}"}
        if self.box:
            in_box |= {"oX": f"{(box_width - width) / 2:g}", "oY": f"{(box_height - height) / 2:g}"}
        # A blank frame has no picture, and keeps the box of the others.
        drawn = in_box if self.box else {}
        frames = [element(root, "sprite", n=index, x=x, y=y, w=width, h=height, dr=duration, **drawn) if svg is not None
                  else element(root, "sprite", n=index, x=x, y=y, w=0, h=0, dr=duration, **in_box)
                  for index, (svg, x, y, *_) in enumerate(placed)]
        for key, _, index in (entry.partition(":") for entry in self.key.split(",") if entry):
            frames[int(index) if index else len(frames) // 2].set("key", key)
        return {".xml": partial(document, root), ".png": draw}


@dataclass
class Skeleton:
    """`bones` is {bone: (svg, (width, height), (pivot x, pivot y))}, back to front. `tracks` is
    {movement: (frames, {bone: {frame: pose}})}, and a pose may hold x, y, turn (degrees), scale and alpha (0 to 1)."""
    bones: dict
    tracks: dict
    movements: str = ""  # "a,b": which of them, in the order of their indices

    OPTIONS = ("movements",)

    def files(self, name):
        places = raster.pack({bone: size for bone, (_, size, _) in self.bones.items()}, SKELETON_SHEET_SIDE, GAP)[0]
        width, height, draw = atlas([(svg, *places[bone], *size) for bone, (svg, size, _) in self.bones.items()], ZOOM)
        frames = {f"{name}-{bone}.png": {"frame": "{{%d,%d},{%d,%d}}" % (*places[bone], *size)}
                  for bone, (_, size, _) in self.bones.items()}
        plist = {"frames": frames, "metadata": {"format": 2, "size": f"{{{width},{height}}}"}}
        return {".xml": partial(document, self._document(name)), ".png": draw, ".plist": partial(plistlib.dumps, plist)}

    def _document(self, name):
        root = Xml.Element("skeleton")
        pieces = element(root, "TextureAtlas")
        armature = element(element(root, "armatures"), "armature", name=name)
        for bone, (_, (width, height), (x, y)) in self.bones.items():
            element(pieces, "SubTexture", name=f"{name}-{bone}", width=width, height=height, pX=x, pY=y)
            element(element(armature, "b", name=bone), "d", name=f"{name}-{bone}")

        animation = element(element(root, "animations"), "animation", name=name)
        for title in self.movements.split(",") if self.movements else self.tracks:
            length, tracks = self.tracks[title]
            movement = element(animation, "mov", name=title, dr=length)
            for bone, poses in tracks.items():
                track, starts = element(movement, "b", name=bone), sorted(poses)
                for start, end in zip(starts, [*starts[1:], length]):
                    pose = {"x": 0, "y": 0, "turn": 0, "scale": 1, "alpha": 1, **poses[start]}
                    element(track, "f", x=pose["x"], y=pose["y"], z=list(self.bones).index(bone), kX=pose["turn"],
                            kY=pose["turn"], cX=pose["scale"], cY=pose["scale"], alpha=100 * pose["alpha"],
                            dr=end - start)
        return root


@dataclass
class Mesh:
    """`pieces` is {name: faces}. A face is a convex list of (x, y, z, u, v), anticlockwise as seen from outside."""
    pieces: dict
    texture: str
    scale: float = 1

    OPTIONS = ("scale",)

    def files(self, name):
        root = Xml.Element("Mesh", mesh=f"{name}.mesh")
        element(root, "Material", id=0, vertattr=0, texture0=f"{name}.png")
        return {".xml": partial(document, root), ".mesh": self._body, ".png": partial(raster.render, self.texture, ZOOM)}

    def _body(self):
        table, data, points = b"", b"", []
        for name, faces in self.pieces.items():
            vertices, indices = [], []
            for face in faces:
                first = len(vertices)
                indices += [first + corner for third in range(2, len(face)) for corner in (0, third - 1, third)]
                vertices += [(*(axis * float(self.scale) for axis in corner[:3]), *corner[3:]) for corner in face]
            packed = b"".join(struct.pack("<5f", *vertex) for vertex in vertices)
            table += struct.pack("<40si8xII8x", name.encode(), 0, len(packed), len(indices))
            data += packed + struct.pack(f"<{len(indices)}H", *indices)
            points += vertices
        box = [limit(point[axis] for point in points) for limit in (min, max) for axis in range(3)]
        return struct.pack("<4sI6fi", b"MESH", 100, *box, len(self.pieces)) + table + data


class Animations:
    def __init__(self):
        self.makers = Names()
        self.lines = Names()

    def add_generator(self, script, origin):
        """Takes the script's `ANIMATIONS`: functions that return a Sprite, a Skeleton or a Mesh."""
        for make in getattr(script, "ANIMATIONS", ()):
            self.makers.define(make.__name__, make, origin)

    def add_map(self, path):
        for pattern, value, origin in read_list(path):
            target, *options = value.split()
            targets = expand(target)
            for index, name in enumerate(expand(pattern)):
                self.lines.define(name, (targets[index % len(targets)], sorted(options)), origin)

    def outputs(self):
        """Yields (packaged path, function that makes its bytes, origin)."""
        for stem, (target, options) in self.lines.items():
            origin = self.lines.origins[stem]
            try:
                files = self._make(target, dict(word.split("=", 1) for word in options)).files(PurePosixPath(stem).name)
            except (LookupError, ValueError) as error:
                raise ContentError(f"{origin}: unknown name or bad option: {error}") from None
            yield from ((stem + suffix, make, origin) for suffix, make in files.items())

    def _make(self, target, options):
        """An option is a parameter of the function, or else a field of what it returns."""
        make = self.makers[target]
        made = make(**{name: options.pop(name) for name in inspect.signature(make).parameters if name in options})
        for name, value in options.items():
            if name not in made.OPTIONS:
                raise KeyError(name)
            setattr(made, name, value)
        # A sprite that a line makes play to an end ends on a blank frame, because its last frame stays on the screen.
        if isinstance(made, Sprite) and "loop" in options and int(made.loop) > 0 and made.frames[-1] is not None:
            made.frames = made.frames[:-1] + [None]
        return made
