"""The horde's war machines."""
from kit.palette import CRIMSON, GOLD, INK, STEEL, STONE, VIOLET, WOOD
from kit.svg import group, line

from . import armoury as arms
from . import horde
from .brush import (BONE, DARK, GLARE, IRON, LEATHER, RED, TIMBER, ball, dots, fierce_eye, flat, form, ink, skull,
                    slab, stick, trim)
from .frames import engine
from .rig import Bone, Rig, ground_shadow


def crew(parent, at, hat=horde.GOGGLES):
    return Bone("head", parent, at, group(horde.goblin_head(hat), y=-7, scale=0.68, stroke_width=2.8))


def pennant(at, pole=22):
    return [Bone("pole", "body", at, stick(f"M0 0V{-pole}", WOOD.base, 1.6)),
            Bone("flag", "pole", (0, -pole), form("M0 0H-18L-13 5-18 11H0Z", CRIMSON, skull(-6, 5.5, .5), depth=1))]


def chassis(half):
    return form(slab(-half, -5, 2 * half, 9), TIMBER, line(f"M{5 - half} -6V5M{half - 5} -6V5", IRON.base, 3.5),
                depth=1.8)


def catapult():
    beam = stick("M0 0L-33-15", TIMBER.light, 4) + form("M-44-24L-26-17Q-30-9-37-12Q-44-15-44-24Z", IRON, depth=1.5)
    body = (stick("M-4-2L11-31 26-2", TIMBER.base, 4.4) + form(slab(4, -37, 14, 10, 4), CRIMSON, depth=1.5)
            + chassis(32)
            + trim("M32-4l10 3.5-10 3.5Z", STEEL.base) + skull(11, -12, 1))
    boulder = form("M-8-2L-4-8 4-8 9-1 5 6-5 6Z", STONE, ink("M2-8L0-3 4 0", 1))
    return engine([*pennant((29, -2), 54), Bone("missile", "beam", (-33, -25), boulder),
                   Bone("beam", "body", (3, -8), beam), Bone("body", "root", (0, -14), body)], 62, 20)


def ballista():
    bolts = "".join(group(arms.arrow(length=30), x=-2, y=-5, rotate=angle, scale=1.15) for angle in (-20, 20, 0))
    rack = (ink("M8-27L-17-3 8 21", 1.4) + stick("M8-27Q27-3 8 21", CRIMSON.base, 4.4)
            + trim("M6-25l-3-8 8 5ZM6 19l-3 8 8-5Z", BONE.base) + form(slab(-24, -6, 46, 8), TIMBER, depth=1.5)
            + ball(-20, -2, 4.5, IRON))
    body = form("M-11-3L-5-24H7L13-3Z", DARK, skull(1, -11, .8)) + chassis(29)
    return engine([crew("body", (-26, -7), horde.HORNED_CAP), Bone("body", "root", (0, -14), body),
                   Bone("rack", "body", (2, -26), rack, -14), Bone("missile", "rack", art=bolts)], 68, 19)


def ram():
    log = (form(slab(-38, -5.5, 68, 11, 4), TIMBER, ink("M-30-1h14M4 2h16", 1))
           + form("M28-11Q44-16 54-3Q59 8 49 11H28Z", STEEL, ink("M46 6h9")) + fierce_eye(45, -3, RED.light)
           + stick("M39-11Q26-18 26-4Q28 7 36 1", GOLD.base, 4))
    shingles = ink("M-27-33q5 5 10 0q5 5 10 0q5 5 10 0q5 5 10 0q5 5 10 0", 1.2)
    body = (stick("M-21-2V-24M18-2V-24", WOOD.base, 4) + chassis(29)
            + trim("M-16-42l3-9 4 9M-3-42l3-9 4 9M10-42l3-9 4 9", BONE.base)
            + form("M-31-21L-21-43H18L27-21L19-24 12-20 5-24-2-20-9-24-16-20-23-24Z", CRIMSON, shingles))
    inside = flat("M-21-24H18V0H-21Z", DARK.shade)
    return engine([Bone("inside", "body", art=inside), Bone("ram", "body", (0, -13), log),
                   Bone("body", "root", (0, -13), body)], 63, 18)


def siege_tower():
    planks = ink("M-12-80V0M0-80V0M12-80V0", .9)
    body = (form("M-26 0L-19-66H19L26 0Z", TIMBER, planks, line("M-26-36H26", IRON.base, 4), depth=4)
            + form("M-23-62V-80H-14V-74H-5V-80H5V-74H14V-80H23V-62Z", DARK,
                   dots(IRON.light, 1.2, (-16, -67), (0, -67), (16, -67)))
            + trim("M-9-43V-52Q-1-61 7-52V-43Z", INK) + flat("M-6-51l4 2-3 2ZM5-51L1-49l3 2Z", GLARE)
            + form("M-13-35H11V-14L-1-8-13-14Z", CRIMSON, skull(-1, -23, 1.15)) + chassis(30))
    ramp = trim("M5-26l8 2-7 4M5-13l8 2-7 4", STEEL.base) + form(slab(-1, -33, 7, 35), IRON, depth=1.5)
    return engine([*pennant((-16, -76), 22), crew("body", (5, -79), horde.HORNED_CAP),
                   Bone("ramp", "body", (23, -24), ramp, -3), Bone("body", "root", (0, -14), body)], 112, 19, 11)


def blimp():
    envelope = (form("M-26-6L-44-20-41 0-44 18-26 6Z", CRIMSON, depth=1.5) + trim("M36-4l11 4-11 4Z", STEEL.base)
                + form("M-36 0Q-22-23 6-22Q37-20 38 0Q37 20 6 21Q-22 22-36 0Z", VIOLET,
                       line("M-14-22Q-21 0-14 22M2-23Q-3 0 2 23", LEATHER.light, 2.2),
                       trim("M-11-12l7-1 1 7-7 1Z", CRIMSON.base),
                       trim("M10 4Q24 10 40 2L34 15Q18 18 10 4Z", BONE.base),
                       ink("M15 7l3 6 3-5 4 7 3-7 4 6 2-8", 1.2), depth=4)
                + fierce_eye(21, -7, scale=1.5))
    basket = form("M-20-6H21Q18 9 8 9H-12Q-20 6-20-6Z", TIMBER, line("M-22-4H22", CRIMSON.base, 4),
                  ink("M-20 3H20", 1))
    bones = [ground_shadow(30), Bone("craft", "root", (0, -84), ink("M-16 14L-15 42M20 14L17 42", 1.4)),
             Bone("screw", "craft", (-25, 45), form("M0 0Q-6-13 0-13Q5-13 0 0Q6 13 0 13Q-5 13 0 0Z", STEEL, depth=1)),
             crew("craft", (3, 38)), Bone("basket", "craft", (0, 45), stick("M-25 0h6", IRON.base, 2) + basket),
             Bone("canopy", "craft", (0, -2), envelope)]
    return Rig(bones, {"idle": "drift", "move": "drift", "attack": "drift_crash", "cast": "drift", "die": "drift_die"},
               110, 1.08)


def rigs():
    return {13002: blimp(), 14001: catapult(), 14101: ballista(), 15001: ram(), 17002: siege_tower()}
