"""The heroes' weapons: each one's ordinary attack, and its skill."""
import math

from kit.palette import INK

from .areas import FLAT, circle, fiery_blast, pulse, ripple, stain, whirl
from .impacts import slash, star_burst
from .missiles import MISSILES
from .parts import (AREA, BLOOD, BLUE, DUST, FADE, FIRE, GOLD, HEAL, ICE, POP, SHRINK, STEEL, STORM, UP, WATER, burst,
                    debris, delayed, directed, flash, glow, keep, lamp, publish, puffs, rising, rush, show, stream,
                    wave)


def circling_swords(count=6, seconds=1.1):
    blades = []
    for index in range(count):
        angles = [360 * (index / count + step / 48) for step in range(49)]
        blades += keep("sword", seconds, scale=0.5, rotation=tuple(angles),
                       x=tuple(29 * math.cos(math.radians(angle)) for angle in angles),
                       y=tuple(29 * math.sin(math.radians(angle)) for angle in angles))
    return circle(BLUE, 0.3) + keep("swirl", colors=BLUE.light, alpha=0.75, spin=720 / seconds, **FLAT) + blades


def aura(hue, picture, **fields):
    """About a mounted hero, for as long as a skill lasts."""
    return (keep("sigil", colors=hue.light, scale=1.2, squash=0.5, spin=70, **FLAT)
            + keep("rim", colors=hue.dark, scale=1.3, squash=0.5, alpha=0.45, **FLAT)
            + keep("column", 0.6, colors=hue.base, scale_x=1.9, scale_y=(0.9, 1.1, 0.9), alpha=0.35)
            + stream(picture, 12, (0.5, 0.8), radius=(28, 42), flatten=0.5, drift=[0, -85], scale=POP, **fields)
            + lamp(hue, 130, 0.5))


def scorch(hue, size):
    return (stream("spark", 30, (0.2, 0.3), colors=hue[:2], speed=(100 * size, 190 * size), drag=5, aligned=True,
                   scale=SHRINK) + keep(glow(30 * size), colors=hue.base, additive=True, alpha=0.6)
            + keep("burst", 0.14, colors=hue.base, scale=(0.6 * size, 0.85 * size, 0.6 * size), spin=400)
            + keep("sparkle", 0.2, scale=(size, 1.4 * size, size), spin=-250) + lamp(hue, 80 * size))


def fissure():
    pieces = directed(show("fissure", 0.9, scale_x=rush(0.1, 1, 0.3), alpha=[(0.7, 1), (1, 0)], **FLAT))
    for step in range(5):
        at = {"x": -5 - 8 * step}
        pieces += delayed(0.05 * step, directed(
            puffs(DUST[:2], 5, 32, 0.5, 0.22, **at)
            + burst("boulder", 3, 0.55, speed=(10, 26), drag=3, size=(0.14, 0.22), spin=(-300, 300), scale=POP, **at)
            + show("burst", 0.2, colors=FIRE[:2], scale=(0.15, 0.4, 0), **at)))
    return pieces + directed(show(glow(40), 0.8, x=-20, colors=FIRE.base, layer="Light", alpha=(0.9, 0)))


WEAPONS = {
    "1000_passive": slash(BLUE, 1.35),
    "1000_active": circling_swords() + lamp(BLUE, 60, 0.5),
    "1001_passive": MISSILES["arrow"],
    "1001_active": MISSILES["arrow_gold"],
    "1002_passive": slash(GOLD, 1.55, 0.28),
    "1002_active": whirl(GOLD, 0.45) + wave(STEEL.light, AREA, 0.4, 4, **FLAT),
    "1003_passive": MISSILES["bolt_lightning"],
    "1003_active": aura(STORM, "zigzag", colors=STORM[:2], turn=(60, 120), scale_y=(1, -1, 1, -1)),
    "1004_passive": MISSILES["magic_gold"],
    "1004_passive_healing": MISSILES["magic_green"],
    "1004_passive_buff": MISSILES["magic_red"],
    "1004_passive_cast": circle(GOLD, 0.14),
    "1004_active": (circle(GOLD, 0.45) + keep("runes", colors=GOLD.light, alpha=0.6, spin=14, **FLAT) + ripple(GOLD, 1)
                    + rising("sparkle", 14, 37, colors=GOLD[:2], life=1)
                    + rising("plus", 4, 34, colors=HEAL.base, life=1) + lamp(GOLD, 70)),
    "1005_passive": whirl(BLOOD, 0.4),
    "1005_active": (circle(BLOOD, 0.5) + keep("swirl", colors=BLOOD.base, spin=420, alpha=0.85, **FLAT)
                    + keep("swirl", colors=BLOOD.dark, spin=600, scale=0.62, **FLAT)
                    + stream("drop", 22, 0.6, colors=BLOOD[1::-1], radius=38, speed=-52, aligned=True, scale=POP,
                             keeps_size=True) + lamp(BLOOD, 60, 0.5)),
    "1006_passive": MISSILES["bolt_ice"],
    "1006_active": aura(ICE, "snowflake", spin=(-120, 120), size=(0.9, 1.3)),
    "1007_passive": (pulse(WATER, 0.6) + stain("splat", WATER.dark, 0.7, 0.5, 0.8)
                     + puffs(WATER[:2], 9, 120, 0.45, 0.5, alpha=0.9)
                     + burst("drop", 16, (0.45, 0.65), colors=WATER[:2], speed=(20, 60), drift=[0, -230], gravity=760,
                             aligned=True, size=(0.8, 1.3), scale=SHRINK, keeps_size=True)
                     + show("column", 0.4, colors=WATER.base, scale_x=(0.6, 0.25), scale_y=rush(0.1, 0.65, 0.5),
                            alpha=FADE)),
    "1007_active": aura(WATER, "blister", colors=WATER.light, size=(0.9, 1.5)),
    "1009_passive": scorch(GOLD, 1),
    "1009_active": scorch(FIRE, 1.6),
    "1012_passive": fiery_blast(0.7),
    "1012_active": aura(FIRE, "flame", size=(0.8, 1.2)),
    "1013_passive": (show("cracks", 0.6, colors=INK, squash=0.55, alpha=[(0.5, 0.55), (1, 0)], **FLAT)
                     + wave(DUST.light, 50, 0.4, 7, squash=0.55, **FLAT)
                     + puffs(DUST[:2], 8, 190, 0.5, 0.7, flatten=0.5)
                     + debris("stone", 5, size=0.8, direction=UP) + star_burst(GOLD, 1.2) + flash(GOLD, 30)),
    "1013_active": fissure(),
}


def draw(folio):
    publish(folio, {f"weapon_{name}": pieces for name, pieces in WEAPONS.items()})
