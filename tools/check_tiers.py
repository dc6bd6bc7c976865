#!/usr/bin/python3
"""Fails when an include under src/ points to a higher tier, or when a feature's rules include a view.

Usage: check_tiers.py [SRC], where SRC is the sources' folder, src/ of this checkout by default.
"""
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
FEATURES = ("battle", "meta", "tutorial", "online")
TIERS = [("platform",), ("engine",), ("core", "ui"), FEATURES, ("app",)]
TIER_OF = {folder: tier for tier, folders in enumerate(TIERS) for folder in folders}
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
# A feature shows itself in these folders: its windows, the battle screen's controls, what stands on the map, and
# what floats over the battle's world (numbers, speech bubbles, the camera).
VIEW_FOLDERS = ("views", "hud", "on_map", "world")


def is_view(path):
    """Whether a feature's file shows rather than rules. `path` is from src/."""
    return path.parts[0] in FEATURES and (any(part in VIEW_FOLDERS for part in path.parts[1:-1])
                                          or path.stem.endswith("_view"))


def is_builder(path):
    """A feature's builders put a unit's record and its views together, so they may include both."""
    return path.parts[0] in FEATURES and path.stem.endswith("_templates")


def fault(source, included):
    """Why `source` may not include `included`; None when it may. Both are paths from src/."""
    if included.parts[0] not in TIER_OF or ".." in included.parts:
        return "includes are written from src/"
    if TIER_OF[included.parts[0]] > TIER_OF[source.parts[0]]:
        return f"{source.parts[0]}/ lies below {included.parts[0]}/"
    if source.parts[0] in FEATURES and is_view(included) and not is_view(source) and not is_builder(source):
        return "rules never include a view"
    return None


def faults(src=SRC):
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        source = file.relative_to(src)
        if source.parts[0] not in TIER_OF:
            yield f"src/{source}:1: error: this folder belongs to no tier"
            continue
        for number, line in enumerate(file.read_text().splitlines(), 1):
            if (match := INCLUDE.match(line)) and (reason := fault(source, Path(match[1]))):
                yield f"src/{source}:{number}: error: {match[1]}: {reason}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]) if len(sys.argv) > 1 else SRC)) or 0)
