"""Goblins, orcs and the brutes who march with them."""
from kit.palette import CRIMSON, GOLD, INK, STEEL, VIOLET, WHITE, WOOD, material
from kit.svg import group, line

from . import armoury as arms
from .brush import (BONE, DARK, FLAME, FUR, GLARE, GOBLIN, IRON, LEATHER, MAW, ORC, PINK, RED, TIMBER, ball, both,
                    burst, cloud, dots, ember_eyes, fierce_eye, fierce_eyes, flame, flat, form, glow, ink, oval, skull,
                    slab, stick, trim)
from .frames import BARREL, BURLY, TUNIC, Figure, Gear, belt, biped, cape, legs_of, upper_body
from .rig import Bone, Rig, ground_shadow

JERKIN = "M-7-18H8Q11-8 11 3L6 1 2 4-2 1-7 4-11 1Q-11-8-7-18Z"
GOGGLES = (line("M-13-6Q0-9 13-7", WOOD.shade, 3.5) + "".join(
    trim(oval(x, -9, 4.4), GOLD.shade) + dots("#b5f0ff", 2.5, (x, -9)) for x in (0, 9)))


def goblin_head(hat="", under=""):
    return (under + form("M10-5Q17-9 23-10Q21 1 11 4Z", GOBLIN, depth=1.5)
            + form("M-13 0Q-13-12 0-12Q13-12 14 0Q15 11 2 11.5Q-12 11-13 0Z", GOBLIN) + fierce_eyes()
            + trim("M-2 6Q5 8 11 5.5Q9 10 4 10Q0 10-2 6Z", MAW)
            + flat("M0 6.5l1.5 3 1.5-2.5ZM7 7l1.5 2.4 1.2-3Z", WHITE)
            + trim("M4 1Q12 1 12 3.5Q9 5.5 4 4.5", GOBLIN.shade) + hat
            + form("M-9-4Q-16-10-26-10Q-22 4-10 5Z", GOBLIN, flat("M-11-1Q-16-6-21-6Q-18 1-11 2Z", PINK.shade),
                   depth=1.5))


def goblin(hat="", cloth=CRIMSON, under="", **parts):
    body = form(JERKIN, cloth, line("M7-18L-9-3", WOOD.shade, 2.6), belt(buckle=BONE.base))
    return Figure(goblin_head(hat, under), body, GOBLIN, boots=LEATHER, **parts)


def orc_head(hat="", skin=ORC, under=""):
    return (under + form("M-10-3L-20-8Q-19 3-11 4Z", skin, depth=1)
            + form("M-11-4Q-11-13 1-13Q12-13 13-3Q17 2 15 8Q13 13 2 13Q-12 13-12 4Z", skin)
            + fierce_eyes(RED.light, -3, 0.9) + ink("M-3 8Q5 5.5 13 7", 1.8) + dots(INK, .9, (4.5, 2), (7.5, 2))
            + trim("M-3 8Q-5 3-2 0Q-1 4 1.5 7ZM10 7Q13 4 14-1Q17 4 14 8Z", BONE.base) + hat)


def horns(stuff=BONE, y=-9, scale=1):
    return group(both(form("M-8 2Q-23 1-20-17Q-16-7-6-6Z", stuff, depth=1.5)), y=y, x=1, scale=scale)


def pauldron(x, y, stuff=IRON, scale=1):
    return group(trim("M-5-4L-8-12-1-6ZM1-6L3-13 6-4Z", BONE.base),
                 form("M-8 3Q-8-7 0-7Q8-7 8 3Q0 0-8 3Z", stuff, depth=1.5), x=x, y=y, scale=scale)


MOHAWK = form("M-7-10L-9-18-3-15-1-22 3-15 8-19 7-10Q0-8-7-10Z", CRIMSON, depth=1.5)
HATCHET = Gear(arms.haft(21) + group(arms.axe_blade(IRON), y=-16, scale=0.85))
RAIDER = goblin(MOHAWK, gear=HATCHET)
ARCHER = goblin(form("M-14 2Q-17-9-9-15Q-14-19-20-17Q-10-27 4-18Q14-14 15-4Q4-10-7-5Z", VIOLET), VIOLET,
                gear=arms.bow(15, BONE), back=arms.quiver())
HORNED_CAP = (horns(y=-11, scale=.7)
              + form("M-13-5Q-12-17 1-17Q13-17 14-5Q0-9-13-5Z", IRON, dots(STEEL.base, 1, (1, -10))))


def whelp():
    pot = (stick("M-10-11L-20-17", IRON.shade, 2.4) + form("M-11-7L-10-19H9L12-8Z", IRON, ink("M3-16l2 3", 1))
           + stick("M-13-6L14-8", IRON.light, 2))
    spoon = Gear(arms.haft(14) + form(oval(0, -19, 5, 7), TIMBER, flat(oval(0, -19, 2.4, 4), TIMBER.shade), depth=1))
    return biped(goblin(pot, LEATHER, gear=spoon), size=0.92)


def firebug():
    torch = Gear(arms.haft(17) + flame(0, -20, 1.1) + form("M-4-22H4L3-15H-3Z", DARK, depth=1), "slash", 20)
    mask = form("M-12 3Q2 5 15 2Q14 11 5 16Q-8 12-12 3Z", CRIMSON, dots(BONE.base, 1, (0, 8), (6, 10), (9, 6)))
    kindling = group(*(stick(f"M{x} -12V14", TIMBER.base, 2.4) for x in (-4, 4, 0)), x=-9, y=2, rotate=-28)
    singed = form("M-9-8L-12-16-5-14-3-20 1-14 7-18 9-9Q0-12-9-8Z", DARK, depth=1)
    return biped(goblin(singed + mask, DARK, gear=torch, back=kindling))


def bomber():
    bomb = (stick("M3-38Q5-45 11-43", BONE.shade, 1.2) + form(slab(-2, -41, 8, 6, 1), IRON, depth=1)
            + ball(0, -24, 14, DARK, skull(1, -24, 1.1)) + glow(13, -44, 8, GLARE)
            + trim(burst(13, -44, 6, 2.6, 6), GLARE) + ball(-11, -14, 3.4, GOBLIN) + ball(12, -15, 3.4, GOBLIN))
    figure = goblin(GOGGLES, RED, under=stick("M-8 12L-12-12M9 12L13-12", GOBLIN.shade, 4) + bomb)
    return biped(figure, 82, 1, attack="swell").lacking("arm", "hand", "fist", "offArm")


def skydiver():
    figure = goblin(form("M-13-3Q-13-15 0-15Q13-15 14-5Z", LEATHER) + GOGGLES, gear=HATCHET)
    canopy = ink("M-33-26L-7 30M33-26L8 30M-12-28L-5 30M12-28L5 30", 1.1) + form(
        "M-34-25Q-32-54 0-54Q32-54 34-25Q23-33 12-26Q0-34-12-26Q-23-33-34-25Z", CRIMSON,
        flat("M0-55Q-14-45-12-24H12Q14-45 0-55Z", BONE.base), trim("M19-42l7 2-2 6-7-2Z", VIOLET.light))
    hanging = [Bone("pilot", "craft", (0, 58)),
               *upper_body(figure, "pilot", (0, -10), legs_of(figure, "pilot"))]
    bones = [ground_shadow(15), Bone("craft", "root", (0, -86)), Bone("canopy", "craft", (0, 2), canopy), *hanging]
    return Rig(bones, {"idle": "drift", "move": "drift", "attack": "drift_down", "cast": "drift", "die": "drift_die"},
               138, 0.95)


def orc_warrior():
    cleaver = Gear(arms.haft(6) + form("M-3-6V-31L10-34Q13-20 9-6Z", IRON, line("M10-34Q13-20 9-6", STEEL.base, 6),
                                       dots(INK, 1.4, (2, -27)), depth=1))
    knot = form("M-3-12Q-4-22-14-20Q-9-27-1-22Q4-18 3-12Z", DARK, depth=1) + trim("M-4-15h8v3h-8Z", CRIMSON.base)
    body = form(TUNIC, ORC, flat("M-12-6H12V6H-12Z", CRIMSON.base), line("M-7-18L9-5", WOOD.shade, 3.4), belt(y=-5))
    return biped(Figure(orc_head(knot), body, ORC, gear=cleaver, shield=arms.buckler(CRIMSON)), size=1.22)


def warchief():
    axe = Gear(arms.haft(36, 12, WOOD.base, 3.2) + group(both(arms.axe_blade(IRON)), y=-28, scale=1.15), "smash", 22)
    helm = horns(scale=1.15) + form("M-12-5Q-12-18 1-18Q14-18 14-5L5-7 4-2 2-7Z", GOLD, skull(2, -12, .55))
    body = form(BARREL, CRIMSON, flat("M-4-30H9V5H-4Z", DARK.base), belt(y=-5), skull(3, -4, .8))
    body += form(cloud(0, -26, 17, 5, 10), FUR)
    horn = form("M-9-6Q-8 8 10 5L12-5Q0 2-9-6Z", BONE, line("M6-6V8", GOLD.shade, 2.6), depth=1.5)
    return biped(Figure(orc_head(helm), body, ORC, gear=axe, shield=horn, back=group(cape(VIOLET, True), scale=1.35),
                        build=BURLY), 68, 1.3)


def legion_head(crest):
    return crest + form("M-13 9V-3Q-13-15 1-15Q14-15 14-3V10L8 12V3H3V12Z", IRON,
                        flat("M-4-3H15V3H8V13H3V3H-4Z", INK), ember_eyes(RED.light, -1),
                        line("M-14-6Q0-8 15-6", GOLD.shade, 2.4))


def legionnaire():
    crest = form("M-12-9Q-17-20-4-22Q6-23 9-14Z", CRIMSON, ink("M-8-18l3 5M0-21v6", 1), depth=1.5)
    shield = arms.tower_shield(CRIMSON, trim(burst(0, 1, 6.5, 2.4, 4), GOLD.base), IRON)
    return biped(Figure(legion_head(crest), form(TUNIC, DARK, belt(CRIMSON.shade)), ORC, IRON, gear=arms.spear(38),
                        shield=shield), 58)


def captain():
    crest = form("M-15-8Q-24-27 0-28Q24-27 16-8Z", VIOLET, ink("M-13-22l7 9M0-27v11M13-22l-6 9", 1))
    banner = Gear(arms.haft(52, 16, WOOD.base) + form("M1-48H24L19-39 24-29H1Z", CRIMSON, skull(10, -39, .85))
                  + trim(burst(0, -55, 6, 2.6, 4), GOLD.base), "staff", 5)
    body = form(TUNIC, GOLD, ink("M-6-10Q0-7 2-11Q5-7 9-10", 1.1), flat("M-12-3H12V6H-12Z", CRIMSON.base))
    return biped(Figure(legion_head(crest), body, ORC, IRON, gear=banner, back=cape(CRIMSON)), 64, 1.15)


def ogre():
    skin = material("#b592d6")
    head = (form("M0-11Q0-19 5-23Q6-17 8-10Z", BONE, depth=1) + ball(-11, 1, 3.6, skin)
            + form("M-10-3Q-9-12 2-12Q12-12 13-3Q18 5 13 10Q2 16-9 10Q-13 5-10-3Z", skin)
            + fierce_eye(4, -4, WHITE, 1.4) + trim("M-4 6Q4 3 13 5Q11 11 4 11Q-2 11-4 6Z", MAW)
            + trim("M-2 9V3L2 9ZM8 9L11 2 12 8Z", BONE.base))
    body = form(BARREL, skin, flat(oval(4, -11, 11, 9), skin.light), ink("M4-9q1 2 3 0", 1.2),
                flat("M-20-4H20V6H-20Z", FUR.base), belt(CRIMSON.base, buckle=BONE.base))
    door = form("M-11 16V-8Q0-20 11-8V16Z", TIMBER, ink("M-4-16V16M4-16V16", 1),
                line("M-11-5H11M-11 10H11", IRON.base, 3.4),
                trim(oval(5, 3, 2.4), GOLD.base))
    return biped(Figure(head, body, skin, boots=skin, gear=arms.club(), shield=door, build=BURLY), 64, 1.36)


def minotaur():
    hide = material("#9c5238")
    head = (horns(y=-6, scale=1.25) + form("M-9-1L-19 1Q-15 7-8 5Z", hide, depth=1)
            + form("M-11-3Q-11-14 1-14Q13-14 13-3L12 9H-7Z", hide) + fierce_eyes(RED.light, -4, .9)
            + form(cloud(1, -13, 6, 3, 6), DARK, depth=1) + form(oval(7, 7, 10, 6.5), material("#dba184"), depth=1.6)
            + dots(INK, 1.4, (4, 6), (11, 6)) + stick("M5 10Q7.5 18 10 10", GOLD.base, .8))
    body = form(BARREL, hide, ink("M-6-16Q0-11 4-17Q8-11 14-16", 1.2), flat("M-20-5H20V6H-20Z", CRIMSON.base),
                belt(DARK.base, -6, STEEL.base)) + pauldron(-13, -26)
    maul = Gear(arms.haft(28, 12, WOOD.base, 3.2) + form(slab(-13, -39, 26, 17, 3), material("#a9a3b5"),
                line("M-3-40V-20M3-40V-20", LEATHER.shade, 2.4), ink("M8-39l-2 5 4 3", 1)), "smash", 28)
    tail = stick("M-8 18Q-22 22-22 10", hide.base, 2) + form("M-22 13Q-29 6-22 0Q-17 6-22 13Z", DARK, depth=1)
    return biped(Figure(head, body, hide, gear=maul, back=tail, build=BURLY), 68, 1.26)


def drummer():
    skin = material("#63b0b5")
    hair = form("M-11-5L-18-15-9-14-9-24-2-17 3-26 6-16 13-19 11-7Q0-12-11-5Z", FLAME, depth=2)
    head = orc_head(hair, skin) + form("M5-2Q15-2 15 4Q10 6 5 3", skin, depth=1)
    drum = (form("M0-13V3Q13 10 26 3V-13Z", CRIMSON, line("M0-10L5 4 10-8 16 5 21-9 26 3", BONE.base, 1.5))
            + form(oval(13, -13, 13, 5), BONE, depth=1))
    beater = arms.haft(14, 4, BONE.base) + ball(0, -16, 4.4, FUR)
    body = form(BARREL, skin, line("M-12-29L12-6", WOOD.shade, 4), flat("M-20-4H20V6H-20Z", VIOLET.base))
    return biped(Figure(head, body, skin, boots=FUR, gear=Gear(beater), shield=group(beater, rotate=70),
                        front=group(drum, y=3), build=BURLY), 68, 1.1, cast="biped_drum", attack="biped_drum")


def mole():
    pelt, soil = material("#6f5f7f"), material("#96643f")
    head = (form("M-13 0Q-13-12 0-12Q10-12 13-3L22 3Q17 11 2 11Q-13 11-13 0Z", pelt) + trim("M11 8v5h5V7Z", WHITE)
            + ball(21, 2, 3.6, PINK) + ink("M0-2l5 2-5 2M12 4l-7 2", 1.6)
            + form("M-14-5Q-13-18 0-18Q12-18 13-7L17-5Z", CRIMSON) + glow(11, -12, 9, GLARE) + ball(9, -12, 4, GOLD))
    pick = Gear(arms.haft(22) + form("M-13-17Q0-31 15-16Q1-22-13-17Z", STEEL, depth=1), "smash", 32)
    figure = Figure(head, form(oval(0, -8, 12, 12), pelt, flat(oval(3, -6, 7, 8), pelt.light)), PINK, pelt, PINK, pick)
    mound = form("M-22 0Q-20-8-13-9Q-10-18-1-17Q8-19 12-10Q20-9 22 0Q0 6-22 0Z", soil,
                 dots(soil.shade, 1.8, (-8, -7), (4, -11), (10, -3)), trim("M-3-5l3-3 4 2-1 3Z", STEEL.shade))
    bones = [ground_shadow(18), Bone("digger", "root"),
             *upper_body(figure, "digger", (0, -10), legs_of(figure, "digger")),
             Bone("mound", "root", (0, 2), mound)]
    motions = {name: f"mole_{name}" for name in ("idle", "move", "attack", "die", "burrow", "surface")}
    return Rig(bones, {**motions, "cast": "mole_burrow"}, 55)


def lizard():
    scales = material("#35b5a0")
    head = (form("M-9 6L-21 3-14-3-21-11-10-10-11-20-2-13 3-19 6-9Z", CRIMSON, depth=1.5)
            + form("M-12 1Q-12-11 0-11Q7-11 11-5Q23-4 23 3Q22 10 2 11Q-12 11-12 1Z", scales,
                   flat("M-2 6H24V12H-2Z", "#e9eea0")) + fierce_eye(3, -3, scale=1.2) + ink("M1 5Q10 7 22 5")
            + flat("M9 6l1.5 3.5 2-3.5ZM15 6l1.5 3 2-3.4Z", WHITE) + dots(INK, 1, (19, 0)))
    back = (group(arms.spear(26, BONE).art, x=-8, y=0, rotate=-35)
            + form("M0 9Q-14 18-26 8Q-22 26 2 20Z", scales, depth=1.8))
    body = form(TUNIC, scales, flat(oval(4, -9, 5, 9), "#e9eea0"), flat("M-12-3H12V6H-12Z", VIOLET.base), belt())
    figure = Figure(head, body, scales, boots=scales, gear=arms.spear(32, BONE, style="throw")._replace(tilt=26),
                    back=back)
    return biped(figure, size=1.06, attack_melee="biped_thrust")


def rigs():
    return {11000: whelp(), 11001: biped(RAIDER), 11002: orc_warrior(), 11005: skydiver(), 11006: captain(),
            11007: firebug(), 11009: mole(), 11012: legionnaire(), 12001: biped(ARCHER, 59), 12003: lizard(),
            15002: minotaur(), 17001: ogre(), 17003: warchief(), 18001: bomber(), 19003: drummer()}
