"""Rocks, ruins and what people left behind. Each stands on the origin."""
from kit.palette import CRIMSON, GOLD, INK, VIOLET, WOOD, material
from kit.svg import circle, ellipse, group, line, path, rect, rod, shadow

from .plants import FLAT, SNOW, THIN

BONE = material("#f6ecd2")
HOT = "#ff9b2f"


def solid(outline, shade, light, stuff, extra=""):
    return (path(outline, stuff.base, **FLAT) + path(shade, stuff.shade, **FLAT) + path(light, stuff.light, **FLAT) +
            extra + path(outline))


def boulder(rock, cap=None, scale=1):
    top = path("M-19 -21l11 -11l18 1l9 12q-6 5 -11 0q-7 7 -13 0q-7 4 -14 -2z", cap, **FLAT) if cap else ""
    shape = solid("M-24 -2l4 -18l12 -12l18 1l11 13l4 16l-20 6z", "M10 -31l11 13l4 16l-20 6l2 -21z",
                  "M-20 -20l12 -12l18 1l-3 14z", rock, top)
    return shadow(29 * scale, x=3) + group(shape, scale=scale, stroke_width=3 / scale)


def stones(rock, cap=None):
    return "".join(group(boulder(rock, cap, scale), x=x, y=y) for x, y, scale in ((-7, -4, 0.7), (14, 2, 0.45)))


def crag(rock, cap=None, vein=None):
    top = path("M-19 -54l13 -30l14 8l9 26l-9 -6l-6 9l-8 -10z", cap, **FLAT) if cap else ""
    crack = line("M-2 -62l-5 16l8 12l-6 14l4 16", vein, 3) if vein else line("M-14 -34l6 8l-3 12", rock.shade, 2)
    return shadow(38, x=5) + solid("M-32 -2l6 -32l7 -20l13 -30l14 8l10 30l9 8l7 36l-28 8z",
                                   "M8 -76l10 30l9 8l7 36l-28 8l2 -40l-6 -20z", "M-26 -34l7 -20l13 -30l1 26l-11 22z",
                                   rock, top + crack)


def butte(rock, h, scale):
    top = f"M-25 {-h}l10 -8l20 -2l21 8l-4 7l-14 4l-22 -2z"
    outline = f"M-37 -2l5 -12l5 -2L-25 {-h}l10 -8l20 -2l21 8L28 -20l5 3l5 15q-36 16 -75 0z"
    strata = line(f"M-26 {-h * .3:g}q26 12 53 0M-24 {-h * .58:g}q24 11 49 0", rock.light, 3, opacity=0.6)
    shape = solid(outline, f"M8 {9 - h}l18 -11L28 -20l5 3l5 15q-12 6 -27 7z", top, rock,
                  strata + line(f"M-14 {7 - h}v12M-8 2v-12l-5 -5", rock.shade, 1.6)) + path(top, stroke_width=1.4)
    return shadow(42 * scale, x=5) + group(shape, scale=scale, stroke_width=3 / scale)


def hoodoo(rock):
    return (shadow(28, x=4) + solid("M-22 0q12 -22 10 -36t2 -30h20q4 16 2 30t12 36q-23 9 -46 0z",
                                    "M3 -66h7q4 16 2 30t12 36l-15 4z", "M-13 -30h16v4h-17z", rock) +
            solid("M-22 -66l5 -15l24 -4l15 9l1 11q-22 9 -45 -1z", "M7 -85l15 9l1 11l-15 4z", "M-17 -81l24 -4v8z", rock))


def shards(stuff, scale=1):
    shard = solid("M-8 0l-2 -30l10 -16l10 16l-2 30q-8 4 -16 0z", "M0 -46l10 16l-2 30l-7 2z", "M-10 -30l10 -16l-4 30z",
                  stuff)
    return shadow(24 * scale) + "".join(
        group(shard, x=x * scale, y=y, rotate=angle, scale=size * scale, stroke_width=2.7 / size / scale)
        for x, y, angle, size in ((-9, -1, -24, 0.7), (0, -2, 2, 1), (10, 2, 28, 0.55)))


def basalt(rock, heights):
    def column(h):
        return solid(f"M-12 -3V{-h}l7 -6h11l6 6V-3l-7 6h-11z", f"M5 {6 - h}l7 -6V-3l-7 6z",
                     f"M-12 {-h}l7 -6h11l6 6l-7 6h-11z", rock)
    places = ((2, -10), (-17, -2), (19, -1), (0, 4))
    return shadow(36) + "".join(group(column(h), x=x, y=y) for (x, y), h in zip(places, heights))


def vent(rock):
    return (shadow(30) + solid("M-28 -1l16 -27h24l16 27q-28 12 -56 0z", "M5 -26l7 -2l16 27l-17 5z",
                               "M-25 -4l13 -22l2 3z", rock) + ellipse(0, -28, 12, 5.5, HOT) +
            line("M-3 -24q-3 9 0 16M5 -24v7", HOT, 4) + ellipse(0, -28, 6, 2, GOLD.light, **FLAT))


def monolith(rock, rune):
    return shadow(24, x=4) + solid("M-16 0l2 -54l10 -12l16 6l5 60l-13 4z", "M12 -60l5 60l-13 4l1 -58z",
                                   "M-14 -54l10 -12l16 6l-7 6z", rock,
                                   line("M-5 -44v26M-5 -44l6 6l-6 6l6 8", rune, 2.5))


def obelisk(stone):
    return (shadow(26, x=4) +
            solid("M-20 -3v-9l20 -8l20 8v9l-20 9z", "M0 -3l20 -9v9l-20 9z", "M-20 -12l20 -8l20 8l-20 9z", stone) +
            solid("M-12 -12l4 -68l8 -14l8 14l4 68l-12 5z", "M0 -94l8 14l4 68l-12 5z", "M-8 -80l8 -14v17z", stone,
                  line("M-6 -64h3M-6 -54v5M-7 -40l4 3M-7 -28h4", "#3f9fb8", 2.5)))


def column(stone, moss=None):
    return shadow(24, x=4) + rect(-18, -10, 36, 12, stone.base, 3) + solid(
        "M-12 -10V-58l8 5l6 -9l10 12V-10q-12 5 -24 0z", "M4 -59l8 9V-10l-8 2z", "M-12 -58l5 3V-9l-5 -1z", stone,
        line("M-2 -46V-12", stone.shade, 2) + (line("M-10 -40q10 10 20 6M-10 -22q8 8 18 6", moss, 4) if moss else ""))


def gravestone(stone):
    return shadow(20) + group(solid("M-13 0v-24a13 13 0 0 1 26 0V0q-13 4 -26 0z", "M7 -35q6 4 6 11V0l-6 1z",
                                    "M-13 -24q1 -9 9 -12l-5 12z", stone,
                                    line("M-6 -22h9M-6 -15h9", stone.shade, 2.5)), rotate=-7)


def ribs():
    return shadow(36, 12) + rod("M-30 -6L30 -2", BONE.shade, 5) + rod(
        "M-22 -5Q-36 -30 -16 -40M-7 -4Q-20 -32 0 -44M8 -3Q-3 -28 14 -37M22 -2Q14 -20 26 -27", BONE.base, 4.5)


def skull():
    return (rod("M-10 -20q-12 0 -12 -12M10 -20q12 0 12 -12", BONE.shade, 3.5, 2.2) +
            path("M-12 -18q0 -10 12 -10t12 10q0 7 -5 9v8h-14v-8q-5 -2 -5 -9z", BONE.base, stroke_width=2.5) +
            circle(-5, -16, 3, INK, **FLAT) + circle(5, -16, 3, INK, **FLAT) + line("M-2 -2v-4M2 -2v-4", INK, 1.5))


def haystack():
    hay = material("#f5c552")
    return shadow(30) + rod("M0 -40v-12", WOOD.base, 2, 2) + solid(
        "M-25 -2Q-26 -40 0 -44Q26 -40 25 -2q-25 11 -50 0z", "M6 -43Q26 -36 25 -2l-15 5q6 -24 -4 -46z",
        "M-20 -20q3 -16 14 -19l-7 19z", hay, line("M-12 -4v-8M-2 -2v-9M0 -22v-8", hay.shade, 2))


def fence():
    return shadow(30, 9) + rod("M-26 -26L26 -10M-26 -16L26 0", WOOD.light, 3, 2) + rod(
        "M-20 -6v-24M0 0v-24M20 6v-24", WOOD.light, 5, 2.2)


def pumpkins():
    def pumpkin(x, y, r):
        return (ellipse(x, y, r, r * 0.8, "#f58b2e", stroke_width=2.5) +
                ellipse(x, y, r * 0.42, r * 0.76, "#ffab52", stroke="#c9622e", stroke_width=1.6) +
                rod(f"M{x} {y - r * .75:g}l2 -4", "#6da04a", 2, 1.5))
    return shadow(26) + pumpkin(-7, -12, 15) + pumpkin(14, -4, 10)


def lantern_post(glow):
    return (shadow(14) + rod("M0 0Q-4 -30 0 -54q8 -8 18 -2", "#6f5444", 4) +
            circle(18, -41, 16, glow, opacity=0.25, **FLAT) +
            rect(12, -49, 12, 15, glow, 3, **THIN) + line("M18 -56v7", INK, 2))


def urns():
    clay = material("#d9793f")
    urn = solid("M-7 -30h14l-2 5q16 10 2 25h-14q-14 -15 2 -25z", "M5 -25q16 10 2 25h-4q8 -14 2 -25z",
                "M-10 -16l4 -6l-1 8z", clay, line("M-11 -12h22", "#3f9fb8", 3))
    return shadow(24) + group(urn, x=-6) + group(urn, x=15, y=3, scale=0.7, rotate=12)


def snowman():
    return (shadow(22) + rod("M-12 -26l-14 -9M12 -26l14 -9", WOOD.base, 2, 1.6) + circle(0, -15, 17, SNOW.base) +
            path("M14 -20q2 17 -16 19q12 -6 16 -19z", SNOW.shade, **FLAT) + circle(0, -39, 12, SNOW.base) +
            rod("M-9 -29q9 5 18 0l2 10", CRIMSON.base, 3.5, 1.6) + circle(-3, -42, 1.6, INK, **FLAT) +
            circle(5, -42, 1.6, INK, **FLAT) + path("M1 -39l12 3l-12 2z", HOT, stroke_width=1.4) +
            path("M-9 -48l3 -12h12l3 12z", "#6f7391", **THIN))


def war_totem():
    """The foes plant a pair of these where they come from."""
    return (shadow(20) + rod("M0 0V-70M-19 -58h38", WOOD.shade, 4) +
            path("M-16 -58h32v34l-7 -7l-5 11l-7 -10l-6 7l-7 -6z", CRIMSON.base, stroke_width=2.5) +
            path("M-9 -45q9 -10 18 0q-9 10 -18 0z", GOLD.base, stroke_width=1.6) +
            ellipse(0, -45, 2, 4, VIOLET.shade, **FLAT) + group(skull(), y=-62, scale=0.8) +
            rod("M-6 0l-9 -14M6 1l10 -13", BONE.base, 3, 2))
