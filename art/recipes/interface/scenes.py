"""The full-screen scenes (splash and loading) and the worlds' banners, peopled from the game's own drawings."""
import random
import re
from functools import cache

from kit.palette import GOLD, LEAF, STONE, WHITE, Material
from kit.svg import group, line, path

from ..buildings import catalogue as buildings
from ..buildings.sketch import night_lights
from ..icons.brush import GREEN, ORANGE, box, dot, fade, flat, glow, name_of, oval, within
from ..units import garrison, heroes, mounts
from ..units.catalogue import enemies
from .landscape import (BACKDROP, by_depth, cloud, hazed, hill, lit_by, meadow, mountains, oak, pine, rock, sky, stand,
                        stars, sunbeams, swell, treeline, vignette)

EVENING, NIGHTFALL = (1.0, 0.92, 0.88), (0.74, 0.68, 0.92)
LAMPLIGHT = "#ffb04a"


def building(kind, level, option=0, light=None, sketch=None):
    """Under a `light` other than the day's, its windows are lit. A `sketch` given is drawn in, without its sails."""
    if sketch is None:
        sketch = buildings.sketched(buildings.KINDS[kind].look, level, option)
        drawing = buildings.whole(sketch)
    else:
        buildings.KINDS[kind].look(sketch, level, option)
        drawing = sketch.svg()
    if not light:
        return drawing
    # Several buildings share one picture here, so each needs a stencil and a glow under names of its own.
    lamps = night_lights(drawing, sketch.right - sketch.left, -sketch.top)
    return lit_by(*light, drawing) + re.sub(r'(id="|#)(lit|glow)\b', rf"\1\2-{name_of(drawing)}", lamps)


@cache
def cast():
    return {**enemies(), **garrison.rigs()}


def figure(unit, motion="idle", t=0, outline=2, without=()):
    return cast()[unit].pose(motion, t, without=without, outline=outline)


def king(motion, t, outline):
    sockets = {"saddle": heroes.body_rig(heroes.figures()[4000]), "hand": heroes.weapon_rig(heroes.weapons()[1000])}
    return mounts.rigs()[3003].pose(motion, t, sockets, outline=outline)


def woods(seed, areas, air, kinds):
    """Trees scattered over (left, top, right, bottom, count) areas; the far ones are small and hazy."""
    chance, trees = random.Random(seed), []
    for left, top, right, bottom, count in areas:
        for _ in range(count):
            x, y = chance.randint(left, right), chance.randint(top, bottom)
            tree, leaves = chance.choice(kinds)
            size = (0.5 + max(0, y - 30) / 330) * chance.uniform(0.85, 1.15)
            trees.append(stand(x, y, size, tree(hazed(leaves, air, max(0, 0.3 - y / 800)))))
    return trees


def road(d, colour, edge):
    return path(d, colour, stroke=edge, stroke_width=7)


def birds(x, y, colour):
    return "".join(group(line("M-11-3q6-6 11 3q5-9 11-3", colour, 2.6), x=x + dx, y=y + dy, scale=size)
                   for dx, dy, size in ((0, 0, 1.1), (38, -18, 0.9), (60, 10, 0.8), (96, -8, 0.65)))


def boughs(leaves):
    """Dark trees at the corners, close to the eye."""
    return [stand(side * x, y, size, pine(leaves)) for side in (-1, 1)
            for x, y, size in ((830, 440, 3.3), (710, 510, 2.6), (590, 590, 1.9), (800, 580, 2.4))]


def full_moon(x, y, radius):
    craters = "".join(dot(x + dx * radius, y + dy * radius, size * radius, "#f0d9a8")
                      for dx, dy, size in ((-0.35, -0.3, 0.2), (0.3, 0.25, 0.26), (0.4, -0.42, 0.11),
                                           (-0.4, 0.45, 0.12)))
    return glow(x, y, radius * 3, "#ffd9e8", 0.55) + dot(x, y, radius, "#fff3d0") + craters


def embers(seed, count):
    chance = random.Random(seed)
    return "".join(glow(x, y, 11, LAMPLIGHT) + dot(x, y, 2, GOLD.light)
                   for x, y in ((chance.randint(-800, 800), chance.randint(-20, 420)) for _ in range(count)))


def splash():
    """The sky in the middle is kept clear for the logo, and the ground below the armies for the progress bar."""
    far, crag, field = swell(85, 18, 170, 0), swell(105, 62, 270, 1.75), swell(170, 10, 300, 0)
    distance = (sky(90, "#1c1a4a", "#35307e", "#7a48a8", "#e8688a", "#ffb66e") + stars(170, -60)
                + full_moon(490, -170, 92) + glow(0, 70, 520, "#ffd98a", 0.7, 0.4)
                + "".join(group(cloud(seed, "#9a62b4", "#6a48a0"), x=x, y=y, scale=size, opacity=0.8)
                          for seed, x, y, size in ((4, 640, -100, 1.1), (5, -700, -210, 1), (6, 330, -50, 0.6)))
                + mountains(95, 150, "#8a4f9c", "#623f8c", 9) + treeline(far, "#4a3880", 44, 3)
                + hill(far, "#4a3880", "#33306a")
                + hill(crag, "#41628a", "#263a5e", "#8a7ab8"))
    keep = (glow(-480, -40, 330, LAMPLIGHT, 0.4)
            + by_depth([stand(-480, 62, 1.12, building(buildings.CASTLE, 5, light=NIGHTFALL)),
                        stand(-680, 92, 0.9, building(buildings.TOWER, 3, light=NIGHTFALL)),
                        stand(-290, 104, 0.8, building(buildings.TOWER, 3, light=NIGHTFALL))]))
    rear = lit_by(0.5, 0.38, 0.66, by_depth(
        stand(x, y, size, figure(unit, "move", 0.3), flip=True) for unit, x, y, size in (
            (17002, 700, 165, 1.7), (12005, 520, 170, 1.4), (14001, 350, 168, 1.2), (11012, 250, 172, 1),
            (11012, 210, 172, 1), (11006, 160, 172, 1), (15002, 810, 176, 1.5))))
    ground = (hill(field, "#4f8a72", "#22384e", "#c98a8a") + meadow(190, "#2c5458", (), 5)
              + glow(-220, 240, 460, LAMPLIGHT, 0.45, 0.3) + glow(380, 240, 440, "#e0407a", 0.4, 0.3))
    friends = [stand(-140, 272, 2.4, king("move", 0.2, 1.5))] + [
        stand(x, y, size, figure(unit, motion, t, 1.7)) for unit, motion, t, x, y, size in (
            (21001, "move", 0.2, -375, 280, 2), (21002, "move", 0.7, -345, 222, 1.7),
            (22001, "attack", 0.3, -500, 262, 1.9),
            (22005, "attack", 0.3, -580, 290, 1.95), (21004, "move", 0.2, -455, 208, 1.6),
            (22002, "idle", 0, -700, 240, 1.8))]
    foes = [stand(x, y, size, figure(unit, motion, t, 1.7), flip=True) for unit, motion, t, x, y, size in (
        (11001, "attack", 0.3, 110, 278, 2), (17001, "attack", 0.3, 300, 250, 2.2),
        (11003, "move", 0.2, 195, 232, 1.7),
        (16001, "move", 0.3, 430, 296, 1.9), (19004, "idle", 0, 545, 262, 2), (18001, "move", 0.6, 690, 270, 1.8))]
    foes += [stand(x, y, size, figure(unit, "move", t, 1.7, without=("shadow",)), flip=True)
             for unit, t, x, y, size in ((13003, 0.2, 480, -70, 1.6), (13001, 0.6, 150, 50, 1.1),
                                         (13001, 0.1, 590, -230, 0.9))]
    return (distance + keep + rear + ground + by_depth(friends + foes
                                                       + boughs(Material("#22344e", "#191f3c", "#34506a")))
            + embers(2, 36) + vignette(0.45))


def loading():
    """The column marches out in the morning."""
    far, near, field = swell(20, 24, 210, 2), swell(70, 30, 260, 1.7), swell(140, 12, 330, 3)
    distance = (sky(20, "#3f8fe8", "#7cc4f6", "#d6f2ff", "#fff3d6") + sunbeams(420, -120, WHITE, 0.07)
                + glow(420, -170, 330, "#fffbe0", 0.9) + dot(420, -170, 48, WHITE)
                + "".join(group(cloud(seed, WHITE, "#cfe4fa"), x=x, y=y, scale=size) for seed, x, y, size in (
                    (1, -560, -230, 1.2), (2, 60, -290, 0.8), (7, 680, -250, 1), (5, -240, -370, 0.9)))
                + mountains(30, 230, "#a6bfe8", "#7f96d4", 12, WHITE)
                + fade("M-840-70H840V50H-840z", "#eaf8ff", "#eaf8ff", opacities=(0, 0.8))
                + treeline(far, "#74b4a8", 36, 4) + hill(far, "#96cfa8", "#62ab88") + hill(near, "#a2d878", "#5fb060")
                + birds(130, -200, "#3a5a9c"))
    home_town = by_depth([stand(-440, 70, 0.85, building(buildings.CASTLE, 4)),
                          stand(-250, 78, 0.6, building(buildings.WINDMILL, 2)),
                          stand(-600, 84, 0.6, building(buildings.HOUSE, 2)),
                          stand(-175, 100, 0.6, building(buildings.FARM, 2))]
                         + woods(3, ((430, 104, 850, 140, 20), (-90, 112, 120, 128, 5), (-850, 80, -660, 130, 9)),
                                 "#d6f2ff",
                                 ((pine, LEAF), (oak, GREEN))))
    ground = (hill(field, "#a8dc68", "#58ad55", "#d0f08c") + meadow(165, "#4c9c48", (WHITE, GOLD.base), 8, 200)
              + road("M-860 180C-400 170 200 196 860 172V250C300 290-300 262-860 256z", "#f2d9a0", "#d9b878"))
    column = [stand(270, 244, 2.2, king("move", 0.2, 1.6))] + [
        stand(80 - place * 108, 244 - place % 2 * 16, 1.8, figure(unit, "move", place * 0.37 % 1, 1.7))
        for place, unit in enumerate((21001, 21002, 21004, 22001, 21003, 22005, 22002, 21005))]
    spy = [stand(548, 300, 1.7, figure(11001, outline=1.7), flip=True), stand(530, 322, 2.4, rock(STONE))]
    return (distance + home_town + ground + by_depth(column + spy + boughs(Material("#2f9058", "#20684f", "#58b868")))
            + vignette(0.22))


def world_banner(colours, peaks, land, leaves, keep):
    """A framed view of the world, 480 x 160."""
    shape, ridge = box(-236, -76, 472, 152, 20), swell(110, 30, 250, 1.6)
    trees = [stand(x, y, 1.5, pine(leaves)) for x, y in ((-690, 200), (-610, 230), (520, 220), (610, 190), (690, 235))]
    view = (sky(110, *colours) + stars(40, -120) + mountains(130, 260, *peaks, 6, WHITE) + hill(ridge, *land)
            + by_depth(trees + [stand(-400, 150, 1.3, keep)]))
    return (within(shape, group(view, scale=0.33)) + line(box(-232, -72, 464, 144, 16), GOLD.base, 5)
            + path(shape, stroke_width=4))


def draw(folio):
    for name, scene in (("splash", splash), ("loading", loading)):
        folio.picture(f"Graphics/Backdrops/{name}", scene(), BACKDROP, scale=1.5)
    worlds = (
        world_banner(("#3f8fe8", "#7cc4f6", "#fff3d6"), ("#a6bfe8", "#7f96d4"), ("#a8dc68", "#3fa45c"), LEAF,
                     building(buildings.CASTLE, 3)),
        world_banner(("#1c1a4a", "#7a48a8", "#ff8a5e"), ("#7a4a8c", "#4a3270"), ("#6a5478", "#352e54"),
                     Material("#8a3a5a", "#5a2a50", "#c9586a"), building(buildings.CASTLE, 4, 3, NIGHTFALL)),
    )
    for number, view in enumerate(worlds, 1):
        folio.picture(f"Graphics/IconBanner/{number}", view, (-240, -80, 480, 160))
