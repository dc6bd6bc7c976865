"""The quiet backdrops behind busy screens: the world map's sea, the research table and the armoury."""
import random

from kit.palette import BLUE, CRIMSON, GOLD, INK, STONE, WHITE, WOOD, Material, mix
from kit.svg import element, group, line, path

from ..icons import things
from ..icons.brush import (IRON, PAPER, RED, TEAL, TIMBER, around, at, bar, box, dot, fade, flat, glow, mirrored, oval,
                           solid, within)
from ..icons.traits import ballista, windmill
from .landscape import BACKDROP, SCREEN, cloud, rock, vignette

FOLDER = "Graphics/Backdrops"


def ship():
    return (line("M-62 16q16 8 32 0t32 0t32 0t32 0", WHITE, 4, opacity=0.7) + bar("M0-10V-84", WOOD.base, 3)
            + solid("M-28-74H30Q42-48 30-22H-28Q-16-48-28-74z", PAPER,
                    flat("M-4-76H12Q24-48 12-20H-4Q8-48-4-76z", BLUE.base))
            + solid("M-52-20H-28V-10H34L56-22Q48 14 26 14H-32Q-50 8-52-20z", TIMBER)
            + path("M2-92l22 5-22 7z", RED.base))


def serpent():
    coils = "".join(solid(f"M{x} 0a26 30 0 0 1 52 0h-16a10 14 0 0 0-20 0z", TEAL, depth=4) for x in (-100, -36))
    head = solid("M26 0C20-40 30-66 56-62Q82-58 80-42Q66-36 52-40Q44-24 48 0z", TEAL, dot(58, -52, 3), depth=4)
    return line("M-110 3h70M-30 3h90", WHITE, 4, opacity=0.7) + coils + path("M30-44l-14-14 18 1-2-18 18 13z",
                                                                             RED.base) + head


def compass_rose():
    point = flat("M0-84L13-13L0 0z", WHITE) + line("M0-84L-13-13L0 0", WHITE, 2)
    return element("g", line(oval(0, 0, 58) + oval(0, 0, 66), WHITE, 2) + around(4, point)
                   + group(around(4, point, start=45), scale=0.6), opacity=0.3)


def sea():
    chance = random.Random(4)
    parts = [fade(SCREEN, "#5cc9ea", "#3fa9e0", "#2f86cf")]
    for _ in range(26):
        x, y, size = chance.randint(-840, 840), chance.randint(-480, 480), chance.randint(120, 300)
        parts.append(glow(x, y, size, chance.choice(("#8fecec", "#2a72c4")), 0.35, squash=0.4))
    parts += [line(f"M{x}-480V480", WHITE, 1.5, opacity=0.09) for x in range(-720, 840, 240)]
    parts += [line(f"M-840 {y}H840", WHITE, 1.5, opacity=0.09) for y in range(-360, 480, 240)]
    for row in range(15):
        for column in range(10):
            x, y = column * 180 - 860 + row % 2 * 90 + chance.randint(-40, 40), row * 66 - 470 + chance.randint(-18,
                                                                                                                18)
            parts.append(line(f"M{x} {y}" + "q9 8 18 0" * chance.randint(2, 3), WHITE, 3,
                              opacity=chance.uniform(0.12, 0.4)))
    reefs = "".join(group(line(oval(0, 0, 32, 9), WHITE, 3, opacity=0.6), rock(STONE), x=x, y=y, scale=size)
                    for x, y, size in ((-740, -120, 1.2), (-705, -100, 0.7), (760, 150, 1.3), (220, 400, 1),
                                       (-300, -400, 1)))
    return ("".join(parts) + reefs + group(compass_rose(), x=-520, y=240) + group(ship(), x=470, y=-220, scale=0.7)
            + group(serpent(), x=430, y=300, scale=0.65) + vignette(0.3))


def chalked(x, y, scale, drawing):
    """Only the ink lines of a drawing, in chalk."""
    lines = element("feColorMatrix", values="0 0 0 0 .8  0 0 0 0 .92  0 0 0 0 1  -3 -3 0 1.9 0")
    return (element("filter", lines, id="chalk", color_interpolation_filters="sRGB")
            + element("g", group(drawing, x=x, y=y, scale=scale, stroke_width=3 / scale), filter="url(#chalk)",
                      opacity=0.2))


def drawing_board():
    grid = "".join(line(f"M{x}-480V480M-840 {x}H840", WHITE, 1.5, opacity=0.11 if x % 200 == 0 else 0.04)
                   for x in range(-840, 841, 40))
    studies = ((-470, 130, 3.6, things.castle()), (480, -130, 3, windmill()), (90, 240, 2.2, ballista()),
               (-130, -220, 1.8, things.gear()), (-20, -150, 1.1, things.gear()), (700, 260, 2.4, things.tower()),
               (-720, -260, 2, things.bow()), (260, -400, 1.5, things.hammer()), (-200, 400, 1.5, things.wall()))
    measures = line(oval(480, -150, 170) + "M-680-40V290M-690-40h20M-690 290h20M-620 316H-320M-620 306v20M-320 306v20"
                    "M150 170Q330 20 560 250", WHITE, 2, opacity=0.16, stroke_dasharray="10 8")
    return (fade(SCREEN, "#2f5fa6", "#27437f") + glow(0, -60, 800, "#5aa9f5", 0.3, 0.6) + grid
            + "".join(chalked(*study) for study in studies) + measures + vignette(0.55))


def hanging(stuff, emblem):
    cloth = "M-52 0H52V230L0 270L-52 230z"
    return (flat(cloth, INK, opacity=0.3, transform="translate(8 10)")
            + solid(cloth, stuff, line("M-40 0V224L0 255L40 224V0", GOLD.base, 4)) + at(0, 140, 0.66, emblem)
            + bar("M-66 0H66", WOOD.light, 7) + mirrored(path(oval(68, 0, 8), GOLD.base)))


def torch():
    return (glow(0, -40, 210, "#ffb04a", 0.5) + solid("M-9-10H9L5 54H-5z", WOOD, depth=3)
            + at(0, -44, 0.6, things.flame())
            + solid("M-20-22H20L12 0H-12z", IRON, depth=3))


def armoury():
    chance, parts = random.Random(2), [flat(SCREEN, "#352e54")]
    for row in range(12):
        for column in range(15):
            x, y, tone = column * 124 - 900 - row % 2 * 62, row * 58 - 486, mix("#4a4470", "#5f5888", chance.random())
            parts.append(flat(box(x, y, 119, 53, 8), tone) + line(f"M{x + 9} {y + 5}h70", WHITE, 3, opacity=0.06))
    opening = "M-74 40V-130Q-74-200 0-236Q74-200 74-130V40z"
    window = (line(opening, INK, 34) + line(opening, "#8a84ad", 27)
              + within(opening, fade(opening, "#2f2a72", "#a65aae", "#ffb070"),
                       flat("M-80 40V0l40-40 36 34 34-50 50 56V40z", "#5a4390"), line("M0-240V40M-80-90H80", INK, 6))
              + path(opening) + solid(box(-100, 38, 200, 20), IRON, depth=4))
    floor = (fade("M-840 200H840V480H-840z", "#6b452f", "#9a6238")
             + "".join(line(f"M{x} 200L{x * 1.9} 480", "#4a2e26", 3, opacity=0.6) for x in range(-840, 841, 70))
             + fade("M-840 200H840V270H-840z", INK, INK, opacities=(0.5, 0))
             + path("M-850 184H850V204H-850z", IRON.shade))
    rack = ("".join(at(x, -84, 1.5, weapon) for x, weapon in ((-52, things.spear(0)), (0, things.sword(turn=180)),
                                                              (52, things.spear(0))))
            + bar("M-86 6V-110M86 6V-110M-86-60H86M-86-6H86", WOOD.light, 9))
    wing = (group(window, x=330, y=-60) + group(torch(), x=150, y=-90) + group(torch(), x=730, y=-90)
            + group(hanging(BLUE, things.crown()), x=560, y=-330) + group(rack, x=720, y=230))
    return ("".join(parts) + floor + mirrored(wing) + at(360, -196, 0.4, things.moon())
            + group(hanging(CRIMSON, things.crossed_swords()), y=-350)
            + at(-560, 215, 1.1, things.chest()) + at(560, 210, 1, things.shield(RED), turn=10) + vignette(0.6))


def pedestal():
    marble = Material("#c9c3dc", "#8f88b3", "#ece8f7")
    return (flat(oval(0, 34, 176, 44), INK, opacity=0.3)
            + solid("M-156 0V26a156 42 0 0 0 312 0V0z", marble, line("M-156 14a156 42 0 0 0 312 0", GOLD.base, 6))
            + path(oval(0, 0, 156, 42), marble.light)
            + path(oval(0, 0, 126, 32), BLUE.base, stroke=GOLD.shade, stroke_width=5)
            + glow(0, 0, 120, BLUE.light, 0.9, 0.25))


def draw(folio):
    for name, scene in (("sea", sea), ("research", drawing_board), ("equipment", armoury)):
        folio.picture(f"{FOLDER}/{name}", scene(), BACKDROP, scale=1.2)
    folio.picture(f"{FOLDER}/pedestal", pedestal(), (-180, -80, 360, 160))
    for number in range(4):
        folio.picture(f"{FOLDER}/cloud_{number}", group(cloud(number + 3), y=34, flip=number % 2),
                      (-170, -64, 340, 128),
                      scale=1.5)
