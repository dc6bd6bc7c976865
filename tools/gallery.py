#!/usr/bin/python3
"""Makes contact sheets of the game's screens and icons.

Each script in tests/gallery/ is a tour: it plays the real game and takes a `shot` of each screen it visits. A tour
runs once for each window size and language, and its shots become one sheet, a row for each screen. Every shot is
looked over as the `tidy` command does, and a tour with an untidy shot fails; DIR/untidy.txt lists the faults of all
the runs.
"""
import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "dev"
SIZES = ["1280x720", "1024x768", "2560x1080"]
FONT = ImageFont.truetype("/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf", 13)
INK, PARCHMENT = "#2b2440", "#fff3d6"
GAP, CAPTION = 10, 20
SCREEN_HEIGHT = 360
ICON_SIZE, ICON_CELL, ICONS_PER_ROW = 96, 130, 12


def write_sheet(file, rows, height, background, ink, least_width=0):
    """Lays out rows of (caption, picture file), each picture scaled to `height`."""
    cells, sheet_width = [], 0
    for number, row in enumerate(rows):
        x, y = GAP, GAP + number * (height + CAPTION + GAP)
        for caption, path in row:
            picture = Image.open(path).convert("RGBA")
            picture.thumbnail((least_width or picture.width, height), Image.LANCZOS)
            cells.append((caption, picture, x, y))
            x += max(picture.width, least_width) + GAP
        sheet_width = max(sheet_width, x)
    sheet = Image.new("RGB", (sheet_width, GAP + len(rows) * (height + CAPTION + GAP)), background)
    for caption, picture, x, y in cells:
        sheet.paste(picture, (x, y), picture)
        ImageDraw.Draw(sheet).text((x, y + height), caption, ink, FONT)
    sheet.save(file)
    print(file)


def play(tour, language, size, folder):
    """Runs a tour with `folder` as its working folder. Answers whether it went through, and the lines about its
    untidy shots."""
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.png"):
        old.unlink()
    command = [BUILD / "duskhold_playtest", tour, "--size", size, "--language", language, "--tidy"]
    result = subprocess.run(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode:
        print(f"{tour.name} at {size} in {language}:\n{result.stdout}", file=sys.stderr)
    return result.returncode == 0, untidy_lines(result.stdout)


def untidy_lines(output):
    """What the driver prints of the shots it looked over: each untidy shot with its faults indented under it, and the
    faults that a shot tolerates."""
    lines, inside = [], False
    for line in output.splitlines():
        inside = line.endswith(" is untidy:") or (inside and line.startswith("  "))
        if inside or " tolerates, as " in line:
            lines.append(line)
    return lines


def screen_sheets(out, tours, languages, sizes):
    def folder(tour, language, size):
        return out / "shots" / tour.stem / language / size

    runs = [(tour, language, size) for tour in tours for language in languages for size in sizes]
    with ThreadPoolExecutor(int(os.environ.get("DUSKHOLD_JOBS", os.cpu_count()))) as pool:
        results = list(pool.map(lambda run: play(*run, folder(*run)), runs))
    with open(out / "untidy.txt", "w") as report:
        for (tour, language, size), (_, lines) in zip(runs, results):
            if lines:
                print(f"{tour.stem} in {language} at {size}", *lines, sep="\n", end="\n\n", file=report)
    for tour in tours:
        for language in languages:
            rows = {}
            for size in sizes:
                for shot in sorted(folder(tour, language, size).glob("*.png"), key=os.path.getmtime):
                    rows.setdefault(shot.stem, []).append((f"{shot.stem}  {size}", shot))
            if rows:
                write_sheet(out / f"{tour.stem}-{language}.png", list(rows.values()), SCREEN_HEIGHT, INK, PARCHMENT)
    return all(went for went, _ in results)


def icon_sheets(out):
    for folder in sorted((BUILD / "data" / "Graphics").glob("Icon*")):
        icons = [(str(file.relative_to(folder).with_suffix("")), file) for file in sorted(folder.rglob("*.png"))]
        rows = [icons[first:first + ICONS_PER_ROW] for first in range(0, len(icons), ICONS_PER_ROW)]
        if rows:
            write_sheet(out / f"{folder.name}.png", rows, ICON_SIZE, PARCHMENT, INK, ICON_CELL)


def level_key(file):
    """Orders "level_10_2" after "level_9_3", and the ruin last."""
    parts = file.stem.split("_")
    return [int(part) if part.isdigit() else 99 for part in parts[1:3]] if parts[0] == "level" else [999]


def building_sheets(out):
    """A row for each building: every level and trait as drawn by day, then its ruin; and the lit ones by night."""
    folder = BUILD / "data" / "Graphics" / "Buildings"
    day, night = [], []
    for kind in sorted(path for path in folder.iterdir() if path.is_dir()):
        pictures = sorted((file for file in kind.glob("*.png") if not file.stem.endswith("_lit")), key=level_key)
        day.append([(f"{kind.name} {file.stem}", file) for file in pictures])
        lit = sorted(kind.glob("*_lit.png"), key=level_key)
        if lit:
            night.append([(f"{kind.name} {file.stem}", file) for file in lit])
    loose = sorted(folder.glob("*.png"))
    if loose:
        day.append([(file.stem, file) for file in loose])
    write_sheet(out / "buildings-day.png", day, ICON_SIZE * 2, PARCHMENT, INK, ICON_CELL * 2)
    if night:
        write_sheet(out / "buildings-night.png", night, ICON_SIZE * 2, INK, PARCHMENT, ICON_CELL * 2)


def land_sheets(out):
    """A row for each land: its ground tiles and its scenery."""
    folder = BUILD / "data" / "Graphics" / "Lands"
    rows = [[(f"{land.name}/{file.stem}", file) for file in sorted(land.glob("*.png"))] for land in sorted(folder.iterdir()) if land.is_dir()]
    if rows:
        write_sheet(out / "lands.png", rows, ICON_SIZE * 2, PARCHMENT, INK, ICON_CELL * 2)


def main():
    tours = {tour.stem: tour for tour in sorted((ROOT / "tests" / "gallery").glob("*.play"))}
    parser = argparse.ArgumentParser(prog="./dev gallery", description=__doc__)
    parser.add_argument("out", type=Path, metavar="DIR")
    parser.add_argument("--only", nargs="+", choices=[*tours, "icons", "pictures"],
                        default=[*tours, "icons", "pictures"])
    parser.add_argument("--language", nargs="+", default=["en"], metavar="CULTURE")
    parser.add_argument("--size", nargs="+", default=SIZES, metavar="WIDTHxHEIGHT")
    options = parser.parse_args()

    options.out.mkdir(parents=True, exist_ok=True)
    if "icons" in options.only:
        icon_sheets(options.out)
    if "pictures" in options.only:
        building_sheets(options.out)
        land_sheets(options.out)
    chosen = [tours[name] for name in options.only if name in tours]
    return 0 if screen_sheets(options.out, chosen, options.language, options.size) else 1


if __name__ == "__main__":
    sys.exit(main())
