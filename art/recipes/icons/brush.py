"""The icon painter's brush: cel-shaded solids, common outlines and the colours that only icons use.

An icon is drawn in a square of 96 around the origin.
"""
import hashlib
import math

from kit import svg
from kit.palette import INK, WHITE, Material, material
from kit.svg import element, flat, group, line, oval, path, rod

ICON_BOX = (-50, -50, 100, 100)
ICON_OUTLINE = 4.2

RED = Material("#f0604d", "#bd3a3f", "#ff9d84")
GREEN = Material("#6fd04f", "#3fa244", "#b5f08a")
SKY = Material("#5aa9f5", "#2f6fd0", "#a6d6ff")
AMBER = Material("#ffc53d", "#e58c1e", "#ffe895")
ORANGE = Material("#ff9136", "#e05a2b", "#ffc777")
PURPLE = Material("#ab72ee", "#7a45bf", "#d6b3ff")
DUSK = Material("#7a6ade", "#5243ad", "#ada1f7")
PINK = Material("#ff6fae", "#d63c88", "#ffbbdc")
TEAL = Material("#3fd0b8", "#21969a", "#a2f5df")
ICE = Material("#aee8ff", "#66b4ea", "#ffffff")
GREY = Material("#b9b5c6", "#8a849f", "#dedbe6")
IRON = Material("#757a9c", "#505273", "#a7acc8")
NIGHT = Material("#4a426e", "#352e54", "#7469a3")
PAPER = Material("#fff3d6", "#e6c88c", "#ffffff")
BONE = Material("#f6f0df", "#c9bca9", "#ffffff")
SNOW = Material("#ffffff", "#cdd5ee", "#ffffff")
TIMBER = Material("#c98a4b", "#965c32", "#e9b677")
TOXIC = material("#a4dc3c")


def name_of(text):
    """An SVG id that is the same from build to build, so that the picture cache holds."""
    return "i" + hashlib.md5(text.encode()).hexdigest()[:8]


def within(d, *parts, x=0, y=0):
    """The parts, cut to the outline `d` moved by (x, y)."""
    name = name_of(f"{d}{x}{y}")
    mask = element("clipPath", path(d, transform=f"translate({x:g} {y:g})", clip_rule="evenodd"), id=name)
    return mask + element("g", "".join(parts), clip_path=f"url(#{name})")


def solid(d, stuff, *marks, depth=6, **outline):
    """A shape lit from the upper left: a bright rim, a shaded side, `marks` on its surface, and its outline."""
    rim = f"translate({2 + depth * 0.3:g} {2 + depth * 0.45:g})"
    lit = within(d, flat(d, stuff.light), flat(d, stuff.base, transform=rim, fill_rule="evenodd"),
                 x=-depth * 0.8, y=-depth)
    return within(d, flat(d, stuff.shade), lit, *marks) + path(d, **outline)


def blend(kind, stops, **geometry):
    """A gradient's definition and the fill that refers to it. A stop is (offset, colour, opacity)."""
    name = name_of(f"{kind}{stops}{geometry}")
    body = "".join(element("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in stops)
    return element(kind, body, id=name, **geometry), f"url(#{name})"


def fade(d, *colours, opacities=None):
    """A shape filled from top to bottom with evenly spaced colours."""
    alphas = opacities or [1] * len(colours)
    stops = [(i / (len(colours) - 1), colour, alphas[i]) for i, colour in enumerate(colours)]
    definition, fill = blend("linearGradient", stops, x2=0, y2=1)
    return definition + flat(d, fill)


def glow(x, y, radius, colour, strength=0.8, squash=1):
    definition, fill = blend("radialGradient",
                             [(0, colour, strength), (0.45, colour, strength * 0.45), (1, colour, 0)])
    return definition + flat(oval(x, y, radius, radius * squash), fill)


def box(x, y, width, height, r=4):
    across, down = width - 2 * r, height - 2 * r
    return (f"M{x + r:g} {y:g}h{across:g}a{r} {r} 0 0 1 {r} {r}v{down:g}a{r} {r} 0 0 1 {-r} {r}h{-across:g}"
            f"a{r} {r} 0 0 1 {-r} {-r}v{-down:g}a{r} {r} 0 0 1 {r} {-r}z")


def polar(radius, degrees, x=0, y=0):
    """The point at a clock angle: 0 is up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def through(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def burst(outer, inner, points=5, x=0, y=0, turn=0):
    """A star about (x, y), which is the middle of an icon unless it is given."""
    return svg.burst(x, y, outer, inner, points, turn)


def at(x, y, scale, *parts, turn=0, flip=False):
    """Places a drawing. Its outline thins only half as fast as it shrinks, so that it still matches its neighbours."""
    return group(*parts, x=x, y=y, scale=scale, rotate=turn, flip=flip, stroke_width=ICON_OUTLINE / scale ** 0.7)


def around(count, *parts, start=0):
    return "".join(group(*parts, rotate=start + i * 360 / count) for i in range(count))


def mirrored(*parts):
    return "".join(parts) + group(*parts, flip=True)


def bar(d, colour, width):
    return rod(d, colour, width, 3.8)


def ink(d, width=3):
    return line(d, INK, width)


def dot(x, y, radius, colour=INK, **attributes):
    return flat(oval(x, y, radius), colour, **attributes)


def gleam(d, width=4):
    return line(d, WHITE, width, opacity=0.8)


def twinkle(x, y, size, colour=WHITE, outline=0):
    d = f"M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}Q{x} {y} {x - size} {y}Q{x} {y} {x} {y - size}z"
    return (path(d, INK, stroke_width=2 * outline) if outline else "") + flat(d, colour)


def spark(x, y, size, colour=WHITE):
    return twinkle(x, y, size, colour, 2.2)


def lettering(text, x, y, size, colour=WHITE, outline=8):
    return element("text", text, x=x, y=y, font_size=size, text_anchor="middle", fill=colour, stroke_width=outline,
                   paint_order="stroke")


def add_icon(folio, where, body, scale=2):
    folio.picture(where, body, ICON_BOX, scale=scale, outline=ICON_OUTLINE)
