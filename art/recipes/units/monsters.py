"""Beasts, things on the wing, and things that ooze."""
from kit.palette import CRIMSON, GOLD, INK, STEEL, VIOLET, WHITE, material
from kit.svg import group, line

from . import armoury as arms
from . import horde
from .brush import (BONE, DARK, FLAME, IRON, MAW, PINK, PURPLE, RED, TIMBER, VENOM, ball, both, burst, cloud, dots,
                    fierce_eye, fierce_eyes, flame, flat, form, glow, ink, oval, skull, stick, trim)
from .frames import BURLY, Figure, Gear, animal_leg, biped, blob, flyer, quadruped, seated, upper_body
from .rig import Bone, Rig, ground_shadow, shrunk


def wolf(coat, ruff, eye, size=1, tail="", ears=""):
    head = ((ears or form("M8-16L12-28 16-14Z", coat, depth=1))
            + form("M2-14L-12-12-7-7-14-2-7 1-11 8-2 7 1 13 10 4Z", ruff)
            + form("M8-1L25 2Q22 8 8 6Z", ruff, flat("M8-1L25 2 8 3Z", MAW), depth=1)
            + form("M-3-6Q-3-18 9-17Q16-16 18-10L29-7Q30-1 24 0L8 1Q-2 3-3-6Z", coat,
                   flat("M10-4H30V2H8Z", ruff.light))
            + trim("M14 0l2 4 2-4M20 0l2 4 2-4.5", WHITE) + ball(28, -7, 2, DARK) + fierce_eye(11, -10, eye)
            + group(form("M-2-13L-1-28 8-16", coat, flat("M1-15V-22L5-16Z", PINK.shade), depth=1),
                    rotate=-28 if ears else 0, x=6 if ears else 0))
    trunk = form("M-20-2Q-20-10-9-9L-6-14-2-10 2-16 6-11Q20-13 19 1Q17 11 4 10L-8 7Q-20 10-20-2Z", coat,
                 flat("M-8 5Q6 3 20 3V12H-8Z", ruff.base))
    tail = tail or form("M2 2Q-8 6-16-2L-13-3Q-20-7-20-15Q-4-13 3-3Z", coat,
                        flat("M-22-17H-10L-15-4H-22Z", ruff.light))
    return quadruped(trunk, head, tail, animal_leg(coat, 15, 5.5, ruff, True), height=50, level=20, size=size,
                     tail_at=(-18, -4), die="beast_tumble")


def boar_rider():
    hide = material("#7d5546")
    head = (form("M-4-10Q6-16 14-7L22-3V8L8 11Q-6 11-4-10Z", hide) + form(oval(22, 2, 3.8, 6), PINK, depth=1)
            + dots(INK, 1, (21, 2), (23.5, 2)) + fierce_eye(10, -4, RED.light, .85)
            + form("M-1-8L-4-19 6-12", hide, depth=1) + form("M9 8Q20 12 19-5Q15 4 10 3Z", BONE, depth=1))
    trunk = (form("M-16-9L-17-17-10-13-8-20-2-14 8-15 14-21 17-10Z", DARK, depth=1)
             + form(oval(0, 0, 21, 13), hide, flat("M-11-15H8V3L4 0 0 4-4 0-11 3Z", CRIMSON.base)))
    rider = horde.goblin(horde.HORNED_CAP, gear=arms.spear(40, STEEL)._replace(tilt=20))
    return quadruped(trunk, head, stick("M0 0q-7 0-6-5q3-3 2 2", PINK.base, 1.4), animal_leg(hide, 12, 6), height=72,
                     level=18, drop=6, neck_at=(15, 0), load=shrunk(seated(rider, "trunk", (-6, -16)), 0.82),
                     size=1.08,
                     attack="beast_charge")


def raptor_archer():
    scales = material("#e0703f")
    neck = (form("M5-22L-1-31 9-27 10-34 16-25Z", VIOLET, depth=1)
            + form("M-8 2Q2-4 3-17Q5-28 16-26Q32-24 32-16Q31-9 16-9Q13 4 2 10Z", scales,
                   flat("M14-14H34V-6L16-4 6 12 2 8Q12 0 14-14Z", BONE.base))
            + ink("M15-15Q22-13 31-15") + trim("M21-14l1.5 3.5 2-3.5M26-14l1.5 3 2-3.5", WHITE) + fierce_eye(15, -20))
    stripes = line("M-13-12l2 8M-20-9l2 7M-27-8l1 5", VIOLET.base, 2.6)
    trunk = form(oval(0, 0, 17, 11), scales, flat(oval(4, 9, 14, 6), BONE.base),
                 flat("M-10-12H6V2H-10Z", CRIMSON.base))
    tail = form("M6-6Q-12-3-28-12Q-20 9 6 9Z", scales, group(stripes, x=8, y=5))
    leg = form("M-7-3Q0-9 7-2Q7 5 1 11L2 16Q10 16 10 21H-3L-5 10Q-9 4-7-3Z", scales, depth=2)
    bones = [ground_shadow(24), Bone("tail", "trunk", (-14, -1), tail), Bone("foreLeg", "trunk", (4, 3), leg),
             Bone("trunk", "root", (0, -25), trunk), Bone("neck", "trunk", (16, 2), neck),
             Bone("hindLeg", "trunk", (-7, 4), leg), *shrunk(seated(horde.ARCHER, "trunk", (-9, -14)), 0.82)]
    return Rig(bones, {"idle": "beast_idle", "move": "beast_move", "attack": "beast_volley", "cast": "beast_rear",
                       "die": "beast_die"}, 79, 1.06)


def mammoth():
    wool = material("#94614a")
    head = (form("M18 6Q32 16 40-2Q42 22 18 14Z", BONE, depth=1)
            + form("M-6-6Q-6-22 9-22Q23-21 24-4Q24 12 26 20Q29 25 33 21Q36 30 26 31Q15 30 13 12Q-6 14-6-6Z", wool,
                   ink("M18 14h6M19 19h6", 1.1), flat("M4-24H26V-6L18 0 14-13Z", CRIMSON.base),
                   dots(GOLD.base, 1.8, (19, -11)))
            + fierce_eye(11, -5, RED.light) + form(cloud(-4, -3, 7, 11, 7), wool, flat(oval(-3, -2, 3, 6), PINK.shade))
            + form("M8 6Q18 22 36 7Q28 30 5 13Z", BONE, line("M13 10L9 20", GOLD.shade, 2.4), depth=1.5))
    trunk = form("M-30 0Q-30-20-6-21Q26-26 28 0L26 17 20 13 15 20 9 15 2 21-4 15-11 20-16 14-23 18-26 11-31 13Z", wool,
                 trim("M-19-26H11V4L-4 10-19 4Z", CRIMSON.base), line("M-17 2L-4 7 9 2", GOLD.base, 2),
                 skull(-4, -4, .95))
    howdah = form("M-17 0L-19-15H-12V-11H-5V-15H3V-11H10V-15H17L15 0Z", TIMBER, line("M-19-5H19", IRON.base, 3),
                  depth=1.5)
    archer = shrunk(upper_body(horde.ARCHER, "trunk", (-5, -44)), 0.68)
    load = [*archer, Bone("howdah", "trunk", (-4, -18), howdah)]
    tail = stick("M0 0Q-7 4-6 14", wool.base, 2) + form("M-6 11Q-12 18-6 23Q-1 18-6 11Z", DARK, depth=1)
    return quadruped(trunk, head, tail, animal_leg(wool, 20, 12, BONE), height=98, level=32, span=18, drop=12,
                     neck_at=(24, -5), tail_at=(-28, -6), load=load, size=1.38, move="beast_walk", volley="biped_bow")


def bat_wing(stuff, frame):
    return (form("M0-4Q-8-20-20-20Q-32-12-35 3Q-28-3-24 6Q-18-1-13 8Q-7 2 0 6Z", stuff,
                 line("M-20-20L-24 5M-20-20L-13 7", frame.shade, 1.4),
                 line("M0-4Q-8-20-20-20Q-32-12-35 3", frame.base, 6))
            + trim("M-22-20l0-6 5 6Z", BONE.base))


def bat():
    body = (trim("M-5 9l-1 7 4-2 1-4M5 9l1 7-4-2-1-4", DARK.base)
            + both(form("M-11-4L-13-21-2-10Z", VIOLET, flat("M-9-8L-11-16-5-10Z", PINK.base), depth=1))
            + ball(0, 0, 12, VIOLET) + group(fierce_eyes(), x=-2.5) + trim("M-3 5Q2 7 8 5Q3 11-3 5Z", MAW)
            + flat("M-2 5.5l1.5 4.5 1.5-4ZM4 6l1.5 4 1.5-4.5Z", WHITE))
    return flyer(body, bat_wing(CRIMSON, VIOLET), height=76, level=54, wing_at=(-8, 0), far_wing_at=(8, 0), size=0.85)


def wyvern():
    head = (form("M3-20L-9-30 9-25Z", BONE, depth=1)
            + form("M10-10L28-5Q24 1 8-3Z", CRIMSON, flat("M10-11L29-6 10-6Z", MAW), depth=1)
            + form("M-6 4Q-2-4 0-15Q2-26 13-24Q19-23 21-19L31-17Q33-10 27-9L12-9Q10 0 6 8Z", CRIMSON)
            + trim("M17-9l2 4 2-4M23-9l2 4 2-4", WHITE) + fierce_eye(13, -17) + dots(INK, 1, (28, -14))
            + form("M5-19L-10-22 3-12Z", BONE, depth=1))
    talon = form("M-5 0Q1-4 5 2L2 9 8 12 6 15-3 13Z", CRIMSON, depth=1.5)
    body = (group(talon, x=7, y=6) + form("M-16 4Q-12-10 4-11Q17-10 15 2Q10 14-4 13Q-14 12-16 4Z", CRIMSON,
                                          flat(oval(10, 7, 11, 9), GOLD.base), ink("M3 3l10 3M0 8l8 4", 1))
            + group(talon, x=-5, y=8))
    tail = (form("M-24-6L-33-15-20-15Z", VIOLET, depth=1)
            + form("M4-4Q-14 8-22-11L-26-8Q-18 16 4 7Z", CRIMSON, depth=1.5))
    return flyer(body, group(bat_wing(PURPLE, CRIMSON), scale=1.15, rotate=18), height=84, level=50, wing_at=(-3, -6),
                 far_wing_at=(2, -10), behind=[Bone("tail", "body", (-13, 4), tail)],
                 before=[Bone("head", "body", (9, -6), head)], size=1.12)


def watcher():
    tendrils = "".join(stick(d, PURPLE.shade, 3)
                       for d in ("M-10 0q-5 8-1 12t-5 8", "M0 2q4 8 0 12t1 9", "M10 0q6 6 3 11t4 6"))
    eye = "M-9-2Q3-16 16-2Q4 11-9-2Z"
    body = (horde.horns(DARK, -12, .85) + ball(0, 0, 19, PURPLE)
            + form(eye, BONE, dots(CRIMSON.base, 6.2, (5, -2)), flat(oval(5.5, -2, 1.8, 5), INK),
                   dots(WHITE, 1.4, (2.5, -4.5)), depth=1)
            + ink("M-10-8Q3-13 16-7", 2.4) + trim("M-7 9Q4 13 13 8Q9 16 2 16Q-4 15-7 9Z", MAW)
            + flat("M-4 10l2 4 2-3ZM2 11l2 4 2-4ZM8 10l1.5 3 2-4Z", WHITE))
    return flyer(body, bat_wing(DARK, PURPLE), height=86, level=58, wing_at=(-15, -2), far_wing_at=(15, -2),
                 behind=[Bone("tail", "body", (0, 14), tendrils)], size=1.08)


def mother_slime():
    young = "".join(group(flat(oval(0, 0, 5, 4), PURPLE.light), dots(PURPLE.shade, .9, (-1, 0), (2, 0)), x=x, y=y)
                    for x, y in ((-17, -9), (-12, -22), (20, -7)))
    body = (form("M-27-4Q-25-22-16-33Q-8-43 3-42Q21-40 25-16Q31-4 26 1Q20 5 12 2Q2 7-8 2Q-18 6-25 2Q-29 0-27-4Z",
                 PURPLE, young, depth=4)
            + line("M-14-30Q-9-37-2-38", WHITE, 2.6) + group(fierce_eyes(), x=1, y=-24, scale=1.35)
            + trim("M-3-15Q7-12 17-16Q15-5 7-5Q-1-5-3-15Z", MAW) + flat("M1-14.5l2 4 2-3.4ZM10-14l2 4 2-4.6Z", WHITE)
            + group(trim("M-7 0L-9-9-3-5 0-11 3-5 9-9 7 0Z", GOLD.base), x=5, y=-41, rotate=12))
    return blob(body, 52, 29)


def slimelet():
    body = (form("M-13-3Q-13-14-4-18Q-1-20-3-25Q12-19 13-4Q14 2 0 2Q-14 2-13-3Z", PURPLE)
            + line("M-8-10Q-7-13-4-15", WHITE, 1.8)
            + group(fierce_eyes(), x=-1, y=-9, scale=.8) + ink("M1-3h4"))
    return blob(body, 26, 14)


def bloatcap():
    stalk = (form("M-13-34H13Q23-10 17-1Q0 6-17-1Q-22-12-13-34Z", BONE)
             + group(fierce_eyes(VENOM.base), x=-1, y=-20, scale=1.25)
             + trim(oval(5, -9, 4.5, 3.6), MAW) + ball(-18, -4, 4.5, CRIMSON))
    spots = "".join(flat(oval(*spot), VENOM.light)
                    for spot in ((-15, -16, 6, 5), (4, -25, 6, 4), (18, -10, 5, 5), (-1, -9, 4, 3), (-27, -4, 4, 3)))
    cap = (form("M-31 0Q-29-32 0-33Q29-32 31 0Q0 9-31 0Z", CRIMSON, spots, depth=4)
           + dots(VENOM.base, 2, (-25, -31), (22, -34), (29, -27)))
    return blob(stalk, 68, 24, extra=[Bone("head", "body", (0, -32), cap)], attack="swell")


def sporeling():
    stalk = (form("M-7-15H7Q11-3 8 0Q0 3-8 0Q-11-3-7-15Z", BONE, depth=1.5)
             + group(fierce_eyes(VENOM.base), x=-1.5, y=-6, scale=.65))
    cap = form("M-14 0Q-8-8-3-20Q10-12 14 0Q0 4-14 0Z", CRIMSON, dots(VENOM.light, 2.4, (-4, -5), (6, -3), (0, -12)))
    return blob(stalk, 33, 11, extra=[Bone("head", "body", (0, -13), cap)], attack="swell")


def magma_golem():
    rock = material("#62546b")

    def cracks(d):
        return line(d, FLAME.shade, 3.2) + line(d, FLAME.light, 1.2)

    head = (flame(0, -6, 1.15) + form("M-9-5L-3-9 10-8 13 0 10 10-6 10-11 3Z", rock, cracks("M-2 6l3-1 3 2 4-2"))
            + group(flat("M-3-2l6 2.4-1 2.6-5-1ZM12-2L6.6.4l1 2.6 4-1Z", FLAME.light), y=-1))
    body = (form("M-13-26L-19-38-6-31ZM12-29L21-36 20-22Z", rock, depth=1)
            + form("M-12-31L8-33 20-25 19-10 11 3-10 4-19-9-21-23Z", rock,
                   cracks("M2-12L-8-19-15-17M2-12L12-8 18-13M2-12L-3-2-8 2M2-12L7 3"))
            + glow(2, -11, 13, FLAME.base) + trim(burst(2, -11, 6.5, 4.5, 5), FLAME.light))
    fist = form("M-8-4L-2-9 7-7 9 3 3 9-6 7Z", rock, cracks("M-6-2l5 2 3-5M-1 0l2 7"))
    figure = Figure(group(head, y=1), body, rock, boots=rock, gear=Gear(fist), shield=group(fist, x=-3, y=4),
                    build=BURLY)
    return biped(figure, 62, 1.42, attack="swell").lacking("fist")


def rigs():
    return {11004: mother_slime(), 11010: boar_rider(), 11011: slimelet(), 12004: raptor_archer(), 12005: mammoth(),
            13001: bat(), 13003: wyvern(), 13004: watcher(), 18002: sporeling(), 18003: bloatcap(),
            18004: magma_golem(),
            16001: wolf(material("#74629c"), material("#c0b4d9"), RED.light, 1.12)}
