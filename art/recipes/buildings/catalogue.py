"""Every building at every level, with its ruin, lights, icons and measures, and the plots they are built on."""
from typing import Callable, NamedTuple

from kit.palette import GOLD, INK, WHITE
from kit.svg import element, ellipse, group, path, polygon

from . import ruins
from .castle import castle
from .garrison import archery_range, barrack
from .sketch import FLAT, NIGHT_COLOURS, Sketch, night_lights
from .towers import bastion, pot, story_tower, tower
from .village import farm, house, windmill
from .walls import gate, wall

FOLDER = "Graphics/Buildings"
CASTLE, ARCHERY, BARRACK, HOUSE, WINDMILL, FARM = 31001, 32001, 32002, 33001, 33002, 33003
TOWER, BASTION, STORY_TOWER, GATE, RISING_WALL, FALLING_WALL = 34001, 34009, 34010, 35002, 35006, 35007
PIXELS = 40


class Kind(NamedTuple):
    look: Callable
    ruin: Callable
    half_width: int
    levels: int
    choice_level: int = 1
    options: int = 1

    def options_at(self, level):
        return range(self.options if level >= self.choice_level else 1)


KINDS = {
    CASTLE: Kind(castle, ruins.stone_ruin(48, (-48, 48, 18), (48, -48, 18), (-4, -4, 30)), 3, 5, 2, 4),
    ARCHERY: Kind(archery_range, ruins.timber_ruin(30), 2, 3, 1, 4),
    BARRACK: Kind(barrack, ruins.stone_ruin(32), 2, 3, 1, 4),
    HOUSE: Kind(house, ruins.timber_ruin(19), 1, 3),
    WINDMILL: Kind(windmill, ruins.stone_ruin(16, (0, 0, 24)), 1, 3, 2, 4),
    FARM: Kind(farm, ruins.trampled_field, 1, 2),
    TOWER: Kind(tower, ruins.stone_ruin(17), 1, 4, 3, 4),
    BASTION: Kind(bastion, ruins.stone_ruin(32, (0, 0, 34)), 2, 4, 3, 3),
    STORY_TOWER: Kind(story_tower, ruins.timber_ruin(17), 1, 1),
    GATE: Kind(lambda sketch, level, _: gate(sketch, level, True), lambda sketch: ruins.breach(sketch, 60, True), 1, 3),
    RISING_WALL: Kind(lambda sketch, level, _: wall(sketch, level, True),
                      lambda sketch: ruins.breach(sketch, 20, True), 1, 3),
    FALLING_WALL: Kind(lambda sketch, level, _: wall(sketch, level, False),
                       lambda sketch: ruins.breach(sketch, 20, False), 1, 3),
}


def sketched(drawing, *arguments):
    sketch = Sketch()
    drawing(sketch, *arguments)
    return sketch


def whole(sketch):
    """The drawing with its sails on."""
    return sketch.svg() + group(sketch.sails, x=sketch.hub[0], y=sketch.hub[1])


def fitted(sketch, size):
    """The drawing, scaled to fill a square about the origin."""
    left, right, top = sketch.left, sketch.right, sketch.top
    if sketch.sails:
        left, right, top = min(left, -62), max(right, 50), min(top, sketch.hub[1] - 56)
    scale = size / max(right - left + 16, sketch.bottom - top + 12)
    return group(whole(sketch), x=-(left + right) / 2 * scale, y=-(top + sketch.bottom) / 2 * scale, scale=scale)


def ground_icon(sketch, size):
    """A chalk-pale miniature of what a plot is for."""
    wash = '<feColorMatrix values=".7 .3 .1 0 .1  .25 .75 .1 0 .1  .25 .3 .55 0 .12  0 0 0 1.6 -.6"/>'
    return (element("filter", wash, id="pale", color_interpolation_filters="sRGB") +
            element("g", group(fitted(sketch, size), y=-size * 0.28), filter="url(#pale)", opacity=0.85))


def world(point):
    return [round(point[0] / PIXELS, 2), round(-point[1] / PIXELS, 2) + 0]


def draw_look(folio, name, sketch, flip=False):
    drawing, reach = group(sketch.svg(), flip=flip), round(max(-sketch.top, 120) + 34)
    folio.sprite(name, drawing, reach)
    if any(colour in drawing for colour in NIGHT_COLOURS):
        folio.sprite(name + "_lit", night_lights(drawing, sketch.right - sketch.left, -sketch.top), reach)


def draw_kind(folio, unit, kind):
    """Answers the kind's measures."""
    levels = []
    for level in range(1, kind.levels + 1):
        levels.append([])
        for option in kind.options_at(level):
            sketch, name = sketched(kind.look, level, option), f"{FOLDER}/{unit}/level_{level}_{option}"
            draw_look(folio, name, sketch)
            if sketch.sails:
                folio.sprite(name + "_sails", sketch.sails)
            # An icon shows what the next upgrade brings; at the top level, the building as it is.
            for current in (level - 1, level) if level == kind.levels else (level - 1,):
                folio.picture(f"Graphics/IconBuilding/unit_{unit}_{current}" + (f"_{option}" if option else ""),
                              fitted(sketch, 124), (-64, -64, 128, 128))
            levels[-1].append({"top": world((0, sketch.top))[1], "muzzle": world(sketch.muzzle),
                               "hub": world(sketch.hub)})
    folio.sprite(f"{FOLDER}/{unit}/ruin", sketched(kind.ruin).svg())
    folio.sprite(f"Graphics/IconBuildGround/icon_{unit}",
                 ground_icon(sketched(kind.look, 2, 0), 34 + 22 * kind.half_width))
    return {"halfWidth": kind.half_width, "levels": levels}


def draw_gates(folio):
    """A falling gate is a mirrored one in play, so its pictures are mirrored beforehand to keep the light."""
    for level in range(1, KINDS[GATE].levels + 1):
        name = f"{FOLDER}/{GATE}/level_{level}_0"
        folio.sprite(name + "_open", sketched(gate, level, True, True).svg())
        draw_look(folio, name + "_flipped", sketched(gate, level, False), flip=True)
        folio.sprite(name + "_flipped_open", group(sketched(gate, level, False, True).svg(), flip=True))
    folio.sprite(f"{FOLDER}/{GATE}/ruin_flipped", group(sketched(ruins.breach, 60, False).svg(), flip=True))


def plot(half, colour=WHITE):
    corners = [(-half, 0), (0, -half / 2), (half, 0), (0, half / 2)]
    side = half * 1.118
    dash = side / round(side / 17)
    dashes = {"stroke_dasharray": f"{dash * .55:.2f} {dash * .45:.2f}", "stroke_dashoffset": dash * 0.275}
    return (polygon(corners, INK, opacity=0.16, stroke_width=8) + polygon(corners, colour, opacity=0.2, **FLAT) +
            group(polygon(corners, "none", stroke_width=4, opacity=0.4, **dashes), y=1.5) +
            polygon(corners, "none", stroke=colour, stroke_width=3.5, **dashes))


def draw(folio):
    folio.document(f"{FOLDER}/measures", {str(unit): draw_kind(folio, unit, kind) for unit, kind in KINDS.items()})
    draw_gates(folio)
    folio.sprite(f"{FOLDER}/{TOWER}/oil_pot", pot(True))
    for half_width in (1, 2, 3):
        folio.sprite(f"{FOLDER}/slot_{half_width}", plot(half_width * PIXELS + 6))
    folio.sprite(f"{FOLDER}/slot_upgrade",
                 plot(32, GOLD.light) + path("M0 -10l13 9h-7v7h-12v-7h-7z", GOLD.base, stroke_width=2))
    folio.sprite(f"{FOLDER}/slot_marker", plot(34, GOLD.base) + ellipse(0, 0, 8, 4, GOLD.base, **FLAT))
