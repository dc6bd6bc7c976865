"""The adventure's battles are fought on the maps of the campaign, in the land of the climb's region: a battle of the
snowy heights keeps its map's plots and roads, and has the ground and the scenery of the snow.

The adventure's tables say which map each battle of the climb is fought on, in every template a season may draw, and
the region it stands in. Where that region's land is not the map's own, the map is dressed again in it, as
`map_decor/map_<stage>_<land>` over `Grounds/world_<w>_map_<m>_<land>`; the battle asks for the dressing of its land
and keeps the map's own without one.
"""
import json
from pathlib import Path

from ..interface.adventure import THEMES
from . import world_1, world_2
from .campaign import dress
from .layout import Terrain

DATA = Path(__file__).resolve().parents[3] / "data/Collection/adventure_mode"
WORLDS = (world_1.LAYOUTS, world_2.LAYOUTS)


def battles():
    """The (stage id, land) of every battle that a season may draw, in order."""
    rows = json.loads((DATA / "adventure_progress.json").read_text())["dataGroups"]
    kinds = json.loads((DATA / "adventure_node_template_config.json").read_text())["dataGroups"]
    templates = next(kind["nodeTemplates"] for kind in kinds if kind["adventureSlotType"] == "Battle")
    fought = set()
    for row in rows:
        for slot in row["details"]:
            if slot["slotType"] == "Battle":
                for template in templates:
                    entries = template["templates"]
                    stage = entries[min(slot["typeValues"][0], len(entries) - 1)]["idTemplate"]
                    fought.add((stage, slot["themeId"]))
    return [(stage, THEMES[theme]) for stage, theme in sorted(fought)]


def draw(folio):
    dressed, lands = {}, {}
    for stage_id, land in battles():
        world, number, stage = stage_id // 100000, stage_id // 1000 % 100, stage_id % 1000
        if WORLDS[world - 1][number - 1].land != land:
            lands[land.name] = land
            dressed.setdefault((world, number, land.name), []).append((stage, stage_id))
    for (world, number, name), stages in sorted(dressed.items()):
        terrain = Terrain(WORLDS[world - 1][number - 1]._replace(land=lands[name]))
        dress(folio, terrain, f"Graphics/Grounds/world_{world}_map_{number}_{name}", stages,
              lambda stage_id, name=name: f"map_{stage_id}_{name}")
