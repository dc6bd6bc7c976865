"""The story tables: what the storyteller can offer on each land, and the values of every story.

Every story has a free version and, unless it has nothing to tune, a rarer version that a video pays for, with
stronger values. An offer is two free stories of one class and one paid one drawn from the same class, so every class
carries both versions of each of its stories, and the paid versions are never of a lower rarity than the free ones.

Values keep to what the texts can show: a silver amount above 1000 would print as an item's name and one above 9999 as
a unit's, while item and unit ids (of the champion's outfit and of the troops that come) print as their names.
"""
from ..lands.catalogue import LANDS

FOLDER = "Collection/story"
COMMON, RARE, EPIC = 0, 1, 2
FREE_VERSION, ADS_VERSION = 1, 2
PERCENT = "%"
NONE = -111111

# By story number: its name in the tables, its rarity when free, the free values, then the paid values (or None for a
# story that has nothing to tune), each a tuple of up to five values a to e, and the unit of the values that are set.
STORIES = {
    1: ("SilverNow", COMMON, (6,), (12,), ""),
    2: ("SilverEveryDay", COMMON, (2,), (4,), ""),
    3: ("ExtraSilverEnemy", COMMON, (2,), (3,), ""),
    5: ("DoubleSilverHouse", COMMON, (2,), (3,), ""),
    6: ("DoubleSilverFarm", COMMON, (2,), (3,), ""),
    7: ("RandomHouseUpgrade", RARE, (2,), (3,), ""),
    8: ("ReduceHouseUpgradeCost", COMMON, (), None, ""),
    # The tooltip shows the towers still to come in the place of b, so b repeats a.
    9: ("BuildRandomTower", RARE, (1, 1), (2, 2), ""),
    10: ("UpgradeRandomTower", RARE, (1,), (2,), ""),
    11: ("Story11", COMMON, (-2,), (-3,), ""),
    12: ("Story12", RARE, (1,), (2,), ""),
    13: ("Story13", COMMON, (-2,), (-3,), ""),
    14: ("Story14", RARE, (1,), (2,), ""),
    15: ("Story15", COMMON, (-2,), (-3,), ""),
    16: ("Story16", COMMON, (-1,), (-2,), ""),
    17: ("Story17", COMMON, (-1,), (-2,), ""),
    18: ("Story18", COMMON, (), None, ""),
    19: ("Story19", RARE, (20, 2), (30, 2), ""),
    20: ("Story20", RARE, (6, 3), (9, 3), ""),
    # A weapon, no value, a mount, a hero and the nights it fights.
    21: ("Story21", RARE, (1003, 0, 3003, 4004, 2), (1009, 0, 3005, 4003, 3), ""),
    # Two kinds of troop and the seconds between their arrivals.
    22: ("Story22", RARE, (21001, 22001, 20), (21004, 22003, 15), ""),
    # How many of each, and the two kinds.
    23: ("Story23", RARE, (2, 21002, 22001), (3, 21003, 22002), ""),
    24: ("Story24", RARE, (5,), (8,), ""),
    25: ("Story25", RARE, (2,), (3,), ""),
    26: ("Story26", RARE, (), None, ""),
    # The level, which nothing reads, and the silver of every dawn.
    27: ("Story27", RARE, (1, 2), (1, 4), ""),
    30: ("Story30", COMMON, (0.2,), (0.35,), PERCENT),
    31: ("Story31", COMMON, (0.25,), (0.4,), PERCENT),
    32: ("Story32", COMMON, (0.15,), (0.25,), PERCENT),
    33: ("Story33", COMMON, (0.2,), (0.3,), PERCENT),
    34: ("Story34", COMMON, (-0.3,), (-0.5,), PERCENT),
    35: ("Story35", COMMON, (0.2,), (0.35,), PERCENT),
    36: ("Story36", COMMON, (0.2,), (0.35,), PERCENT),
    37: ("Story37", COMMON, (0.15,), (0.25,), PERCENT),
    38: ("Story38", COMMON, (-0.2,), (-0.35,), PERCENT),
    39: ("Story39", COMMON, (0.01,), (0.02,), PERCENT),
    40: ("Story40", COMMON, (0.2,), (0.35,), PERCENT),
    41: ("Story41", COMMON, (0.2,), (0.35,), PERCENT),
    42: ("Story42", COMMON, (0.15,), (0.25,), PERCENT),
    43: ("Story43", COMMON, (0.15,), (0.25,), PERCENT),
    44: ("Story44", COMMON, (-0.2,), (-0.35,), PERCENT),
    45: ("Story45", COMMON, (0.01,), (0.02,), PERCENT),
    46: ("Story46", RARE, (0.15,), (0.25,), PERCENT),
    47: ("Story47", RARE, (0.15,), (0.25,), PERCENT),
    48: ("Story48", RARE, (0.1,), (0.2,), PERCENT),
    49: ("Story49", RARE, (-0.15,), (-0.25,), PERCENT),
    50: ("Story50", RARE, (0.01,), (0.015,), PERCENT),
    51: ("Story51", COMMON, (0.25,), (0.4,), PERCENT),
    52: ("Story52", COMMON, (0.2,), (0.35,), PERCENT),
    53: ("Story53", COMMON, (0.15,), (0.25,), PERCENT),
    54: ("Story54", COMMON, (0.15,), (0.25,), PERCENT),
    55: ("Story55", RARE, (-0.1,), (-0.18,), PERCENT),
    56: ("Story56", RARE, (-0.1,), (-0.18,), PERCENT),
    57: ("Story57", RARE, (-0.1,), (-0.18,), PERCENT),
    58: ("Story58", RARE, (-0.1,), (-0.18,), PERCENT),
    59: ("Story59", RARE, (0.1,), (0.15,), PERCENT),
    60: ("Story60", COMMON, (0.25,), (0.4,), PERCENT),
    61: ("Story61", COMMON, (0.25,), (0.4,), PERCENT),
    62: ("Story62", COMMON, (0.15,), (0.25,), PERCENT),
    63: ("Story63", RARE, (-0.3,), (-0.45,), PERCENT),
    64: ("Story64", RARE, (2,), (3,), ""),
    65: ("Story65", RARE, (0.04,), (0.06,), PERCENT),
    67: ("Story67", RARE, (-0.25, 0.02), (-0.35, 0.03), PERCENT),
    70: ("ReduceBarrack", COMMON, (-2,), (-3,), ""),
    71: ("ReduceAchery", COMMON, (-2,), (-3,), ""),
}

# The classes that every land's storyteller draws from, by group, with their weights and the stories of each class.
PURSE = (1, 2, 3, 5, 6, 19, 20)
BUILDERS = (7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 70, 71)
GARRISON = (22, 23, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50)
CHAMPIONS = (21, 30, 31, 32, 33, 34, 59)
RAMPARTS = (24, 25, 26, 27, 51, 52, 53, 54, 60, 61, 62)
HAZARDS = (63, 64, 65, 67, 55, 56, 57, 58)
GROUPS = (
    (1, 4, ((1, 3, PURSE), (2, 2, BUILDERS))),
    (2, 4, ((3, 3, GARRISON), (4, 2, CHAMPIONS), (5, 2, RAMPARTS))),
    (3, 2, ((6, 1, HAZARDS),)),
)
# What each land favours: the weight of a story on that land, where it is not 1. A land's own hazard weighs 3, and a
# story's free and paid versions weigh the same.
LAND_FAVOURS = {
    "meadow": {67: 3, 58: 2, 2: 2},
    "autumn": {64: 3, 6: 2, 5: 2},
    "marsh": {67: 3, 58: 2, 39: 2},
    "desert": {64: 3, 65: 2, 1: 2},
    "snow": {63: 3, 57: 2, 31: 2},
    "ashland": {65: 3, 64: 2, 52: 2},
}


def row(pick, values, unit):
    padded = list(values) + [0] * (5 - len(values))
    made = {"storyPick": pick}
    for letter, value in zip("abcde", padded):
        made[f"{letter}Stat"] = value
        made[f"{letter}Type"] = unit if value else ""
    return made


def versions():
    table = []
    for number, (name, rarity, free, paid, unit) in STORIES.items():
        kept = [{"version": FREE_VERSION, "rarity": rarity, "storyConfigs": [row("Free", free, unit)]}]
        if paid is not None:
            kept.append({"version": ADS_VERSION, "rarity": EPIC, "storyConfigs": [row("Ads", paid, unit)]})
        table.append({"storyType": name, "storyConfigs": kept})
    return table


def entries(stories, favours):
    made = []
    for number in stories:
        name, _, _, paid, _ = STORIES[number]
        weight = favours.get(number, 1)
        for version in (FREE_VERSION, ADS_VERSION) if paid is not None else (FREE_VERSION,):
            made.append({"storyType": name, "index": len(made), "storyWeight": weight, "version": version})
    return made


def themes():
    table = []
    for theme, land in enumerate(LANDS):
        favours = LAND_FAVOURS[land.name]
        groups = []
        for group, weight, classes in GROUPS:
            groups.append({"group": group, "groupWeight": weight, "classList": [
                {"classId": class_id, "classWeight": class_weight, "prefabVisual": f"story_{theme}_{group}_{class_id}",
                 "storySubConfigs": entries(stories, favours)} for class_id, class_weight, stories in classes]})
        table.append({"theme": theme, "storyConfigs": groups})
    return table


def draw(folio):
    folio.document(f"{FOLDER}/story_config", {"dataGroups": themes()})
    folio.document(f"{FOLDER}/story_version_config", {"dataGroups": versions()})
    folio.document(f"{FOLDER}/story_pool_config", {"dataGroups": [{"id": 0, "storyList": list(STORIES)}]})
