"""The choices that a building offers as it grows, and the nodes of the research tree."""
from kit.palette import BLUE, CRIMSON, GOLD, INK, LEAF, STEEL, STONE, WHITE, WOOD
from kit.svg import group, line, path

from . import things
from .brush import (AMBER, DUSK, GREEN, ICE, IRON, NIGHT, ORANGE, PAPER, PURPLE, RED, SKY, SNOW, TEAL, TIMBER,
                    add_icon,
                    around, at, bar, box, burst, dot, flat, glow, ink, mirrored, oval, solid, spark)
from .plates import tile
from .things import badged


def hood(stuff, eyes):
    return (solid("M0-46C26-34 40-4 36 22L44 44H-44L-36 22C-40-4-26-34 0-46z", stuff)
            + path("M0-20Q26-4 22 16Q10 30 0 32Q-10 30-22 16Q-26-4 0-20z", INK)
            + mirrored(flat("M4 8L17 1Q16 13 4 8z", eyes)))


def flail():
    return (bar("M-38 42L-22-22", TIMBER.base, 8) + bar("M-21-28Q0-52 14-16", STEEL.shade, 3)
            + solid(box(-30, -32, 17, 14), GOLD, depth=2) + solid(burst(32, 17, 8, 16, 10), STEEL, depth=2)
            + solid(oval(16, 10, 20), IRON))


def crossbow(limb=STEEL):
    return group(ink("M-42-6L0 18L42-6"), solid(box(-7, -30, 14, 82, 5), TIMBER, depth=3),
                 solid("M-46-4Q0-48 46-4L40 0Q0-26-40 0z", limb, depth=3), bar("M0 16V-36", PAPER.base, 2),
                 solid("M0-56L10-34H-10z", STEEL, depth=2), rotate=45)


def ballista():
    return (bar("M-22 38L0 4L22 38", WOOD.base, 7) + solid(box(-34, 34, 68, 11), TIMBER, depth=3)
            + at(0, -10, 0.88, crossbow(RED), turn=22))


def cauldron():
    pot = (solid("M-28-16C-46 20-24 34 0 34C24 34 46 20 28-16z", IRON) + solid(oval(0, -17, 34, 10), IRON, depth=2)
           + flat(oval(0, -17, 26, 6), AMBER.base))
    return (at(-10, -8, 0.92, pot, turn=35)
            + solid("M12-24Q42-16 38 26Q50 34 44 42H8Q4 32 22 27Q26-2 8-12z", AMBER, depth=4)
            + at(-26, 32, 0.3, things.flame()))


def chapel():
    return (solid("M-38 43V12L-16-2H16L38 12V43z", PAPER) + solid("M-16 43V-16H16V43z", PAPER)
            + solid("M-22-14L0-36L22-14z", SKY, depth=3) + path("M-8 43V28a8 8 0 0 1 16 0V43z", WOOD.base)
            + at(0, 2, 0.24, things.plus()) + spark(0, -40, 11, GOLD.base) + spark(32, -16, 9) + spark(-32, -20, 7))


def scarecrow():
    return (bar("M0 48V0M-44 12H44", TIMBER.base, 5)
            + solid("M-34 4H34V20H17L20 38L8 33L0 40L-8 33L-20 38L-17 20H-34z", BLUE)
            + solid(oval(0, -12, 20, 18), ORANGE, mirrored(flat("M3-10L8-17L13-10z", INK)),
                    ink("M-9-3l4 3 5-3 5 3 4-3", 2.5))
            + solid("M-32-20L-15-28L-6-48L10-44L15-28L32-20Q0-26-32-20z", GOLD, depth=3))


def windmill():
    sail = solid("M0-8V-42H15V-12z", PAPER, line("M0-32H15M0-22H15", TIMBER.base, 2), depth=2, stroke_width=3.4)
    return (solid("M-14-14H14L25 44H-25z", STONE) + path("M-7 44V33a7 7 0 0 1 14 0V44z", WOOD.base)
            + group(around(4, sail, start=35), path(oval(0, 0, 7), RED.base), y=-7))


def tent(stuff, emblem):
    return (solid("M0-40Q16-16 42-6L45 40H-45L-42-6Q-16-16 0-40z", stuff,
                  flat("M0-40L-26 40H-10zM0-40L26 40H10z", PAPER.base), ink("M-42-6Q0 6 42-6"))
            + at(0, 16, 0.56, emblem))


def paw():
    toes = "".join(solid(oval(x, y, 9, 12), TIMBER, depth=3) for x, y in ((-32, -4), (-13, -26), (13, -26), (32, -4)))
    return toes + solid("M0-6C16-6 34 26 22 34Q12 38 0 33Q-12 38-22 34C-34 26-16-6 0-6z", TIMBER)


def gust():
    return bar("M-44-8H14a14 14 0 1 0-13-19M-36 10H28a12 12 0 1 1-11 17M-26 28H-6", ICE.base, 6)


def traits():
    up = things.pointer()
    return {
        1: (BLUE, at(0, 0, 1, things.crossed_swords()) + at(0, -4, 0.72, things.crown())),
        2: (AMBER, at(-8, -6, 0.85, things.house()) + at(20, 18, 0.66, things.hammer())),
        3: (DUSK, glow(0, 0, 60, ICE.base) + at(0, 2, 0.92, things.armour(ICE)) + spark(0, -2, 17, PURPLE.light)),
        4: (CRIMSON, at(-8, 0, 0.92, hood(NIGHT, GOLD.base)) + at(28, 14, 0.58, things.sword(STEEL, RED, 15))),
        5: (ORANGE, at(4, -4, 0.95, things.banner()) + at(20, 26, 0.5, things.helmet(RED))),
        6: (SKY, badged(things.castle(RED), up)),
        7: (NIGHT, at(0, -6, 1.02, things.flame(PURPLE, DUSK)) + at(0, 14, 0.6, things.skull(eyes=GREEN.base))),
        8: (BLUE, at(12, -8, 0.85, things.sword(turn=30)) + at(-10, 8, 0.8, things.shield(RED))),
        9: (TEAL, at(0, 0, 0.9, things.spear(-28), things.spear(28), things.spear(0))),
        10: (AMBER, flail()),
        11: (RED, at(6, 0, 0.9, things.axe()) + at(-6, 0, 0.9, things.axe(), flip=True)),
        12: (GREEN, things.bow()),
        13: (SKY, crossbow()),
        14: (GOLD, at(-4, 2, 0.92, paw()) + at(8, 2, 0.85, things.arrow(55))),
        15: (DUSK, at(12, -12, 0.92, things.flame(), turn=-135) + at(-4, 4, 0.9, things.arrow())),
        16: (BLUE, at(0, -8, 0.86, things.tower()) + "".join(at(x, 26, 0.5, things.wall()) for x in (-27, 27))
             + at(0, 24, 0.44, things.shield())),
        17: (ORANGE, ballista()),
        18: (RED, cauldron()),
        19: (TEAL, chapel()),
        20: (GREEN, at(-12, -4, 0.9, things.wheat(), turn=-35) + at(6, -6, 0.9, things.wheat())
             + at(20, 24, 0.56, things.coin_stack(STEEL, 3))),
        21: (CRIMSON, at(0, 0, 1.15, things.blast(AMBER, SNOW)) + at(3, -3, 0.76, things.bomb())
             + at(-30, 24, 0.5, things.wheat(), turn=-60)),
        22: (PURPLE, scarecrow()),
        23: (DUSK, at(-12, -2, 0.9, windmill()) + at(16, 18, 0.66, gust()) + spark(32, -28, 11)),
    }


def subjects():
    """What research can improve."""
    return {
        "castle": things.castle(), "tower": things.tower(), "wall": things.wall(), "house": things.house(),
        "farm": things.wheat(), "windmill": windmill(), "barracks": tent(RED, things.crossed_swords()),
        "archery": tent(GREEN, things.target()), "melee": things.helmet(RED), "ranged": hood(LEAF, WHITE),
    }


def improvements():
    return {
        "health": things.heart(), "attack": things.sword(), "defense": things.shield(), "range": things.target(),
        "speed": things.bolt(), "move": things.winged_boot(), "income": things.coin_stack(STEEL),
        "cost": things.hammer(), "time": things.clock(), "level": things.pointer(),
    }


RESEARCH = {
    "castle": "health attack defense range speed cost level",
    "tower": "health attack defense range speed cost level",
    "wall": "health defense cost level",
    "house": "health income cost level",
    "farm": "health income cost level",
    "windmill": "health income cost level",
    "barracks": "health time cost level",
    "archery": "health time cost level",
    "melee": "health attack defense speed move",
    "ranged": "health attack defense range speed move",
}


def node(stuff, rim):
    return (solid(box(-47, -47, 94, 94, 24), rim, depth=3, stroke_width=3)
            + path(box(-38, -38, 76, 76, 16), stuff.shade, stroke_width=2) + glow(0, 0, 38, stuff.light, 0.8)
            + around(4, dot(0, -42.5, 2, rim.shade)))


def draw(folio):
    for number, (stuff, picture) in traits().items():
        add_icon(folio, f"Graphics/IconTrait/trait_{number}", tile(stuff, picture), scale=3)
    pictures, marks = subjects(), improvements()
    for subject, names in RESEARCH.items():
        add_icon(folio, f"Graphics/IconResearch/{subject}", pictures[subject])
        for name in names.split():
            add_icon(folio, f"Graphics/IconResearch/{subject}_{name}", badged(pictures[subject], marks[name]))
    for state, stuff, rim in (("locked", NIGHT, IRON), ("open", BLUE, SNOW), ("done", GREEN, GOLD)):
        add_icon(folio, f"Graphics/Theme/node_{state}", node(stuff, rim))
    for tab, picture in enumerate((things.castle(), things.crossed_swords(), things.pouch())):
        add_icon(folio, f"Graphics/IconBuildingResearchTab/icon_tab_building_research_{tab}", picture)
