"""The stories that the wandering storyteller offers: one picture for each, on a page whose colour tells its family.

Silver is amber, building is green, the troops that come are sky, the towers dusk, the hero orange, the troops teal,
the buildings' bonuses blue, the enemies' banes crimson, and the hazards take the colour of what they are made of.
"""
from kit.palette import BLUE, GOLD, LEAF, STEEL, WHITE
from kit.svg import group, line, path

from . import things
from .brush import (AMBER, DUSK, GREEN, GREY, ICE, IRON, NIGHT, ORANGE, PURPLE, RED, SKY, SNOW, TEAL, TOXIC, add_icon,
                    at, bar, dot, flat, oval, solid, spark)
from .cards import DOWN, UP, cheaper
from .plates import page
from .stats import horde, squad
from .things import badged
from .traits import hood, tent

CRIMSON_PAGE = RED


def silver(count=4):
    return things.coin_stack(STEEL, count)


def barracks():
    return tent(RED, things.crossed_swords())


def archery():
    return tent(GREEN, things.target())


def hero():
    return things.helmet(GOLD)


def melee():
    return things.helmet(RED)


def ranged():
    return hood(LEAF, WHITE)


def refused(mark):
    """A thing that will not be had for a while."""
    return mark + line("M-38-38L38 38", RED.base, 12) + path("M-38-38L38 38", stroke_width=3.5) + bar(oval(0, 0, 44),
                                                                                                   RED.base, 7)


def daily(picture):
    """The same, again every day."""
    return picture + at(-31, -31, 0.34, things.sun())


def buff(target, stat, arrow=UP):
    """A stat of a family of units: the family's sign above, the stat in the middle and which way it goes."""
    return at(-26, -26, 0.46, target) + at(2, 4, 0.78, stat) + at(30, 30, 0.4, arrow)


def regen():
    return at(-4, 0, 0.9, things.heart()) + at(22, -22, 0.46, things.plus())


def cloud(stuff=SNOW):
    return solid("M-38 14Q-50 14-50 0Q-50-14-34-14Q-34-36-10-36Q6-36 12-24Q18-32 30-30Q46-28 44-10Q54-6 52 4Q50 14 38 14z",
                 stuff, depth=5)


def hail():
    """Stones of ice that fall slantwise from a dark cloud."""
    chunk = "M0-12L10-5L9 8L-2 12L-11 4L-8-8z"
    stones = "".join(group(solid(chunk, ICE, flat("M0-12L10-5L0 0L-8-8z", WHITE, opacity=0.7), depth=2,
                                 stroke_width=3), x=x, y=y, scale=s, rotate=r)
                     for x, y, s, r in ((-28, 30, 1.05, 10), (2, 40, 0.95, -20), (28, 24, 1.15, 35), (-6, 14, 0.8, 60)))
    streaks = line("M-22 4l-9 16M10 6l-8 18M36 0l-7 13M-40 14l-5 9", ICE.base, 5)
    return at(0, -18, 0.92, cloud(IRON)) + streaks + stones


def lava():
    pool = solid("M-46 20Q-40 0-10 2Q20-6 44 10Q52 30 20 38Q-10 46-38 38Q-52 32-46 20z", ORANGE,
                 flat("M-30 22Q-10 12 20 16Q34 22 24 28Q0 34-24 30z", AMBER.base), depth=4)
    bubbles = solid(oval(-14, 18, 6), AMBER, depth=2, stroke_width=2.5) + solid(oval(18, 22, 4.5), AMBER, depth=2,
                                                                                 stroke_width=2.5)
    return pool + bubbles + at(-2, -14, 0.62, things.flame()) + at(26, -24, 0.34, things.flame()) + spark(-34, -10, 7,
                                                                                                          GOLD.light)


def poison():
    fumes = (solid("M-44 26Q-50 4-30 0Q-30-20-8-20Q6-34 24-22Q46-20 44 2Q54 16 42 28Q0 40-44 26z", TOXIC,
                   flat("M-34 20Q-10 10 30 16Q20 28-30 26z", TOXIC.light, opacity=0.6), depth=5))
    bubbles = "".join(solid(oval(x, y, r), TOXIC, depth=1, stroke_width=2.5) for x, y, r in ((-36, -20, 6), (38, -30, 5)))
    return fumes + bubbles + at(0, 2, 0.56, things.skull(eyes=TOXIC.base))


def cone():
    mound = solid("M-44 40L-12-18Q0-26 12-18L44 40z", IRON, line("M-22 20L-8 26M10 10L22 22", IRON.shade, 4), depth=5)
    return mound + at(0, -24, 0.78, things.blast()) + at(0, -28, 0.44, things.flame())


def champion():
    return at(-4, 10, 0.86, things.horse()) + at(6, -30, 0.52, things.crown()) + spark(34, -34, 9, GOLD.light)


def pictures():
    """By the story's number: (page, picture)."""
    tower = things.tower()
    return {
        1: (AMBER, badged(silver(), things.plus())),
        2: (AMBER, badged(silver(), things.sun())),
        3: (AMBER, badged(horde(), silver(3))),
        5: (AMBER, badged(things.house(), silver(3)) + spark(-36, -34, 9)),
        6: (AMBER, badged(things.wheat(), silver(3)) + spark(34, -34, 9)),
        7: (GREEN, badged(things.house(), UP) + spark(-34, -34, 10)),
        8: (GREEN, cheaper(things.house())),
        9: (GREEN, badged(tower, things.plus())),
        10: (GREEN, badged(tower, UP) + spark(-34, -34, 10)),
        11: (GREEN, cheaper(barracks())),
        12: (GREEN, badged(barracks(), UP) + spark(-34, -34, 10)),
        13: (GREEN, cheaper(archery())),
        14: (GREEN, badged(archery(), UP) + spark(-34, -34, 10)),
        15: (GREEN, at(-14, -8, 0.7, archery()) + at(10, -14, 0.62, barracks()) + at(24, 23, 0.52, things.coin(GREEN))
             + at(-34, 30, 0.34, DOWN)),
        16: (GREEN, daily(cheaper(barracks()))),
        17: (GREEN, daily(cheaper(archery()))),
        18: (GREEN, daily(at(-14, -8, 0.7, archery()) + at(10, -14, 0.62, barracks())
                          + at(24, 23, 0.52, things.coin(GREEN)) + at(-34, 30, 0.34, DOWN))),
        19: (AMBER, badged(things.chest(True, things.TIMBER, STEEL), refused(things.moon()))),
        20: (AMBER, badged(silver(), things.moon()) + spark(-34, -34, 9)),
        21: (SKY, champion()),
        22: (SKY, badged(squad(), things.clock())),
        23: (SKY, badged(squad(), things.moon())),
        24: (DUSK, badged(tower, things.skull())),
        25: (DUSK, badged(tower, things.hourglass())),
        26: (DUSK, badged(tower, things.moon(SNOW)) + at(-30, -32, 0.3, things.moon())),
        27: (DUSK, badged(tower, silver(3))),
        30: (ORANGE, buff(hero(), things.sword())),
        31: (ORANGE, buff(hero(), things.heart())),
        32: (ORANGE, buff(hero(), things.bolt())),
        33: (ORANGE, buff(hero(), at(0, 0, 0.9, things.star(PURPLE)) + at(22, 20, 0.5, things.clock()), DOWN)),
        34: (ORANGE, buff(hero(), at(0, 0, 0.9, things.hourglass()) + at(24, 22, 0.5, things.cycle(GREEN)), DOWN)),
        35: (TEAL, buff(melee(), things.heart())),
        36: (TEAL, buff(melee(), things.sword())),
        37: (TEAL, buff(melee(), things.bolt())),
        38: (TEAL, buff(barracks(), things.hourglass(), DOWN)),
        39: (TEAL, buff(melee(), regen())),
        40: (TEAL, buff(ranged(), things.heart())),
        41: (TEAL, buff(ranged(), things.arrow())),
        42: (TEAL, buff(ranged(), things.target())),
        43: (TEAL, buff(ranged(), things.bolt())),
        44: (TEAL, buff(archery(), things.hourglass(), DOWN)),
        45: (TEAL, buff(ranged(), regen())),
        46: (TEAL, buff(squad(), things.heart())),
        47: (TEAL, buff(squad(), things.crossed_swords())),
        48: (TEAL, buff(squad(), things.bolt())),
        49: (TEAL, buff(at(-14, 0, 0.8, archery()) + at(16, -6, 0.72, barracks()), things.hourglass(), DOWN)),
        50: (TEAL, buff(squad(), regen())),
        51: (BLUE_PAGE, buff(tower, things.heart())),
        52: (BLUE_PAGE, buff(tower, things.arrow())),
        53: (BLUE_PAGE, buff(tower, things.target())),
        54: (BLUE_PAGE, buff(tower, things.clock(), DOWN)),
        55: (CRIMSON_PAGE, buff(things.ogre(), things.heart(), DOWN)),
        56: (CRIMSON_PAGE, buff(things.ogre(), things.axe(), DOWN)),
        57: (CRIMSON_PAGE, buff(things.ogre(), things.bolt(), DOWN)),
        58: (CRIMSON_PAGE, buff(things.ogre(), things.winged_boot(), DOWN)),
        59: (ORANGE, buff(hero(), horde(), DOWN)),
        60: (IRON, buff(things.castle(), things.heart())),
        61: (IRON, buff(things.castle(), things.arrow())),
        62: (IRON, buff(things.castle(), things.clock(), DOWN)),
        63: (SKY, hail()),
        64: (RED, cone()),
        65: (NIGHT, lava()),
        67: (PURPLE, poison()),
        70: (GREEN, cheaper(barracks()) + at(-32, -32, 0.4, things.hammer())),
        71: (GREEN, cheaper(archery()) + at(-32, -32, 0.4, things.hammer())),
    }


BLUE_PAGE = SKY._replace(base=BLUE.base, shade=BLUE.shade, light=BLUE.light)


def draw(folio):
    for number, (stuff, picture) in pictures().items():
        add_icon(folio, f"Graphics/IconStory/sub_icon_{number}", page(stuff, picture), scale=3)
