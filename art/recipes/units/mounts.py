"""What the heroes ride. The rider sits at the socket "saddle"."""
from kit.palette import BLUE, GOLD, INK, LEAF, STEEL, WHITE, material
from kit.svg import group, line

from .brush import (BONE, DARK, FLAME, GLARE, ICE, IRON, LEATHER, NAVY, PINK, PURPLE, RED, SNOW, SPIRIT, ball, burst,
                    cloud, dots, fierce_eye, flame, flat, form, ink, oval, slab, stick, trim)
from .frames import animal_leg, quadruped
from .garrison import SUN, plume
from .heroes import repertoire
from .rig import Bone

BARREL = "M-23-1Q-23-12-11-12Q0-9 11-12Q23-12 23 0Q22 11 10 11H-10Q-23 11-23-1Z"
HORSE_HEAD = "M-8 0Q-2-10 1-20Q6-28 15-24Q20-21 27-12Q30-5 23-4Q18-4 13-8Q9 4 1 11Z"
MANE = "M10-25Q2-33-4-24L-2-22Q-9-19-9-12L-6-12Q-12-7-11 0L0-2Z"
TAIL = "M2-2Q-12-8-14 5Q-14 13-19 17Q-4 19-4 6L2 4Z"


def eye(x, y):
    return flat(oval(x, y, 2, 2.7), INK) + dots(WHITE, .85, (x - .5, y - 1))


def saddle(cloth=BLUE, y=-11):
    return group(form("M-16 0H8V13Q-4 18-16 13Z", cloth, line("M-16 12Q-4 17 8 12", GOLD.base, 4), depth=1.5),
                 form("M-16-6Q-4 1 8-4L7 3Q-4 6-14 3Z", LEATHER, depth=1), y=y)


def mount(trunk, neck, tail, leg, seat=-14, level=24, neck_at=(19, -4), move="beast_move", **shape):
    rig = quadruped(trunk, neck, tail, leg, height=level - seat + 46, level=level, neck_at=neck_at, size=1.14,
                    load=[Bone("saddle", "trunk", (-6, seat + 1))], **{"span": 14, "neck_behind": True, **shape})
    return rig._replace(motions=repertoire(lambda style: "beast_brace", idle="beast_idle", move=move,
                                           cast="beast_rear",
                                           die="beast_die"))


def horse_head(coat, *marks, gaze=None):
    return (form(HORSE_HEAD, coat, *marks) + (gaze or eye(14, -17)) + dots(INK, 1, (25, -10))
            + form("M4-22L4-33 11-25", coat, depth=1))


def courser():
    coat, hair = material("#c9884a"), material("#5e3828")
    head = (form(MANE, hair) + horse_head(coat, flat("M16-26L31-12V0H17Q21-8 21-13Z", BONE.base),
                                          line("M21-17L16-6M17-9Q6-2-6-3", BLUE.shade, 1.8)))
    return mount(form(BARREL, coat) + saddle(RED), head, form(TAIL, hair), animal_leg(coat, 19, 6))


def thunder_ram():
    hide = material("#6b6a92")
    horn = form("M14-19Q9-32-3-26Q-12-17-4-8Q4-3 9-10Q2-9 1-15Q3-21 9-15Z", GOLD,
                ink("M4-27l1 7M-5-23l6 5M-6-12l7-3", 1), depth=1.8)
    head = (form(cloud(2, -3, 9, 10, 7), SNOW)
            + form("M4-14Q8-24 17-19L26-8Q27 0 19 0Q6-1 4-14Z", hide, dots(PINK.base, 2.2, (25, -6)))
            + trim(oval(16, -12, 3), WHITE) + dots(INK, 1.5, (16.8, -12))
            + form(cloud(12, -21, 4, 2.5, 5), SNOW, depth=1) + horn)
    trunk = form(cloud(0, 0, 21, 11, 11), SNOW) + saddle(NAVY) + trim("M-18-6l-4 7h3l-1 6 5-8h-3l2-5Z", GLARE)
    return mount(trunk, head, form(cloud(-4, -1, 4, 4, 5), SNOW, depth=1), animal_leg(hide, 17, 5, GOLD), level=22,
 neck_behind=False)


def stag():
    coat = material("#d6a15f")
    leaves = "".join(trim(oval(x, y, 3.2, 2.2), colour) for x, y,
                     colour in ((1, -46, LEAF.light), (24, -44, PINK.base), (14, -47, LEAF.light)))
    antlers = stick("M8-25Q2-33 3-44M4-33l-6-3M13-25Q20-32 22-42M19-33L14-44M19-32l8-1", BONE.base, 2) + leaves
    head = (antlers + form("M-7 0Q1-8 3-20Q7-28 15-25L27-16Q27-10 20-11L13-11Q10 4-1 10Z", coat,
                           flat("M13-14L28-13 6 12-2 8Q9-2 13-14Z", BONE.base))
            + eye(14, -19) + dots(INK, 2, (26, -15.5)) + form("M6-21Q-1-29-6-25Q-3-17 5-17", coat, depth=1))
    trunk = (form(oval(0, 0, 22, 10.5), coat, dots(BONE.base, 1.4, (-18, -3), (-16, 2), (13, -4), (12, 1)))
             + saddle(LEAF, -10))
    return mount(trunk, head, form("M2 0Q-8 0-9-9Q-1-9 3-4Z", SNOW, depth=1), animal_leg(coat, 21, 4.4), -13, 26)


def charger():
    plates = (trim("M9-27L22-21 29-11 22-10 16-21 9-19Z", GOLD.base)
              + line("M0-16l11 4M-3-9l13 4M-6-3l13 5", STEEL.shade, 1.6))
    head = plume(BLUE, 11, -27) + form(MANE, GOLD) + horse_head(SNOW, plates)
    skirt = form("M-24-1Q-23-12-11-12Q0-9 11-12Q24-12 24 0L25 15Q19 19 13 15Q6 19 0 15Q-6 19-13 15Q-19 19-25 15Z",
                 BLUE,
                 line("M25 14Q19 18 13 14Q6 18 0 14Q-6 18-13 14Q-19 18-25 14", GOLD.base, 4), group(SUN, x=-16, y=3),
                 group(SUN, x=14, y=6, scale=.8))
    return mount(skirt + form("M-16-17Q-4-10 8-15L7-8Q-4-5-14-8Z", RED, depth=1), head, form(TAIL, GOLD),
                 animal_leg(SNOW, 20, 7, GOLD), level=25)


def bear():
    pelt = material("#8b5a3c")
    head = (ball(16, -16, 4, pelt) + form(oval(10, -4, 14, 12.5), pelt, trim("M2-18H20L22-10 13-8 3-11Z", STEEL.base))
            + ball(0, -14, 4.6, pelt, dots(PINK.shade, 2, (0, -14)))
            + form(oval(21, 0, 7.5, 5.5), material("#dcb083"), depth=1.5)
            + flat(oval(26, -2.5, 3, 2.2), INK) + ink("M19 2q3 2 6 0", 1.2) + eye(12, -4))
    trunk = (form("M-25 2Q-26-14-10-14Q2-12 11-16Q25-14 24 2Q22 14 8 13H-12Q-25 13-25 2Z", pelt,
                  trim("M-28-16H-14V4L-26 0Z", STEEL.base), dots(IRON.base, 1.1, (-18, -8), (-18, -1)))
             + saddle(NAVY, -13))
    return mount(trunk, head, ball(-5, 0, 4, pelt), animal_leg(pelt, 15, 9.5, BONE, True), -16, 22, (19, 0), drop=7,
                 neck_behind=False)


def nightmare():
    mane = "".join(flame(x, y, scale, SPIRIT, -35) for x, y, scale in ((-3, -2, .8), (1, -12, .9), (7, -21, 1)))
    head = (mane + horse_head(DARK, trim("M8-27L22-22 31-10 24-6 16-10 9-14Z", BONE.base),
                              gaze=fierce_eye(15, -17, SPIRIT.base, .85)))
    head += trim("M15-24L25-36 20-21Z", BONE.base)
    trunk = form(BARREL, DARK, line("M12-4q3 5 0 10M16-4q3 4 0 9M-18-4q-2 4 0 8", SPIRIT.shade, 1.5)) + saddle(PURPLE)
    return mount(trunk, head, flame(0, 2, 1.3, SPIRIT, -75), animal_leg(DARK, 19, 5.5, SPIRIT))


def clockwork():
    brass = material("#dba445")
    head = (trim(burst(0, -14, 10, 7, 9), STEEL.shade)
            + form("M-7 2L3-22 16-25 29-14 27-5 13-8 1 11Z", brass, ink("M21-21L18-7M0-11l12 4M20-9l8-1", 1.1))
            + trim(oval(12, -17, 4), ICE.base) + dots(WHITE, 1.5, (11, -18))
            + form("M4-22L4-33 11-24Z", STEEL, depth=1))
    trunk = (form(slab(-22, -11, 44, 22, 7), brass, dots(brass.shade, 1.1, (12, -6), (12, 0), (12, 6))) + saddle()
             + trim(burst(-16, 3, 8, 5.5, 8), STEEL.base) + trim(oval(-16, 3, 2), IRON.base))
    key = stick("M0 0L-9-4", STEEL.shade, 2.4) + stick(oval(-11, -10, 3.4) + oval(-15, -1, 3.4), GOLD.base, 1.6)
    return mount(trunk, head, key, animal_leg(IRON, 19, 4.6, brass) + trim(oval(0, 9, 2.8), brass.base))


def tortoise():
    hide, horn = material("#8cc9a0"), material("#2f9a8f")
    head = (form("M-6 0Q3-2 4-11Q7-20 16-18Q25-16 25-8Q24-1 14-1Q10 9-4 10Z", hide) + eye(16, -11)
            + ink("M16-5q4 2 8-1", 1.2)
            + trim("M11-15q4-4 9 0q-4-1-9 3Z", WHITE) + trim("M15-1l2 8 4-9Z", WHITE))
    plates = line("M-18-14L-13-2-20 8M-13-2H8M14-14L8-2 15 8M-2-2V8M8-2H26", horn.light, 1.6)
    shell = (form("M-26 6Q-26-19 0-19Q25-19 25 6Z", horn, plates, depth=4)
             + form(slab(-28, 4, 55, 7, 3), GOLD, depth=1.5)
             + form("M-16-23Q-4-17 8-22L8-14Q-4-10-15-14Z", RED, depth=1))
    return mount(shell, head, form("M0 6L-14 14 0 13Z", hide, depth=1), animal_leg(hide, 10, 9, BONE, True), -20, 18,
                 (22, 1),
                 "beast_walk", drop=8, span=16)


def toad():
    hide = material("#4fae8a")
    trunk = form("M-24 4Q-22-13-2-14Q14-18 24-8L26 8Q14 15-6 14Q-22 14-24 4Z", hide,
                 flat(oval(14, 12, 18, 8), GOLD.light),
                 dots(hide.shade, 2, (-18, -3), (13, -5))) + saddle(NAVY, -13)
    head = (ball(17, -14, 5.5, hide)
            + form("M-5-6Q4-15 17-11Q27-7 26 1Q22 12 2 11", hide, flat("M0 3Q14 6 28-1V14H0Z", GOLD.light))
            + ink("M2 1Q14 7 26-1") + ball(7, -13, 7, hide) + trim(oval(8, -13, 4.2), FLAME.light)
            + ink("M6-13h4", 2.4) + dots(INK, .9, (21, -5)))
    hind = form("M-9-2Q-2-12 7-4Q9 3 2 7L12 9V12H-8Q-12 6-9-2Z", hide, dots(hide.shade, 1.8, (-3, -2), (2, 1)))
    rig = mount(trunk, head, "", animal_leg(hide, 12, 5, hide, True), -16, 18, (14, -2), "beast_hop", drop=6,
                hind=hind, span=17, neck_behind=False)
    near = [bone for bone in rig.bones if bone.name == "hindLeg"]
    bones = rig.lacking("hindLeg", "farHindLeg").bones
    return rig._replace(bones=[*bones[:-1], *near, bones[-1]])


def fox():
    coat = material("#f5853a")
    head = (form("M11-18L18-33 21-15Z", coat, flat("M14-35H22V-26H14Z", DARK.base), depth=1)
            + form("M-5-4L10-6 12 6 6 5 4 12-1 7-6 8Z", SNOW)
            + form("M-3-7Q0-21 12-20Q20-19 22-12L32-8Q27 0 12 0L-6-1Z", coat,
                   flat("M-8-4Q8-11 16-6L33-8V2H-8Z", WHITE))
            + eye(15, -12) + dots(INK, 2, (31, -8)) + line("M7-12l3 1M7-9l3 0", BLUE.base, 1.3)
            + form("M0-14L1-33 12-19", coat, flat("M3-18V-27L8-19Z", SNOW.base), depth=1))
    brush = form("M3 3Q-16 8-23-6Q-26-17-19-26Q-16-17-8-14Q-1-10 3-3Z", coat,
                 flat("M-28-30H-10L-11-14-16-15-17-9-21-12-26-7Z", WHITE))
    return mount(form(oval(0, 0, 21, 10), coat, flat(oval(4, 10, 16, 4), WHITE)) + saddle(y=-10), head,
                 group(brush, rotate=-32, scale=.8, y=3) + brush, animal_leg(coat, 17, 5, DARK, True), -13, 22,
                 (16, -2), tail_at=(-19, -2), neck_behind=False)


def rigs():
    return {3000: courser(), 3001: thunder_ram(), 3002: stag(), 3003: charger(), 3004: bear(), 3005: nightmare(),
            3006: clockwork(), 3007: tortoise(), 3011: toad(), 3013: fox()}
