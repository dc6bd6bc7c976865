"""Masonry and carpentry in 2:1 isometric.

Places are (u, v, z): u runs to the lower right, v to the lower left and z up; a ground cell is 40 by 40. The face
that looks along v catches the light and the one that looks along u is in shade. Draw from back to front.
"""
import math
import random
import re

from kit.palette import BLUE, GOLD, INK, STONE, WOOD, Material, material, mix
from kit.svg import circle, element, ellipse, group, line, path, polygon, rect, rod

PLASTER = Material("#fff3d6", "#d9bfa6", "#fffbee")
PLANK = Material("#c98a4b", "#96603a", "#e8b472")
THATCH = Material("#f5bd4a", "#d18c32", "#ffe08a")
TILE = Material("#f0684c", "#bf4444", "#ff9c78")
SLATE = Material("#5aa9f5", "#2f6fd0", "#a5d4ff")
MARBLE = Material("#f3ecdc", "#bcb2bf", "#fffdf4")
IRON = Material("#6f7391", "#4c4c6c", "#a3a9c4")
EARTH = material("#9a6a42")
DARK = "#3d3050"
# Whatever has one of these colours shines at night.
GLASS, FLAME, EMBER, MAGIC, CURSE = "#56679f", "#ff9b2f", "#ffe97a", "#7df3ff", "#e08cff"
NIGHT_COLOURS = {GLASS: "#ffdc6e", FLAME: FLAME, EMBER: EMBER, MAGIC: MAGIC, CURSE: CURSE}
FLAT = {"stroke": "none"}
THIN = {"stroke_width": 2}


class Sketch:
    """One drawing, which remembers how far it reaches and where its shots and sails belong."""

    def __init__(self):
        self.parts = []
        self.left = self.right = self.top = self.bottom = 0
        self.muzzle = self.hub = (0, 0)
        self.sails = ""
        self.chance = random.Random(7)
        # Where a scene brings flags and lookouts to life, it collects them here instead: (kind, x, y, details).
        self.lively = None

    def svg(self):
        return "".join(self.parts)

    def add(self, *parts):
        self.parts.extend(parts)

    def at(self, u, v, z=0):
        x, y = u - v, (u + v) / 2 - z
        self.reach(x, y)
        return x, y

    def reach(self, x, y):
        self.left, self.right = min(self.left, x), max(self.right, x)
        self.top, self.bottom = min(self.top, y), max(self.bottom, y)

    def plane(self, corners, fill, **attributes):
        self.add(polygon([self.at(*corner) for corner in corners], fill, **attributes))

    def seam(self, start, end, colour, width=2):
        self.add(line("M%g %gL%g %g" % (*self.at(*start), *self.at(*end)), colour, width))

    def beam(self, start, end, colour=WOOD.base, width=4):
        self.add(rod("M%g %gL%g %g" % (*self.at(*start), *self.at(*end)), colour, width, 2.2))

    def put(self, u, v, z, *parts, height=0, scale=1):
        """Stands a flat drawing, `height` tall, at a place."""
        x, y = self.at(u, v, z)
        self.reach(x, y - height * scale)
        self.add(group(*parts, x=x, y=y, scale=scale))

    def alive(self, kind, u, v, z, drawing, height=0, **details):
        """Stands what may move, such as a flag, as `put` does; or only notes its place in `lively`."""
        if self.lively is None:
            return self.put(u, v, z, drawing, height=height)
        x, y = self.at(u, v, z)
        self.reach(x, y - height)
        self.lively.append((kind, x, y, details))

    def on_lit(self, u, v, z, *parts, slope=0.5):
        """Hangs a flat drawing on a lit face."""
        x, y = self.at(u, v, z)
        self.add(element("g", "".join(parts), transform=f"matrix(1 {slope} 0 1 {x:g} {y:g})"))

    def on_shaded(self, u, v, z, *parts):
        self.on_lit(u, v, z, *parts, slope=-0.5)

    def shadow(self, radius):
        self.add(ellipse(radius * 0.12, 2, radius, radius * 0.48, INK, opacity=0.2, **FLAT))

    def box(self, u, v, z, a, b, height, stuff, finish=None, top=None, **attributes):
        """A block about (u, v) that reaches `a` along u and `b` along v each way. `finish` dresses its faces."""
        high = z + height
        self.plane([(u - a, v + b, z), (u + a, v + b, z), (u + a, v + b, high), (u - a, v + b, high)], stuff.base,
                   **attributes)
        self.plane([(u + a, v + b, z), (u + a, v - b, z), (u + a, v - b, high), (u + a, v + b, high)], stuff.shade,
                   **attributes)
        self.plane([(u - a, v - b, high), (u + a, v - b, high), (u + a, v + b, high), (u - a, v + b, high)],
                   top or stuff.light, **attributes)
        if finish:
            self.on_lit(u, v + b, z, finish(a, height, stuff.base, self.chance))
            self.on_shaded(u + a, v, z, finish(b, height, stuff.shade, self.chance))

    def battlements(self, u, v, z, a, b, stuff, front, pitch=17, size=4.6):
        """The merlons of the two far edges, or with `front` those of the two near edges."""
        def spread(half):
            count = max(1, round(2 * (half - size) / pitch))
            return [(half - size) * (2 * i / count - 1) for i in range(count + 1)]
        sign = 1 if front else -1
        places = {(du, sign * (b - size)) for du in spread(a)} | {(sign * (a - size), dv) for dv in spread(b)}
        for du, dv in sorted(places, key=lambda place: (sum(place), place)):
            self.box(u + du, v + dv, z, size, size, 9, stuff, **THIN)

    def keep(self, u, v, z, half, height, stuff=STONE, lip=4):
        """A square tower with an overhanging deck and its far merlons. Answers the height of the deck."""
        self.box(u, v, z, half, half, height - 8, stuff, bricks)
        self.box(u, v, z + height - 14, half, half, 6, darker(stuff), **FLAT)
        self.box(u, v, z + height - 8, half + lip, half + lip, 8, stuff)
        self.plane(square(u, v, z + height, half + lip - 8), mix(stuff.base, stuff.shade, 0.5), **FLAT)
        self.battlements(u, v, z + height, half + lip, half + lip, stuff, False)
        return z + height

    def drum(self, u, v, z, radius, height, stuff, taper=1, finish=True):
        """A round tower whose top is `taper` times as wide as its foot."""
        x, y = self.at(u, v, z)
        r, t, h = radius, radius * taper, height
        self.reach(x - r, y + r / 2)
        self.reach(x + r, y - h - t / 2)
        body = f"M{-t:g} {-h}L{-r} 0A{r} {r / 2:g} 0 0 0 {r} 0L{t:g} {-h}z"
        shade = f"M{t * .3:g} {-h}L{r * .3:g} {r * .477:g}A{r} {r / 2:g} 0 0 0 {r} 0L{t:g} {-h}z"
        marks = ""
        for row in range(6, int(h - t / 2 - 2) if finish else 0, 11):
            across = self.chance.uniform(-0.75, 0.45) * t
            marks += rect(across, r * 0.36 - row, 8, 4, darker(stuff).base if across < 0 else darker(stuff).shade, 1.5,
                          **FLAT)
        self.add(group(path(body, stuff.base, **FLAT), path(shade, stuff.shade, **FLAT), marks, path(body),
                       ellipse(0, -h, t, t / 2, stuff.light), x=x, y=y))

    def crown(self, u, v, z, radius, stuff, front, count=10):
        """The far or the near merlons of a round tower."""
        angles = [(i + 0.5) * math.tau / count for i in range(count)]
        for angle in sorted(angles, key=lambda each: math.sin(each)):
            if (math.sin(angle) > 0) == front:
                x, y = radius * math.cos(angle), radius * math.sin(angle) / 2
                self.box(u + x / 2 + y, v - x / 2 + y, z, 4, 4, 9, stuff, **THIN)

    def cone(self, u, v, z, radius, height, stuff, finial=None):
        r, h = radius, height
        body = f"M{-r} 0Q{-r * .3:g} {-h * .45:g} 0 {-h}Q{r * .3:g} {-h * .45:g} {r} 0A{r} {r / 2:g} 0 0 1 {-r} 0z"
        shade = f"M0 {-h}Q{r * .3:g} {-h * .45:g} {r} 0A{r} {r / 2:g} 0 0 1 {r * .3:g} {r * .477:g}z"
        courses = "".join(line(f"M{-r * k:g} {-h * up:g}q{r * k:g} {r * k * .8:g} {2 * r * k:g} 0", INK, 1.5,
                               opacity=0.25) for k, up in ((0.72, 0.17), (0.44, 0.4)))
        gleam = line(f"M{-r * .6:g} {-h * .04:g}Q{-r * .28:g} {-h * .36:g} {-r * .14:g} {-h * .58:g}", stuff.light, 3)
        self.put(u, v, z, path(body, stuff.base, **FLAT), path(shade, stuff.shade, **FLAT), courses, gleam, path(body),
                 circle(0, -h, 3.5, finial, **THIN) if finial else "", height=h + 4)
        self.reach(u - v - r, 0)
        self.reach(u - v + r, 0)

    def pyramid(self, u, v, z, half, height, stuff):
        apex, left, near, right = (u, v, z + height), (u - half, v + half, z), (u + half, v + half, z), \
            (u + half, v - half, z)
        self._slope(left, near, apex, apex, stuff.base, stuff.light)
        self._slope(near, right, apex, apex, stuff.shade, stuff.base)

    def gable(self, u, v, z, a, b, rise, stuff, wall, along_u=True, eave=5):
        """A pitched roof over a block, with the gable end that shows."""
        def place(along, across, up):
            return (u + along, v + across, z + up) if along_u else (u + across, v + along, z + up)
        long, wide = (a, b) if along_u else (b, a)
        far, low, drop = long + eave, wide + eave, -eave * rise / wide * 0.6
        self.plane([place(-far, 0, rise), place(far, 0, rise), place(far, -low, drop), place(-far, -low, drop)],
                   stuff.shade)
        self.plane([place(long, -wide, 0), place(long, wide, 0), place(long, 0, rise - 3)],
                   wall.shade if along_u else wall.base)
        near = stuff.base if along_u else mix(stuff.base, stuff.shade, 0.45)
        self._slope(place(-far, low, drop), place(far, low, drop), place(far, 0, rise), place(-far, 0, rise), near,
                    stuff.light if along_u else stuff.base)
        verge = [self.at(*place(far, across, up)) for across, up in ((low, drop), (0, rise), (-low, drop))]
        self.add(rod("M" + "L".join("%g %g" % point for point in verge), stuff.light, 2.5, 2.2))

    def _slope(self, low_start, low_end, high_end, high_start, fill, gleam):
        """A roof plane with courses of tiles."""
        def point(along, up):
            return tuple((a + (b - a) * along) * (1 - up) + (d + (c - d) * along) * up
                         for a, b, c, d in zip(low_start, low_end, high_end, high_start))
        corners = [low_start, low_end, high_end, high_start]
        self.plane(corners, fill, **FLAT)
        joint, tiles = mix(fill, INK, 0.25), max(2, round(math.dist(low_start, low_end) / 15))
        for row in range(4):
            self.seam(point(0, row / 4), point(1, row / 4), joint, 1.6)
            for tile in range(tiles - row % 2):
                along = (tile + 0.5 + row % 2 / 2) / tiles
                self.seam(point(along, row / 4), point(along, row / 4 + 0.12), joint, 1.6)
        self.seam(point(0.12, 0.87), point(0.6, 0.87), gleam, 2.5)
        self.plane(corners, "none")


def square(u, v, z, half):
    return [(u - half, v - half, z), (u + half, v - half, z), (u + half, v + half, z), (u - half, v + half, z)]


def darker(stuff):
    return Material(*(mix(tone, "#3a2a6a", 0.16) for tone in stuff))


# Finishes: the marks on a face `half` wide each way, whose foot is at y = 0.

def bricks(half, height, colour, chance):
    marks = rect(-half + 1.5, -7, 2 * half - 3, 5.5, mix(colour, INK, 0.1), **FLAT) if height > 24 else ""
    for row in range(14, int(height) - 2, 9):
        for start in range(int(-half + 3), int(half - 11), 22):
            if chance.random() < 0.7:
                tone = mix(colour, INK, 0.14) if chance.random() < 0.7 else mix(colour, "#ffffff", 0.35)
                marks += rect(min(start + chance.uniform(0, 13), half - 12), -row, 9, 4.5, tone, 1.2, **FLAT)
    return marks


def logs(half, height, colour, _):
    return "".join(line(f"M{-half + 2} {-y}H{half - 2}", mix(colour, INK, 0.3), 1.6) for y in range(7, int(height), 7))


def boards(half, height, colour, _):
    return "".join(line(f"M{x} -2V{2 - height}", mix(colour, INK, 0.3), 1.6)
                   for x in range(int(-half + 7), int(half - 2), 7))


def timbers(half, height, colour, _):
    tone = mix(WOOD.base, colour, 0.12)
    return (rect(-half + 3, -height + 3, 2 * half - 6, height - 6, "none", stroke=tone) +
            line(f"M{-half + 3} -13l9 10M{half - 3} -13l-9 10", tone, 2.5))


# Flat drawings to hang on a face or stand somewhere, each with its foot at the origin.

def arch(width, height, fill, **attributes):
    half = width / 2
    return path(f"M{-half:g} 0V{half - height:g}a{half:g} {half:g} 0 0 1 {width} 0V0z", fill, **attributes)


def slit(width=9, height=15):
    return arch(width, height, GLASS, **THIN)


def window(size=12, shutters=None):
    half = size / 2
    sides = rect(-half - 4, -size, size + 8, size, shutters, 1, **THIN) if shutters else ""
    return sides + rect(-half, -size, size, size, GLASS, 1, **THIN) + line(f"M0 0V{-size}M{-half} {-half}h{size}",
                                                                          INK, 1.2)


def door(width=13, height=21, frame=None):
    half = width / 2
    surround = arch(width + 9, height + 5, frame, **THIN) if frame else ""
    return (surround + arch(width, height, WOOD.base, **THIN) + line(f"M0 -1V{1 - height}", WOOD.shade, 1.6) +
            line(f"M{2 - half} {-height * .25:g}H{half - 2}M{2 - half} {-height * .6:g}H{half - 2}", WOOD.shade, 1.6) +
            circle(half * 0.45, -height * 0.42, 1.4, GOLD.base, **FLAT))


def banner(colour=BLUE.base, length=26):
    """Hangs from the origin."""
    return (path(f"M-7 0h14v{length}l-7 -6l-7 6z", colour, **THIN) + line("M-9 0h18", INK, 3) +
            path(f"M0 {length * .42 - 5:g}l3.5 5l-3.5 5l-3.5 -5z", GOLD.base, **FLAT))


def flag(colour=BLUE.base, height=30):
    return (line(f"M0 0V{-height}", INK, 3) +
            group(path("M0 0q7 -4 13 0t13 0l-5 6l5 7q-7 3 -13 0t-13 0z", colour, **THIN), y=3 - height) +
            circle(0, -height, 2.6, GOLD.base, stroke_width=1.5))


def fire(scale=1):
    return group(path("M0 0C-10 0 -9 -9 -5 -13q1 3 3 3Q-3 -17 2 -22q0 6 4 10C10 -7 8 0 0 0z", FLAME,
                      stroke_width=2 / scale), path("M0 -2c-5 0 -4 -5 0 -10c4 5 5 10 0 10z", EMBER, **FLAT),
                 scale=scale)


def torch():
    return rod("M0 0v-9", WOOD.base, 2, 1.6) + group(fire(0.6), y=-8)


def barrel(stuff=PLANK):
    return (path("M-7 -15q-3 8 0 15q7 4 14 0q3 -7 0 -15z", stuff.base, **THIN) +
            line("M-8 -10q8 4 16 0M-8 -4q8 4 16 0", IRON.shade, 1.6) + ellipse(0, -15, 7, 3, stuff.light, **THIN))


def sack():
    return (path("M-3 -13l-2 -4h10l-2 4q7 4 6 12q-9 4 -18 0q-1 -8 6 -12z", "#ecd6a4", **THIN) +
            line("M-3 -13h6", WOOD.base, 2))


def shield(colour=BLUE.base):
    """About its centre."""
    return (path("M-9 -10h18v9q0 8 -9 13q-9 -5 -9 -13z", colour, **THIN) +
            line("M0 -7V8M-6 -2H6", GOLD.base, 2.6))


def crystal(colour, shade):
    return (polygon([(0, 0), (-10, -15), (0, -40), (10, -15)], colour, **FLAT) +
            polygon([(0, 0), (2, -15), (0, -40), (10, -15)], shade, opacity=0.55, **FLAT) +
            polygon([(0, 0), (-10, -15), (0, -40), (10, -15)], "none", stroke_width=2.4))


def night_lights(drawing, width=260, height=340):
    """Only the windows and flames of a drawing that nothing hides, with a glow about them."""
    def recolour(choose):
        return re.sub(r'"(#[0-9a-f]{6})"', lambda found: f'"{choose(found[1])}"', drawing)
    stencil = element("g", recolour(lambda colour: "#fff" if colour in NIGHT_COLOURS else "#000"), stroke="#000")
    area = {"x": -width / 2 - 30, "y": -height - 30, "width": width + 60, "height": height + 110}
    lights = element("g", recolour(lambda colour: NIGHT_COLOURS.get(colour, NIGHT_COLOURS[GLASS])), mask="url(#lit)",
                     stroke=NIGHT_COLOURS[GLASS])
    glow = ('<feGaussianBlur stdDeviation="6"/><feComponentTransfer><feFuncA type="linear" slope="1.3"/>'
            '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')
    return (element("mask", stencil, id="lit", maskUnits="userSpaceOnUse", **area) +
            element("filter", glow, id="glow", filterUnits="userSpaceOnUse", **area) +
            element("g", lights, filter="url(#glow)"))
