"""Trees and smaller growth. Each stands on the origin."""
from kit.palette import INK, WOOD, material, mix
from kit.svg import circle, ellipse, group, line, path, rect, rod, shadow

FLAT = {"stroke": "none"}
THIN = {"stroke_width": 2}
SNOW = material("#f4faff")._replace(shade="#bfd2ee")
BARK = WOOD.base


def foliage(puffs, leaf):
    """Round puffs (x, y, radius) under one outline, each lit from the upper left."""
    outline = "".join(circle(x, y, r, INK, stroke_width=6) for x, y, r in puffs)
    mass = "".join(circle(x, y, r, leaf.shade, **FLAT) for x, y, r in puffs)
    lit = "".join(circle(x - r * 0.12, y - r * 0.16, r * 0.8, leaf.base, **FLAT) for x, y, r in puffs)
    gleams = "".join(line(f"M{x - r * .62:g} {y - r * .2:g}q{r * .08:g} {-r * .42:g} {r * .5:g} {-r * .48:g}",
                          leaf.light, 3.5) for x, y, r in puffs[::2])
    return outline + mass + lit + gleams


def trunk(width, height, colour=BARK):
    half = width / 2
    outline = f"M{-half - 4:g} 1q4 -5 4 -12V{-height}h{width}V-11q0 7 4 12q{-half - 4:g} 4 {-width - 8} 0z"
    return path(outline, colour) + line(f"M{half - 3:g} -3V{-height}", mix(colour, INK, 0.3), 3)


def fruit(colour, places, radius=3.6):
    return "".join(circle(x, y, radius, colour, stroke_width=1.5) for x, y in places)


def oak(leaf, crop=None):
    puffs = [(-24, -50, 20), (24, -50, 20), (-6, -74, 25), (16, -70, 19), (0, -46, 21)]
    return (shadow(38, x=5) + trunk(12, 36) + foliage(puffs, leaf) +
            (fruit(crop, ((-22, -46), (2, -58), (22, -48), (-10, -78), (17, -74))) if crop else ""))


def poplar(leaf):
    return shadow(24, x=4) + trunk(8, 26) + foliage([(-5, -40, 18), (7, -44, 17), (-1, -66, 18), (0, -88, 13)], leaf)


def birch(leaf):
    return (shadow(28, x=4) + trunk(9, 52, "#f3ecdc") + line("M-4 -12h4M0 -22h4M-4 -32h4", INK, 2) +
            foliage([(-15, -58, 16), (16, -60, 15), (-2, -80, 19), (2, -58, 14)], leaf))


def pine(leaf, snowy=False, tiers=3):
    parts = [shadow(30, x=4), trunk(9, 20)]
    for tier in range(tiers):
        w, y, h = 33 - tier * 21 / tiers, -16 - tier * 22, 44 - tier * 2
        hem = f"q{-w / 3:g} 7 {-w * 2 / 3:g} 3q{-w / 3:g} 7 {-w * 2 / 3:g} 0q{-w / 3:g} 4 {-w * 2 / 3:g} -3z"
        outline = f"M{-w:g} {y}Q{-w * .4:g} {y - h * .45:g} 0 {y - h}Q{w * .4:g} {y - h * .45:g} {w:g} {y}{hem}"
        parts += [path(outline, leaf.base, **FLAT),
                  path(f"M0 {y - h}Q{w * .4:g} {y - h * .45:g} {w:g} {y}q{-w / 3:g} 7 {-w * .7:g} 3z", leaf.shade,
                       **FLAT)]
        if snowy:
            parts.append(path(f"M{-w * .76:g} {y - 8}L0 {y - h}L{w * .68:g} {y - 11}q{-w * .2:g} 6 {-w * .45:g} -2"
                              f"q{-w * .25:g} 9 {-w * .5:g} 1q{-w * .2:g} 7 {-w * .49:g} 4z", SNOW.base, **FLAT))
        else:
            parts.append(line(f"M{-w * .62:g} {y - 4}l{w * .24:g} -9", leaf.light, 3))
        parts.append(path(outline))
    return "".join(parts)


def willow(leaf):
    crown = ("M-40 -26Q-46 -88 0 -90Q46 -88 40 -26q-7 8 -12 -6q-6 12 -13 -8q-7 4 -14 -8q-6 14 -13 8q-8 20 -15 8"
             "q-6 14 -13 6z")
    return (shadow(40, x=4) + trunk(14, 50, "#6f5444") + path(crown, leaf.base, **FLAT) +
            path("M12 -88Q46 -82 40 -26q-7 8 -12 -6q-6 12 -13 -8Q24 -66 12 -88z", leaf.shade, **FLAT) +
            line("M-27 -38q-2 -20 5 -30M-12 -48q0 -14 4 -22M3 -56v-14", leaf.shade, 2.5) +
            line("M-32 -60q4 -18 20 -22", leaf.light, 3.5) + path(crown))


def cypress(leaf):
    roots = rod("M0 -26Q-14 -18 -19 0M0 -26Q14 -18 18 0M0 -26L-3 3M0 -24Q-6 -46 2 -66M-2 -46l-18 -12", "#7a5c48", 6)
    pads = [(-28, -62, 11), (-15, -63, 12), (-8, -82, 14), (9, -86, 16), (25, -76, 13), (8, -72, 12)]
    return shadow(30) + roots + foliage(pads, leaf) + line("M-26 -50v13M-16 -50v8M20 -62v16M29 -63v9", "#c3d69a", 3)


def bare_tree(colour, accent=None):
    limbs = "M0 -36Q-20 -44 -25 -68M-18 -50l-16 -3M0 -44Q18 -52 22 -76M15 -56l16 -4M0 -40Q-4 -66 0 -86M-1 -68l-10 -10"
    bole = "M0 0Q3 -20 0 -42"
    return (shadow(26, x=4) + line(bole, INK, 17) + rod(limbs, colour, 5) + line(bole, colour, 12) +
            line("M-2 -6l3 -9l-3 -8l3 -9", accent or mix(colour, "#ffffff", 0.3), 2.5))


def palm(leaf):
    frond = path("M0 0Q20 -22 46 4l-11 -3l-3 4l-8 -5l-4 4z", leaf.base, stroke_width=2.5) + line(
        "M4 -2Q20 -13 36 -3", leaf.light, 2)
    crown = "".join(group(frond, rotate=angle, flip=flip, scale=scale) for angle, flip, scale in (
        (-52, False, 0.8), (52, True, 0.8), (-10, False, 1), (10, True, 1), (34, False, 0.85), (-34, True, 0.85)))
    return (shadow(28, x=8) + rod("M0 -2Q-4 -40 8 -72", "#b98452", 10) +
            line("M-5 -14h8M-5 -28h8M-3 -42h8M0 -56h8", BARK, 2) +
            group(crown, fruit(BARK, ((-4, 5), (4, 6)), 4.5), x=8, y=-74))


def saguaro(leaf):
    body = "M0 -6V-66M0 -28h-13q-6 0 -6 -7v-14M0 -38h13q6 0 6 -7v-13"
    return (shadow(22, x=5) + rod(body, leaf.base, 13, 3) + line("M4 -4V-66M22 -46v-12M-16 -37v-12", leaf.shade, 4) +
            line("M-3 -40V-66", leaf.light, 2.5) + fruit("#ff8fb0", ((1, -75),)))


def prickly_pear(leaf):
    pads = ((-13, -25, -30), (12, -27, 28), (0, -11, 0))
    return shadow(20) + "".join(
        group(ellipse(0, 0, 10, 13, leaf.base, stroke_width=2.5), line("M-4 -5v1M3 -1v1M-2 5v1", leaf.light, 2.5),
              x=x, y=y, rotate=angle) for x, y, angle in pads) + fruit("#ff6f8c", ((-19, -37), (18, -39)))


def rosette(leaf):
    """An agave or a fern."""
    return shadow(22) + "".join(
        group(path("M0 0Q-10 -16 0 -33Q10 -16 0 0z", tone, stroke_width=2.4), line("M0 -8v-14", leaf.light, 1.6),
              rotate=angle) for angle, tone in ((-32, leaf.base), (32, leaf.shade), (-68, leaf.base),
                                                (68, leaf.shade), (0, leaf.base)))


def bush(leaf, berries=None):
    return (shadow(28) + foliage([(-15, -11, 12), (15, -10, 11), (-1, -19, 15), (2, -8, 11)], leaf) +
            (fruit(berries, ((-14, -11), (1, -22), (13, -9), (0, -8)), 2.8) if berries else ""))


def reeds(leaf):
    return (shadow(18) + rod("M-10 0Q-12 -16 -20 -24M10 0Q12 -14 20 -20M-4 1V-32M5 1L8 -26", leaf.base, 3, 1.8) +
            rect(-8, -42, 8, 16, BARK, 4, **THIN) + rect(4, -35, 8, 14, BARK, 4, **THIN))


def toadstool(cap, scale=1):
    shape = (path("M-6 0q2 -10 1 -20h10q-1 10 1 20q-6 3 -12 0z", "#fff3d6") +
             path("M-20 -17q0 -20 20 -20t20 20q-20 7 -40 0z", cap.base) +
             path("M9 -34q10 5 9 16l-8 2z", cap.shade, **FLAT) +
             "".join(ellipse(x, y, r, r * 0.75, "#fff3d6", **FLAT) for x, y, r in ((-10, -23, 4), (1, -30, 3.4),
                                                                                   (5, -21, 2.6))))
    return shadow(18 * scale) + group(shape, scale=scale, stroke_width=2.8 / scale)


def toadstools(cap):
    return group(toadstool(cap, 0.9), x=-6, y=-2) + group(toadstool(cap, 0.55), x=14, y=3)


def thorns(colour):
    return shadow(24) + rod("M-20 0Q-26 -26 -6 -24T4 0M-6 0Q2 -36 18 -24T20 0M-20 -16l-8 -4M-8 -24l-3 -8M14 -26l4 -8"
                            "M24 -12l8 -2", colour, 3.5, 2.2)


def stump(colour=BARK, top="#e8b472"):
    return (shadow(20) + path("M-17 1q5 -6 5 -19h24q0 13 5 19q-17 7 -34 0z", colour) + ellipse(0, -18, 12, 6, top) +
            ellipse(0, -18, 5, 2.4, "none", stroke=colour, stroke_width=1.6))


def fallen_log(moss):
    return (shadow(32, 11) + rod("M-20 -16L16 -6", BARK, 17, 3) + line("M-22 -22l20 5", moss, 6) +
            line("M-14 -10l18 5", WOOD.shade, 2) + ellipse(19, -5, 8, 10, "#e8b472") +
            ellipse(19, -5, 3, 4.5, "none", stroke=BARK, stroke_width=1.6))
