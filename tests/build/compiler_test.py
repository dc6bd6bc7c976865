#!/usr/bin/python3
"""Tests what the build asks of its compiler. Usage: compiler_test.py SOURCE CMAKE"""
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE, CMAKE = sys.argv[1], sys.argv[2]


class Compiler(unittest.TestCase):
    @unittest.skipUnless(shutil.which("g++-12"), "g++ 12 is not installed")
    def test_g_plus_plus_12_is_refused_in_plain_words(self):
        with tempfile.TemporaryDirectory() as folder:
            result = subprocess.run([CMAKE, "-S", SOURCE, "-B", folder, "-G", "Ninja", "-DCMAKE_CXX_COMPILER=g++-12"],
                                    capture_output=True, text=True, timeout=120)
        self.assertNotEqual(result.returncode, 0)
        message = " ".join(result.stderr.split())
        self.assertIn("g++ 12.", message)
        self.assertIn("miscompiles coroutines", message)
        self.assertIn("Build with clang 19", message)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
