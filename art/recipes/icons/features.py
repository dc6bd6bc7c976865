"""The home screen's features, the quests, and the marks of difficulty."""
from kit.palette import BLUE, CRIMSON, GOLD, STEEL, VIOLET, WHITE, WOOD
from kit.svg import group, line, path

from . import things
from .brush import (AMBER, GREEN, PAPER, PINK, PURPLE, RED, SKY, TEAL, TIMBER, add_icon, at, bar, box, burst, flat,
                    lettering, oval, polar, solid, spark, through)
from .currencies import gift, rosette
from .equipment import ring
from .stats import squad
from .things import badged


def checklist():
    return things.scroll("".join(line(f"M-20 {y}l4 4 7-9", GREEN.shade, 4.5) + line(f"M-1 {y}H19", TIMBER.base, 5)
                                 for y in (-16, 0, 16)))


def stall():
    stripes = "".join(flat(box(x, -42, 15, 50, 1), WHITE) for x in (-30, 0, 30))
    return (bar("M-33 20V-14M33 20V-14", TIMBER.base, 5) + at(-12, 8, 0.3, things.gem())
            + at(14, 8, 0.3, things.coin())
            + solid(box(-41, 18, 82, 25), TIMBER)
            + solid("M-34-41H34L45-16" + "a7.5 9 0 0 1-15 0" * 6 + "z", RED, stripes, depth=3))


def wheel():
    colours = (RED, PAPER, SKY, AMBER, GREEN, PAPER, PURPLE, AMBER)
    wedges = "".join(flat(through([(0, 0), polar(50, i * 45), polar(50, i * 45 + 45)]), stuff.base)
                     for i, stuff in enumerate(colours))
    return (group(solid(oval(0, 0, 42), GOLD), solid(oval(0, 0, 34), PAPER, wedges),
                  solid(oval(0, 0, 8), GOLD, depth=2), y=3)
            + solid("M-10-46H10L0-24z", RED, depth=2))


def chart():
    return (solid("M-44-30L-15-38L15-30L44-38V32L15 40L-15 32L-44 40z", PAPER,
                  flat("M-15-38L15-30V40L-15 32z", PAPER.shade, opacity=0.6),
                  line("M-32 24Q-24-6-4 8T22-10", WOOD.base, 4, stroke_dasharray="1 8"))
            + bar("M19-24l14 14M33-24l-14 14", RED.base, 3))


def calendar(days):
    return (solid(box(-38, -34, 76, 76, 9), PAPER, path("M-42-38H42V-12H-42z", RED.base))
            + bar("M-20-42v12M20-42v12", STEEL.base, 4) + lettering(days, 0, 31, 44, AMBER.base))


def features():
    """By the feature's number."""
    cards = "".join(at(x, y, 1, solid(box(-23, -33, 46, 66, 7), stuff), turn=turn)
                    for x, y, turn, stuff in ((-14, 2, -18, PURPLE), (12, 0, 12, SKY)))

    def summoned(thing):
        return solid(burst(48, 36, 12), VIOLET, depth=3) + at(0, 0, 0.7, thing) + spark(32, -32, 12)

    return {
        2: badged(things.book(TEAL, at(5, -9, 0.54, things.castle())), things.hammer()),
        3: at(14, -8, 0.82, things.sword(turn=35)) + at(-6, 8, 0.82, things.armour()),
        4: cards + at(12, 0, 0.36, things.star(), turn=12),
        5: stall(),
        6: badged(things.chest(True), things.hourglass()),
        7: gift(PINK, things.star()),
        8: checklist(),
        9: wheel(),
        10: summoned(things.horse()),
        11: summoned(ring(TEAL)),
        13: summoned(things.helmet()),
        14: badged(stall(), things.helmet()),
        15: chart(),
        16: gift(BLUE, things.helmet(RED)),
        "campaign": badged(chart(), things.crossed_swords()),
        # A stack of coins with a sapling growing from it, and the renown pouch under a crown.
        "growth_fund": at(0, 10, 0.9, things.coin_stack()) + at(-2, -30, 0.6, things.leaf(), turn=-20)
        + at(16, -24, 0.45, things.leaf(), turn=35) + spark(-30, -30, 10),
        "quest_growth_fund": badged(things.pouch(GREEN, at(0, 14, 0.45, things.pointer(GOLD))), things.crown()),
        "fusion": solid("M-45-10H42V4Q20 6 16 20L30 32V42H-26V32L-12 20Q-14 8-30 6z", STEEL)
        + at(8, -26, 0.5, things.hammer(GOLD), turn=-110) + spark(-24, -26, 13, GOLD.base),
    }


def quests():
    up, down = things.pointer(), things.pointer(RED, 180)
    return {
        "daily": calendar("1"), "weekly": calendar("7"), "achievement": things.trophy(),
        "login": things.sun(), "play": things.crossed_swords(), "win": badged(things.banner(), things.trophy()),
        "kill": badged(things.goblin(), things.sword()), "troops": squad(), "research": badged(things.castle(), up),
        "hero": badged(things.helmet(), up), "weapon": badged(things.sword(), up), "mount": badged(things.horse(), up),
        "artifact": badged(ring(), up), "equipment": badged(things.armour(), up),
        "rarity": rosette(PURPLE, things.gem()),
        "earn_gold": things.pouch(), "spend_gold": badged(things.coin_stack(), down),
        "earn_gem": things.pouch(PURPLE, at(0, 15, 0.44, things.gem())), "spend_gem": badged(things.gem(), down),
        "video": solid(box(-43, -33, 86, 66, 12), SKY) + solid("M-12-18L20 0L-12 18z", PAPER, depth=2),
    }


def draw(folio):
    for name, body in features().items():
        add_icon(folio, f"Graphics/IconMain/feature_{name}", body, scale=3)
    for name, body in quests().items():
        add_icon(folio, f"Graphics/IconQuest/{name}", body)
    # Normal, hard, nightmare, and the stage that has been won on all three.
    grades = ((BLUE, things.sword()), (RED, things.crossed_swords()), (VIOLET, things.skull(eyes=CRIMSON.light)),
              (AMBER, things.crown(PAPER)))
    for number, (stuff, mark) in enumerate(grades):
        add_icon(folio, f"Graphics/IconFlagMap/flag_diff_{number}", things.banner(stuff, at(4, -14, 0.38, mark)))
        add_icon(folio, f"Graphics/IconDifficulties/icon_difficulty_{number}",
                 things.shield(stuff, at(0, -2, 0.54, mark), GOLD if number else STEEL))
