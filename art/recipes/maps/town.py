"""Settles a layout's plots on its terrain and proves that the result can be played."""
import math
from dataclasses import dataclass, field

from ..buildings import catalogue as units
from . import shapes
from .grid import CELL
from .layout import LayoutError

UNITS = {"house": units.HOUSE, "windmill": units.WINDMILL, "tower": units.TOWER, "bastion": units.BASTION,
         "barrack": units.BARRACK, "archery": units.ARCHERY, "gate": units.GATE}
WALLS = {1: units.RISING_WALL, -1: units.FALLING_WALL}
LONGEST_WING = 7
# Tall buildings keep more ground behind them, where they would hide a neighbour.
HEADROOM = {units.FARM: 0.2, units.CASTLE: 2.5, units.TOWER: 1.8, units.BASTION: 2, units.WINDMILL: 1.8}
# A wall closes its gap when no way round it stays this near.
SHORTEST_DETOUR = 6
# Foes must be seen coming before they reach anything.
SPAWN_CLEARANCE = 4
HERO_START = (2, 2)
NEARBY = sorted(((i / 2, j / 2) for i in range(-40, 41) for j in range(-30, 31)),
                key=lambda step: math.hypot(step[0], step[1] * 1.2))
# A plot that finds no room this near its place is the designer's to move.
FARTHEST_SHIFT = 7.5


@dataclass(eq=False)
class Plot:
    unit: int
    stage: int
    x: float
    y: float
    slope: int = 1
    opens: list = field(default_factory=list)  # (level, plot)

    @property
    def half_width(self):
        return units.KINDS[self.unit].half_width

    def footprint(self):
        if self.unit == units.GATE:
            return [shapes.diamond(self.x + i, self.y + i * self.slope / 2, 1) for i in (-1, 0, 1)]
        return [shapes.diamond(self.x, self.y, self.half_width)]

    def slot(self):
        """Where the hero stands to upgrade it."""
        return (self.x, self.y) if self.unit == units.GATE else (self.x, self.y - self.half_width / 2 - 0.7)


def room(unit):
    """The ground that a building keeps to itself: its picture's foot, its upgrade slot and its troops' places."""
    half = units.KINDS[unit].half_width
    front = 3.5 if unit in (units.BARRACK, units.ARCHERY) else half / 2 + 1.2
    back = half / 2 + HEADROOM.get(unit, 1)
    return shapes.blob(0, (back - front) / 2, half + (0.5 if unit == units.FARM else 0.75), (back + front) / 2, 0)


def snap(point):
    return tuple(round(value * 2) / 2 for value in point)


class Town:
    def __init__(self, terrain):
        self.terrain, self.layout, self.grid = terrain, terrain.layout, terrain.grid
        self.rooms = {unit: self.grid.stamp(room(unit)) for unit in units.KINDS}
        self.feet = {half: self.grid.stamp(shapes.diamond(0, 0, half + 0.3)) for half in (1, 2, 3)}
        self.castle = Plot(units.CASTLE, 1, *self.layout.castle)
        self.hero = (self.castle.x + HERO_START[0], self.castle.y + HERO_START[1])
        self.ground = self.grid.flood(self.grid.cell(*self.hero), terrain.open) & ~terrain.decks
        self.taken = self.rooms[units.CASTLE](self.castle.x, self.castle.y)
        self.kept_clear = terrain.paved | ~self.ground | self.grid.grow(terrain.decks | terrain.wet)
        self.roomy = self.grid.shrink(self.grid.shrink(self.ground))
        if self.taken & ~self.ground:
            raise LayoutError(self.layout, "the castle does not stand on open ground")

        wishes = list(self._wishes())
        for plot in sorted(wishes, key=lambda wish: (wish.unit != units.GATE, -wish.half_width,
                                                     wish.unit != units.TOWER)):
            self._settle_gate(plot) if plot.unit == units.GATE else self._settle(plot)
        self.plots = [self.castle] + [each for plot in wishes for each in (plot, *(it for _, it in plot.opens))]
        self.castle.opens = [(2 if plot.stage > 3 or plot.unit == units.BASTION else 1, plot) for plot in wishes]

        self.story_towers = [self._spare(self.castle.x + dx, self.castle.y - 2) for dx in (-5, 5)]
        self.story_characters = [self._spare(self.castle.x + dx, self.castle.y - 4) for dx in (-3, 4)]
        self._prove()

    def _wishes(self):
        for stage, text in enumerate(self.layout.stages, 1):
            for wish in text.split(";"):
                *count, kind, place = wish.split()
                for _ in range(int(count[0]) if count else 1):
                    yield Plot(UNITS[kind], stage, *shapes.points(place)[0])

    def _fits(self, unit, x, y):
        """Its room is its own and, but for the rim, open; it is off the road and the shore; its slot is roomy."""
        plot, cells = Plot(unit, 0, x, y), self.rooms[unit](x, y)
        return not (cells & self.taken or self.grid.shrink(cells) & ~self.ground or
                    self.feet[plot.half_width](x, y) & self.kept_clear or not self.grid.has(self.roomy, *plot.slot()))

    def _free_place(self, unit, x, y, farthest):
        for dx, dy in NEARBY:
            place = (x + dx, y + dy)
            if math.hypot(dx, dy) <= farthest and self.terrain.within(*place, 1.5) and self._fits(unit, *place):
                self.taken |= self.rooms[unit](*place)
                return place
        raise LayoutError(self.layout, f"no room for {unit} near {x:g},{y:g}")

    def _spare(self, x, y):
        return self._free_place(units.FARM, x, y, math.inf)

    def _settle(self, plot):
        plot.x, plot.y = self._free_place(plot.unit, plot.x, plot.y, FARTHEST_SHIFT)
        for level in (1, 2, 3) if plot.unit == units.WINDMILL else ():
            place = self._free_place(units.FARM, plot.x, plot.y - 1, FARTHEST_SHIFT)
            plot.opens.append((level, Plot(units.FARM, plot.stage, *place)))

    def _span(self, x, y, slope):
        """The steps along a diagonal that close the gap through (x, y), or None when it is too wide or leaks."""
        def reach(sign):
            return next((i for i in range(1, LONGEST_WING + 1) if not self.grid.has(
                self.terrain.open, x + sign * (i + 0.6), y + sign * (i + 0.6) * slope / 2)), None)
        back, on = reach(-1), reach(1)
        for extra in (0, 1) if back and on else ():
            # A wall with no pieces would never join the battle, so there is always one each side.
            steps = range(-max(back + extra, 2), max(on + extra, 2) + 1)
            wall = self.grid.fill(shapes.diamond(x + i, y + i * slope / 2, 1) for i in steps)
            around = self.grid.grow(wall, round(SHORTEST_DETOUR / CELL)) & self.terrain.open & ~wall
            one, other = (self.grid.cell(x - sign * slope * 0.6, y + sign * 0.8) & around for sign in (1, -1))
            if one and other and not self.grid.flood(one, around) & other:
                return steps, wall
        return None

    def shortest_wall(self, x, y, avoid=0):
        """The (place, slope, steps, cells) of the best wall across a road near (x, y)."""
        choices = []
        for line in self.terrain.lines:
            for index in range(len(line)):
                place, distance = snap(line[index]), math.dist(line[index], (x, y))
                if distance > 3.5 or not self.grid.has(self.terrain.open, *place):
                    continue
                dx, dy = shapes.heading(line, index)
                for slope in (1, -1):
                    closing = abs(dy - dx * slope / 2) > 0.4 and self._span(*place, slope)
                    if closing and not closing[1] & avoid:
                        choices.append((len(closing[0]) + distance * 0.9, place, slope, *closing))
        if not choices:
            raise LayoutError(self.layout, f"no wall can close the gap at {x:g},{y:g}")
        return min(choices, key=lambda choice: choice[0])[1:]

    def _settle_gate(self, gate):
        (gate.x, gate.y), gate.slope, steps, wall = self.shortest_wall(gate.x, gate.y, self.taken)
        gate.opens = [(1, Plot(WALLS[gate.slope], gate.stage, gate.x + i, gate.y + i * gate.slope / 2))
                      for i in steps if abs(i) > 1]
        self.taken |= self.grid.grow(wall, 2)

    def _prove(self):
        """With everything built, a unit one world unit wide still gets everywhere. Earlier stages only have less."""
        grid, built = self.grid, 0
        for plot in self.plots:
            if plot.unit not in WALLS.values():
                cells = grid.fill(plot.footprint()) if plot.unit == units.GATE else \
                    self.feet[plot.half_width](plot.x, plot.y)
                if cells & built:
                    raise LayoutError(self.layout, f"{plot.unit} at {plot.x:g},{plot.y:g} overlaps another plot")
                built |= cells
        solid = grid.fill(outline for plot in self.plots if plot.unit != units.GATE for outline in plot.footprint())
        reached = grid.grow(grid.flood(grid.cell(*self.hero), grid.shrink(self.terrain.open & ~solid)))
        places = [(f"the slot of {plot.unit}", plot.slot()) for plot in self.plots if plot.unit not in WALLS.values()]
        places += [("a spawn point", spawn) for spawn in self.terrain.spawns]
        places += [("a story character", place) for place in self.story_characters]
        for name, (x, y) in places:
            if not grid.has(reached, x, y):
                raise LayoutError(self.layout, f"no way between the castle and {name} at {x:.1f},{y:.1f}")
        for x, y in self.terrain.spawns:
            if any(math.dist((x, y), (plot.x, plot.y)) < SPAWN_CLEARANCE for plot in self.plots
                   if plot.unit not in WALLS.values()):
                raise LayoutError(self.layout, f"a plot crowds the spawn point at {x:.1f},{y:.1f}")
        for road in self.terrain.lines:
            for x, y in road:
                if self.terrain.within(x, y, 0.5) and not grid.has(self.terrain.open, x, y):
                    raise LayoutError(self.layout, f"a road is blocked at {x:.1f},{y:.1f}")
