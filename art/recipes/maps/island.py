"""A map in miniature for the world map: its own roads, waters and woods on a floating rock."""
import itertools
import math
import random

from kit.palette import INK, WHITE, mix
from kit.svg import circle, element, ellipse, group, line, path, polygon

from ..buildings import catalogue as units
from ..lands.props import war_totem
from . import shapes
from .ground import PIXELS, Painter

ISLAND_BOX = (-240, -210, 480, 420)
HALF_WIDTH, HALF_DEPTH, RAISE = 208, 108, -24
TURF = 13


def underside(rim, land, chance):
    """Turf, and under it a cluster of rock fangs, longest in the middle."""
    rock, parts = land.cliff, []
    for row, count, depth in ((0.2, 3, 186), (0.7, 6, 128), (1.15, 11, 62)):
        for i in sorted(range(count), key=lambda each: -abs(each - (count - 1) / 2)):
            across = (2 * i + 1) / count - 1
            half, bulge = HALF_WIDTH / count * 1.15, math.sqrt(1 - across ** 2)
            x, y = across * (HALF_WIDTH * 0.97 - half * 0.3), HALF_DEPTH * bulge * row * 0.8
            drop = depth * (0.45 + 0.55 * bulge ** 2) * chance.uniform(0.8, 1.08) + 10
            tip, knee = (x * 0.86, y + drop), y + drop * chance.uniform(0.45, 0.62)
            shape = [(x - half, y - 8), (x * 0.95 - half * 0.7, knee), tip, (x * 0.95 + half * 0.72, knee - 8),
                     (x + half, y - 8)]
            dim = (1 - row) * 0.4
            parts += [polygon(shape, mix(rock.base, INK, dim)),
                      polygon([(x + half * 0.15, y - 8), (x * 0.95 + half * 0.1, knee), *shape[2:]],
                              mix(rock.shade, INK, dim), stroke="none"),
                      line("M%.0f %.0fL%.0f %.0f" % (x - half * 0.55, y + 12, x * 0.95 - half * 0.45, knee - 4),
                           mix(rock.light, INK, dim), 3), polygon(shape, "none")]
    soil = mix(land.wilds, land.cliff.shade, 0.55)
    return "".join(parts) + group(polygon(rim, soil), y=TURF)


def waterfall(x0, x1, y, water):
    width = x1 - x0
    streaks = "".join(line(f"M{x0 + width * share:.0f} {y + 14 + i % 2 * 16:.0f}v{26 + i % 3 * 8}", water.light, 2.5)
                      for i, share in enumerate((0.25, 0.5, 0.75)))
    spray = "".join(circle(x0 + width * i / 3, y + 78 + i % 2 * 5, 7 + width / 9, water.light, stroke="none")
                    for i in range(4))
    return (path(f"M{x0:.0f} {y - 5:.0f}h{width:.0f}v84h{-width:.0f}z", water.base, stroke="none") +
            line(f"M{x0:.0f} {y:.0f}v72M{x1:.0f} {y:.0f}v72", INK, 2.5) + streaks + spray)


def cloud(x, y, scale, colour):
    puffs = "".join(circle(cx, cy, r, colour) for cx, cy, r in ((-22, 2, 12), (-4, -6, 18), (18, 0, 14), (32, 5, 9)))
    return group(puffs, ellipse(4, 7, 36, 8, colour), x=x, y=y, scale=scale, stroke="none", opacity=0.92)


class Diorama:
    def __init__(self, terrain):
        self.terrain, self.land = terrain, terrain.layout.land
        self.chance = random.Random(terrain.layout.name)
        width, height = terrain.layout.size
        self.across, self.down = HALF_WIDTH / (width / 2 + 1.5), HALF_DEPTH / (height / 2 + 1.5)
        outline = shapes.blob(width, height + len(terrain.layout.name), 16, 8, 0.028)
        self.rim = [((x - width) / 16 * HALF_WIDTH, (y - height - len(terrain.layout.name)) / 8 * HALF_DEPTH)
                    for x, y in outline]
        self.standing = []

    def is_on(self, cells, x, y):
        return self.terrain.grid.has(cells, x / self.across, -y / self.down)

    def stand(self, x, y, drawing, scale, elbow):
        """Stands a drawing unless another is too near. Small things get heavier lines, to keep them readable."""
        if all(math.hypot(x - ox, (y - oy) * 1.4) > elbow + other for oy, ox, other, _ in self.standing):
            self.standing.append((y, x, elbow, group(drawing, x=round(x), y=round(y), scale=scale, stroke_width=4.4)))

    def build(self, plot, level, option, scale, elbow):
        sketch = units.sketched(units.KINDS[plot.unit].look, level, option)
        self.stand(plot.x * self.across, -plot.y * self.down, units.whole(sketch), scale, elbow)

    def populate(self, town, number):
        """The town grows grander from map to map."""
        self.build(town.castle, min(5, 2 + number // 3), number % 4, 0.5, 42)
        wanted = {units.WINDMILL: 1, units.TOWER: 2, units.HOUSE: 2}
        for plot in town.plots:
            inland = math.hypot(plot.x * self.across / HALF_WIDTH, plot.y * self.down / HALF_DEPTH) < 0.8
            if wanted.get(plot.unit) and inland:
                before, level = len(self.standing), min(units.KINDS[plot.unit].levels, 2 + number // 7)
                self.build(plot, level, number % 4 if level >= units.KINDS[plot.unit].choice_level else 0, 0.38, 17)
                wanted[plot.unit] -= len(self.standing) - before
        x, y = self.terrain.spawns[0]
        inward = min(1, 0.86 / math.hypot(x * self.across / HALF_WIDTH, y * self.down / HALF_DEPTH))
        self.stand(x * self.across * inward, -y * self.down * inward - 8, war_totem(), 0.5, 10)

        terrain, grid = self.terrain, self.terrain.grid
        wild = ~(grid.shrink(terrain.clear) | grid.grow(terrain.wet | terrain.paved, 3) | terrain.rocky)
        for _ in range(260):
            angle, far = self.chance.uniform(0, math.tau), 0.93 * self.chance.random() ** 0.35
            x, y = math.cos(angle) * far * HALF_WIDTH, math.sin(angle) * far * HALF_DEPTH
            if self.is_on(wild, x, y):
                table = self.land.tall if y < 20 or abs(x) > 150 or self.chance.random() < 0.2 else self.land.low
                weights, drawings = zip(*table.values())
                self.stand(x, y, self.chance.choices(drawings, weights)[0], round(self.chance.uniform(0.42, 0.54), 2),
                           11.5)

    def waterfalls(self):
        front = sorted(point for point in self.rim if point[1] > HALF_DEPTH * 0.4)
        for wet, run in itertools.groupby(front, lambda point: self.is_on(self.terrain.wet, *point)):
            run = list(run)
            if wet:
                (x, y), half = run[len(run) // 2], min(20, 6 * len(run))
                yield waterfall(x - half, x + half, y, self.land.water)

    def svg(self):
        ground = element("g", Painter(self.terrain, detailed=False).paint(), stroke_width=7,
                         transform=f"scale({self.across / PIXELS:.4f} {self.down / PIXELS:.4f})")
        haze, side = "#b8a4b8" if self.land.molten else WHITE, self.chance.choice((-1, 1))
        return group(cloud(-side * 172, -104, 0.9, haze), underside(self.rim, self.land, self.chance),
                     element("clipPath", polygon(self.rim, WHITE), id="rim"), polygon(self.rim, self.land.wilds),
                     element("g", ground, clip_path="url(#rim)"), polygon(self.rim, "none"), *self.waterfalls(),
                     *(drawing for *_, drawing in sorted(self.standing)), cloud(side * 160, 150, 1.2, haze), y=RAISE)


def island(town, number):
    diorama = Diorama(town.terrain)
    diorama.populate(town, number)
    return diorama.svg()
