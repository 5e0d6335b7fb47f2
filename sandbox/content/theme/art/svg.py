"""The theme's palette, and the few words in which its art is written."""
import hashlib
import math
import re

NIGHT, DEEP, SLATE, MIST = "#0b1226", "#141f3f", "#22335c", "#5f76a8"
INK, PARCHMENT, GOLD_LINE = "#120c08", "#ecdcb4", "#c9a24f"

# Each material from its highlight to its shadow.
MATERIALS = {
    "gold": ("#fff2b8", "#e6b84e", "#8c5a1c"),
    "bronze": ("#e8b98a", "#a9703c", "#55301a"),
    "steel": ("#ffffff", "#b4c2d6", "#56657f"),
    "stone": ("#a9b0bf", "#6a7287", "#353a4b"),
    "wood": ("#b9814a", "#7d4a24", "#432410"),
    "paper": ("#fff8e0", "#ecdcb4", "#bf9f66"),
    "red": ("#ff9a82", "#d1352e", "#6e1218"),
    "orange": ("#ffe08a", "#f58a24", "#a23a10"),
    "amber": ("#ffd470", "#d4861c", "#74380c"),
    "green": ("#b9f08c", "#47a53f", "#17532a"),
    "teal": ("#b0fff0", "#2cb7b0", "#0f5560"),
    "blue": ("#a5dcff", "#3580d8", "#16357c"),
    "purple": ("#e2b8ff", "#9050d6", "#401c7a"),
    "dark": ("#3b4a78", "#1c2748", "#0b1226"),
}

_definitions = {}


def _text(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    text = "".join(
        f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items() if value is not None
    )
    return f"<{name}{text}>{''.join(children)}</{name}>"


def define(name, *children, **attributes):
    """A gradient, filter or clip; `svg` adds it to each picture that uses the returned reference."""
    key = "d" + hashlib.md5(tag(name, *children, **attributes).encode()).hexdigest()[:8]
    _definitions[key] = tag(name, *children, id=key, **attributes)
    return f"url(#{key})"


def svg(width, height, *parts, grid=None, opaque=False, view=None):
    body = "".join(parts)
    used = "".join(_definitions[key] for key in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    return tag(
        "svg",
        tag("defs", used),
        body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=view,
        data_grid=grid,
        data_opaque="" if opaque else None,
        stroke_linejoin="round",
        stroke_linecap="round",
        color_interpolation_filters="sRGB",
    )


def mix(first, second, amount):
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def _stops(colors):
    """Colours, evenly spread unless given as (offset, colour); "#rrggbb/0.5" is translucent."""
    for index, stop in enumerate(colors):
        offset, color = stop if isinstance(stop, tuple) else (index / (len(colors) - 1), stop)
        color, _, opacity = color.partition("/")
        yield tag("stop", offset=offset, stop_color=color, stop_opacity=opacity or None)


def linear(*colors, to=(0, 1)):
    return define("linearGradient", *_stops(colors), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*colors, at=(0.5, 0.5), reach=0.5):
    return define("radialGradient", *_stops(colors), cx=at[0], cy=at[1], r=reach)


def material(name):
    return linear(*MATERIALS[name], to=(0.35, 1))


def metal(name="gold"):
    """Polished: a second highlight runs across it."""
    light, middle, dark = MATERIALS[name]
    return linear(light, (0.25, middle), (0.55, mix(middle, dark, 0.6)), (0.8, middle), dark)


def _filter(*steps, region=None):
    x, y, width, height = region or ("-50%", "-50%", "200%", "200%")
    return define("filter", *steps, x=x, y=y, width=width, height=height, filterUnits=region and "userSpaceOnUse")


def blur(amount):
    return _filter(tag("feGaussianBlur", stdDeviation=amount))


def shadow(spread=1.2, drop=1.5, color="#000000", opacity=0.65):
    return _filter(
        tag("feOffset", **{"in": "SourceAlpha"}, dy=drop),
        tag("feGaussianBlur", stdDeviation=spread, result="cast"),
        tag("feFlood", flood_color=color, flood_opacity=opacity),
        tag("feComposite", in2="cast", operator="in"),
        tag("feComposite", **{"in": "SourceGraphic"}),
    )


def relief(depth, light="#ffffff", shine=0.55, shade=0.5, region=None):
    """Gives a flat shape a body: light inside its upper left edge, shade inside its lower right."""

    def edge(name, offset, softness, color, opacity):
        return (
            tag("feOffset", **{"in": "SourceAlpha"}, dx=offset, dy=offset * 0.8)
            + tag("feGaussianBlur", stdDeviation=softness, result="moved")
            + tag("feFlood", flood_color=color, flood_opacity=opacity)
            + tag("feComposite", in2="moved", operator="out")
            + tag("feComposite", in2="SourceAlpha", operator="in", result=name)
        )

    layers = (tag("feMergeNode", **{"in": name}) for name in ("SourceGraphic", "shade", "shine"))
    return _filter(
        edge("shade", -depth * 1.0, depth * 0.5, "#05030f", shade),
        edge("shine", depth * 0.4, depth * 0.2, light, shine),
        tag("feMerge", *layers),
        region=region,
    )


def mottle(width, height, color, opacity, frequency, seed=1):
    """Uneven patches of a colour: cloud, stone or the grain of paper."""
    patches = define(
        "filter",
        tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=4, seed=seed),
        tag("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  2.6 0 0 0 -1.05"),
        tag("feComposite", **{"in": "SourceGraphic"}, operator="in"),
        x=0,
        y=0,
        width=1,
        height=1,
    )
    return rect(0, 0, width, height, fill=color, opacity=opacity, filter=patches)


def clip(shape):
    return define("clipPath", shape)


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, **attributes):
    return group(*children, transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale})", **attributes)


def rect(x, y, width, height, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, **attributes)


def inset(width, height, margin, radius, **attributes):
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, radius, **attributes)


def circle(x, y, radius, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, across, down, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=across, ry=down, **attributes)


def path(outline, **attributes):
    return tag("path", d=outline, **attributes)


def line(outline, color, width=1, **attributes):
    return path(outline, fill="none", stroke=color, stroke_width=width, **attributes)


def glow(x, y, radius, color, strength=0.8):
    return circle(
        x, y, radius, fill=radial(f"{color}/{strength}", (0.4, f"{color}/{strength * 0.35:.2f}"), f"{color}/0")
    )


def disc(x, y, radius):
    """A circle as an outline, for where a path is wanted."""
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def spokes(x, y, radii, count):
    """A star or a cog: the radii repeat `count` times around the centre."""
    steps = len(radii) * count
    corners = ((radii[i % len(radii)], 2 * math.pi * i / steps) for i in range(steps))
    return "M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in corners) + "Z"


def jewel(x, y, size, color):
    return path(spokes(x, y, [size], 4), fill=material("gold"), stroke=INK, stroke_width=0.8) + path(
        spokes(x, y, [size * 0.58], 4), fill=material(color), stroke=INK, stroke_width=0.5
    )


def corners(width, height, ornament):
    """The ornament of the top left corner, mirrored into all four."""
    return "".join(
        group(ornament, transform=f"translate({x} {y}) scale({-1 if x else 1} {-1 if y else 1})")
        for x in (0, width)
        for y in (0, height)
    )
