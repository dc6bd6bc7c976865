"""The marker of a tile that the map editor made a border: a short stake with a crimson pennant."""
from kit.palette import CRIMSON, INK, WOOD
from kit.svg import polygon, rod, shadow


def marker():
    pennant = [(2, -34), (22, -29), (2, -22)]
    return (shadow(12) + rod("M0,0 L0,-36", WOOD.base, 5) +
            polygon(pennant, CRIMSON.base, stroke=INK, stroke_width=2.5, stroke_linejoin="round") +
            polygon([(2, -34), (22, -29), (2, -29)], CRIMSON.light, stroke="none"))


def draw(folio):
    folio.sprite("Graphics/MapEditor/border", marker(), reach=48)
