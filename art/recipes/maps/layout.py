"""What a designer writes down about a map, and the terrain that follows from it."""
import itertools
import math
from typing import NamedTuple

from . import shapes
from .grid import Grid

# How far the picture of the ground reaches beyond a map, for the widest screens.
MARGIN = 4
LANE, ROAD, BRIDGE = 2.6, 1.05, 1.5


class Layout(NamedTuple):
    """Places are "x,y" in world units from the middle of the map, y up; patches are "x,y,rx,ry".

    All is wilderness but the `clearings` and a lane along each road; `water`, `cliffs` and `groves` block again,
    and a road gets a bridge where it meets water. `roads` are (first stage, knots): each comes in from the edge, where
    its spawn point is. `trails` are lanes with no spawn point. `stages` say what each of the five stages adds, such as
    "3 house -8,4; tower 2,1": a plot takes the free ground nearest its place, and a gate grows walls to either side.
    """
    name: str
    land: tuple
    problem: str
    size: tuple
    castle: tuple
    clearings: str
    roads: tuple
    stages: tuple
    water: list = []
    cliffs: str = ""
    groves: str = ""
    trails: tuple = ()


class LayoutError(ValueError):
    def __init__(self, layout, fault):
        super().__init__(f"{layout.name}: {fault}")


class Terrain:
    """The outlines of a layout, and the same as cells."""

    def __init__(self, layout):
        self.layout = layout
        width, height = layout.size
        self.extent = (width + 2 * MARGIN, height + 2 * MARGIN)
        self.grid = grid = Grid(*self.extent)
        self.roads = [self._road(knots) for _, knots in layout.roads]
        self.spawns = [next(point for point in road if self.within(*point, 1.2)) for road in self.roads]
        self.trails = [shapes.curve(shapes.points(knots)) for knots in layout.trails]
        self.lines = self.roads + self.trails

        clearings = [[self._clamp(*point) for point in outline] for outline in shapes.blobs(layout.clearings)]
        self.fields = clearings + [shapes.band(line, LANE, 0.05) for line in self.lines]
        self.water, self.cliffs, self.groves = layout.water, shapes.crags(layout.cliffs), shapes.blobs(layout.groves)
        self.wet, self.rocky = grid.fill(self.water), grid.fill(self.cliffs)
        self.bridges = [span for line in self.lines for span in self._spans(line)]
        self.decks = grid.fill(left + right[::-1] for left, right in self.bridges)
        self.paved = grid.fill(shapes.band(line, ROAD) for line in self.lines)
        self.clear = grid.fill(self.fields) & ~(self.wet | self.rocky | grid.fill(self.groves)) | self.decks
        self.open = self.clear & grid.box(-width / 2, -height / 2, width / 2, height / 2)

    def within(self, x, y, inset=0):
        return abs(x) <= self.layout.size[0] / 2 - inset and abs(y) <= self.layout.size[1] / 2 - inset

    def _clamp(self, *point):
        return tuple(max(0.8 - side / 2, min(side / 2 - 0.8, value)) for value, side in zip(point, self.layout.size))

    def _road(self, text):
        """The road, led on out of the picture."""
        knots = shapes.points(text)
        (x, y), (width, height) = knots[0], self.layout.size
        out = MARGIN + 3
        beyond = (x + math.copysign(out, x), y) if abs(x) / width > abs(y) / height else (x, y + math.copysign(out, y))
        return shapes.curve([beyond, *knots])

    def _spans(self, line):
        """The two edges of each bridge, which reach dry land at both ends."""
        edges = [shapes.square_side(line, offset) for offset in (BRIDGE, -BRIDGE)]

        def is_wet(*lines):
            return lambda index: any(self.within(*each[index], -MARGIN) and self.grid.has(self.wet, *each[index])
                                     for each in lines)
        for wet, run in itertools.groupby(range(len(line)), is_wet(line, *edges)):
            run = list(run)
            if wet and any(map(is_wet(line), run)):
                yield [edge[max(run[0] - 1, 0):run[-1] + 2] for edge in edges]
