#!/usr/bin/python3
"""Plays campaign levels with the bot, each in a game of its own on a fresh profile, and tells how each went.

Usage: campaign.py BUILD [STAGE_ID...] [--idle | --starter | --maxed]

One game a core, or DUSKHOLD_JOBS games at a time.

Without stage ids it plays every level of the table. The player has the gear that the first clears before the level
pay for, drawn with, worn, raised and spent at home through the screens, unless a flag says otherwise; the bot
takes a story when the character comes, at the level table's chance. A row a level, in table order, then the count
and the shortest and longest normal stage in game time. A level is stuck
when a night lasts over five game minutes or the battle reaches no result.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROW = re.compile(r"^(\d+) (won|lost|stuck) .*$", re.MULTILINE)
TIMED = re.compile(r"^(\d+) \w+ .* time (\d+)s")
TABLE = "data/Collection/gameplay/world_map/world_map_config.json"
# A game that has not ended after this long in real time hangs; the bot plays hundreds of times faster than that.
REAL_TIME_LIMIT = 1800


def play(build, stage, style, scratch):
    script = Path(scratch) / f"{stage}.play"
    gear = {"idle": "starter", "starter": "starter", "maxed": "maxed"}.get(style, "earned")
    # The story character comes as often as the level table says; with the starting gear the bot leaves it alone.
    bot = {"idle": " idle", "starter": " no-stories"}.get(style, "")
    script.write_text(f"skip-tutorials\nuntil screen_main_menu\nready\nstory-chance shipped\ngear {gear} {stage}\n"
                      f"battle {stage}\nbot{bot}\n")
    data = Path(scratch) / f"data_{stage}"
    try:
        result = subprocess.run([build / "duskhold_playtest", script, "--data-dir", data], capture_output=True,
                                text=True, timeout=REAL_TIME_LIMIT)
    except subprocess.TimeoutExpired:
        return f"{stage} stuck nights - castle - time - (no result after {REAL_TIME_LIMIT} s of real time)"
    found = ROW.search(result.stdout)
    if result.returncode == 0 and found:
        return found.group(0)
    fault = (result.stdout + result.stderr).strip().splitlines()
    return f"{stage} stuck nights - castle - time - ({fault[-1] if fault else 'no output'})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path)
    parser.add_argument("stages", nargs="*", type=int)
    style = parser.add_mutually_exclusive_group()
    style.add_argument("--idle", action="store_const", dest="style", const="idle",
                       help="build the castle only and stand still")
    style.add_argument("--starter", action="store_const", dest="style", const="starter",
                       help="with the starting gear, no research, no draws, no cards and no stories")
    style.add_argument("--maxed", action="store_const", dest="style", const="maxed",
                       help="with all research done, Divine items at their highest level and every card at its highest "
                            "star")
    options = parser.parse_intermixed_args()

    stages = options.stages or [level["stageId"] for level in
                                json.loads((options.build / TABLE).read_text())["dataGroups"]]
    jobs = max(1, int(os.environ.get("DUSKHOLD_JOBS") or os.cpu_count() or 1))
    with tempfile.TemporaryDirectory(prefix="campaign_") as scratch, ThreadPoolExecutor(jobs) as pool:
        counts = {"won": 0, "lost": 0, "stuck": 0}
        rows = []
        for row in pool.map(lambda stage: play(options.build, stage, options.style, scratch), stages):
            print(row, flush=True)
            counts[row.split()[1]] += 1
            rows.append(row)
    print(f"{len(stages)} levels, {counts['won']} won, {counts['lost']} lost, {counts['stuck']} stuck")
    # A normal stage has six digits; its hard and nightmare forms add one.
    normal = [(int(found.group(2)), found.group(1)) for found in map(TIMED.match, rows) if found and
              len(found.group(1)) == 6]
    if normal:
        won = sum(1 for row in rows if ROW.match(row) and len(row.split()[0]) == 6 and row.split()[1] == "won")
        print(f"normal stages: {len(normal)} timed, {won} won, shortest {min(normal)[0]} s ({min(normal)[1]}), "
              f"longest {max(normal)[0]} s ({max(normal)[1]})")
    return 1 if counts["stuck"] else 0


if __name__ == "__main__":
    sys.exit(main())
