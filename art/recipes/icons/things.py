"""The things that icons are composed of. Each fills the icon's square; `at` places it smaller."""
from kit.palette import BLUE, CRIMSON, GOLD, INK, LEAF, SKIN, STEEL, STONE, WHITE, WOOD
from kit.svg import group, line, path

from .brush import (AMBER, BONE, GREEN, ICE, IRON, ORANGE, PAPER, PINK, RED, SKY, SNOW, TIMBER, around, at, bar, box,
                    burst, dot, flat, gleam, ink, mirrored, oval, polar, solid, through, twinkle)

HEART = "M0 42C-58 4-46-38-22-38Q-7-38 0-22Q7-38 22-38C46-38 58 4 0 42z"
SHIELD = "M0-44Q18-33 38-33C40 10 28 32 0 45C-28 32-40 10-38-33Q-18-33 0-44z"
DROP = "M0-44C10-22 32-6 32 14A32 30 0 0 1-32 14C-32-6-10-22 0-44z"


def heart(stuff=RED):
    return solid(HEART, stuff, gleam("M-32-14q0-12 10-13", 5), depth=8)


def star(stuff=GOLD):
    facets = "".join(flat(through([(0, 3), polar(48, i * 72, 0, 3), polar(26, i * 72 + 36, 0, 3)]), stuff.shade,
                          opacity=0.55) for i in range(5))
    return solid(burst(46, 24, y=3), stuff, facets, depth=3)


def sword(blade=STEEL, hilt=GOLD, turn=45):
    return group(solid(box(-5, 26, 10, 22), WOOD, depth=3), solid(oval(0, 50, 7), hilt, depth=3),
                 path("M-12 22L-14-40L0-60L14-40L12 22z", blade.base), flat("M0 20V-56L12-39L10 20z", blade.shade),
                 solid(box(-25, 16, 50, 13, 6), hilt, depth=3), rotate=turn)


def crossed_swords():
    return at(0, 0, 0.92, sword(turn=-45), sword())


def shield(stuff=BLUE, emblem=None, rim=STEEL):
    mark = solid("M0-20L14 0L0 22L-14 0z", GOLD, depth=4) if emblem is None else emblem
    return solid(SHIELD, rim) + at(0, 0, 0.76, solid(SHIELD, stuff, flat("M0-50H50V50H0z", INK, opacity=0.13))) + mark


def arrow(turn=45, head=STEEL, feather=RED):
    return group(solid("M0 18L16 30V54L0 44L-16 54V30z", feather, depth=3), bar("M0 42V-32", TIMBER.light, 6),
                 solid("M0-60L19-22L0-28L-19-22z", head, depth=4), rotate=turn)


def bow(stuff=TIMBER):
    return group(line("M-44 4L0 28L44 4", INK, 6), line("M-44 4L0 28L44 4", PAPER.base, 2),
                 solid("M-52 4Q-36-35 0-35Q36-35 52 4L41 9Q26-16 0-16Q-26-16-41 9z", stuff, depth=4),
                 at(0, -4, 0.85, arrow(0)), rotate=45, x=-3, y=3)


def pointer(stuff=GREEN, turn=0):
    return group(solid("M0-43L40 2H18V40H-18V2H-40z", stuff), rotate=turn)


def plus(stuff=GREEN):
    return solid("M-13-38H13V-13H38V13H13V38H-13V13H-38V-13H-13z", stuff)


def coin(stuff=GOLD):
    crown = flat("M-16 12L-19-11L-8-2L0-17L8-2L19-11L16 12z", stuff.light)
    return solid(oval(0, 0, 42), stuff, dot(0, 0, 29, stuff.shade), crown, twinkle(-24, -24, 11))


def coin_stack(stuff=GOLD, count=4):
    return "".join(group(solid("M-30 0v11a30 12 0 0 0 60 0V0z", stuff, depth=5), path(oval(0, 0, 30, 12), stuff.light),
                         flat(oval(0, 0, 17, 6), stuff.base), x=(i % 2) * 5 - 2, y=21 - i * 15) for i in range(count))


def gem(stuff=PINK):
    return solid("M-24-34H24L44-10L0 42L-44-10z", stuff, flat("M-24-34L-17-10H-44zM0-34L17-10H-17z", stuff.light),
                 flat("M17-10H44L0 42zM24-34L44-10H17z", stuff.shade), flat("M-44-10H-17L0 42z", stuff.light,
                                                                           opacity=0.5), twinkle(-18, -18, 12),
                 depth=1)


def bolt(stuff=AMBER):
    return solid("M-6-45H26L10-12H33L-16 46L-5 8H-30z", stuff, depth=5)


def flame(outer=ORANGE, inner=GOLD):
    return solid("M2-46C8-28 22-24 22-8Q28-12 29-22C48 8 36 44 0 44C-34 44-46 12-26-16Q-24-6-17-4C-20-22-8-30 2-46z",
                 outer, flat("M0-6C6 8 18 12 18 24A18 15 0 0 1-18 24C-18 12-4 8 0-6z", inner.base),
                 flat(oval(0, 29, 8, 9), inner.light))


def drop(stuff=SKY):
    return solid(DROP, stuff, gleam("M-19 16q-1-10 6-18", 5), depth=8)


def snowflake(stuff=ICE):
    arm = "M0 0V-40M-12-34L0-23L12-34"
    return around(6, line(arm, INK, 14)) + around(6, line(arm, stuff.base, 6.5)) + dot(0, 0, 9, WHITE)


def skull(stuff=BONE, eyes=INK):
    return solid("M0-41C46-41 48 8 25 20V34Q25 41 18 41H-18Q-25 41-25 34V20C-48 8-46-41 0-41z", stuff,
                 mirrored(flat(oval(16, -2, 11, 12), INK), dot(16, 0, 4, eyes), ink("M8 29V41", 4)),
                 flat("M0 9L6 20H-6z", INK))


def clock(stuff=SKY):
    return (solid(oval(0, 0, 43), stuff) + path(oval(0, 0, 31), WHITE, stroke_width=3)
            + around(4, line("M0-26v3", IRON.base, 3)) + ink("M0-18V1L13 9", 6))


def hourglass(sand=AMBER):
    return (solid("M-24-34H24C24-10 8-6 7 0C8 6 24 10 24 34H-24C-24 10-8 6-7 0C-8-6-24-10-24-34z", ICE,
                  flat("M-20-18H20L2 0V16L26 30V36H-26V30L-2 16V0z", sand.base), depth=3)
            + solid(box(-32, -44, 64, 12, 5), TIMBER, depth=4) + solid(box(-32, 32, 64, 12, 5), TIMBER, depth=4))


def moon(stuff=GOLD):
    return solid("M6-42A42 42 0 1 0 42 14A33 33 0 0 1 6-42z", stuff, dot(-22, 8, 5, stuff.shade),
                 dot(-4, 26, 3.5, stuff.shade))


def sun():
    return solid(burst(47, 32, 10), ORANGE, depth=3) + solid(oval(0, 0, 26), GOLD)


def wing(stuff=SNOW):
    return solid("M-34 30C-44-10-8-22 42-38Q42-16 24-10L34-8Q28 10 10 10L18 15Q8 30-8 26Q-18 38-34 30z", stuff,
                 line("M24-10L-4-2M10 10L-12 12", stuff.shade, 3.5))


def boot(stuff=TIMBER):
    return (solid("M-24-34H10V2C22 10 42 12 42 32H-26z", stuff, ink("M10-10H0M12 2L3 6")) +
            solid(box(-29, 30, 74, 11), WOOD, depth=3) + solid(box(-29, -42, 44, 16), PAPER, depth=4))


def winged_boot(stuff=TIMBER):
    return at(4, 2, 0.92, boot(stuff)) + at(-24, -4, 0.52, wing(), flip=True)


def target(stuff=RED):
    return solid(oval(0, 0, 42), stuff) + dot(0, 0, 29, PAPER.base) + dot(0, 0, 19, stuff.base) + dot(0, 0, 8, WHITE)


def banner(stuff=BLUE, emblem=None):
    mark = at(6, -15, 0.3, star()) if emblem is None else emblem
    return (bar("M-28 42V-36", TIMBER.base, 6)
            + solid("M-24-33C-2-44 14-24 43-34L32-13L43 6C14 16-2-4-24 8z", stuff) + mark
            + solid(oval(-28, -39, 7), GOLD, depth=3))


def crown(stuff=GOLD, jewel=RED):
    return (solid("M-34 24L-41-20L-19-2L0-32L19-2L41-20L34 24z", stuff) + solid(box(-37, 21, 74, 14), stuff, depth=4)
            + mirrored(path(oval(40, -22, 6), stuff.light)) + path(oval(0, -34, 7), stuff.light)
            + solid("M0-5L8 6L0 16L-8 6z", jewel, depth=2, stroke_width=3))


def hammer(head=STEEL):
    return group(solid(box(-6, -20, 12, 72, 5), TIMBER, depth=4),
                 solid(box(-30, -42, 60, 32, 6), head, line("M-17-42v32M17-42v32", head.shade, 3)), rotate=40, x=-3,
                 y=3, scale=0.96)


def axe(head=STEEL):
    return group(solid(box(-5, -46, 11, 98, 5), TIMBER, depth=4),
                 solid("M-10-34H6Q18-34 26-46Q48-18 26 12Q18-8 6-10H-10z", head, gleam("M28-32q8 14 0 28")),
                 rotate=30, x=-8, y=2)


def spear(turn=45, head=STEEL):
    return group(bar("M0 56V-20", TIMBER.base, 6), solid("M0-62Q20-32 0-16Q-20-32 0-62z", head, depth=5),
                 solid(box(-9, -20, 18, 8), GOLD, depth=2), rotate=turn)


def tower(stuff=STONE):
    return (solid("M-22-14H22L27 43H-27z", stuff, line("M-18 4h9M8 14h10M-22 24h7", stuff.shade, 4))
            + solid("M-32-42H-18V-32H-7V-42H7V-32H18V-42H32V-12H-32z", stuff)
            + path("M-9 43V29a9 9 0 0 1 18 0V43z", WOOD.base) + path(box(-4, -3, 8, 13), GOLD.base, stroke_width=2.5))


def castle(roof=SKY):
    turret = (solid(box(20, -10, 22, 51, 2), STONE, flat(box(28, 2, 6, 12, 3), INK), depth=5)
              + solid("M16-8L31-36L46-8z", roof, depth=4))
    return (solid("M-22 41V-22H22V41z", STONE) + solid("M-19-18L0-47L19-18z", roof, depth=4) + turret
            + group(turret, x=-62) + path("M-11 41V24a11 11 0 0 1 22 0V41z", WOOD.base)
            + path(box(-4, -10, 8, 13), GOLD.base, stroke_width=2.5))


def house(roof=RED):
    return (solid(box(16, -38, 13, 26, 2), STONE, depth=4) + solid("M-32-4L0-30L32-4V40H-32z", PAPER)
            + solid("M0-43L46-3L37 7L0-24L-37 7L-46-3z", roof, depth=4)
            + path("M-11 40V19a11 11 0 0 1 22 0V40z", WOOD.base) + path(oval(0, -6, 5), GOLD.base, stroke_width=3))


def wall(stuff=STONE):
    joints = line("M-44-6H44M-44 14H44M-14-6V14M16-6V14M0 14V36M-28 14V36M30 14V36", stuff.shade, 3.5)
    return solid("M-43-32H-23V-19H-10V-32H10V-19H23V-32H43V36H-43z", stuff, joints)


def helmet(plume=SKY, stuff=STEEL):
    return (solid("M-4-24C-10-50 30-52 40-24Q22-34 10-22z", plume, depth=4)
            + solid("M-33 6C-33-38 33-38 33 6V34L0 44L-33 34z", stuff, flat("M-25 2H25V13H6V34H-6V13H-25z", INK),
                    line("M0-26V-4", GOLD.shade, 6)))


def armour(stuff=STEEL):
    skirt = solid("M-22 16H22L33 40Q0 50-33 40z", stuff, ink("M-10 22L-13 46M10 22L13 46"), depth=4)
    plate = solid("M-14-38Q0-26 14-38L30-30Q34 0 21 20H-21Q-34 0-30-30z", stuff, flat("M0-40H40V24H0z", stuff.shade),
                  line("M-16-36Q0-18 16-36", GOLD.base, 6), gleam("M-18-12q0 12 5 19"))
    pauldron = solid("M27-22H46L44-6L29-10z", stuff, depth=3) + solid("M19-36C38-44 49-30 47-17Q26-16 19-36z", GOLD,
                                                                      depth=4)
    return (skirt + plate + solid(box(-25, 15, 50, 10), WOOD, depth=2)
            + path(box(-6, 13, 12, 14), GOLD.base, stroke_width=3)
            + mirrored(pauldron) + solid("M0-16L8-5L0 6L-8-5z", SKY, depth=2, stroke_width=3))


def horseshoe(stuff=STEEL):
    return solid("M-34-40H-12V-30C-28-4-22 22 0 22C22 22 28-4 12-30V-40H34V-28C54 8 36 43 0 43C-36 43-54 8-34-28z",
                 stuff, mirrored(dot(29, -14, 3), dot(31, 7, 3), dot(18, 27, 3)), depth=4)


def horse(stuff=TIMBER, mane=WOOD):
    return (solid("M-2-38C-38-38-48 6-42 42H-10z", mane)
            + solid("M-4-46L8-32C24-26 30-10 44 4Q46 20 30 21Q20 12 8 9Q8 26 20 42H-28C-32 10-26-20-8-30z", stuff,
                    line("M32-10L20 14M-10-22L6 8", RED.base, 5), dot(12, -15, 4), dot(36, 8, 2.2)))


def goblin(skin=GREEN):
    return (mirrored(solid("M22-14L47-26Q46 6 26 12z", skin, depth=4))
            + solid(oval(0, 3, 32, 34), skin, mirrored(path("M5-2L23-11Q24 6 12 5z", GOLD.base, stroke_width=3)),
                    path("M-16 17H16Q0 36-16 17z", INK, stroke_width=2), mirrored(flat("M5 17h8l-4 8z", WHITE))))


def ogre(skin=CRIMSON):
    return (mirrored(solid("M14-22Q34-24 32-45C52-28 44-6 26-4z", BONE, depth=4))
            + solid("M-30-6C-30-38 30-38 30-6L35 22Q32 43 0 43Q-32 43-35 22z", skin,
                    mirrored(path("M5 2L23-8Q23 9 12 8z", GOLD.base, stroke_width=3)), ink("M-20 28H20", 4))
            + mirrored(path("M11 28L18 13L23 28z", WHITE, stroke_width=3)))


def scroll(emblem="", stuff=PAPER):
    return (solid(box(-29, -34, 58, 68), stuff) + solid(box(-38, -44, 76, 15, 7), stuff, depth=5)
            + solid(box(-38, 29, 76, 15, 7), stuff, depth=5) + emblem)


def book(cover=BLUE, emblem=""):
    return (solid(box(-34, 10, 68, 34, 8), PAPER, ink("M-22 35H34", 2), depth=2)
            + solid("M-26-44H35V27H-24Q-34 27-35 34V-35Q-35-44-26-44z", cover, line("M-23-44V27", cover.shade, 4))
            + emblem)


def flask(stuff=GREEN):
    return (solid("M-10-32H10V-16A30 30 0 1 1-10-16z", ICE, flat("M-34 6Q-16-2 0 5T34 4V50H-34z", stuff.base),
                  flat("M34 10Q24 40-14 38L0 50H34z", stuff.shade), dot(6, 20, 5, stuff.light),
                  dot(-8, 28, 3, stuff.light), gleam("M-21 10q0-10 8-15"), depth=3)
            + solid(box(-9, -46, 18, 13), TIMBER, depth=3) + solid(box(-16, -36, 32, 9), ICE, depth=2))


def key(stuff=GOLD, jewel=None):
    return group(solid("M-6-10H6V22H20V32H6V39H23V51H-6z", stuff, depth=3),
                 solid(oval(0, -28, 23), stuff), path(oval(0, -28, 9), jewel.base if jewel else INK), rotate=-45, x=-1,
                 y=2, scale=0.92)


def wheat():
    ear = "".join(group(mirrored(solid("M0 0Q20-2 20-22Q0-22 0 0z", GOLD, depth=4)), y=y) for y in (-10, 8, 26))
    return group(bar("M0 50V-20", GOLD.shade, 3), solid("M0-52Q15-34 0-20Q-15-34 0-52z", GOLD, depth=4), ear,
                 rotate=25)


def leaf(stuff=LEAF):
    return solid("M-32 32C-50-20 0-38 40-40C44 10 16 48-32 32z", stuff) + ink("M-40 40L16-16M-10 10H12M-10 10V-10")


def bomb():
    return (bar("M14-20Q22-42 32-32", PAPER.shade, 3) + at(14, -18, 1, solid(box(-10, -8, 20, 16), IRON), turn=35)
            + solid(oval(-6, 11, 33), IRON, gleam("M-27 6q3-12 14-16", 5), depth=9)
            + solid(burst(14, 7, 7, 34, -33), AMBER, depth=1, stroke_width=3))


def blast(outer=ORANGE, inner=GOLD):
    return solid(burst(47, 27, 9), outer, flat(burst(29, 16, 9, turn=20), inner.base), dot(0, 0, 9, WHITE), depth=3)


def eye(iris=SKY):
    return solid("M-46 0Q0-54 46 0Q0 54-46 0z", SNOW, solid(oval(0, 0, 20), iris), dot(0, 0, 9), dot(-6, -7, 5, WHITE))


def fist(stuff=SKIN):
    return (solid("M-32-22Q-32-36-18-34Q-10-44 0-36Q10-42 18-32Q34-34 34-18V6Q32 20 20 26H-20Q-36 14-32-22z", stuff,
                  ink("M-17-32V-12M0-34V-12M17-30V-12M-32-6H2Q10 6-10 9"))
            + solid(box(-25, 24, 50, 19), BLUE, depth=4))


def gear(stuff=STEEL):
    teeth = through(polar(r, i * 45 + turn) for i in range(8) for r, turn in ((33, -15), (45, -9), (45, 9), (33, 15)))
    return solid(teeth + oval(0, 0, 14), stuff, depth=5)


def cycle(stuff=SNOW):
    return solid("M8-46L36-25L8-6V-17C-34-20-30 28 2 26Q22 24 24 4H42C40 56-42 56-42 2Q-38-36 8-35z", stuff, depth=4)


def pouch(stuff=TIMBER, emblem=None):
    return (solid("M-12-18L-24-40Q0-48 24-40L12-18C48 0 52 43 0 43C-52 43-48 0-12-18z", stuff)
            + bar("M-14-19H14", RED.base, 4) + (at(0, 14, 0.42, coin()) if emblem is None else emblem))


def trophy():
    return (mirrored(bar("M24-30H39Q40-4 18 0", GOLD.shade, 4)) + solid(box(-6, 8, 12, 24), GOLD, depth=3)
            + solid("M-27-42H27C28 0 16 14 0 14C-16 14-28 0-27-42z", GOLD, flat(burst(14, 7, y=-17), GOLD.shade))
            + solid(box(-24, 29, 48, 15), WOOD, depth=4))


def chest(opened=False, stuff=TIMBER, band=GOLD, coins=True):
    """Shut, or open on its coins; open without `coins`, on the dark of its inside."""
    straps = mirrored(path("M21-50H32V50H21z", band.base, stroke_width=3))
    body = solid(box(-41, 0, 82, 39, 5), stuff, line("M-41 20H41", stuff.shade, 3), straps)
    if opened:
        hoard = "".join(at(x, y, 0.3, coin()) for x, y in ((-24, -3), (24, -3), (-8, -12), (10, -9), (0, 0)))
        top = solid("M-38 2L-43-30Q-42-43-28-43H28Q42-43 43-30L38 2z", stuff, straps,
                    path("M-32 2L-35-28H35L32 2z", WOOD.shade, stroke_width=3))
        top += hoard + twinkle(22, -22, 12) if coins else ""
    else:
        top = solid("M-43 3V-10Q-43-35-20-35H20Q43-35 43-10V3z", stuff, line("M-43-15H43", stuff.shade, 3), straps)
    return body + top + solid(box(-10, 3 if opened else -7, 20, 23, 6), band, depth=3) + ink(
        "M0 11v7" if opened else "M0 1v7", 5)


def badged(subject, mark):
    """A thing with a smaller sign at its lower right: what it is, and what happens to it."""
    return at(-6, -5, 0.86, subject) + at(24, 23, 0.52, mark)
