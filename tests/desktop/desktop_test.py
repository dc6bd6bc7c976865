#!/usr/bin/python3
"""Tests the installed game as a desktop program, in a real window under Xvfb. Usage: desktop_test.py BUILD CMAKE"""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD, CMAKE = Path(sys.argv[1]).resolve(), sys.argv[2]
PATIENCE = 240


class Desktop(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "progress"
        self.data.mkdir()
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "SDL_AUDIODRIVER": "none",
                            "ASAN_OPTIONS": "detect_leaks=0"}  # The graphics driver keeps what it allocates.
        self.output_of(CMAKE, "--install", BUILD, "--prefix", self.folder / "installed")
        self.game = [self.folder / "installed/bin/duskhold", "--data-dir", self.data]

    def output_of(self, *command):
        return subprocess.check_output(command, env=self.environment, cwd="/", text=True, timeout=PATIENCE)

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd="/", text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def assert_refuses(self, clue):
        result = subprocess.run(self.game, env=self.environment, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Aduskhold: .*{clue}.*\n\Z")

    def test_the_install_is_a_desktop_program(self):
        installed = self.folder / "installed"
        entry = (installed / "share/applications/duskhold.desktop").read_text()
        self.assertIn(f'Exec="{installed}/bin/duskhold"\n', entry)
        self.assertIn("Icon=duskhold\n", entry)
        self.assertTrue((installed / "share/icons/hicolor/512x512/apps/duskhold.png").is_file())
        # An older number would have the game ask the player to update it.
        version = self.output_of(self.game[0], "--version").split()
        self.assertEqual(version[0], "Duskhold")
        self.assertGreaterEqual(tuple(map(int, version[1].split("."))), (1, 0, 1))

    def test_what_stops_the_game_is_said_in_one_line(self):
        self.assert_refuses("no display")
        (self.folder / "installed/share/duskhold").rename(self.folder / "elsewhere")
        self.assert_refuses("data is missing")
        (self.data / "settings.json").write_text('{"fullScreen": "yes"}')
        self.assert_refuses("settings.json.*fullScreen")

    def test_a_battle_table_that_cannot_be_read_stops_the_game_at_its_start(self):
        # The battle's tables are read once the first picture is shown, and still before anything is played.
        self.start_display()
        (self.folder / "installed/share/duskhold/GamePlay/Hits/enemies.json").write_text('{"enemy_hit": ')
        result = subprocess.run(self.game, env=self.environment, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        # By then the sound device may have had its say.
        self.assertRegex(result.stderr, r"(\A|\n)duskhold: GamePlay/Hits/enemies\.json: .*\n\Z")

    def test_a_key_and_a_click_quit_the_game(self):
        script = Path(__file__).resolve().with_name("quit_question.play")
        report = self.output_of(BUILD / "duskhold_playtest", script, "--data-dir", self.data)
        x, y = re.search(r"yes_btn is at (\d+) (\d+)", report).groups()

        self.start_display()
        log = self.folder / "log"
        game = self.start(*self.game, "--verbose", stderr=self.enterContext(log.open("w")))
        deadline = time.monotonic() + PATIENCE
        while "HomeScene is ready" not in log.read_text():
            self.assertTrue(game.poll() is None and time.monotonic() < deadline, log.read_text())
            time.sleep(0.2)
        self.assert_refuses("already running")

        window = self.output_of("xdotool", "search", "--name", "^Duskhold$").split()[0]
        self.output_of("xdotool", "windowfocus", "--sync", window, "sleep", "3", "key", "Escape")
        while game.poll() is None:
            self.assertLess(time.monotonic(), deadline, log.read_text())
            time.sleep(2)
            subprocess.run(["xdotool", "mousemove", "--window", window, x, y, "click", "1"], env=self.environment,
                           stderr=subprocess.DEVNULL)
        self.assertEqual(game.returncode, 0, log.read_text())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
