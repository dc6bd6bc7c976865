#!/usr/bin/python3
"""Writes the adventure's tables under data/Collection/adventure_mode/ from the plan below.

Usage: adventure_data.py [--check] BUILD

With --check nothing is written: the tables that differ from what it would write are named, and it fails.

The node map is a climb of rows through three regions; each battle row offers three or four battles, and the rows
between offer a chest, a shrine, a shop, a gate or a hero. The battles are fought on the maps of the first world's
campaign stages (the first region's on its first two maps, the second's on the next five, the third's on the last
five), by five nights of their own: the first two, the middle and the last two nights of the stage (of its
hard form in the last third of the climb), from its spawn points, so that they fit the map. The battle's enemies take
the level of the player's furthest campaign stage as it is played. A battle draws its blessings and curses from one
table, and a shrine slot offers a small shrine, for a video, and a big one, for gems. BUILD is the folder
of a build, whose campaign level table this reads. `tests/meta/adventure/adventure_data_test.cpp` checks the rules that
the tables must keep.
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data/Collection/adventure_mode"
TEMPLATES = 3

# One row a line: its region, then its slots left to right. "B" a battle (B! a hard one), "C" a chest, "S" a shrine,
# "$" a shop, "G" a gate, "H" a hero, "." an empty place, "o" a plain place.
PLAN = """
1 . o .
1 B B B
1 B B B
1 C . C
1 B B B
1 . S .
1 B B B!
1 . H .
2 . G .
2 B B B B
2 B B! B
2 . $ .
2 B B B
2 C . C
2 B! B B
2 . S .
2 B B B!
2 . H .
3 . G .
3 B B B
3 B! B
3 B B B
3 C . C
3 B B! B
3 . $ .
3 B B B
3 . S .
3 B! B B!
3 . B! .
3 . H .
"""
KINDS = {"B": "Battle", "B!": "Battle", "C": "Chest", "S": "Shrine", "$": "Shop", "G": "Gate", "H": "Hero",
         ".": "Null", "o": "Normal"}
# The lands of the regions' pictures.
THEMES = {1: 1, 2: 2, 3: 3}

GOLD, GEM, TICKET = 0, 1, 3
SCROLLS = [14, 15, 16, 17]
CARD_BOXES = {1: 600, 2: 601, 3: 602}
EQUIPMENT_BOXES = {1: 500, 2: 501, 3: 502}


def money(kind, number):
    return {"resType": "MoneyType", "resId": kind, "resNumber": number}


def node_map():
    rows, battles, chests, shrines, shops, heroes, gates = [], [], 0, 0, 0, 0, 0
    for order, line in enumerate(PLAN.strip().splitlines(), start=1):
        region, *marks = line.split()
        region = int(region)
        details = []
        for slot, mark in enumerate(marks):
            kind = KINDS[mark]
            values = []
            if kind == "Battle":
                # Blessings and curses grow with the climb; a hard battle draws one more of each.
                hard = mark == "B!"
                values = [len(battles), min(2, region - 1 + hard), min(2, region - 1 + hard), 1 if hard else 0]
                battles.append(region)
            elif kind == "Chest":
                chests += 1
                values = [chests]
            elif kind == "Shrine":
                values = [shrines * 2, shrines * 2 + 1]
                shrines += 1
            elif kind == "Shop":
                values = [shops]
                shops += 1
            elif kind == "Hero":
                values = [heroes]
                heroes += 1
            elif kind == "Gate":
                values = [gates]
                gates += 1
            details.append({"slot": slot, "slotType": kind, "typeValues": values, "themeId": THEMES[region],
                            "decorId": 0 if kind in ("Null", "Normal") else 1 + (order + slot) % 3})
        rows.append({"order": order, "region": region, "details": details})
    return rows, battles, chests, shrines, shops, heroes, gates


# The campaign maps of the first world whose stages each region's battles are fought on. The first region keeps to
# the first two maps, which a player who has just opened the adventure can hold; the later regions ask for the gear
# that the campaign's later maps pay for.
REGION_MAPS = {1: range(1, 3), 2: range(3, 8), 3: range(8, 13)}


def stages_for(battle_regions, levels):
    """For each template, the campaign stage of each battle index: each region climbs steadily through the stages of
    its maps, and each template starts a stage further on."""
    normal = [level["stageId"] for level in levels
              if level["stageId"] < 200000 and level["stageId"] % 1000 >= 3]
    templates = []
    for template in range(1, TEMPLATES + 1):
        ids = []
        for region in sorted(set(battle_regions)):
            pool = [stage for stage in normal if stage // 1000 % 100 in REGION_MAPS[region]]
            count = battle_regions.count(region)
            for index in range(count):
                ids.append(pool[min(len(pool) - 1, (index * len(pool)) // count + template - 1)])
        templates.append({"id": template, "templates": [{"idTemplate": stage} for stage in ids]})
    return templates


def nights(campaign):
    """Five nights of the campaign's level: its first two, the middle one and its last two, renumbered."""
    last = len(campaign) - 1
    picked = sorted({0, 1, last // 2, last - 1, last})
    return [{**campaign[index], "waveNumber": number} for number, index in enumerate(picked)]


# The blessings and curses: (type, option, group, rarity, a, kind of a). A value acts with its sign: a curse that
# weakens is negative, one that strengthens the enemy or raises a price positive, and type 9 takes its silver each
# day. One draw holds one row of a group at most, blessings and curses together, so a battle never both raises and
# lowers one thing.
BLESSINGS = [
    (1, "Bless", 1, 1, 6, ""),        # silver at the start
    (2, "Bless", 2, 1, -1, ""),       # towers cost less until built
    (3, "Bless", 3, 1, 0.15, "%"),    # towers hit harder
    (4, "Bless", 4, 1, 0.15, "%"),    # troops hit harder
    (5, "Bless", 5, 2, -0.15, "%"),   # enemies hit softer
    (7, "Bless", 6, 1, 0.2, "%"),     # the hero hits harder
    (8, "Bless", 7, 1, 0.2, "%"),     # the hero is tougher
    (6, "Curse", 5, 2, 0.2, "%"),     # enemies are tougher
    (9, "Curse", 1, 1, 2, ""),        # silver lost every day
    (10, "Curse", 2, 1, 2, ""),       # towers cost more until built
    (11, "Curse", 3, 1, -0.15, "%"),  # towers hit softer
    (12, "Curse", 4, 1, -0.15, "%"),  # troops hit softer
    (13, "Curse", 6, 1, -0.15, "%"),  # the hero hits softer
    (14, "Curse", 7, 1, -0.2, "%"),   # the hero is frailer
]
# The shrines, one of each type and its id the type's number: (type, price kind, rarity, gems, values).
SHRINES = [
    (1, "Ads", 1, 0, [(0.15, "%")]),                 # the hero's attack
    (2, "Ads", 1, 0, [(0.2, "%")]),                  # the hero's health
    (3, "Ads", 1, 0, [(0.2, "%")]),                  # melee troops' health
    (4, "Gem", 2, 40, [(0.2, "%")]),                 # towers' attack
    (5, "Ads", 1, 0, [(0.25, "%")]),                 # towers' health
    (6, "Ads", 1, 0, [(0.15, "%")]),                 # ranged troops' attack
    (7, "Ads", 1, 0, [(0.15, "%")]),                 # ranged troops' reach
    (8, "Gem", 2, 40, [(0.15, "%"), (0.2, "%")]),    # melee troops' speed and attack
    (9, "Gem", 2, 50, [(1, ""), (4, "")]),           # a silver for every four of the houses' income
    (10, "Gem", 3, 60, [(0.15, "%")]),               # towers' and the castle's attack
    (11, "Gem", 3, 60, [(0.1, "%")]),                # everyone's critical chance
    (12, "Ads", 1, 0, [(5, "")]),                    # silver at the start
    (13, "Gem", 2, 50, [(0.2, "%"), (0.25, "%")]),   # the castle's reach and attack
    (14, "Gem", 3, 60, []),                          # the castle's level in silver every night
]


def values(pairs):
    row = {}
    for letter, (value, kind) in zip("abcd", pairs + [(0, "")] * (4 - len(pairs))):
        row[letter], row[letter + "Type"] = value, kind
    return row


def blessing_rows():
    return [{"id": number, "sortType": group, "rarity": rarity, "type": f"BlessCurse{kind}", "option": option,
             **values([(value, unit)])}
            for number, (kind, option, group, rarity, value, unit) in enumerate(BLESSINGS, start=1)]


def shrine_rows():
    names = ["KingVision", "KingPower", "SharpenSword", "Mighty", "Fortitude", "HonedArrows", "Precision",
             "StrengthTraining", "Thrive", "Powerhouse", "FatalBlow", "GainInterest", "Sovereignty", "Monopoly"]
    return [{"id": kind, "rarity": rarity, "shrineBuffType": names[kind - 1], "gemPrice": gems, "shrineType": price,
             **values(pairs)} for kind, price, rarity, gems, pairs in SHRINES]


def shrine_templates(count):
    """Each shrine slot's small index takes a video shrine and its big one a gem shrine; the templates start at
    different shrines, and a season never offers one shrine twice."""
    small = [kind for kind, price, *_ in SHRINES if price == "Ads"]
    big = [kind for kind, price, *_ in SHRINES if price == "Gem"]
    templates = []
    for template in range(1, TEMPLATES + 1):
        ids = []
        for slot in range(count):
            ids += [small[(slot + 2 * template) % len(small)], big[(slot + 2 * template) % len(big)]]
        templates.append({"id": template, "templates": [{"idTemplate": shrine} for shrine in ids]})
    return templates


def indexed(count, first, template_step):
    return [{"id": template, "templates": [{"idTemplate": first + (template - 1) * template_step + index}
                                           for index in range(count)]}
            for template in range(1, TEMPLATES + 1)]


# The relics, each a row whose id is its type: a stun of every enemy for a seconds; a burn of a of each enemy's
# greatest health a second for b seconds; a of attack and b of health for the hero and the troops for c seconds; a
# clone of the hero with a times its health for b seconds.
RELICS = [
    (1, "AncientDrum", [(3, "")], 30),
    (2, "FireSeal", [(0.04, "%"), (6, "")], 40),
    (3, "JusticeFlag", [(0.3, "%"), (0.3, "%"), (15, "")], 40),
    (4, "KingClone", [(1.5, ""), (20, "")], 60),
]


def relics():
    rows = []
    for relic_id, kind, values, price in RELICS:
        row = {"id": relic_id, "relicType": kind}
        for letter, (value, shown) in zip("abcd", values + [(0, "")] * (4 - len(values))):
            row[letter] = value
            row[letter + "Type"] = shown
        row["gemPrice"] = price
        rows.append(row)
    return rows


# The heroes that the hero nodes of each template award, from the foot of the climb to its summit, and their rarity.
HEROES = {1: [4001, 4003, 4005], 2: [4002, 4004, 4006], 3: [4008, 4010, 4013]}
HERO_RARITIES = ["Rare", "Rare", "Epic"]
X2_REWARD, X2_GATE, HERO_SCROLL = 405, 406, 17


def hero(template, index):
    return {"resType": "Item", "resId": HEROES[template][index], "resNumber": 1,
            "resRarity": HERO_RARITIES[min(index, len(HERO_RARITIES) - 1)], "resLevel": 0}


def pack(pack_id, rewards, options, price=None, sale=1, localize=""):
    """A pack of the shop's tables: rewards as (reward, bonus a map passed), options as (way of paying, limit), and a
    price as (money, amount) for a `Currency` option."""
    row = {"id": pack_id, "rewards": [{"reward": reward, "valueBonus": bonus} for reward, bonus in rewards],
           "purchaseList": [{"purchaseType": kind, "purchaseCount": limit} for kind, limit in options]}
    if price:
        row["idCurrency"], row["currencyNumber"] = price
    row["sale"], row["localize"] = sale, localize
    return row


def relic(relic_id, number):
    return {"resType": "Relic", "resId": relic_id, "resNumber": number}


def node_shops(shops):
    """The wares of each shop id: relics for gems, gold for a video and a box for gold, dearer up the climb."""
    groups = []
    for template in range(1, TEMPLATES + 1):
        for index in range(shops):
            shop_id = (template - 1) * 100 + 1 + index
            tier = index + 1
            first = shop_id * 10
            relics = [(relic(1 + (template + index) % 4, 2), 0), (relic(1 + (template + index + 1) % 4, 1), 0)]
            groups.append({"shopId": shop_id, "pack": [
                pack(first + 1, relics, [("Currency", 1)], (GEM, 70 + 10 * tier), sale=1.3),
                pack(first + 2, [(money(GOLD, 1500 * tier), 100)], [("Ads", 1)]),
                pack(first + 3, [(money(EQUIPMENT_BOXES[tier], 1), 0), (money(SCROLLS[template % 4], 3 * tier), 0)],
                     [("Currency", 2)], (GOLD, 2500 * tier), sale=1.5),
            ]})
    return groups


def passes():
    """The golden pass, the diamond pass, and the diamond pass for holders of the golden one: together never more
    than a double of the battles' rewards and of the videos' speed-ups at the gates."""
    one_press = [("IAP", 1)]
    return [
        {"config": pack(1, [(money(X2_REWARD, 2), 0), (money(GEM, 300), 0)], one_press, sale=5,
                        localize="adventure_golden_pass"), "totalPurchaseConfig": []},
        {"config": pack(2, [(money(X2_REWARD, 2), 0), (money(X2_GATE, 2), 0), (money(GEM, 600), 0)], one_press,
                        sale=6, localize="adventure_diamond_pass"), "totalPurchaseConfig": []},
        {"config": pack(3, [(money(X2_GATE, 2), 0), (money(GEM, 300), 0)], one_press, sale=4,
                        localize="adventure_diamond_pass"), "totalPurchaseConfig": []},
    ]


def hero_packs(heroes):
    """One pack for each hero that a hero node awards: a second copy of the hero, with scrolls and gems."""
    rows = []
    for template in range(1, TEMPLATES + 1):
        for index in range(heroes):
            reward = hero(template, index)
            row = pack(len(rows) + 1, [(reward, 0), (money(HERO_SCROLL, 20 * (index + 1)), 0), (money(GEM, 200), 0)],
                       [("IAP", 1)], sale=4)
            rows.append({**row, "itemId": reward["resId"]})
    return rows


def write_shop(shops, heroes):
    """The adventure's entries of the shop's collection; the other entries stay as they are."""
    path = ROOT / "data/Collection/shop/all_shop_config.json"
    table = json.loads(path.read_text())
    table["shopDict"]["AdventurePackCollection"] = {"dataGroups": node_shops(shops)}
    table["shopDict"]["AdventurePassPackCollection"] = {"dataGroups": passes()}
    table["shopDict"]["AdventureHeroPackCollection"] = {"dataGroups": hero_packs(heroes)}
    put(path, json.dumps(table, indent=2, ensure_ascii=False) + "\n")


# The tables that differ from what would be written, under --check.
STALE = []
CHECKING = "--check" in sys.argv[1:]


def put(path, text):
    if CHECKING:
        if not path.exists() or path.read_text() != text:
            STALE.append(path.relative_to(ROOT))
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write(name, value):
    put(OUT / f"{name}.json", json.dumps({"dataGroups": value}, indent=1) + "\n")


def main():
    build = Path(next(arg for arg in sys.argv[1:] if arg != "--check"))
    levels = json.loads((build / "data/Collection/gameplay/world_map/world_map_config.json").read_text())["dataGroups"]
    by_id = {level["stageId"]: level for level in levels}
    rows, battles, chests, shrines, shops, heroes, gates = node_map()
    battle_templates = stages_for(battles, levels)
    stages = sorted({entry["idTemplate"] for template in battle_templates for entry in template["templates"]})

    write("adventure_progress", rows)
    write("adventure_node_template_config", [
        {"adventureSlotType": "Battle", "nodeTemplates": battle_templates},
        {"adventureSlotType": "Chest", "nodeTemplates": indexed(chests + 1, 1, 100)},
        {"adventureSlotType": "Shrine", "nodeTemplates": shrine_templates(shrines)},
        {"adventureSlotType": "Shop", "nodeTemplates": indexed(shops, 1, 100)},
        {"adventureSlotType": "Hero", "nodeTemplates": indexed(heroes, 1, 100)},
    ])
    # Gates by region: an hour, then three, with a video taking an hour off.
    write("gate_time_config", [
        {"id": 1, "gateTime": 3600, "adsTime": 1, "timeSpeedUpPerAds": 3600, "gemSkipPrice": 40},
        {"id": 2, "gateTime": 10800, "adsTime": 2, "timeSpeedUpPerAds": 3600, "gemSkipPrice": 90},
    ])
    chest_rewards, hero_rewards = [], []
    for template in range(1, TEMPLATES + 1):
        for index in range(chests + 1):
            tier = 1 + index * 3 // (chests + 1)
            # And a relic, a different one from chest to chest.
            chest_rewards.append({"id": (template - 1) * 100 + 1 + index, "rewards": [
                money(GOLD, 1500 * tier), money(SCROLLS[(index + template) % 4], 2 * tier),
                money(CARD_BOXES[tier], 1), relic(1 + (index + template) % len(RELICS), 1)]})
        for index in range(heroes):
            hero_rewards.append({"id": (template - 1) * 100 + 1 + index, "rewards": [hero(template, index)]})
    write("adventure_chest_reward_config", chest_rewards)
    write_shop(shops, heroes)
    write("adventure_hero_reward_config", hero_rewards)

    stage_rewards, adventure_levels, power_levels = [], [], []
    for rank, stage in enumerate(stages):
        tier = 1 + rank * 3 // len(stages)
        stage_rewards.append({"stageId": stage, "rewards": [money(GOLD, 600 + 150 * rank),
                                                             money(SCROLLS[rank % 4], tier)]})
        hard = tier == 3
        source = by_id.get(stage * 10 + 1, by_id[stage]) if hard else by_id[stage]
        level = {key: source[key] for key in ("theme", "rateShowNpc", "ratePower", "silverStart")}
        level["dataRounds"] = nights(source["dataRounds"])
        adventure_levels.append({"stageId": stage, **level, "challengeConfigs": [], "isHard": 1 if hard else 0})
        power_levels.append({"stageId": stage, "level": max(enemy["enemyLevel"] for wave in level["dataRounds"]
                                                            for enemy in wave["enemies"])})
    write("adventure_stage_reward_config", stage_rewards)
    write("adventure_stage_config", adventure_levels)
    write("adventure_level_config", power_levels)
    write("adventure_power_config", [
        {"id": 1, "difficulty": "Easy", "statAtk": 1.0, "statHp": 1.1, "reward": 1.0},
        {"id": 2, "difficulty": "Hard", "statAtk": 1.25, "statHp": 1.4, "reward": 1.5},
    ])
    write("relic/relic_info_config", relics())
    for folder, name, rows in (("blessing", "blessing_curse_config", blessing_rows()),
                               ("shrine_buff", "shrine_info_config", shrine_rows())):
        put(OUT / folder / f"{name}.json", json.dumps({"dataGroups": rows}, indent=1) + "\n")
    put(OUT / "adventure_common_config.json", json.dumps(
        {"dataGroups": {"maxTicket": 5, "diamondSkipStep": 9, "gemEnterDungeonPrice": 30}}, indent=1) + "\n")
    if STALE:
        sys.exit("Not what tools/adventure_data.py writes from this build (run it to rewrite them):\n  "
                 + "\n  ".join(map(str, STALE)))


if __name__ == "__main__":
    main()
