"""The game's colours. A material is one flat colour with one shade and one highlight."""
from typing import NamedTuple

INK = "#2b2440"
PARCHMENT = "#fff3d6"
WHITE = "#ffffff"


class Material(NamedTuple):
    base: str
    shade: str
    light: str


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def material(base):
    """Shades lean towards violet and highlights towards warm white, as the sun is low."""
    return Material(base, mix(base, "#3a2a6a", 0.28), mix(base, "#fffbe8", 0.38))


GRASS = material("#93cf62")
LEAF = material("#3fa45c")
SAND = material("#e6c88c")
WATER = material("#58c1e6")
STONE = Material("#d3cab8", "#a59ca4", "#f1ead8")
WOOD = Material("#87532f", "#633a26", "#c98a4b")
BLUE = Material("#3f8fe8", "#2f6fd0", "#7cbcf8")
CRIMSON = material("#c93f57")
VIOLET = material("#7b3fa0")
GOLD = Material("#ffd45e", "#f0a22e", "#fff0b0")
STEEL = Material("#dde1ee", "#a3a9c4", "#ffffff")
SKIN = Material("#ffd2a6", "#eaa982", "#ffe9d0")
