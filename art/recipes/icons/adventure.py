"""The adventure's battle bonuses: a blessing or a curse of a battle node, and the shrines of the climb.

A blessing stands on a green medal and a curse on a crimson one, each showing what it changes and which way; a shrine
stands in the arched niche of its altar, sky for the small shrines that a video gives and violet for the big ones that
gems buy. By the type numbers of the tables.
"""
from kit.palette import GOLD, STEEL
from kit.svg import line, path

from . import things
from .brush import AMBER, GREEN, PURPLE, RED, SKY, add_icon, at, spark, within
from .cards import DOWN, UP, cheaper, dearer
from .plates import lit_ground, medal
from .stats import squad
from .stories import buff, hero, melee, ranged, silver
from .things import badged

CURSES = {6, 9, 10, 11, 12, 13, 14}
GEM_SHRINES = {4, 8, 9, 10, 11, 13, 14}


def blessings():
    tower = things.tower()
    return {
        1: badged(silver(), things.plus()),
        2: cheaper(tower),
        3: buff(tower, things.arrow()),
        4: buff(squad(), things.sword()),
        5: buff(things.ogre(), things.axe(), DOWN),
        6: buff(things.ogre(), things.heart(), UP),
        7: buff(hero(), things.sword()),
        8: buff(hero(), things.heart()),
        9: badged(silver(), things.sun()) + at(-34, 30, 0.34, DOWN),
        10: dearer(tower),
        11: buff(tower, things.arrow(), DOWN),
        12: buff(squad(), things.sword(), DOWN),
        13: buff(hero(), things.sword(), DOWN),
        14: buff(hero(), things.heart(), DOWN),
    }


def niche(stuff, *picture):
    """A shrine: its picture in the arch of a stone altar, lit from within."""
    shape = "M-42 47V-6Q-42-47 0-47Q42-47 42-6V47z"
    return (lit_ground(shape, stuff) + line("M-36 42V-6Q-36-40 0-41", stuff.light, 2.5)
            + within(shape, at(0, 4, 0.8, *picture)) + path(shape, stroke_width=3.5)
            + spark(30, -30, 7, GOLD.light))


def shrines():
    tower, castle = things.tower(), things.castle()
    return {
        1: badged(things.crown(), things.eye()),
        2: badged(things.crown(), things.heart()),
        3: buff(melee(), things.heart()),
        4: buff(tower, things.arrow()),
        5: buff(tower, things.heart()),
        6: buff(ranged(), things.arrow()),
        7: buff(ranged(), things.target()),
        8: buff(melee(), things.winged_boot()) + at(28, -26, 0.4, things.sword()),
        9: badged(things.house(), silver(3)),
        10: at(-14, -6, 0.62, castle) + at(20, -10, 0.5, tower) + at(6, 22, 0.5, things.arrow()) + at(30, 30, 0.36, UP),
        11: badged(things.sword(), things.blast(RED)),
        12: badged(things.pouch(emblem=at(0, 14, 0.42, things.coin(STEEL))), things.plus()),
        13: buff(castle, things.target()),
        14: badged(castle, silver(3)) + at(-32, -32, 0.32, things.moon()),
    }


def draw(folio):
    for number, picture in blessings().items():
        ground = RED if number in CURSES else GREEN
        add_icon(folio, f"Graphics/IconBlessCurse/{number}", medal(ground, picture))
    for number, picture in shrines().items():
        add_icon(folio, f"Graphics/IconShrines/{number}", niche(PURPLE if number in GEM_SHRINES else SKY, picture))
    # The tabs of the battle's list of sources.
    add_icon(folio, "Graphics/IconStatistic/icon_shrines", niche(AMBER, things.star()))
    add_icon(folio, "Graphics/IconStatistic/icon_blessings",
             at(-14, -4, 0.7, medal(GREEN, things.star())) + at(18, 14, 0.6, medal(RED, things.skull())))
