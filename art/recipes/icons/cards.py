"""The cards: a picture of what each one does, the frames of the rarities, the star frames, the fragment, and the
marks of an empty and a locked slot."""
from kit.palette import GOLD, INK, LEAF, STEEL

from . import things
from kit.svg import path

from .brush import (AMBER, GREEN, GREY, NIGHT, ORANGE, PURPLE, RED, SKY, SNOW, TIMBER, add_icon, around, at,
                    box, dot, flat, glow, lettering, oval, solid, spark, within)
from .stats import horde, squad
from .skills import chevrons, snail
from .things import badged

RARITIES = (GREY, GREEN, SKY, PURPLE, AMBER, RED)
UP = things.pointer(GREEN)
DOWN = things.pointer(RED, 180)


def cheaper(subject):
    return badged(subject, things.coin(GREEN)) + at(-34, 30, 0.34, DOWN)


def dearer(subject):
    return badged(subject, things.coin(ORANGE)) + at(-34, 30, 0.34, UP)


def weaker(subject):
    return badged(subject, DOWN)


def stronger(subject):
    return badged(subject, UP)


def pair(left, right):
    return at(-18, -10, 0.62, left) + at(20, 14, 0.62, right)


def melee():
    return things.sword(turn=30)


def ranged():
    return things.bow()


def pictures():
    return {
        50001: stronger(things.crossed_swords()),
        50002: stronger(things.armour()),
        50003: badged(at(0, 0, 1, melee()) + spark(-26, -30, 10), UP),
        50004: badged(things.arrow(45, STEEL), UP),
        50005: badged(things.tower(), things.blast()),
        50006: pair(things.castle(), things.bow()),
        50007: pair(things.sword(), things.heart()),
        50008: pair(things.bow(), things.target()),
        50009: pair(things.winged_boot(), things.shield(RED)),
        50010: badged(things.house(), things.coin_stack()),
        50011: badged(things.wheat(), things.coin_stack()),
        50012: badged(things.banner(RED, at(0, -4, 0.5, things.flame())), UP),
        50013: badged(things.arrow(45, STEEL), things.blast(RED)),
        50014: badged(things.axe(), things.skull()),
        50015: badged(things.chest(True), things.coin()),
        50016: cheaper(things.helmet(RED)),
        50017: cheaper(things.target()),
        50018: weaker(things.wing(GREY)) + at(-26, -30, 0.4, things.drop(SKY)),
        50019: badged(things.boot(TIMBER), snail()),
        50020: badged(things.sword(SKY, STEEL), chevrons(SNOW)),
        50021: dearer(badged(things.house(PURPLE), things.crown())),
        50022: dearer(things.leaf(GREEN)),
        50023: cheaper(things.hammer()),
        50024: badged(at(0, -8, 1, things.drop(SKY)) + at(-28, 10, 0.5, things.drop(SKY)), snail()),
        50025: weaker(things.arrow(60, GREY, GREY)),
        50026: weaker(things.armour(ORANGE)),
        50027: badged(things.coin_stack(), things.sword()),
        50028: badged(things.skull(), things.coin()),
        50029: badged(things.helmet(GOLD), at(0, 0, 1, things.sun())),
        50030: badged(things.castle(RED), things.pouch()),
        50031: badged(things.banner(GOLD, lettering("2", 0, 8, 40)), things.moon()),
        50032: cheaper(things.wall()),
        50033: weaker(things.hourglass(PURPLE)) + spark(-30, -30, 12, PURPLE.light),
        50034: badged(things.key(PURPLE), horde()),
        50035: pair(things.axe(), things.shield(GOLD)),
        50036: badged(things.castle(GOLD), things.shield(STEEL)),
        50037: badged(things.crown(), squad()),
        50038: badged(things.tower(), things.gem(PURPLE)),
        50039: badged(things.leaf(PURPLE), things.coin()),
        50040: badged(things.arrow(30, GOLD, PURPLE), things.eye()),
        50041: badged(things.hammer(GOLD), things.plus()),
    }


def border(rarity, stuff):
    """An upright frame; the higher rarities gain gold at the corners and light behind the picture."""
    shape, inner = box(-38, -50, 76, 100, 10), box(-32, -44, 64, 88, 6)
    body = solid(shape, stuff, depth=2, stroke_width=3) + within(inner, flat(inner, stuff.shade),
                                                                 glow(0, 0, 48, stuff.light, 0.6))
    if rarity >= 3:
        body += around(2, spark(0, -50, 8, GOLD.light))
    if rarity >= 4:
        body += dot(-38, -50, 5, GOLD.base) + dot(38, -50, 5, GOLD.base) + dot(-38, 50, 5, GOLD.base) + dot(
            38, 50, 5, GOLD.base)
    return body


def level_frame(stuff):
    return solid(oval(0, 0, 44), stuff, depth=3) + at(0, 0, 0.9, things.star(GOLD)) + flat(oval(0, 0, 22), INK,
                                                                                          opacity=0.25)


def fragment():
    return (solid("M-26-40H20L34-18L14 44L-34 30z", PURPLE, flat("M-26-40H20L-4 2z", PURPLE.light, opacity=0.6))
            + spark(30, -30, 10) + spark(-34, 8, 7))


SOCKET = box(-38, -50, 76, 100, 10)


def slot_empty():
    """A socket with a card's outline, lighter than the well it stands in, waiting for a card."""
    return (flat(SOCKET, NIGHT.light, opacity=0.55) + path(SOCKET, stroke_width=4)
            + at(0, 0, 0.5, things.plus(GREY)))


def slot_locked():
    """A closed socket: grey, as everything locked is, with the key that opens it."""
    return (solid(SOCKET, GREY, depth=4) + path(SOCKET, stroke_width=4)
            + at(0, -4, 0.6, things.key(NIGHT)))


def draw(folio):
    for number, body in pictures().items():
        add_icon(folio, f"Graphics/IconCards/{number}", body)
    for rarity, stuff in enumerate(RARITIES):
        add_icon(folio, f"Graphics/IconCardCommon/card_border_{rarity}", border(rarity, stuff))
        add_icon(folio, f"Graphics/IconCardCommon/card_level_frame_{rarity}", level_frame(stuff))
    add_icon(folio, "Graphics/IconCardCommon/card_fragment", fragment())
    add_icon(folio, "Graphics/IconCardCommon/slot_empty", slot_empty())
    add_icon(folio, "Graphics/IconCardCommon/slot_locked", slot_locked())
    add_icon(folio, "Graphics/IconStatistic/icon_cards", at(-10, 0, 0.8, border(2, SKY)) + at(14, 6, 0.8,
                                                                                              border(4, AMBER)))
