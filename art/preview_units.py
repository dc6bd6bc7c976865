#!/usr/bin/python3
"""Draws a contact sheet of characters on grass, for judging drawings and motions without starting the game."""
import argparse
import subprocess
import sys

from kit.folio import Folio
from kit.palette import GRASS, INK
from kit.svg import element, group, rect
from recipes.units import catalogue

POSES = [("idle", 0), ("move", 0), ("move", .25), ("move", .5), ("attack", .36), ("attack", .52), ("cast", .5),
         ("die", .25), ("die", .6)]
CELL = (118, 142)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", help="the PNG to write")
    parser.add_argument("names", nargs="*", help="only the characters whose id starts with one of these, such as 110")
    parser.add_argument("--poses", action="store_true", help="a row of poses for each character")
    parser.add_argument("--zoom", type=float, default=1)
    options = parser.parse_args()

    cells = [(name, pose(*moment)) for name, pose in catalogue.line_up().items()
             if name.startswith(tuple(options.names) or "") for moment in (POSES if options.poses else POSES[:1])]
    if not cells:
        sys.exit(f"No character's id starts with {' or '.join(options.names)}.")
    columns = len(POSES) if options.poses else 8
    width, height = columns * CELL[0], -(-len(cells) // columns) * CELL[1]
    sheet = rect(0, 0, width, height, GRASS.base, stroke="none")
    for i, (name, art) in enumerate(cells):
        label = element("text", name, y=18, font_size=9, text_anchor="middle", fill=INK, stroke="none")
        sheet += group(art, label, x=(i % columns + 0.5) * CELL[0], y=(i // columns + 1) * CELL[1] - 22)
    folio = Folio()
    folio.picture("sheet", sheet, (0, 0, width, height), scale=options.zoom)
    subprocess.run(["rsvg-convert", "-o", options.out], input=folio.pictures["sheet"].svg.encode(), check=True)


if __name__ == "__main__":
    main()
