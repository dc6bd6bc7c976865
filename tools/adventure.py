#!/usr/bin/python3
"""Plays whole seasons of the adventure with the bot, each in a game of its own on a fresh profile, and tells how each
went.

Usage: adventure.py BUILD [--path PATH...] [--season N...] [--from STAGE]

One season a core, or DUSKHOLD_JOBS at a time: each season that is named (counted from the first of the game's
two-week cycles that the play-tests' clock falls in) played by each path. The player opens the adventure on the
season's first morning, as a new player does who has just won the stage that opens it: with what the first clears
before it paid for, spent on research and the equipped items. With --from the player has come further in the
campaign, to STAGE, and plays the adventure from there; enemies take the level of the furthest stage reached.

The bot plays the days of the season, coming back each morning and at a gate's end, until the season ends on the
climb's screen; in the battles it takes a story when the character comes, at the level table's chance. A row a node, then the season's summary, for each season and path; then the count. It fails when a
season is not played to its end, a node is a dead end or anything is stuck.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SUMMARY = re.compile(r"^season (\S+): .*?(\d+) nodes done, (\d+) won, (\d+) lost, (\d+) stuck, (\d+) dead ends, "
                     r"row (\d+) reached, summit (.*?), .*season's end (reached|not reached)$", re.MULTILINE)
NODE = re.compile(r"^row \d+ .*$", re.MULTILINE)
# The stage whose victory opens the adventure.
OPENING = 101005
# The play-tests' clock, in the season numbered 0 here, and the start and length of the game's seasons.
CLOCK, FIRST_CYCLE, CYCLE = 1750248000, 1704067200, 14 * 86400
MORNING = 9 * 3600
PATHS = ["left", "right", "safe", "bold"]
# A season that has not ended after this long in real time hangs; the bot plays a season in a minute or two.
REAL_TIME_LIMIT = 1800


def script(path, stage):
    # The stage that opens the adventure, or the one the player has come to, is won through the controls.
    return "\n".join(["skip-tutorials", "until screen_main_menu", f"gear earned {stage}", f"battle {stage}", "bot",
                      "until screen_victory", "go-home", "until screen_main_menu", "ready", f"adventure {path}", ""])


def play(build, season, path, stage, scratch):
    name = f"season {season} {path}"
    folder = Path(scratch) / f"{season}_{path}"
    folder.mkdir()
    (folder / "season.play").write_text(script(path, stage))
    start = FIRST_CYCLE + ((CLOCK - FIRST_CYCLE) // CYCLE + season) * CYCLE + MORNING
    command = [build / "duskhold_playtest", folder / "season.play", "--data-dir", folder / "data", "--clock",
               str(start)]
    try:
        result = subprocess.run(command, capture_output=True, text=True, timeout=REAL_TIME_LIMIT)
    except subprocess.TimeoutExpired:
        return name, [], None, f"no end after {REAL_TIME_LIMIT} s of real time"
    found = SUMMARY.search(result.stdout)
    fault = None
    if result.returncode != 0 or not found:
        lines = (result.stdout + result.stderr).strip().splitlines()
        fault = lines[-1] if lines else "no output"
    return name, NODE.findall(result.stdout), found, fault


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path)
    parser.add_argument("--path", nargs="+", choices=PATHS, default=PATHS,
                        help="how the bot picks among the places of a row")
    parser.add_argument("--season", nargs="+", type=int, default=[0, 1, 2], help="which seasons, from 0")
    parser.add_argument("--from", dest="stage", type=int, default=OPENING,
                        help="the campaign stage the player has won last")
    options = parser.parse_args()

    runs = [(season, path) for season in options.season for path in options.path]
    jobs = max(1, int(os.environ.get("DUSKHOLD_JOBS") or os.cpu_count() or 1))
    failed = 0
    totals = {"nodes": 0, "won": 0, "lost": 0, "summits": 0, "rows": []}
    with tempfile.TemporaryDirectory(prefix="adventure_") as scratch, ThreadPoolExecutor(jobs) as pool:
        for name, nodes, found, fault in pool.map(
                lambda run: play(options.build, run[0], run[1], options.stage, scratch), runs):
            print(f"{name}:")
            for node in nodes:
                print(f"  {node}")
            bad = fault is not None
            if found:
                print(f"  {found.group(0)}")
                done, won, lost, stuck, dead = (int(found.group(index)) for index in range(2, 7))
                totals["nodes"] += done
                totals["won"] += won
                totals["lost"] += lost
                totals["rows"].append(int(found.group(7)))
                totals["summits"] += found.group(8) != "not reached"
                bad = bad or stuck > 0 or dead > 0 or found.group(9) != "reached"
            if fault:
                print(f"  fault: {fault}")
            failed += bad
            sys.stdout.flush()
    rows = sorted(totals["rows"]) or [0]
    print(f"{len(runs)} seasons, {totals['nodes']} nodes done, {totals['won']} won, {totals['lost']} lost, "
          f"rows reached {rows[0]} to {rows[-1]} (median {rows[len(rows) // 2]}), summit reached in "
          f"{totals['summits']}, {failed} not played to their end or with a dead end or stuck")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
