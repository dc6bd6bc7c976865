"""Walls and gates: a palisade, then stone, then high iron-bound stone. They run along u (falling) or v (rising)."""
from kit.palette import BLUE, GOLD, INK, STONE, WOOD
from kit.svg import group, line, path, rect

from .sketch import FLAT, IRON, MARBLE, PLANK, SLATE, THIN, banner, boards, bricks, flag, shield, torch

HEIGHTS = (0, 34, 32, 42)


def stake(sketch, u, v, height):
    h = height + sketch.chance.randint(-2, 3)
    outline = f"M-5.5 0V{-h}L0 {-h - 9}L5.5 {-h}V0q-5.5 4 -11 0z"
    sketch.put(u, v, 0, path(outline, PLANK.base, **FLAT), rect(1.5, -h, 4, h + 1, PLANK.shade, **FLAT),
               path(f"M-5.5 {-h}L0 {-h - 9}L5.5 {-h}q-5.5 4 -11 0z", "#f3d49a", **FLAT), path(outline, **THIN),
               line("M-4 -10q4 3 8 0", WOOD.shade, 2), height=h + 9)


class Run:
    """Places things along a wall, whichever way it runs."""

    def __init__(self, sketch, rising):
        self.sketch, self.rising = sketch, rising

    def place(self, along, across=0):
        return (across, along) if self.rising else (along, across)

    def box(self, along, across, z, length, depth, *rest, **attributes):
        self.sketch.box(*self.place(along, across), z, *self.place(length, depth), *rest, **attributes)

    def hang(self, along, across, z, *parts):
        (self.sketch.on_shaded if self.rising else self.sketch.on_lit)(*self.place(along, across), z, *parts)

    def shadow(self, length):
        corners = ((-length, -12), (length, -12), (length, 20), (-length, 20))
        self.sketch.plane([(*self.place(*corner), 0) for corner in corners], INK, opacity=0.18, **FLAT)


def wall(sketch, level, rising):
    run, height = Run(sketch, rising), HEIGHTS[level]
    run.shadow(20)
    if level == 1:
        for along in (-15, -5, 5, 15):
            stake(sketch, *run.place(along), height)
        return
    stone = STONE if level == 2 else MARBLE
    run.box(0, 0, 0, 20, 9, height, stone, bricks)
    if level == 3:
        run.box(0, 11, 0, 5, 3, 22, stone, **THIN)
        run.box(0, 0, height - 6, 20, 11, 6, BLUE, top=stone.light, stroke_width=2.5)
    for along in (-10, 10):
        run.box(along, 5, height, 6, 4.5, 10, stone, **THIN)
        if level == 3:
            sketch.pyramid(*run.place(along, 5), height + 10, 3, 9, IRON)


def gate(sketch, level, rising, is_open=False):
    run, height = Run(sketch, rising), HEIGHTS[level] + 22
    stone = (None, PLANK, STONE, MARBLE)[level]
    leaf = IRON if level == 3 else WOOD._replace(base="#a5683a", shade=WOOD.base)

    def pier(along):
        run.box(along, 0, 0, 13, 13, height, stone, boards if level == 1 else bricks)
        u, v = run.place(along)
        if level == 2:
            sketch.battlements(u, v, height, 14, 14, stone, False)
            sketch.battlements(u, v, height, 14, 14, stone, True)
        else:
            sketch.pyramid(u, v, height, 16, 14 if level == 1 else 30, SLATE)
        if level == 3:
            sketch.put(u, v, height + 29, flag(height=20), height=24)
        if level > 1:
            run.hang(along, 13, height - 7, banner(length=22))
        sketch.put(*run.place(along, 16), 14, torch())

    run.shadow(60)
    pier(-47)
    tall = height - 16
    if is_open:
        for along in (-31, 31):
            run.box(along, -10, 0, 2, 15, tall - 2, leaf, **THIN)
    else:
        straps = GOLD.shade if level == 3 else IRON.shade
        run.box(0, 0, 0, 34, 3, tall, leaf, boards)
        run.hang(0, 3, 0, line(f"M-32 -9h64M-32 {9 - tall}h64", straps, 3.5), line(f"M0 0V{-tall}", INK, 2.5))
    run.box(0, 0, tall, 34, 4 if level == 1 else 8, 10, stone)
    if level > 1:
        for along in (-22, 0, 22):
            run.box(along, 4, tall + 10, 6, 4, 8, stone, **THIN)
    run.hang(0, 9, tall + 3, group(shield(), scale=0.85))
    pier(47)
