"""The signs of stats, of the battle's tallies and of the challenges that harden a stage."""
from kit.palette import CRIMSON, GOLD, STEEL, VIOLET

from . import things
from .brush import DUSK, GREEN, NIGHT, ORANGE, PURPLE, RED, SKY, SNOW, TEAL, add_icon, at, bar, solid
from .plates import seal
from .skills import chevrons, fangs, snail
from .things import badged


def horde():
    return at(-22, -18, 0.54, things.goblin()) + at(22, -18, 0.54, things.goblin()) + at(0, 14, 0.74, things.goblin())


def squad():
    return at(-24, -8, 0.6, things.helmet(RED)) + at(22, -8, 0.6, things.helmet(GREEN)) + at(0, 12, 0.76,
                                                                                             things.helmet())


def stats():
    """By the stat's number."""
    up, down, clock = things.pointer(), things.pointer(RED, 180), things.clock()
    silver = things.coin_stack(STEEL)
    reach = bar("M-26 28H26", GOLD.base, 5) + solid("M-46 28L-26 14V42zM46 28L26 14V42z", GOLD, depth=2)
    return {
        0: things.sword(),
        1: badged(things.sword(), things.bolt()),
        2: things.target() + at(14, -14, 0.62, things.arrow(225)),
        3: things.blast(RED) + at(0, 0, 0.8, things.sword()),
        4: things.eye(),
        5: at(0, -16, 0.68, things.target(SKY)) + reach,
        6: things.heart(),
        7: badged(things.heart(), things.plus()),
        8: things.wing(),
        9: things.winged_boot(),
        10: badged(silver, up),
        11: badged(things.helmet(), things.cycle(GREEN)),
        12: things.shield(),
        13: badged(things.ogre(), clock),
        14: things.pouch(emblem=at(0, 14, 0.42, things.coin(STEEL))),
        15: badged(things.hammer(), things.coin(STEEL)),
        100: horde(),
        102: things.crossed_swords(),
        103: things.bow(),
        104: things.shield(RED, at(0, 0, 0.56, things.sword())),
        105: things.shield(GREEN, at(0, 0, 0.56, things.arrow())),
        106: fangs(),
        107: badged(things.helmet(RED), things.hourglass()),
        108: badged(things.helmet(RED), things.plus()),
        109: badged(things.goblin(), things.coin(STEEL)),
        110: badged(things.star(PURPLE), clock),
        111: badged(things.tower(), clock),
        112: badged(horde(), down),
        113: snail(),
        114: things.flask(RED),
        115: "".join(at(offset, offset, 0.66, things.arrow()) for offset in (-15, 15, 0)),
        117: badged(things.tower(), things.target()),
        118: squad(),
    }


def statistics():
    return {
        "damage": things.crossed_swords(), "damage_taken": badged(things.shield(), things.blast()),
        "healing": things.plus(), "kills": things.skull(), "time": things.hourglass(), "waves": things.moon(),
        "income": things.coin_stack(STEEL), "hero": things.helmet(), "troops": squad(), "enemies": horde(),
        "buildings": things.castle(), "effects": things.flask(PURPLE), "traits": things.crown(),
        "challenges": things.ogre(), "research": things.book(TEAL, at(5, -9, 0.5, things.gear(GOLD))),
        "perks": badged(things.sword(), things.star()),
    }


def challenges():
    up = things.pointer(ORANGE)
    return {
        1: seal(CRIMSON, badged(things.ogre(PURPLE), things.heart())),
        2: seal(RED, badged(things.axe(), up)),
        3: seal(VIOLET, at(-22, 0, 0.7, chevrons(SNOW)) + at(14, 0, 0.82, things.boot(GREEN))),
        4: seal(NIGHT, badged(things.coin_stack(STEEL), things.pointer(RED, 180))),
        5: seal(CRIMSON, horde()),
        8: seal(DUSK, things.cycle(GREEN) + at(0, 6, 0.48, things.heart(PURPLE))),
    }


def draw(folio):
    for number, body in stats().items():
        add_icon(folio, f"Graphics/IconStat/iconStat_{number}", body)
    for name, body in statistics().items():
        add_icon(folio, f"Graphics/IconStatistic/icon_{name}", body)
    for number, body in challenges().items():
        add_icon(folio, f"Graphics/IconMutator/mutator_{number}", body)
        # In battle a challenge is listed among the bonus sources, whose pictures live with the cards.
        add_icon(folio, f"Graphics/IconCards/{number}", body)
