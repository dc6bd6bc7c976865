"""Skies, mountains, hills and woods for the full-screen pictures.

A backdrop is 1680 x 960 about the origin. Only the middle 1280 x 720 shows on every screen.
"""
import math
import random

from kit.palette import INK, WHITE, Material, mix
from kit.svg import element, group, line, path

from ..icons.brush import dot, fade, flat, name_of, oval, polar, solid, through, twinkle, within

BACKDROP = (-840, -480, 1680, 960)
SCREEN = "M-840-480H840V480H-840z"


def sky(horizon, *colours):
    return flat(SCREEN, colours[-1]) + fade(f"M-840-480H840V{horizon}H-840z", *colours)


def stars(count, lowest, seed=1):
    chance, parts = random.Random(seed), []
    for index in range(count):
        x, y = round(chance.uniform(-840, 840)), round(chance.uniform(-480, lowest))
        star = twinkle(x, y, chance.randint(5, 9)) if index % 8 == 0 else dot(x, y, chance.uniform(1, 2.2), WHITE)
        parts.append(element("g", star, opacity=min(1.0, (lowest - y) / 220)))
    return "".join(parts)


def sunbeams(x, y, colour, strength=0.08):
    return "".join(flat(through([(x, y), polar(1700, turn, x, y), polar(1700, turn + 8, x, y)]), colour,
                        opacity=strength)
                   for turn in range(-92, 90, 19))


def cloud(seed, light=WHITE, shade="#dcd6f5"):
    """About 300 wide, with a flat foot at the origin."""
    chance = random.Random(seed)
    puffs = [(x, chance.uniform(0.8, 1.2) * (56 - abs(x) * 0.3)) for x in range(-120, 121, 40)]
    back = "".join(dot(x, -r * 0.35, r, shade) for x, r in puffs)
    front = "".join(dot(x - 5, -r * 0.5 - 1, r * 0.84, light) for x, r in puffs)
    return (within("M-170-120H170V0H-170z", back, front) + line("M-138 0H138", shade, 14)
            + line("M-60 17H40M70 17H100", shade, 7))


def mountains(base, height, lit, shaded, seed, snow=None):
    chance, peaks = random.Random(seed), []
    for x in range(-900, 950, 170):
        x, tall = x + chance.randint(-50, 50), height * chance.uniform(0.55, 1)
        top, wide = base - tall, tall * 1.25
        shape = through([(x - wide, base), (x - wide * 0.45, top + tall * 0.5), (x - wide * 0.33, top + tall * 0.3),
                         (x, top), (x + wide * 0.4, top + tall * 0.45), (x + wide * 0.52, top + tall * 0.5),
                         (x + wide, base), (x + wide, base + 200), (x - wide, base + 200)])
        cap = flat(through([(x - 200, top), (x + 200, top)] + [(x + 100 - i * 20, top + tall * (0.2 + i % 2 * 0.09))
                                                               for i in range(11)]), snow) if snow else ""
        side = through([(x, top), (x - 12, top + tall * 0.3), (x + 22, top + tall * 0.52), (x + 2, base + 200),
                        (x + 400, base + 200), (x + 400, top)])
        peaks.append((tall, within(shape, flat(shape, lit), cap, flat(side, shaded, opacity=0.7))))
    return "".join(peak for _, peak in sorted(peaks, reverse=True))


def swell(base, height, length, phase):
    """The line of a range of hills, as y for x."""
    return lambda x: base - height * math.cos(x / length + phase) - height * 0.2 * math.sin(x / length * 2.3)


def hill(ridge, top, bottom, rim=None):
    crest = [(x, ridge(x)) for x in range(-860, 861, 20)]
    edge = line(through(crest)[:-1], rim, 5) if rim else ""
    return fade(through(crest + [(860, 490), (-860, 490)]), top, bottom) + edge


def treeline(ridge, colour, size, seed):
    chance, x, shapes = random.Random(seed), -850, []
    while x < 850:
        tall, y = size * chance.uniform(0.6, 1.2), ridge(x) + 6
        side = [(0.36, 0), (0.16, 0.38), (0.26, 0.36), (0.09, 0.7), (0.16, 0.68)]
        shapes.append(through([(x - across * tall, y - up * tall) for across, up in side] + [(x, y - tall)]
                              + [(x + across * tall, y - up * tall) for across, up in reversed(side)]))
        x += size * chance.choice((0.3, 0.35, 0.45, 0.4, 1.3))
    return flat("".join(shapes), colour)


def pine(leaves):
    tiers = "".join(solid(f"M0 {y - tall}Q{wide * 0.4} {y - tall * 0.35} {wide} {y}q{-wide / 3} 9 {-wide / 2} 2"
                          f"q{-wide / 2} 12 {-wide} 0q{-wide / 6} 7 {-wide / 2} -2"
                          f"Q{-wide * 0.4} {y - tall * 0.35} 0 {y - tall}z",
                          leaves, depth=7) for y, wide, tall in ((-18, 38, 56), (-46, 30, 50), (-72, 21, 42)))
    return flat(oval(6, 0, 34, 11), INK, opacity=0.2) + path("M-6 0V-20H6V0z", "#633a26") + tiers


def oak(leaves):
    crown = ("M-30-26C-54-28-54-60-36-64C-38-88-10-98 2-88C22-100 44-82 38-64C58-56 50-26 30-27"
             "Q16-16 0-24Q-16-16-30-26z")
    tufts = line("M-24-52q6 7 14 2M8-66q7 6 14 0M6-42q7 6 14 0", leaves.shade, 3)
    return (flat(oval(6, 0, 38, 12), INK, opacity=0.2) + path("M-9 0Q-4-14-6-30H6Q4-14 9 0z", "#87532f")
            + solid(crown, leaves, tufts, depth=9))


def rock(stuff):
    return flat(oval(4, 0, 26, 8), INK, opacity=0.2) + solid("M-22 0L-17-17L-3-25L14-20L22 0Q0 6-22 0z", stuff)


def stand(x, y, scale, drawing, flip=False):
    """Something standing in the scene, keyed by its depth for `by_depth`."""
    return y, group(drawing, x=x, y=y, scale=scale, flip=flip, stroke_width=3 / scale ** 0.55)


def by_depth(things):
    return "".join(drawing for _, drawing in sorted(things))


def meadow(top, grass, petals, seed, count=150):
    """Patches, tufts and flowers, larger the nearer they are."""
    chance, parts = random.Random(seed), []
    for index in range(count):
        x, y = round(chance.uniform(-840, 840)), round(chance.uniform(top, 480))
        if index % 6 == 0:
            thing = flat(oval(0, 0, 70, 12), grass, opacity=0.22)
        elif index % 3 == 1 and petals:
            thing = "".join(dot(*polar(3.2, turn), 2.3, petals[index // 3 % len(petals)])
                            for turn in range(0, 360, 72))
        else:
            thing = line("M-6 0l-3-8M0 0V-11M6 0l3-8", grass, 2.4)
        parts.append(group(thing, x=x, y=y, scale=0.6 + (y - top) / 380))
    return "".join(parts)


def hazed(stuff, air, amount):
    return Material(*(mix(tone, air, amount) for tone in stuff))


def lit_by(red, green, blue, *parts):
    """The parts under light of that colour."""
    values = f"{red} 0 0 0 0  0 {green} 0 0 0  0 0 {blue} 0 0.03  0 0 0 1 0"
    name = name_of(values)
    return (element("filter", element("feColorMatrix", values=values), id=name, color_interpolation_filters="sRGB")
            + element("g", "".join(parts), filter=f"url(#{name})"))


def vignette(strength):
    stops = element("stop", offset=0.55, stop_color=INK, stop_opacity=0) + element("stop", offset=1, stop_color=INK,
                                                                                  stop_opacity=strength)
    return element("radialGradient", stops, id="vignette", r=0.72) + flat(SCREEN, "url(#vignette)")
