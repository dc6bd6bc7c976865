"""Money of every kind, by its number."""
from kit.palette import BLUE, GOLD, INK, STEEL, WHITE, WOOD
from kit.svg import group, line, path

from . import things
from .brush import (DUSK, GREEN, IRON, ORANGE, PAPER, PURPLE, RED, SKY, SNOW, TEAL, TIMBER, add_icon, around, at, bar,
                    box, burst, dot, flat, lettering, oval, solid, spark)
from .equipment import RARITIES, TYPE_MARKS


def ticket(stuff, emblem):
    shape = "M-44-26H44V-9A9 9 0 0 0 44 9V26H-44V9A9 9 0 0 0-44-9z"
    return group(solid(shape, stuff, line("M24-26V26", stuff.shade, 3, stroke_dasharray="3 7")), emblem, rotate=-18,
                 scale=0.95)


def sealed_scroll(stuff, emblem):
    return things.scroll(flat("M-27-27H27V27H-27z", stuff.base) + at(0, 0, 0.6, emblem))


def rosette(stuff, emblem):
    return (solid("M-24 10L-32 45L-14 38L-4 46L0 14L4 46L14 38L32 45L24 10z", stuff, depth=3)
            + solid(burst(37, 31, 12, y=-9), GOLD, depth=3) + path(oval(0, -9, 22), stuff.base, stroke_width=3)
            + at(0, -9, 0.36, emblem))


def gift(stuff, emblem):
    return (solid(box(-35, -12, 70, 55), stuff)
            + solid("M0-26C-10-56-46-36-20-26zM0-26C10-56 46-36 20-26z", GOLD, depth=3)
            + solid(box(-41, -27, 82, 18), stuff, path(box(-7, -30, 14, 26), GOLD.base, stroke_width=3), depth=4)
            + at(0, 16, 0.5, emblem))


def multiplied(subject, times, stuff):
    """An advantage that multiplies: the thing, and its factor on a tag at the lower right."""
    tag = solid(oval(0, 0, 24), stuff, depth=3) + lettering(f"x{times}", 0, 9, 26, outline=6)
    return at(-6, -6, 0.86, subject) + at(22, 22, 1, tag)


def advantages():
    """The owned-pack flags: lasting advantages, each a charter with its seal."""
    screen = (solid(box(-30, -22, 60, 42, 6), IRON) + path("M-8-10L12 0L-8 10z", SNOW.base, stroke_width=3))
    struck = bar("M-36 30L36-30", RED.base, 9) + bar("M-36 30L36-30", WHITE, 3)
    card = at(0, 2, 1, solid(box(-24, -32, 48, 64, 7), SKY), turn=-8)
    return {
        104: card + at(0, -4, 0.55, things.crown()),
        400: rosette(RED, screen + struck),
        401: rosette(SKY, things.winged_boot()),
        402: rosette(ORANGE, things.winged_boot() + at(14, -14, 0.5, things.bolt())),
        403: multiplied(things.coin_stack(), 2, GREEN),
        404: multiplied(things.coin_stack(), 3, PURPLE),
        407: multiplied(things.hourglass(), 2, SKY),
    }


def currencies():
    silver = solid(oval(0, 0, 42), STEEL, dot(0, 0, 29, STEEL.shade), flat(burst(23, 11), WHITE))
    chip = solid(oval(0, 0, 42), PURPLE, around(6, flat("M-8-44H8V-30H-8z", WHITE)),
                 path(oval(0, 0, 24), PURPLE.shade))
    compass = solid(burst(22, 7, 4), PAPER, depth=1, stroke_width=3)
    forward = path("M-28-14L-8 0L-28 14zM-8-14L12 0L-8 14z", WHITE, stroke_width=3)
    question = lettering("?", 0, 32, 92, outline=12)
    return {
        0: things.coin(),
        1: things.gem(),
        2: things.bolt(TEAL) + spark(29, 22, 11),
        3: ticket(ORANGE, group(compass, x=-8)),
        7: things.key(STEEL),
        8: things.key(GOLD, RED),
        10: at(14, -8, 1, solid(box(-22, -31, 44, 62, 7), SKY), turn=14) + at(-2, 4, 0.92, things.key(GOLD, SKY)),
        11: chip + at(0, 0, 0.36, things.star()),
        12: ticket(SKY, forward),
        13: things.star(),
        14: sealed_scroll(RED, TYPE_MARKS[1]),
        15: sealed_scroll(PURPLE, TYPE_MARKS[2]),
        16: sealed_scroll(GREEN, TYPE_MARKS[3]),
        17: sealed_scroll(BLUE, TYPE_MARKS[4]),
        21: things.pouch(GREEN, at(0, 14, 0.45, things.pointer(GOLD))),
        22: rosette(SKY, things.sun()),
        23: silver,
        24: sealed_scroll(DUSK, question),
        25: rosette(PURPLE, things.moon()),
        102: solid(box(-42, -32, 84, 58, 8), WOOD) + path(box(-33, -23, 66, 40), SKY.base, stroke_width=3)
        + path("M-8-15L14-3L-8 9z", SNOW.base, stroke_width=3) + bar("M-22 40L-14 28M22 40L14 28", TIMBER.base, 4),
    }


def draw(folio):
    icons = currencies() | advantages()
    families = {500: lettering("?", 0, 32, 92, outline=12),
                **{500 + 10 * kind: TYPE_MARKS[kind] for kind in range(1, 5)},
                600: group(solid(box(-22, -30, 44, 60, 7), SNOW), at(0, 0, 0.55, things.star()), rotate=-10)}
    for first, emblem in families.items():
        for rarity, stuff in enumerate(RARITIES):
            icons[first + rarity] = gift(stuff, dot(0, 0, 48, INK, opacity=0.25) + emblem)
    for number, body in icons.items():
        add_icon(folio, f"Graphics/IconCurrency/currency_icon_{number}", body)
