"""What is left of a building until morning."""
from kit.palette import BLUE, INK, STONE, material
from kit.svg import ellipse, path

from .sketch import FLAT, PLANK, THIN, TILE, Material, bricks, darker
from .village import soil
from .walls import Run

CHARRED = Material("#5a4448", "#42323e", "#7c6258")
SOOTY = darker(STONE)


def rubble(sketch, places, stuffs=(SOOTY, SOOTY, STONE)):
    for u, v in sorted(places, key=sum):
        size = sketch.chance.uniform(3, 6)
        sketch.box(u, v, 0, size, sketch.chance.uniform(3, 6), size * 1.3, sketch.chance.choice(stuffs), **THIN)


def stump(sketch, u, v, radius, height):
    """The broken foot of a round tower."""
    r, h = radius, height
    sketch.drum(u, v, 0, r, h * 0.45, SOOTY, finish=False)
    sketch.put(u, v, h * 0.45, ellipse(0, 0, r - 5, r / 2 - 3, CHARRED.shade, **FLAT),
               path(f"M{-r} 0V{-h * .4:g}l{r * .4:g} {-h * .25:g}l{r * .3:g} {h * .2:g}l{r * .4:g} {-h * .1:g}"
                    f"L{r * .6:g} {-r * .4:g}Q{-r * .6:g} {-r * .6:g} {-r} 0z", SOOTY.base, stroke_width=2.5))


def ruin(sketch, half, stuff, round_parts=()):
    """Two broken far walls, fallen beams and rubble on scorched ground."""
    sketch.add(ellipse(0, 2, half * 2.3, half * 1.15, INK, opacity=0.25, **FLAT))
    steps = max(3, round(half / 8))
    length = half / steps
    for step in range(steps):
        along, height = -half + (2 * step + 1) * length, (22 + half / 3) * (1 - step / steps)
        for u, v, a, b in ((along, -half, length, 4), (-half, along, 4, length)):
            sketch.box(u, v, 0, a, b, height * sketch.chance.uniform(0.7, 1.1) + 4, stuff, bricks, stroke_width=2.5)
    sketch.beam((-half * 0.7, 0, 22), (half * 0.5, half * 0.3, 2), CHARRED.base)
    sketch.beam((0, -half * 0.7, 18), (-half * 0.1, half * 0.7, 2), CHARRED.light)
    for u, v, radius in round_parts:
        stump(sketch, u, v, radius, 44)
    spread = sketch.chance.uniform
    rubble(sketch, [(spread(-half * 0.5, half), spread(-half * 0.5, half)) for _ in range(4 + half // 4)],
           (SOOTY, stuff, TILE if stuff is not SOOTY else STONE))
    sketch.put(half * 0.8, 0, 0, path("M0 0l8 -26", stroke_width=3),
               path("M8 -26l15 7l-7 2l3 7l-14 -5z", BLUE.shade, **THIN))


def timber_ruin(half):
    return lambda sketch: ruin(sketch, half, darker(PLANK))


def stone_ruin(half, *round_parts):
    return lambda sketch: ruin(sketch, half, SOOTY, round_parts)


def trampled_field(sketch):
    soil(sketch, material("#6a5048"))
    for u, v in ((-14, -6), (4, -18), (12, 6), (-6, 18), (-2, 6), (16, -6)):
        sketch.put(u, v, 3, path("M0 0v-7l7 3M-3 0l-2 -5", stroke="#b99a5c", stroke_width=2))


def breach(sketch, length, rising):
    run = Run(sketch, rising)
    run.shadow(length)
    for along in (-47, 47) if length > 20 else (-8,):
        run.box(along, 0, 0, 11, 9, 16 if length > 20 else 10, SOOTY, stroke_width=2.5)
    rubble(sketch, [run.place(along, sketch.chance.uniform(-4, 16)) for along in range(8 - length, length, 12)])
