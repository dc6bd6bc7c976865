"""Turns each layout into what the game loads: five stage maps with their decor and terrain, a ground and an island."""
import math

from kit.svg import circle, ellipse, flat, group, rect

from ..lands.catalogue import LANDS, WAR_TOTEM
from . import shapes, world_1, world_2
from .grid import CELL
from .ground import PIXELS, Painter, plant
from .island import ISLAND_BOX, island
from .layout import LANE, LayoutError, Terrain
from .town import Town

WORLDS = (world_1.LAYOUTS, world_2.LAYOUTS)
FOLDER = "GamePlay/Maps"
TUTORIAL_STAGE = 101001


def xy(point):
    return [round(point[0], 2), round(point[1], 2)]


def open_roads(layout, stage):
    """The numbers of the roads, and so of the spawn points, that a stage uses."""
    return [index for index, (first, _) in enumerate(layout.roads) if first <= stage]


def building_rows(town, stage, castle_opens_plots):
    plots = [plot for plot in town.plots if plot.stage <= stage]
    numbers = {plot: number for number, plot in enumerate(plots)}
    rows = []
    for plot in plots:
        links = {}
        for level, other in plot.opens if castle_opens_plots or plot is not town.castle else ():
            if other in numbers:
                links.setdefault(level, []).append(numbers[other])
        rows.append({"unitId": plot.unit, "gId": numbers[plot], "pos": [plot.x, plot.y, 0],
                     "localScale": [plot.slope, 1, 1], "localEuler": [0, 0, 0],
                     "linkingBuildings": [{"level": level, "gIdList": links[level]} for level in sorted(links)]})
    return rows


def hazard_places(terrain, stage):
    """Three places on the roads in use, well apart, away from the castle and off the bridges, whose decks would hide
    a burning cone."""
    places = []
    roads = [[point for point in terrain.roads[index] if terrain.within(*point, 3)
              and math.dist(point, terrain.layout.castle) > 5 and not terrain.grid.has(terrain.decks, *point)]
             for index in open_roads(terrain.layout, stage)]
    for turn in range(3):
        road = roads[turn % len(roads)]
        places.append(road[int(len(road) * (0.6, 0.25, 0.9)[turn // len(roads)])])
    return places


def stage_map(town, stage, stage_id):
    terrain = town.terrain
    return {"theme": LANDS.index(terrain.layout.land),
            "dataList": building_rows(town, stage, stage_id != TUTORIAL_STAGE),
            "spawnPoints": [{"id": index, "pos": xy(terrain.spawns[index])}
                            for index in open_roads(terrain.layout, stage)],
            "storyCharacters": [xy(place) for place in town.story_characters],
            "pointTowers": [xy(place) for place in town.story_towers],
            "pointAreaEffect": [xy(place) for place in hazard_places(terrain, stage)]}


def tutorial(town):
    """The hero rides in along the first road, through the zone and the fight, to a barrier at the village gate."""
    script = world_1.TUTORIAL
    (x, y), slope, steps, _ = town.shortest_wall(*script["barrier"])
    for place in (script["heroStart"], script["zone"], *script["enemySpawns"]):
        if not town.grid.has(town.terrain.open, *place):
            raise LayoutError(town.layout, f"the tutorial uses blocked ground at {place}")
    ends = [xy((x + i, y + i * slope / 2)) for i in (steps[0] - 1, steps[-1] + 1)]
    return {"heroStart": xy(script["heroStart"]), "zone": xy(script["zone"]), "zoneRadius": script["zoneRadius"],
            "barrierFrom": ends[0], "barrierTo": ends[1], "enemySpawns": [xy(place) for place in script["enemySpawns"]]}


def batches(rows):
    """Scenery for the spawners, a spawner by picture."""
    grouped = {}
    for picture, x, y, scale in rows:
        batch = grouped.setdefault(picture, {"templates": [], "positions": [], "scales": []})
        batch["templates"].append(picture)
        batch["positions"].append([x, y])
        batch["scales"].append([scale, scale])
    return list(grouped.values())


def totems(terrain, stage):
    for index in open_roads(terrain.layout, stage):
        road = terrain.roads[index]
        for offset in (LANE + 0.2, -LANE - 0.2):
            x, y = shapes.side(road, offset)[road.index(terrain.spawns[index]) + 1]
            if not terrain.grid.has(terrain.wet, x, y):
                yield WAR_TOTEM, round(x, 2), round(y, 2), 1


CHAPTER_BOX = (-260, -230, 520, 460)
# The sky behind each world's chapters: morning over the first, evening over the second.
CHAPTER_SKIES = {1: ("#8fd0ff", "#d8f1ff", "#fff4c2"), 2: ("#ffa86e", "#ffd9a6", "#fff0c9")}


def chapter(diorama, world):
    """A chapter pack's picture: the map's island floating under its world's sky, in a gilded frame."""
    high, low, sun = CHAPTER_SKIES[world]
    frame = rect(-250, -220, 500, 440, "#c98a1e", radius=40, stroke="#5b3413", stroke_width=8)
    sky = rect(-232, -202, 464, 404, high, radius=28) + flat("M-232 40H232V174Q232 202 204 202H-204Q-232 202-232 174z", low)
    glow = circle(140, -120, 58, sun, opacity=0.9) + circle(140, -120, 84, sun, opacity=0.35)
    clouds = "".join(ellipse(x, y, 54, 18, "#ffffff", opacity=0.8) for x, y in ((-150, -140), (-60, -168), (60, -60)))
    return frame + sky + glow + clouds + group(diorama, y=20, scale=0.92)


def stage_id_of(world, number, stage):
    return world * 100000 + number * 1000 + stage


def dress(folio, terrain, ground, stages, decor_name):
    """Paints the terrain's ground in its land as `ground`, and writes the decor of each stage of `stages`, ground and
    scenery, as `decor_name(stage id)`."""
    layout, (width, height) = terrain.layout, terrain.layout.size
    wide, high = (side * PIXELS for side in terrain.extent)
    painter = Painter(terrain)
    folio.picture(ground, painter.paint(), (-wide // 2, -high // 2, wide, high), scale=1)
    shine = painter.shine()
    if shine:
        folio.picture(ground + "_shine", shine, painter.shine_box(), scale=1)
    scenery = batches((layout.land.picture(piece), *place) for piece, *place in plant(terrain))
    for stage, stage_id in stages:
        folio.document(f"{FOLDER}/map_decor/{decor_name(stage_id)}", {
            "land": layout.land.name, "ground": ground, **({"shine": ground + "_shine"} if shine else {}),
            "cameraMin": xy((-width / 2 - 1, -height / 2 - 1.5)),
            "cameraMax": xy((width / 2 + 1, height / 2 + 2.5)), "scenery": scenery + batches(totems(terrain, stage))})


def draw_map(folio, world, number, layout):
    if [first for first, _ in layout.roads] != sorted(first for first, _ in layout.roads):
        raise LayoutError(layout, "roads must be listed in the order in which they open")
    terrain = Terrain(layout)
    town, (width, height) = Town(terrain), layout.size
    stages = [(stage, stage_id_of(world, number, stage)) for stage in range(1, len(layout.stages) + 1)]
    dress(folio, terrain, f"Graphics/Grounds/world_{world}_map_{number}", stages, lambda stage_id: f"map_{stage_id}")
    diorama = island(town, number)
    folio.picture(f"Graphics/IconMaps/island_world_{world}_map_{number}", diorama, ISLAND_BOX)
    folio.picture(f"Graphics/ChapterPack/chapter_{world * 1000 + number}", chapter(diorama, world), CHAPTER_BOX,
                  scale=1)
    if world == 1:
        folio.picture(f"Graphics/IconMaps/island_map_{number}", diorama, ISLAND_BOX, scale=1)
    blocked = {"origin": xy((-width / 2, -height / 2)), "cellSize": CELL, "width": round(width / CELL),
               "height": round(height / CELL), "rows": terrain.grid.text(terrain.open, width, height)}
    for stage, stage_id in stages:
        folio.document(f"{FOLDER}/map_loader/map_{stage_id}", stage_map(town, stage, stage_id))
        folio.document(f"{FOLDER}/map_astar/map_{stage_id}_astar", blocked)
        if stage_id == TUTORIAL_STAGE:
            folio.document(f"{FOLDER}/map_tutorial", tutorial(town))


def draw(folio):
    folio.document(f"{FOLDER}/map_astar/map_astar_default", {
        "origin": xy((-32, -20)), "cellSize": CELL, "width": 128, "height": 80, "rows": ["." * 128] * 80})
    for world, layouts in enumerate(WORLDS, 1):
        for number, layout in enumerate(layouts, 1):
            draw_map(folio, world, number, layout)
