#!/usr/bin/python3
"""Gathers everything the game loads in BUILD/data: the files of data/, and what the scripts of art/ render.

A renderer runs only when one of its own sources has changed, and only changed files are copied.
"""
import hashlib
import os
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ART = ROOT / "art"
PICTURE_SOURCES = ("build.py", "kit/", "recipes/")
# Data that recipes read: the campaign's nights are measured against the enemies' health.
RECIPE_DATA = ("Collection/gameplay/enemy/enemy_stat_config.json", "Collection/shop/all_shop_config.json",
               "Collection/adventure_mode/adventure_progress.json",
               "Collection/adventure_mode/adventure_node_template_config.json")


def files_under(folder):
    """Maps the path of each file, relative to `folder`, to its full path."""
    found = {}
    for parent, children, names in os.walk(folder):
        children[:] = [child for child in children if child != "__pycache__"]
        for name in names:
            path = os.path.join(parent, name)
            found[path[len(str(folder)) + 1:]] = path
    return found


def render(script, sources, out):
    """Runs `script OUT` on an empty folder, unless its sources are those of the last run."""
    digest = hashlib.sha256()
    for name, path in sorted(sources.items()):
        digest.update(name.encode() + Path(path).read_bytes())
    stamp = out.with_suffix(".stamp")
    if out.exists() and stamp.exists() and stamp.read_text() == digest.hexdigest():
        return
    stamp.unlink(missing_ok=True)
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    if script.exists() and subprocess.run([sys.executable, script, out]).returncode:
        sys.exit(f"error: {script.relative_to(ROOT)} failed")
    stamp.write_text(digest.hexdigest())


def signature(path):
    status = os.stat(path)
    return status.st_size, status.st_mtime_ns


def mirror(folders, target):
    """Makes `target` hold the files of all `folders` and nothing else."""
    wanted = {}
    for folder in folders:
        for name, path in files_under(folder).items():
            if wanted.setdefault(name, path) != path:
                sys.exit(f"error: {path} and {wanted[name]} have the same resource path")
    present = files_under(target)
    for name in present.keys() - wanted.keys():
        os.remove(present[name])
    for name, path in wanted.items():
        if name not in present or signature(present[name]) != signature(path):
            (target / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(path, target / name)


def main():
    build = Path(sys.argv[1])
    pictures, audio = build / "rendered" / "pictures", build / "rendered" / "audio"
    sources = files_under(ART)
    picture_sources = {name: path for name, path in sources.items() if name.startswith(PICTURE_SOURCES)}
    picture_sources.update({f"data/{name}": ROOT / "data" / name for name in RECIPE_DATA})
    render(ART / "build.py", picture_sources, pictures)
    # The sounds are written as music notation under data/Audio, so a new or changed one renders again too.
    audio_sources = {name: sources[name] for name in sources.keys() - picture_sources.keys()}
    audio_sources.update({f"data/Audio/{name}": path for name, path in files_under(ROOT / "data" / "Audio").items()})
    render(ART / "audio.py", audio_sources, audio)
    mirror([ROOT / "data", pictures, audio], build / "data")


if __name__ == "__main__":
    main()
