"""The castle: a keep in a stockade at first, a many-towered palace at last. Its trait shows in its roofs and top."""
from kit.palette import BLUE, GOLD, INK, STEEL, STONE, WOOD, Material, material
from kit.svg import circle, group, line, path, rect, rod

from .sketch import (FLAT, MAGIC, MARBLE, PLANK, PLASTER, SLATE, THIN, TILE, banner, barrel, bricks, crystal, door,
                     flag, slit, square, timbers, torch)
from .walls import stake

ROYAL, GUILD, ARMOUR, ASSASSIN = range(4)
ROOFS = (SLATE, TILE, material("#3fc4bd"), Material("#565a86", "#383a60", "#8a90bd"))
DUSK_STONE = Material("#b4b2c4", "#84819f", "#d9d8e4")


def crane(sketch, u, v, z):
    """The builders' jib, lifting a dressed stone."""
    sketch.put(u, v, z, rod("M0 0V-50M-16 -44L44 -58M0 -26L24 -53", PLANK.base, 4, 2.2), line("M42 -57v22", INK, 2),
               rect(33, -36, 18, 14, STONE.light, 2, **THIN), circle(0, -14, 10, PLANK.light, **THIN),
               line("M-10 -14h20M0 -24v20M-7 -21l14 14M7 -21l-14 14", WOOD.base, 1.8),
               rect(-22, -46, 11, 13, STONE.shade, 2, **THIN), height=62)


def royal_top(sketch, z, half):
    sketch.cone(0, 0, z + 4, half, 44, SLATE)
    sketch.put(0, 0, z + 38, path("M-12 0l-4 -19l9 7l7 -13l7 13l9 -7l-4 19q-12 5 -24 0z", GOLD.base, stroke_width=2.5),
               line("M-10 -4q10 4 20 0", GOLD.shade, 2.5), circle(0, -9, 2.6, "#e8445c", **FLAT), height=27)


def armour_top(sketch, z, half):
    sketch.drum(0, 0, z, half - 8, 10, STEEL, 0.7, False)
    sketch.put(0, 0, z + 16, line("M-24 -20a24 8 0 0 1 48 0", GOLD.base, 3),
               group(crystal(MAGIC, BLUE.base), scale=1.25), rod("M-24 -20a24 8 0 0 0 48 0", GOLD.base, 2.5, 1.6),
               height=52)


def assassin_top(sketch, z, half):
    sketch.pyramid(0, 0, z + 2, half - 5, 50, ROOFS[ASSASSIN])
    dagger = (path("M-3 4V-14l3 -8l3 8V4z", STEEL.base, **THIN) + rod("M-6 5h12M0 5v7", GOLD.base, 2, 1.6))
    sketch.put(0, 0, z + 54, group(dagger, rotate=-38), group(dagger, rotate=38), height=22)


def tattered_flag(colour, height):
    """A ragged pennant, torn to three tongues."""
    return (line(f"M0 0V{-height}", INK, 3) +
            group(path("M0 0q9 -3 22 2l-6 4l8 3l-9 2l5 5q-10 1 -20 -3z", colour, **THIN), y=3 - height))


def stone_pile():
    """Dressed blocks waiting for the masons, and a mallet left on top."""
    blocks = "".join(rect(x, y, 15, 10, STONE.light, 1.5, **THIN) for x, y in ((-22, -10), (-6, -10), (10, -10),
                                                                                (-14, -20), (2, -20)))
    return blocks + rod("M-8 -20l14 -14", WOOD.base, 2.6, 1.6) + rect(2, -40, 12, 7, WOOD.shade, 2, **THIN)


def ballista():
    """A bolt thrower on a trestle, its bow drawn."""
    return (rod("M-16 0l8 -18M16 0l-8 -18M-18 0h36", WOOD.base, 3, 1.8) +
            rod("M-22 -20h40", PLANK.base, 4, 1.8) + line("M-20 -32L-16 -20L-20 -8", INK, 1.4) +
            rod("M-20 -34q10 14 0 28", STEEL.shade, 3, 1.6) + path("M18 -23l9 3l-9 3z", STEEL.base, **THIN))


YARD_PIECES = {GUILD: stone_pile, ARMOUR: ballista}
TOPS = (royal_top, lambda sketch, z, _: crane(sketch, 0, 0, z), armour_top, assassin_top)


def stockade(sketch):
    sketch.shadow(104)
    sketch.plane(square(0, 0, 0, 50), "#cfae74", **FLAT)
    steps = range(-50, 51, 10)
    for along in steps:
        stake(sketch, along, -50, 28)
        stake(sketch, -50, along, 28)
    deck = sketch.keep(-10, -10, 0, 27, 98)
    sketch.box(-10, -10, deck, 17, 17, 20, PLASTER, timbers)
    sketch.pyramid(-10, -10, deck + 20, 22, 36, SLATE)
    sketch.put(-10, -10, deck + 54, flag(height=26), height=30)
    sketch.battlements(-10, -10, deck, 31, 31, STONE, True)
    for u in (-22, 2):
        sketch.on_lit(u, 17, 62, slit())
    sketch.on_shaded(17, -10, 80, banner(length=30))
    sketch.box(-6, 25, 0, 15, 8, 34, STONE, bricks)
    sketch.gable(-6, 24, 34, 15, 9, 16, SLATE, STONE, False, 3)
    sketch.on_lit(-6, 33, 0, door(17, 27))
    sketch.put(32, -22, 0, barrel())
    for along in (-50, -40, -30, -20):
        stake(sketch, along, 50, 18)
    sketch.put(-14, 52, 0, torch(), scale=1.5)
    for along in steps[:-1]:
        stake(sketch, 50, along, 22)
    for along in (40, 50):
        stake(sketch, along, 50, 18)
    sketch.muzzle = sketch.at(0, 0, deck + 14)


def castle(sketch, level, option):
    if level == 1:
        return stockade(sketch)
    roof, cloth = ROOFS[option], ROOFS[option].shade if option == ASSASSIN else BLUE.base
    stone = DUSK_STONE if option == ASSASSIN else MARBLE if level >= 4 else STONE
    wall, half, gilt = 32 + 6 * level, 48, GOLD.base if level >= 4 else None

    def turret(u, v, height, radius=17, z=0, roofed=level >= 3):
        sketch.drum(u, v, z, radius, height, stone)
        sketch.put(u, v, z + height - 32, group(slit(8, 14), x=-4))
        sketch.drum(u, v, z + height - 7, radius + 3, 7, GOLD if level == 5 else stone, finish=False)
        if not roofed:
            sketch.crown(u, v, z + height, radius, stone, False, 6)
            sketch.crown(u, v, z + height, radius, stone, True, 6)
        elif option == GUILD:
            sketch.pyramid(u, v, z + height + 2, radius - 3, radius * 1.9, roof)
        else:
            spire = radius * (2.9 if option == ASSASSIN else 2.3)
            sketch.cone(u, v, z + height, radius + 6, spire, roof, MAGIC if option == ARMOUR else gilt)
            if (level == 5 or option in (ROYAL, ASSASSIN)) and z == 0 and u != v:
                if option == ASSASSIN:
                    sketch.put(u, v, z + height + spire, tattered_flag(cloth, 22), height=26)
                else:
                    sketch.alive("flag", u, v, z + height + spire, flag(cloth, 20), height=26, colour=cloth,
                                 tall=20)

    sketch.shadow(120)
    sketch.box(0, 0, 0, half, half, wall, stone, bricks)
    sketch.plane(square(0, 0, wall, half - 9), "#b9ab98", **FLAT)
    sketch.battlements(0, 0, wall, half, half, stone, False)
    if level >= 4:
        turret(-42, 22, 42 + level * 8, 13, wall)
        turret(22, -42, 42 + level * 8, 13, wall)
    size = 22 + level
    deck = sketch.keep(-6, -6, wall, size, 44 + 9 * level, stone)
    for z in range(wall + 22, deck - 24, 26):
        for along in ((-6,) if level < 3 else (-17, 5)):
            sketch.on_lit(along, size - 6, z, slit())
            sketch.on_shaded(size - 6, along, z, slit())
    top = deck
    if level == 5:
        sketch.drum(-6, -6, deck, 24, 34, stone)
        sketch.put(-6, -6, deck + 2, group(slit(), x=-11), group(slit(), x=7, y=1))
        sketch.drum(-6, -6, deck + 30, 28, 6, GOLD, finish=False)
        top += 36
    TOPS[option](sketch, top + 6, size + 2)
    sketch.battlements(-6, -6, deck, size + 4, size + 4, stone, True)
    turret(-half, half, wall + 22)
    turret(half, -half, wall + 22)
    for along in (-24, -8, 8, 24):
        sketch.box(along, half - 4.6, wall, 4.6, 4.6, 9, stone, **THIN)
        sketch.box(half - 4.6, along, wall, 4.6, 4.6, 9, stone, **THIN)
    for along in ((0,) if level < 4 else (-13, 12)):
        sketch.on_shaded(half, along, wall - 7, banner(cloth, wall - 18))
    sketch.box(-4, half + 10, 0, 15, 8, 3, stone, **THIN)
    if level >= 3:
        sketch.box(-4, half + 3, 3, 20, 4, wall - 4, stone)
        sketch.gable(-4, half + 1, wall - 1, 20, 6, 17, roof, stone, False, 3)
    front = half + (7 if level >= 3 else 0)
    sketch.on_lit(-4, front, 3, door(22, 31, gilt or stone.light))
    sketch.put(-24, front + 2, 20, torch())
    turret(half, half, wall + 12)
    if option in YARD_PIECES:
        sketch.put(half + 18, 8, 0, YARD_PIECES[option](), scale=1.1 + 0.05 * level)
    sketch.muzzle = sketch.at(0, 0, deck + 14)
