"""Paints a map's ground and plants its wilds."""
import math
import random

from kit.palette import INK, mix
from kit.svg import element, ellipse, group, line, path, rect, rod

from . import shapes
from .layout import MARGIN, ROAD

PIXELS = 40
CLIFF_HEIGHT = 1.7


def trace(points):
    return "M" + "L".join(f"{x * PIXELS:.0f} {-y * PIXELS:.0f}" for x, y in points)


class Painter:
    """Paints back to front. Each family of outlines is defined once and reused for its rims, fills and clips."""

    def __init__(self, terrain, detailed=True):
        self.terrain, self.land, self.detailed = terrain, terrain.layout.land, detailed
        self.chance = random.Random(terrain.layout.name)
        self.definitions = []
        self.molten = ""

    def paint(self):
        width, height = (side * PIXELS for side in self.terrain.extent)
        layers = (rect(-width / 2, -height / 2, width, height, self.land.wilds), self.fields(), self.roads(),
                  self.water(), self.cliffs(), *map(self.bridge, self.terrain.bridges))
        return element("defs", "".join(self.definitions)) + element("g", "".join(layers), stroke="none")

    def shine(self):
        """After `paint`: the molten surface and its haze, which the night does not darken; empty for other lands.
        The game shows it only at night, over the same surface in the ground."""
        if not self.molten:
            return ""
        x, y, width, height = self.shine_box()
        # What the ground paints over the molten water stays dark: its bridges and cliffs.
        decks = "".join(path(self.deck(edges), "black", stroke="black", stroke_width=24)
                        for edges in self.terrain.bridges)
        cliffs = element("use", href="#cliffs", fill="black", stroke="black", stroke_width=6) if self.terrain.cliffs else ""
        cover = element("mask", rect(x, y, width, height, "white") + decks + group(decks, y=10) + group(decks, y=-18) + cliffs, id="unlit",
                        maskUnits="userSpaceOnUse", x=x, y=y, width=width, height=height)
        return (element("defs", "".join(self.definitions) + cover) +
                element("g", self.molten, stroke="none", mask="url(#unlit)"))

    def shine_box(self):
        """The pixels that the shine covers, with the haze."""
        xs = [x for outline in self.terrain.water for x, _ in outline]
        ys = [y for outline in self.terrain.water for _, y in outline]
        halo = 80
        left, top = math.floor(min(xs) * PIXELS - halo), math.floor(-max(ys) * PIXELS - halo)
        return left, top, math.ceil(max(xs) * PIXELS + halo) - left, math.ceil(-min(ys) * PIXELS + halo) - top

    def define(self, name, outlines):
        """Answers a function that paints the outlines as one shape, `swell` pixels fatter and `drop` lower."""
        paths = "".join(f'<path d="{trace(outline)}z"/>' for outline in outlines)
        self.definitions += [element("g", paths, id=name), element("clipPath", paths, id=f"in-{name}")]
        return lambda colour, swell=0, drop=0: element(
            "use", href=f"#{name}", fill=colour, stroke=colour if swell else None, stroke_width=2 * swell, y=drop)

    @staticmethod
    def inside(name, *parts):
        return element("g", "".join(parts), clip_path=f"url(#in-{name})")

    def places(self, cells, density):
        """Random pixels on the cells, `density` to a square unit."""
        width, height = self.terrain.extent
        for _ in range(round(width * height * density) if cells else 0):
            x, y = (self.chance.random() - 0.5) * width, (self.chance.random() - 0.5) * height
            if self.terrain.grid.has(cells, x, y):
                yield round(x * PIXELS), round(-y * PIXELS)

    def strew(self, name, marks, cells, density):
        if not self.detailed:
            return ""
        self.definitions += [element("g", mark, id=f"{name}{i}") for i, mark in enumerate(marks)]
        return "".join(f'<use href="#{name}{self.chance.randrange(len(marks))}" x="{x}" y="{y}"/>'
                       for x, y in self.places(cells, density))

    def patches(self, cells, tones, density):
        parts = []
        for x, y in self.places(cells, density):
            size, tone = self.chance.uniform(36, 105), self.chance.choice(tones)
            parts += [ellipse(x, y, size, size * 0.42, tone),
                      ellipse(x + size * self.chance.uniform(-0.8, 0.8), y + size * 0.3, size * 0.7, size * 0.3, tone)]
        return "".join(parts)

    def fields(self):
        terrain, ground, wilds = self.terrain, self.land.ground, self.land.wilds
        fields, groves = self.define("fields", terrain.fields), self.define("groves", terrain.groves)
        verge, middle = mix(ground.shade, wilds, 0.5), terrain.grid.shrink(terrain.clear)
        return (fields(verge, 16) + fields(ground.base) +
                self.inside("fields", self.patches(middle, (ground.shade, ground.light), 0.075)) +
                groves(verge, 6) + groves(wilds) + self.strew("mark", self.land.marks, middle, 0.42))

    def roads(self):
        terrain, road = self.terrain, self.land.road
        x, y = terrain.layout.castle
        outlines = [shapes.band(each, ROAD * (1 if each in terrain.roads else 0.6), 0.07) for each in terrain.lines]
        roads = self.define("roads", outlines + [shapes.blob(x, y - 0.3, 4.4, 2.5)])
        worn = "".join(path(trace(shapes.band(each, ROAD * 0.42, 0.3)) + "z", road.light) for each in terrain.roads)
        grit = (ellipse(0, 0, 5, 2.8, road.shade) + ellipse(11, 5, 3, 1.8, road.shade),
                line("M-8 0h16", road.shade, 2.5),
                ellipse(0, 1, 6, 3.4, road.shade) + ellipse(0, -1, 5.5, 3, road.light))
        return (roads(mix(road.shade, self.land.ground.shade, 0.6), 8) + roads(road.shade, 3, -2) + roads(road.base) +
                worn + path(trace(shapes.blob(x, y - 0.3, 3.5, 1.9)) + "z", road.light) +
                self.strew("grit", grit, terrain.grid.shrink(terrain.paved), 0.9))

    def water(self):
        terrain, land, grid = self.terrain, self.land, self.terrain.grid
        if not terrain.water:
            return ""
        water, deep = self.define("water", terrain.water), grid.shrink(grid.shrink(terrain.wet))
        bank = mix(land.shore, land.cliff.shade, 0.7)
        depths = self.patches(grid.shrink(deep & deep >> grid.stride),
                              (mix(land.water.base, land.water.shade, 0.55),), 0.16)
        glow = "".join(element("g", water(land.water.base, swell), opacity=0.11)
                       for swell in (30, 52, 78) if land.molten)
        surface = (self.inside("water", water(land.water.light, 0, 14), water(land.water.shade, 0, 19),
                               water(land.water.base, 0, 34), depths) +
                   self.strew("afloat", land.floating, deep & ~terrain.decks, 0.7 if land.molten else 0.3))
        if land.molten:
            self.molten = glow + surface
        return glow + water(land.shore, 13) + water(mix(bank, INK, 0.25), 2.5) + water(bank) + surface

    def cliffs(self):
        """A cliff's picture stays within its outline: its face rises from the near edge, and the rest is its top."""
        terrain, rock, ground = self.terrain, self.land.cliff, self.land.ground
        if not terrain.cliffs:
            return ""
        cliffs, facets, brinks = self.define("cliffs", terrain.cliffs), [], []
        for outline in terrain.cliffs:
            near = [(a, b) for a, b in zip(outline, outline[1:] + outline[:1]) if b[0] > a[0]]
            for (x0, y0), (x1, y1) in near:
                def level(share):
                    return [(x0, y0 + CLIFF_HEIGHT * share), (x1, y1 + CLIFF_HEIGHT * share)]
                tone = mix(rock.base, rock.shade, min(1, max(0, 0.3 + (y1 - y0) / (x1 - x0))))
                facets += [path(trace(level(0) + level(1)[::-1]) + "z", tone, stroke=mix(rock.shade, INK, 0.5),
                                stroke_width=2),
                           line(trace(level(self.chance.uniform(0.45, 0.7))), rock.light, 4, opacity=0.5),
                           line(trace(level(self.chance.uniform(0.15, 0.35))), INK, 5, opacity=0.13)]
                brinks.append(trace(level(1)))
        top = mix(ground.shade, self.land.wilds, 0.35)
        growth = (self.patches(terrain.rocky, (ground.shade, mix(top, self.land.wilds, 0.4)), 0.2) +
                  self.strew("top", self.land.marks, terrain.rocky, 0.8))
        brink = "".join(brinks)
        return (element("g", group(cliffs(INK, 4, 9), x=12), opacity=0.2) + cliffs(INK, 3) + cliffs(top) +
                self.inside("cliffs", growth, group(line(brink, ground.light, 9), y=-5), *facets, line(brink, INK, 3)))

    @staticmethod
    def deck(edges):
        edges = sorted(edges, key=lambda edge: -edge[0][1])
        return trace(edges[0] + edges[1][::-1]) + "z"

    def bridge(self, edges):
        stuff = self.land.bridge
        edges = sorted(edges, key=lambda edge: -edge[0][1])
        deck = self.deck(edges)
        parts = [group(path(deck, INK, opacity=0.25), x=8, y=24),
                 group(path(deck, stuff.shade, stroke=INK), y=10), path(deck, stuff.base)]
        for index in range(len(edges[0]) - 1):
            board = [edges[0][index], edges[0][index + 1], edges[1][index + 1], edges[1][index]]
            tone = mix(stuff.base, self.chance.choice(stuff), 0.35)
            parts.append(path(trace(board) + "z", tone, stroke=stuff.shade, stroke_width=2))
        parts.append(path(deck, stroke=INK))
        for edge in edges:
            count = max(2, round(len(edge) / 3))
            posts = sorted((edge[round(i * (len(edge) - 1) / count)] for i in range(count + 1)), key=lambda at: -at[1])
            parts.append(group(rod(trace(edge), stuff.light, 4), y=-15))
            parts += [rod(trace([post]) + "v-21", stuff.base, 7) for post in posts]
        return "".join(parts)


def plant(terrain):
    """Rows of (piece, x, y, scale): low growth all along the edge of the open ground, and tall growth behind it."""
    grid, land, chance = terrain.grid, terrain.layout.land, random.Random(terrain.layout.name)
    width, height = terrain.extent
    everywhere = grid.box(-width / 2, -height / 2, width / 2, height / 2)
    tops = grid.shrink(terrain.rocky & terrain.rocky << 4 * grid.stride)
    wild = everywhere & ~(terrain.clear | grid.grow(terrain.wet | terrain.rocky))
    edge = wild & grid.grow(terrain.clear, 2) & ~grid.grow(terrain.decks, 2)
    # Tall things keep back from where they would hide the hero or a shore.
    in_view = grid.grow(terrain.clear) | grid.shrink(terrain.wet | terrain.rocky)
    deep = wild & ~grid.below(in_view, 2)
    rows, crowded = [], 0

    def put(table, x, y, clearance):
        """Each piece is commoner in some parts of the map than in others, so that like grows with like."""
        nonlocal crowded
        weights = [weight * (1.15 + math.sin(x * 0.21 + i * 2.4) * math.cos(y * 0.27 + i * 1.7)) ** 2.5
                   for i, (weight, _) in enumerate(table.values())]
        piece = chance.choices(list(table), weights)[0]
        rows.append((piece, round(x, 2), round(y, 2), round(chance.uniform(0.88, 1.15), 2)))
        crowded |= grid.grow(grid.cell(x, y), clearance)

    def lattice(across, down):
        for row in range(math.ceil(height / down)):
            for column in range(math.ceil(width / across)):
                x = (column + row % 2 / 2 + chance.uniform(0, 0.5)) * across - width / 2
                y = (row + chance.uniform(0, 0.5)) * down - height / 2
                if terrain.within(x, y, 0.1 - MARGIN):
                    yield x, y

    for x, y in lattice(1.85 * land.spacing, 1.5 * land.spacing):
        cell = grid.cell(x, y)
        if cell & deep:
            put(land.tall, x, y, 1)
        elif cell & tops and chance.random() < 0.6:
            put(land.tall if chance.random() < 0.5 else land.low, x, y, 1)
    for x, y in lattice(0.7, 0.55):
        cell = grid.cell(x, y) & wild
        if cell and not cell & crowded and (cell & edge or not cell & deep and chance.random() < 0.15):
            put(land.low, x, y, 2)
    return rows
