"""The reward windows: the lucky wheel's face, pointer and hub, and the idle camp's chest as it fills."""
from kit.palette import GOLD, WHITE
from kit.svg import group

from ..icons import things
from ..icons.brush import (AMBER, GREEN, PAPER, PURPLE, RED, SKY, TEAL, TIMBER, add_icon, at, flat, line, oval, polar,
                           solid, spark, through, twinkle)

SLOTS = 8
WEDGES = (RED, PAPER, SKY, AMBER, GREEN, PAPER, PURPLE, TEAL)


def wedge(index, radius):
    """Slot `index` sits that many steps anticlockwise from the top, where the pointer is."""
    middle = -index * 360 / SLOTS
    half = 180 / SLOTS
    points = [(0, 0)] + [polar(radius, middle - half + step * 2 * half / 6) for step in range(7)]
    return through(points)


def wheel_face():
    rim = solid(oval(0, 0, 98), GOLD, depth=5)
    board = solid(oval(0, 0, 88), TIMBER, depth=3)
    wedges = "".join(solid(wedge(i, 84), stuff, depth=2) for i, stuff in enumerate(WEDGES))
    # A lighter plate for each reward to stand on.
    plates = "".join(flat(oval(*polar(54, -i * 360 / SLOTS), 19), WHITE, opacity=0.35) for i in range(SLOTS))
    spokes = "".join(line("M0 0L{:.1f} {:.1f}".format(*polar(86, -i * 360 / SLOTS + 180 / SLOTS)), GOLD.shade, 2.5)
                     for i in range(SLOTS))
    bulbs = "".join(solid(oval(*polar(93, i * 360 / (2 * SLOTS) + 180 / SLOTS), 4.2), AMBER if i % 2 else PAPER,
                          depth=1) for i in range(2 * SLOTS))
    return rim + board + wedges + plates + spokes + bulbs


def wheel_pointer():
    return (solid("M0 44L-26-14Q-30-40 0-44Q30-40 26-14z", RED, depth=4)
            + solid(oval(0, -20, 11), GOLD, depth=2) + twinkle(-10, -30, 6))


def wheel_hub():
    return solid(oval(0, 0, 40), GOLD, depth=4) + at(0, 0, 0.55, things.star()) + spark(22, -22, 9)


def idle_chest(stage):
    """From shut and empty to brimming over."""
    if stage == 0:
        return things.chest() + at(26, 26, 0.4, things.hourglass())
    coins = ((-24, -3), (24, -3), (-8, -12), (10, -9), (0, 0), (-30, -14), (30, -14), (0, -24), (-16, -28),
             (16, -26), (-4, -38), (8, -44))
    heap = "".join(at(x, y, 0.3, things.coin()) for x, y in coins[:4 + stage * 3])
    extra = (at(-30, -38, 0.34, things.gem()) if stage >= 2 else "") + (
        at(32, -40, 0.3, things.scroll()) + spark(-36, -48, 9) + spark(38, -8, 7) if stage >= 3 else "")
    return group(things.chest(True), y=8) + heap + extra


def draw(folio):
    folio.picture("Graphics/LuckyWheel/wheel_face", wheel_face(), (-100, -100, 200, 200), scale=4, outline=3)
    add_icon(folio, "Graphics/LuckyWheel/wheel_pointer", wheel_pointer(), scale=2)
    add_icon(folio, "Graphics/LuckyWheel/wheel_hub", wheel_hub(), scale=2)
    for stage in range(4):
        add_icon(folio, f"Graphics/IdleReward/idle_chest_{stage}", idle_chest(stage), scale=3)
