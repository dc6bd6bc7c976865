"""The weapons' active skills (ready, running and cooling down) and the status effects."""
from kit.palette import CRIMSON, GOLD, STEEL, WHITE
from kit.svg import group, line, path

from . import things
from .brush import (AMBER, DUSK, GREEN, ICE, IRON, NIGHT, ORANGE, PURPLE, RED, SKY, SNOW, TEAL, TIMBER, TOXIC,
                    add_icon, around, at, bar, burst, dot, flat, ink, oval, solid, spark)
from .plates import alight, greyed, medal


def slash(stuff=SNOW):
    return solid("M-44-14C-26-60 44-52 48 6C30-32-12-40-44-14z", stuff, depth=2, stroke_width=3)


def speed_lines(colour=WHITE):
    return line("M-46-16h22M-52 2h20M-44 20h18", colour, 5)


def chevrons(stuff):
    return "".join(group(solid("M-14-30H4L26 0L4 30H-14L8 0z", stuff, depth=4), x=x) for x in (-26, 14))


def snail():
    return (solid("M-44 34Q-30 22 14 20L20-8Q32-20 42-6Q44 34 20 36z", TOXIC, dot(33, -3, 3))
            + ink("M26-12l-4-16M37-12l4-16")
            + solid(oval(-10, 0, 28), TIMBER, ink("M-10 0a5 5 0 0 1 8 6C-10 20-30 6-22-8S12-20 16 4")))


def fangs():
    return (solid("M-42-22Q0-46 42-22Q0-6-42-22z", CRIMSON, depth=3) + solid("M-32-20L-22 20L-11-16z", SNOW, depth=3)
            + solid("M32-20L22 20L11-16z", SNOW, depth=3) + at(0, 24, 0.46, things.drop(RED)))


def breaker():
    foam = solid("M-22-22C-4-46 34-38 38-8Q28-2 24-11Q16-6 12-16Q2-12-2-22Q-12-14-22-22z", SNOW, depth=3)
    return solid("M-60 60V26C-30 22-42-34 6-34Q30-32 34-12C4-24-6 26 30 26Q46 26 60 14V60z", SKY,
                 line("M-22 20Q-22-4-10-12M-8 38Q14 48 34 40", ICE.base, 4)) + foam


def skills():
    fan = "".join(group(at(0, -40, 0.74, things.arrow(0)), rotate=turn, y=42) for turn in (-32, 32, 0))
    ray = solid("M-34-9L70-24V24L-34 9z", GOLD, flat("M-34-3L70-10V10L-34 3z", WHITE), depth=1, stroke_width=3)
    bolts = "".join(at(x, y, 0.62, things.arrow(90, ICE, SNOW)) for x, y in ((-6, -27), (12, 0), (-6, 27)))
    quake = solid("M-50 44L-44 12L-28 26L-20 0L-6 22L10 2L18 24L40 6L38 28L52 24V60H-50z", GOLD, depth=3)
    return {
        1000: (RED, slash() + group(slash(), rotate=180) + at(0, 0, 0.9, things.sword())),
        1001: (GREEN, fan),
        1002: (ORANGE, around(3, slash(ICE)) + at(0, 0, 0.72, things.axe())),
        1003: (DUSK, speed_lines() + at(30, 14, 0.55, things.bolt(ICE)) + at(-2, 0, 1.08, things.bolt())),
        1004: (AMBER, bar(oval(0, 26, 42, 15), GOLD.light, 4) + flat("M-40 26L-30-50H30L40 26z", WHITE, opacity=0.4)
               + at(0, -8, 0.8, things.plus()) + spark(34, -24, 11) + spark(-34, -14, 9)),
        1005: (NIGHT, group(slash(RED), rotate=-20) + at(0, 10, 0.8, fangs())),
        1006: (SKY, speed_lines(ICE.base) + bolts),
        1007: (TEAL, breaker() + at(30, -34, 0.22, things.drop(ICE)) + spark(-34, -26, 9)),
        1009: (PURPLE, group(ray, solid(burst(27, 13, 8, -30), SNOW, depth=2), rotate=-35)),
        1012: (CRIMSON, things.blast() + at(0, 0, 0.52, things.flame(RED)) + spark(38, -30, 9, GOLD.base)),
        1013: (IRON, quake + at(-2, -10, 0.82, things.hammer(), turn=70) + at(-32, -24, 0.28, things.star())),
    }


def effects():
    dizzy = bar(oval(0, 4, 38, 17), WHITE, 3) + "".join(at(x, y, size, things.star())
                                                       for x, y,
                                                        size in ((-28, -10, 0.4), (28, -14, 0.36), (2, 20, 0.52)))
    spiral = bar("M2 0a6 6 0 0 1-10 4C-18-12 6-24 18-10S18 30-6 28S-42-4-26-24S20-44 34-26", ICE.base, 6)
    bubble = path(oval(0, 0, 44), ICE.base, fill_opacity=0.5) + at(0, 2, 0.74, things.shield())
    return {
        1: (DUSK, spiral),
        2: (PURPLE, dizzy),
        3: (NIGHT, fangs()),
        4: (AMBER, things.shield(SNOW, at(0, -2, 0.46, things.star()), GOLD)),
        5: (TEAL, bubble),
        6: (SKY, things.snowflake()),
        7: (GREEN, chevrons(GOLD)),
        8: (ORANGE, things.winged_boot()),
        9: (CRIMSON, things.flame()),
        10: (IRON, snail()),
    }


def draw(folio):
    for weapon, (stuff, picture) in skills().items():
        ready = medal(stuff, picture)
        for state, body in (("", ready), ("_on", alight(ready)), ("_off", greyed(ready))):
            add_icon(folio, f"Graphics/IconSkill/icon_skill_4{weapon}{state}", body, scale=3)
    for kind, (stuff, picture) in effects().items():
        add_icon(folio, f"Graphics/IconEffects/icon_effect_{kind}", medal(stuff, picture, rim=STEEL))
