"""The story characters: a wanderer for each land, who stands by the road, talks, and offers stories to the hero.

They are neither friend nor foe, so they wear neither the castle's blue and gold nor the horde's crimson and violet,
but the colours of their land; each carries one prop that tells what kind of teller it is.
"""
from kit.palette import GOLD, INK, LEAF, SAND, SKIN, WHITE, WOOD, material
from kit.svg import group, line, path

from . import armoury as arms
from .brush import (BONE, FLAME, FUR, LEATHER, PINK, SNOW, SPIRIT, TAN, TIMBER, ball, cloud, dots, flame, flat, form,
                    gem, glow, ink, oval, slab, stick, trim)
from .frames import ROBE, TUNIC, Figure, Gear, belt, biped, cape
from .garrison import CHESTNUT, GINGER, UMBER, beard, cowl, face, moustache, plume

# The unit id of the first land's character; the others follow in the order of the lands.
FIRST = 60001

MOSS = material("#6aa84f")
RUST = material("#d2692d")
TEAL = material("#2f9e96")
SAFFRON = material("#e9a63a")
FROST = material("#8fb8de")
EMBER = material("#b3462f")
PLUM = material("#8c5a8a")
ASH = material("#6f6a78")


def talking(figure, height=56, size=1.05):
    return biped(figure, height, size, talk="biped_talk")


def bard():
    """The meadow's minstrel, with a feathered hat and a lute."""
    hat = (form("M-19-4Q-14-13 0-14Q14-14 19-6Q2-9-19-4Z", MOSS, depth=1.2)
           + form("M-10-8Q-10-20 2-20Q12-19 11-9Z", MOSS, line("M-10-10Q1-13 11-10", GOLD.base, 2.6))
           + group(form("M0 0Q10-14 24-18Q14-6 0 0Z", material("#f4e05a"), ink("M2-1L20-15", .8), depth=1),
                   x=4, y=-16))
    hair = form("M-13-4H-5L-7 7-13 5Z", CHESTNUT, depth=1)
    body = form(TUNIC, MOSS, flat("M-2-18H5L6 1H-3Z", SAND.base), belt(WOOD.shade))
    lute = Gear(stick("M0 6L0-22", TIMBER.shade, 2.4) + trim("M-3-24h6v5h-6Z", WOOD.base)
                + form(oval(0, 10, 8, 10), TIMBER, flat(oval(0, 8, 2.4), INK), depth=1.4)
                + ink("M-1.2-20V14M1.2-20V14", .5), "slash", -28)
    return talking(Figure(face(hair, hat, brow=CHESTNUT.shade), body, SKIN, MOSS, LEATHER, lute, back=cape(GINGER)))


def pedlar():
    """The autumn roads' pedlar, under a broad hat, with a pack of wares and a lantern."""
    hat = (form("M-21-3Q-13-10 0-11Q14-11 22-4Q0-6-21-3Z", UMBER, depth=1.2)
           + form("M-11-6Q-10-17 1-17Q11-17 11-7Z", UMBER, line("M-11-8H11", RUST.base, 2.6)))
    whiskers = beard(GINGER, 17) + moustache(GINGER)
    pack = group(form(slab(-10, -14, 17, 24, 4), LEATHER, line("M-10-5H7", WOOD.shade, 2.2), depth=1.6)
                 + form(oval(-1, -17, 9, 4.5), RUST, depth=1)
                 + trim("M-6-20l2-6 3 5ZM2-21l3-5 2 6Z", GOLD.base), x=-6, y=2)
    lantern = (stick("M0 5V-10", WOOD.base, 2.4) + glow(0, -14, 12, GOLD.base)
               + form("M-4-18H4L5-9H-5Z", GOLD, flat(oval(0, -13, 2, 2.6), WHITE), depth=1)
               + trim("M-5-19H5L0-23ZM-5.5-9h11v2h-11Z", WOOD.shade))
    body = form(ROBE, RUST, flat("M-3-18H6L7 8H-4Z", SAND.shade), belt(WOOD.shade, -3))
    return talking(Figure(face(whiskers, hat, skin=TAN, brow=GINGER.shade), body, TAN, RUST, LEATHER,
                          Gear(lantern, "staff", 4), back=pack))


def herbwife():
    """The marsh's herb-wife, hooded, with a staff that carries a glowing mushroom."""
    hood = form("M-15 11Q-20-6-10-15Q4-22 14-10Q18-2 16 4Q11-7 2-7Q-8-6-7 6Q-6 10-1 13Q-9 15-15 11Z", TEAL)
    hair = form("M-6-5Q-2-8 6-6L4 0Q-1-3-5 1Z", SNOW, depth=.8)
    cap = (glow(0, -5, 13, SPIRIT.base) + form("M-9-2Q-9-12 0-12Q9-12 9-2Q0-4-9-2Z", SPIRIT,
                                                dots(WHITE, 1.3, (-4, -7), (2, -9), (5, -5)), depth=1.2)
           + form("M-2-3H2L3 4H-3Z", BONE, depth=.6))
    body = form(ROBE, TEAL, flat("M-2-18H6L8 9H-4Z", MOSS.base), belt(LEATHER.shade, -2, SPIRIT.base))
    satchel = form(slab(-7, -4, 11, 10, 3), LEATHER, line("M-7-1H4", WOOD.shade, 1.6), depth=1.2)
    return talking(Figure(face(hair, hood, brow=WHITE), body, SKIN, TEAL, LEATHER, arms.staff(cap, 30),
                          front=group(satchel, x=4, y=-2)), 57)


def nomad():
    """The desert's teller of tales, in a turban, unrolling a scroll."""
    turban = (form("M-13-2Q-15-14-2-17Q13-18 14-6Q13-1 11 0Q2-5-13-2Z", SAFFRON,
                   line("M-13-7Q0-12 14-8M-12-2Q0-8 12-3", material("#f7d27a").base, 2))
              + gem(1, -12, 3.2, material("#3fa8e0")) + form("M-14-6Q-22-2-20 8Q-15 6-13-1Z", SAFFRON, depth=1))
    whiskers = beard(SNOW, 14) + moustache(SNOW)
    scroll = Gear(form(slab(-2, -20, 14, 22, 2), material("#f3e3bc"),
                       ink("M1-15H9M1-11H10M1-7H8M1-3H9", .7), depth=.8)
                  + ball(-2, -21, 2.6, WOOD) + ball(-2, 3, 2.6, WOOD) + ball(12, -21, 2.6, WOOD) + ball(12, 3, 2.6, WOOD),
                  "slash", -8)
    body = form(ROBE, SAND, flat("M-1-18H5L6 9H-2Z", SAFFRON.base), belt(SAFFRON.shade, -3, GOLD.base))
    return talking(Figure(face(whiskers, turban, skin=UMBER, brow=SNOW.shade), body, UMBER, SAND, LEATHER, scroll,
                          back=cape(material("#3fa8e0"))), 58)


def trapper():
    """The snowfields' old trapper, in furs, leaning on a staff hung with charms."""
    cap = (form(cloud(0, -10, 13, 5, 9), SNOW, depth=1.5)
           + form("M-10-12Q-9-22 1-22Q11-22 11-12Z", FROST, line("M-10-14H11", WHITE, 2.2)))
    whiskers = beard(SNOW, 22) + moustache(SNOW)
    charms = (stick("M-3-2Q0 6 4-1", LEATHER.base, 1) + dots(PINK.base, 1.8, (-3, 1))
              + trim("M2 1l2 4 2-4Z", BONE.base) + form(burst_star(), GOLD, depth=.6))
    body = (form(ROBE, FUR, flat("M-2-18H5L6 9H-3Z", FROST.base), belt(LEATHER.shade, -3, GOLD.base))
            + form(cloud(0, -17, 10, 3.5, 8), SNOW, depth=1.2) + form(cloud(0, 8, 13, 1.6, 12), SNOW, depth=.6))
    return talking(Figure(face(whiskers, cap, skin=SKIN, brow=SNOW.shade), body, SKIN, FUR, LEATHER,
                          arms.staff(charms, 31)._replace(tilt=6), back=cape(FROST)), 58)


def burst_star():
    return "M0-6l1.6 4.4 4.4 1.6-4.4 1.6L0 6l-1.6-4.4L-6 0l4.4-1.6Z"


def pilgrim():
    """The ashlands' pilgrim, cowled against the smoke, with a censer on a chain."""
    hood = cowl(ASH)
    mask = flat("M-4 6Q3 9 12 5L13 9Q3 13-4 9Z", EMBER.base)
    censer = Gear(line("M0 4V-10", INK, 2.8) + line("M0 4V-10", GOLD.base, 1.2, stroke_dasharray="1.4 2.2")
                  + glow(0, -15, 12, FLAME.base)
                  + form("M-5-14Q-5-20 0-20Q5-20 5-14Q5-10 0-10Q-5-10-5-14Z", GOLD,
                         dots(FLAME.base, 1.2, (-2, -15), (2, -15)), depth=1)
                  + flame(0, -20, .45), "staff", 160)
    body = form(ROBE, PLUM, flat("M-2-18H6L8 9H-4Z", ASH.base), line("M-6-16L8 4", EMBER.base, 2.4),
                belt(INK, -3, FLAME.base))
    return talking(Figure(face(mask, hood, skin=TAN, brow=INK), body, TAN, PLUM, ASH, censer, back=cape(ASH, True)),
                   56)


def rigs():
    """In the order of the lands: meadow, autumn, marsh, desert, snow, ashland."""
    return {FIRST + land: make() for land, make in enumerate((bard, pedlar, herbwife, nomad, trapper, pilgrim))}


def draw(folio):
    for unit, rig in rigs().items():
        rig.write(folio, f"unit_{unit}")
