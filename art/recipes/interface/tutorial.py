"""The tutorial's pictures: the guide who speaks, the gloved finger that points, the rim of the lit hole and the ring
on the road that the hero rides to."""
from kit.palette import BLUE, GOLD, INK, SKIN, STEEL, WHITE, Material
from kit.svg import group, line, path

from ..icons.brush import box, dot, fade, flat, glow, oval, solid, within

BEARD = Material("#eceaf2", "#b9b4c8", WHITE)
CLOTH = BLUE
PLUME = Material("#c93f57", "#9b2d4a", "#ef7f8e")


def guide():
    """Captain Wren, the castle's old marshal: a round face, a white moustache and beard, a blue cap with a red plume,
    steel shoulders over a blue and gold coat, in a gold-rimmed medallion."""
    disc = oval(0, 0, 92)
    sky = fade("M-100-100H100V100H-100z", "#7cbcf8", "#3f8fe8")
    coat = solid("M-78 100C-76 52-52 34-22 30H22C52 34 76 52 78 100z", CLOTH,
                 flat("M-8 30H8L6 100H-6z", GOLD.base), depth=5)
    shoulders = (solid("M-80 70C-84 42-62 30-40 34C-30 44-34 62-46 74z", STEEL, depth=4)
                 + solid("M80 70C84 42 62 30 40 34C30 44 34 62 46 74z", STEEL, depth=4))
    neck = solid("M-14 14H14V34H-14z", SKIN, depth=2)
    ears = solid(oval(-40, -16, 9, 12), SKIN, depth=2) + solid(oval(40, -16, 9, 12), SKIN, depth=2)
    face = solid(oval(0, -18, 40, 42), SKIN, flat(oval(-20, -2, 8, 5), "#f59c8a", opacity=0.6),
                 flat(oval(20, -2, 8, 5), "#f59c8a", opacity=0.6), depth=4)
    beard = solid("M-34-6C-34 26-18 40 0 40S34 26 34-6C24 6 12 2 0 4S-24 6-34-6z", BEARD, depth=3)
    moustache = solid("M0-6C-8-14-26-12-30-2C-20-4-10 0 0 2C10 0 20-4 30-2C26-12 8-14 0-6z", BEARD, depth=2)
    eyes = dot(-14, -21, 6.5) + dot(14, -21, 6.5) + dot(-12, -23.5, 2, WHITE) + dot(16, -23.5, 2, WHITE)
    brows = line("M-24-33Q-14-39-5-33", BEARD.shade, 6) + line("M5-33Q14-39 24-33", BEARD.shade, 6)
    nose = solid(oval(0, -10, 7, 6), SKIN, depth=1)
    cap = solid("M-44-34C-46-66-20-80 4-78C30-76 48-60 44-34C20-42-20-42-44-34z", BLUE,
                flat("M-44-40C-20-48 20-48 44-40L44-32C20-40-20-40-44-32z", GOLD.base), depth=4)
    plume = solid("M18-70C30-100 58-104 70-90C56-92 44-84 34-64z", PLUME, depth=3)
    badge = solid(oval(0, -50, 8), GOLD, depth=2)
    bust = group(coat, shoulders, neck, ears, face, beard, moustache, nose, eyes, brows, plume, cap, badge, y=18)
    return (flat(oval(0, 4, 96), INK, opacity=0.25) + path(oval(0, 0, 98), GOLD.shade, stroke_width=7)
            + within(disc, sky, glow(-30, -40, 70, WHITE, 0.5), bust) + path(disc, stroke_width=5)
            + line(oval(0, 0, 96), GOLD.base, 5, stroke_dasharray="1 11"))


def finger():
    """A white glove in a blue cuff, pointing up with its forefinger; the other fingers are curled into a fist and the
    thumb rests along its side."""
    glove = Material("#ffffff", "#d6d3e6", WHITE)
    cuff = solid(box(-24, 44, 52, 24, 8), CLOTH, flat(box(-24, 44, 52, 6, 3), GOLD.base), depth=3)
    hand = solid("M-24-4V-54C-24-65-8-65-8-54V-12C-6-21 7-21 8-10C10-19 23-19 24-6C29-11 35-4 33 6V24"
                 "C33 40 21 47 5 47H-10C-24 47-30 37-30 24V8C-30 0-27-4-24-4z", glove,
                 line("M8-10V8M24-6V10", glove.shade, 3), depth=4)
    thumb = solid("M-28 30C-42 22-44 4-34-2C-26-6-18 6-12 16C-8 24-16 36-28 30z", glove, depth=3)
    return group(flat(oval(4, 68, 28, 6), INK, opacity=0.25), cuff, hand, thumb)


def rim():
    """A warm glowing frame around the lit hole; it stretches in the middle."""
    outer = box(4, 4, 88, 88, 22)
    return (line(outer, GOLD.light, 14, opacity=0.35) + line(outer, GOLD.base, 6)
            + path(box(0, 0, 96, 96, 26), stroke_width=3) + path(box(8, 8, 80, 80, 18), stroke_width=2.5))


def zone():
    """A gold ring on the ground, with a soft glow inside, seen at the slant of the ground."""
    return (flat(oval(0, 0, 66, 33), GOLD.light, opacity=0.25)
            + line(oval(0, 0, 62, 31), GOLD.base, 7) + line(oval(0, 0, 62, 31), WHITE, 2, opacity=0.8)
            + line(oval(0, 0, 44, 22), GOLD.base, 3, stroke_dasharray="10 12"))


def draw(folio):
    folio.picture("Graphics/Tutorial/guide", guide(), (-104, -104, 208, 208))
    folio.picture("Graphics/Tutorial/finger", finger(), (-48, -72, 96, 148))
    folio.picture("Graphics/Tutorial/focus_rim", rim(), (-4, -4, 104, 104), border=(34, 34, 34, 34))
    folio.sprite("Graphics/Tutorial/zone", zone(), reach=80, outline=0)
