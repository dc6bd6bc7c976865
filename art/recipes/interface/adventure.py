"""The adventure: a climb through three lands, row by row, from the meadows to the snow.

Each land has strips of ground that stack into the climb (`AdventureThemes/<t>/land_<v>`, and `foot` where the land
below gives way to it), the plate that a slot stands on (`<t>/<t>`) and three things to stand beside it
(`<t>/<t>_<d>`). Every kind of node has a picture for each of its states (`AdventureTypes/<kind>/<n>`), drawn standing
on the origin; the icons of the season, the ticket's refill and the gate's timer go with them, and the crest of each
land, which its battles fly on their banner (`Adventure/crest_<t>`).
"""
import random

from kit.palette import BLUE, CRIMSON, GOLD, INK, STEEL, STONE, VIOLET, WHITE, WOOD, Material, material, mix
from kit.svg import element, ellipse, group, line, path, shadow

from ..icons import things
from ..icons.brush import (AMBER, GREEN, GREY, ICE, ORANGE, PAPER, RED, SKY, TEAL, TIMBER, add_icon, at, bar, box, dot,
                           flat, glow, mirrored, oval, solid, spark, through, twinkle)
from ..lands.catalogue import AUTUMN, MEADOW, SNOW
from .landscape import BACKDROP, cloud, hill, mountains, sky, stand, swell, treeline

THEMES = {1: MEADOW, 2: AUTUMN, 3: SNOW}
# One row of the climb, as wide as the widest screen; the middle is kept clear for four slots.
STRIP = (-900, -80, 1800, 160)
CLEAR = 400
VARIANTS = 3
DECORS = {1: ("bush", "berry_bush", "boulder"), 2: ("hazel", "toadstools", "bramble"),
          3: ("snowy_bush", "boulder", "ice")}
# The things that line the climb's sides, by land.
SIDES = {1: ("oak", "pine", "poplar", "apple_tree"), 2: ("amber_oak", "maple", "birch", "larch"),
         3: ("fir", "tall_fir", "crag", "frosted_birch")}

FOE = CRIMSON
FOE_DARK = VIOLET
FRIEND = BLUE
DIM = GREY


def ground(land, seed, top=-80, bottom=80, scenery=True):
    """A strip of the land's ground, its edges plain so that strips stack, with growth along both sides."""
    chance = random.Random(seed)
    d = f"M-900 {top}H900V{bottom}H-900z"
    parts = [flat(d, land.ground.base)]
    for _ in range(18):
        x, y = chance.uniform(-880, 880), chance.uniform(top + 20, bottom - 20)
        parts.append(flat(oval(x, y, chance.uniform(60, 160), chance.uniform(14, 26)),
                          chance.choice((land.ground.light, land.ground.shade)), opacity=0.45))
    for _ in range(46):
        x, y = chance.uniform(-880, 880), chance.uniform(top + 10, bottom - 10)
        parts.append(group(chance.choice(land.marks), x=x, y=y, scale=chance.uniform(0.9, 1.3), stroke="none"))
    if scenery:
        things_ = []
        for side in (-1, 1):
            x = CLEAR + chance.uniform(10, 40)
            while x < 880:
                name = chance.choice(SIDES[list(THEMES.values()).index(land) + 1])
                y = chance.uniform(top + 110, bottom - 6)
                things_.append(stand(side * x, y, chance.uniform(0.7, 0.85), land.tall[name][1],
                                     flip=chance.random() < 0.5))
                x += chance.uniform(70, 120)
            low = list(land.low)
            for _ in range(2):
                things_.append(stand(side * chance.uniform(CLEAR - 20, 860), chance.uniform(top + 40, bottom - 8),
                                     0.8, land.low[chance.choice(low)][1]))
        parts += [drawing for _, drawing in sorted(things_)]
    return "".join(parts)


def foot(land, below, seed):
    """The first row of a land: the land below ends in a rise, over which this one begins."""
    ridge = [(x, 18 + 10 * ((x // 90) % 2) + 6 * random.Random(seed + x).random()) for x in range(-900, 901, 45)]
    rise = through([(-900, 80)] + ridge + [(900, 80)])
    edge = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in ridge)
    return (ground(land, seed) + flat(rise, below.ground.base) + flat(rise, below.ground.shade, opacity=0.35)
            + line(edge, mix(below.ground.shade, INK, 0.25), 6) + line(edge, land.ground.light, 2.5))


def plate(land, number):
    """Where a node stands: a round of the land's road, rimmed with stones."""
    road, rock = land.road, land.cliff
    stones = "".join(solid(oval(x, y + 4, 11, 6), rock, depth=2, stroke_width=2.2)
                     for x, y in ((-58, 2), (-40, 16), (-14, 23), (14, 23), (40, 16), (58, 2)))
    touch = {1: line("M-50-8l-3-7M-46-8V-17M-42-8l3-7M40-12l-3-6M44-12v-9M48-12l3-6", "#6db04c", 2.6),
             2: "".join(group(path("M-6 0q6-6 12 0q-6 5-12 0z", colour), x=x, y=y, rotate=turn)
                        for x, y, turn, colour in ((-38, -10, 20, "#e8742e"), (30, -14, -30, "#cf4a36"),
                                                   (8, -20, 60, "#f2b53c"))),
             3: flat("M-60-2Q-44-16-20-18Q0-8 22-18Q46-16 60-2Q30 6 0 2Q-30 6-60-2z", WHITE, opacity=0.9)}[number]
    return (shadow(76, 26, y=14) + solid("M-70 0Q-70 28 0 30Q70 28 70 0L70-6H-70z", road, depth=2)
            + solid(oval(0, -6, 70, 26), road, flat(oval(-8, -10, 48, 15), road.light, opacity=0.5), depth=3)
            + touch + stones)


def camp(tent, pennant, emblem, ruined=False):
    """A war camp: a tent under a pennant, what a battle node shows."""
    if ruined:
        return (shadow(52, 16) + solid("M-44 0L-20-26L6-10L30-30L46 0z", tent, line("M-20-26L-12 0M30-30L24 0",
                                                                                       tent.shade, 3))
                + bar("M34-2L52-40", WOOD.base, 5))
    flag = solid("M8-98C22-104 32-90 48-96L42-80L50-66C32-60 22-74 8-68z", pennant)
    return (shadow(58, 18) + bar("M6 0V-100", WOOD.base, 6) + flag
            + solid("M-52 0L-8-66L36 0z", tent, flat("M-8-66L-2 0H-16z", tent.shade),
                    line("M-30-30L14-30", tent.light, 3))
            + solid("M-16 0L-8-26L0 0z", Material(INK, INK, "#4a426e"), depth=1)
            + at(-8, -40, 0.24, emblem) + solid(oval(6, -102, 6), GOLD, depth=2))


def battle(state):
    swords = things.crossed_swords()
    if state == 2:
        horns = mirrored(solid("M12-58Q34-62 36-86Q26-70 8-66z", material("#f6ecd2"), depth=2))
        return (glow(0, -46, 70, "#ff6a3d", 0.35) + camp(FOE_DARK, FOE, things.skull()) + at(-8, 0, 1, horns)
                + at(-46, -6, 0.32, things.flame()) + at(40, -4, 0.28, things.flame()))
    if state == 1:
        return camp(FOE, FOE_DARK, swords)
    if state == 0:
        return camp(FRIEND, GOLD, things.star()) + spark(-38, -64, 10)
    return camp(DIM, DIM, swords, ruined=True)


def gate(opened):
    stone = STONE
    wall = solid("M-62 0V-70L-50-78L-38-70V-86H-20V-74H20V-86H38V-70L50-78L62-70V0z", stone,
                 line("M-62-44H-36M36-44H62M-62-22H-40M40-22H62", stone.shade, 3))
    arch = "M-26 0V-40Q-26-62 0-62Q26-62 26-40V0z"
    if opened:
        inside = solid(arch, Material("#fff0b0", "#ffd45e", WHITE), depth=1) + glow(0, -30, 50, "#fff0b0", 0.7)
        doors = (solid("M-26 0V-40Q-26-54-34-58V4z", TIMBER, depth=2) + solid("M26 0V-40Q26-54 34-58V4z", TIMBER,
                                                                             depth=2))
    else:
        bars = "".join(line(f"M{x}-60V0", INK, 4) for x in (-16, -6, 4, 14)) + line("M-26-40H26M-26-20H26", INK, 4)
        inside = solid(arch, Material("#4a426e", "#352e54", "#7469a3"), bars, depth=1)
        doors = ""
    torches = "".join(at(x, -64, 0.22, things.flame()) + bar(f"M{x}-52V-40", WOOD.base, 4) for x in (-44, 44))
    return shadow(70, 18) + wall + inside + doors + torches + solid(box(-10, -80, 20, 14, 4), GOLD, depth=2)


def stall(opened):
    awning = RED if opened else DIM
    cloth = TIMBER if opened else DIM
    stripes = "".join(flat(box(x, -84, 14, 26, 1), WHITE) for x in (-40, -12, 16))
    goods = ""
    if opened:
        goods = (at(-24, -30, 0.26, things.gem()) + at(0, -30, 0.26, things.coin()) + at(24, -30, 0.26, things.flask())
                 + at(44, -96, 0.3, things.coin()))
    return (shadow(60, 16) + bar("M-46 0V-60M46 0V-60", WOOD.base, 6) + solid(box(-56, -26, 112, 26, 4), cloth)
            + solid("M-54-84H54L64-58" + "a8 9 0 0 1-16 0" * 8 + "z", awning, stripes, depth=3) + goods)


def shrine(lit):
    rock = material("#a9b4c8") if lit else DIM
    rune = "#7df3ff" if lit else "#8a849f"
    halo = glow(0, -56, 70, "#7df3ff", 0.6) + spark(-34, -86, 9) + spark(36, -62, 7) if lit else ""
    stone = solid("M-20 0L-16-86L0-104L16-86L20 0z", rock,
                  line("M-6-80V-30M-6-70L4-60L-6-50L4-40", rune, 4), depth=4)
    return (shadow(50, 15) + halo + solid(box(-40, -14, 80, 16, 4), STONE, depth=3) + stone
            + (dot(0, -94, 5, rune) if lit else ""))


def chest(opened):
    if not opened:
        return shadow(50, 15) + at(0, -34, 0.9, things.chest())
    straps = mirrored(path("M21-50H32V50H21z", GOLD.shade, stroke_width=3))
    stuff = material("#b08a6a")
    body = solid(box(-41, 0, 82, 39, 5), stuff, line("M-41 20H41", stuff.shade, 3), straps)
    lid = solid("M-38 2L-43-30Q-42-43-28-43H28Q42-43 43-30L38 2z", stuff, straps,
                path("M-32 2L-35-28H35L32 2z", WOOD.shade, stroke_width=3))
    return shadow(50, 15) + at(0, -34, 0.9, lid + body)


def hero(rank):
    """A statue of a hero on a plinth, grander at each milestone."""
    plume = (things.helmet(), things.helmet(RED), things.helmet(GOLD))[rank % 3]
    plinth = solid(box(-38, -30, 76, 30, 5), STONE, line("M-38-16H38", STONE.shade, 3), depth=3)
    crown = at(0, -112, 0.32, things.crown()) if rank >= 1 else ""
    banners = mirrored(at(54, -56, 0.42, things.banner(BLUE))) if rank >= 2 else ""
    cloak = solid("M-34-28Q-34-56-12-60H12Q34-56 34-28z", (BLUE, RED, VIOLET)[rank % 3],
                  line("M0-58V-30", GOLD.base, 4), depth=3)
    return (shadow(56, 16) + glow(0, -64, 76, "#fff0b0", 0.45) + banners + plinth + cloak
            + at(0, -76, 0.6, plume) + crown + spark(-40, -96, 9))


def nodes():
    """By path under AdventureTypes/, a picture for every kind and state."""
    return {
        "Battle/-1": battle(-1), "Battle/0": battle(0), "Battle/1": battle(1), "Battle/2": battle(2),
        "Gate/0": gate(True), "Gate/1": gate(False),
        "Shop/0": stall(False), "Shop/1": stall(True),
        "Shrine/0": shrine(False), "Shrine/1": shrine(True),
        "Chest/0": chest("empty"), "Chest/1": chest(False),
        "Hero/0": hero(0), "Hero/1": hero(1), "Hero/2": hero(2),
    }


def marker():
    """The player's banner on the last place reached."""
    return (shadow(20, 7) + bar("M0 0V-92", WOOD.base, 5)
            + solid("M2-90C20-98 30-82 50-90L42-72L52-56C32-48 20-64 2-58z", FRIEND, at(24, -74, 0.22, things.star()))
            + solid(oval(0, -94, 6), GOLD, depth=2))


def ring():
    """Under a node that can be taken now; the view makes it pulse."""
    return (flat(oval(0, 0, 84, 34), "#fff0b0", opacity=0.35)
            + path(oval(0, 0, 84, 34), "none", stroke=GOLD.base, stroke_width=7, stroke_dasharray="18 12")
            + path(oval(0, 0, 84, 34), "none", stroke=WHITE, stroke_width=2.5, stroke_dasharray="18 12"))


def season():
    """The season's countdown: an hourglass before the peaks."""
    peaks = solid("M-46 30L-18-18L-4 0L14-30L46 30z", material("#8a9cd4"),
                  flat("M14-30L24-13L17-10L10-16L4-8z", WHITE), depth=3)
    return peaks + at(20, 6, 0.62, things.hourglass())


def gate_timer():
    return at(-6, -2, 0.62, group(gate(False), y=52)) + at(22, 20, 0.5, things.clock())


def refill():
    """A ticket that comes back with the day."""
    from ..icons.currencies import ticket
    return at(-6, -4, 0.82, ticket(material("#ff9136"), "")) + at(24, 22, 0.5, things.clock(AMBER))


def crest(number):
    """The crest of a land, which its battles fly on their banner: a sprig of the meadow, a leaf of the amber wood, a
    flake of the snowy heights, on a shield of the land's colours."""
    field, mark = {1: (GREEN, things.leaf(material("#8fdc5a"))), 2: (ORANGE, things.leaf(AMBER)),
                   3: (SKY, things.snowflake())}[number]
    return at(0, 2, 0.98, things.shield(field, at(0, -2, 0.52, mark), rim=GOLD))


def backdrop():
    """Behind the climb: the peaks it leads to, under a morning sky."""
    ridge = swell(260, 34, 220, 0.4)
    return (sky(200, "#6fb1ef", "#a9d6f7", "#fff3d6") + group(cloud(3), x=-520, y=-300, scale=0.8)
            + group(cloud(5), x=460, y=-340, scale=0.6)
            + mountains(230, 420, "#c8d6f2", "#96a6d8", 11, WHITE) + mountains(320, 260, "#9cc07a", "#6f9a5c", 4)
            + hill(ridge, "#93cf62", "#5aa653") + treeline(ridge, "#3fa45c", 60, 8))


def draw(folio):
    for number, land in THEMES.items():
        folder = f"Graphics/AdventureThemes/{number}"
        for variant in range(1, VARIANTS + 1):
            folio.picture(f"{folder}/land_{variant}", ground(land, number * 31 + variant), STRIP, scale=1.5)
        if number > 1:
            folio.picture(f"{folder}/foot", foot(land, THEMES[number - 1], number * 17), STRIP, scale=1.5)
        folio.sprite(f"{folder}/{number}", plate(land, number), 100)
        for decor, name in enumerate(DECORS[number], 1):
            folio.sprite(f"{folder}/{number}_{decor}", land.low[name][1], 100)
    for name, drawing in nodes().items():
        folio.sprite(f"Graphics/AdventureTypes/{name}", drawing, 140)
    folio.sprite("Graphics/Adventure/marker", marker(), 120)
    folio.sprite("Graphics/Adventure/ring", ring(), 100, outline=0)
    add_icon(folio, "Graphics/Adventure/season", season())
    add_icon(folio, "Graphics/Adventure/gate_timer", gate_timer())
    add_icon(folio, "Graphics/Adventure/refill", refill())
    for number in THEMES:
        add_icon(folio, f"Graphics/Adventure/crest_{number}", crest(number))
    folio.picture("Graphics/Backdrops/adventure", backdrop(), BACKDROP, scale=1.5)
