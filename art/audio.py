#!/usr/bin/python3
"""Renders the ABC scores under data/Audio/ into Ogg files in the game's data folder.

A score sets its own level with a line `%%level DB` (the RMS of the finished clip). `%%loop` makes it a seamless
loop: it is cut at its last bar line, and what still rings there is folded onto its start. Bars are counted from the
text, so a score is written out without repeats and every bar ends in `|`.
"""
import argparse
import hashlib
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction
from pathlib import Path

from build import CACHE as PICTURE_CACHE, fresh, prune, write

DATA = Path(__file__).resolve().parent.parent / "data"
CACHE = PICTURE_CACHE.parent / "audio"
SOUND_FONT = Path(os.environ.get("DUSKHOLD_SOUND_FONT", "/usr/share/sounds/sf2/TimGM6mb.sf2"))
RATE = 44100
TAIL_SECONDS = 4
CEILING_DB = -2.0  # Leaves room for the encoder's overshoot.


class ScoreError(Exception):
    pass


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode:
        raise ScoreError(f"{command[0]} failed: {result.stdout}{result.stderr}")
    return result.stdout + result.stderr


def field(score, pattern):
    found = re.search(f"^{pattern}", score, re.MULTILINE)
    if not found:
        raise ScoreError(f"no line matches {pattern}")
    return found[1]


def extent(score):
    """The score's length in whole notes and in seconds."""
    bars, voice = {}, "1"
    for row in score.splitlines():
        if row.startswith("V:"):
            voice = row[2:].split()[0]
        elif "|" in row and not row.startswith("%"):
            bars[voice] = bars.get(voice, 0) + row.count("|")
    if len(set(bars.values())) != 1:
        raise ScoreError(f"the voices differ in their number of bars: {bars}")
    wholes = max(bars.values()) * Fraction(field(score, r"M:(\S+)"))
    beat, per_minute = field(score, r"Q:(\S+)").split("=")
    return wholes, wholes / Fraction(beat) * 60 / int(per_minute)


def hold_open(midi, wholes):
    """Adds an empty track of that length: the synthesiser stops with the longest track, cutting off the reverb."""
    content = midi.read_bytes()
    tracks, ticks_per_quarter = struct.unpack(">HH", content[10:14])
    ticks = int(wholes * 4 * ticks_per_quarter)
    track = bytes(ticks >> shift & 0x7F | (0x80 if shift else 0) for shift in (21, 14, 7, 0)) + b"\xff\x2f\0"
    midi.write_bytes(content[:8] + struct.pack(">HH", 1, tracks + 1) + content[12:]
                     + b"MTrk" + struct.pack(">I", len(track)) + track)


def levels(sound):
    """RMS and peak, in decibels below full scale."""
    report = run("sox", sound, "-n", "stats")
    return float(field(report, r"RMS lev dB\s+(\S+)")), float(field(report, r"Pk lev dB\s+(\S+)"))


def perform(source, folder):
    """The Ogg file's bytes."""
    score = source.read_text()
    wholes, seconds = extent(score)
    midi, take, tail, cut, master = (folder / name for name in ("a.mid", "a.wav", "tail.wav", "cut.wav", "master.wav"))
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", source, "-o", midi), re.MULTILINE)
    if complaints:
        raise ScoreError("\n".join(complaints))
    hold_open(midi, wholes * (seconds + TAIL_SECONDS) / seconds)

    room, wet = (0.75, 0.7) if source.parent.name == "Music" else (0.2, 0.3)
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "float", "-o", f"synth.reverb.room-size={room}",
        "-o", f"synth.reverb.level={wet}", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.width=0.9",
        "-F", take, SOUND_FONT, midi)
    if re.search("^%%loop", score, re.MULTILINE):
        end = f"{round(seconds * RATE)}s"
        run("sox", take, tail, "trim", end, "fade", "t", 0, "-0", 1)
        run("sox", "-m", "-v", 1, take, "-v", 1, tail, cut, "trim", 0, end)
    else:
        run("sox", take, cut, "fade", "h", 0, float(seconds), float(seconds) * 0.35)

    rms, peak = levels(cut)
    if not math.isfinite(rms):
        raise ScoreError("it is silent")
    gain = min(float(field(score, r"%%level (\S+)")) - rms, CEILING_DB - peak)
    run("sox", "-R", cut, "-b", 16, master, "gain", gain)
    run("oggenc", "-Q", "-q", 4, "--serial", 1, "-o", folder / "a.ogg", master)
    return (folder / "a.ogg").read_bytes()


def render(source, out):
    recipe = Path(__file__).read_bytes() + f"{SOUND_FONT}{source.parent.name}".encode() + source.read_bytes()
    cached = CACHE / f"{hashlib.sha256(recipe).hexdigest()}.ogg"
    if not fresh(cached):
        with tempfile.TemporaryDirectory() as folder:
            try:
                write(cached, perform(source, Path(folder)))
            except ScoreError as error:
                sys.exit(f"{source}: {error}")
    write(out / source.relative_to(DATA).with_suffix(".ogg"), cached.read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    out = parser.parse_args().out
    if not SOUND_FONT.exists():
        sys.exit(f"{SOUND_FONT} is missing: install timgm6mb-soundfont or set DUSKHOLD_SOUND_FONT")
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda source: render(source, out), sorted((DATA / "Audio").rglob("*.abc"))))
    prune(CACHE)


if __name__ == "__main__":
    main()
