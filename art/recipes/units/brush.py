"""Self-shading shapes and the materials that characters are made of."""
import math
import re
import zlib

from kit.palette import INK, WHITE, Material, material
from kit.svg import burst, circle, element, ellipse, flat, group, line, oval, path

OUTLINE = 2.3
STICK_RIM = 1.7
NO_GLOW = "<style>.glow{display:none}</style>"

GOBLIN = Material("#c2dc4a", "#84ad3f", "#ecf78e")
ORC = Material("#5fa865", "#3f7d58", "#92d184")
BONE = Material("#f4eedb", "#c4b8ae", "#ffffff")
IRON = Material("#7d819f", "#565878", "#b2b7d2")
DARK = Material("#585078", "#403859", "#8a82ad")
LEATHER = material("#a5683a")
TIMBER = material("#b67a44")
FUR = material("#8a6a58")
NAVY = material("#2f56ad")
RED = Material("#e8503f", "#b5353f", "#ff8f6b")
PURPLE = Material("#a05ad6", "#7440ad", "#d09bf5")
ICE = Material("#a5e6fa", "#62b2e6", "#f0fdff")
SNOW = Material("#ffffff", "#c9d0ea", "#ffffff")
FLAME = Material("#ff9a2e", "#f0602a", "#ffe066")
VENOM = Material("#8df05a", "#45b84e", "#e2ffb0")
SPIRIT = Material("#6ff0d8", "#2fb3b8", "#dcfff5")
TAN = material("#d9955e")
PINK = material("#f29aa4")
GLARE = "#ffe14a"
MAW = "#6b1f3d"


def clip(d, *parts):
    name = f"c{zlib.crc32(d.encode()):x}"
    return element("clipPath", path(d), id=name) + element("g", "".join(parts), clip_path=f"url(#{name})")


def form(d, stuff, *marks, depth=2.6):
    """A solid lit from the upper left. `marks` are painted on it and end at its edge."""
    def moved(by):
        return f"translate({by * 0.8:.2f} {by:.2f})"

    name = f"s{zlib.crc32(f'{d}{depth}'.encode()):x}"
    lit = element("clipPath", path(d, transform=moved(-depth)), id=name) + element(
        "g", flat(d, stuff.light) + flat(d, stuff.base, transform=moved(1.3 + depth * 0.4)), clip_path=f"url(#{name})")
    return flat(d, stuff.shade) + clip(d, lit, *marks) + path(d)


def trim(d, colour):
    """A small piece with a fine outline: a tooth, a buckle, a badge."""
    return path(d, colour, stroke_width=1.4)


def ink(d, width=1.5):
    return line(d, INK, width)


def stick(d, colour, width):
    """An outlined stroke: a limb, a shaft, a rope."""
    return path(d, data_core=width, stroke_width=width + STICK_RIM * OUTLINE) + line(d, colour, width)


def outlined(art, weight):
    """Gives the outlines of forms and sticks another weight, for drawings that are enlarged."""
    art = re.sub(r'data-core="([\d.]+)" stroke-width="[\d.]+"',
                 lambda stick: f'stroke-width="{float(stick[1]) + STICK_RIM * weight:.2f}"', art)
    return element("g", art, stroke_width=float(weight))


def slab(x, y, width, height, r=2):
    w, h = width - 2 * r, height - 2 * r
    return (f"M{x + r:g} {y:g}h{w:g}q{r} 0 {r} {r}v{h:g}q0 {r} {-r} {r}h{-w:g}q{-r} 0 {-r} {-r}"
            f"v{-h:g}q0 {-r} {r} {-r}Z")


def cloud(x, y, rx, ry, puffs):
    """The outline of wool, fur or foliage."""
    ends = [(x + rx * math.cos(i * math.tau / puffs), y + ry * math.sin(i * math.tau / puffs))
            for i in range(puffs + 1)]
    bulge = (rx + ry) * 1.85 / puffs
    return f"M{x + rx} {y}" + "".join(f"A{bulge:.1f} {bulge:.1f} 0 0 1 {u:.1f} {v:.1f}" for u, v in ends[1:]) + "Z"


def ball(x, y, radius, stuff, *marks):
    return form(oval(x, y, radius), stuff, *marks, depth=min(3.5, radius * 0.36))


def dots(colour, radius, *places):
    return "".join(circle(x, y, radius, colour, stroke="none") for x, y in places)


def gem(x, y, size, stuff):
    return (trim(f"M{x} {y - size}l{size * .8:g} {size} {-size * .8:g} {size} {-size * .8:g} {-size}Z", stuff.base)
            + dots(stuff.light, size * 0.24, (x - size * 0.15, y - size * 0.2)))


def glow(x, y, radius, colour):
    rings = "".join(circle(x, y, radius * share, colour, opacity=0.1) for share in (1, .88, .76, .64))
    return element("g", rings, stroke="none", **{"class": "glow"})


def flame(x, y, scale=1, stuff=FLAME, rotate=0):
    """A fire that stands on (x, y)."""
    return group(glow(0, -6, 12, stuff.base),
                 path("M0 1Q-8 0-7-7Q-6-10-5-13L-2-10Q-2-16 3-20Q2-14 6-10Q10-1 0 1Z", stuff.base,
                      stroke_width=1.8 / max(scale, 0.8)),
                 flat("M0-1Q-5-2-3-7L-1-6Q0-10 2-11Q2-8 4-6Q5-2 0-1Z", stuff.light),
                 x=x, y=y, scale=scale, rotate=rotate)


def skull(x, y, scale=1, eyes=INK):
    return group(trim("M-6 0Q-7-7 0-7Q7-7 6 0L4 2V6H-4V2Z", BONE.base), dots(eyes, 1.7, (-2.4, -.8), (2.8, -.8)),
                 ink("M-1.3 3.5V6M1.3 3.5V6", 0.9), x=x, y=y, scale=scale)


def both(*parts, axis=0):
    """The parts and their mirror image."""
    return "".join(parts) + group(*parts, x=2 * axis, flip=True)


def bright_eyes(brow=None, y=1):
    """A friend's eyes, on a head centred at the origin and turned a little to the right."""
    eyes = "".join(ellipse(x, y, 1.9, 2.8, INK, stroke="none") + dots(WHITE, 0.8, (x - .5, y - 1.1))
                   for x in (.5, 8.5))
    return eyes + (line(f"M-2.5 {y - 5}l5 1.2M11.5 {y - 5}l-4.6 1.2", brow, 1.7) if brow else "")


def fierce_eye(x, y, colour=GLARE, scale=1, flip=False):
    return group(trim("M-4-3L3.5 0Q3 3.6-.5 3.4Q-4.6 3-4-3Z", colour), dots(INK, 1.3, (-.8 if flip else .8, 1)),
                 ink("M-5-3.8L4.2-.2", 2), x=x, y=y, scale=scale, flip=flip)


def fierce_eyes(colour=GLARE, y=-1, scale=1):
    return fierce_eye(-1, y, colour, scale) + fierce_eye(9, y, colour, scale * 0.88, flip=True)


def ember_eyes(colour, y=0):
    """Two lights in the dark of a hood or a helmet."""
    return flat(f"M-3 {y - 2}l6 2.4q-1 3-4 2.2q-2-1-2-4.6M12 {y - 2}l-5.4 2.4q1 3 3.6 2.2q2-1 1.8-4.6", colour)
