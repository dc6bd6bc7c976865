"""What the item perks show on the field: each must read at a glance in a crowded night."""
from kit.palette import INK

from .areas import FLAT, circle, cloud, fiery_blast, healing, pulse, reach, ripple
from .impacts import slash, star_burst
from .missiles import MISSILES
from .parts import (AREA, BLOOD, BLUE, FIRE, GOLD, HEAL, ICE, POP, SHRINK, STEEL, STORM, VIOLET, burst, debris,
                    flash, keep, lamp, motes, publish, puffs, ring, rising, rush, show, sparks, wave)


def blast(hue, life=0.5):
    """A burst that fills its area and is gone."""
    return pulse(hue, life) + star_burst(hue, 1.4, life * 0.5) + sparks(hue, 12, 240) + flash(hue, 45)


def dizzy(hue):
    """A stunning clap: stars thrown out over a ring on the ground."""
    return (pulse(hue, 0.5) + wave(hue.light, AREA, 0.35, 5, **FLAT)
            + burst("star", 7, 0.55, colors=hue[:2], speed=(70, 120), drag=3, size=0.6, scale=SHRINK, spin=(-200, 200))
            + flash(hue, 40))


def bolt_from_sky(hue):
    """Lightning that falls from above the screen onto one enemy."""
    return (show("column", 0.3, colors=hue.light, scale_x=0.45, scale_y=rush(3.2, 2.6), y=-60,
                 alpha=[(0, 1), (0.5, 0.9), (1, 0)])
            + show("zigzag", 0.3, colors=hue.base, scale=2.2, y=-60, rotation=90, alpha=[(0.6, 1), (1, 0)])
            + star_burst(hue, 1.2, 0.25) + sparks(hue, 10, 220) + flash(hue, 55, 0.3))


PERKS = {
    # A counter-slash of steel, and a burst of blades around the hero.
    "1000_rare": slash(STEEL, 1.2) + flash(BLUE, 25, 0.15),
    "1000_divine": blast(BLUE, 0.55) + wave(STEEL.light, AREA, 0.45, 5, **FLAT),
    "1001_rare": pulse(GOLD, 0.45) + burst("sparkle", 8, 0.4, colors=GOLD[:2], speed=(80, 150), drag=4, size=0.7,
                                           scale=SHRINK),
    # A shaft of gold on the struck.
    "1002_rare": (show("column", 0.35, colors=GOLD.light, scale_x=0.6, scale_y=rush(2.4, 1.6), y=-30,
                       alpha=[(0, 1), (1, 0)]) + star_burst(GOLD, 1.1, 0.22) + flash(GOLD, 40)),
    "1003_rare": MISSILES["magic_blue"],
    "1003_divine": blast(STORM, 0.5),
    "1005_divine": (show("skull", 0.6, colors=BLOOD.light, scale=rush(0.4, 1.1, 0.3), y=rush(-10, -40),
                         alpha=[(0.6, 1), (1, 0)]) + star_burst(BLOOD, 1.3, 0.25) + flash(BLOOD, 40)),
    "1006_rare": blast(ICE, 0.5) + debris("shard", 8, 120, colors=ICE[:2]),
    # The beam's aura: a dashed ring that rides on its target.
    "1009_rare": reach(GOLD) + rising("ember", 6, AREA - 6, colors=GOLD[:2], life=0.7, rise=30, size=0.6),
    "1009_divine": dizzy(GOLD),
    "2001_rare": healing(HEAL),
    "2001_unique": pulse(GOLD, 0.8) + motes("chevron", 8, AREA - 6, colors=GOLD.base, over=0.3, size=0.8),
    # The bubble of shields about the hero, for as long as the pulse lasts.
    "2002_rare": (circle(BLUE, 0.22) + keep("bubble", 2, colors=BLUE.light, scale=(0.9, 1, 0.9), alpha=0.4)
                  + lamp(BLUE, 40, 0.4)),
    "2002_unique": dizzy(VIOLET),
    "2003_rare": (circle(FIRE, 0.18) + keep("runes", colors=FIRE.light, alpha=0.45, spin=10, **FLAT)
                  + rising("arrow_up", 3, AREA - 8, colors=FIRE.base, life=0.8, rise=26, size=0.5)),
    "2003_divine": keep("sigil", colors=GOLD.light, scale=0.9, squash=0.5, spin=-40, alpha=0.8, **FLAT),
    "2005_unique": (keep("sigil", colors=FIRE.base, scale=0.8, squash=0.5, spin=90, **FLAT)
                    + rising("flame", 8, 18, colors=FIRE[:2], life=0.6, rise=40, size=0.7) + lamp(FIRE, 50, 0.4)),
    "2006_rare": bolt_from_sky(STORM),
    # A falling star, and the burning crater that it leaves.
    "2012_rare": MISSILES["fireball"] + keep(ring(14), colors=FIRE.light, thickness=3, alpha=0.7) + lamp(FIRE, 70),
    "2012_unique": (circle(FIRE, 0.35) + keep("cracks", colors=INK, squash=0.55, alpha=0.45, **FLAT)
                    + rising("ember", 10, AREA - 4, colors=FIRE[:2], life=0.8, rise=36, size=0.7)
                    + lamp(FIRE, 60, 0.5)),
    "2013_unique": (keep("sigil", colors=HEAL.light, scale=0.8, squash=0.5, spin=60, **FLAT)
                    + rising("plus", 5, 18, colors=HEAL.base, life=0.7, rise=40, size=0.7) + lamp(HEAL, 40, 0.4)),
}


def draw(folio):
    publish(folio, {f"perk_{name}": pieces for name, pieces in PERKS.items()})
