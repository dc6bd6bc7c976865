"""The draws: a chest of each rarity for the items and a portal of each rarity for the cards, shut on the shop's panels;
for the reveal, the same standing shut under the light where the result floats, the halo that rises from it before it
opens, and its burst as it opens; and the two rooms behind the shop and the reveal."""
import random

from kit.palette import GOLD, INK, STONE, WHITE
from kit.svg import group, line

from ..icons import things
from ..icons.brush import (AMBER, GREEN, GREY, IRON, NIGHT, PURPLE, RED, SKY, TIMBER, add_icon, around, at, burst,
                           fade, flat, glow, oval, solid, spark, twinkle)
from .landscape import BACKDROP, SCREEN, vignette

# The colours of the six rarities, as the item frames have them.
RARITIES = (GREY, GREEN, SKY, PURPLE, AMBER, RED)
# The chest's wood and band climb from plain timber to gilded crimson.
CHEST_STUFF = (TIMBER, TIMBER, IRON, PURPLE, RED, NIGHT)


def rays(stuff, count, length, opacity):
    return around(count, flat(f"M0 0L-7-{length}H7z", stuff.light, opacity=opacity))


def sparkles(count, radius, seed):
    chance = random.Random(seed)
    return "".join(twinkle(chance.uniform(-radius, radius), chance.uniform(-radius, radius), chance.uniform(4, 9))
                   for _ in range(count))


# In the reveal's pictures the result floats in the light above the chest or portal, at this height.
LIGHT_Y = -16


def chest(rarity, opened, place=(0, 12, 0.9)):
    band = GOLD if rarity >= 2 else AMBER
    return at(*place, things.chest(opened, CHEST_STUFF[rarity], band, coins=False))


def portal(rarity, opened, place=(0, 0, 1)):
    stuff = RARITIES[rarity]
    arch = solid("M-40 44V-8Q-40-46 0-46Q40-46 40-8V44H28V-6Q28-34 0-34Q-28-34-28-6V44z", IRON,
                 line("M-40 20H-28M28 20H40M-34-30l8 7M34-30l-8 7", IRON.shade, 3))
    inside = oval(0, 6, 28, 38)
    swirl = line("M0 6m-20 0a20 26 0 1 1 20 26M0 6m-10 0a10 14 0 1 1 10 14", stuff.light, 4, opacity=0.9)
    glowing = glow(0, 6, 40 if opened else 30, stuff.light, 0.95 if opened else 0.6)
    return at(*place, solid(inside, stuff, depth=3) + glowing + swirl + arch + solid("M-48 44H48V52H-48z", STONE))


# Where each stands in the reveal: low, with the light above it.
STANDING = {chest: (0, 23, 0.6), portal: (0, 21, 0.54)}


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
