"""What the item perks show on the field: each must read at a glance in a crowded night."""
import math

from kit.palette import INK, LEAF

from .areas import FLAT, circle, cloud, fiery_blast, healing, pulse, reach, ripple, whirl
from .impacts import slash, star_burst
from .missiles import MISSILES, burning, orb, shed
from .parts import (AREA, BLOOD, BLUE, DUST, FADE, FIRE, GOLD, HEAL, ICE, POP, SHRINK, SMOKE, STEEL, STORM, VIOLET, Hue,
                    burst, debris, directed, flash, glow, keep, lamp, motes, publish, puffs, ring, rising, rush, show,
                    sparks, stream, trail, wave)

GRASS = Hue("#efffc8", "#9ddc5c", "#4c9f3c")
NIGHTMARE = Hue("#f0dcff", "#a35cff", "#4d2a80")
BRASS = Hue("#fff4c8", "#f0c85e", "#b07c2e")
BOG = Hue("#f0ffc8", "#b0cc5c", "#5f7c3a")
WIND = Hue("#ffffff", "#e0f4ff", "#9cc8ea")


def tufts(count, spread):
    """Grass that sways on the patch, in two rings."""
    pieces = []
    for i in range(count):
        turn = 360 * i / count + (17 if i % 2 else 0)
        distance = spread * (0.45 if i % 3 == 0 else 0.8)
        x, y = distance * math.cos(math.radians(turn)), distance * math.sin(math.radians(turn)) * 0.55
        pieces += keep("blade", 1.4 + 0.2 * (i % 3), x=x, y=y, scale=0.9 + 0.1 * (i % 2),
                       rotation=(-6, 6, -6) if i % 2 else (6, -6, 6))
    return pieces


def blast(hue, life=0.5):
    """A burst that fills its area and is gone."""
    return pulse(hue, life) + star_burst(hue, 1.4, life * 0.5) + sparks(hue, 12, 240) + flash(hue, 45)


def dizzy(hue):
    """A stunning clap: stars thrown out over a ring on the ground."""
    return (pulse(hue, 0.5) + wave(hue.light, AREA, 0.35, 5, **FLAT)
            + burst("star", 7, 0.55, colors=hue[:2], speed=(70, 120), drag=3, size=0.6, scale=SHRINK, spin=(-200, 200))
            + flash(hue, 40))


def about_the_hero(hue, picture):
    """A glow on the ground round a mounted hero while a perk's bonus lasts: wider than his mount, so that it shows
    past him and his foes."""
    return (keep("rim", colors=hue.dark, scale=1.35, squash=0.5, alpha=0.55, **FLAT)
            + keep(ring(AREA), colors=hue.light, scale=1.3, squash=0.5, thickness=3, alpha=0.9, **FLAT)
            + keep("sigil", colors=hue.base, scale=1.1, squash=0.5, spin=80, **FLAT)
            + rising(picture, 9, 46, flatten=0.5, colors=hue[:2], life=0.7, rise=48, size=0.85)
            + lamp(hue, 90, 0.55))


def meteor(hue):
    """A falling star, large enough to follow across a crowded field, with its smoke behind it."""
    return (directed(shed("puff", 34, [hue.base, hue.dark, SMOKE.dark], 1.5, 0.45)
                     + keep(glow(44), colors=hue.base, alpha=0.75)
                     + keep("comet", 0.2, colors=hue.dark, scale=2.3, scale_x=(1, 1.15, 1))
                     + keep("comet", 0.2, colors=hue.base, scale=1.8)
                     + keep("dot", 0.2, colors=hue.light, scale=(2, 2.3, 2)))
            + burning(2.1) + trail(hue.base + "c0", 20, 0.3) + lamp(hue, 120))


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
    # A golden splash round the struck, its edge plain among the foes it reaches.
    "1001_rare": (blast(GOLD, 0.45) + wave(GOLD.base, AREA, 0.35, 5, **FLAT)
                  + burst("sparkle", 10, 0.45, colors=GOLD[:2], speed=(90, 170), drag=4, size=0.8, scale=SHRINK)),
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
    "2002_rare": (circle(BLUE, 0.42) + ripple(BLUE, 1.2) + keep("bubble", 2, colors=BLUE.light, scale=(0.9, 1, 0.9),
                                                              alpha=0.45)
                  + rising("sparkle", 5, AREA - 6, colors=BLUE.light, life=0.8, rise=30, size=0.7)
                  + lamp(BLUE, 40, 0.5)),
    "2002_unique": dizzy(VIOLET),
    "2003_rare": (circle(FIRE, 0.18) + keep("runes", colors=FIRE.light, alpha=0.45, spin=10, **FLAT)
                  + rising("arrow_up", 3, AREA - 8, colors=FIRE.base, life=0.8, rise=26, size=0.5)),
    "2003_divine": keep("sigil", colors=GOLD.light, scale=0.9, squash=0.5, spin=-40, alpha=0.8, **FLAT),
    "2005_unique": about_the_hero(FIRE, "flame"),
    "2006_rare": bolt_from_sky(STORM),
    # A falling star, and the burning crater that it leaves.
    "2012_rare": meteor(FIRE),
    "2012_unique": (keep("rim", colors=FIRE.dark, alpha=0.6, **FLAT)
                    + keep(ring(AREA), colors=FIRE.base, thickness=3.5, alpha=0.95, **FLAT)
                    + keep("cracks", colors=INK, squash=0.55, alpha=0.55, **FLAT)
                    + keep("cracks", colors=FIRE.light, scale=0.9, squash=0.55, alpha=(0.35, 0.8, 0.35), **FLAT)
                    + rising("flame", 12, AREA - 6, colors=FIRE[:2], life=0.7, rise=30, size=0.9)
                    + rising("ember", 6, AREA - 4, life=0.8, rise=40, size=0.7)
                    + lamp(FIRE, 70, 0.6)),
    "2013_unique": about_the_hero(HEAL, "plus"),
    # The ram's charge: lightning that runs from the rider to its target.
    "3001_rare": MISSILES["bolt_lightning"] + flash(STORM, 30, 0.2),
    # The stag's search for the wounded, and the grass that it grows under them.
    "3002_rare": (pulse(GRASS, 0.8) + wave(GRASS.light, AREA, 0.7, 4, **FLAT)
                  + motes("leaf", 10, AREA - 6, colors=[LEAF.light, LEAF.base], life=0.8, rise=20, spin=(-90, 90))),
    "3002_grass": (keep("rim", 2, colors=GRASS.base, alpha=(0.4, 0.3, 0.4), **FLAT)
                   + keep(ring(AREA), colors=GRASS.light, thickness=2, alpha=0.7, **FLAT) + tufts(11, AREA - 6)
                   + rising("plus", 3, AREA - 10, colors=HEAL.base, life=1, rise=34, size=0.8)
                   + rising("leaf", 2, AREA - 8, colors=[LEAF.light, LEAF.base], life=1.2, rise=26, spin=(-60, 60))
                   + lamp(HEAL, 50, 0.35)),
    # The nightmare's aura: souls stream from it, and stay behind it as it rides on, with hoofprints that glow.
    "3005_rare": (circle(NIGHTMARE, 0.22)
                  + keep("sigil", colors=NIGHTMARE.base, scale=0.9, squash=0.5, spin=-70, alpha=0.6, **FLAT)
                  + stream("wisp", 9, (0.9, 1.3), colors=[NIGHTMARE.light, NIGHTMARE.base], radius=(4, AREA - 8),
                           speed=(6, 14), drift=[0, -22], scale=POP, size=(0.7, 1.05))
                  + stream("hoofprint", 3, 1.6, colors=NIGHTMARE.base, radius=(0, 10), scale=0.9,
                           alpha=[(0, 0.8), (1, 0)], layer="Decals")
                  + lamp(NIGHTMARE, 60, 0.5)),
    # Where the soul drain lies: runes on the ground, and the drained rising from it.
    "3005_hitbox": (keep("rim", 1.6, colors=NIGHTMARE.base, alpha=(0.28, 0.2, 0.28), **FLAT)
                    + keep("runes", colors=NIGHTMARE.light, alpha=0.45, spin=25, **FLAT)
                    + rising("skull", 2, AREA - 14, colors=NIGHTMARE.light, life=0.9, rise=30, size=0.5)
                    + rising("wisp", 3, AREA - 10, colors=[NIGHTMARE.light, NIGHTMARE.base], life=1, rise=36,
                             size=0.8)
                    + lamp(NIGHTMARE, 45, 0.35)),
    # The steed's search for the nearest tower, and the mark on the one that it speeds up.
    "3006_rare": show(ring(AREA), 0.5, colors=BRASS.light, scale=rush(0.3, 1), thickness=(2.5, 1),
                      alpha=[(0, 0.45), (1, 0)], **FLAT),
    # The toad's hunting ground, the mosquito, and its bite.
    "3011_rare": (keep(ring(AREA), colors=BOG.light, thickness=1.5, alpha=0.3, **FLAT)
                  + keep("dashes", colors=BOG.base, alpha=0.35, spin=8, **FLAT)),
    "3011_mosquito": (keep(glow(5), colors=INK, alpha=0.22, y=18, layer="Decals")
                      + keep("mosquito", 0.1, scale=1.3, scale_y=(1.3, 1.2, 1.3))),
    "3011_impact": (show("fangs", 0.3, colors=BLOOD.light, scale=rush(0.3, 0.7), alpha=FADE)
                    + burst("drop", 4, 0.35, colors=BLOOD[:2], speed=(40, 80), drag=3, size=0.6, scale=SHRINK)
                    + flash(BLOOD, 16, 0.2)),
    # The fox shakes off what holds it, in a gust.
    "3013_divine": (whirl(WIND, 0.5) + motes("leaf", 6, 18, colors=[LEAF.light, LEAF.base], life=0.6, rise=40)
                    + flash(WIND, 30, 0.3)),
    # King Aldric's rallying pulse.
    "4000_rare": (pulse(GOLD, 0.8) + wave(BLUE.light, AREA, 0.6, 5, **FLAT)
                  + motes("crest", 6, AREA - 8, colors=BLUE.base, over=0.25, size=0.8)),
    # Goldwin's aura of silver into strength, and his heal from the silver held.
    "4001_unique": (circle(GOLD, 0.18) + keep("sigil", colors=GOLD.base, scale=0.9, squash=0.5, spin=30, alpha=0.55,
                                             **FLAT)
                    + rising("coin", 3, AREA - 8, life=1, rise=34, size=0.7) + lamp(GOLD, 50, 0.35)),
    "4001_divine": pulse(GOLD, 0.9) + motes("plus", 10, AREA - 4, colors=HEAL.base, over=0.3) + motes(
        "coin", 6, AREA - 8, over=0.3, size=0.7) + flash(GOLD, 30, 0.5),
    # Bjorn's war cry that the troops around him share.
    "4003_unique": (circle(BLOOD, 0.16) + ripple(BLOOD, 1.4)
                    + rising("chevron", 4, AREA - 6, colors=FIRE.base, life=0.9, rise=34, size=0.8)),
    # Marshal Isolde's banner, planted where each of her troops comes.
    "4004_rare": (show("banner", 1.3, scale=rush(0.3, 1.1, 0.25), alpha=[(0, 0), (0.1, 1), (0.75, 1), (1, 0)])
                  + pulse(BLUE, 0.6) + motes("chevron", 5, 14, colors=GOLD.base, life=0.8, rise=40)),
    # Queen Vespera's hunting ground around her, and the smoke from which her spiders come.
    "4006_rare": (keep(ring(AREA), colors=VIOLET.light, thickness=1.5, alpha=0.28, **FLAT)
                  + keep("dashes", colors=VIOLET.base, alpha=0.3, spin=-6, **FLAT)),
    "4006_smoke": (puffs([VIOLET.dark, SMOKE.dark, SMOKE.base], 10, 70, 0.9, 0.9, drift=[0, -10])
                   + debris("web", 3, 60, size=0.6, colors=STEEL.base) + flash(VIOLET, 25, 0.3)),
    # Count Sanguin's orb of life from the fallen, and his ring of mending.
    "4010_rare": orb(BLOOD, "heart", 0.8),
    "4010_divine": (circle(BLOOD, 0.16) + ripple(BLOOD, 1.6)
                    + rising("heart", 3, AREA - 8, colors=BLOOD.light, life=1.1, rise=30, size=0.8)
                    + lamp(BLOOD, 45, 0.3)),
    # Kage's clones step out of shadow and go back into it.
    "4013_vfx": (puffs([SMOKE.dark, "#3a3150", VIOLET.dark], 12, 110, 0.7, 0.9)
                 + show("swirl", 0.5, colors=SMOKE.dark, scale=rush(0.3, 0.9), alpha=FADE) + flash(VIOLET, 30, 0.3)),
}

SUMMONS = {
    # A skeleton climbs out of the ground where its foe fell.
    "perk_4005_rise": (show("cracks", 0.9, colors=INK, scale=rush(0.2, 0.55), alpha=[(0.6, 0.5), (1, 0)], **FLAT)
                       + puffs([DUST.base, VIOLET.light, SMOKE.base], 8, 60, 0.7, 0.7, drift=[0, -12])
                       + motes("skull", 3, 10, colors=VIOLET.light, life=0.8, rise=50, size=0.7)
                       + flash(VIOLET, 30, 0.35)),
    # A troop that a hero's perk calls comes in a ring of blue and gold, and leaves in a puff when the night ends.
    "perk_summon": (pulse(BLUE, 0.6) + show("sigil", 0.7, colors=GOLD.base, scale=rush(0.3, 0.8), squash=0.5,
                                            spin=120, alpha=FADE, **FLAT)
                    + burst("sparkle", 10, 0.6, colors=[GOLD.light, BLUE.light], speed=(60, 120), drag=3,
                            scale=SHRINK)
                    + motes("sparkle", 6, 16, colors=GOLD.base, life=0.8, rise=60) + flash(BLUE, 40, 0.35)),
    "perk_summon_leave": (show("column", 0.7, colors=BLUE.light, scale_x=0.55, scale_y=rush(0.6, 1.5), y=-10,
                               alpha=[(0, 0.9), (0.5, 0.7), (1, 0)])
                          + puffs([STEEL.base, BLUE.light, "#b8c2e6"], 10, 100, 0.7, 0.8, drift=[0, -16])
                          + motes("sparkle", 10, 16, colors=[GOLD.light, BLUE.light], life=1, rise=90)
                          + flash(BLUE, 45, 0.4)),
}

QUICK = {
    # What a mount's perk speeds up: a gear that turns at its feet, and chevrons that rise from it.
    "quick": (keep("gear", colors=BRASS.base, scale=2.4, squash=0.5, spin=150, alpha=0.85, **FLAT)
              + rising("chevron", 4, 20, colors=BRASS.light, life=0.8, rise=64, size=0.8)
              + lamp(BRASS, 40, 0.4)),
}


def draw(folio):
    publish(folio, {f"perk_{name}": pieces for name, pieces in PERKS.items()})
    publish(folio, QUICK)
    publish(folio, SUMMONS)
