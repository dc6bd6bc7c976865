"""The six lands: their colours, what marks their ground and what grows and stands in them."""
from typing import NamedTuple

from kit.palette import STONE, Material, material
from kit.svg import circle, ellipse, group, line, path, shadow

from . import plants as p
from . import props as q

WAR_TOTEM = "Graphics/Lands/war_totem"


class Land(NamedTuple):
    """Scenery is a table of name to (how common, drawing). `tall` fills the wilds and `low` lines their edge."""
    name: str
    ground: Material
    wilds: str
    road: Material
    water: Material
    shore: str
    cliff: Material
    bridge: Material
    marks: tuple
    floating: tuple
    tall: dict
    low: dict
    spacing: float = 1
    molten: bool = False

    def picture(self, piece):
        return f"Graphics/Lands/{self.name}/{piece}"


# Marks lie flat on the ground or the water and have no outline.

def tuft(colour):
    return line("M-4 0l-3 -7M0 0v-10M4 0l3 -7", colour, 2.2)


def blossoms(petal, heart="#ffd45e"):
    flower = "".join(circle(x, y, 2.5, petal) for x, y in ((-3, 0), (3, 0), (0, -2.6), (0, 2.6)))
    flower += circle(0, 0, 1.8, heart)
    return flower + group(flower, x=15, y=6, scale=0.75) + group(flower, x=-8, y=11, scale=0.65)


def pebbles(stuff):
    return "".join(ellipse(x, y + 1.5, r, r * 0.6, stuff.shade) + ellipse(x, y, r * 0.9, r * 0.55, stuff.light)
                   for x, y, r in ((0, 0, 5.5), (11, 4, 3.4)))


def leaves(*colours):
    return "".join(group(path("M-6 0q6 -6 12 0q-6 5 -12 0z", colour), x=i * 13 - 10, y=i % 2 * 9, rotate=i * 55 - 30)
                   for i, colour in enumerate(colours))


def ripple(colour):
    return line("M-18 0q9 -5 18 0t18 0M-4 9q7 -4 14 0", colour, 2.6)


def crack(colour):
    return line("M-20 2l12 -4l8 5l10 -6l11 2M0 3l-3 7M10 -3l-2 -6", colour, 2.2)


def lily(flower=None):
    return (path("M0 0l12 -4a13 7.5 0 1 0 1 5z", "#5fbf5a") + ellipse(20, 8, 7, 4, "#4aa653") +
            (path("M-3 -1l-5 -7l4 2l2 -6l2 6l4 -2l-3 7z", flower) if flower else ""))


def floe(top, side):
    shape = "M-22 0l10 -9l22 -1l13 8l-8 9l-24 2z"
    return group(path(shape, side), y=4) + path(shape, top)


def puddle(colour, gleam):
    return ellipse(0, 0, 20, 7, colour, opacity=0.55) + line("M-9 -1h9", gleam, 2)


GREEN, DEEP, LIME = material("#6cc04e"), material("#3fa45c"), material("#a2d04e")
AMBER, RUST, LEMON = material("#f59b34"), material("#de5a3c"), material("#f7cd48")
MOSS, BOG, SAGE = material("#6f9f56"), material("#3f8570"), material("#9db562")
CACTUS, FIR = material("#5cab66"), material("#3a8c84")
GREY, RED_ROCK, SANDSTONE = material("#b4aec0"), material("#d98452"), material("#f0d09a")
BLUE_ROCK, ICE = material("#8f9dc0"), material("#9fe4fa")
CINDER, OBSIDIAN = Material("#80708a", "#584a68", "#b0a0b0"), Material("#5c4488", "#3e2e66", "#a07fd8")
TIMBER = Material("#c98a4b", "#87532f", "#e8b472")
WHITE = p.SNOW.base

MEADOW = Land(
    "meadow", Material("#93cf62", "#83c35a", "#a5da70"), "#5aa653", Material("#e6c88c", "#cfa96e", "#f1dba6"),
    Material("#58c1e6", "#3fa3dc", "#c9f3ff"), "#ecd9a0", material("#b9a48e"), TIMBER,
    (tuft("#6db04c"), tuft("#6db04c"), tuft("#bce684"), tuft("#6db04c"), blossoms("#ffffff"), blossoms("#ffb3cd"),
     pebbles(GREY)), (ripple("#c9f3ff"), ripple("#c9f3ff"), lily("#ffc2da")),
    {"oak": (10, p.oak(GREEN)), "pine": (10, p.pine(DEEP)), "poplar": (4, p.poplar(LIME)),
     "apple_tree": (1.5, p.oak(DEEP, "#f0584c")), "cherry_tree": (0.8, p.birch(material("#ffb3cd"))),
     "standing_stone": (0.2, q.monolith(GREY, "#7df3ff"))},
    {"bush": (10, p.bush(GREEN)), "berry_bush": (5, p.bush(DEEP, "#ff8fb0")), "boulder": (2, q.boulder(GREY)),
     "stones": (1.5, q.stones(GREY)), "stump": (1, p.stump()), "haystack": (0.5, q.haystack()),
     "fence": (0.6, q.fence())})

AUTUMN = Land(
    "autumn", Material("#c9c262", "#bcb058", "#d8d072"), "#a0803f", Material("#d9a772", "#b9855a", "#e8bf8a"),
    Material("#4fb0c8", "#3a8fb8", "#c4eef0"), "#dcc48c", material("#ab8a78"), STONE,
    (tuft("#a09a44"), tuft("#a09a44"), leaves("#e8742e", "#cf4a36", "#f2b53c"), leaves("#f2b53c", "#e8742e"),
     leaves("#cf4a36", "#e8742e"), pebbles(GREY)), (ripple("#c4eef0"), ripple("#c4eef0"), leaves("#f59b34", "#de5a3c")),
    {"amber_oak": (9, p.oak(AMBER)), "maple": (6, p.oak(RUST)), "birch": (7, p.birch(LEMON)),
     "larch": (4, p.pine(material("#6f9450"), tiers=4)), "poplar": (2, p.poplar(AMBER)),
     "bare_tree": (0.8, p.bare_tree("#87532f")), "column": (0.3, q.column(STONE, "#de5a3c"))},
    {"bramble": (7, p.bush(RUST, "#5b3a80")), "hazel": (7, p.bush(LEMON)), "fern": (3, p.rosette(AMBER)),
     "toadstools": (2, p.toadstools(material("#e8484c"))), "pumpkins": (1.5, q.pumpkins()),
     "log": (1.2, p.fallen_log("#9db562")), "boulder": (2, q.boulder(GREY, "#b9b858"))})

MARSH = Land(
    "marsh", Material("#7fae78", "#70a070", "#90bc80"), "#4a7d68", Material("#b5a078", "#948060", "#c8b58c"),
    Material("#48a0ac", "#36829c", "#b0e4d8"), "#8c9464", material("#8a8c80"), material("#a88860"),
    (tuft("#568860"), tuft("#568860"), tuft("#b0d08c"), puddle("#4a9c98", "#c4ecd8"), blossoms("#d4b4ff", "#ffffff"),
     tuft("#568860")), (ripple("#8cccb8"), lily(), lily("#ffffff"), lily()),
    {"willow": (8, p.willow(SAGE)), "cypress": (9, p.cypress(BOG)), "alder": (5, p.oak(MOSS)),
     "dead_tree": (2.5, p.bare_tree("#7d7068")), "giant_toadstool": (1.2, p.toadstool(material("#a870d8"), 1.9)),
     "lantern": (0.4, q.lantern_post("#c8ff9a")), "sunken_column": (0.4, q.column(material("#aab4a8"), "#5f9a50"))},
    {"reeds": (9, p.reeds(SAGE)), "fern": (6, p.rosette(MOSS)), "bush": (6, p.bush(BOG)),
     "glowcaps": (1.5, p.toadstools(material("#5fd8d8"))), "log": (1, p.fallen_log("#7fc060")),
     "mossy_rock": (2, q.boulder(material("#98a0a8"), "#7fb85c")), "gravestone": (0.6, q.gravestone(GREY))})

DESERT = Land(
    "desert", Material("#f3d590", "#e9c47e", "#f9e2a6"), "#d49e62", Material("#d9a56c", "#c28c5a", "#e5b880"),
    Material("#46cdd0", "#2fa8c8", "#d0fff4"), "#a8c868", RED_ROCK, SANDSTONE,
    (ripple("#dfb671"), ripple("#dfb671"), ripple("#fdeebf"), crack("#d3a868"), pebbles(RED_ROCK), tuft("#bfa858")),
    (ripple("#d0fff4"),),
    {"butte": (7, q.butte(RED_ROCK, 56, 1.45)), "low_butte": (6, q.butte(material("#e3a060"), 30, 1.3)),
     "hoodoo": (3, q.hoodoo(RED_ROCK)), "palm": (5, p.palm(GREEN)), "saguaro": (5, p.saguaro(CACTUS)),
     "obelisk": (0.4, q.obelisk(SANDSTONE)), "column": (0.6, q.column(SANDSTONE))},
    {"boulder": (8, q.boulder(RED_ROCK)), "stones": (4, q.stones(material("#e3a060"))),
     "prickly_pear": (4, p.prickly_pear(CACTUS)), "agave": (4, p.rosette(material("#6fb89c"))),
     "ribs": (0.5, q.ribs()), "skull": (0.5, shadow(18) + q.skull()), "urns": (0.6, q.urns())}, spacing=1.25)

SNOW = Land(
    "snow", Material("#e9f3fc", "#d8e7f7", "#fbfdff"), "#aec6e6", Material("#c4bcc8", "#a9a6c2", "#d8d2da"),
    Material("#4a9fdc", "#3a7cc8", "#cdeeff"), "#c4ecfb", BLUE_ROCK, material("#a87c58"),
    (ripple("#c8daf0"), ripple("#ffffff"), tuft("#a4b4c8"), pebbles(BLUE_ROCK),
     line("M0 0h3M10 5h3M20 0h3M30 5h3M40 1h3", "#bccfe8", 4), line("M-5 0h10M0 -5v10", "#ffffff", 2)),
    (ripple("#a8dcff"), floe("#f4faff", "#a8d8f4"), group(floe("#f4faff", "#a8d8f4"), scale=0.55)),
    {"fir": (12, p.pine(FIR, True)), "tall_fir": (7, p.pine(material("#3f7898"), True, 4)),
     "frosted_birch": (1.5, p.birch(p.SNOW)), "bare_tree": (1.2, p.bare_tree("#7a6670", WHITE)),
     "crag": (2.5, q.crag(BLUE_ROCK, WHITE)), "ice_spire": (1, q.shards(ICE, 1.7)),
     "rune_stone": (0.3, q.monolith(BLUE_ROCK, "#c4f4ff"))},
    {"snowy_bush": (6, p.bush(p.SNOW, "#e8484c")), "juniper": (4, p.bush(FIR)),
     "boulder": (7, q.boulder(BLUE_ROCK, WHITE)), "stones": (3, q.stones(BLUE_ROCK, WHITE)),
     "ice": (2.5, q.shards(ICE, 0.85)), "stump": (1, p.stump(top=WHITE)), "snowman": (0.25, q.snowman())})

ASHLAND = Land(
    "ashland", Material("#a8969c", "#9c8a94", "#b5a3a4"), "#6a5468", Material("#d4b49c", "#8a7078", "#e2c8ac"),
    Material("#ff8a2e", "#f0582e", "#ffe27a"), "#54404e", CINDER, material("#9a90a8"),
    (crack("#6f6078"), crack("#6f6078"), crack("#f08a4c"), pebbles(CINDER), tuft("#6f6078"),
     circle(0, 0, 2.2, "#ffb04a") + circle(12, 6, 1.5, "#ff8a4a")),
    (ripple("#ffe27a"), ripple("#ffc04a"), group(floe("#6a4a56", "#c8402e"), scale=0.7)),
    {"crag": (7, q.crag(CINDER)), "molten_crag": (3, q.crag(CINDER, vein=q.HOT)),
     "basalt": (6, q.basalt(CINDER, (62, 42, 32, 18))), "burnt_tree": (6, p.bare_tree("#4c3a48", q.HOT)),
     "obsidian": (2, q.shards(OBSIDIAN, 1.7)), "idol": (0.4, q.monolith(OBSIDIAN, "#ff6a7a"))},
    {"boulder": (7, q.boulder(CINDER)), "low_basalt": (4, q.basalt(CINDER, (24, 16, 12, 8))),
     "thorns": (4, p.thorns("#a04058")), "vent": (1.5, q.vent(CINDER)),
     "fire_crystals": (1.5, q.shards(material("#ff6a5a"), 0.8)), "ribs": (0.6, q.ribs()),
     "gravestone": (0.6, q.gravestone(GREY))}, spacing=1.15, molten=True)

LANDS = (MEADOW, AUTUMN, MARSH, DESERT, SNOW, ASHLAND)


def draw(folio):
    folio.sprite(WAR_TOTEM, q.war_totem())
    for land in LANDS:
        for piece, (_, drawing) in {**land.tall, **land.low}.items():
            folio.sprite(land.picture(piece), drawing, 140)
