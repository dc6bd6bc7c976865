"""The vocabulary of effects. An effect is a list of pieces, which become the document that `EffectView` plays.

Keywords are the fields of engine/draw/world/effect_document.h, in snake case. A curve is a number, a tuple of values
spread evenly over the piece's life, or a list of (t, value). A range is a number or a pair. Pieces are drawn upright
unless `directed` lets them turn with their object.
"""
from typing import NamedTuple

from kit.palette import WHITE

PICTURES = "Graphics/Effects/Pictures/"
CURVES = {"x", "y", "rotation", "scale", "scale_x", "scale_y", "alpha", "thickness"}
RANGES = {"life", "direction", "speed", "size", "turn", "spin", "radius"}

# An area is drawn for a radius of one world unit.
AREA = 40
UP = (225, 315)


class Hue(NamedTuple):
    """The colours of one kind of magic or matter."""
    light: str
    base: str
    dark: str


FIRE = Hue("#fff0b0", "#ffa83c", "#f0583c")
GOLD = Hue("#fffbe0", "#ffd45e", "#f0a22e")
ICE = Hue("#f0fcff", "#a4e6ff", "#58b4ee")
BLUE = Hue("#dff2ff", "#58b4ff", "#2f6fd0")
STORM = Hue("#ffffff", "#8ee8ff", "#7c8cff")
WATER = Hue("#e8fcff", "#58d4e6", "#2f96d0")
VIOLET = Hue("#f6dcff", "#c873ff", "#7b3fa0")
BLOOD = Hue("#ffd6dc", "#ff5470", "#a82848")
HEAL = Hue("#eeffe0", "#8cf078", "#3fb45c")
PLAGUE = Hue("#eaff9c", "#b4dc3c", "#6f8f3a")
SPORE = Hue("#ffe6f6", "#f09ad8", "#a866c0")
STEEL = Hue(WHITE, "#eef2ff", "#a3b4dc")
DUST = Hue("#fbeed0", "#e6cfa0", "#bfa682")
SMOKE = Hue("#d8d2e2", "#8f88a4", "#5c5474")
OIL = Hue("#ffc45e", "#b8702c", "#5c3a2c")

FADE = [(0.55, 1), (1, 0)]
FADE_IN_OUT = [(0, 0), (0.2, 1), (0.65, 1), (1, 0)]
SHRINK = [(0.35, 1), (1, 0)]
POP = [(0, 0.3), (0.2, 1), (0.6, 0.95), (1, 0)]


def rush(start, end, until=1):
    """A curve that sets off at full speed: the second half of a smooth step."""
    return [(-until, 2 * start - end), (until, end)]


def curve(value):
    if isinstance(value, (int, float)):
        return [[0, value]]
    if isinstance(value, tuple):
        return [[index / (len(value) - 1), each] for index, each in enumerate(value)]
    return [list(key) for key in value]


def piece(kind, look, fields):
    """`look` is a picture's name, or a dictionary that gives a glow or a ring."""
    made = {"picture": PICTURES + look} if isinstance(look, str) else dict(look)
    for name, value in {"upright": True, **fields}.items():
        if name in CURVES:
            value = curve(value)
        elif name in RANGES and kind == "emitters":
            value = list(value) if isinstance(value, tuple) else [value, value]
        elif name == "colors" and isinstance(value, str):
            value = [value]
        first, *rest = name.split("_")
        made[first + "".join(word.title() for word in rest)] = value
    return [(kind, made)]


def show(look, life=1, **fields):
    return piece("sprites", look, {"life": life, **fields})


def keep(look, life=1, **fields):
    return show(look, life, loop=True, **fields)


def burst(look, count, life, **fields):
    return piece("emitters", look, {"count": count, "life": life, **fields})


def stream(look, per_second, life, **fields):
    return burst(look, per_second, life, over=1, loop=True, **fields)


def glow(radius):
    return {"glow": radius}


def ring(radius):
    return {"ring": radius}


def trail(color, width, seconds=0.14):
    return [("trail", {"color": color, "width": width, "seconds": seconds})]


def directed(pieces):
    return [(kind, {**made, "upright": False} if kind != "trail" else made) for kind, made in pieces]


def delayed(seconds, pieces):
    return [(kind, {**made, "start": made.get("start", 0) + seconds}) for kind, made in pieces]


def raised(height, pieces):
    """For pieces that have no `y` of their own."""
    return [(kind, {**made, "y": curve(-height)}) for kind, made in pieces]


def flash(hue, radius, life=0.25):
    """A moment of light: in the air, and on the ground at night."""
    return (burst(glow(radius), 1, life, colors=hue.base, alpha=rush(0.8, 0))
            + show(glow(radius * 2.4), life * 1.5, colors=hue.base, layer="Light", alpha=(0.9, 0)))


def lamp(hue, radius, strength=0.7, **fields):
    return keep(glow(radius), 0.5, colors=hue.base, layer="Light", alpha=strength, scale=(1, 1.05, 1), **fields)


def wave(color, radius, life, thickness=6, **fields):
    """A ring that races outwards."""
    return show(ring(radius), life, colors=color, scale=rush(0.15, 1), thickness=(thickness, 1.5), alpha=FADE, **fields)


def sparks(hue, count, speed=190, life=0.3, **fields):
    return burst("spark", count, (life * 0.7, life), colors=[hue.light, hue.base], speed=(speed * 0.6, speed), drag=6,
                 radius=4, aligned=True, scale=SHRINK, keeps_size=True, **fields)


def puffs(colors, count, speed, life, size=1, **fields):
    return burst("puff", count, (life * 0.8, life), colors=colors, speed=(speed * 0.6, speed), drag=5, scale=POP,
                 size=(size * 0.7, size * 1.1), turn=(-20, 20), **fields)


def debris(picture, count, speed=110, life=0.55, leap=130, size=1, **fields):
    """Bits that are thrown up, and fall."""
    return burst(picture, count, (life * 0.75, life), speed=(speed * 0.6, speed * 1.25), radius=(4, 10), flatten=0.8,
                 drift=[0, -leap],
                 gravity=2 * leap / life, spin=(-400, 400), size=(size * 0.65, size * 1.1), scale=[(0.75, 1), (1, 0)],
                 keeps_size=True, **fields)


def motes(picture, count, radius, life=0.7, rise=50, size=1, over=0.25, **fields):
    """Things that float up from a patch of ground."""
    return burst(picture, count, (life * 0.75, life), over=over, radius=(radius * 0.25, radius), drift=[0, -rise],
                 scale=POP, size=(size * 0.7, size * 1.1), keeps_size=True, **fields)


def rising(picture, per_second, radius, **fields):
    return motes(picture, per_second, radius, over=1, loop=True, **fields)


def publish(folio, effects):
    for name, pieces in effects.items():
        document = {"sprites": [], "emitters": []}
        for kind, made in pieces:
            if kind == "trail":
                document["trail"] = made
            else:
                document[kind].append(made)
        # Particles lie under sprites, and among them a glow goes behind what it shines on.
        document["emitters"].sort(key=lambda made: "glow" not in made)
        folio.document(f"Graphics/Effects/{name}", document)
