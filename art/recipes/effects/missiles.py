"""What flies. Every missile points along +x and loops."""
from .parts import (BLOOD, BLUE, FIRE, GOLD, HEAL, ICE, SMOKE, STORM, VIOLET, directed, glow, keep, lamp, publish,
                    stream, trail)

PALE = "#ffffff90"


def shed(picture, per_second, colors, size=1, life=0.28, **fields):
    """What a missile leaves behind it."""
    return stream(picture, per_second, (life * 0.7, life), colors=colors, direction=(166, 194), speed=(130, 200),
                  radius=10, size=(size * 0.7, size), scale=(1, 0), **fields)


def shaft(picture, color=PALE, width=2.5):
    return directed(keep("streak", x=-24, colors=color, scale_y=width / 2) + keep(picture)) + trail(color, width)


def lobbed(picture, spin, width):
    return keep(picture, spin=spin) + trail("#ffffff50", width, 0.2)


def orb(hue, mote="sparkle", size=1):
    return (directed(shed(mote, 22, [hue.light, hue.base], 0.6 * size)
                     + keep(glow(22 * size), colors=hue.base, alpha=0.7)
                     + keep("comet", 0.2, colors=hue.dark, scale=1.15 * size, scale_x=(1, 1.15, 1))
                     + keep("comet", 0.2, colors=hue.base, scale=0.85 * size)
                     + keep("dot", 0.2, colors=hue.light, scale=(size, 1.15 * size, size)))
            + trail(hue.base + "a0", 7 * size) + lamp(hue, 55 * size, 0.55))


def burning(size, **fields):
    return (directed(keep("flame", 0.16, rotation=-90, scale=size, scale_y=(1, 1.3, 1), **fields))
            + lamp(FIRE, 60 * size))


MISSILES = {
    "arrow": shaft("arrow"),
    "arrow_gold": directed(shed("sparkle", 20, [GOLD.light, GOLD.base], 0.6)) + shaft("arrow_gold", GOLD.base, 5),
    "arrow_foe": shaft("arrow_foe", "#ff8c9c90"),
    "arrow_fire": directed(shed("dot", 18, FIRE, 0.7)) + shaft("arrow", FIRE.base, 4) + burning(0.7, x=11),
    "bolt": shaft("bolt"),
    "bolt_heavy": shaft("bolt_heavy", width=5),
    "bolt_foe": shaft("bolt_foe", VIOLET.base + "a0", 5),
    "bolt_ice": (directed(shed("snowflake", 16, ICE.light, 0.7, spin=200) + keep("comet", colors=ICE.base, alpha=0.7)
                          + keep("shard", scale_x=1.5, scale_y=1.1)) + trail(ICE.base, 5) + lamp(ICE, 45, 0.5)),
    "bolt_lightning": (directed(shed("spark", 24, STORM, 0.7, turn=(0, 180))
                                + keep(glow(26), colors=STORM.dark)
                                + keep("zigzag", 0.12, colors=STORM.base, scale=1.6, scale_y=(1.2, -1.2, 1.2))
                                + keep("zigzag", 0.17, scale=1.2, scale_y=(-1, 1, -1)))
                       + trail(STORM.base, 5) + lamp(STORM, 70)),
    "javelin": shaft("javelin"),
    "stone": lobbed("stone", 420, 6),
    "boulder": lobbed("boulder", 260, 14),
    "cannonball": directed(shed("puff", 20, SMOKE[:2], 0.45)) + lobbed("cannonball", 0, 9),
    "bomb": (lobbed("bomb", 0, 8) + lamp(FIRE, 40)
             + keep("burst", 0.14, x=7, y=-15, colors=GOLD.base, scale=(0.25, 0.42, 0.25), spin=500)),
    "pumpkin": lobbed("pumpkin", 380, 10),
    "oil_pot": directed(shed("dot", 16, FIRE[1:], 0.8)) + lobbed("oil_pot", 240, 8),
    "fireball": (directed(shed("puff", 26, [*FIRE[1:], SMOKE.dark], 0.6, 0.32)) + burning(1.35)
                 + trail(FIRE.base + "a0", 10)),
    "spit": (directed(shed("dot", 16, VIOLET[1:], 0.7) + keep("drop", 0.2, colors=VIOLET.dark, scale=1.4)
                      + keep("drop", 0.2, colors=VIOLET.base, scale_x=(1, 1.2, 1))) + trail(VIOLET.base + "80", 4)),
    "web": keep("web", spin=300, scale=0.8) + trail(PALE, 2, 0.3),
    "magic_blue": orb(BLUE),
    "magic_violet": orb(VIOLET),
    "magic_gold": orb(GOLD),
    "magic_green": orb(HEAL, "plus"),
    "magic_red": orb(BLOOD, "spark"),
}


def draw(folio):
    publish(folio, MISSILES)
