"""Shorthands that return SVG text.

One unit is one pixel at 1280 x 720, which is 1/40 of a world unit; y points down. Shapes inherit the ink outline:
pass `stroke="none"` for a shade or a highlight. Keywords become attributes (`stroke_width=2`).
"""
import math

from .palette import INK


def element(tag, content=None, **attributes):
    text = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                   for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}/>" if content is None else f"<{tag}{text}>{content}</{tag}>"


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else value


def path(d, fill="none", **attributes):
    return element("path", d=d, fill=fill, **attributes)


def flat(d, colour, **attributes):
    """Paint with no outline."""
    return path(d, colour, stroke="none", **attributes)


def oval(x, y, rx, ry=None):
    """An ellipse as a path, so that it can be lit, clipped and filled like any other outline."""
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0z"


def burst(x, y, outer, inner, points, turn=0):
    """The outline of a star, a spiked ball or a cog, with its first point at the clock angle `turn`: 0 is up."""
    corners = []
    for i in range(2 * points):
        angle, reach = math.radians(turn + i * 180 / points), inner if i % 2 else outer
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "z"


def polygon(points, fill, **attributes):
    return element("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    """A stroke with no outline of its own."""
    return path(d, stroke=colour, stroke_width=width, **attributes)


def rod(d, colour, width, outline=2.5):
    """A stroke with an ink outline: a limb, a shaft, a rope."""
    return line(d, INK, width + 2 * outline) + line(d, colour, width)


def group(*parts, x=0, y=0, rotate=0, scale=1, flip=False, **attributes):
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g})"
    return element("g", "".join(parts), transform=transform, **attributes)


def shadow(rx, ry=None, x=0, y=0):
    """The soft shadow under whatever stands."""
    return ellipse(x, y, rx, ry or rx * 0.45, INK, opacity=0.2, stroke="none")
