"""The tower and the bastion."""
from kit.palette import BLUE, GOLD, INK, SKIN, STEEL, STONE, WOOD, Material, material
from kit.svg import circle, ellipse, group, line, path, rect, rod

from .castle import DUSK_STONE, crane
from .sketch import (CURSE, DARK, EMBER, FLAME, FLAT, GLASS, IRON, MARBLE, PLANK, PLASTER, SLATE, THIN, arch, banner,
                     barrel, boards, bricks, crystal, door, fire, flag, shield, slit, timbers, torch)

BRICK = Material("#d08a68", "#9c5f58", "#f0b890")


def archer_parts(helmet=BLUE.base):
    """The lookout's body, his head about the neck and his bow about the hand, each drawn in place."""
    body = path("M-7 0v-13q7 -5 14 0V0z", BLUE.base, **THIN)
    head = (circle(0, -23, 9.5, SKIN.base, **THIN) +
            path("M-10.5 -23a10.5 11.5 0 0 1 21 -2q-12 -3 -15 0l-2 6z", helmet, **THIN) +
            circle(2, -21.5, 1.4, INK, **FLAT) + circle(6.5, -21.5, 1.4, INK, **FLAT))
    bow = (line("M13 -27V-1", INK, 1) + rod("M13 -27q11 13 0 26", PLANK.base, 2, 1.5) +
           circle(14, -12, 2.8, SKIN.base, stroke_width=1.5))
    return body, head, bow


def archer(helmet=BLUE.base):
    return "".join(archer_parts(helmet))


def pot(boiling):
    oil = FLAME if boiling else "#5a4632"
    bubbles = circle(-5, -28, 4, EMBER, **THIN) + circle(7, -34, 2.6, EMBER, stroke_width=1.5) if boiling else ""
    return (path("M-17 -24q-9 24 17 25q26 -1 17 -25z", IRON.shade) + line("M-13 -15q0 8 6 10", IRON.light, 2.5) +
            ellipse(0, -24, 19, 8, IRON.base) + ellipse(0, -24, 13.5, 4.6, oil, stroke_width=1.5) + bubbles)


def lookout(sketch):
    for u, v in ((-14, -14), (14, -14), (-14, 14)):
        sketch.beam((u * 1.2, v * 1.2, 0), (u, v, 58), WOOD.base, 5)
    for start, end in (((-16, 16, 8), (14, 14, 50)), ((16, 16, 8), (-14, 14, 50)), ((16, -16, 8), (14, 14, 50)),
                       ((16, 16, 8), (14, -14, 50))):
        sketch.beam(start, end, PLANK.base, 2.5)
    sketch.beam((17, 17, 0), (14, 14, 58), WOOD.base, 5)
    sketch.box(0, 0, 56, 19, 19, 14, PLANK, boards, top=WOOD.shade)
    sketch.put(-15, 15, 70, torch())
    sketch.put(0, 0, 63, archer(), height=36)
    sketch.box(0, 18, 56, 19, 1.5, 14, PLANK, boards, **THIN)
    sketch.box(18, 0, 56, 1.5, 19, 14, PLANK, boards, **THIN)
    sketch.on_lit(0, 20, 62, group(shield(), scale=0.7))
    return 62


def stone_shaft(sketch, half, height, stone, lip=5):
    sketch.box(0, 0, 0, half + 3, half + 3, 8, stone)
    deck = sketch.keep(0, 0, 8, half, height - 8, stone, lip)
    sketch.on_lit(0, half + 1, 4, door())
    sketch.on_lit(0, half, height - 38, slit())
    return deck


def watchtower(sketch):
    deck = stone_shaft(sketch, 17, 82, STONE)
    sketch.on_shaded(17, 0, 62, banner())
    sketch.put(0, 0, deck, archer(STEEL.base), height=36)
    sketch.battlements(0, 0, deck, 22, 22, STONE, True)
    return deck


def fortress(sketch, height, grand):
    deck = stone_shaft(sketch, 20, height, DUSK_STONE, 9)
    for v in (-9, 9):
        sketch.on_shaded(20, v, height - 38, slit(6))
    sketch.on_shaded(20, 0, 36, shield())
    cloth, helmet = (GOLD.base, GOLD.base) if grand else (BLUE.base, STEEL.base)
    sketch.alive("flag", -16, -16, deck, flag(cloth, 46), height=50, colour=cloth, tall=46)
    for u, v in ((-11, 9), (9, -11)) + ((9, 9),) * grand:
        sketch.alive("archer", u, v, deck, archer(helmet), helmet=helmet)
    sketch.battlements(0, 0, deck, 29, 29, DUSK_STONE, True)
    for along in (-14, 14) if grand else ():
        sketch.on_lit(along, 29, deck - 6, group(shield(), scale=0.7))


def ballista(sketch, height, grand):
    sketch.box(0, 0, 0, 20, 20, height - 46, STONE, bricks)
    sketch.on_lit(0, 20, 0, door())
    sketch.box(0, 0, height - 46, 17, 17, 32, PLANK, boards)
    sketch.on_lit(0, 17, height - 42, slit())
    sketch.on_shaded(17, 0, height - 24, banner())
    sketch.box(0, 0, height - 14, 24, 24, 7, IRON if grand else PLANK, top=PLANK.light)
    sketch.drum(0, 0, height - 7, 12, 12, WOOD, finish=False)
    bow = (line("M6 -27L-22 0L6 27", "#fff3d6", 2) + rod("M-30 0H26", WOOD.base, 8, 2.2) +
           rod("M6 -28Q34 0 6 28", GOLD.base if grand else PLANK.base, 5, 2.2) + rod("M-20 0H34", PLANK.light, 2, 1.5) +
           path("M32 -6l15 6l-15 6z", STEEL.base, **THIN) + path("M-26 -6l9 6l-9 6z", BLUE.base, stroke_width=1.5))
    sketch.put(0, 0, height + 14, group(bow, rotate=-18, scale=1.1 if grand else 0.95), height=34)
    sketch.reach(50, 0)


def oil_tower(sketch, height, grand):
    sketch.drum(0, 0, 0, 33, height - 14, BRICK, 0.82)
    sketch.put(0, 0, -15, group(arch(22, 25, IRON.shade, **THIN), group(fire(0.85), y=-2), x=-7))
    for z in (34, height - 34) if grand else (40,):
        radius = 33 - 6 * z / (height - 14)
        sketch.put(0, 0, z, rod(f"M{-radius:g} 0a{radius:g} {radius / 2:g} 0 0 0 {2 * radius:g} 0", IRON.base, 3, 1.5))
    sketch.drum(0, 0, height - 16, 35, 10, GOLD if grand else IRON, finish=False)
    sketch.put(0, 0, height - 8, group(fire(1.1), x=-19), group(fire(1.1), x=19))
    sketch.put(0, 0, height - 2, pot(False), height=34)
    for x in (-24, 22) if grand else (22,):
        sketch.put(0, 0, height - 24, group(path("M-6 -4h12v8l-6 4l-6 -4z", IRON.shade, **THIN),
                                            path("M-3 5h6v13a3 3 0 0 1 -6 0z", FLAME, stroke_width=1.5), x=x))
    sketch.put(30, 4, 0, barrel(IRON))


def church(sketch, height, grand):
    roof = GOLD if grand else SLATE
    sketch.box(0, 0, 0, 21, 21, 8, MARBLE)
    sketch.box(0, 0, 8, 18, 18, height - 36, MARBLE, bricks)
    sketch.on_lit(0, 19, 4, door(13, 22, GOLD.base))
    sketch.on_lit(0, 18, height - 46, circle(0, 0, 9, GLASS, **THIN), line("M-9 0h18M0 -9v18", GOLD.base, 2))
    sketch.on_shaded(18, 0, 26, slit(12, 30))
    sketch.box(0, 0, height - 28, 21, 21, 5, roof)
    sketch.box(0, 0, height - 23, 15, 15, 32, MARBLE)
    bell = arch(17, 23, DARK, **THIN) + path("M-6 -5q1 -12 6 -12t6 12z", GOLD.base, stroke_width=1.2)
    sketch.on_lit(0, 15, height - 21, bell)
    sketch.on_shaded(15, 0, height - 21, bell)
    sketch.pyramid(0, 0, height + 9, 19, 42, roof)
    sketch.put(0, 0, height + 58, circle(0, 0, 9, "none", stroke=GOLD.base, stroke_width=2.5),
               path("M0 -14l3.5 10.5l10.5 3.5l-10.5 3.5l-3.5 10.5l-3.5 -10.5l-10.5 -3.5l10.5 -3.5z", EMBER, **THIN),
               height=15)


def tower(sketch, level, option):
    sketch.shadow(46)
    if level < 3:
        deck = (lookout, watchtower)[level - 1](sketch)
    else:
        deck = 98 if level == 3 else 114
        (fortress, ballista, oil_tower, church)[option](sketch, deck, level == 4)
    sketch.muzzle = (0, -deck - 18)


def war_standard(sketch, z):
    cloth = (rod("M0 0V-78M-22 -68h44", WOOD.base, 3, 2) + path("M-19 -68h38v42l-19 -10l-19 10z", BLUE.base) +
             path("M0 -63l3.5 8l8.5 1l-6.5 6l2 8l-7.5 -4l-7.5 4l2 -8l-6.5 -6l8.5 -1z", GOLD.base, **FLAT) +
             path("M0 -92l6 10l-6 6l-6 -6z", GOLD.base, **THIN))
    sketch.put(-6, -6, z, cloth, height=92)
    sketch.put(14, -14, z, path("M-12 -8q14 2 20 -22l14 10Q10 2 -12 -3z", GOLD.base, **THIN),
               group(ellipse(0, 0, 9, 4, GOLD.shade, **THIN), x=15, y=-25, rotate=36))
    sketch.put(-8, 16, z, archer(GOLD.base))


def cursed_eye(sketch, z):
    sketch.drum(0, 0, z, 20, 14, IRON, 0.7, False)
    horn = path("M-14 -10Q-44 -30 -22 -66Q-28 -36 -6 -20z", IRON.shade, stroke_width=2.5)
    sketch.put(0, 0, z, horn, group(horn, flip=True), group(crystal(CURSE, "#7b3fa0"), y=-24, scale=1.35),
               ellipse(0, -47, 8, 5, "#ffffff", stroke_width=1.5), ellipse(0, -47, 2.2, 4.5, INK, **FLAT), height=80)


def bastion(sketch, level, option):
    traited = level >= 3
    stone = DUSK_STONE if traited and option == 2 else MARBLE if level == 4 else STONE
    roof = (SLATE, material("#e8913c"), material("#7a5cc0"))[option] if traited else SLATE
    sketch.shadow(84)
    base = 0
    if level >= 2:
        base = 26 + 4 * level
        sketch.box(0, 0, 0, 35, 35, base, stone, bricks)
        sketch.battlements(0, 0, base, 35, 35, stone, False)
    deck, radius = 86 + 14 * level, 46 if level == 1 else 39
    sketch.drum(0, 0, base, radius, deck - base - 10, stone, 0.9)
    for x, drop in ((-24, 12), (22, 12)):
        sketch.put(0, 0, deck - 46, group(slit(), x=x, y=drop))
    sketch.put(0, 0, deck - 32, group(banner(roof.base, 30), x=-1))
    sketch.drum(0, 0, deck - 12, radius + 3, 12, stone, finish=False)
    sketch.put(0, 0, deck, ellipse(0, 0, radius - 6, radius / 2 - 4, "#b9ab98", **FLAT))
    sketch.crown(0, 0, deck, radius - 2, stone, False, 12)
    if traited:
        (war_standard, lambda _, z: crane(sketch, -4, 4, z), cursed_eye)[option](sketch, deck)
    else:
        sketch.put(-14, -14, deck, flag(height=44), height=48)
        sketch.put(-8, 8, deck, archer(STEEL.base))
        sketch.put(10, -4, deck, archer(STEEL.base))
    sketch.crown(0, 0, deck, radius - 2, stone, True, 12)
    if level == 1:
        sketch.put(0, 0, -21, group(door(18, 28, stone.light), x=-12))
    else:
        sketch.battlements(0, 0, base, 35, 35, stone, True)
        sketch.on_lit(0, 35, 0, door(17, 25, stone.light))
        sketch.on_shaded(35, 0, base / 2, shield(roof.base))
    for u, v in ((-33, 33), (33, -33)) if level == 4 else ():
        sketch.drum(u, v, 0, 13, base + 20, stone)
        sketch.put(u, v, base - 8, slit(7, 12))
        sketch.cone(u, v, base + 20, 18, 32, roof, GOLD.base)
    if traited and option == 1:
        for u, v, z in ((46, 8, 0), (46, 22, 0), (46, 15, 10)):
            sketch.box(u, v, z, 6, 6, 10, MARBLE, **THIN)
        sketch.put(10, 46, 0, rect(-3, -20, 5, 20, PLANK.base, **THIN), rect(-9, -27, 17, 9, IRON.base, 2, **THIN))
    sketch.muzzle = (0, -deck - 18)


def story_tower(sketch, level, option):
    """The storyteller's spire: it comes with a tale and shoots for the castle like any tower. A slim timber frame on
    a round stone foot, a lantern under a tall blue cone, and the storyteller's long golden pennant."""
    sketch.shadow(40)
    sketch.drum(0, 0, 0, 23, 14, STONE, 0.92)
    sketch.box(0, 0, 14, 14, 14, 44, PLASTER, timbers)
    sketch.on_lit(0, 14, 14, door(11, 19, GOLD.base))
    sketch.on_lit(0, 14, 38, slit(7, 12))
    sketch.on_shaded(14, 0, 54, banner(BLUE.base, 24))
    sketch.box(0, 0, 58, 19, 19, 5, PLANK, top=WOOD.shade)
    for u, v in ((-16, -16), (16, -16), (-16, 16)):
        sketch.beam((u, v, 63), (u, v, 124), WOOD.base, 4)
    sketch.put(0, 0, 63, archer(GOLD.base), height=36)
    sketch.put(-14, 14, 100, torch())
    sketch.beam((16, 16, 63), (16, 16, 124), WOOD.base, 4)
    sketch.box(0, 0, 124, 21, 21, 4, PLANK, **THIN)
    sketch.cone(0, 0, 128, 27, 50, SLATE, GOLD.base)
    sketch.put(0, 0, 180, flag(GOLD.base, 22), height=26)
    sketch.muzzle = (0, -63 - 18)
