#!/usr/bin/python3
"""Plays the monkey's scripts of tests/monkey/ with many seeds, a few at a time, and adds up what the runs report.

Usage: monkey.py BUILD_FOLDER [--seeds N] [--first SEED] [--jobs N] [--size WxH] [--language CULTURE] [SCRIPT...]
Build the sanitize preset first (`./dev build sanitize`) to run them under the address and undefined-behaviour
sanitizers. The inputs are those that each run says it made, in battle and in the menus; a run passes when it ends
well, every `go-home` of its script got home, and nothing in its output is a sanitizer's report. A failing run prints
its script, seed and output; replay it with `./dev playtest SCRIPT --seed N`. Last comes how many inputs each feature
took, by the window that was open at each, and which scripts reached it: a feature that none reached is named, and
when the run plays all the scripts it fails for it.
"""
import argparse
import re
import subprocess
import sys
import time
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent / "tests/monkey"
MONKEY = re.compile(r"^monkey: (\d+) inputs, (\d+) in battle, (\d+) in menus, (\d+) while busy, (\d+) quits, "
                    r"\d+ frames, busy for ([\d.]+) s at most", re.MULTILINE)
REACHED = re.compile(r"^reached: (.*)$", re.MULTILINE)
# The features that the scripts are to reach, by the words of the play-test's tally.
FEATURES = ("shop", "chapter_packs", "draws", "cards", "stories", "stories_panel", "adventure", "adventure_packs", "wheel",
            "funds", "account", "settings_signed_out", "settings_signed_in", "cloud_choice", "settings_unreadable",
            "settings_sign_in_again", "cloud_question", "editor", "cheat_locked", "cheat_open")
HOME = re.compile(r"^go-home: home after (\d+) presses", re.MULTILINE)
# What the sanitizers and the C++ runtime write when something goes wrong, whatever the exit status says.
REPORTS = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer|terminate called")


class Tally:
    def __init__(self):
        self.runs = self.inputs = self.battle = self.menus = self.busy = self.quits = 0
        self.homes = self.most_presses = 0
        self.longest_busy = 0.0

    def add(self, counts, presses):
        self.runs += 1
        for inputs, battle, menus, busy, quits, longest_busy in counts:
            self.inputs += inputs
            self.battle += battle
            self.menus += menus
            self.busy += busy
            self.quits += quits
            self.longest_busy = max(self.longest_busy, longest_busy)
        self.homes += len(presses)
        self.most_presses = max([self.most_presses, *presses])

    def row(self, name):
        return (f"{name:16} {self.runs:5} {self.inputs:8} {self.battle:8} {self.menus:8} {self.busy:7} {self.quits:6} "
                f"{self.homes:8} {self.most_presses:7} {self.longest_busy:9.1f}")


def play(build, script, seed, options):
    command = [build / "duskhold_playtest", script, "--seed", str(seed), "--size", options.size]
    if options.language:
        command += ["--language", options.language]
    result = subprocess.run(command, capture_output=True, text=True, timeout=1800)
    return script, seed, result.returncode, result.stdout + result.stderr


def judge(script, status, output):
    """What went wrong in a run, or None."""
    if status != 0:
        return f"it ended with status {status}"
    if REPORTS.search(output):
        return "a sanitizer or the runtime reported a fault"
    text = script.read_text()
    asked = len(re.findall(r"^go-home\b", text, re.MULTILINE)) + sum(
        int(rounds) for rounds in re.findall(r"^monkey-(?:rounds|at) \S+ (\d+)", text, re.MULTILINE))
    if len(HOME.findall(output)) != asked:
        return f"{len(HOME.findall(output))} of its {asked} go-home commands got home"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--size", default="1280x720", help="the window, such as 1024x768 for 4:3")
    parser.add_argument("--language", help="a culture such as th; by default each run keeps the saved choice")
    parser.add_argument("scripts", nargs="*", type=Path)
    options = parser.parse_intermixed_args()
    scripts = options.scripts or sorted(SCRIPTS.glob("*.play"))
    runs = [(script, seed) for seed in range(options.first, options.first + options.seeds) for script in scripts]

    tallies = defaultdict(Tally)
    # Feature to script to inputs.
    reached = defaultdict(lambda: defaultdict(int))
    failures = 0
    start = time.monotonic()
    with ThreadPoolExecutor(options.jobs) as pool:
        for script, seed, status, output in pool.map(lambda run: play(options.build.resolve(), *run, options), runs):
            counts = [(*(int(number) for number in match[:-1]), float(match[-1])) for match in MONKEY.findall(output)]
            presses = [int(number) for number in HOME.findall(output)]
            tallies[script.name].add(counts, presses)
            for line in REACHED.findall(output):
                for part in filter(None, line.split(", ")):
                    feature, inputs = part.rsplit(" ", 1)
                    reached[feature][script.name] += int(inputs)
            if fault := judge(script, status, output):
                failures += 1
                tail = "\n".join(line for line in output.splitlines() if not line.startswith(("monkey:", "go-home:", "reached:")))
                print(f"FAILED {script.name} --seed {seed}: {fault}\n{tail}", flush=True)

    total = Tally()
    print(f"{'script':16} {'runs':>5} {'inputs':>8} {'battle':>8} {'menus':>8} {'busy':>7} {'quits':>6} "
          f"{'go-home':>8} {'presses':>7} {'busy (s)':>9}")
    for name, tally in sorted(tallies.items()):
        print(tally.row(name))
        for field in vars(total):
            most = field in ("most_presses", "longest_busy")
            setattr(total, field, (max if most else sum)((getattr(total, field), getattr(tally, field))))
    print(total.row("all"))
    print(f"\n{'feature':16} {'inputs':>8}  scripts")
    others = sorted(set(reached) - set(FEATURES))
    for feature in (*FEATURES, *others):
        scripts = reached.get(feature, {})
        names = ", ".join(f"{name} {inputs}" for name, inputs in sorted(scripts.items(), key=lambda item: -item[1]))
        print(f"{feature:16} {sum(scripts.values()):8}  {names or 'not reached'}")
    # The scripts are written to reach every feature; a few chosen by hand need not.
    unreached = [feature for feature in FEATURES if not options.scripts and not reached.get(feature)]
    print(f"{len(runs)} runs, {total.inputs} random inputs, {failures} failed, seeds {options.first} to "
          f"{options.first + options.seeds - 1}, {time.monotonic() - start:.0f} s"
          + (f"; not reached: {', '.join(unreached)}" if unreached else ""))
    return 1 if failures or unreached else 0


if __name__ == "__main__":
    sys.exit(main())
