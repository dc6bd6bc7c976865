"""The draws: a chest of each rarity for the items and a portal of each rarity for the cards, each shut, glowing before
it opens and bursting open, and the two rooms behind the shop and the reveal."""
import random

from kit.palette import GOLD, INK, STONE, WHITE
from kit.svg import element, line, path

from ..icons import things
from ..icons.brush import (AMBER, GREEN, GREY, IRON, NIGHT, PURPLE, RED, SKY, TIMBER, add_icon, around, at, burst,
                           flat, glow, oval, solid, spark, twinkle)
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


def chest(rarity, opened):
    band = GOLD if rarity >= 2 else AMBER
    return at(0, 12, 0.9, things.chest(opened, CHEST_STUFF[rarity], band))


def portal(rarity, opened):
    stuff = RARITIES[rarity]
    arch = solid("M-40 44V-8Q-40-46 0-46Q40-46 40-8V44H28V-6Q28-34 0-34Q-28-34-28-6V44z", IRON,
                 line("M-40 20H-28M28 20H40M-34-30l8 7M34-30l-8 7", IRON.shade, 3))
    inside = oval(0, 6, 28, 38)
    swirl = line("M0 6m-20 0a20 26 0 1 1 20 26M0 6m-10 0a10 14 0 1 1 10 14", stuff.light, 4, opacity=0.9)
    glowing = glow(0, 6, 40 if opened else 30, stuff.light, 0.95 if opened else 0.6)
    card = at(0, -2, 0.5, solid("M-22-30H22V30H-22z", stuff, flat("M-16-24H16V24H-16z", WHITE, opacity=0.35)))
    return solid(inside, stuff, depth=3) + glowing + swirl + (card if opened else "") + arch + solid(
        "M-48 44H48V52H-48z", STONE)


def before(shape, rarity):
    """Shut, under a halo that grows with the rarity."""
    stuff = RARITIES[rarity]
    return glow(0, 0, 44 + rarity, stuff.light, 0.55 + 0.07 * rarity) + rays(stuff, 6 + 2 * rarity, 40 + rarity * 2,
                                                                              0.25) + shape(rarity, False)


def after(shape, rarity):
    """Open, in a burst: more points, sparks and light for the higher rarities."""
    stuff = RARITIES[rarity]
    star = flat(burst(48, 26 - rarity * 2, 8 + 2 * rarity), stuff.light, opacity=0.55)
    return (glow(0, 0, 48, stuff.light, 0.9) + star + rays(stuff, 10 + 3 * rarity, 48, 0.35) + shape(rarity, True)
            + sparkles(3 + 2 * rarity, 42, rarity) + (spark(30, -30, 8) + spark(-32, -24, 6) if rarity >= 4 else ""))


def vault():
    """The shop: a vaulted treasure room under lamplight."""
    arches = "".join(solid(f"M{x - 150} 480V-120Q{x - 150}-330 {x} -330Q{x + 150}-330 {x + 150}-120V480z", NIGHT,
                           depth=6) for x in (-560, 0, 560))
    lamps = "".join(glow(x, -180, 160, "#ffc53d", 0.35) for x in (-280, 280))
    coins = "".join(flat(oval(x, 420, 90, 26), GOLD.base, opacity=0.6) for x in (-620, -300, 320, 640))
    return (flat(SCREEN, "#2b2247") + glow(0, -100, 900, "#7a6ade", 0.35, 0.7) + arches + lamps + coins
            + vignette(0.6))


def starry_night():
    """The reveal: a dark sky, with a ring of light where the chest stands."""
    chance = random.Random(11)
    stars = "".join(flat(oval(chance.uniform(-840, 840), chance.uniform(-480, 480), chance.uniform(1.2, 3.2)), WHITE,
                         opacity=chance.uniform(0.3, 0.9)) for _ in range(160))
    return (flat(SCREEN, "#120d24") + glow(0, 0, 520, "#5243ad", 0.55) + stars
            + line(oval(0, 120, 300, 70), "#ada1f7", 6, opacity=0.4) + vignette(0.7))


def draw(folio):
    for rarity in range(len(RARITIES)):
        for name, shape in (("chest", chest), ("portal", portal)):
            add_icon(folio, f"Graphics/Gacha/{name}_shut_{rarity}", shape(rarity, False))
            add_icon(folio, f"Graphics/Gacha/{name}_glow_{rarity}", before(shape, rarity))
            add_icon(folio, f"Graphics/Gacha/{name}_burst_{rarity}", after(shape, rarity))
    folio.picture("Graphics/Backdrops/shop", vault(), BACKDROP, scale=1.2)
    folio.picture("Graphics/Backdrops/gacha", starry_night(), BACKDROP, scale=1.2)
