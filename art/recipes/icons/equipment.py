"""Artifacts, fusion stones, and the frames and marks that go round every item."""
from kit.palette import BLUE, CRIMSON, GOLD, LEAF, STEEL, WHITE, WOOD
from kit.svg import element, group, line, path

from . import things
from .brush import (AMBER, BONE, DUSK, GREEN, GREY, ICE, NIGHT, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, TIMBER,
                    add_icon, around, at, bar, box, burst, dot, flat, gleam, glow, lettering, oval, solid,
                    spark, twinkle, within)

RARITIES = (GREY, GREEN, SKY, PURPLE, AMBER, RED)


def ring(jewel=PURPLE):
    return solid(oval(0, 14, 30) + oval(0, 14, 18), GOLD, depth=4) + at(0, -22, 0.56, things.gem(jewel))


TYPE_MARKS = {1: things.sword(), 2: ring(), 3: things.horse(), 4: things.helmet(), 5: things.gem(TEAL)}


def war_horn():
    return (bar("M-34-6Q-8-42 20-22", RED.base, 3)
            + solid("M-44-10L-36-15C-22 8 2 4 14-30L46-8C28 48-34 44-44-10z", BONE,
                    bar("M-18-2L-28 24M2-8L16 32", GOLD.base, 6))
            + at(30, -20, 1, solid(oval(0, 0, 21, 10), GOLD, flat(oval(0, 0, 13, 4), WOOD.shade), depth=2), turn=35))


def aegis_bell():
    return (bar(oval(0, -36, 7), GOLD.base, 3) + solid(oval(0, 35, 10), AMBER, depth=3)
            + solid("M0-30C32-30 22 10 39 24V32H-39V24C-22 10-32-30 0-30z", GOLD, line("M-38 23H38", GOLD.shade, 4))
            + at(0, -2, 0.42, things.shield()) + line("M-34-24q-8 10-7 22M34-24q8 10 7 22", ICE.base, 4))


def spyglass():
    return group(solid(box(-54, -8, 30, 16), GOLD, depth=3), solid(box(-32, -12, 34, 24), GOLD, depth=4),
                 solid(box(-4, -16, 42, 32), BLUE, line("M8-16v32", GOLD.base, 4)),
                 solid(box(32, -20, 14, 40, 5), GOLD, depth=3), solid(oval(47, 0, 6, 15), ICE, depth=2),
                 rotate=-40) + spark(-22, -26, 13)


def frost_pendant():
    return (bar("M-28-42Q-26-20 0-16Q26-20 28-42", STEEL.base, 3)
            + solid("M0-24L30-8V22L0 46L-30 22V-8z", SKY, flat("M0-24V46L30 22V-8z", SKY.shade, opacity=0.5))
            + at(0, 9, 0.5, things.snowflake()) + spark(36, 30, 9) + spark(-38, -12, 8))


def storm_jar():
    return (solid("M-18-28H18Q35-22 35-4V28Q35 44 19 44H-19Q-35 44-35 28V-4Q-35-22-18-28z", DUSK,
                  glow(0, 10, 34, ICE.base), gleam("M-26-4V18")) + at(0, 10, 0.62, things.bolt())
            + solid(box(-16, -46, 32, 14), TIMBER, depth=3) + solid(box(-24, -35, 48, 10), STEEL, depth=2))


def chalice():
    return (solid("M-6 6H6V26Q24 30 26 43H-26Q-24 30-6 26z", GOLD, depth=4)
            + solid("M-34-26H34C34 2 18 14 0 14C-18 14-34 2-34-26z", GOLD)
            + path(oval(0, -26, 34, 10), GREEN.base) + flat(oval(-6, -27, 16, 4), GREEN.light)
            + at(0, -1, 0.22, things.heart()) + at(20, -35, 0.28, things.plus()) + spark(-24, -38, 8))


def heartstone():
    vine = bar("M-40 2Q-8 26 34-6", LEAF.base, 4)
    facets = flat("M0-22L22-4L0 42L-22-4z", CRIMSON.light, opacity=0.5) + line("M-44-8L-22-4H22L44-8", CRIMSON.shade,
                                                                               2.5)
    return (solid(things.HEART, CRIMSON, facets, twinkle(-22, -20, 11)) + vine
            + at(32, 14, 0.32, things.leaf(GREEN), turn=90)
            + at(-30, 24, 0.28, things.leaf(GREEN), turn=190))


def meteor():
    return (solid("M-36-2L-4-36L-2-24L26-45L20-26L45-42L32-12L44-14L8 34z", ORANGE,
                  flat("M-24-4L14-28L10-14L32-28L10 22z", GOLD.base), depth=3)
            + solid("M-40 6L-26-12L-4-14L14 2L15 24L-2 42L-26 41L-41 26z", NIGHT,
                    line("M-26-10L-18 10L-34 22M-18 10L-2 16L10 4M-2 16L-6 38", ORANGE.base, 4)))


def phoenix_feather():
    return (solid("M-28 30C-42 4-24-6-24-22L-14-12C-10-34 14-34 42-45C44-22 38-10 28 0L38 2C26 20 14 18 8 22L14 30"
                  "Q-8 38-28 30z", RED, flat("M-26 28C-24-4 0-16 30-32C20 0 4 24-26 28z", ORANGE.base),
                  flat("M-26 28Q-14 0 14-14Q0 18-26 28z", GOLD.base)) + bar("M-40 42L-12 12", GOLD.light, 2.5)
            + spark(32, 30, 9, GOLD.base) + spark(-32, -34, 9, GOLD.base))


def stone(shape, stuff, mark):
    return solid(shape, stuff, glow(0, 0, 38, stuff.light), depth=8) + at(0, 1, 0.55, mark)


def items():
    return {
        2001: war_horn(), 2002: aegis_bell(), 2003: spyglass(), 2004: frost_pendant(),
        2005: at(0, 0, 0.92, things.hourglass(PURPLE), turn=16) + spark(36, 2, 10) + spark(-36, -4, 8),
        2006: storm_jar(), 2007: chalice(), 2008: heartstone(), 2012: meteor(), 2013: phoenix_feather(),
        5001: stone("M-8-45L30-32L43 8L20 43L-26 40L-43-6z", RED, things.sword(STEEL, STEEL)),
        5002: stone("M0-47L40-16L32 28L0 46L-32 28L-40-16z", PURPLE, ring(ICE)),
        5003: stone("M-26-38L18-43L44-10L36 34L-14 43L-44 16z", TEAL, things.horseshoe()),
        5004: stone("M-20-43H20L41-22V24L22 43H-22L-41 24V-22z", BLUE, things.helmet(STEEL)),
    }


def frame(rarity, stuff):
    """Higher rarities gain ornament as well as colour."""
    shape, inner = box(-48, -48, 96, 96, 16), box(-41, -41, 82, 80, 10)
    beams = around(12, flat("M0 0L-8-70H8z", stuff.light, opacity=0.3)) if rarity >= 3 else ""
    body = (solid(shape, stuff, depth=2, stroke_width=3)
            + within(inner, flat(inner, stuff.shade), glow(0, 4, 62, stuff.base, 1), beams,
                     glow(0, 2, 38, stuff.light, 0.7)))
    if rarity >= 4:
        return body + around(4, path("M-48-24V-32Q-48-48-32-48H-24L-29-40Q-40-40-40-29z", GOLD.light, stroke_width=2))
    return body + (around(4, dot(-40, -40, 2.6, WHITE)) if rarity >= 2 else "")


def engraved(mark):
    """The mark as a flat stamp, for a slot that holds nothing."""
    stamp = element("feFlood", flood_color=WOOD.base, flood_opacity=0.5) + element("feComposite", in2="SourceAlpha",
                                                                                 operator="in")
    return element("filter", stamp, id="stamp") + element("g", mark, filter="url(#stamp)")


def draw(folio):
    for number, body in items().items():
        add_icon(folio, f"Graphics/IconItems/4{number}", body, scale=3)
    for rarity, stuff in enumerate(RARITIES):
        add_icon(folio, f"Graphics/IconRarity/icon_rarity_{rarity}", frame(rarity, stuff))
        cut = solid(burst(27, 14, rarity + 2), PAPER, depth=2, stroke_width=3) if rarity else dot(0, 0, 12, WHITE)
        add_icon(folio, f"Graphics/IconItemRarityUpgrade/icon_circle_rarity_{rarity}", solid(oval(0, 0, 44), stuff)
                 + cut)
    for grade, stuff, points, size in (("a", SKY, 6, 58), ("s", AMBER, 8, 62), ("sr", PINK, 12, 46)):
        add_icon(folio, f"Graphics/IconItemGrade/icon_grade_{grade}",
                 solid(burst(47, 38, points), stuff) + lettering(grade.upper(), 0, size * 0.36, size))
    for kind, mark in TYPE_MARKS.items():
        add_icon(folio, f"Graphics/IconItemType/type_{kind}", mark)
        add_icon(folio, f"Graphics/IconItemType/slot_{kind}", engraved(mark))
        add_icon(folio, f"Graphics/IconFusions/{kind}", at(-3, -3, 0.88, mark) + lettering("?", 29, 43, 50))
