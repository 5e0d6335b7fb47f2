"""SVG to PNG or JPEG, and the packing of small pictures onto shared sheets."""
import io

from PIL import Image

from .common import cached, run

JPEG_QUALITY = 90


def encode(image, kind="PNG"):
    data = io.BytesIO()
    image.save(data, kind, quality=JPEG_QUALITY, compress_level=3)
    return data.getvalue()


@cached
def render(svg, zoom, suffix=".png"):
    png = run(["rsvg-convert", "--zoom", str(zoom)], svg.encode())
    return encode(Image.open(io.BytesIO(png)).convert("RGB"), "JPEG") if suffix == ".jpg" else png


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
