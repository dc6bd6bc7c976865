"""The home screen's scene, one for each land: the player's castle stands in the land that his campaign has reached.

What moves is left out of the picture and listed beside it, in "Graphics/Backdrops/home_<land>_life": the windmill's
sails, the flags, the lookouts on the towers and the folk about the castle, placed in the picture's pixels.
"""
import random
from typing import NamedTuple

from kit.palette import GOLD, LEAF, STONE, WHITE, Material
from kit.svg import circle, group, line, path

from ..buildings import catalogue as buildings
from ..buildings.sketch import THIN
from ..buildings.towers import archer_parts
from ..icons.brush import GREEN, ORANGE, dot, fade, flat, glow, oval, within
from ..lands import catalogue as lands
from ..units.rig import Bone, Rig
from .landscape import (BACKDROP, by_depth, cloud, hazed, hill, lit_by, meadow, mountains, oak, pine, rock, sky, stand,
                        stars, sunbeams, swell, treeline, vignette)
from .scenes import EVENING, birds, boughs, building, road

SAILS = "Graphics/Backdrops/home_sails"


class Look(NamedTuple):
    """The colours of a land's evening, from the sky down to the meadow under the castle."""
    sky: tuple
    peaks: tuple
    far: tuple
    near: tuple
    mound: tuple
    grass: str
    petals: tuple
    boughs: Material
    # Zero-argument drawings of the land's trees, the far ones hazed.
    trees: tuple
    light: tuple = EVENING


def land_trees(land, *names):
    return tuple((lambda drawing=land.tall[name][1]: lambda air, amount: drawing)() for name in names)


def meadow_trees():
    return tuple((lambda tree=tree, leaves=leaves: lambda air, amount: tree(hazed(leaves, air, amount)))()
                 for tree, leaves in ((pine, LEAF), (pine, LEAF), (oak, GREEN), (oak, ORANGE)))


LOOKS = {
    "meadow": Look(("#3d4fb0", "#6f7fdc", "#d99ad0", "#ffb98e", "#ffe6a0"), ("#c79ad0", "#9a7cc4", "#ffe9e0"),
                   ("#7fa8a4", "#96bfa0", "#5f9f88"), ("#4f9580", "#8cc47c", "#4f9f60"),
                   ("#b4dc68", "#58ad55", "#dcf08c"), "#4c9c48", (WHITE, GOLD.base, "#ffb0c8"),
                   Material("#2a8058", "#1d5a50", "#4fa868"), meadow_trees()),
    "autumn": Look(("#4a3f9c", "#8a6fcc", "#e69aa0", "#ffb070", "#ffdc90"), ("#c98aa8", "#9a6c9c", "#ffe4d0"),
                   ("#a89470", "#c4b47c", "#9a8a58"), ("#9a7040", "#c9c262", "#a09a44"),
                   ("#d8d072", "#a89a48", "#f0e090"), "#a09a44", ("#e8742e", "#f2b53c", "#cf4a36"),
                   Material("#8a5a30", "#643c28", "#c07a3c"),
                   land_trees(lands.AUTUMN, "amber_oak", "maple", "birch", "larch")),
    "marsh": Look(("#2f4a80", "#5a7cb0", "#a6a8c8", "#d8b8a8", "#eedcb0"), ("#8aa0b8", "#6a7ca0", "#e4ecf0"),
                  ("#7a9c94", "#90b09c", "#5a8a78"), ("#4a7d68", "#90bc80", "#5a9068"),
                  ("#90bc80", "#4a7d68", "#b0d08c"), "#568860", ("#d4b4ff", WHITE),
                  Material("#35684c", "#244838", "#58906c"),
                  land_trees(lands.MARSH, "willow", "cypress", "alder", "cypress")),
    "desert": Look(("#4a4ab0", "#8a78d8", "#f0a0a0", "#ffb878", "#ffe8a0"), ("#e0a080", "#c07868", "#fff0d0"),
                   ("#d8b088", "#e8c890", "#c89a68"), ("#d49e62", "#f3d590", "#d9a56c"),
                   ("#f9e2a6", "#e0b070", "#fff0c0"), "#bfa858", ("#ff8a5e",),
                   Material("#6a9a50", "#4a7040", "#8ab860"),
                   land_trees(lands.DESERT, "palm", "saguaro", "palm", "low_butte")),
    "snow": Look(("#2a3a90", "#5a70c8", "#a8b0e0", "#e0c0d0", "#f4e8f0"), ("#c0cce8", "#8a9cd0", "#ffffff"),
                 ("#a4b8d8", "#c8d8f0", "#98acd0"), ("#7a98c0", "#e9f3fc", "#c4d4ec"),
                 ("#fbfdff", "#c8d8ec", "#ffffff"), "#a4b4c8", (WHITE,),
                 Material("#3f7898", "#2a5478", "#6a9cc0"),
                 land_trees(lands.SNOW, "fir", "tall_fir", "fir", "frosted_birch"), (0.96, 0.96, 1.0)),
    "ashland": Look(("#1c1a4a", "#4a2a6a", "#9a3a6a", "#e0604a", "#ffa050"), ("#7a4a6c", "#523a5c", None),
                    ("#6a5468", "#7a6474", "#4a3a50"), ("#4c3a48", "#a8969c", "#6a5468"),
                    ("#b5a3a4", "#6a5468", "#d0c0bc"), "#6f6078", ("#ffb04a", "#ff8a4a"),
                    Material("#4c3a48", "#33283a", "#6a5468"),
                    land_trees(lands.ASHLAND, "burnt_tree", "crag", "basalt", "burnt_tree"), (0.92, 0.8, 0.8)),
}


def woods(seed, areas, air, kinds):
    """Trees scattered over (left, top, right, bottom, count) areas; the far ones are small and hazy."""
    chance, trees = random.Random(seed), []
    for left, top, right, bottom, count in areas:
        for _ in range(count):
            x, y = chance.randint(left, right), chance.randint(top, bottom)
            tree = chance.choice(kinds)
            size = (0.5 + max(0, y - 30) / 330) * chance.uniform(0.85, 1.15)
            trees.append(stand(x, y, size, tree(air, max(0, 0.3 - y / 800))))
    return trees


def standing(kind, level, look, lively, x, y, size):
    """A building of the village; what lives on it goes to `lively`, in the picture's pixels."""
    sketch = buildings.Sketch()
    sketch.lively = []
    drawing = building(kind, level, light=look.light, sketch=sketch)
    for what, at_x, at_y, details in sketch.lively:
        lively.append((what, x + at_x * size, y + at_y * size, size, details))
    if sketch.sails:
        lively.append(("sails", x + sketch.hub[0] * size, y + sketch.hub[1] * size, size, {}))
    return stand(x, y, size, drawing)


def scene(land):
    look, lively = LOOKS[land], []
    far, near, mound = swell(25, 22, 190, 1), swell(62, 20, 240, 3.4), swell(122, 62, 300, 0)
    lit, shaded, snow = look.peaks
    distance = (sky(30, *look.sky) + stars(50, -230)
                + sunbeams(-330, -70, "#fff0b0") + glow(-330, -70, 380, "#fff0b0", 0.85)
                + dot(-330, -78, 56, "#fffbe0")
                + "".join(group(cloud(seed, "#ffe3d0", "#eaa6c0"), x=x, y=y, scale=size, opacity=0.85)
                          for seed, x, y, size in ((1, -640, -130, 1), (2, 330, -150, 0.8), (3, 700, -190, 1.2)))
                + mountains(30, 190, lit, shaded, 5, snow)
                + fade("M-840-70H840V56H-840z", look.sky[-1], look.sky[-1], opacities=(0, 0.8))
                + treeline(far, look.far[0], 34, 1) + hill(far, *look.far[1:])
                + treeline(near, look.near[0], 46, 2) + hill(near, *look.near[1:]) + birds(-220, -215, "#5a4390"))
    lake = "M330 262C360 214 520 206 660 216S900 250 880 300S640 340 520 326S306 304 330 262z"
    land_of = next(each for each in lands.LANDS if each.name == land)
    water = land_of.water
    ground = (hill(mound, *look.mound)
              + meadow(190, look.grass, look.petals, 3, 220)
              + road("M-78 128C-190 170-170 214-70 250S-60 380-190 490H130C210 380 170 270 30 226S-90 170-30 146z",
                     land_of.road.light, land_of.road.shade) + flat(oval(0, 112, 200, 66), land_of.road.light)
              + road(lake, water.base, land_of.shore) + within(lake, fade(lake, water.light, water.base, water.shade))
              + line("M420 262h60M540 244h80M520 292h70M660 276h60", water.light, 3, opacity=0.7))
    village = [standing(kind, level, look, lively, x, y, size) for x, y, size, kind, level in (
        (0, 105, 1.42, buildings.CASTLE, 5), (-262, 122, 1, buildings.TOWER, 3), (262, 122, 1, buildings.TOWER, 3),
        (-440, 165, 1.15, buildings.WINDMILL, 2), (-300, 222, 1.1, buildings.HOUSE, 2),
        (385, 176, 0.95, buildings.HOUSE, 3),
        (232, 216, 1.05, buildings.HOUSE, 1), (-470, 248, 1.25, buildings.FARM, 2),
        (-385, 292, 1.3, buildings.FARM, 2),
        (500, 178, 0.85, buildings.BARRACK, 1))]
    trees = woods(7, ((-850, 150, -560, 330, 24), (580, 150, 850, 205, 14), (-560, 122, -500, 150, 3),
                      (320, 100, 470, 128, 4)), look.sky[-1], look.trees)
    stones = [stand(x, y, size, rock(STONE)) for x, y,
              size in ((350, 318, 1), (-230, 350, 1.1), (-200, 358, 0.6), (420, 420, 1.4))]
    picture = (distance + ground + by_depth(village + trees + stones + boughs(look.boughs)) + vignette(0.3))
    return picture, life(lively)


def place(x, y):
    return [round(x, 1), round(y, 1)]


def life(lively):
    spinners, figures = [], []
    for what, x, y, size, details in lively:
        if what == "sails":
            spinners.append({"picture": SAILS, "place": place(x, y), "scale": size, "secondsPerTurn": 9})
        elif what == "flag":
            figures.append({"rig": f"Graphics/Rigs/{flag_rig(details['colour'], details['tall'])}", "motion": "idle",
                            "seconds": 1.1 + len(figures) % 3 * 0.13, "place": place(x, y), "scale": size})
        else:
            figures.append({"rig": f"Graphics/Rigs/{lookout_rig(details['helmet'])}", "motion": "idle",
                            "seconds": 2.6 + len(figures) % 2 * 0.7, "place": place(x, y), "scale": size})
    # The folk: two walk the road to the gate and back, and an archer shoots at the butts by the barrack.
    figures += [
        {"rig": "Graphics/Rigs/unit_21002", "motion": "move", "seconds": 0.8, "place": [-168, 214], "scale": 1.05,
         "walk": [60, 30], "walkSeconds": 7},
        {"rig": "Graphics/Rigs/unit_21001", "motion": "move", "seconds": 0.8, "place": [84, 226], "scale": 1.05,
         "flip": True, "walk": [-70, 26], "walkSeconds": 8},
        {"rig": "Graphics/Rigs/unit_22001", "motion": "attack", "seconds": 1.6, "place": [262, 312], "scale": 1.15},
    ]
    return {"spinners": spinners, "figures": figures}


# The rigs of what lives on the buildings, by their colours.
FLAGS, LOOKOUTS = {}, {}


def flag_rig(colour, tall):
    return FLAGS.setdefault((colour, tall), f"home_flag_{len(FLAGS)}")


def lookout_rig(helmet):
    return LOOKOUTS.setdefault(helmet, f"home_lookout_{len(LOOKOUTS)}")


def flag_bones(colour, tall):
    pole = line(f"M0 0V{-tall}", "#3d3050", 3) + circle(0, -tall, 2.6, GOLD.base, stroke_width=1.5)
    cloth = path("M0 0q7 -4 13 0t13 0l-5 6l5 7q-7 3 -13 0t-13 0z", colour, **THIN)
    return [Bone("pole", "root", art=pole), Bone("cloth", "pole", (0, 3 - tall), cloth)]


def lookout_bones(helmet):
    body, head, bow = archer_parts(helmet)
    return [Bone("body", "root", art=body), Bone("head", "body", (0, -14), group(head, y=14)),
            Bone("bow", "body", (13, -13), group(bow, x=-13, y=13))]


def draw(folio):
    for land in LOOKS:
        picture, lively = scene(land)
        folio.picture(f"Graphics/Backdrops/home_{land}", picture, BACKDROP, scale=1.5)
        folio.document(f"Graphics/Backdrops/home_{land}_life", lively)
    sketch = buildings.sketched(buildings.KINDS[buildings.WINDMILL].look, 2, 0)
    folio.sprite(SAILS, sketch.sails, 90)
    for (colour, tall), name in FLAGS.items():
        Rig(flag_bones(colour, tall), {"idle": "flag_wave"}, tall + 6).write(folio, name)
    for helmet, name in LOOKOUTS.items():
        Rig(lookout_bones(helmet), {"idle": "lookout_watch"}, 36).write(folio, name)
