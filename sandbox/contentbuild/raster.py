"""SVG to PNG or JPEG, and the packing of small pictures onto shared sheets."""
import io
import struct
import zlib

from PIL import Image

from .common import cached, run

JPEG_QUALITY = 90
PNG_COMPRESS_LEVEL = 3
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_DEPTH, PNG_RGBA, PNG_RGBA_BYTES = 8, 6, 4
PNG_UNFILTERED_ROW = b"\0"


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode_png(image):
    """Every picture as 8-bit RGBA with no filter on any row. The game's decoder then gives its own layout with no
    conversion, and unfiltered rows inflate far faster than adaptively filtered ones; the pictures, drawn in flat
    colours, even pack smaller so."""
    rgba = image.convert("RGBA")
    width, height = rgba.size
    pixels, stride = rgba.tobytes(), width * PNG_RGBA_BYTES
    rows = b"".join(PNG_UNFILTERED_ROW + pixels[start:start + stride] for start in range(0, len(pixels), stride))
    header = struct.pack(">IIBBBBB", width, height, PNG_DEPTH, PNG_RGBA, 0, 0, 0)
    return (PNG_SIGNATURE + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(rows, PNG_COMPRESS_LEVEL))
            + png_chunk(b"IEND", b""))


def encode(image, kind="PNG"):
    if kind == "PNG":
        return encode_png(image)
    data = io.BytesIO()
    image.save(data, kind, quality=JPEG_QUALITY)
    return data.getvalue()


@cached
def render(svg, zoom, suffix=".png"):
    png = run(["rsvg-convert", "--zoom", str(zoom)], svg.encode())
    picture = Image.open(io.BytesIO(png))
    return encode(picture.convert("RGB"), "JPEG") if suffix == ".jpg" else encode(picture)


def pack(sizes, side, gap):
    """Lays {key: (width, height)} out in rows on square sheets; returns one {key: (x, y)} a sheet."""
    sheets, x, y, row_height = [{}], gap, gap, 0
    for key, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + width + gap > side:
            x, y, row_height = gap, y + row_height + 2 * gap, 0
        if y + height + gap > side:
            sheets.append({})
            x, y, row_height = gap, gap, 0
        sheets[-1][key] = (x, y)
        x, row_height = x + width + 2 * gap, max(row_height, height)
    return [sheet for sheet in sheets if sheet]


@cached
def render_sheet(placed, width, height, zoom):
    """Draws each (svg, x, y), with its edge repeated around it so that filtering never meets a neighbour."""
    sheet = Image.new("RGBA", (round(width * zoom), round(height * zoom)))
    for svg, x, y in placed:
        picture = Image.open(io.BytesIO(render(svg, zoom))).convert("RGBA")
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(picture, (round(x * zoom) + dx, round(y * zoom) + dy))
    return encode(sheet)
