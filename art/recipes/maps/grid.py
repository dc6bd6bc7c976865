"""Sets of half-unit cells. A set is one integer with a bit a cell, which makes overlaps and floods very quick."""
import functools
import math

from PIL import Image, ImageDraw

CELL = 0.5
OVERSAMPLING = 4


class Grid:
    """Covers `width` by `height` world units about the origin."""

    def __init__(self, width, height):
        self.left, self.bottom = -width / 2, -height / 2
        self.columns, self.rows = round(width / CELL), round(height / CELL)
        self.stride = (self.columns + 7) // 8 * 8

    def index(self, x, y):
        return math.floor((y - self.bottom) / CELL) * self.stride + math.floor((x - self.left) / CELL)

    def cell(self, x, y):
        index = self.index(x, y)
        return 1 << index if index >= 0 else 0

    def has(self, cells, x, y):
        return bool(cells & self.cell(x, y))

    def fill(self, outlines):
        """The cells that lie mostly within the outlines."""
        scale = OVERSAMPLING / CELL
        image = Image.new("L", (self.columns * OVERSAMPLING, self.rows * OVERSAMPLING))
        pen = ImageDraw.Draw(image)
        for outline in outlines:
            pen.polygon([((x - self.left) * scale - 0.5, (y - self.bottom) * scale - 0.5) for x, y in outline], 255)
        bits = image.reduce(OVERSAMPLING).convert("1", dither=Image.Dither.NONE)
        return int.from_bytes(bits.tobytes("raw", "1;R"), "little")

    def box(self, left, bottom, right, top):
        return self.fill([[(left, bottom), (right, bottom), (right, top), (left, top)]])

    def stamp(self, outline):
        """A function that gives the cells of an outline about the origin, moved to a corner of the grid."""
        cells, home = self.fill([outline]), self.index(0, 0)

        @functools.cache
        def moved(x, y):
            shift = self.index(x, y) - home
            return cells << shift if shift >= 0 else cells >> -shift
        return moved

    def grow(self, cells, steps=1):
        for _ in range(steps):
            cells |= cells << 1 | cells >> 1 | cells << self.stride | cells >> self.stride
        return cells

    def shrink(self, cells):
        return cells & cells << 1 & cells >> 1 & cells << self.stride & cells >> self.stride

    def below(self, cells, distance):
        """The cells, and those up to `distance` under them."""
        for _ in range(round(distance / CELL)):
            cells |= cells >> self.stride
        return cells

    def flood(self, start, through):
        reached, previous = start & through, 0
        while reached != previous:
            reached, previous = self.grow(reached) & through, reached
        return reached

    def text(self, cells, width, height):
        """The middle of the grid as rows from the top: "." for the cells and "#" for the rest."""
        count, marks = round(width / CELL), str.maketrans("10", ".#")
        starts = (self.index(-width / 2, height / 2 - (row + 1) * CELL) for row in range(round(height / CELL)))
        return [f"{cells >> start & (1 << count) - 1:0{count}b}"[::-1].translate(marks) for start in starts]
