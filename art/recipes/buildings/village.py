"""What earns silver: houses, the windmill and its fields."""
from kit.palette import BLUE, GOLD, INK, STONE, WOOD, Material, material
from kit.svg import circle, ellipse, group, line, path, rect, rod

from .sketch import (EARTH, FLAT, IRON, MAGIC, MARBLE, PLANK, PLASTER, SLATE, THATCH, THIN, TILE, barrel, boards,
                     bricks, crystal, door, fire, flag, logs, sack, slit, square, timbers, window)

GREEN_ROOF = material("#62b858")
POWDER = Material("#8a7f92", "#625a76", "#b4aab8")


def flowers():
    return rect(-8, 0, 16, 4, WOOD.base, 1, stroke_width=1.5) + "".join(
        circle(x, -1, 2.4, colour, **FLAT) for x, colour in ((-5, "#ff7a9c"), (0, "#ffffff"), (5, "#ff7a9c")))


def chimney(sketch, u, v, z, height):
    sketch.box(u, v, z, 4.5, 4.5, height, STONE, **THIN)
    sketch.box(u, v, z + height, 6, 6, 4, STONE, **THIN)
    sketch.plane(square(u, v, z + height + 4, 3), INK, **FLAT)


def house(sketch, level, _):
    sketch.shadow(52)
    if level == 1:
        sketch.box(0, 0, 0, 22, 17, 28, PLANK, logs)
        sketch.on_lit(-9, 17, 0, door(12, 19))
        sketch.on_lit(11, 17, 8, window(10))
        sketch.gable(0, 0, 28, 22, 17, 24, THATCH, PLANK)
        sketch.on_shaded(22, 0, 10, window(11))
        sketch.put(31, -10, 0, sack())
    elif level == 2:
        sketch.box(0, 0, 0, 24, 19, 8, STONE)
        sketch.box(0, 0, 8, 24, 19, 30, PLASTER, timbers)
        sketch.on_lit(-10, 19, 0, door(13, 23))
        sketch.on_lit(11, 19, 14, window(11), flowers())
        sketch.gable(0, 0, 38, 24, 19, 27, TILE, PLASTER)
        sketch.on_shaded(24, 0, 16, window(12, BLUE.shade))
        sketch.on_shaded(24, 0, 46, circle(0, 0, 4, WOOD.shade, **THIN))
        chimney(sketch, -12, 5, 56, 16)
        sketch.put(33, -10, 0, barrel())
    else:
        sketch.box(0, 0, 0, 22, 18, 30, STONE, bricks)
        sketch.on_lit(-8, 18, 0, door(13, 21, STONE.light))
        sketch.on_lit(12, 18, 9, slit(8, 13))
        sketch.on_shaded(22, 0, 9, window(11))
        sketch.box(0, 0, 30, 26, 22, 32, PLASTER, timbers)
        for u in (-11, 11):
            sketch.on_lit(u, 22, 38, window(11), flowers())
        sketch.gable(0, 0, 62, 26, 22, 32, SLATE, PLASTER)
        sketch.on_shaded(26, 0, 39, window(12, TILE.shade))
        sketch.on_shaded(26, 0, 66, slit(9, 13))
        sketch.box(6, 17, 68, 7, 4, 13, PLASTER, **THIN)
        sketch.on_lit(6, 21, 70, slit(7, 10))
        sketch.gable(6, 14, 81, 7, 7, 9, SLATE, PLASTER, False, 2)
        chimney(sketch, -17, 4, 88, 14)
        sketch.put(32, -8, 0, barrel())


def sails(length, count, cloth, shape):
    blade = rod(f"M0 0V{-length}", WOOD.base, 2.5, 1.8)
    if shape == "swept":
        blade += path(f"M1 -10V{-length}Q30 {-length * .7:g} 1 -10z", cloth, **THIN)
        blade += circle(0, -length, 3.5, MAGIC, stroke_width=1.5)
    else:
        hem = "l-4 8l4 5l-5 8l5 6V-14" if shape == "ragged" else "L14 -14"
        blade += path(f"M2 -14V{-length}h16{hem}z", cloth, **THIN)
        blade += line("".join(f"M3 {-y}h10" for y in range(22, length - 3, 9)), INK, 1.3, opacity=0.35)
    blades = "".join(group(blade, rotate=35 + 360 * i / count) for i in range(count))
    return blades + circle(0, 0, 5.5, GOLD.base, **THIN)


def mill_yard(sketch, option):
    """What stands about a windmill to show its trait."""
    if option == 0:
        coins = "".join(ellipse(x, y, 6, 3.4, GOLD.base, stroke_width=1.6)
                        for x, y in ((-6, 0), (6, 1), (0, -3), (-6, -4), (0, -7), (0, -11)))
        sketch.put(-8, 30, 0, sack())
        sketch.put(30, 2, 0, sack())
        sketch.put(30, 18, 0, coins)
    elif option == 1:
        keg = barrel(TILE) + circle(0, -6, 3, "#ffffff", **FLAT)
        sketch.put(-8, 30, 0, keg)
        sketch.put(32, 0, 0, keg)
        sketch.put(30, 18, 0, circle(0, -8, 9, IRON.shade, **THIN), circle(-3, -11, 2, IRON.light, **FLAT),
                   line("M3 -16q2 -5 6 -5", INK, 2), group(fire(0.45), x=10, y=-19))
    elif option == 2:
        pumpkin = (ellipse(0, -7, 10, 8, "#f58b2e", **THIN) + ellipse(0, -7, 4, 8, "none", stroke_width=1.2) +
                   rod("M0 -15l2 -3", GREEN_ROOF.base, 1.5, 1.2))
        sketch.put(-8, 30, 0, pumpkin)
        sketch.box(30, 4, 0, 7, 11, 12, THATCH, logs, **THIN)
        sketch.put(30, 4, 12, path("M-11 -9l6 1q3 -9 9 -6l5 2l-4 2q0 9 -9 9z", IRON.shade, **THIN),
                   circle(2, -11, 1.1, "#ffffff", **FLAT))
    else:
        for u, v in ((-8, 32), (33, 4)):
            sketch.put(u, v, 0, crystal(MAGIC, BLUE.base), scale=0.65)


def windmill(sketch, level, option):
    sketch.shadow(48)
    height = 46 + 15 * level
    if level == 1:
        sketch.box(0, 0, 0, 18, 18, 10, STONE)
        sketch.box(0, 0, 10, 16, 16, height - 10, PLANK, boards)
        sketch.on_lit(0, 17, 2, door())
        sketch.on_shaded(16, 0, 16, window(10))
        sketch.pyramid(0, 0, height, 20, 28, THATCH)
        sketch.put(28, 2, 0, sack())
        sketch.sails = sails(48, 4, PLASTER.base, "plain")
    else:
        body, roof = ((PLASTER, GOLD), (POWDER, TILE), (PLANK, GREEN_ROOF), (MARBLE, material("#7f7bf0")))[option]
        sketch.drum(0, 0, 0, 32, 16, STONE, 0.95, False)
        sketch.drum(0, 0, 16, 29, height - 16, body, 0.7)
        if level == 3:
            sketch.put(0, 0, 38, rod("M-31 0a31 14 0 0 0 62 0", PLANK.base, 5, 2),
                       line("M-31 -9a31 14 0 0 0 62 0M-31 0v-9M-18 11v-9M0 14v-9M18 11v-9M31 0v-9", INK, 2))
        sketch.put(0, 0, -14, group(door(14, 24), x=-8), group(slit(8, 13), x=15, y=-16))
        sketch.cone(0, 0, height, 27, 52 if option == 3 else 32, roof, GOLD.base)
        if level == 3:
            sketch.put(0, 0, height + (52 if option == 3 else 32), flag(height=20), height=24)
        mill_yard(sketch, option)
        cloth, shape = ((GOLD.light, "plain"), (TILE.light, "plain"),
                        ("#d9c08c", "ragged"), ("#c4f4ff", "swept"))[option]
        sketch.sails = sails(42 + 6 * level, (4, 3, 4, 5)[option] + (level == 3), cloth, shape)
    sketch.hub = (-7, 4 - height)


def soil(sketch, colour=EARTH):
    sketch.box(0, 0, 0, 25, 25, 3, colour, top=colour.base, **THIN)
    for v in (-18, -6, 6, 18):
        sketch.seam((-21, v, 3), (21, v, 3), colour.shade, 4)


def farm(sketch, level, _):
    soil(sketch)
    if level == 2:
        for start, end in (((-25, 25), (-25, -25)), ((-25, -25), (25, -25))):
            sketch.beam((*start, 12), (*end, 12), PLANK.base, 2)
        for u, v in ((-25, -25), (0, -25), (-25, 0), (25, -25), (-25, 25)):
            sketch.beam((u, v, 2), (u, v, 18), PLANK.light, 2.5)
    tall, stuff = (13, material("#b9d94e")) if level == 1 else (21, GOLD)
    ear = (line(f"M0 0V{-tall + 6}M0 -1l-4 -6M0 -1l4 -6", stuff.shade, 2) +
           path(f"M0 {-tall - 3}q7 8 0 14q-7 -6 0 -14z", stuff.base, stroke=WOOD.shade, stroke_width=1.4))
    for u, v in sorted(((u, v) for u in range(-18, 19, 9) for v in (-18, -6, 6, 18)), key=sum):
        sketch.put(u, v, 3, group(ear, rotate=sketch.chance.randint(-4, 10)), height=tall + 3)
