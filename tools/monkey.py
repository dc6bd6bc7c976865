#!/usr/bin/python3
"""Plays the monkey's scripts of tests/monkey/ with many seeds, a few at a time, and counts the random inputs.

Usage: monkey.py BUILD_FOLDER [--seeds N] [--first SEED] [--jobs N] [SCRIPT...]
Build the sanitize preset first (`./dev build sanitize`) to run them under the address and undefined-behaviour
sanitizers. A failing run prints its script, seed and output; replay it with `./dev playtest SCRIPT --seed N`.
"""
import argparse
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent / "tests/monkey"


def inputs_of(script):
    return sum(int(count) for count in re.findall(r"^monkey (\d+)", script.read_text(), re.MULTILINE))


def play(build, script, seed):
    result = subprocess.run([build / "duskhold_playtest", script, "--seed", str(seed)], capture_output=True,
                            text=True, timeout=1800)
    return script, seed, result.returncode, result.stdout + result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("scripts", nargs="*", type=Path)
    options = parser.parse_args()
    scripts = options.scripts or sorted(SCRIPTS.glob("*.play"))
    runs = [(script, seed) for seed in range(options.first, options.first + options.seeds) for script in scripts]

    inputs = failures = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        for script, seed, status, output in pool.map(lambda run: play(options.build.resolve(), *run), runs):
            inputs += inputs_of(script)
            if status != 0:
                failures += 1
                print(f"FAILED {script.name} --seed {seed}\n{output}", flush=True)
    print(f"{len(runs)} runs, {inputs} random inputs, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
