#!/usr/bin/python3
"""Tests the check of the tiers on small trees of sources. Usage: tiers_test.py SOURCE"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(sys.argv[1]) / "tools" / "check_tiers.py"
sys.path.insert(0, str(CHECKER.parent))
import check_tiers  # noqa: E402


def tree(folder, files):
    """Writes each file of `files`, a path from src/ and the includes it holds, under `folder`."""
    for path, includes in files.items():
        file = folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("".join(f'#include "{include}"\n' for include in includes))


class Tiers(unittest.TestCase):
    def test_an_include_goes_down_the_tiers_or_stays_level(self):
        for source, included, allowed in [
            ("engine/ui/widget.cpp", "platform/window.h", True),
            ("core/economy/money_service.cpp", "ui/windows/ui_loader.h", True),
            ("battle/core/damage.cpp", "meta/items/item_service.h", True),
            ("app/start_up.cpp", "battle/flow/views/screen_paused.h", True),
            ("platform/window.cpp", "engine/frame.h", False),
            ("ui/theme/theme.cpp", "meta/items/item_service.h", False),
            ("core/links.cpp", "app/features.h", False),
        ]:
            with self.subTest(source=source, included=included):
                reason = check_tiers.fault(Path(source), Path(included))
                self.assertEqual(reason is None, allowed, reason)

    def test_no_rule_of_a_feature_includes_a_view_of_any_feature(self):
        for source, included, allowed in [
            ("meta/items/item_service.cpp", "meta/items/views/screen_item_upgrade.h", False),
            ("battle/allies/hero/hero_move.cpp", "battle/flow/hud/variable_joystick.h", False),
            ("battle/buildings/building_container.cpp", "battle/buildings/on_map/build_slot.h", False),
            ("battle/enemies/enemy_service.cpp", "battle/core/characters/character_base_view.h", False),
            ("meta/campaign/mode_service.cpp", "battle/buildings/towers/building_tower_view.h", False),
            ("meta/cards/card_catalogue.cpp", "battle/flow/world/damage_text.h", False),
            ("battle/allies/hero/hero_move.cpp", "battle/flow/world/battle_camera.h", False),
            # Views include each other and the rules; a builder puts a record and its views together.
            ("battle/flow/hud/hold_container.cpp", "battle/flow/views/screen_paused.h", True),
            ("battle/buildings/on_map/build_slot.cpp", "battle/flow/hud/variable_joystick.h", True),
            ("battle/buildings/towers/building_tower_view.cpp", "battle/buildings/on_map/silver_tag.h", True),
            ("meta/items/views/screen_item_upgrade.cpp", "meta/items/item_service.h", True),
            ("battle/story/on_map/npc_collision.cpp", "battle/flow/world/chatting.h", True),
            ("battle/flow/world/damage_text.cpp", "battle/flow/battle_world.h", True),
            ("battle/enemies/enemy_templates.cpp", "battle/core/characters/character_base_view.h", True),
            # Only a feature's own files are its views, and only a name that ends in "_view" makes one.
            ("battle/core/units/unit.cpp", "engine/anim/rig_view.h", True),
            ("meta/items/item_service.cpp", "ui/economy/icon_view.h", True),
            ("battle/core/damage.cpp", "battle/flow/stage/preview_wave.h", True),
            ("battle/core/damage.cpp", "battle/flow/stage/view_port.h", True),
            ("engine/ui/widget.cpp", "engine/draw/world/sprite_batch.h", True),
        ]:
            with self.subTest(source=source, included=included):
                reason = check_tiers.fault(Path(source), Path(included))
                self.assertEqual(reason is None, allowed, reason)
                if not allowed:
                    self.assertEqual(reason, "rules never include a view")

    def test_an_include_names_its_file_from_src(self):
        for included in ("../core/links.h", "engine/../core/links.h", "hold_container.h", "tests/support/game.h"):
            with self.subTest(included=included):
                self.assertEqual(check_tiers.fault(Path("battle/flow/hud/top_bar.cpp"), Path(included)),
                                 "includes are written from src/")

    def test_the_command_names_each_fault_by_file_and_line_and_passes_a_sound_tree(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            tree(folder, {
                "engine/frame.h": [],
                "battle/flow/hud/top_bar.h": ["engine/frame.h"],
                "battle/flow/hud/top_bar.cpp": ["battle/flow/hud/top_bar.h", "battle/flow/stage/night.h"],
                "battle/flow/stage/night.h": ["engine/frame.h"],
            })
            sound = subprocess.run([CHECKER, folder], capture_output=True, text=True)
            self.assertEqual((sound.returncode, sound.stderr), (0, ""))

            tree(folder, {
                "battle/flow/stage/night.cpp": ["battle/flow/stage/night.h", "battle/flow/hud/top_bar.h"],
                "platform/clock.cpp": ["engine/frame.h"],
                "scripts/tool.cpp": [],
            })
            (folder / "battle/flow/stage/notes.txt").write_text('#include "battle/flow/hud/top_bar.h"\n')
            broken = subprocess.run([CHECKER, folder], capture_output=True, text=True)
            self.assertNotEqual(broken.returncode, 0)
            self.assertEqual(broken.stderr.splitlines(), [
                "src/battle/flow/stage/night.cpp:2: error: battle/flow/hud/top_bar.h: rules never include a view",
                "src/platform/clock.cpp:1: error: engine/frame.h: platform/ lies below engine/",
                "src/scripts/tool.cpp:1: error: this folder belongs to no tier",
            ])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
