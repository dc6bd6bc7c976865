"""Blows: where they land, the swings that deal them, and the spells being cast."""
from .parts import (BLOOD, BLUE, DUST, FADE, FIRE, GOLD, ICE, POP, SHRINK, SMOKE, STEEL, STORM, VIOLET, burst, debris,
                    directed, flash, motes, publish, puffs, ring, rush, show, sparks, wave)


def star_burst(hue, size=1, life=0.22):
    """The comic-book star of a blow, turned differently each time."""
    shape = {"turn": (0, 360), "scale": [(-0.2, 0), (0.2, 1), (0.45, 0.95), (1, 0)]}
    return (burst("burst", 1, life, colors=hue.dark, size=size, **shape)
            + burst("burst", 1, life, colors=hue.base, size=size * 0.8, **shape)
            + burst("burst", 1, life, colors=hue.light, size=size * 0.5, **shape))


def clout(size, life=0.24):
    """Outlined, since the commonest blows must read on any ground and in any crowd."""
    shape = {"turn": (0, 360), "scale": [(-0.2, 0), (0.2, 1), (0.55, 0.95), (1, 0)]}
    return (burst("clout", 1, life, colors=GOLD.base, size=size, **shape)
            + burst("burst", 1, life, size=size / 2, **shape))


def magic_hit(hue):
    return (star_burst(hue, 1.05) + wave(hue.base, 28, 0.3, 4) + flash(hue, 30)
            + burst("sparkle", 6, (0.3, 0.42), colors=hue[:2], speed=(90, 150), drag=5, size=0.7, scale=SHRINK))


def slash(hue, size=1, life=0.24):
    sweep = {"rotation": rush(-55, 30), "alpha": [(0.45, 1), (1, 0)]}
    return directed(show("slash", life, colors=hue.dark, scale=rush(0.9 * size, 1.2 * size), **sweep)
                    + show("slash", life, colors=hue.light, scale=rush(0.82 * size, 1.1 * size), **sweep)
                    + sparks(hue, 3, 200 * size, life, direction=(-25, 45), x=20 * size))


def cast(hue):
    gather = burst("sparkle", 7, 0.3, colors=hue[1::-1], radius=26, speed=-80, size=0.6, scale=(0.4, 1, 0.6), over=0.12)
    return (gather + show(ring(20), 0.35, colors=hue.base, thickness=2.5, scale=(1, 0.2), alpha=(0, 1, 1))
            + show("sparkle", 0.5, colors=hue.light, scale=(0, 0.9, 1.8, 0), spin=180) + flash(hue, 26, 0.35))


IMPACTS = {
    "hit": sparks(GOLD, 5, 260) + clout(0.9),
    "hit_arrow": sparks(GOLD, 4, 210, 0.25) + clout(0.65, 0.2),
    "hit_heavy": (sparks(FIRE, 8, 280, 0.36) + star_burst(FIRE, 1.3, 0.28) + wave(GOLD.light, 34, 0.3)
                  + flash(FIRE, 30)),
    "hit_stone": (puffs(DUST[:2], 7, 130, 0.55, 0.85, flatten=0.6) + debris("stone", 5, size=0.75)
                  + clout(1.1)),
    "hit_fire": (motes("flame", 5, 16, 0.45, 60, over=0.1) + sparks(FIRE, 6) + star_burst(FIRE) + flash(FIRE, 36)),
    "hit_ice": (burst("shard", 6, 0.36, speed=(110, 170), drag=6, aligned=True, size=(0.6, 0.9), scale=SHRINK)
                + star_burst(ICE, 0.8) + show("snowflake", 0.4, scale=POP, scale_x=2, scale_y=2, spin=120)
                + flash(ICE, 26)),
    "hit_lightning": (burst("zigzag", 5, (0.18, 0.3), colors=STORM[:2], radius=14, speed=70, aligned=True,
                            scale_y=(1, -1, 1, -1), scale=SHRINK) + star_burst(STORM, 0.8) + flash(STORM, 40)),
    "hit_blue": magic_hit(BLUE),
    "hit_violet": magic_hit(VIOLET),
    "hit_gold": magic_hit(GOLD),
    "hit_pumpkin": debris("chip", 8, colors="#f58a2e", size=1.2) + debris("leaf", 2) + star_burst(FIRE),
    "hit_web": show("web", 0.6, scale=rush(0.6, 1.7, 0.25), alpha=FADE) + sparks(STEEL, 5, 130),
    "bite": (show("fangs", 0.32, y=[(0, -20), (0.35, -6)], alpha=FADE)
             + show("fangs", 0.32, y=[(0, 20), (0.35, 6)], scale_y=-1, scale_x=0.85, alpha=FADE)
             + sparks(BLOOD, 6, start=0.1)),
    "claw": (show("scratch", 0.3, colors=BLOOD.base, scale=rush(0.7, 1.15, 0.3), alpha=FADE)
             + show("scratch", 0.3, colors=BLOOD.light, scale_y=0.7, scale=rush(0.7, 1.1, 0.3), alpha=FADE)
             + sparks(BLOOD, 4)),
    "block": sparks(STEEL, 6) + show("crest", 0.4, colors=BLUE.light, scale=rush(0.6, 1.3, 0.3), alpha=FADE),
    "reflect_damage": (burst("spark", 10, 0.35, colors=BLOOD[:2], radius=8, speed=150, drag=6, aligned=True, size=1.3,
                             scale=SHRINK, y=-24)
                       + show("crest", 0.45, colors=BLOOD.base, y=-24, scale=rush(0.6, 1.3, 0.3), alpha=FADE)),
    "slash": slash(STEEL),
    "slash_foe": slash(BLOOD),
    "slash_heavy": slash(GOLD, 1.6, 0.28),
    "thrust": directed(show("streak", 0.22, x=rush(8, 40), scale_x=1.5, scale_y=(3, 0.5), alpha=FADE)
                       + sparks(STEEL, 4, 220, 0.22, direction=(-20, 20), x=16)),
    "muzzle": (directed(puffs(SMOKE[:2], 4, 150, 0.4, 0.55, direction=(-30, 30))
                        + sparks(FIRE, 4, 260, 0.2, direction=(-25, 25))) + star_burst(FIRE, 0.7, 0.14)
               + flash(FIRE, 26, 0.15)),
    "cast_blue": cast(BLUE),
    "cast_violet": cast(VIOLET),
    "cast_gold": cast(GOLD),
}


def draw(folio):
    publish(folio, IMPACTS)
