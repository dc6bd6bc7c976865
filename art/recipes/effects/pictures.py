"""The pictures that effects are made of. The white ones take their colour from the effect."""
import math

from kit.palette import BLUE, CRIMSON, GOLD, INK, LEAF, SAND, STEEL, STONE, VIOLET, WHITE, WOOD, material
from kit.svg import circle, element, ellipse, group, line, path, polygon, rect, rod

from .parts import AREA, PICTURES

BARE = {"stroke": "none"}
SHADE = "#d4cee6"
IRON = material("#565273")
PUMPKIN = material("#f58a2e")


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def spikes(count, outer, inner, fill, **attributes):
    """`outer` is a tuple of lengths, which the points take in turn."""
    corners = [polar(inner if i % 2 else outer[i // 2 % len(outer)], 180 * i / count - 90) for i in range(2 * count)]
    return polygon(corners, fill, **attributes)


def around(count, shape, offset=0):
    return "".join(group(shape, rotate=offset + 360 * i / count) for i in range(count))


def gradient(kind, stops, **attributes):
    """Defines url(#fade): white, with the opacities of `stops`."""
    content = "".join(element("stop", offset=at, stop_color=WHITE, stop_opacity=opacity) for at, opacity in stops)
    return element(f"{kind}Gradient", content, id="fade", **attributes)


def crescent(radius, start, end, width, fill, **attributes):
    """A sweep that is thickest near its leading end."""
    steps = [i / 32 for i in range(33)]
    outer = [polar(radius, start + (end - start) * t) for t in steps]
    inner = [polar(radius - width * math.sin(math.pi * t ** 1.9), start + (end - start) * t) for t in reversed(steps)]
    return polygon(outer + inner, fill, **BARE, **attributes)


def puff():
    lobes = [(-7, 2, 8), (0, -5, 9), (8, 1, 8), (1, 6, 8)]
    return ("".join(circle(x, y, r, SHADE, **BARE) for x, y, r in lobes)
            + "".join(circle(x - 1, y - 1.4, r - 1.7, WHITE, **BARE) for x, y, r in lobes))


def flame():
    tongue = "M0 7C-9 7-10-2-6-8C-5-5-4-5-3-5C-4-11-1-15 2-18C2-11 9-8 8 0C8 4 5 7 0 7Z"
    return (path(tongue, "#f0583c", **BARE) + group(path(tongue, "#ffa83c", **BARE), y=1.4, scale=0.72)
            + group(path(tongue, GOLD.light, **BARE), y=3, scale=0.4))


def skull():
    return (path("M-5 9V5C-12 2-10-10 0-10C10-10 12 2 5 5V9Z", WHITE, stroke_width=2)
            + circle(-3.6, -1, 2.5, INK, **BARE) + circle(3.6, -1, 2.5, INK, **BARE)
            + line("M-1.6 6V9M1.6 6V9", INK, 1.2))


def coin():
    return (circle(0, 0, 9, GOLD.base, stroke_width=2.2) + circle(0, 0, 5.2, GOLD.shade, **BARE)
            + line("M-6.2-2A6.5 6.5 0 0 1-2-6.2", WHITE, 1.5))


def ice_block():
    outline = "M-21 2L-27-22L-18-30L-17-50L-5-46L3-62L14-46L22-48L21-28L28-18L21 2Q0 11-21 2Z"
    return (path(outline, "#a4e6ff", fill_opacity=0.55, stroke="none")
            + path("M3-62L14-46L22-48L21-28L28-18L21 2L7 6L9-30Z", "#58b4ee", fill_opacity=0.45, **BARE)
            + line("M-12-42L-14-26M-20-19L-17-6M2-54L-1-45", WHITE, 2.6)
            + path(outline, stroke="#2f5aa8", stroke_width=2.2))


def bubble():
    return (gradient("radial", [(0.55, 0.05), (1, 0.6)])
            + circle(0, 0, 34, "url(#fade)", stroke=WHITE, stroke_width=2.2)
            + line("M-26-10A28 28 0 0 1-12-25", WHITE, 3.4) + circle(-5, -27.5, 1.8, WHITE, **BARE))


def banner():
    return (rod("M0 0V-58", WOOD.light, 3, 2)
            + path("M2-56Q16-61 32-54L25-46L33-37Q16-43 2-37Z", BLUE.base, stroke_width=2.5)
            + group(spikes(5, (5.5,), 2.5, GOLD.base, **BARE), x=14, y=-48)
            + circle(0, -61, 4, GOLD.base, stroke_width=2))


def sword():
    return (path("M-8-3.5H12L19 0L12 3.5H-8Z", STEEL.base, stroke_width=2) + line("M-6 0H12", BLUE.light, 1.4)
            + rod("M-16 0H-9", BLUE.shade, 2.6, 1.8) + rod("M-8-6V6", GOLD.base, 2.6, 1.8))


def arrow(feather, head=STEEL.base, length=30, shaft=2.4):
    back, barb = -length / 2, 2 + shaft
    return (rod(f"M{back} 0H{length / 2 - 4}", SAND.light, shaft, 1.2)
            + polygon([(back + 7, 0), (back + 3, -barb), (back - 2, -barb), (back + 1, 0), (back - 2, barb),
                       (back + 3, barb)], feather, stroke_width=1.3)
            + polygon([(length / 2
            + barb, 0), (length / 2 - 5, -barb), (length / 2 - 5, barb)], head, stroke_width=1.4))


def rock(colours, size):
    outline = "M-9-3L-4-9L5-8L10-1L6 8L-5 8Z"
    return group(path(outline, colours.base, **BARE), path("M10-1L6 8L-5 8L-7 3L3 3Z", colours.shade, **BARE),
                 line("M-5.5-2.5L-3-6L2-5.5", colours.light, 1.8), path(outline, stroke_width=2 / size), scale=size)


def ball(colours, radius):
    return (circle(0, 0, radius, colours.base, stroke_width=2)
            + circle(-radius * 0.35, -radius * 0.35, radius * 0.28, colours.light, **BARE))


def web():
    threads = around(6, line("M0 0H13", WHITE, 1.5))
    return threads + "".join(spikes(6, (r,), r * 0.74, "none", stroke=WHITE, stroke_width=1.3, transform="rotate(30)")
                             for r in (6, 11))


def runes(weight):
    marks = ["M-1.4-35L1.4-32.4M1.4-35L-1.4-32.4", "M0-35.4V-32M-1.5-33.7L0-35.4L1.5-33.7",
             "M-1.3-32.2V-35.2L1.3-33.7Z"]
    hoops = [circle(0, 0, r, "none", stroke=WHITE, stroke_width=w * weight)
             for r, w in ((38, 1.1), (29.5, 0.6), (15, 0.5))]
    return ("".join(hoops)
            + "".join(around(6, line(mark, WHITE, 0.3 + weight / 2), 20 * i) for i, mark in enumerate(marks))
            + around(8, line("M15 0Q23-7 29.5 0Q23 7 15 0", WHITE, 0.3 + weight / 2)))


def cracks():
    splits = ["M0-3L11-4L17 1L27-2L36 1L26 1L17 5L10 0L0 3Z", "M0-3L9 0L16-5L28-4L17-2L10 4L0 3Z"]
    return around(3, path(splits[0], WHITE, **BARE), 10) + around(3, path(splits[1], WHITE, **BARE), 75)


def fissure():
    main = "M0 0L-6-1.5L-10 .6L-17-2.6L-23 .2L-30-2.4L-40 0L-30 .2L-23 3L-17 .8L-10 3L-6 .8Z"
    twigs = "M-10 2L-14 6L-19 7M-17-2L-21-6L-27-7.5M-23 2L-28 6L-35 7.5M-30-2L-33-5.5L-38-6.5"
    return (line(twigs, INK, 0.9) + path(main, "#ffa83c", stroke_width=0.9)
            + line("M-4 0L-10 1.7L-17-.9L-23 1.6L-30-1.1", GOLD.light, 0.5))


def shaft_of_light():
    """Narrower and taller bands add up towards the middle, so that it has no hard edge."""
    bands = [(24 - 3.2 * step, 48 + 8 * step) for step in range(7)]
    return gradient("linear", [(0, 0), (1, 0.3)], x2=0, y2=1) + "".join(
        path(f"M{-half} {-height}H{half}V0A{half} {half / 2} 0 0 1 {-half} 0Z", "url(#fade)", **BARE)
        for half, height in bands)


def splat():
    blobs = [(24, 5, 11), (25, 62, 9), (22, 118, 13), (26, 178, 9), (23, 232, 12), (25, 300, 10), (37, 32, 2.6),
             (36, 152, 3), (37, 268, 2.4), (36, 335, 3.2), (37, 88, 2)]
    return (circle(0, 0, 26, WHITE, **BARE)
            + "".join(circle(*polar(at, turn), r, WHITE, **BARE) for at, turn, r in blobs))


def gear():
    return (spikes(9, (10.5,), 8, WHITE, stroke_width=1.6, stroke_linejoin="round")
            + circle(0, 0, 3.4, "none", stroke=INK, stroke_width=1.6))


def mosquito():
    """Side on, facing right: a striped body, a long nose, thin legs and two wings that catch the light."""
    body = "M-11 1Q-12-2-8-2.4L3-2Q6-2.6 7-1Q8 .6 6 1.6L-7 2.6Q-10 3-11 1Z"
    return (line("M-3 2L-7 8M0 2L-1 9M3 1.6L6 8", INK, 0.9)
            + ellipse(-3, -6.5, 7, 3, WHITE, fill_opacity=0.55, stroke=INK, stroke_width=0.8, transform="rotate(-18)")
            + ellipse(1, -6, 6, 2.6, WHITE, fill_opacity=0.7, stroke=INK, stroke_width=0.8, transform="rotate(-32)")
            + path(body, "#6f667f", stroke_width=1.2)
            + line("M-8-1V2M-5-1.4V2.4M-2-1.6V2.2", "#c9c2d6", 1)
            + line("M7-.4L15 1.4", INK, 0.9)
            + circle(5.6, -1.2, 1.5, "#ff5470", stroke_width=0.6))


def blade():
    """A tuft of grass, to grow in a patch."""
    return (path("M-5 4Q-6-4-10-9Q-3-5-2 4Z", LEAF.base, stroke_width=1.2)
            + path("M-2 4Q-1-8 2-13Q1-4 3 4Z", LEAF.light, stroke_width=1.2)
            + path("M2 4Q5-3 10-7Q5-1 6 4Z", LEAF.base, stroke_width=1.2))


def wisp():
    """A lost soul: a tear that trails away."""
    return (path("M8 0A6 6 0 0 1-1 5Q-8 6-16 1Q-9 0-8-2Q-8-6-1-5.6A6 6 0 0 1 8 0Z", WHITE, **BARE)
            + circle(1.4, -1.4, 1.1, INK, **BARE) + circle(4.6, -1.2, 1.1, INK, **BARE))


def hoofprint():
    return path("M-7 6Q-10-8 0-9Q10-8 7 6L3.5 6Q5-4 0-5Q-5-4-3.5 6Z", WHITE, **BARE)


PARTICLES = {
    "gear": gear(),
    "mosquito": mosquito(),
    "blade": blade(),
    "wisp": wisp(),
    "hoofprint": hoofprint(),
    "spark": path("M-8 0L3-2.3L8 0L3 2.3Z", WHITE, **BARE),
    "streak": path("M-16 0L10-1.6Q16 0 10 1.6Z", WHITE, **BARE),
    "dot": circle(0, 0, 4, WHITE, **BARE),
    "sparkle": path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", WHITE, **BARE),
    "star": spikes(5, (8,), 4.2, GOLD.base, stroke_width=1.8) + circle(-1.2, -1.6, 1.5, GOLD.light, **BARE),
    "drop": path("M-9 0Q-2-4.5 2-4.5A4.5 4.5 0 0 1 2 4.5Q-2 4.5-9 0Z", WHITE, **BARE),
    "blister": (circle(0, 0, 5, WHITE, fill_opacity=0.35, stroke=WHITE, stroke_width=1.4)
                + circle(-1.6, -1.6, 1.2, WHITE, **BARE)),
    "plus": path("M-2.6-7H2.6V-2.6H7V2.6H2.6V7H-2.6V2.6H-7V-2.6H-2.6Z", WHITE, stroke_width=1.8),
    "arrow_up": path("M0-9L8 0H3.4V8H-3.4V0H-8Z", WHITE, stroke_width=1.8),
    "chevron": path("M0-6L8 1V6L0 0L-8 6V1Z", WHITE, stroke_width=1.6),
    "heart": path("M0 7C-12-1-6-10 0-4C6-10 12-1 0 7Z", WHITE, stroke_width=1.8),
    "note": path("M1 4V-9Q4-5 8-4V-1Q5-2 4-3V4A4 3.4 0 1 1 1 1Z", WHITE, stroke_width=1.6),
    "crest": (path("M0-10L9-7Q10 6 0 11Q-10 6-9-7Z", WHITE, stroke_width=2)
              + path("M0-8.6L8-6Q8.6 5 0 9.6Z", SHADE, **BARE)),
    "zigzag": path("M-15-1L-4-5L-3-1L7-5L15 2L7-1L-5 5L-6 0Z", WHITE, **BARE),
    "snowflake": around(6, line("M0 0H7M6-2.4L4 0L6 2.4", WHITE, 1.4)),
    "shard": (path("M-8 0L1-4.5L11 0L1 4.5Z", "#a4e6ff", stroke="#2f5aa8", stroke_width=1.5)
              + path("M-5-.4L1-3.3L8-.4Z", WHITE, **BARE)),
    "chip": polygon([(-4, -3), (5, -2), (3, 3), (-3, 4)], WHITE, stroke_width=1.4),
    "paper": rect(-5, -3, 10, 6, WHITE, 1, **BARE),
    "plank": rect(-9, -2.6, 18, 5.2, WOOD.light, 1, stroke_width=1.8),
    "leaf": path("M-6 0Q0-6 7 0Q0 6-6 0Z", LEAF.light, stroke_width=1.2),
    "fangs": path("M-15-4Q0-12 15-4L11 8L7-2L4 4L0-3L-4 4L-7-2L-11 8Z", WHITE, stroke_width=1.8),
    "scratch": "".join(group(path("M9-17Q4 2-9 17Q-3-2 9-17Z", WHITE, **BARE), x=x, y=x / 3) for x in (-9, 0, 9)),
    "flame": flame(),
    "skull": skull(),
    "coin": coin(),
    "sword": sword(),
    "web": web(),
    "banner": banner(),
    "ice_block": ice_block(),
    "bubble": bubble(),
    "column": shaft_of_light(),
    "slash": crescent(30, -75, 70, 17, WHITE, opacity=0.45) + crescent(30, -75, 70, 9, WHITE),
    "comet": (gradient("linear", [(0, 0), (0.75, 1)])
              + path("M-30 0Q-10-7 0-7A7 7 0 0 1 0 7Q-10 7-30 0Z", "url(#fade)", **BARE)),
}

MISSILES = {
    "arrow": arrow(BLUE.light),
    "arrow_gold": arrow(GOLD.base, GOLD.light, 34),
    "arrow_foe": arrow(CRIMSON.base, STEEL.shade),
    "bolt": arrow(GOLD.base, length=22, shaft=3),
    "bolt_heavy": arrow(BLUE.base, length=44, shaft=4.2),
    "bolt_foe": arrow(VIOLET.light, STEEL.shade, 40, 4),
    "javelin": (rod("M-20 0H12", SAND.base, 2.6, 1.3)
                + path("M10 0Q14-5 24 0Q14 5 10 0Z", STONE.light, stroke_width=1.4)
                + line("M8-2V2", CRIMSON.base, 3)),
    "stone": rock(STONE, 0.65),
    "boulder": rock(STONE, 1.35),
    "ember": rock(material("#ff7a3c"), 0.7),
    "cannonball": ball(IRON, 7.5),
    "bomb": (rod("M0-9Q1-14 6-14", STONE.base, 1.6, 1.2) + rect(-3, -11, 6, 5, IRON.light, stroke_width=1.6)
             + ball(IRON, 8.5)),
    "pumpkin": (rod("M0-7L2-11", LEAF.base, 2.4, 1.4) + ellipse(0, 0, 10.5, 8.5, PUMPKIN.base, stroke_width=2)
                + ellipse(0, 0, 4.4, 7.4, PUMPKIN.light, stroke=PUMPKIN.shade, stroke_width=1.2)),
    "oil_pot": (path("M-6-6Q-14 8 0 9Q14 8 6-6Z", IRON.base, stroke_width=2)
                + ellipse(0, -6, 7.5, 3, "#ffa83c", stroke_width=1.8)),
}

# These are scaled to several units across, so they are rendered finer.
LARGE = {
    "puff": (puff(), 6),
    "clout": (spikes(7, (20, 15, 18), 9, WHITE, stroke_width=2.2), 5),
    "burst": (spikes(8, (20, 14, 18, 13), 7.5, WHITE, **BARE), 6),
    "cracks": (cracks(), 5),
    "splat": (splat(), 5),
    "rim": (gradient("radial", [(0.5, 0.08), (0.88, 0.45), (1, 1)]) + circle(0, 0, AREA, "url(#fade)", **BARE), 6),
    "swirl": (around(2, crescent(AREA, -150, 0, 15, WHITE, opacity=0.35) + crescent(AREA, -150, 0, 5.5, WHITE)), 7),
    "runes": (runes(1), 8),
    "sigil": (runes(2.8), 3),
    "dashes": (circle(0, 0, AREA - 3, "none", stroke=WHITE, stroke_width=0.7,
                      stroke_dasharray=f"{2 * math.pi * (AREA - 3) / 80:.3f}"), 8),
    "fissure": (fissure(), 10),
}


def draw(folio):
    for name, body in {**PARTICLES, **MISSILES}.items():
        folio.sprite(PICTURES + name, body, reach=100, scale=3)
    for name, (body, scale) in LARGE.items():
        folio.sprite(PICTURES + name, body, reach=44, scale=scale)
