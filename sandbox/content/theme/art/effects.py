"""The frame sprites. Each is a picture of the time, which runs from 0 to 1, drawn about the origin."""
import math
import random

from contentbuild.animations import Sprite

from .svg import at, blur, circle, ellipse, glow, group, line, linear, mix, path, spokes, svg

SIDE = 160
WHITE = "#ffffff"


def frames(draw, count, seconds, **settings):
    """A sprite that plays once ends on a blank frame, because its last frame stays on the screen."""
    loops = "loop" in settings
    pictures = [svg(SIDE, SIDE, at(SIDE / 2, SIDE / 2, *draw((index + (0 if loops else 0.6)) / count)))
                for index in range(count)]
    if not loops:
        pictures[-1] = None
    return Sprite(pictures, (SIDE, SIDE), seconds, **settings)


def scatter(count):
    """The same `count` triples of fractions each time."""
    chance = random.Random(count)
    return [(chance.random(), chance.random(), chance.random()) for _ in range(count)]


def around(turns, radius):
    return radius * math.sin(turns * math.tau), -radius * math.cos(turns * math.tau)


def swell(time):
    return math.sin(math.pi * time)


def twinkle(x, y, size, color, opacity=1):
    star = path(spokes(0, 0, [10, 1.8], 4), fill=mix(color, WHITE, 0.6))
    return at(x, y, glow(0, 0, 10, color), star, scale=round(max(size, 0.1) / 10, 2), opacity=float(opacity))


def beam(outline, color, width, opacity=1):
    """A white core in a coloured halo."""
    halo = group(circle(0, 0, SIDE / 2, fill="none"), line(outline, color, width * 3.0), filter=blur(3))
    return group(halo, line(outline, mix(color, WHITE, 0.6), float(width)), opacity=float(opacity))


def ring(radius):
    return f"M0 {-radius:.1f}a{radius:.1f} {radius:.1f} 0 1 0 0.1 0Z"


def burst(color="#ff9a2e"):
    def draw(time):
        reach, fade = 1 - (1 - time) ** 3, 1 - time**2
        yield glow(0, 0, 35 + 43 * reach, color, round(fade, 2))
        yield at(0, 0, path(spokes(0, 0, [72 * reach, 12 * fade, 44 * reach, 12 * fade], 6),
                            fill=mix(color, WHITE, 0.55)), turn=20 * time, opacity=(1 - time) ** 2)
        yield glow(0, 0, 46 * (1 - time) + 1, WHITE, 1)
        yield beam(ring(60 * reach), color, 4 * (1 - time), fade)
        for index, (turn, far, size) in enumerate(scatter(14)):
            yield twinkle(*around((index + turn) / 14, (38 + 32 * far) * reach), (4 + 5 * size) * fade, color)

    return frames(draw, 12, 0.5)


def slash(color="#8fd0ff"):
    def draw(time):
        length, width = min(time * 3, 1), 26 * (1 - time)
        blade = f"M-72 0Q{72 * length - 72} {-width - 14} {144 * length - 72} 0Q{72 * length - 72} -14 -72 0Z"
        yield glow(0, 0, 60, color, round(0.7 * swell(time), 2))
        yield at(0, 0, path(blade, fill=color, stroke=color, stroke_width=7, filter=blur(3)), path(blade, fill=WHITE),
                 turn=40, opacity=1 - time**3)
        for turn, far, size in scatter(9):
            yield twinkle(*around(turn, (25 + 45 * far) * time), (4 + 6 * size) * swell(time), color)

    return frames(draw, 9, 0.35)


def bolt(color="#9a8cff"):
    def draw(time):
        chance = random.Random(round(time * 100))
        for width in (3, 1):
            zigzag = "".join(f"L{chance.uniform(-20, 20):.0f} {y}" for y in range(-56, 30, 16))
            yield beam(f"M0 -70{zigzag}L0 40", color, width, 1 - time**2)
        yield glow(0, 40, 38, color, round(1 - time, 2))
        yield twinkle(0, 40, 34 * (1 - time), color)

    return frames(draw, 9, 0.45)


def rise(color="#6fe87a"):
    def draw(time):
        yield glow(0, 10, 68, color, round(0.6 * swell(time), 2))
        for delay in (0, 0.2):
            phase = max(time - delay, 0) / (1 - delay)
            yield ellipse(0, 50 - 85 * phase, 54 - 16 * phase, 13, fill="none", stroke=mix(color, WHITE, 0.5),
                          stroke_width=3, opacity=swell(phase), filter=blur(1))
        for x, speed, size in scatter(13):
            yield twinkle(110 * x - 55, 20 + 40 * size - (35 + 50 * speed) * time, (6 + 8 * size) * swell(time), color)

    return frames(draw, 16, 0.8)


def flame(color="#ff6a1e"):
    def draw(time):
        yield glow(0, 20, 58, color, 0.6)
        for tint, size in ((color, 1), (mix(color, "#ffe680", 0.7), 0.68), ("#fffbe0", 0.36)):
            for index, x in enumerate((-20, 20, 0)):
                sway, height = around(time + index * 0.37, 9)
                tip = height - (112 if x == 0 else 76)
                tongue = f"M0 0C-46 0 -22 {tip / 2} {x + sway} {tip}C{24 - sway} {tip / 2} 46 0 0 0Z"
                yield at(x * size * 0.4, 52 + 6 * size, path(tongue, fill=linear(f"{tint}/0.55", tint), filter=blur(2)),
                         scale=size)
        for x, phase, size in scatter(7):
            phase = (phase + time) % 1
            yield twinkle(70 * x - 35, 20 - 92 * phase, (3 + 3 * size) * swell(phase), color)

    return frames(draw, 12, 0.7, loop=-1)


def aura(color="#ffd470"):
    def draw(time):
        yield glow(0, 0, 78, color, round(0.4 + 0.1 * math.sin(time * math.tau), 2))
        yield beam(ring(62), color, 1.6)
        yield at(0, 0, beam(spokes(0, 0, [58, 40], 8), color, 1), turn=45 * time)
        for index in range(6):
            yield twinkle(*around((index - time) / 6, 62), 11, color)

    return frames(draw, 16, 1, loop=-1)


def sparkle(color="#ffd470"):
    def draw(time):
        for index, (turn, far, size) in enumerate(scatter(11)):
            yield twinkle(*around((index + turn) / 11, 20 + 42 * far), (8 + 10 * size) * swell((time + turn) % 1) ** 2,
                          color)

    return frames(draw, 16, 1.1, loop=-1)


def orbit(color="#8fd0ff"):
    def draw(time):
        yield circle(0, 0, 44, fill="none", stroke=color, stroke_width=2, opacity=0.25)
        for lead in (0, 0.5):
            for step in range(22):
                yield glow(*around(time / 2 + lead - step * 0.015, 44), 17 - step * 0.6, color, round(1 - step / 24, 2))
            yield twinkle(*around(time / 2 + lead, 44), 18, color)

    return frames(draw, 16, 0.55, loop=-1)


def pointer(color="#ffd470"):
    def draw(time):
        arrow = path("M-15 -42H15V-6H34L0 34L-34 -6H-15Z", fill=linear(mix(color, WHITE, 0.7), color), stroke="#120c08",
                     stroke_width=3)
        yield at(0, 10 - 20 * swell(time), glow(0, 0, 58, color, 0.5), arrow)

    return frames(draw, 16, 0.7, loop=-1, blend=1)


ANIMATIONS = (burst, slash, bolt, rise, flame, aura, sparkle, orbit, pointer)
