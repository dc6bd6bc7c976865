"""The shop's offers, one picture each: the daily deals, the first-purchase gift and every kind of limited offer.

They stand on the shop's tabs and the home screen's buttons, under Graphics/IconShop/<the family's source tag>.
"""
from kit.palette import BLUE, GOLD

from . import things
from .brush import (AMBER, PINK, PURPLE, RED, SKY, SNOW, TEAL, add_icon, at, box, burst, glow, lettering, solid,
                    spark, twinkle)
from .currencies import gift
from .equipment import ring


def tag(stuff, mark):
    """A price tag on its string: the shop's sign for a bargain."""
    shape = "M-30-34H16L40 0L16 34H-30z"
    return solid(shape, stuff, solid("M22-7a7 7 0 1 0 0.1 0z", SNOW, depth=2), depth=5) + at(-12, 0, 0.5, mark)


def stopwatch(face):
    """A limited offer's clock, over what it offers."""
    return (at(0, 10, 0.82, face) + at(28, -26, 0.46, things.hourglass()) + twinkle(-32, -32, 10))


def card_fan():
    card = solid(box(-20, -28, 40, 56, 6), SKY, at(0, 0, 0.5, things.star()), depth=4)
    return at(-16, 4, 1, card, turn=-14) + at(16, 4, 1, card, turn=14) + at(0, 0, 1, card)


def offers():
    return {
        "daily_deal": glow(0, 0, 46, AMBER.light, 0.45) + tag(RED, lettering("%", 0, 14, 56, outline=8))
        + spark(34, -30, 10),
        "first_purchased": glow(0, 0, 48, GOLD.light, 0.5) + gift(PINK, things.star()) + twinkle(34, -34, 12),
        "limited_pack": stopwatch(things.chest(True)),
        "limited_pack_gacha": stopwatch(card_fan()),
        "limited_pack_hero": stopwatch(things.helmet(RED)),
        "limited_pack_login": stopwatch(things.sun()),
        "limited_pack_owned_card": stopwatch(solid(burst(40, 30, 12), PURPLE, at(0, 0, 0.6, ring(TEAL)), depth=4)),
        "limited_pack_watch_ads": glow(0, 0, 46, SKY.light, 0.45) + solid(box(-40, -30, 80, 60, 12), BLUE)
        + solid("M-12-16L18 0L-12 16z", SNOW, depth=2) + at(30, 28, 0.42, things.gem(PINK)) + spark(-32, -34, 10),
    }


def draw(folio):
    for name, body in offers().items():
        add_icon(folio, f"Graphics/IconShop/{name}", body)
