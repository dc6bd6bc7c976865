"""The heroes' bodies and weapons. Any body rides any mount and holds any weapon."""
from kit.palette import BLUE, CRIMSON, GOLD, INK, LEAF, SKIN, STEEL, WATER, WHITE, WOOD, material
from kit.svg import group, line

from . import armoury as arms
from .brush import (BONE, DARK, FLAME, FUR, GLARE, ICE, LEATHER, MAW, NAVY, PINK, PURPLE, RED, SNOW, SPIRIT, TAN, ball,
                    both, bright_eyes, burst, cloud, dots, flame, flat, form, gem, glow, ink, oval, skull, slab, stick,
                    trim)
from .frames import Figure, Gear, belt, cape, gear_bones, seated
from .garrison import CHESTNUT, GINGER, SUN, UMBER, beard, cowl, face, moustache, tabard
from .horde import horns
from .rig import Rig

STYLES = ("slash", "smash", "thrust", "bow", "shoot", "staff")
PALE = material("#ece4f5")
LASHES = ink("M-1-1l-2-1.5M10-1l2-1.5", 1.1)
LIPS = flat("M2.4 6.8Q5 7.4 8 6.6Q5.5 11 2.4 6.8Z", CRIMSON.shade)


def mantle(stuff):
    return form(cloud(0, -16, 11, 3.5, 9), stuff, depth=1.5)


def tinted_eyes(colour):
    return bright_eyes(INK) + dots(colour, .9, (.7, 2.3), (8.7, 2.3))


def king():
    crown = form("M-12-7L-15-22-6-15 1-25 7-15 16-22 13-7Q0-10-12-7Z", GOLD, gem(1, -13, 3.2, BLUE), depth=1.8)
    pearls = "".join(trim(oval(x, y, 2), WHITE) for x, y in ((-15, -22), (1, -25), (16, -22)))
    hair = form("M-12-8Q-19 2-14 9L-7 7-7-7Z", CHESTNUT, depth=1.5)
    head = face(hair, beard(CHESTNUT, 17), moustache(CHESTNUT), crown, pearls, brow=CHESTNUT.shade)
    return Figure(head, tabard(BLUE, group(SUN, x=2, y=-9, scale=.7)) + mantle(SNOW), SKIN, STEEL, STEEL,
                  back=cape(RED))


def merchant():
    turban = (form("M3-17Q0-32 12-32Q12-22 7-16Z", BLUE, depth=1.5)
              + form("M-14-3Q-22-21 0-22Q21-21 15-4Q2-11-14-3Z", SNOW,
                     line("M-16-10Q-6-12 4-22M-8-6Q2-10 12-19", GOLD.base, 2))
              + ball(5, -12, 4.2, GOLD, dots(RED.base, 2, (5, -12))))
    head = face(moustache(DARK), trim("M3 11h5l-2 6Z", DARK.base), turban, stick(oval(-12, 7, 2.4), GOLD.base, .6),
                skin=TAN)
    body = form("M-7-18H8Q16-6 11 2Q0 6-12 2Q-15-7-7-18Z", GOLD, flat("M-16-19H-2L-4 6H-16Z", BLUE.base),
                belt(NAVY.base))
    sack = (ball(-13, -8, 3.4, GOLD) + ball(-18, -6, 3.4, GOLD)
            + form("M-20-4H-8L-10 1Q0 8-4 17Q-16 22-24 15Q-26 6-18 1Z", LEATHER, ink("M-18 1h8"))
            + ball(-16, 11, 3.6, GOLD))
    return Figure(head, body, TAN, BLUE, RED, back=sack)


def druid():
    antlers = both(stick("M-7-11Q-12-17-12-27M-11-18l-8-3M-12-22l5-4", BONE.shade, 2), axis=1)
    hair = form("M-14 10Q-19-14 0-15Q16-15 15-1Q9-4 6-8Q1-3-7-3L-7 11Z", GINGER)
    wreath = "".join(group(trim("M-4.5 0Q0-5 4.5 0Q0 5-4.5 0Z", LEAF.light), x=x, y=y, rotate=turn)
                     for x, y, turn in ((-12, -7, -60), (-6, -11, -30), (2, -13, -10), (10, -11, 30)))
    flower = trim(cloud(-11, -3, 2.8, 2.8, 5), WHITE) + dots(GOLD.shade, 1.4, (-11, -3))
    head = face(LASHES, hair, wreath, flower, under=antlers + form("M-10 0Q-22 8-17 20Q-8 17-5 8Z", GINGER),
                eyes=bright_eyes())
    return Figure(head, tabard(LEAF, flat("M-3-19H7L2-9Z", BONE.base)), SKIN, LEAF, LEATHER, back=cape(LEAF, True))


def raider():
    blond = material("#f2b544")
    helm = (horns(y=-9, scale=.9)
            + form("M-14-3Q-13-18 1-18Q14-18 14-4Q0-8-14-3Z", STEEL, line("M3-18V-5M-14-4Q0-9 15-5", GOLD.shade, 3)))
    braid = form("M1 17H8L7 25 4 27 2 25Z", blond, depth=1) + stick("M2 20h5", BLUE.base, 1.2)
    head = face(line("M-6 2h3M-6 5h3", BLUE.base, 1.4), braid, beard(blond, 19), moustache(blond), helm,
                brow=blond.shade)
    return Figure(head, tabard(NAVY) + mantle(FUR), SKIN, boots=FUR,
                  back=group(arms.buckler(BLUE, 11, GOLD), x=-9, y=7))


def marshal():
    wing = form("M-8-4Q-24-7-24-23Q-19-19-17-19L-16-24Q-9-17-6-10Z", SNOW, depth=1.5)
    helm = form("M-14 5V-4Q-13-17 1-17Q14-17 14-4L5-7 4-3 2-7-7-4-8 6Z", GOLD, gem(4, -11, 2.6, BLUE)) + wing
    tail = form("M-10-2Q-23 2-21 19Q-10 15-7 6Z", SNOW)
    flag = (stick("M-7 10L-22-38", WOOD.light, 1.6)
            + form("M-22-37L-42-29-33-25-37-17-17-22Z", BLUE, group(SUN, x=-26, y=-28, scale=.65)))
    return Figure(face(LASHES, helm, under=tail, skin=UMBER, mouth=LIPS),
                  tabard(STEEL, flat("M-1-19H6V5H-1Z", BLUE.base)), UMBER,
                  STEEL, GOLD, back=flag + cape(BLUE))


def bonecaller():
    fringe = form("M-8-8H13L12-2 7-5 3 0 0-5-7 3Z", SNOW, depth=1)
    head = face(fringe, cowl(NAVY), skull(3, -14, .85), skin=PALE, eyes=tinted_eyes(SPIRIT.base),
                mouth=ink("M3 8h4", 1.3))
    body = tabard(DARK, line("M-5-14H9M-5-11H9M2-17V-7", BONE.base, 1.5))
    return Figure(head, body, PALE, NAVY, back=cape(NAVY, True) + flame(-22, -8, .7, SPIRIT))


def spider_queen():
    raven = material("#4a3a78")
    hair = form("M-14 12Q-20-15 0-15Q17-15 15 3Q11-6 4-3Q0-8-7-3L-6 13Z", raven,
                line("M-9-12Q-13-3-11 10", PALE.base, 2))
    tiara = form("M-8-11L-10-21-3-15 2-25 6-15 13-20 11-10Q2-13-8-11Z", STEEL, gem(2, -15, 2.6, RED), depth=1)
    legs = "".join(stick(d, PURPLE.shade, 2.2)
                   for d in ("M-3 4L-17-18-26-9", "M-3 6L-23-5-29 6", "M-3 9L-20 7-24 19", "M8 2L22-22 29-15"))
    body = tabard(raven, line("M2-18V-5M-8-16L2-8 11-16M-4-13Q2-16 7-13", PALE.base, .9))
    return Figure(face(LASHES, hair, tiara, skin=PALE, eyes=tinted_eyes(PURPLE.light), mouth=LIPS), body, PALE, raven,
                  back=legs)


def pyromancer():
    blaze = form("M-13 6Q-23-4-22-15L-16-11Q-17-22-9-29L-6-21Q-2-29 6-31Q4-23 10-19"
                 "L14-22Q19-10 14-2L8-7 3-3-1-7-7-2-8 6Z", FLAME,
                 flat("M-10-6Q-13-14-8-19L-4-13Q-2-20 2-22Q3-15 9-12L9-8Z", FLAME.light))
    head = face(LASHES, blaze, gem(3.5, -6, 2, RED), skin=TAN, under=glow(-2, -12, 22, FLAME.base),
                eyes=tinted_eyes(FLAME.base))
    return Figure(head, tabard(RED, line("M-7-18L2-9 9-18", GOLD.base, 2.4)), TAN, RED, back=cape(GOLD, True))


def vampire():
    collar = both(form("M0 14L-22-6Q-21 10-10 16Z", DARK, flat("M-3 13L-18-1Q-17 9-9 14Z", RED.base), depth=1))
    hair = form("M-13 3L-19-9-13-10Q-6-19 6-16Q15-13 14-3Q10-9 4-3Q-1-10-8-4L-8 3Z", DARK,
                line("M-8-12Q0-15 7-13", STEEL.base, 1.5))
    fangs = (flat("M.5 6Q5 7.6 10.5 5.6Q9 11 5 11Q1.5 11 .5 6Z", MAW)
             + flat("M1.6 6.4l1.4 3.6 1.3-3.2ZM6.8 6.7L8 10l1.4-4Z", WHITE))
    body = tabard(NAVY, trim("M-2-18H7L2-7Z", WHITE), gem(2.4, -13, 2.2, RED))
    return Figure(face(hair, skin=PALE, under=collar, eyes=tinted_eyes(RED.base), mouth=fangs), body, PALE, NAVY,
                  back=cape(CRIMSON, True))


def shadow():
    head = (form("M-12-7L-26-14-23-7-27-1Z", GOLD, depth=1)
            + form(oval(0, -1, 14, 13.5), NAVY, trim(slab(-6, -4, 22, 9.5, 4), SKIN.base),
                   line("M-15-7Q0-10 15-7", GOLD.base, 3.6))
            + bright_eyes(INK) + trim(slab(-1, -11.5, 10, 5, 1), STEEL.base))
    scarf = form("M2-2Q-12-7-22 0L-33-3-28 5-33 10Q-16 12-8 4Z", ICE, depth=1.5)
    return Figure(head, tabard(NAVY, line("M8-18L-6-5", ICE.base, 2)) + stick("M-7-16Q1-12 9-16", ICE.base, 3), SKIN,
                  NAVY, back=scarf)


def figures():
    return {4000: king(), 4001: merchant(), 4002: druid(), 4003: raider(), 4004: marshal(), 4005: bonecaller(),
            4006: spider_queen(), 4008: pyromancer(), 4010: vampire(), 4013: shadow()}


def weapons():
    bolt = "M0-21L-8-2H-1L-4 12 9-8H3L8-21Z"
    sun = (glow(0, -5, 16, GOLD.base) + trim(burst(0, -5, 12, 7, 8), GOLD.shade)
           + ball(0, -5, 6, GOLD, dots(WHITE, 2.6, (0, -5))))
    wings = both(trim("M-2 8Q-12 8-14 0Q-7 3-2 3Z", WHITE))
    prongs = (stick("M-8-10Q-9 2 0 2Q9 2 8-10M0 2V-13", GOLD.base, 2.2)
              + trim("M-11-9l3-8 3 8ZM5-9l3-8 3 8ZM-3.4-12L0-22 3.4-12Z", WATER.light) + ball(0, 3, 3.6, WATER))
    prism = (form("M-9-6H10V0H2L0 6H-6L-5 0H-9Z", GOLD, depth=1.3) + glow(21, -3, 14, PINK.base)
             + form("M9-3L18-11 33-3 18 5Z", material("#ff8ad0"), line("M9-3H33M18-11L21-3 18 5", WHITE, 1), depth=1.5)
             + stick("M15-13Q4-3 15 7", GOLD.base, 2))
    cannon = (form("M-6-2H3L0 7H-7Z", WOOD, depth=1) + trim("M0-10l2-6 4 5 3-6 4 6", GOLD.base)
              + form("M-11-5Q-11-11-3-11H15L20-15 30-12 25-5 30 2 19 3 15 0H-3Q-11 0-11-5Z", RED,
                     line("M-3-12V1M12-12V1", GOLD.base, 2.4))
              + trim(oval(20, -9, 2), GLARE) + flame(27, -5, .55, rotate=90))
    hammer = (arms.haft(24, 9, WOOD.base, 3) + trim("M-3-35l3-7 3 7Z", GOLD.base)
              + form(slab(-13, -36, 26, 16, 3), STEEL, line("M-10-37V-19M10-37V-19", GOLD.base, 4.5))
              + gem(0, -28, 4.4, FLAME))
    scythe = (arms.haft(35, 13, DARK.light)
              + form("M-3-37Q19-43 28-19Q15-30-2-28Z", RED, line("M28-19Q15-30-2-28", WHITE, 4), depth=1.5)
              + trim("M-2-36l-8 3 8 4Z", STEEL.base) + gem(0, -33, 3.6, PURPLE))
    icicles = trim("M11-15l8-4-3 8ZM11 9l8 4-3-8Z", ICE.light) + gem(-3, -3, 3, ICE)
    swirl = line("M5 0q3-5 6 0", WATER.base, 1.6)
    return {
        1000: Gear(arms.sword(36, 4.2).art + gem(0, -5, 3, BLUE), tilt=20),
        1001: arms.bow(21, GOLD, arms.arrow(BLUE.light, length=19),
                       line("M-2.4-12l1.6 3M-2.4 12l1.6-3", BLUE.base, 3.4)),
        1002: Gear(arms.haft(33, 9, NAVY.light) + group(both(arms.axe_blade(STEEL, swirl)), y=-24, scale=1.1)
                   + gem(0, -24, 4, WATER), tilt=24),
        1003: arms.staff(glow(0, -5, 15, ICE.base) + ball(0, -4, 9.5, ICE)
                         + form(bolt, GOLD, depth=1), 25, NAVY.light)._replace(tilt=18),
        1004: arms.staff(wings + sun, 28, BONE.base)._replace(tilt=20),
        1005: Gear(scythe, tilt=16),
        1006: arms.crossbow(NAVY, ICE, ICE.light, 1.2, icicles),
        1007: Gear(arms.haft(22, 15, WATER.shade) + group(prongs, y=-25), "thrust", 18),
        1009: Gear(prism, "shoot", 0),
        1012: Gear(cannon, "shoot", 0),
        1013: Gear(hammer, "smash", 28),
    }


def repertoire(attack, **others):
    """Mount, body and weapon play motions of the same name together, so each must know them all."""
    return {**others, "attack": attack("slash"), **{f"attack_{style}": attack(style) for style in STYLES}}


def body_rig(figure):
    return Rig(seated(figure, "root", (0, 0)), repertoire(lambda style: f"biped_{style}", idle="biped_idle",
               move="rider_move", cast="biped_cast", die="rider_die"), 50)


def weapon_rig(gear):
    action = {"bow": "weapon_draw", "shoot": "weapon_fire"}.get(gear.style, "weapon_still")
    resting = dict.fromkeys(("idle", "move", "cast", "die"),
                            "weapon_lowered" if gear.style == "bow" else "weapon_still")
    return Rig(gear_bones(gear, "root"), repertoire(lambda style: action, **resting), 40)
