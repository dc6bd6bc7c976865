"""The undead, and the sorcerers who raise and mend them."""
from kit.palette import CRIMSON, GOLD, INK, VIOLET, WHITE, material
from kit.svg import group, line

from . import armoury as arms
from .brush import (BONE, DARK, FLAME, GLARE, ICE, IRON, MAW, ORC, PURPLE, RED, SNOW, SPIRIT, VENOM, ball, both, dots,
                    ember_eyes, fierce_eyes, flame, flat, form, gem, glow, ink, oval, skull, stick, trim)
from .frames import BARREL, BURLY, RAGS, ROBE, Figure, Gear, belt, biped, cape
from .horde import horns, pauldron


def skull_head(spark, hat="", under=""):
    return (under + form("M-5 6H11V13Q3 16-5 13Z", BONE, ink("M0 9v6M4 9v6M8 9v6", 1.1), depth=1)
            + form("M-13-1Q-13-13 0-13Q14-13 14-1Q14 6 10 9H-4Q-13 7-13-1Z", BONE, ink("M-5-13l2 4-3 3", 1))
            + flat("M-5-4L3-1.5Q3 4-1.5 4Q-6 3-5-4ZM13-4L6.5-1.5Q6.5 4 10 3.5Q13.5 2 13-4ZM5 3.5l2 3.5H3Z", INK)
            + dots(spark, 1.5, (-.5, .6), (10, .4)) + hat)


def ribcage(cloth):
    return (stick("M0-17V-2", BONE.base, 2.6) + form("M-8-17H9Q10-7 0-7Q-9-7-8-17Z", BONE,
                                                     ink("M-8-13.5H-1M3-13.5H9M-7-10.5H-1M3-10.5H8", 1.2), depth=1)
            + form("M-8-4H8L10 4 5 2 1 6-3 2-9 4Z", cloth, depth=1.5))


def hood(stuff, inside):
    return (form("M-15 8Q-17-6-10-13Q-13-19-18-20Q-2-25 8-15Q17-8 16 8Q2 16-15 8Z", stuff)
            + trim("M-7 7Q-8-7 4-9Q14-6 13 7Q4 12-7 7Z", INK) + inside)


def skeleton():
    blade = arms.sword(28, blade=material("#c9b3a3"), guard=IRON, marks=dots("#b5683c", 1.8, (-1, -12), (2, -17)))
    return biped(Figure(skull_head(RED.base), ribcage(CRIMSON), BONE, boots=BONE, gear=blade), 53)


def necromancer():
    body = form(RAGS, VIOLET, flat("M-1-18H5L7 12H-3Z", DARK.base), belt(BONE.shade, -6, VENOM.base))
    top = flame(0, -4, 1, VENOM) + skull(0, -2, 1.05)
    return biped(Figure(hood(VIOLET, ember_eyes(VENOM.base)), body, BONE, VIOLET,
                        gear=arms.staff(top, 29, DARK.light)),
                 60, 1.1)


def cultist():
    mask = (form("M-13 9Q-17-14 0-14Q16-14 14 9Z", CRIMSON) + horns(DARK, -8, .8)
            + form("M-7-8Q4-13 14-8Q16 6 5 15Q-7 7-7-8Z", GOLD, depth=2)
            + flat("M-4-4l7 3-2 3-4-1ZM13-4L7-1l2 3 3-1Z", INK) + ink("M2 7v3M5 7v5M8 7v3", 1.2))
    body = form(ROBE, CRIMSON, flat("M-15 10L-12 0-7 5-3-3 1 4 6-3 9 4 13 0 15 12Z", FLAME.base), belt(DARK.base, -8))
    return biped(Figure(mask, body, PURPLE, CRIMSON, gear=Gear(flame(1, -3, 1.25), "throw", 8)), 58, 1.08)


def witch():
    hair = form("M-11-6Q-21 4-17 15L-12 11-9 16-4 6Z", SNOW)
    head = (hair + form(oval(0, 0, 12.5, 11.5), ORC) + fierce_eyes(GLARE, 0, .85) + ink("M-1 7Q3 9.5 7 8")
            + form("M5 1Q16 0 19 9Q12 5 5 6", ORC, depth=1)
            + form("M-10-8Q-7-20-9-24L-19-23Q-10-35 1-28Q7-20 11-8Z", VIOLET,
                   line("M-12-12Q0-9 12-12", CRIMSON.base, 4))
            + form("M-22-3Q-12-11 0-9Q14-12 22-7Q12-3 0-4Q-12-1-22-3Z", VIOLET, depth=1))
    flask = (glow(0, -4, 14, VENOM.base) + stick("M0-9V-15", ICE.light, 3)
             + dots(VENOM.light, 1.6, (3, -22), (-2, -26))
             + ball(0, -3, 7.5, VENOM, line("M-3.5-3h7M0-6.5v7", WHITE, 2.4)))
    body = form(RAGS, DARK, flat("M-12-19H12L2-7Z", CRIMSON.base), trim("M-9-2h5v5h-5Z", PURPLE.base))
    return biped(Figure(head, body, ORC, DARK, gear=arms.staff(flask, 21)._replace(tilt=22)), 68, 1.05)


def plague_hulk():
    flesh = material("#a9bb8f")
    head = (form("M-9-4Q-9-11 2-11Q12-11 12-2Q15 11 2 12Q-11 11-9-4Z", flesh, flat("M-12-12H4L-3-3-12 0Z", "#b58fb5"),
                 ink("M4-12L-3-3-11 0M-1-9l3 2M-6-4l1 4", 1.1))
            + trim(oval(1, -1, 3.8), VENOM.light) + dots(INK, 1.2, (2, -1)) + ink("M7-3l4 4M11-3L7 1")
            + trim("M-3 6Q4 4 12 6L10 10H-1Z", MAW) + line("M7 9v6", VENOM.base, 2.6))
    boils = ball(-17, -28, 7, VENOM) + ball(-7, -35, 5.5, VENOM) + ball(-21, -18, 4.5, VENOM)
    body = boils + form("M-12-31Q2-35 13-27Q25-14 19-3Q14 5 0 5Q-19 4-19-8Q-22-24-12-31Z", flesh,
                        flat("M6-19L24-22V0L8-4Z", "#b58fb5"), flat("M-22-2H22V8H-22Z", VIOLET.base),
                        ink("M6-19L8-4M3-15h7M4-11h7M4-7h7", 1.2))
    censer = Gear(stick("M0 4V-10Q4-24 12-16", IRON.light, 1.4) + glow(14, -9, 17, VENOM.base)
                  + arms.spiked_ball(14, -9, 7.5, DARK) + dots(VENOM.base, 1.7, (11, -11), (17, -10), (14, -6)),
                  "smash", 0)
    return biped(Figure(group(head, x=2, y=3), body, flesh, boots=flesh, gear=censer, build=BURLY), 58, 1.5)


def lich():
    crown = form("M-13-7L-16-23-8-15-5-26 1-16 7-26 10-15 17-22 14-7Q0-10-13-7Z", GOLD, gem(1, -12, 3, SPIRIT),
                 depth=1.5)
    collar = both(form("M0 14L-21-9Q-23 8-11 16Z", CRIMSON, depth=1.5))
    body = form("M-8-18H9Q13-4 10 6L5 3 0 13-4 5-12 14-12 4-19 7Q-12-6-8-18Z", VIOLET,
                line("M-5-18L2-6 8-18M2-6V10", GOLD.base, 2.2)) + gem(2, -8, 3.6, SPIRIT)
    scythe = Gear(arms.haft(42, 16, DARK.light, 2.2) + glow(12, -38, 15, SPIRIT.base)
                  + form("M-2-43Q18-48 27-27Q15-37-1-35Z", SPIRIT, depth=1.5) + skull(0, -40, .75), "slash", 12)
    figure = Figure(skull_head(SPIRIT.base, crown, collar), body, BONE, VIOLET, gear=scythe, back=cape(DARK, True),
                    shield=flame(-3, 0, .65, SPIRIT))
    return biped(figure, 68, 1.65, floats=True)


def dread_knight():
    helm = (horns(CRIMSON, -8, 1.1) + form("M-11 9V-5Q-11-14 2-17Q14-14 14-5V8L5 14Z", DARK,
                                           flat("M-5-4L5-1 15-4V2L7 4V14H3V4L-5 2Z", INK),
                                           line("M3-17L5-3", IRON.light, 1.5))
            + ember_eyes(FLAME.base, -1))
    body = (form(BARREL, DARK, line("M-16-11L3-6 19-11M-16-5L3 0 19-5", IRON.base, 1.6)) + gem(4, -14, 4.5, RED)
            + form("M-4-2H10L8 9 3 6-2 9Z", CRIMSON, depth=1) + pauldron(17, -24, DARK, .9))
    blade = arms.sword(43, 5.5, IRON, CRIMSON, line("M0-10V-33", FLAME.base, 2))._replace(style="smash", tilt=22)
    return biped(Figure(helm, body, IRON, DARK, gear=blade, back=group(cape(CRIMSON, True), scale=1.4),
                        shield=pauldron(2, -10, DARK, 1.15), build=BURLY), 68, 1.65)


def rigs():
    return {11003: skeleton(), 11008: plague_hulk(), 11103: necromancer(), 12002: cultist(), 19001: lich(),
            19002: witch(), 19004: dread_knight()}
