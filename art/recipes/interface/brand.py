"""The logo, lettered by hand, and the application's icon."""
from kit.palette import GOLD, INK, STEEL, WHITE, Material
from kit.svg import group, line, path

from ..buildings.catalogue import CASTLE
from ..icons import things
from ..icons.brush import AMBER, RED, at, box, dot, fade, flat, glow, mirrored, oval, solid, twinkle, within
from .scenes import EVENING, building

# Each letter's width and outline, 100 high.
LETTERS = {
    "D": (84, "M0 0H42C72 0 84 22 84 50S72 100 42 100H0L8 86V14zM36 24V76H41C52 76 55 64 55 50S52 24 41 24z"),
    "U": (88, "M0 0H40L35 14V64Q35 76 44 76T53 64V14L48 0H88L80 14V64C80 92 62 102 44 102S8 92 8 64V14z"),
    "S": (73, "M68 4V34L58 30C48 20 32 22 32 29C32 40 72 38 72 70C72 104 26 106 2 95V64L12 69C24 82 43 79 43 71"
              "C43 59 3 62 3 31C3-2 44-6 68 4z"),
    "K": (94, "M0 0H41L36 14V40L54 12L50 0H90L62 46L84 86L94 100H58L36 60V86L42 100H0L8 86V14z"),
    "H": (90, "M0 0H41L36 14V38H54V14L49 0H90L82 14V86L90 100H49L54 86V62H36V86L41 100H0L8 86V14z"),
    "O": (88, oval(44, 50, 44, 52) + "M30 74V44a14 18 0 0 1 28 0V74z"),
    "L": (70, "M0 0H44L36 14V76H56L70 62V100H0L8 86V14z"),
}
MOONLIT = Material("#eef0ff", "#9d9fe0", WHITE)
DUSK_SKY = ("#2f2a72", "#7a4bb0", "#f0707a", "#ffc56b")


def title():
    """DUSK in the sun's gold and HOLD in moonlit steel, on a shallow arch."""
    backs, faces, x = [], [], -352
    for index, letter in enumerate("DUSKHOLD"):
        width, shape = LETTERS[letter]
        middle = x + width / 2
        stuff = AMBER if index < 4 else MOONLIT
        place = {"x": middle, "y": (middle / 350) ** 2 * 22, "rotate": middle / 52}
        side = "".join(flat(shape, "#b8532c" if index < 4 else "#5a55a8", fill_rule="evenodd",
                            transform=f"translate(0 {drop})") for drop in (3, 6, 9))
        back = "".join(path(shape, INK, stroke_width=19, transform=f"translate(0 {drop})") for drop in (0, 12))
        face = solid(shape, stuff, fade("M0 45H100V104H0z", stuff.shade, stuff.shade, opacities=(0.1, 0.8)), depth=3,
                     stroke="none")
        gate = (fade("M33 72V46a11 14 0 0 1 22 0V72z", GOLD.light, "#ff9136")
                + line("M40 32V56M48 32V56M32 47H56", INK, 2.5) if letter == "O" else "")
        backs.append(group(group(back, x=-width / 2), **place))
        faces.append(group(group(side, face, gate, x=-width / 2), **place))
        x += width + 4.5
    return "".join(backs + faces)


def skyline():
    turret = flat("M34 0V-50H29L47-88L65-50H60V0zM60 0V-26H68V-33H76V-26H84V-33H92V0z", INK)
    keep = flat("M-36 0V-44H-20V-76H-26L0-122L26-76H20V-44H36V0z", INK) + line("M0-118v-16", INK, 3)
    lamps = mirrored(flat(box(43, -42, 8, 14), GOLD.base)) + flat(box(-5, -68, 10, 18, 5), GOLD.base)
    return mirrored(turret) + keep + flat("M1-136l22 6-22 7z", RED.base) + lamps


def logo():
    sky = oval(0, 0, 140)
    stars = "".join(twinkle(x, y, size) for x, y,
                    size in ((-62, -98, 8), (-100, -56, 5), (104, -48, 6), (-30, -116, 4)))
    crest = (path(oval(0, 0, 151), GOLD.base, stroke_width=9) + line(oval(0, 0, 143), GOLD.shade, 5)
             + within(sky, fade("M-150-140H150V10H-150z", *DUSK_SKY), stars,
                      at(66, -84, 0.42, things.moon(), flip=True),
                      group(skyline(), y=8)) + path(sky, stroke_width=4))
    blades = mirrored(at(138, -22, 1.75, things.sword(STEEL, GOLD, 56)))
    return group(blades, within("M-200-200H200V30H-200z", crest), flat("M-200 24H200V90H-200z", INK),
                 group(title(), y=4), y=8, scale=0.84)


def application_icon():
    shape = box(-122, -122, 244, 244, 54)
    scene = (fade("M-128-128H128V110H-128z", *DUSK_SKY) + glow(0, 50, 130, GOLD.light, 0.7)
             + at(76, -74, 0.56, things.moon(), flip=True) + twinkle(-78, -76, 14) + twinkle(-44, -98, 7)
             + dot(-98, -36, 3, WHITE) + path(oval(0, 140, 190, 96), "#3fa45c", stroke_width=6)
             + group(building(CASTLE, 3, light=EVENING), y=66, scale=0.86))
    return within(shape, scene) + line(box(-116, -116, 232, 232, 48), GOLD.base, 7) + path(shape, stroke_width=7)


def draw(folio):
    folio.picture("Graphics/Brand/logo", logo(), (-320, -130, 640, 260))
    folio.picture("Graphics/Brand/icon", application_icon(), (-128, -128, 256, 256))
