#!/usr/bin/python3
"""Fails when an include under src/ points to a higher tier, or when a feature's rules include a view."""
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
FEATURES = ("battle", "meta", "tutorial", "online")
TIERS = [("platform",), ("engine",), ("core", "ui"), FEATURES, ("app",)]
TIER_OF = {folder: tier for tier, folders in enumerate(TIERS) for folder in folders}
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def fault(source, included):
    """Why `source` may not include `included`; None when it may. Both are paths from src/."""
    if included.parts[0] not in TIER_OF or ".." in included.parts:
        return "includes are written from src/"
    if TIER_OF[included.parts[0]] > TIER_OF[source.parts[0]]:
        return f"{source.parts[0]}/ lies below {included.parts[0]}/"
    if source.parts[0] in FEATURES and "views" in included.parts and "views" not in source.parts:
        return "rules never include a view"
    return None


def faults():
    for file in sorted(SRC.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        source = file.relative_to(SRC)
        if source.parts[0] not in TIER_OF:
            yield f"src/{source}:1: error: this folder belongs to no tier"
            continue
        for number, line in enumerate(file.read_text().splitlines(), 1):
            if (match := INCLUDE.match(line)) and (reason := fault(source, Path(match[1]))):
                yield f"src/{source}:{number}: error: {match[1]}: {reason}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
