#!/usr/bin/python3
"""Plays one script twice on fresh data with one seed, and wants the same store. Usage: same_seed_test.py BUILD"""
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
SCRIPT = Path(__file__).with_name("same_seed.play")


def stored_after(seed, folder):
    subprocess.run([BUILD / "duskhold_playtest", SCRIPT, "--seed", str(seed), "--data-dir", folder], check=True,
                   timeout=600, stdout=subprocess.DEVNULL)
    with sqlite3.connect(Path(folder) / "progress.db") as store:
        return dict(store.execute("SELECT key, value FROM preferences"))


class SameSeed(unittest.TestCase):
    def test_the_same_seed_and_script_give_the_same_store(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            once, twice = stored_after(7, first), stored_after(7, second)
        self.assertGreater(len(once), 5)
        for key in once.keys() | twice.keys():
            self.assertEqual(once.get(key), twice.get(key), key)

    def test_another_seed_plays_another_game(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            self.assertNotEqual(stored_after(7, first), stored_after(8, second))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
