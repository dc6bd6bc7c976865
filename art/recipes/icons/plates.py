"""The plates that pictures are mounted on. A plate's shape tells what kind of thing its picture stands for."""
from kit.palette import GOLD, INK, WHITE
from kit.svg import element, line, path

from .brush import around, at, box, flat, glow, oval, polar, solid, through, within


def lit_ground(shape, stuff):
    beams = around(10, flat("M0 0L-11-72H11z", stuff.base, opacity=0.55))
    return within(shape, flat(shape, stuff.shade), beams, glow(0, 0, 50, stuff.light, 0.9))


def tile(stuff, *picture):
    """A trait."""
    shape = box(-47, -47, 94, 94, 18)
    return (lit_ground(shape, stuff) + line(box(-43, -43, 86, 86, 14), stuff.light, 2.5)
            + within(shape, at(0, 0, 0.86, *picture)) + path(shape, stroke_width=3.5))


def medal(stuff, *picture, rim=GOLD):
    """A skill or a status effect."""
    face = oval(0, 0, 41)
    return (solid(oval(0, 0, 47.5), rim, depth=2, stroke_width=2.6) + lit_ground(face, stuff)
            + within(face, at(0, 0, 0.76, *picture)) + path(face, stroke_width=2.2))


def seal(stuff, *picture):
    """A challenge."""
    shape = through(polar(50, 22.5 + i * 45) for i in range(8))
    return lit_ground(shape, stuff) + path(shape, stroke_width=3.5) + at(0, 0, 0.8, *picture)


def page(stuff, *picture):
    """A story: a leaf of the storyteller's book, its corner turned down."""
    shape = "M-40-47H26L46-27V39Q46 47 38 47H-40Q-47 47-47 39V-39Q-47-47-40-47z"
    fold = "M26-47V-33Q26-27 32-27H46z"
    return (lit_ground(shape, stuff) + line("M-38-41H23M-41-38V36", stuff.light, 2.5)
            + within(shape, at(0, 2, 0.86, *picture)) + path(shape, stroke_width=3.5)
            + path(fold, stuff.light, stroke_width=3) + line("M28-42V-34Q28-30 33-30", stuff.shade, 2.5))


def greyed(picture):
    drain = element("filter", element("feColorMatrix", type="saturate", values="0.08"), id="drain")
    return drain + element("g", picture, filter="url(#drain)") + flat(oval(0, 0, 48), INK, opacity=0.4)


def alight(picture):
    return picture + line(oval(0, 0, 39), GOLD.light, 6, opacity=0.45) + line(oval(0, 0, 44.5), WHITE, 4)
