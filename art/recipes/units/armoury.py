"""What characters hold. Blades and staves point up from the grip; bows and guns point to the right."""
from kit.palette import CRIMSON, GOLD, STEEL, WOOD
from kit.svg import group, line

from .brush import BONE, IRON, LEATHER, TIMBER, ball, burst, dots, flat, form, ink, oval, slab, stick, trim
from .frames import Gear


def haft(top, bottom=7, colour=TIMBER.base, width=2.6):
    return stick(f"M0 {bottom}V{-top}", colour, width)


def sword(length=26, width=3.4, blade=STEEL, guard=GOLD, marks=""):
    edge = f"M{-width} -5V{6 - length}L0 {-length - 1}L{width} {6 - length}V-5Z"
    return Gear(haft(4, 5, LEATHER.shade) + ball(0, 7, 2.4, guard)
                + form(edge, blade, flat(f"M0 0V{-length}H9V0Z", blade.shade), marks, depth=0)
                + stick(f"M{-width - 3} -5H{width + 3}", guard.base, 2.4))


def axe_blade(stuff, *marks):
    return form("M0-4Q6-4 10-9Q17 0 10 10Q6 4 0 4Z", stuff, line("M10-9Q17 0 10 10", STEEL.light, 5.5), *marks,
                depth=1.5)


def spear(length=40, head=STEEL, ribbon=CRIMSON, style="thrust"):
    return Gear(haft(length - 10, 15, width=2.2) + trim(f"M0 {13 - length}l-9 2 4 2-3 4 8-3Z", ribbon.base)
                + form(f"M0 {-length - 3}Q7 {8 - length} 0 {12 - length}Q-7 {8 - length} 0 {-length - 3}Z", head,
                       depth=1.5), style, 8)


def arrow(feather=CRIMSON.base, tip=STEEL.base, length=17):
    return (ink(f"M-6 0H{length - 2}", 3.4) + line(f"M-6 0H{length - 2}", BONE.base, 1.2)
            + trim("M-3 0l-4-3h-3l2 3-2 3h3Z", feather) + trim(f"M{length - 4} -3l7 3-7 3Z", tip))


def bow(span=17, stuff=TIMBER, missile=None, marks=""):
    string = f"M-6 {-span}V{span}"
    return Gear(ink(string, 1.2) + stick(f"M-8 {-span - 2}Q-6 {-span + 1} -2 {-span + 5}Q5 0-2 {span - 5}"
                                         f"Q-6 {span - 1} -8 {span + 2}", stuff.base, 2.6) + marks,
                "bow", 0, missile or arrow())


def crossbow(stuff=TIMBER, limbs=STEEL, tip=STEEL.base, scale=1, marks=""):
    art = (ink("M10-15L-1-3 10 9", 1.2) + stick("M10-15Q21-3 10 9", limbs.base, 2.6)
           + form("M-11-5H20V0H-2L-10 4Z", stuff, depth=1.3) + marks)
    return Gear(group(art, scale=scale), "shoot", 0, group(arrow(GOLD.base, tip), x=7 * scale, y=-5 * scale))


def staff(top, length=30, colour=WOOD.base):
    """`top` is drawn around the staff's tip."""
    return Gear(haft(length, 16, colour) + group(top, y=-length), "staff", 10)


def club(stuff=TIMBER, studs=BONE):
    spikes = trim("M-5-30l-8-3 7-4M6-22l8-1-6-5M6-33l7-4-8-2", studs.base)
    return Gear(spikes + form("M-2.5 8L-3-8Q-9-28-6-36Q0-43 7-36Q9-26 3-8L2.5 8Z", stuff,
                              line("M-9-18H9", IRON.base, 3.5), line("M-1-34v8", stuff.shade, 1.4)), "smash", 24)


def spiked_ball(x, y, radius, stuff=IRON):
    return trim(burst(x, y, radius + 4.5, radius - 1.5, 8), STEEL.base) + ball(x, y, radius, stuff)


def buckler(stuff, radius=8.5, rim=IRON):
    return (form(oval(0, 0, radius), rim, depth=1) + dots(stuff.base, radius - 2.8, (0, 0))
            + trim(oval(0, 0, 2.4), STEEL.base))


def heater(stuff, emblem, rim=GOLD):
    outline = "M-8-9Q0-12 8-9V0Q8 8 0 12Q-8 8-8 0Z"
    return form(outline, stuff, line(outline, rim.base, 5.5), emblem)


def tower_shield(stuff, emblem, rim=GOLD):
    outline = slab(-8.5, -12, 17, 26, 4)
    return form(outline, stuff, line(outline, rim.base, 5), emblem)


def quiver(feather=CRIMSON.base):
    return group(trim("M-4-8l-2-9 4 2 2-4 2 4 4-2-2 9Z", feather), form(slab(-4, -9, 8, 20), LEATHER, depth=1.5),
                 x=-9, y=3, rotate=-32)
