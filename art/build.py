#!/usr/bin/python3
"""Renders the recipes under art/recipes/ into the game's data folder.

A recipe is a module with `draw(folio)`. Every picture becomes PATH.png and a row of Graphics/index.json (size,
pivot from the top left and nine-slice border, all in design pixels); every document becomes PATH.json.
"""
import argparse
import hashlib
import importlib
import io
import json
import os
import subprocess
import struct
import sys
import tempfile
import time
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageOps

from kit.folio import Folio

ART = Path(__file__).resolve().parent
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "duskhold-build" / "pictures"
# Every checkout of the computer shares the cache, so an entry is dropped only once no build has used it for this long.
STALE_SECONDS = 30 * 24 * 3600


def fresh(file):
    """Whether a cached file is there, marking it as used by this build."""
    try:
        os.utime(file)
        return True
    except FileNotFoundError:
        return False


def prune(folder):
    """Deletes the cached files that no build has used for `STALE_SECONDS`, and answers how many."""
    if not folder.is_dir():
        return 0
    oldest = time.time() - STALE_SECONDS
    dropped = 0
    for file in folder.iterdir():
        try:
            if file.is_file() and file.stat().st_mtime < oldest:
                file.unlink()
                dropped += 1
        except FileNotFoundError:
            pass  # another build dropped it first
    return dropped


def collect(prefix=""):
    """Runs the recipes whose module name starts with `prefix`."""
    folio = Folio()
    for file in sorted((ART / "recipes").rglob("*.py")):
        name = ".".join(file.relative_to(ART / "recipes").with_suffix("").parts)
        if name.startswith(prefix):
            module = importlib.import_module("recipes." + name)
            if hasattr(module, "draw"):
                module.draw(folio)
    return folio


def write(file, content):
    """Leaves an unchanged file alone and never shows half of a new one."""
    if file.exists() and file.read_bytes() == content:
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=file.parent, delete=False) as scratch:
        scratch.write(content)
    os.chmod(scratch.name, 0o644)
    os.replace(scratch.name, file)


def rasterise(path, picture):
    """The PNG's bytes, and the pixels of the picture's box that it holds."""
    result = subprocess.run(["rsvg-convert"], input=picture.svg.encode(), capture_output=True)
    if result.returncode:
        sys.exit(f"{path}: {result.stderr.decode().strip()}")
    image = Image.open(io.BytesIO(result.stdout))
    if not picture.trim:
        return result.stdout, (0, 0, *image.size)
    drawn = image.convert("RGBA").getchannel("A").getbbox()
    if not drawn or min(drawn[:2]) == 0 or drawn[2] == image.width or drawn[3] == image.height:
        sys.exit(f"{path}: the drawing is empty or goes beyond its reach")
    crop = (drawn[0] - 1, drawn[1] - 1, drawn[2] + 1, drawn[3] + 1)
    png = io.BytesIO()
    image = image.crop(crop)
    if picture.fit:
        image = ImageOps.pad(image, (2 * picture.fit,) * 2, Image.LANCZOS, color=(0, 0, 0, 0))
    image.save(png, "PNG")
    return png.getvalue(), crop


def unfiltered(content):
    """The same picture as a PNG without row filters, at the strongest compression: smaller than what the renderer
    writes, and the game decodes it in about half the time, which the first picture of every screen waits for."""
    image = Image.open(io.BytesIO(content))
    if image.mode not in ("RGB", "RGBA"):
        image = image.convert("RGBA")
    width, height = image.size
    stride = width * len(image.mode)
    pixels = image.tobytes()
    rows = b"".join(b"\0" + pixels[y * stride : (y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2 if image.mode == "RGB" else 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def render(path, picture, out):
    """Writes one picture and answers its row of the index."""
    key = hashlib.sha256(f"{picture.trim}{picture.fit or ''}{picture.svg}".encode()).hexdigest()
    png, crop, plain = CACHE / f"{key}.png", CACHE / f"{key}.json", CACHE / f"{key}.unfiltered.png"
    if not all([fresh(png), fresh(crop)]):
        content, edges = rasterise(path, picture)
        write(png, content)
        write(crop, json.dumps(edges).encode())
    if not fresh(plain):
        write(plain, unfiltered(png.read_bytes()))
    write(out / f"{path}.png", plain.read_bytes())
    if picture.fit:
        return {"size": [picture.fit] * 2, "pivot": [picture.fit / 2] * 2}
    left, top, right, bottom = (edge / picture.scale for edge in json.loads(crop.read_text()))
    row = {"size": [right - left, bottom - top], "pivot": [-picture.box[0] - left, -picture.box[1] - top]}
    if picture.border:
        row["border"] = list(picture.border)
    return row


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("--only", default="", help="only the recipes under this package, such as `units`")
    options = parser.parse_args()

    folio = collect(options.only)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        rows = pool.map(lambda item: render(*item, options.out), folio.pictures.items())
        index = dict(zip(folio.pictures, rows))
    for path, content in {**folio.documents, "Graphics/index": index}.items():
        write(options.out / f"{path}.json", json.dumps(content, separators=(",", ":")).encode())
    if not options.only:
        prune(CACHE)


if __name__ == "__main__":
    main()
