"""Pieces that fit the way a control draws them."""
from .svg import *

BAR = 24


# The figures that stand over a bar are outlined light letters: a fill as pale as they are would leave only their
# outline to read, so the gold bar is filled in the deeper amber.
FILLS = {"gold": "amber"}


def progress(color):
    """As large as the track, with a clear margin: a progress bar draws its fill from the track's very edge."""
    light, middle, dark = MATERIALS[FILLS.get(color, color)]
    return svg(
        BAR,
        BAR,
        inset(BAR, BAR, 3, 6, fill=linear(light, (0.45, middle), mix(middle, dark, 0.7))),
        rect(6, 4.5, BAR - 12, 5, 2.5, fill="#ffffff", opacity=0.3),
        grid="10 10 10 10",
    )


def pictures():
    yield "progress_track", svg(
        BAR,
        BAR,
        inset(BAR, BAR, 1, 8, fill=linear("#03050d", "#18234a"), stroke="#8c6f35", stroke_width=1.6),
        grid="10 10 10 10",
    )
    for color in ("gold", "green", "blue", "red", "purple"):
        yield f"progress_{color}", progress(color)
    # A mask is a whole texture, so it is too large to be put on a sheet; its edges are clear, because they repeat.
    streak = (rect(116 - reach, 2, 2 * reach, 188, fill="#ffffff", opacity=0.06) for reach in range(1, 29))
    yield "mask_shine", svg(192, 192, group(*streak, transform="skewX(-14)"))
    # A drag starts only if the finger is still on the slider after 20 units, so the knob has room around it.
    yield "slider_knob", svg(88, 56, group(jewel(44, 27.5, 15.5, "blue"), filter=shadow(0.8, 1)))
