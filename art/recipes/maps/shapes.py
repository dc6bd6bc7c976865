"""Outlines for clearings, waters and roads, as lists of points in world units (y up)."""
import math
import random

# The ground is seen at a slant, so a band is narrower where it runs across the screen.
SLANT = 0.8


def points(text):
    """Reads "1,2 3,4"."""
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def curve(knots, step=0.5):
    """A smooth line through the knots, with a point about every `step`."""
    padded, line = [knots[0], *knots, knots[-1]], []
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        count = max(1, round(math.dist(start, end) / step))
        for t in (i / count for i in range(count)):
            line.append(tuple(b + t * ((c - a) + t * ((2 * a - 5 * b + 4 * c - d) + t * (3 * (b - c) + d - a))) / 2
                              for a, b, c, d in zip(before, start, end, after)))
    return line + [knots[-1]]


def heading(line, index):
    (x0, y0), (x1, y1) = line[max(index - 2, 0)], line[min(index + 2, len(line) - 1)]
    length = math.hypot(x1 - x0, y1 - y0)
    return (x1 - x0) / length, (y1 - y0) / length


def side(line, offset, wobble=0):
    """The line moved to its left by `offset`."""
    moved, phase = [], line[0][0] + offset * 3
    for index, (x, y) in enumerate(line):
        dx, dy = heading(line, index)
        reach = offset * (1 + wobble * (math.sin(index * 0.33 + phase) + 0.6 * math.sin(index * 0.71 + 2 * phase)))
        moved.append((x - dy * reach, y + dx * reach * SLANT))
    return moved


def band(line, half_width, wobble=0):
    """Anticlockwise like every outline, or it would cut a hole where it overlaps another."""
    return side(line, -half_width, wobble) + side(line, half_width, wobble)[::-1]


def square_side(line, offset):
    """As `side`, but at what is a right angle on the isometric ground, as a carpenter would lay planks."""
    moved = []
    for index, (x, y) in enumerate(line):
        dx, dy = heading(line, index)
        reach = offset / (2 * dy * dy + dx * dx / 2)
        moved.append((x - 2 * dy * reach, y + dx / 2 * reach))
    return moved


def blob(x, y, rx, ry, wobble=0.045):
    """An ellipse as nature would draw it."""
    chance = random.Random(round(x * 131 + y * 17 + rx * 7))
    waves = [(lobes, chance.uniform(0, math.tau)) for lobes in (3, 4, 7)]
    count = max(28, round((rx + ry) * 5))
    outline = []
    for angle in (math.tau * i / count for i in range(count)):
        swell = 1 + wobble * sum(math.sin(lobes * angle + phase) * 3 / lobes for lobes, phase in waves)
        outline.append((x + rx * swell * math.cos(angle), y + ry * swell * math.sin(angle)))
    return outline


def blobs(text):
    """Reads "x,y,rx,ry ..."."""
    return [blob(*numbers) for numbers in points(text)]


def crags(text):
    """Reads "x,y,rx,ry ..." as angular outlines."""
    outlines = []
    for x, y, rx, ry in points(text):
        chance, count = random.Random(round(x * 37 + y)), round((rx + ry) * 2.3)
        corners = [((i + chance.uniform(-0.3, 0.3)) * math.tau / count, chance.uniform(0.92, 1.07))
                   for i in range(count)]
        outlines.append([(x + rx * far * math.cos(angle), y + ry * far * math.sin(angle)) for angle, far in corners])
    return outlines


def river(width, text):
    return [band(curve(points(text)), width / 2, min(0.09, 0.45 / width))]


def moat(width, x, y, rx, ry):
    """A river that meets itself, as two halves."""
    ring = blob(x, y, rx, ry, 0.015)
    outer, inner, half = side(ring * 3, -width / 2), side(ring * 3, width / 2), len(ring) // 2
    return [outer[start:start + half + 4] + inner[start:start + half + 4][::-1] for start in (2 * half, 3 * half)]


def diamond(x, y, half_width):
    return [(x - half_width, y), (x, y + half_width / 2), (x + half_width, y), (x, y - half_width / 2)]
