"""The draws: a chest of each rarity for the items and a portal of each rarity for the cards, shut on the shop's panels;
for the reveal, the same standing shut under the light where the result floats, the halo that rises from it before it
opens, and its burst as it opens; and the two rooms behind the shop and the reveal."""
import random

from kit.palette import GOLD, INK, STEEL, STONE, WHITE
from kit.svg import group, line, path

from ..icons.brush import (AMBER, GREEN, GREY, IRON, NIGHT, PINK, PURPLE, RED, SKY, SNOW, TIMBER, add_icon, around, at,
                           box, burst, dot, fade, flat, glow, ink, mirrored, oval, solid, spark, twinkle)
from .landscape import BACKDROP, SCREEN, vignette

# The colours of the six rarities, as the item frames have them.
RARITIES = (GREY, GREEN, SKY, PURPLE, AMBER, RED)


def rays(stuff, count, length, opacity):
    return around(count, flat(f"M0 0L-7-{length}H7z", stuff.light, opacity=opacity))


def sparkles(count, radius, seed):
    chance = random.Random(seed)
    return "".join(twinkle(chance.uniform(-radius, radius), chance.uniform(-radius, radius), chance.uniform(4, 9))
                   for _ in range(count))


# In the reveal's pictures the result floats in the light above the chest or portal, at this height.
LIGHT_Y = -16
# Each rarity's chest is a kind of its own, and each is grander than the one before it: a nailed crate, a banded
# chest, an iron-bound strongbox with handles, a velvet casket on feet, a golden coffer under a crown, and a winged
# reliquary of marble under a star. The shapes tell them apart without their colours.
VELVET = PURPLE
HOLLOW = "#2b2247"


def dome(half, top):
    """A lid rounded at its shoulders, from the body's top (y 3) up to `top`."""
    return f"M{-half} 3V{top / 3:g}Q{-half} {top} {-half * 0.45:g} {top}H{half * 0.45:g}Q{half} {top} {half} {top / 3:g}V3z"


def slab(half, top):
    return box(-half, top, 2 * half, 3 - top, 3)


def raised(half, top):
    """A lid swung back: its inside faces us, above the open body."""
    rise = top - 10
    return f"M{-half + 4} 2L{-half} {rise + 10}Q{-half} {rise} {-half + 10} {rise}H{half - 10}Q{half} {rise} {half} {rise + 10}L{half - 4} 2z"


def rivets(points, radius=2.6):
    return "".join(dot(x, y, radius, STEEL.shade) for x, y in points)


def crate(opened):
    """Common: a crate of planks, nailed shut under a flat lid."""
    planks = line("M-19 0V38M0 0V38M19 0V38", TIMBER.shade, 3)
    body = solid(box(-38, 0, 76, 38, 3), TIMBER, planks, rivets(((-30, 8), (30, 8), (-30, 30), (30, 30))))
    if opened:
        lid = solid(raised(40, -22), TIMBER, flat(raised(33, -16), HOLLOW))
    else:
        lid = solid(slab(41, -12), TIMBER, line("M-20-12V3M0-12V3M20-12V3", TIMBER.shade, 3),
                    rivets(((-33, -4), (33, -4))))
    brace = solid("M-36 28L30 2H37V9L-29 36H-36z", TIMBER, depth=2)
    return body + brace + lid


def lock(y, stuff, gem=None):
    """A lock plate: a keyhole on the plainer chests, a gem on the grander ones."""
    if not gem:
        return solid(box(-10, y, 20, 22, 6), stuff, depth=3) + ink(f"M0 {y + 7}v7", 5)
    return solid(box(-13, y - 2, 26, 26, 8), stuff, depth=3) + solid(oval(0, y + 11, 7.5), gem, depth=3)


def banded(opened):
    """Rare: a wooden chest with a rounded lid and two iron straps."""
    straps = mirrored(path("M20-50H30V50H20z", IRON.base, stroke_width=3))
    body = solid(box(-41, 0, 82, 39, 5), TIMBER, line("M-41 20H41", TIMBER.shade, 3), straps)
    if opened:
        lid = solid(raised(43, -36), TIMBER, straps, flat(raised(35, -29), HOLLOW))
    else:
        lid = solid(dome(43, -32), TIMBER, line("M-43-12H43", TIMBER.shade, 3), straps)
    return body + lid + lock(3 if opened else -7, IRON)


def corners(half, top, bottom, stuff):
    """Metal caps over the four corners."""
    cap = f"M{-half} {top + 14}V{top}H{-half + 14}z"
    low = f"M{-half} {bottom - 14}V{bottom}H{-half + 14}z"
    return mirrored(solid(cap, stuff, depth=2), solid(low, stuff, depth=2))


def handle(x, y):
    ring = path(f"M{x} {y - 7}a9 9 0 1 0 0 16", stroke=INK, stroke_width=9) + line(f"M{x} {y - 7}a9 9 0 1 0 0 16",
                                                                                 STEEL.base, 4)
    return ring


def strongbox(opened):
    """Epic: a strongbox of blue-painted oak, iron at every edge and corner, a ring at each side and a sapphire lock."""
    sides = handle(-44, 18) + group(handle(-44, 18), flip=True)
    edge = line("M-42 2H42M-42 37H42", IRON.base, 6)
    body = solid(box(-42, 0, 84, 40, 4), SKY, edge, line("M-14 2V38M14 2V38", SKY.shade, 3),
                 rivets(((-34, 10), (34, 10), (-34, 28), (34, 28))))
    body += corners(42, 0, 40, IRON)
    if opened:
        lid = solid(raised(44, -38), SKY, flat(raised(36, -31), HOLLOW), line("M-44-48H44", IRON.base, 6))
    else:
        lid = solid(dome(44, -34), SKY, line("M-44-2H44M-40-28H40", IRON.base, 6),
                    rivets(((-24, -20), (24, -20), (0, -22))))
    return sides + body + lid + lock(3 if opened else -8, IRON, SKY)


def feet(half, y, stuff, claw=False):
    shape = (f"M{-half + 2} {y}h16l-2 12q-6 6-14 0z" if not claw else
             f"M{-half} {y}h18l-1 8q-3 6-8 4q-4 4-10 0z")
    return mirrored(solid(shape, stuff, depth=2))


def casket(opened):
    """Unique: a casket of violet velvet on four gilt feet, gold along every edge and a tall rounded lid."""
    trim = line("M-39 2H39M-39 36H39M-39 2V36M39 2V36", GOLD.base, 5)
    body = solid(box(-40, 0, 80, 38, 6), VELVET, trim, line("M-24 8Q0 20 24 8", VELVET.light, 3, opacity=0.7))
    if opened:
        lid = solid(raised(42, -46), VELVET, flat(raised(34, -38), HOLLOW), line("M-40-53H40", GOLD.base, 5))
    else:
        lid = solid(dome(42, -44), VELVET, line("M-40 0H40M-30-40Q0-48 30-40", GOLD.base, 5),
                    line("M0-44V0", GOLD.base, 5))
    return feet(38, 37, GOLD) + body + lid + lock(3 if opened else -8, GOLD, GREEN)


def crown(y, scale=1):
    points = "M-18 0L-22-16L-10-8L0-22L10-8L22-16L18 0z"
    gems = dot(-10, -4, 2.8, RED.light) + dot(10, -4, 2.8, RED.light) + dot(0, -5, 3.5, SKY.light)
    return at(0, y, scale, solid(points, GOLD, gems, depth=3))


def coffer(opened):
    """Legendary: a coffer of beaten gold on claw feet, ruby studs along it and a crown on its lid."""
    studs = "".join(solid(f"M{x - 7} 19L{x} 11L{x + 7} 19L{x} 27z", RED, depth=2) for x in (-28, 28))
    body = solid("M-44 0H44L40 40H-40z", GOLD, line("M-43 8H43M-41 32H41", GOLD.shade, 4), studs)
    if opened:
        lid = solid(raised(46, -40), GOLD, flat(raised(38, -33), HOLLOW), line("M-44-42H44", GOLD.shade, 4))
        top = crown(-50, 0.9)
    else:
        lid = solid(dome(46, -34), GOLD, line("M-46-6H46M-40-26H40", GOLD.shade, 4),
                    "".join(dot(x, -16, 3, RED.base) for x in (-30, -15, 15, 30)))
        top = crown(-33)
    return feet(40, 38, GOLD, claw=True) + body + lid + top + lock(3 if opened else -9, AMBER, RED)


def wing(flip=False):
    # Three broad feathers, the longest on top, sweeping up and out from behind the reliquary's shoulders.
    feathers = ("M-34 24Q-52 26-60 12Q-52 12-50 8Q-64 2-66-14Q-56-10-52-12Q-64-24-60-42Q-44-30-34-20z")
    marks = line("M-38 12Q-46 10-50 8M-38-2Q-46-6-52-12", SNOW.shade, 3)
    return group(solid(feathers, SNOW, marks, depth=3), flip=flip)


def reliquary(opened):
    """Divine: a reliquary of white marble and gold on a stepped plinth, winged, with a star above its lid."""
    plinth = solid(box(-46, 34, 92, 12, 3), GOLD, depth=3)
    body = solid(box(-38, -2, 76, 38, 5), SNOW, line("M-38 4H38M-38 30H38", GOLD.base, 5),
                 mirrored(line("M-24 10V26", GOLD.base, 4)))
    halo = path(oval(0, 0, 20, 7), stroke=INK, stroke_width=9) + line(oval(0, 0, 20, 7), GOLD.base, 4)
    star = halo + solid(burst(17, 6, 4), GOLD, depth=2)
    if opened:
        lid = solid(raised(40, -38), SNOW, flat(raised(32, -31), HOLLOW), line("M-38-46H38", GOLD.base, 5))
        top = at(0, -62, 1, star)
    else:
        lid = solid(dome(40, -36), SNOW, line("M-40-4H40M-32-28Q0-40 32-28", GOLD.base, 5))
        top = at(0, -50, 1, star)
    return wing() + wing(True) + plinth + body + lid + top + lock(3 if opened else -10, GOLD, PINK)


CHESTS = (crate, banded, strongbox, casket, coffer, reliquary)


def chest(rarity, opened, place=(0, 6, 0.9)):
    # Drawn a little smaller than the icon's frame, so that the grander ones keep their crowns and wings inside it.
    return at(*place[:2], place[2] * 0.86, CHESTS[rarity](opened))


def portal(rarity, opened, place=(0, 0, 1)):
    stuff = RARITIES[rarity]
    arch = solid("M-40 44V-8Q-40-46 0-46Q40-46 40-8V44H28V-6Q28-34 0-34Q-28-34-28-6V44z", IRON,
                 line("M-40 20H-28M28 20H40M-34-30l8 7M34-30l-8 7", IRON.shade, 3))
    inside = oval(0, 6, 28, 38)
    swirl = line("M0 6m-20 0a20 26 0 1 1 20 26M0 6m-10 0a10 14 0 1 1 10 14", stuff.light, 4, opacity=0.9)
    glowing = glow(0, 6, 40 if opened else 30, stuff.light, 0.95 if opened else 0.6)
    return at(*place, solid(inside, stuff, depth=3) + glowing + swirl + arch + solid("M-48 44H48V52H-48z", STONE))


# Where each stands in the reveal: low, with the light above it.
STANDING = {chest: (0, 20, 0.6), portal: (0, 21, 0.54)}


def shadow():
    return flat(oval(0, 47, 34, 4), INK, opacity=0.35)


def standing(shape, rarity):
    """Shut, waiting for the result to grow over it."""
    return shadow() + shape(rarity, False, STANDING[shape])


def rays_at(stuff, count, length, opacity, y=LIGHT_Y):
    return group(rays(stuff, count, length, opacity), y=y)


def before(shape, rarity):
    """The halo that rises from it before it opens, behind it: brighter and with more rays for the higher rarities."""
    stuff = RARITIES[rarity]
    light = glow(0, LIGHT_Y + 12, 40 + rarity, stuff.light, 0.5 + 0.08 * rarity)
    return light + rays_at(stuff, 6 + 2 * rarity, 28 + rarity, 0.22 + 0.03 * rarity) + sparkles(rarity, 30, 7)


def after(shape, rarity):
    """Open, in a burst of light that climbs out of it to the result: more points, sparks and light for the higher
    rarities."""
    stuff = RARITIES[rarity]
    # Everything stays within the picture: the light reaches its top edge and no further.
    reach = 50 + LIGHT_Y
    star = flat(burst(reach, 20 - rarity * 2, 8 + 2 * rarity, y=LIGHT_Y), stuff.light, opacity=0.5)
    beam = fade("M-20 26L-36-38H36L20 26z", stuff.light, WHITE, stuff.light, opacities=[0, 0.5, 0.7])
    return (glow(0, LIGHT_Y, reach, stuff.light, 0.9) + star + rays_at(stuff, 10 + 3 * rarity, reach, 0.35) + beam
            + shadow() + shape(rarity, True, STANDING[shape]) + sparkles(3 + 2 * rarity, 40, rarity)
            + (spark(32, -38, 8) + spark(-34, -30, 6) if rarity >= 4 else ""))


def vault():
    """The shop: a vaulted treasure room under lamplight."""
    arches = "".join(solid(f"M{x - 150} 480V-120Q{x - 150}-330 {x} -330Q{x + 150}-330 {x + 150}-120V480z", NIGHT,
                           depth=6) for x in (-560, 0, 560))
    lamps = "".join(glow(x, -180, 160, "#ffc53d", 0.35) for x in (-280, 280))
    coins = "".join(flat(oval(x, 420, 90, 26), GOLD.base, opacity=0.6) for x in (-620, -300, 320, 640))
    return (flat(SCREEN, "#2b2247") + glow(0, -100, 900, "#7a6ade", 0.35, 0.7) + arches + lamps + coins
            + vignette(0.6))


def starry_night():
    """The reveal: a dark sky, lit at the middle."""
    chance = random.Random(11)
    stars = "".join(flat(oval(chance.uniform(-840, 840), chance.uniform(-480, 480), chance.uniform(1.2, 3.2)), WHITE,
                         opacity=chance.uniform(0.3, 0.9)) for _ in range(160))
    return flat(SCREEN, "#120d24") + glow(0, 0, 520, "#5243ad", 0.55) + stars + vignette(0.7)


def draw(folio):
    for rarity in range(len(RARITIES)):
        for name, shape in (("chest", chest), ("portal", portal)):
            add_icon(folio, f"Graphics/Gacha/{name}_shut_{rarity}", shape(rarity, False))
            # The reveal fills the height of the screen with these, so they are drawn large.
            add_icon(folio, f"Graphics/Gacha/{name}_stand_{rarity}", standing(shape, rarity), scale=6)
            add_icon(folio, f"Graphics/Gacha/{name}_glow_{rarity}", before(shape, rarity), scale=6)
            add_icon(folio, f"Graphics/Gacha/{name}_burst_{rarity}", after(shape, rarity), scale=6)
    folio.picture("Graphics/Backdrops/shop", vault(), BACKDROP, scale=1.2)
    folio.picture("Graphics/Backdrops/gacha", starry_night(), BACKDROP, scale=1.2)
