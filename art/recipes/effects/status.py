"""Status effects, drawn for a foot soldier: at his feet, except the stars of a stun."""
import math

from .areas import FLAT
from .parts import (BLOOD, BLUE, FIRE, GOLD, ICE, POP, SHRINK, SMOKE, STORM, VIOLET, burst, flash, keep, lamp, publish,
                    raised, ring, rising, rush, show, stream)

CHEST = 27


def dizzy_stars(count=3):
    stars = keep(ring(18), colors=GOLD.light, thickness=1.8, squash=0.38, alpha=0.7)
    for index in range(count):
        angles = [2 * math.pi * (index / count + step / 32) for step in range(33)]
        stars += keep("star", 0.9, x=tuple(18 * math.cos(angle) for angle in angles), spin=160,
                      y=tuple(6.5 * math.sin(angle) for angle in angles),
                      scale=tuple(0.8 + 0.2 * math.sin(angle) for angle in angles))
    return stars


def footing(hue, spin):
    disc = {"colors": hue.base, "scale": 0.72, "squash": 0.5, **FLAT}
    return keep("rim", alpha=0.6, **disc) + keep("swirl", spin=spin, **disc)


def shell(hue, size):
    return keep("bubble", 1.1, colors=[hue.base, hue.light, hue.base], y=-CHEST, scale=(size, size * 1.05, size))


STATUS = {
    "Stun": dizzy_stars(),
    "Freeze": (show("ice_block", 0.15, hold=True, scale_y=rush(0.3, 1))
               + raised(CHEST, rising("sparkle", 4, 24, rise=0, size=0.7))),
    "Burning": (raised(14, rising("flame", 13, 19, life=0.6, rise=52, size=1.2))
                + raised(44, rising("puff", 3, 8, size=0.45, colors=SMOKE.dark, alpha=0.6))
                + lamp(FIRE, 60, 0.6, y=-20)),
    "Haste": (footing(GOLD, 620)
              + stream("chevron", 6, 0.55, colors=GOLD.base, radius=22, flatten=0.4, drift=[0, -95], size=0.85,
                       scale=POP)),
    "Slow": (keep("splat", 1.6, colors=STORM.dark, scale=(0.66, 0.72, 0.66), squash=0.5, alpha=0.6, **FLAT)
             + footing(ICE, -70) + raised(44, rising("arrow_up", 3, 26, rise=-34, life=0.9, size=0.95, turn=180,
                                                     colors=ICE.base))),
    "Shield": shell(BLUE, 1),
    "InvincibleShield": (shell(GOLD, 1.12) + keep("sigil", colors=GOLD.base, scale=0.85, squash=0.5, spin=50, **FLAT)
                         + raised(CHEST, stream("sparkle", 7, 0.5, radius=38, scale=POP, size=0.8)) + lamp(GOLD, 90)),
    "InvincibleShieldBreak": raised(CHEST, (
        show("bubble", 0.22, colors=GOLD.light, scale=rush(1.12, 1.5), alpha=(1, 0)) + flash(GOLD, 50, 0.3)
        + burst("chip", 14, (0.4, 0.55), colors=GOLD[:2], radius=32, speed=(50, 130), drag=3, gravity=260,
                spin=(-500, 500), size=(0.9, 1.4), scale=SHRINK))),
    "LifeSteal": footing(BLOOD, -260) + raised(14, rising("heart", 3, 20, life=0.9, size=0.8, colors=BLOOD.base)),
    "Channeling": (keep("sigil", colors=VIOLET.base, scale=0.7, squash=0.5, spin=90, **FLAT)
                   + rising("sparkle", 8, 22, flatten=0.5, size=0.6, colors=VIOLET[:2])),
    # The might of a hero at high health, who sits on a mount: wider than a foot soldier's footing.
    "tough": (keep("rim", alpha=0.6, colors=FIRE.dark, scale=1.2, squash=0.5, **FLAT)
              + keep("swirl", spin=260, colors=FIRE.base, scale=1.1, squash=0.5, **FLAT)
              + raised(12, rising("arrow_up", 6, 34, flatten=0.5, life=0.9, rise=64, size=1.2, colors=FIRE.base))
              + lamp(FIRE, 45, 0.4)),
}


def draw(folio):
    publish(folio, STATUS)
