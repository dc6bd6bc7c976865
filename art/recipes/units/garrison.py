"""The castle's own: troops, summoned allies, the scarecrow and the old steward."""
from kit.palette import BLUE, GOLD, INK, LEAF, SAND, SKIN, STEEL, WHITE, WOOD, material
from kit.svg import group, line, path

from . import armoury as arms
from .brush import (BONE, DARK, FLAME, FUR, ICE, IRON, LEATHER, MAW, NAVY, PINK, SNOW, SPIRIT, TAN, ball, bright_eyes,
                    burst, cloud, dots, flame, flat, form, gem, glow, ink, oval, stick, trim)
from .coven import ribcage, skull_head
from .frames import BARREL, BURLY, ROBE, TUNIC, Figure, Gear, belt, biped, cape
from .monsters import wolf
from .rig import Bone, Rig, ground_shadow

GINGER = material("#e07b39")
CHESTNUT = material("#7a4630")
UMBER = material("#a9693f")
SMILE = ink("M3 7Q5 8.6 7.5 7", 1.3)
SUN = trim(burst(0, 0, 5.5, 3, 8), GOLD.base)


def face(*over, skin=SKIN, under="", brow=None, eyes=None, mouth=SMILE):
    cheeks = flat(oval(-4, 5.5, 2.6, 1.7), PINK.base, opacity=0.6)
    return (under + form("M-13-1Q-13-12 0-12Q13.5-12 13.5 0Q13.5 12 1 12Q-13 12-13-1Z", skin, cheeks, depth=2)
            + (eyes or bright_eyes(brow)) + mouth + "".join(over))


def moustache(stuff):
    return form("M5 5Q0 3-4 8Q1 11 5 7.5Q9 11 14 7Q10 3 5 5Z", stuff, depth=1)


def beard(stuff, length=20):
    return (form(f"M-11 1Q-8 8 0 8H9Q13 7 13.5 4Q15 {length - 5} 4 {length}Q-13 {length - 4} -11 1Z", stuff, depth=2)
            + flat("M2 9H8Q7.5 12.5 5 12.5Q2.5 12.5 2 9Z", MAW))


def cowl(stuff):
    """A hood with the face left open."""
    return form("M-15 9Q-18-3-14-10L-20-15Q-8-19 2-17Q16-15 16 1Q12-8 3-7Q-8-6-7 5Q-6 10-1 13Q-9 14-15 9Z", stuff)


def plume(stuff, x=0, y=-15):
    return group(form("M2 1Q5-11-5-12Q-15-11-17 0Q-12-4-9-2Q-6-5-2 1Z", stuff, depth=1.8), x=x, y=y)


def tabard(cloth=BLUE, *marks):
    return form(TUNIC, cloth, *marks, belt())


def swordsman():
    helm = form("M-14 7V-3Q-14-16 0-19Q14-16 14-4H6V1H3V-4H-6V7Z", STEEL, line("M-15-6H15", GOLD.base, 3))
    shield = arms.heater(BLUE, gem(0, 0, 4.5, GOLD))
    return biped(Figure(face(helm), tabard(), SKIN, STEEL, LEATHER, arms.sword(29), shield))


def spearman():
    hat = (form("M-11-7Q-11-19 1-19Q12-19 12-7Z", STEEL, line("M-12-10H13", BLUE.base, 3.4))
           + form("M-20-3Q-14-9 0-9Q15-9 21-4Q0-6-20-3Z", STEEL, depth=1))
    hair = form("M-13-5H-6L-8 5-13 4Z", CHESTNUT, depth=1)
    body = tabard(BLUE, flat("M1-19H12V5H1Z", SNOW.base))
    return biped(Figure(face(hair, hat, skin=TAN), body, TAN, BLUE, LEATHER,
                        arms.spear(44, ribbon=GOLD)._replace(tilt=11)))


def flailman():
    coif = form("M-14 9Q-18-16 1-16Q15-16 15-3Q4-8-6-4Q-9 6-3 13Q-10 13-14 9Z", IRON,
                dots(IRON.light, .9, (-10, -3), (-11, 3), (-9, 8), (-4, -12), (3, -13)),
                line("M-16-7Q0-11 16-6", BLUE.base, 3.6))
    flail = Gear(arms.haft(17) + line("M0-18Q6-28 13-19", INK, 3.6)
                 + line("M0-18Q6-28 13-19", STEEL.base, 1.4, stroke_dasharray="1.5 3")
                 + arms.spiked_ball(14, -12, 5.5), "smash", 12)
    body = tabard(NAVY, line("M-8-18L10-4", GOLD.base, 3))
    return biped(Figure(face(coif, moustache(GINGER), brow=GINGER.shade), body, SKIN, IRON, gear=flail), 54, 1.08)


def paladin():
    helm = (plume(BLUE)
            + form("M-13 10V-8Q-12-15 1-15Q14-15 14-8V10Q1 15-13 10Z", STEEL, line("M5-15V13M-14-2H15", GOLD.base, 6),
                               ink("M-4-2H2.5M7.5-2H13", 2.6), dots(INK, .8, (-3, 6), (-.5, 7), (11, 6))))
    mace = Gear(arms.haft(18) + form(burst(0, -21, 8.5, 5.5, 6), GOLD, depth=1.5) + ball(0, -21, 3, STEEL), "smash",
                22)
    shield = arms.tower_shield(BLUE, group(SUN, y=1))
    return biped(Figure(helm, tabard(STEEL, flat("M-2-19H7V5H-2Z", BLUE.base)), STEEL, boots=IRON, gear=mace,
                        shield=shield,
                        back=cape(NAVY)), 60, 1.12)


def frost_giant():
    skin = material("#7fc0f0")
    crown = form("M-12-6L-15-19-7-13-3-24 2-14 8-22 10-12 16-16 13-6Q0-9-12-6Z", ICE, depth=1.5)
    icicles = form("M-12 1Q-4 8 5 5Q11 6 14 2L15 14 11 12 8 22 3 16-1 21-4 13-9 16Z", SNOW, depth=1.5) + ink("M2 9H8")
    body = (form(BARREL, skin, flat("M-20-6H20V6H-20Z", NAVY.base), belt(GOLD.shade, -6, ICE.base))
            + form(cloud(-9, -26, 10, 5, 8), SNOW))
    shard = Gear(glow(0, -24, 16, ICE.base) + form("M-2 8L-3-8-9-24-6-28-7-37-1-34 3-44 7-33 10-30 3-8 2 8Z", ICE,
                                                    line("M3-40L0-10", WHITE, 1.4)), "smash", 24)
    return biped(Figure(face(crown, icicles, skin=skin, brow=WHITE), body, skin, boots=SNOW, gear=shard, build=BURLY),
                 67, 1.35)


def archer():
    fringe = form("M-8-8H13L11-3 6-6 2-3-2-6-7-1Z", GINGER, depth=1)
    return biped(Figure(face(fringe, cowl(BLUE)), tabard(BLUE, line("M7-18L-9-4", GOLD.base, 2.4)), SKIN, BLUE,
                        LEATHER,
                        arms.bow(19, missile=arms.arrow(BLUE.light)), back=arms.quiver(WHITE)), 55)


def crossbowman():
    sallet = form("M-22 6Q-14 0-14-6Q-12-17 1-17Q15-16 15-4H-4Q-6 7-22 6Z", STEEL,
                  line("M0-18Q5-12 5-4", BLUE.base, 4),
                  dots(GOLD.shade, 1.5, (-8, -3)))
    pavise = group(arms.tower_shield(BLUE, line("M0-12V14", GOLD.base, 3)), x=-9, y=6, rotate=12, scale=.9)
    return biped(Figure(face(sallet, skin=UMBER), tabard(NAVY, ink("M-10-13H10M-10-9H10", .8)), UMBER, BLUE,
                        gear=arms.crossbow(), back=pavise), 55)


def fire_archer():
    hair = form("M-13 3L-16-9-12-10-13-18-6-15-2-22 3-15 10-19 10-12 15-9 13-5-7-4-8 3Z", material("#e5532f"), depth=2)
    band = trim("M-13-5L-24-9-21-3-25 2Z", BLUE.base) + stick("M-13-5Q0-8 13-6", BLUE.base, 2.4)
    missile = arms.arrow(GOLD.base) + flame(17, 2, .75, rotate=-20)
    return biped(Figure(face(hair, band, skin=TAN), tabard(BLUE, flat("M-3-19H7L2-8Z", GOLD.base)), TAN, boots=LEATHER,
                        gear=arms.bow(16, GOLD, missile), back=arms.quiver(FLAME.base)), 58)


def giant_hunter():
    hat = (form("M-4-14Q-12-29-24-25Q-18-14-6-10Z", GOLD, depth=1.5)
           + form("M-18-4Q-12-20 0-19Q8-17 22-4Q0-8-18-4Z", NAVY, line("M-16-8Q0-13 16-8", GOLD.base, 2)))
    patch = ink("M-12-3L13 3", 1.2) + flat(oval(8.5, 1.5, 3.2), INK)
    mantle = form(cloud(-1, -16, 11, 3.5, 9), FUR, depth=1.5)
    return biped(Figure(face(beard(CHESTNUT, 16), patch, hat), tabard(BLUE) + mantle, SKIN, LEATHER,
                        gear=arms.crossbow(WOOD, GOLD, scale=1.3), back=cape(FUR, True)), 58, 1.06)


def battle_mage():
    hat = (form("M-11-8Q-6-22-7-26L-16-27Q-6-37 2-28Q8-19 12-8Z", BLUE, trim(burst(1, -17, 4.5, 2, 5), GOLD.base))
           + form("M-20-4Q-12-11 0-10Q14-11 21-5Q0-5-20-4Z", NAVY, depth=1))
    hair = form("M-12-7Q-20 6-14 14L-6 10-6-5Z", GOLD)
    orb = glow(0, -4, 13, ICE.base) + stick("M-6-5Q0 7 6-5", GOLD.base, 1.6) + ball(0, -5, 5, ICE)
    body = form(ROBE, BLUE, line("M2-18V10M-14 6Q0 10 14 6", GOLD.base, 2.4))
    return biped(Figure(face(hair, hat), body, SKIN, BLUE, gear=arms.staff(orb, 24)._replace(tilt=18)), 66)


def spider():
    def leg(i):
        reach = (-20, -9, 8, 19)[i % 4]
        art = stick(f"M0 0L{reach * .65:g} -7L{reach} 11", NAVY.shade if i < 4 else NAVY.light, 2)
        return Bone(f"leg{i}", "body", (reach * .2 + (3 if i < 4 else -1), 0 if i < 4 else 4), art)

    belly = form(oval(-11, -6, 13, 11), BLUE, trim(burst(-12, -8, 7, 3, 4), GOLD.base))
    head = (trim("M10 5l1 8 3-7M15 4l3 7 1-9", BONE.base) + ball(10, -2, 9.5, BLUE) + trim(oval(9, -3, 3.4), WHITE)
            + trim(oval(16, -3, 2.8), WHITE) + dots(INK, 1.5, (10, -3), (16.6, -3))
            + dots(GOLD.base, 1.1, (8, -8.5), (13, -8)))
    bones = [ground_shadow(22), *map(leg, range(4)), Bone("tail", "body", (0, -2), belly), *map(leg, range(4, 8)),
             Bone("body", "root", (0, -14), head)]
    return Rig(bones,
               {"idle": "spider_idle", "move": "spider_move", "attack": "spider_attack", "cast": "spider_attack",
                       "die": "spider_die"}, 35)


def risen_guard():
    helm = (plume(GOLD, y=-16)
            + form("M-14-3Q-14-17 0-17Q14-17 15-6Q0-9-14-3Z", BLUE, line("M-15-4Q0-10 16-7", GOLD.base, 3)))
    return biped(Figure(skull_head(SPIRIT.base, helm), ribcage(BLUE), BONE, boots=BONE, gear=arms.sword(27),
                        shield=arms.buckler(BLUE, 7.5, GOLD)), 60, 0.92)


def spirit_wolf():
    tail = flame(0, 1, 1.35, SPIRIT, -50)
    antlers = stick("M5-17L3-29M4-24l-6-3M11-17L15-29M13-23l6-1", GOLD.base, 1.6)
    return wolf(material("#74b9f5"), SNOW, SPIRIT.light, 0.88, tail, antlers)


def scarecrow():
    straw = trim("M-6 0l-3 8 6-3 2 6 3-6 6 4-2-9Z", GOLD.base)
    head = (trim("M-11-6l-9 7 6 0-4 7 8-3ZM11-6l9 6-5 1 3 6-7-3Z", GOLD.base) + form(oval(0, 0, 13, 12), SAND)
            + trim(oval(-1, 0, 3), BLUE.base) + ink("M6.5-2l4 4M10.5-2l-4 4M-4 6Q4 11 11 6M-1 6v4M3.5 7v4M8 6v4", 1.2)
            + form("M-10-8L-6-23 3-20 7-24 11-8Z", LEATHER, line("M-11-11H12", BLUE.base, 3.4))
            + form("M-21-3Q-10-11 0-9Q12-11 21-6L13-5Q0-6-21-3Z", LEATHER, depth=1))
    body = (stick("M0 0V18", WOOD.base, 3.6) + straw
            + form(TUNIC, BLUE, trim("M2-12h6v6h-6Z", GOLD.base), belt(SAND.base)))
    pumpkin = (stick("M1-14l2-4", LEAF.base, 1.6)
               + form(oval(1, -7, 8.5, 7), FLAME, line("M-2-14Q-6-7-2 0M4-14Q8-7 4 0", FLAME.shade, 1.2)))
    figure = Figure(head, body, GOLD, BLUE, gear=Gear(pumpkin, "throw", 20))
    rig = biped(figure, 70, move="biped_idle").lacking("leg", "farLeg")
    return rig._replace(bones=[bone._replace(at=(0, -19)) if bone.name == "body" else bone for bone in rig.bones])


def guide():
    glasses = "".join(line(oval(x, 1, 3.9), GOLD.shade, .9) for x in (.3, 8.8))
    brows = path("M-6-3Q-3-8 2.5-6.6Q3-4.4 0-4.6ZM14.5-3Q12-8 6.8-6.6Q6.4-4.4 9-4.6Z", WHITE, stroke_width=.7)
    cap = (form("M-4-16Q-12-28-21-22Q-15-14-6-12Z", GOLD, ink("M-6-14L-17-22", .8), depth=1)
           + form("M-15-6Q-21-17-4-19Q16-21 16-11Q15-8 13-7Q0-11-15-6Z", BLUE,
                  line("M-15-7Q0-12 14-8", GOLD.base, 3)) + gem(-5, -11, 3, SPIRIT))
    whiskers = (form("M-12 2Q-5 8 5 6Q11 7 13 4Q17 13 11 19L9 18Q7 24 2 25L0 21-3 22Q-14 14-12 2Z", SNOW, depth=2)
                + trim("M1 9Q5 10 9 9Q8 14 5 14Q2 14 1 9Z", MAW) + flat(oval(5, 12.6, 2, 1), PINK.base)
                + moustache(SNOW)
                + path(oval(5, 4.4, 2.4, 2), PINK.light, stroke_width=.9))
    head = face(glasses, whiskers, group(cap, y=-1.5), brows, under=form(cloud(-12, 0, 4, 6, 6), SNOW, depth=1.5),
                mouth="")
    lantern = (stick("M0 4Q-1-9 8-7V-3", WOOD.base, 2.6) + line("M0 3V9", WOOD.base, 2.6) + glow(8, 5, 13, GOLD.base)
               + form("M4 0H12L13 10H3Z", GOLD, flat(oval(8, 5.5, 2, 3), WHITE), depth=1)
               + trim("M2 1L8-4 14 1ZM2.5 10h11v2h-11Z", DARK.base))
    body = form(ROBE, BLUE, flat("M-2-18H6L8 12H-4Z", BONE.base), line("M-2-18L-4 12M6-18L8 12", GOLD.base, 1.6),
                belt(y=-1))
    figure = Figure(head, body, SKIN, BLUE, LEATHER, arms.staff(lantern, 28)._replace(tilt=8), back=cape(NAVY))
    return biped(figure, 60, 1.1, talk="biped_talk")


def soul():
    body = (glow(0, -26, 27, ICE.base)
            + form("M-13-30Q-13-45 0-45Q14-45 14-30Q14-14 4-8Q-4-3-14-6Q-7-10-10-16Q-13-22-13-30Z", ICE))
    body += (group(bright_eyes(), trim(oval(4.5, 7, 1.6, 2), INK), y=-32, x=-1)
             + stick(oval(0, -53, 9, 2.6), GOLD.base, 1.4))
    return Rig([ground_shadow(11), Bone("body", "root", (0, -4), group(body, opacity=0.85))],
               {**dict.fromkeys(("idle", "attack", "cast"), "float_idle"), "move": "float_move", "die": "blob_die"},
               64)


def rigs():
    return {21001: swordsman(), 21002: spearman(), 21003: flailman(), 21004: paladin(), 21005: frost_giant(),
            22001: archer(), 22002: crossbowman(), 22003: fire_archer(), 22004: giant_hunter(), 22005: battle_mage(),
            23001: spider(), 23002: risen_guard(), 23003: spirit_wolf(),
            51001: scarecrow()}
