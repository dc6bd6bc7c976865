"""The signs on buttons and beside labels."""
from kit.palette import BLUE, CRIMSON, GOLD, INK, SKIN, STEEL, WHITE
from kit.svg import group, line, path

from ..icons import things
from ..icons.brush import (AMBER, GREEN, GREY, IRON, NIGHT, PAPER, RED, SKY, SNOW, TIMBER, add_icon, around, at, bar,
                           box, dot, flat, ink, lettering, oval, polar, solid, spark, twinkle)


def white(d):
    return solid(d, SNOW, depth=5)


def stroke(d, colour=WHITE, width=15):
    return line(d, INK, width + 9) + line(d, colour, width)


def padlock(opened=False):
    shackle = "M-19-4V-22a19 19 0 0 1 37-6" if opened else "M-19-4V-20a19 19 0 0 1 38 0V-4"
    return (bar(shackle, STEEL.base, 8) + solid(box(-34, -8, 68, 52, 10), AMBER) + dot(0, 12, 8) + ink("M0 14V29", 7))


def finger():
    return (solid("M-22-36a9.5 9.5 0 0 1 19 0V-14Q8-20 13-9Q24-14 28-3Q41-5 41 10Q41 24 32 33H-12L-38 6"
                  "Q-42-8-29-4L-22 3z", SNOW, ink("M-3-14V0M13-9V3M28-3V7"))
            + solid(box(-17, 31, 54, 14), BLUE, depth=3))


def speaker():
    return white("M-42-15H-24L2-37V37L-24 15H-42z")


def note():
    return white("M-18-32L38-43V20A15 13 0 1 1 26 7V-19L-6-12V30A17 14 0 1 1-18 16z")


def cloud_shape():
    return "M-30 30A20 20 0 0 1-32-9A24 24 0 0 1 8-26A22 22 0 0 1 36-4A17 17 0 0 1 32 30z"


def signs():
    chevron = stroke("M-12-30L18 0L-12 30")
    return {
        "close": stroke("M-27-27L27 27M27-27L-27 27"),
        "back": things.pointer(SNOW, -90),
        **{f"arrow_{name}": group(chevron, rotate=turn)
           for name, turn in (("right", 0), ("down", 90), ("left", 180), ("up", 270))},
        "upgrade": things.pointer(),
        "downgrade": things.pointer(RED, 180),
        "next": group(things.pointer(AMBER), rotate=90),
        "pause": white(box(-30, -35, 23, 70, 6)) + white(box(7, -35, 23, 70, 6)),
        "play": white("M-26-38L40 0L-26 38z"),
        "fast_forward": white("M0-30L45 0L0 30z") + white("M-40-30L5 0L-40 30z"),
        "skip": white("M-36-32L18 0L-36 32z") + white(box(19, -32, 17, 64)),
        "settings": things.gear(),
        "info": solid(oval(0, 0, 42), SKY) + stroke("M0-2V22M0-23v.1", width=10),
        "help": solid(oval(0, 0, 42), SKY) + lettering("?", 0, 23, 64),
        "warning": solid("M0-41L45 38H-45z", AMBER) + ink("M0-12V11M0 25v.1", 9),
        "check": stroke("M-31 3L-10 25L32-25", GREEN.base),
        "cross": stroke("M-27-27L27 27M27-27L-27 27", RED.base),
        "plus": things.plus(SNOW),
        "plus_green": things.plus(),
        "minus": white(box(-38, -13, 76, 26)),
        "replay": things.cycle(),
        "menu": stroke("M-30-27H30M-30 0H30M-30 27H30", width=10),
        "sort": stroke("M-32-27H32M-32 0H12M-32 27H-8", width=10),
        "swap": at(4, -21, 0.66, things.pointer(SNOW, 90)) + at(-4, 21, 0.66, things.pointer(AMBER, -90)),
        "full_screen": stroke("M-34-12V-34H-12M12-34H34V-12M34 12V34H12M-12 34H-34V12", width=12),
        "home": white("M0-42L45 0H32V39H11V12H-11V39H-32V0H-45z"),
        "music": note(),
        "sound": speaker() + stroke("M17-13q9 13 0 26M29-28q20 28 0 56", width=6),
        "mute": speaker() + stroke("M18-12L40 12M40-12L18 12", RED.base, 7),
        "vibration": solid(box(-20, -40, 40, 80, 8), SNOW, flat(box(-13, -30, 26, 52), SKY.base), depth=3)
        + stroke("M-36-18V18M36-18V18", width=5),
        "spinner": "".join(dot(*polar(34, i * 40), 4 + i * 0.8, WHITE, opacity=0.25 + i * 0.09) for i in range(9)),
    }


def pictures():
    return {
        "lock": padlock(),
        "unlock": padlock(True),
        "star": things.star(),
        "star_empty": things.star(NIGHT),
        "clock": things.clock(),
        "hourglass": things.hourglass(),
        "video": solid(box(-42, -18, 84, 57, 7), SKY) + path("M-10-5L17 11L-10 27z", WHITE, stroke_width=3)
        + at(0, -29, 1, solid(box(-42, -8, 84, 17), SNOW, line("M-26-12l-9 24M-2-12l-9 24M22-12l-9 24M46-12l-9 24",
                                                              NIGHT.base, 11), depth=1), turn=-9),
        "language": solid(oval(0, 0, 42), SKY,
                          line(oval(0, 0, 19, 42) + "M-42 0H42M-34-24Q0-14 34-24M-34 24Q0 14 34 24",
                                                    WHITE, 4)),
        "moon": things.moon() + spark(24, -18, 14),
        "sun": things.sun(),
        "banner": things.banner(),
        "run": things.winged_boot(),
        "stats": "".join(solid(box(x, 40 - height, 25, height), stuff, depth=4)
                         for x, height, stuff in ((-41, 36, SKY), (-12, 80, AMBER), (17, 56, GREEN))),
        "skull": things.skull(),
        "heart": things.heart(),
        "sword": things.sword(),
        "swords": things.crossed_swords(),
        "shield": things.shield(),
        "hammer": things.hammer(),
        "crown": things.crown(),
        "trophy": things.trophy(),
        "castle": things.castle(),
        "helmet": things.helmet(),
        "enemy": things.goblin(),
        "boss": things.ogre(),
        "eye": things.eye(),
        "book": things.book(emblem=at(5, -9, 0.42, things.star())),
        "chest_shut": things.chest(),
        "chest_open": things.chest(True),
        "chest_silver_shut": things.chest(False, BLUE, STEEL),
        "chest_silver_open": things.chest(True, BLUE, STEEL),
        "chest_gold_shut": things.chest(False, CRIMSON),
        "chest_gold_open": things.chest(True, CRIMSON),
        "mail": solid(box(-44, -31, 88, 62, 7), PAPER, ink("M-44-29L0 8L44-29M-44 31L-14-3M44 31L14-3"))
        + solid(oval(0, 7, 11), RED, depth=3),
        "finger": finger(),
        "flag": things.banner(RED, ""),
        "flag_white": things.banner(SNOW, ""),
        "pin": solid("M0 45C-14 22-32 6-32-13A32 32 0 0 1 32-13C32 6 14 22 0 45z", RED)
        + path(oval(0, -13, 12), WHITE),
        "exit": solid(box(-38, -42, 50, 84, 5), TIMBER, dot(-26, 2, 4)) + at(18, 0, 0.62, things.pointer(SNOW, 90)),
        "trash": solid("M-29-20H29L24 43H-24z", GREY, line("M-11-6V30M11-6V30", IRON.base, 5))
        + bar("M-10-34v-6h20v6", GREY.base, 3) + solid(box(-37, -33, 74, 14), GREY, depth=3),
        "copy": solid(box(-36, -42, 52, 64, 7), SKY) + white(box(-16, -22, 52, 64, 7)),
        "person": solid("M-38 42C-38-4 38-4 38 42z", BLUE) + solid(oval(0, -17, 24), SKIN),
        "cloud": at(0, 4, 1.1, white(cloud_shape())),
        "cloud_sync": at(0, -2, 1.1, white(cloud_shape())) + at(0, 8, 0.46, things.pointer(AMBER)),
        "community": at(-12, -8, 0.8, solid("M-40-30H30V14H-6L-26 32V14H-40z", SKY))
        + at(14, 12, 0.72, solid("M-30-26H40V16H26V34L6 16H-30z", AMBER)),
        "document": things.scroll(line("M-16-14H16M-16 0H16M-16 14H4", TIMBER.base, 5)),
        "sparkle": twinkle(0, 0, 46),
        "zzz": lettering("Z", -14, 36, 64) + lettering("z", 24, -6, 52),
        "target": line(oval(0, 0, 30), INK, 15) + around(4, ink("M0-40V-18", 14)) + line(oval(0, 0, 30), WHITE, 7)
        + around(4, line("M0-40V-18", WHITE, 6)) + path(oval(0, 0, 6), GOLD.base),
    }


def draw(folio):
    for name, body in {**signs(), **pictures()}.items():
        add_icon(folio, f"Graphics/Theme/glyph_{name}", body)
