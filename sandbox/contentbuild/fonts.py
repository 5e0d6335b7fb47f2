"""Bitmap fonts (a BMFont description and one page) from installed fonts."""
import io
import json
import xml.etree.ElementTree as Xml
import zipfile

from PIL import Image, ImageDraw, ImageFont

from . import raster
from .common import ContentError, cached, read_list

OVERSAMPLING = 4
SPREAD = 8  # pixels from a glyph's edge at which its distance field reaches 0 or 1
PAGE_WIDTH = 1024
BASELINE = 0.76  # of the line's height
NO_SUCH_CHARACTER = "\uffff"
WHITE = "white"  # a square of opaque texels, through whose middle flat colours are drawn with the glyphs
WHITE_SIDE = 3


def outputs(path, packaged):
    recipe = json.dumps({name: value for name, value, _ in read_list(path)})
    for suffix in (".fnt", ".png"):
        yield (packaged.with_suffix(suffix).as_posix(),
               lambda suffix=suffix: zipfile.ZipFile(io.BytesIO(build(recipe, packaged.stem))).read(suffix), path)


def characters(text):
    """Words such as `20-7e` are ranges of codes; any other word lists its characters."""
    for word in text.split():
        first, dash, last = word.partition("-")
        yield from map(chr, range(int(first, 16), int(last, 16) + 1)) if dash else word


def distance_field(mask):
    import numpy  # slow to import, and needed only when the cache misses
    from scipy.ndimage import distance_transform_edt

    inside = numpy.asarray(mask) > 127
    distance = numpy.where(inside, distance_transform_edt(inside) - 0.5, 0.5 - distance_transform_edt(~inside))
    level = 0.5 + distance / (2 * SPREAD * OVERSAMPLING)
    return Image.fromarray((level.clip(0, 1) * 255).round().astype("uint8"))


def draw_glyph(face, character, features, is_field):
    """Returns the glyph's picture, its offset from the pen on the baseline, and its advance."""
    margin = SPREAD // 2 + 1 if is_field else 1
    box = [edge // OVERSAMPLING for edge in face.getbbox(character, anchor="ls", features=features)]
    left, top, right, bottom = box[0] - margin, box[1] - margin, box[2] + margin + 1, box[3] + margin + 1
    mask = Image.new("L", ((right - left) * OVERSAMPLING, (bottom - top) * OVERSAMPLING))
    pen = (-left * OVERSAMPLING, -top * OVERSAMPLING)
    ImageDraw.Draw(mask).text(pen, character, 255, face, anchor="ls", features=features)
    if is_field and mask.getbbox():
        mask = distance_field(mask)
    return mask.reduce(OVERSAMPLING), left, top, round(face.getlength(character, features=features) / OVERSAMPLING)


@cached
def build(recipe_text, name):
    recipe = json.loads(recipe_text)
    size, features = int(recipe["size"]), recipe.get("features", "").split() or None
    try:
        faces = [ImageFont.truetype(file, round(size * float(recipe.get("em", 1)) * OVERSAMPLING))
                 for file in recipe["faces"].split()]
    except OSError as error:
        raise ContentError(f"a font of '{recipe['faces']}' is not installed: {error}")
    blanks = [bytes(face.getmask(NO_SUCH_CHARACTER)) for face in faces]
    glyphs = {}
    for character in characters(recipe["characters"]):
        if face := next((f for f, blank in zip(faces, blanks)
                         if character.isspace() or bytes(f.getmask(character)) != blank), None):
            glyphs[character] = draw_glyph(face, character, features, recipe.get("distance_field") == "yes")

    sizes = {key: glyph[0].size for key, glyph in glyphs.items()} | {WHITE: (WHITE_SIDE, WHITE_SIDE)}
    places, *overflow = raster.pack(sizes, PAGE_WIDTH, 1)
    if overflow:
        raise ContentError("the characters do not fit on one page")
    alpha = Image.new("L", (PAGE_WIDTH, max(y + sizes[key][1] + 1 for key, (_, y) in places.items())))
    base = round(size * BASELINE)
    root = Xml.Element("font")
    Xml.SubElement(root, "info", face=name, size=str(size), stretchH="100")
    Xml.SubElement(root, "common", lineHeight=str(size), base=str(base), scaleW=str(alpha.width),
                   scaleH=str(alpha.height))
    white_x, white_y = places[WHITE]
    alpha.paste(255, (white_x, white_y, white_x + WHITE_SIDE, white_y + WHITE_SIDE))
    Xml.SubElement(Xml.SubElement(root, "pages"), "page", id="0", file=name + ".png",
                   white_x=str(white_x + WHITE_SIDE / 2), white_y=str(white_y + WHITE_SIDE / 2))
    chars = Xml.SubElement(root, "chars")
    for character, (picture, left, top, advance) in glyphs.items():
        x, y = places[character]
        alpha.paste(picture, (x, y))
        fields = {"id": ord(character), "x": x, "y": y, "width": picture.width, "height": picture.height,
                  "xoffset": left, "yoffset": base + top, "xadvance": advance, "page": 0}
        Xml.SubElement(chars, "char", {key: str(value) for key, value in fields.items()})
    page = Image.new("RGBA", alpha.size, "white")
    page.putalpha(alpha)

    both = io.BytesIO()
    with zipfile.ZipFile(both, "w") as archive:
        archive.writestr(".fnt", Xml.tostring(root))
        archive.writestr(".png", raster.encode(page))
    return both.getvalue()
