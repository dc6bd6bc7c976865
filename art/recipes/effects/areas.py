"""Blasts, pulses, auras and range circles: all drawn for a radius of one unit, to be scaled."""
from kit.palette import INK, WHITE

from .impacts import star_burst
from .parts import (AREA, BLOOD, BLUE, DUST, FADE, FADE_IN_OUT, FIRE, GOLD, HEAL, ICE, OIL, PLAGUE, POP, SMOKE, SPORE,
                    STEEL, VIOLET, burst, debris, flash, keep, lamp, motes, publish, puffs, ring, rising, rush, show,
                    sparks, wave)

FLAT = {"layer": "Decals"}


def stain(picture, color, life, strength, size=1):
    return show(picture, life, colors=color, scale=rush(0.4 * size, size, 0.2), alpha=[(0.5, strength), (1, 0)], **FLAT)


def pulse(hue, life):
    """Shows exactly how far an area reaches."""
    return (show("rim", life, colors=hue.base, scale=rush(0.2, 1, 0.55), alpha=[(0.4, 0.7), (1, 0)], **FLAT)
            + show(ring(AREA), life, colors=hue.light, scale=rush(0.2, 1, 0.55), thickness=(5, 2), alpha=FADE, **FLAT))


def circle(hue, strength=0.4):
    return (keep("rim", 2, colors=hue.base, alpha=(strength, strength * 0.7, strength), **FLAT)
            + keep(ring(AREA), colors=hue.light, thickness=2.5, alpha=min(1, strength * 2.2), **FLAT))


def ripple(hue, life):
    return keep(ring(AREA), life, colors=hue.light, scale=rush(0.15, 1), thickness=(4, 2), alpha=(0, 0.7, 0), **FLAT)


def fiery_blast(life):
    return (pulse(FIRE, life * 0.7)
            + puffs([FIRE.base, FIRE.dark, SMOKE.base, SMOKE.dark], 10, 150, life, 0.8, drift=[0, -8])
            + puffs([FIRE.light, FIRE.base, FIRE.dark], 6, 75, life * 0.7, 0.8, drift=[0, -10])
            + sparks(FIRE, 12, 300, 0.45) + star_burst(FIRE, 1.6, 0.24) + flash(FIRE, 55, 0.35))


def cloud(hue, life):
    return pulse(hue, life * 0.8) + puffs(list(hue), 11, 165, life, 0.55, alpha=0.8, drift=[0, -4])


def whirl(hue, life):
    turn = {"rotation": rush(0, 330), "alpha": [(0, 0.3), (0.15, 1), (0.55, 1), (1, 0)]}
    return (show("swirl", life, colors=hue.dark, scale=rush(0.7, 1, 0.5), **turn)
            + show("swirl", life, colors=hue.light, scale=rush(0.65, 0.96, 0.5), **turn)
            + burst("streak", 8, life * 0.7, over=life * 0.3, colors=hue.light, radius=(18, 30), speed=30, aligned=True,
                    turn=80, scale=POP, keeps_size=True))


def healing(hue):
    return pulse(hue, 0.9) + motes("plus", 12, AREA - 4, colors=hue.base, over=0.3, size=1.15) + flash(hue, 30, 0.5)


def reach(hue):
    return circle(hue, 0.34) + keep("dashes", colors=hue.light, alpha=0.75, spin=6, **FLAT)


AREAS = {
    "explosion": stain("splat", INK, 0.9, 0.3, 0.7) + fiery_blast(0.8) + debris("chip", 8, 70, colors=SMOKE.dark),
    "explosion_fire": (pulse(FIRE, 0.55) + motes("flame", 12, 32, 0.5, 55, 1.3, over=0.2) + sparks(FIRE, 8, 240)
                       + star_burst(FIRE, 1.1) + flash(FIRE, 45)),
    "explosion_magma": (stain("cracks", FIRE.base, 1, 1) + fiery_blast(0.75)
                        + debris("ember", 12, 48, 0.9, 230, 1.3)),
    "explosion_spore": (cloud(SPORE, 1) + motes("dot", 16, 36, 0.75, 30, colors=SPORE.light) + star_burst(SPORE, 1.2)),
    "plague_pulse": (cloud(PLAGUE, 1) + motes("blister", 10, 34, colors=PLAGUE.light, size=1.3)
                     + motes("skull", 3, 24, colors=PLAGUE.light)),
    "frost_nova": (pulse(ICE, 0.8) + stain("cracks", ICE.light, 0.8, 0.8)
                   + burst("shard", 14, 0.55, speed=(190, 220), drag=6, aligned=True, size=(1.1, 1.7), scale=POP,
                           keeps_size=True) + motes("snowflake", 8, 30, 0.55, 30) + flash(ICE, 40)),
    "shockwave": (stain("cracks", INK, 0.6, 0.45, 0.7) + wave(DUST.light, AREA, 0.4, 8, **FLAT)
                  + puffs(DUST[:2], 14, 190, 0.6, 0.9, keeps_size=True, radius=4) + debris("stone", 6, 50, size=0.8)),
    "whirl": whirl(STEEL, 0.4),
    "oil_splash": (stain("splat", OIL.dark, 1.1, 0.75) + stain("splat", OIL.base, 1, 0.8, 0.72)
                   + debris("dot", 14, 65, colors=OIL[:2], size=1.3) + motes("flame", 9, 30, 0.6, 30, over=0.5)
                   + motes("puff", 5, 26, 0.6, size=0.7, over=0.5, alpha=0.6) + flash(FIRE, 35, 0.6)),
    "heal_pulse": healing(HEAL),
    # The ring of the card that mends whoever stands nearest the hero by night: it stays, and breathes slowly.
    "aura_mending": circle(HEAL, 0.22) + ripple(HEAL, 1.8) + rising("plus", 4, 34, colors=HEAL.light, life=1.2, rise=26),
    "heal_pulse_foe": healing(VIOLET),
    "war_cry": (pulse(BLOOD, 0.6) + wave(BLOOD.base, AREA, 0.5, start=0.15) + wave(BLOOD.light, AREA, 0.5, start=0.3)
                + motes("chevron", 10, 34, 0.5, 70, colors=BLOOD.base)),
    "curse": (pulse(VIOLET, 0.9) + show("runes", 1, colors=VIOLET.base, spin=-40, alpha=FADE_IN_OUT, **FLAT)
              + motes("skull", 6, 32, colors=VIOLET.light) + flash(VIOLET, 35, 0.6)),
    "aura_drum": circle(BLOOD, 0.25) + ripple(BLOOD, 0.8) + rising("note", 5, 34, colors=BLOOD.light, life=1, rise=30),
    "aura_command": (circle(GOLD, 0.25) + ripple(GOLD, 1.6)
                     + rising("chevron", 5, 36, colors=GOLD.base, life=1, rise=30)),
    "fire_ground": (keep("splat", colors=INK, alpha=0.25, **FLAT) + circle(FIRE, 0.3)
                    + rising("flame", 22, 34, rise=22, size=1.25) + lamp(FIRE, 75)),
    "warning_circle": (keep("rim", 0.5, colors=BLOOD.base, alpha=(0.4, 0.8, 0.4), **FLAT)
                       + keep(ring(AREA), 0.5, colors=[BLOOD.base, WHITE, BLOOD.base], thickness=3.5, **FLAT)
                       + ripple(FIRE, 0.5)),
    "range_circle": reach(BLUE),
    "range_circle_foe": reach(BLOOD),
}


def draw(folio):
    publish(folio, AREAS)
