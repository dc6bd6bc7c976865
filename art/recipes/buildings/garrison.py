"""The barrack and the archery range. Each troop kind has its roof, its sign and its gear in the yard."""
from kit.palette import BLUE, GOLD, INK, STEEL, STONE, WOOD, material
from kit.svg import circle, ellipse, group, line, path, rect, rod

from .sketch import (DARK, FLAT, IRON, PLANK, PLASTER, SLATE, THATCH, THIN, TILE, banner, barrel, boards, bricks, door,
                     fire, flag, logs, shield, slit, square, timbers, torch, window)

YARD = material("#d9b97e")
# Weapons stand on the origin, about 40 tall.
SWORD = (path("M-3.5 -10V-34l3.5 -7l3.5 7v24z", STEEL.base, **THIN) + rod("M-7 -10h14M0 -9v8", GOLD.base, 2, 1.6))
SPEAR = rod("M0 0V-34", PLANK.base, 2, 1.6) + path("M0 -48l5 11l-5 5l-5 -5z", STEEL.base, **THIN)
FLAIL = (rod("M-4 0V-34", PLANK.base, 2.5, 1.6) + line("M-4 -35q8 -8 11 2", INK, 2) +
         path("M8 -37l3 5l6 -1l-2 6l4 4l-6 1l-1 6l-4 -4l-5 3v-6l-5 -3l5 -3v-6z", IRON.light, **THIN))
AXE = (rod("M0 0V-40", WOOD.base, 2.5, 1.6) +
       path("M0 -34l9 -7q7 10 0 20l-9 -7l-9 7q-7 -10 0 -20z", STEEL.base, **THIN))
LONGBOW = line("M-4 -44V0", INK, 1.5) + rod("M-4 -44q20 22 0 44", PLANK.base, 2.5, 1.6)
CROSSBOW = (line("M-15 -24L0 -14L15 -24", INK, 1.5) + rod("M0 -2V-36", PLANK.base, 3.5, 1.6) +
            rod("M-15 -24q15 -16 30 0", STEEL.shade, 2.5, 1.6))
ANTLERS = (rod("M-3 -16q-12 -6 -11 -22M-11 -24l-8 -3M-13 -30l6 -6M3 -16q12 -6 11 -22M11 -24l8 -3M13 -30l-6 -6",
               PLASTER.base, 2, 1.6) + path("M-7 -18h14l-4 15h-6z", PLASTER.base, **THIN))
FIRE_ARROW = rod("M0 0V-26", PLANK.base, 2, 1.6) + path("M-5 1l5 -8l5 8z", TILE.base, **THIN) + group(fire(), y=-22)
MELEE = ((SWORD, SLATE), (SPEAR, material("#3fb8a8")), (FLAIL, material("#8388ad")), (AXE, material("#d9763a")))
RANGED = ((LONGBOW, material("#55b85e")), (CROSSBOW, SLATE), (ANTLERS, material("#a8a048")), (FIRE_ARROW, TILE))


def sign(weapon, rim):
    return circle(0, 0, 16, rim, stroke_width=2.5) + circle(0, 0, 12, BLUE.shade, **FLAT) + group(
        group(weapon, y=22), rotate=0 if weapon is ANTLERS else 30, scale=0.8)


def yard(sketch):
    sketch.plane(square(0, 0, 0, 40), YARD.base, stroke=YARD.base, stroke_width=10)
    sketch.shadow(66)


def tent(sketch, u, v, radius, stuff):
    sketch.drum(u, v, 0, radius, 26, PLASTER, finish=False)
    sketch.put(u, v, -radius * 0.46, group(path("M-10 0L0 -25L10 1z", DARK, **THIN), x=-6))
    sketch.cone(u, v, 27, radius + 6, 42, stuff)
    step = (radius + 6) / 3.3
    sketch.put(u, v, 27, *(circle(i * step, (radius + 6) / 2 * (1 - (i / 3.3) ** 2) ** 0.5, 4, GOLD.base,
                                  stroke_width=1.6) for i in range(-3, 4)))
    sketch.put(u, v, 67, flag(height=22), height=26)


def rack(sketch, u, v, weapon, count):
    sketch.beam((u, v - 15, 16), (u, v + 15, 16), WOOD.base, 3)
    for i in range(count):
        sketch.put(u + 3, v + 11 * (i - (count - 1) / 2), 0, weapon, scale=0.85)


def dummy():
    return (rod("M0 0V-26M-11 -20h22", WOOD.base, 2.5, 1.8) + rect(-6, -25, 12, 16, THATCH.base, 4, **THIN) +
            circle(0, -30, 6, THATCH.light, **THIN) + path("M-7 -31a7 7 0 0 1 14 0z", STEEL.base, **THIN))


# Each kind of soldier drills with its own gear in the yard, so that the pick shows in the outline and not in the roof.
def shield_pell():
    """A dummy under a crossbar hung with shields, and the company's standard above."""
    return (rod("M0 0V-58M-17 -36h34", WOOD.base, 3, 1.8) + group(flag(BLUE.base, 22), y=-56) +
            group(shield(), x=-15, y=-28, scale=0.8) + group(shield(BLUE.shade), x=15, y=-28, scale=0.8) +
            group(dummy(), scale=0.8))


def pike_barrier():
    """A log bristling with crossed, sharpened stakes."""
    stakes = "".join(rod(f"M{x - 10} 0L{x + 10} -30M{x + 10} 0L{x - 10} -30", PLANK.base, 2.4, 1.6) +
                     path(f"M{x + 10} -30l3 -7l-6 2zM{x - 10} -30l-3 -7l6 2z", STEEL.base, **THIN)
                     for x in (-16, 0, 16))
    return stakes + rect(-28, -19, 56, 7, WOOD.base, 3.5, **THIN) + circle(-28, -15.5, 3.5, PLANK.light, **THIN)


def flail_gallows():
    """A post and beam from which a great spiked ball swings on its chain."""
    ball = path("M0 -9l3 5l6 -1l-2 6l5 4l-6 1l-1 6l-5 -3l-5 3l-1 -6l-6 -1l5 -4l-2 -6l6 1z", IRON.light, **THIN)
    return (rod("M-10 0V-56h30M-10 -44l10 -12", WOOD.base, 3.5, 2) + line("M18 -56v22", INK, 2) +
            circle(18, -26, 9, IRON.base, **THIN) + group(ball, x=18, y=-26, scale=1.3) +
            rect(-16, -4, 12, 5, STONE.base, 1.5, **THIN))


def chopping_block():
    """A stump with an axe bitten into it, beside a stack of split logs."""
    stack = "".join(circle(x, y, 5.5, PLANK.light, **THIN) + circle(x, y, 2, PLANK.shade, **FLAT)
                    for x, y in ((-30, -5), (-19, -5), (-8, -5), (-25, -14), (-14, -14), (-20, -23)))
    axe = group(AXE, x=9, y=-14, rotate=-30, scale=0.8)
    return (stack + path("M0 0v-14q10 -4 20 0v14q-10 4 -20 0z", WOOD.base, **THIN) +
            ellipse(10, -14, 10, 3.5, PLANK.light, **THIN) + axe)


DRILL_GEAR = (shield_pell, pike_barrier, flail_gallows, chopping_block)


def target():
    rings = "".join(ellipse(0, -20, radius * 0.85, radius, colour, **FLAT)
                    for radius, colour in ((9, TILE.base), (5.5, "#ffffff"), (2.8, TILE.base)))
    return (rod("M-7 0l5 -16M7 0l-5 -16", WOOD.base, 2, 1.6) + ellipse(2, -20, 11.5, 13, THATCH.shade, **THIN) +
            ellipse(0, -20, 11.5, 13, "#ffffff", **THIN) + rings + line("M0 -20l-13 -4", INK, 2))


def barrack(sketch, level, option):
    weapon, roof = MELEE[option]
    yard(sketch)
    if level == 1:
        tent(sketch, -10, -8, 38, roof)
        sketch.put(-24, 36, 0, rod("M0 0V-34", WOOD.base, 3, 2), group(sign(weapon, PLANK.base), y=-42))
        sketch.put(8, 38, 0, rod("M0 0v-12", WOOD.base, 2, 1.6), group(torch(), y=-10))
    else:
        height, stuff = (38, PLANK) if level == 2 else (52, STONE)
        if level == 3:
            deck = sketch.keep(18, -26, 0, 15, 100)
            sketch.put(18, -26, deck, flag(height=36), height=40)
            sketch.battlements(18, -26, deck, 19, 19, STONE, True)
            sketch.on_shaded(33, -26, 62, slit())
        sketch.box(-10, 0, 0, 26, 34, 9, STONE)
        sketch.box(-10, 0, 9, 26, 34, height - 9, stuff, logs if level == 2 else bricks)
        for v in (-20, 0, 20):
            sketch.on_shaded(16, v, height - 24, slit(8, 13))
        sketch.gable(-10, 0, height, 26, 34, 34, roof, stuff, False)
        sketch.on_lit(-10, 34, 0, door(19, 27, stuff.light))
        for u in (-29, 9):
            sketch.on_lit(u, 34, 36 if level == 3 else 24, banner() if level == 3 else group(shield(), scale=0.6))
        sketch.put(-10, 39, height + 12, sign(weapon, GOLD.base if level == 3 else PLANK.light))
        if level == 2:
            sketch.put(-10, -26, height + 33, flag(height=26), height=30)
    rack(sketch, 36, -8, weapon, 2 if level == 1 else 3)
    sketch.put(34, 30, 0, DRILL_GEAR[option](), scale=1 + 0.08 * (level - 1))


def archery_range(sketch, level, option):
    weapon, roof = RANGED[option]
    yard(sketch)
    if level == 1:
        sketch.box(-4, -32, 0, 28, 2, 40, PLANK, boards)
        sketch.put(-14, -16, 0, barrel())
        for u in (-30, 22):
            sketch.beam((u, -4, 0), (u, -4, 42))
        sketch.gable(-4, -19, 42, 28, 15, 20, roof, PLANK)
        sketch.put(22, -2, 18, torch())
        sketch.put(0, -6, 58, sign(weapon, PLANK.base), height=20)
    else:
        height = 40 if level == 2 else 46
        tall = 70 if level == 2 else 100
        sketch.box(-24, -20, 0, 14, 16, tall, PLANK if level == 2 else STONE, boards if level == 2 else bricks)
        sketch.on_lit(-24, -4, 0, door())
        sketch.on_lit(-24, -4, tall - 30, slit())
        if level == 3:
            sketch.box(-24, -20, tall - 6, 19, 20, 13, PLANK, boards)
        sketch.pyramid(-24, -20, tall + 7 * (level == 3), 21, 32, roof)
        sketch.put(-24, -20, tall + 31 + 7 * (level == 3), flag(height=22), height=26)
        sketch.box(14, -20, 0, 24, 16, height, PLASTER, timbers)
        for u in (3, 25):
            sketch.on_lit(u, -4, 15, window(11))
        sketch.gable(15, -20, height, 22, 16, 24, roof, PLASTER)
        sketch.on_shaded(38, -20, height - 6, banner())
        sketch.put(16, -8, height + 20, sign(weapon, GOLD.base if level == 3 else PLANK.light))
    for u in (-28, 0, 28)[:2 if level == 1 else 3]:
        sketch.put(u, 33, 0, target())
    YARD_PIECES[option](sketch, level)


# Each kind of shooter keeps its own gear in the yard, so that the pick shows in the outline and not in the roof alone.
def bow_rack(sketch, level):
    rack(sketch, 38, 10, LONGBOW, 2 if level == 1 else 3)


def crossbow_stand(sketch, level):
    stand = rod("M-6 0l6 -22l6 22M0 -22v-4", WOOD.base, 2.5, 1.6)
    sketch.put(38, 10, 0, stand + group(CROSSBOW, y=-14, rotate=90, scale=0.9), scale=1 + 0.1 * level)


def trophy_post(sketch, level):
    post = rod("M0 0V-30", WOOD.base, 3, 1.8) + ellipse(0, -12, 9, 6, "#b07a48", **THIN)
    sketch.put(40, 12, 0, post + group(ANTLERS, y=-22, scale=0.9), scale=0.8 + 0.05 * level)


def brazier(sketch, level):
    bowl = (rod("M-7 0l4 -14M7 0l-4 -14", IRON.shade, 2.2, 1.6) +
            path("M-11 -15h22q-2 9 -11 9q-9 0 -11 -9z", IRON.base, **THIN) + group(fire(1.1), y=-14))
    sketch.put(38, 10, 0, bowl, scale=1 + 0.1 * level)
    sketch.put(26, 16, 0, barrel(), scale=0.8)


YARD_PIECES = (bow_rack, crossbow_stand, trophy_post, brazier)
