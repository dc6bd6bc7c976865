"""The parts that every screen is composed of. Those that stretch are nine-slice pictures."""
from kit.palette import GOLD, INK, PARCHMENT, STEEL, WHITE, WOOD, Material
from kit.svg import group, line, path

from ..icons.brush import (AMBER, DUSK, GREEN, GREY, NIGHT, ORANGE, PAPER, PURPLE, RED, SKY, TIMBER, around, blend,
                           box,
                           dot, fade, flat, glow, mirrored, oval, solid, within)

BUTTONS = {"green": GREEN, "blue": SKY, "gold": AMBER, "red": RED, "grey": GREY, "violet": DUSK}
FILLS = {"green": GREEN, "blue": SKY, "gold": AMBER, "red": RED, "violet": PURPLE, "orange": ORANGE,
         "white": Material("#f0f0f0", "#c4c4c4", WHITE)}
WELL = "#ecd6a4"


def part(folio, name, body, width, height, border=None, scale=2):
    """A part drawn from its top left corner; its pivot is its centre."""
    if isinstance(border, int):
        border = (border,) * 4
    folio.picture(f"Graphics/Theme/{name}", group(body, x=-width / 2, y=-height / 2),
                  (-width / 2, -height / 2, width, height), border=border, scale=scale)


def centred(folio, name, body, size, scale=2):
    folio.picture(f"Graphics/Theme/{name}", body, (-size / 2, -size / 2, size, size), scale=scale)


def window(sheet=PAPER):
    corner = (solid("M2 40V24Q2 2 24 2H40V11L34 16H26Q16 16 16 26V34L11 40z", GOLD, depth=2)
              + dot(13, 13, 2.6, WOOD.shade))
    corners = "".join(group(corner, x=x, y=y, rotate=turn)
                      for x, y, turn in ((0, 0, 0), (160, 0, 90), (160, 154, 180), (0, 154, 270)))
    page = box(15, 15, 130, 124, 12)
    return (flat(box(3, 12, 154, 148, 24), INK, opacity=0.35) + solid(box(3, 3, 154, 148, 22), WOOD, depth=3)
            + within(page, flat(page, sheet.shade), flat(box(18, 22, 124, 115, 10), sheet.base)) + path(page)
            + corners)


def ribbon(stuff):
    tail = (path("M4 24H70V80H4L22 52z", stuff.shade) + line("M16 31H44", stuff.base, 3)
            + path("M46 66L70 80V66z", INK))
    stitches = line("M58 15H262M58 56H262", GOLD.base, 2.5, opacity=0.85)
    return group(mirrored(group(tail, x=-160)), x=160) + solid(box(46, 4, 228, 64, 7), stuff, stitches, depth=5)


def button(stuff, width, height, radius):
    shape = box(2, 2, width - 4, height - 7, radius)
    face = box(2, 2, width - 4, height - 15, radius)
    return (flat(box(2, 6, width - 4, height - 6, radius), INK, opacity=0.28) + flat(shape, stuff.shade)
            + flat(face, stuff.base) + flat(box(7, 6, width - 14, 19, 9.5), stuff.light, opacity=0.55)
            + line("M11 16q1-5 7-6", WHITE, 3.5, opacity=0.9) + path(shape))


def round_button(stuff):
    return (dot(0, 2, 46, INK, opacity=0.28) + dot(0, -2, 44, stuff.shade) + flat(oval(0, -5, 42, 40), stuff.base)
            + flat("M-36-10A36 32 0 0 1 36-10Q0-22-36-10z", stuff.light, opacity=0.55)
            + line("M-31-20q5-11 16-15", WHITE, 4, opacity=0.9) + path(oval(0, -2, 44)))


def card(stuff, edge=INK):
    return (flat(box(2, 2, 92, 76, 14), stuff.shade) + flat(box(2, 2, 92, 70, 14), stuff.base)
            + path(box(2, 2, 92, 76, 14), stroke=edge, stroke_width=2.5))


def sunken(shape, colour, shade):
    return within(shape, flat(shape, shade), flat(shape, colour, transform="translate(0 4)"))


def tab(stuff, top):
    shape = f"M2 62V{top + 16}Q2 {top} 18 {top}H78Q94 {top} 94 {top + 16}V62z"
    return (flat(shape, stuff.base) + flat("M2 55H94V62H2z", stuff.shade)
            + flat(box(8, top + 5, 80, 12, 6), stuff.light, opacity=0.6) + path(shape))


def rays():
    definition, fill = blend("radialGradient", [(0, WHITE, 1), (0.4, WHITE, 0.55), (1, WHITE, 0)],
                             gradientUnits="userSpaceOnUse", cx=0, cy=0, r=200)
    return (definition + around(8, flat("M0 0L-30-200H30z", fill))
            + around(8, flat("M0 0L-10-170H10z", fill), start=22.5) + glow(0, 0, 110, WHITE))


def panels(folio):
    part(folio, "window", window(), 160, 160, (44, 44, 44, 50))
    part(folio, "window_dark", window(NIGHT), 160, 160, (44, 44, 44, 50))
    for name, stuff in (("", RED), ("_blue", SKY), ("_gold", AMBER), ("_grey", GREY), ("_violet", DUSK)):
        part(folio, f"ribbon{name}", ribbon(stuff), 320, 84, (80, 0, 80, 0))
    part(folio, "well", sunken(box(0, 0, 64, 64, 14), WELL, "#d5b77d"), 64, 64, 20)
    # Opaque enough that a backdrop's banners and shields do not read as what the well holds.
    part(folio, "well_dark", path(box(2, 2, 60, 60, 14), NIGHT.shade, fill_opacity=0.85)
         + line(box(5.5, 5.5, 53, 53, 11), NIGHT.light, 2), 64, 64, 20)
    part(folio, "panel_dark", path(box(2, 2, 76, 76, 16), NIGHT.shade, fill_opacity=0.94)
         + line(box(5.5, 5.5, 69, 69, 12.5), NIGHT.light, 2), 80, 80, 22)
    part(folio, "card", card(Material("#fffcf0", WELL, WHITE), WOOD.base), 96, 80, 22)
    part(folio, "card_gold", card(Material("#ffe9a0", "#f5b942", WHITE), WOOD.base), 96, 80, 22)
    part(folio, "card_grey", card(Material("#ddd5cf", "#bbb1b3", WHITE), GREY.shade), 96, 80, 22)
    part(folio, "slot", sunken(box(2, 2, 92, 92, 16), "#d9bf8c", "#b99962")
         + line(box(2, 2, 92, 92, 16), WOOD.base, 3), 96, 96, 24)
    part(folio, "pill", flat(box(0, 0, 80, 40, 20), INK, opacity=0.78), 80, 40, (20, 19, 20, 19))
    # A notice over any ground, the night's and the editor's dark ones too: a solid ink plate in a gold rim, set off
    # by a pale edge, so that it never melts into what lies behind it.
    part(folio, "toast", flat(box(0.5, 0.5, 119, 59, 21.5), PARCHMENT, opacity=0.85)
         + path(box(2.5, 2.5, 115, 55, 19.5), INK) + line(box(6, 6, 108, 48, 16), GOLD.base, 3), 120, 60, 24)
    part(folio, "bubble", card(Material(WHITE, "#e4dff0", WHITE)), 96, 80, 22)
    part(folio, "bubble_tail", flat("M4 4H28V8L16 24L4 8z", "#e4dff0")
         + line("M2 8H4L16 24L28 8H30", INK, 2.5), 32, 28)
    part(folio, "plank", solid(box(2, 2, 124, 60, 12), WOOD, depth=4)
         + "".join(path(oval(x, 31, 3.5), GOLD.base, stroke_width=2) for x in (15, 113)), 128, 64, 24)
    part(folio, "divider", line("M3 3H61", "#d5b77d", 3), 64, 6, (6, 0, 6, 0))
    part(folio, "selection", line(box(6, 6, 84, 84, 18), INK, 10) + line(box(6, 6, 84, 84, 18), GOLD.base, 6)
         + line(box(5, 5, 86, 86, 19), GOLD.light, 2), 96, 96, 28)
    part(folio, "white", flat("M0 0H8V8H0z", WHITE), 8, 8, 2)
    part(folio, "rounded", flat(box(0, 0, 48, 48, 14), WHITE), 48, 48, 16)
    part(folio, "shade", fade("M0 0H8V128H0z", INK, INK, opacities=(0, 1)), 8, 128)


def controls(folio):
    for name, stuff in BUTTONS.items():
        part(folio, f"button_{name}", button(stuff, 120, 64, 16), 120, 64, (24, 27, 24, 27))
        centred(folio, f"button_round_{name}", round_button(stuff), 96, scale=3)
    cross = "M-14-18L14 10M14-18L-14 10"
    centred(folio, "button_close", group(round_button(RED), line(cross, INK, 19), line(cross, WHITE, 10), scale=0.66,
                                         stroke_width=4.5), 64)
    part(folio, "tab_on", tab(AMBER, 2), 96, 64, (22, 26, 22, 12))
    part(folio, "tab_off", tab(Material("#a9713f", WOOD.base, TIMBER.base), 8), 96, 64, (22, 26, 22, 12))
    groove = box(1.5, 1.5, 61, 25, 12)
    part(folio, "bar_back", sunken(groove, NIGHT.base, NIGHT.shade) + path(groove), 64, 28, 13)
    for name, stuff in FILLS.items():
        shape = box(0, 0, 56, 20, 9)
        part(folio, f"bar_fill_{name}", within(shape, flat(shape, stuff.shade), flat(box(0, 0, 56, 15, 7), stuff.base))
             + line("M7 5H49", stuff.light, 3), 56, 20, 9)
    centred(folio, "slider_knob", solid(oval(0, 0, 20), GOLD, dot(0, 0, 8, GOLD.shade), depth=4), 44)
    for name, stuff, x in (("on", GREEN, 72), ("off", GREY, 24)):
        track = box(2, 4, 92, 40, 20)
        part(folio, f"toggle_{name}", sunken(track, stuff.base, stuff.shade) + path(track)
             + solid(oval(x, 24, 21), PAPER, depth=4), 96, 48)
    centred(folio, "badge", solid(oval(0, 0, 12), RED, line("M0-6V1M0 6.5v.1", WHITE, 4), depth=2, stroke_width=2.5),
            28)
    part(folio, "badge_count", path(box(1.5, 1.5, 37, 25, 12), RED.base, stroke_width=2.5), 40, 28, 13)
    part(folio, "scroll_thumb", path(box(1, 1, 10, 38, 5), TIMBER.base, stroke_width=2), 12, 40, (5, 8, 5, 8))
    part(folio, "scroll_track", flat(box(2, 0, 8, 40, 4), INK, opacity=0.18), 12, 40, (5, 8, 5, 8))


def battle_controls(folio):
    # The ink rims keep the white ring and knob apart from snow and sand.
    centred(folio, "joystick_base", dot(0, 0, 86, INK, opacity=0.28) + line(oval(0, 0, 88.5), INK, 2.5, opacity=0.55)
            + line(oval(0, 0, 86), WHITE, 4, opacity=0.8)
            + line(oval(0, 0, 56), WHITE, 2, opacity=0.2) + around(4, flat("M0-78L9-66H-9z", WHITE, opacity=0.6)), 180)
    centred(folio, "joystick_knob", dot(0, 3, 38, INK, opacity=0.3)
            + solid(oval(0, -1, 36), STEEL, line(oval(-1, -2, 19), STEEL.shade, 3)), 84)
    centred(folio, "joystick_arrow", path("M0-14L18 10Q0 3-18 10z", GOLD.base), 44)
    centred(folio, "edge_arrow", solid("M20 0L-14-18L-7 0L-14 18z", RED, depth=3), 48)
    centred(folio, "edge_disc", solid(oval(0, 0, 33), RED, depth=3) + path(oval(0, 0, 26), PARCHMENT, stroke_width=2),
            72)
    centred(folio, "disc", dot(0, 0, 47, WHITE), 96)
    centred(folio, "ring", line(oval(0, 0, 43), WHITE, 8), 96)
    centred(folio, "glow", glow(0, 0, 64, WHITE, 1), 128, scale=1)
    centred(folio, "rays", rays(), 400, scale=1)


def draw(folio):
    panels(folio)
    controls(folio)
    battle_controls(folio)
