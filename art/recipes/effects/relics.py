"""What the adventure's relics show on the field when they are used, at the hero: the drum's beat that rolls out over
every enemy, the seal's wave of fire, the flag of justice raised over the hero, and the golden door of the double."""
from .areas import FLAT, pulse
from .impacts import star_burst
from .parts import (AREA, BLUE, FADE, FIRE, GOLD, HEAL, SHRINK, SMOKE, burst, delayed, flash, lamp, motes, publish,
                    puffs, ring, rising, rush, show, sparks, wave)

# How far the field-wide waves roll, in world units.
FIELD = 6


def rolling(hue, life, delay=0.0):
    """A ring on the ground that rolls out far past the hero."""
    return delayed(delay, show(ring(AREA), life, colors=hue.light, scale=rush(0.2, FIELD, 0.9), thickness=(7, 2),
                               alpha=FADE, **FLAT))


RELICS = {
    # The drum's three beats, each a ring that rolls out, and the stars of the stun thrown up at its heart.
    "relic_1": (pulse(GOLD, 0.6) + rolling(GOLD, 1.1) + rolling(GOLD, 1.1, 0.25) + rolling(GOLD, 1.1, 0.5)
                + burst("star", 12, 0.8, colors=GOLD[:2], speed=(90, 170), drag=2.5, size=0.8, scale=SHRINK,
                        spin=(-240, 240))
                + star_burst(GOLD, 1.8, 0.3) + flash(GOLD, 70, 0.4)),
    # The seal breaks: a wave of fire rolls out, and flames leap up round the hero.
    "relic_2": (show("rim", 1, colors=FIRE.dark, scale=rush(0.2, FIELD, 0.9), alpha=[(0, 0.6), (1, 0)], **FLAT)
                + rolling(FIRE, 1) + rolling(FIRE, 1, 0.2)
                + motes("flame", 16, 60, 0.8, 70, 1.4, over=0.3)
                + puffs([FIRE.base, FIRE.dark, SMOKE.base], 10, 140, 0.9, 0.9, drift=[0, -10])
                + sparks(FIRE, 16, 320, 0.5) + flash(FIRE, 80, 0.45)),
    # The banner rises over the hero; gold and green chevrons climb round him while the blessing takes hold.
    "relic_3": (show("banner", 1.6, y=-70, scale=rush(0.3, 1.4, 0.25), alpha=[(0, 0), (0.1, 1), (0.75, 1), (1, 0)])
                + pulse(GOLD, 0.7) + wave(HEAL.light, AREA * 1.4, 0.6, 5, **FLAT)
                + rising("chevron", 10, 30, colors=[GOLD.base, HEAL.base], life=0.9, rise=70, size=0.9)
                + lamp(GOLD, 90, 0.5)),
    # A column of golden light where the double steps out.
    "relic_4": (show("column", 1, colors=GOLD.light, scale_x=0.8, scale_y=rush(0.3, 1.8), y=-16,
                     alpha=[(0, 0.95), (0.6, 0.8), (1, 0)])
                + show("sigil", 1, colors=GOLD.base, scale=rush(0.3, 1.2), squash=0.5, spin=140, alpha=FADE, **FLAT)
                + burst("sparkle", 14, 0.7, colors=[GOLD.light, BLUE.light], speed=(60, 140), drag=3, scale=SHRINK)
                + motes("sparkle", 10, 20, colors=GOLD.base, life=1, rise=90) + flash(GOLD, 60, 0.45)),
}


def draw(folio):
    publish(folio, RELICS)
