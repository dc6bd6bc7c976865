#!/usr/bin/python3
"""Plays campaign levels with the bot, each in a game of its own on a fresh profile, and tells how each went.

Usage: campaign.py BUILD [STAGE_ID...] [--idle | --starter | --maxed]

One game a core, or DUSKHOLD_JOBS games at a time.

Without stage ids it plays every level of the table. The player has the gear that the first clears before the level
pay for, unless a flag says otherwise. A row a level, in table order, then the count. A level is stuck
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
TABLE = "data/Collection/gameplay/world_map/world_map_config.json"
# A game that has not ended after this long in real time hangs; the bot plays hundreds of times faster than that.
REAL_TIME_LIMIT = 1800


def play(build, stage, style, scratch):
    script = Path(scratch) / f"{stage}.play"
    gear = {"idle": "starter", "starter": "starter", "maxed": "maxed"}.get(style, "earned")
    script.write_text(f"gear {gear} {stage}\nbattle {stage}\nbot{' idle' if style == 'idle' else ''}\n")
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
                       help="with the starting gear and no research")
    style.add_argument("--maxed", action="store_const", dest="style", const="maxed",
                       help="with all research done and the equipped items at their highest level")
    options = parser.parse_intermixed_args()

    stages = options.stages or [level["stageId"] for level in
                                json.loads((options.build / TABLE).read_text())["dataGroups"]]
    jobs = max(1, int(os.environ.get("DUSKHOLD_JOBS") or os.cpu_count() or 1))
    with tempfile.TemporaryDirectory(prefix="campaign_") as scratch, ThreadPoolExecutor(jobs) as pool:
        counts = {"won": 0, "lost": 0, "stuck": 0}
        for row in pool.map(lambda stage: play(options.build, stage, options.style, scratch), stages):
            print(row, flush=True)
            counts[row.split()[1]] += 1
    print(f"{len(stages)} levels, {counts['won']} won, {counts['lost']} lost, {counts['stuck']} stuck")
    return 1 if counts["stuck"] else 0


if __name__ == "__main__":
    sys.exit(main())
