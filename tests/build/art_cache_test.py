#!/usr/bin/python3
"""Tests how the art build keeps its shared cache. Usage: art_cache_test.py SOURCE"""
import os
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(sys.argv[1]) / "art"))
import build  # noqa: E402


class Cache(unittest.TestCase):
    def test_only_entries_that_no_build_used_for_a_month_are_dropped(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            long_ago = time.time() - build.STALE_SECONDS - 3600
            lately = time.time() - build.STALE_SECONDS + 3600
            stale, reused, recent = folder / "stale.png", folder / "reused.png", folder / "recent.png"
            for file, when in ((stale, long_ago), (reused, long_ago), (recent, lately)):
                file.write_bytes(b"x")
                os.utime(file, (when, when))
            (folder / "a_folder").mkdir()

            self.assertTrue(build.fresh(reused))
            self.assertFalse(build.fresh(folder / "missing.png"))
            self.assertEqual(build.prune(folder), 1)
            self.assertEqual(sorted(file.name for file in folder.iterdir()), ["a_folder", "recent.png", "reused.png"])
            self.assertEqual(build.prune(folder / "missing"), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
