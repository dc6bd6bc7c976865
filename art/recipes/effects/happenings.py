"""What happens on the field besides blows: arrivals, deaths, healing, building, coins and markers."""
from kit.palette import WHITE

from .areas import FLAT
from .parts import (BLOOD, BLUE, DUST, FADE, FADE_IN_OUT, FIRE, GOLD, HEAL, POP, SHRINK, SMOKE, VIOLET, burst, debris,
                    delayed, flash, glow, keep, lamp, motes, publish, puffs, raised, ring, rising, rush, show, stream,
                    wave)

GROUND = {"squash": 0.5, **FLAT}


def pillar(hue, life, size=1):
    """A shaft of light from the ground."""
    return (show("column", life, colors=hue.base, scale=size, scale_x=[(0, 1.1), (0.5, 1), (1, 0.2)],
                 scale_y=rush(0.2, 1.1, 0.4), alpha=[(0.3, 0.75), (1, 0)])
            + wave(hue.light, 38 * size, life * 0.7, 5, **GROUND)
            + show(glow(90 * size), life, colors=hue.base, layer="Light", alpha=(0.8, 0)))


def dust_ring(count, radius, life, size):
    return puffs(DUST[:2], count, 90, life, size, radius=radius, flatten=0.5, drift=[0, -10])


def twinkles(hue, count, speed, life=0.6, size=1):
    return burst("sparkle", count, (life * 0.6, life), colors=hue[:2], speed=(speed * 0.4, speed), drag=5, scale=POP,
                 size=(size * 0.6, size * 1.1), spin=(-120, 120))


def confetti():
    pieces = []
    for hue in (GOLD, BLUE, BLOOD, HEAL, VIOLET):
        pieces += burst("paper", 16, (1.5, 2.1), over=0.1, colors=hue.base, speed=(250, 1050), drag=3.4, flatten=0.6,
                        gravity=110, spin=(-360, 360), size=(1, 1.6), scale_y=(1, -1, 1, -1, 1, -1),
                        alpha=[(0.8, 1), (1, 0)])
    return pieces


def beacon(color, radius):
    return (keep(ring(radius), colors=color, thickness=3, **GROUND)
            + keep(ring(radius * 1.7), 1, colors=color, thickness=3, scale=rush(0.6, 1), alpha=(0.9, 0), **GROUND))


HAPPENINGS = {
    "hp": (wave(HEAL.base, 26, 0.5, 4, **GROUND) + show(glow(34), 0.6, y=-22, colors=HEAL.base, additive=True,
                                                      alpha=(0, 0.45, 0))
           + raised(16, motes("plus", 5, 24, 0.65, 58, 1.15, colors=HEAL.base))),
    "buff": wave(FIRE.base, 26, 0.5, 4, **GROUND) + raised(12, motes("arrow_up", 4, 20, 0.55, 75, colors=FIRE.base)),
    "spawn": (show(ring(34), 1.6, colors="#43205c", scale=rush(0, 1.15, 0.2), alpha=[(0.8, 0.85), (1, 0)], **GROUND)
              + show("sigil", 1.6, colors=VIOLET.base, scale=rush(0, 1, 0.2), spin=110,
              alpha=[(0.8, 1), (1, 0)], **GROUND)
              + motes("sparkle", 14, 30, 0.5, 60, 0.7, over=1.1, flatten=0.5, colors=VIOLET[:2])
              + show(glow(90), 1.6, colors=VIOLET.base, layer="Light", alpha=FADE_IN_OUT)
              + delayed(1.2, pillar(VIOLET, 0.4) + puffs(VIOLET[:2], 7, 110, 0.4, 0.8, y=-14))),
    "spawn_ally": pillar(BLUE, 0.6, 0.85) + motes("sparkle", 7, 20, 0.45, 100, 0.7, flatten=0.5, colors=BLUE.light),
    "revive": (pillar(GOLD, 1.1, 1.8)
               + show("sigil", 1.2, colors=GOLD.base, scale=1.5, spin=80, alpha=FADE_IN_OUT, **GROUND)
               + motes("sparkle", 18, 44, 0.7, 140, over=0.5, flatten=0.5, colors=GOLD[:2])),
    "level_up": (pillar(GOLD, 0.9, 1.4)
                 + motes("arrow_up", 6, 34, 0.8, 110, 1.3, over=0.4, flatten=0.5, colors=HEAL.base)
                 + raised(40, debris("star", 8, 110, 0.9, 170))),
    "death_puff": (puffs([WHITE, SMOKE.light], 7, 105, 0.55, 0.9, y=-18, drift=[0, -16])
                   + show("skull", 0.7, colors=SMOKE.light, y=rush(-22, -58), scale=rush(0.3, 0.85, 0.3), alpha=FADE)),
    "smoke": puffs(SMOKE[:2], 10, 130, 0.8, 1.35, y=-22, drift=[0, -18]),
    "dust": dust_ring(5, 4, 0.5, 0.5),
    "burrow": (puffs([DUST.dark, "#87633f"], 9, 90, 0.6, 0.75, over=0.3, flatten=0.5, radius=8)
               + debris("chip", 10, 70, 0.6, 170, over=0.3, colors="#a8764a")),
    "build": (dust_ring(14, 36, 0.75, 1) + wave(WHITE, 70, 0.45, **GROUND)
              + raised(36, twinkles(GOLD, 8, 260, 0.9, 1.1))),
    "collapse": (dust_ring(12, 32, 1, 1.1)
                 + puffs([DUST.base, SMOKE.light, SMOKE.base], 12, 110, 1.05, 1.5, over=0.25, y=-26, drift=[0, -26])
                 + raised(14, debris("stone", 8, 90, 0.8, 230, 1.2) + debris("plank", 6, 90, 0.8, 260))),
    "smoke_ruin": (stream("puff", 3, (1.8, 2.4), colors=SMOKE[::-1], radius=(0, 12), drift=[7, -27], size=(0.7, 1.1),
                          scale=(0.3, 0.9, 1.2), alpha=[(0, 0), (0.2, 0.6), (1, 0)], turn=(-30, 30))
                   + rising("dot", 3, 20, life=1, size=0.45, rise=36, colors=FIRE[1:])),
    "torch": (keep(glow(26), 0.4, y=-5, colors=FIRE.base, additive=True, alpha=(0.4, 0.5, 0.4))
              + keep("flame", 0.45, scale_y=(1, 1.2, 0.95, 1.12, 1), rotation=(-4, 5, -4))
              + raised(12, rising("dot", 4, 4, size=0.4, rise=34, colors=FIRE[:2])) + lamp(FIRE, 120, 0.9)),
    "coin": keep("coin", 0.6, scale_x=(1, 0.2, 1)),
    "coin_burst": (debris("coin", 7, 80, 0.75, 210, scale_x=(1, 0.3, 1, 0.3, 1))
                   + raised(20, twinkles(GOLD, 6, 170, 0.8))),
    "coin_pop": twinkles(GOLD, 5, 130, 0.35, 0.7) + wave(GOLD.light, 18, 0.25, 3),
    "sparkle": rising("sparkle", 6, 34, rise=10, colors=GOLD[:2]),
    "sparkle_burst": (twinkles(GOLD, 14, 480, 0.7, 1.5) + wave(GOLD.light, 80, 0.4) + flash(GOLD, 80, 0.35)
                      + burst("star", 7, 0.7, speed=(300, 420), drag=5, spin=(-200, 200), size=1.3, scale=SHRINK)),
    "confetti": confetti(),
    "lure": (beacon(BLUE.light, 22) + show("banner", 0.2, hold=True, y=[(0, -30), (1, 0)], alpha=rush(0, 1))
             + lamp(GOLD, 80, 0.5)),
    "target": beacon(BLOOD.base, 24),
}


def draw(folio):
    publish(folio, HAPPENINGS)
