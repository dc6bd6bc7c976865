"""Expands the lessons of `nights.py` into the level table and the three reward tables of the campaign.

Every map has five stages, and every stage a normal, a hard and a nightmare level, listed in that order. Nights grow
from 4 on the first map to 10 at the end; the horde grows with the map, the stage and the night, and a map's last
stage ends with a hard night. Hard and nightmare levels bring stronger enemies, more of them, and challenges.
"""
import json
import random
from pathlib import Path

from ..lands.catalogue import LANDS
from . import world_1, world_2
from .campaign import TUTORIAL_STAGE, open_roads
from .nights import BOSSES, FODDER, KINDS, LESSONS, WEIGHTS

FOLDER = "Collection/gameplay/world_map"
MAPS = world_1.LAYOUTS + world_2.LAYOUTS
STAGES = 5
HARD, NIGHTMARE = 1, 2
GOLD, GEMS, STAMINA, RANDOM_SCROLL = 0, 1, 2, 24
SCROLLS = (14, 15, 16, 17)
# Equipment that first clears hand out, in the order maps reach them; the starter pieces are not among them.
ITEMS = (1001, 2001, 3001, 4001, 1002, 2002, 3002, 4002, 1003, 2003, 3003, 4003, 1004, 2004, 3004, 4004, 1005,
         2005, 3005, 4005, 1006, 2006, 3006, 4006)
ENEMY_STATS = Path(__file__).resolve().parents[3] / "data/Collection/gameplay/enemy/enemy_stat_config.json"
# The challenge that each hard level adds, in turn; nightmare adds the next one as well. Regeneration is left out:
# the challenge table's rows heal a whole health bar and more each second.
CHALLENGES = ("HpUp", "AttackUp", "MoveUp")

# Nights that the general rules leave beyond a player with the gear of the time, by map, stage and difficulty: on
# each listed night the named kind comes at half strength.
THINNED = {(22, 5, NIGHTMARE): {8: "watcher", 9: "wyvern"}, (12, 4, 0): {2: "necromancer"},
           (13, 4, 0): {3: "necromancer"}}
# Stages that the general rules leave within the starting gear from the third map on, by map, stage and difficulty:
# every night of the stage comes this much stronger.
STRENGTHENED = {(10, 2, 0): 1.2}

# The first stage teaches the first days: its silver pays for the castle, and the silver of its first three nights
# for three houses, a tower and the castle's second level. Each night sends its enemies over again, a push at a time,
# as many times as it names.
TUTORIAL_NIGHTS = (
    (8, 2, [("whelp", 4, 0)]),
    (7, 3, [("whelp", 5, 0), ("raider", 2, 0)]),
    (6, 4, [("whelp", 5, 0), ("raider", 3, 0), ("archer", 1, 0)]),
    (0, 4, [("whelp", 6, 0), ("raider", 4, 0), ("archer", 2, 0)]),
)


def nights(ordinal, stage):
    return min(10, 4 + (ordinal - 1) * 5 // 23 + (stage - 1) // 2)


# From the third map on the horde is more than the starting gear holds, so that a player must spend what the first
# clears pay: the maps from the third take this much more, the fourth, whose first stage the starting gear held even
# so, more again, the eighth half as much, and from the ninth, where the enemies' levels have outgrown that gear by
# themselves, none. Hard and nightmare levels, which bring more and stronger enemies of their own, take a share of it.
OUTGROWN = {3: 0.6, 4: 0.8, 5: 0.6, 6: 0.6, 7: 0.6, 8: 0.3}
OUTGROWN_HARDER = 0.7


def outgrown(ordinal, difficulty):
    return 1 + OUTGROWN.get(ordinal, 0) * (1 if difficulty == 0 else OUTGROWN_HARDER)


def strength(ordinal, stage, night, count, difficulty=0):
    """A night's horde in whelps."""
    base = (10 + 1.3 * (ordinal - 1) + 2 * (stage - 1)) * outgrown(ordinal, difficulty)
    grown = base * (1 + 0.4 * night)
    return grown * (1.45 if night == count - 1 else 1)


def taught_before(ordinal):
    return [kind for lesson in LESSONS[:ordinal - 1] for kind in lesson.teach.split()]


def plan(ordinal, stage, rng):
    """Each night as the kinds it is about, with the share of the night's strength each takes."""
    new = LESSONS[ordinal - 1].teach.split()
    known = taught_before(ordinal)
    count = nights(ordinal, stage)
    # A map brings in its kinds one a stage; the first map, whose first stage is the tutorial, lets the archers in late.
    arrivals = dict(zip(new, (1, 2, 4) if ordinal == 1 else range(1, STAGES + 1)))
    arrived = [kind for kind in new if arrivals[kind] < stage]
    newest = next((kind for kind in new if arrivals[kind] == stage), None)
    arriving = arrived + ([newest] if newest else [])
    fodder = [kind for kind in FODDER if kind in known + arriving] or arriving[:1]
    plans = []
    for night in range(count):
        last = night == count - 1
        pool = [kind for kind in arrived + ([newest] if newest else []) + known[-8:] if kind not in BOSSES]
        if last and stage == STAGES:
            kinds = LESSONS[ordinal - 1].finale.split()
            champions = [kind for kind in kinds if kind in BOSSES]
            share = (0.75 - 0.15 * len(champions)) / max(1, len(kinds) - len(champions))
            horde = [(kind, 0.15 if kind in BOSSES else share) for kind in kinds]
            plans.append(horde + [(rng.choice(fodder), 0.25)])
        elif last and newest in BOSSES:
            # A champion arrives at the end of the stage, with an escort.
            plans.append([(newest, 0.5), (rng.choice(pool or fodder), 0.25), (rng.choice(fodder), 0.25)])
        elif newest and newest not in BOSSES and night == 0 and not arrived and not known:
            plans.append([(newest, 1)])
        elif newest and newest not in BOSSES and night < 2 and fodder == [newest]:
            # Nothing came before the very first kind.
            plans.append([(newest, 1)])
        elif newest and newest not in BOSSES and night < 2:
            # The newcomer, a few of them, among what the player can already handle.
            plans.append([(rng.choice([kind for kind in fodder if kind != newest]), 0.75), (newest, 0.25)])
        else:
            lead = newest if newest and newest not in BOSSES and night % 2 == 0 else rng.choice(pool or fodder)
            others = [kind for kind in pool if kind != lead]
            second = rng.choice(others) if others else rng.choice(fodder)
            plans.append([(lead, 0.4), (second, 0.3), (rng.choice(fodder), 0.3)])
    return plans


def wave_entries(kinds, total, points, rng, difficulty, crowd):
    """The spawn entries of a night: each kind on a road of its own as far as the roads go."""
    entries = {}
    start = rng.randrange(len(points))
    roads = {kind: points[(start + turn) % len(points)] for turn, (kind, _) in enumerate(kinds)}
    for kind, share in kinds:
        number = max(1, round(total * share * crowd / WEIGHTS[kind]))
        key = (kind, roads[kind])
        entries[key] = entries.get(key, 0) + number
    return [(kind, number, point) for (kind, point), number in entries.items()]


def spawn_delay(kind, number):
    return 4.0 if WEIGHTS[kind] >= 9 else round(max(0.6, min(2.0, 12 / (number + 5))), 2)


def pushes(count):
    """How many pushes a night comes in. A short stage's nights come as a stream of groups, one after the other, so
    that each night lasts; a long stage has enough nights to last without."""
    return 4 if count <= 4 else 3 if count <= 5 else 2 if count <= 7 else 1


# Seconds between the starts of two pushes of a night, about the time a push takes to arrive and be fought.
PUSH_GAP = 18
# The strength of each push against that of a night that comes at once, by the number of pushes. Each push on its
# own is more than the castle alone kills, so a night of more pushes is surer to be lost by a player who does not
# build.
PUSH_STRENGTH = (1, 0.8, 0.75, 0.7)


def streamed(night, count, stage):
    """How much stronger a night in pushes is than one that comes at once. The first nights, fought by the castle
    and the hero while the first silver goes into houses, and the hard last night of a map, grow less."""
    full = pushes(count) * PUSH_STRENGTH[pushes(count) - 1]
    ramp = 0.3 if night == 0 else 0.6 if night == 1 else 0.5 if night == count - 1 and stage == STAGES else 1
    return 1 + (full - 1) * ramp


def enemy_rows(entries, level, start=0):
    rows = []
    for turn, (kind, number, point) in enumerate(entries):
        rows.append({"enemyId": KINDS[kind], "enemyLevel": level, "spawnNumber": number, "spawnLocation": point,
                     "spawnDelay": spawn_delay(kind, number),
                     "indicatorTime": start + (3.0 if turn == 0 else 1.5)})
    return rows


def health_by_kind():
    """The base health of each kind, by unit id."""
    rows = json.loads(ENEMY_STATS.read_text())["dataGroups"]
    return {row["enemyId"]: next(config["stat"]["statValue"] for config in row["statLevelConfigs"][0]["statConfigs"]
                                 if config["stat"]["statType"] == "Health") for row in rows}


def harden_last_night(rounds, health):
    """Adds to the last night's fodder until it has more health than any night before it."""
    def total(wave):
        return sum(entry["spawnNumber"] * health[entry["enemyId"]] for entry in wave["enemies"])
    last, before = rounds[-1], max(total(wave) for wave in rounds[:-1])
    filler = last["enemies"][-1]
    while total(last) <= before * 1.1:
        filler["spawnNumber"] += 1


def silver_drop(ordinal, stage, night, count):
    return 0 if night == count - 1 else 5 + night // 3 + (ordinal + stage) // 8


def crowd(ordinal, difficulty):
    """How many more enemies a level brings than its normal one. Where nightmare also cuts the silver, it brings
    no more than hard: the four challenges together are enough."""
    return 1.1 if difficulty == NIGHTMARE and scarce_silver(ordinal) else (1, 1.1, 1.2)[difficulty]


def scarce_silver(ordinal):
    return ordinal > 18


def challenges(ordinal, stage, difficulty):
    if difficulty == 0:
        return None
    level = min(5, 1 + (ordinal - 1) // 8 + difficulty - 1)
    turn = (ordinal + stage) % len(CHALLENGES)
    picked = [CHALLENGES[turn]] + ([CHALLENGES[(turn + 1) % len(CHALLENGES)]] if difficulty == NIGHTMARE else [])
    rows = [{"level": level, "challengeId": picked[0]}]
    if difficulty == NIGHTMARE:
        rows.append({"level": level, "challengeId": picked[1] if picked[1] != picked[0] else "MoveUp"})
    if difficulty == NIGHTMARE and scarce_silver(ordinal):
        rows.append({"level": level, "challengeId": "SilverDropDown"})
    return rows


def level(world, number, stage, difficulty, health):
    ordinal = (world - 1) * 12 + number
    normal = world * 100000 + number * 1000 + stage
    stage_id = normal if difficulty == 0 else normal * 10 + difficulty
    rng = random.Random(normal * 7 + difficulty)
    points = open_roads(MAPS[ordinal - 1], stage)
    enemy_level = 1 + (ordinal - 1) * 2 // 3 + (stage - 1) // 2 + (0, 2, 3)[difficulty]
    rounds = []
    # Only the normal form of the first stage is the tutorial; its hard and nightmare forms are levels like any other.
    tutorial = normal == TUTORIAL_STAGE and difficulty == 0
    if tutorial:
        for night, (silver, groups, kinds) in enumerate(TUTORIAL_NIGHTS):
            rows = [row for push in range(groups) for row in enemy_rows(kinds, enemy_level, push * PUSH_GAP)]
            rounds.append({"waveNumber": night, "silverDropMax": silver, "enemies": rows})
        silver_start = 3
    else:
        count = nights(ordinal, stage)
        groups = pushes(count)
        for night, kinds in enumerate(plan(ordinal, stage, random.Random(normal))):
            total = strength(ordinal, stage, night, count, difficulty) * streamed(night, count, stage)
            total *= STRENGTHENED.get((ordinal, stage, difficulty), 1)
            thinned = THINNED.get((ordinal, stage, difficulty), {}).get(night)
            entries = wave_entries(kinds, total, points, rng, difficulty, crowd(ordinal, difficulty))
            entries = [(kind, max(1, number // 2) if kind == thinned else number, point)
                       for kind, number, point in entries]
            rows = []
            for push in range(groups):
                # The night's numbers shared out over its pushes, what does not divide going to the first ones, so
                # that a single heavy enemy still comes once.
                share = [(kind, number // groups + (push < number % groups), point) for kind, number, point in entries]
                rows += enemy_rows([entry for entry in share if entry[1] > 0], enemy_level, push * PUSH_GAP)
            rounds.append({"waveNumber": night, "silverDropMax": silver_drop(ordinal, stage, night, count),
                           "enemies": rows})
        if stage == STAGES:
            harden_last_night(rounds, health)
        silver_start = 6 + ordinal // 3 + stage // 2 + 3 * difficulty
    # A level's theme is its map's land, whose pictures its stories draw on.
    row = {"stageId": stage_id, "theme": LANDS.index(MAPS[ordinal - 1].land), "rateShowNpc": 0 if tutorial else 0.3,
           "ratePower": 0.2 + 0.02 * ordinal, "silverStart": silver_start, "dataRounds": rounds}
    if difficulty:
        row["challengeConfigs"] = challenges(ordinal, stage, difficulty)
    return row


def gold(resource, number):
    return {"resType": "MoneyType", "resId": resource, "resNumber": int(number)}


def world_of(ordinal):
    return (ordinal - 1) // 12 + 1


# Where the copies of a map's piece come from: the first clears and the first-wave bonuses of its normal stages, by
# stage. Three copies fuse into the next rarity, so a map of the first world pays for one fusion of its piece and a
# map of the second world for two.
COPIES_ON_CLEAR = {1: (3,), 2: (1, 3, 5)}
COPIES_ON_FIRST_WAVE = {1: (2, 4), 2: (2, 3, 4)}


def copy_of(ordinal):
    rarity = "Common" if ordinal <= 8 else "Rare"
    return {"resType": "Item", "resId": ITEMS[ordinal - 1], "resNumber": 1, "resRarity": rarity}


# The cards whose fragments the first clears pay, from the stage that opens the cards on: the card of the card lesson
# first, then the rest from the commonest up, so that the rarer ones come with the later maps.
CARD_ORDER = (50005, 50001, 50002, 50003, 50004, 50015, 50016, 50017, 50006, 50007, 50008, 50009, 50018, 50019, 50023, 50010, 50011, 50012, 50013, 50021, 50022, 50024, 50025, 50026, 50039, 50014, 50020, 50028, 50030, 50032, 50033, 50027, 50029, 50031, 50035, 50038, 50040, 50034, 50036, 50037, 50041)
CARDS_FROM_STAGE = 3


def card_of(ordinal, stage, difficulty):
    place = (ordinal - 1) * STAGES + stage - CARDS_FROM_STAGE + 41 * difficulty // 3
    return {"resType": "Card", "resId": CARD_ORDER[place % len(CARD_ORDER)], "resNumber": 3 + 2 * difficulty}


def first_clear(ordinal, stage, difficulty):
    scale = (1, 2, 3)[difficulty]
    rewards = [gold(GOLD, (150 + 40 * ordinal + 30 * stage) * scale), gold(GEMS, (5 + 5 * (stage == STAGES)) * scale),
               gold(RANDOM_SCROLL, (1 + stage // 2) * scale)]
    if difficulty == 0 and stage in COPIES_ON_CLEAR[world_of(ordinal)]:
        rewards.append(copy_of(ordinal))
    if stage == STAGES:
        rewards.append(gold(SCROLLS[ordinal % len(SCROLLS)], 2 * scale))
    if ordinal > 1 or stage >= CARDS_FROM_STAGE:
        rewards.append(card_of(ordinal, stage, difficulty))
    return rewards


def again(ordinal, stage, difficulty):
    scale = (1, 2, 3)[difficulty]
    return [gold(GOLD, (60 + 15 * ordinal + 10 * stage) * scale), gold(RANDOM_SCROLL, scale)]


def rewards(stage_id, ordinal, stage, difficulty, count):
    scale = (1, 2, 3)[difficulty]
    stage_bonus = {"stage": stage_id, "results": [{"stageResult": True, "milestones": [
        {"milestone": 1, "rewards": first_clear(ordinal, stage, difficulty)},
        {"milestone": 2, "rewards": again(ordinal, stage, difficulty)}]}]}
    waves = []
    for wave in range(1, count + 1):
        if wave == count:
            paid = [gold(GEMS, 3 * scale), gold(STAMINA, 3)]
        elif wave % 3 == 0:
            paid = [gold(SCROLLS[(ordinal + wave) % len(SCROLLS)], scale)]
        else:
            paid = [gold(GOLD, (20 + 5 * ordinal + 10 * wave) * scale)]
        if wave == 1 and difficulty == 0 and stage in COPIES_ON_FIRST_WAVE[world_of(ordinal)]:
            paid.append(copy_of(ordinal))
        waves.append({"wave": wave, "milestones": [{"milestone": 1, "rewards": paid}]})
    lose = [{"wave": wave, "rewards": [gold(GOLD, (5 + ordinal) * (wave + 1) * scale)]} for wave in range(count)]
    return stage_bonus, {"stage": stage_id, "results": waves}, {"stage": stage_id, "results": lose}


def draw(folio):
    table, stage_bonus, wave_bonus, lose_bonus = [], [], [], []
    health = health_by_kind()
    for ordinal in range(1, len(MAPS) + 1):
        world, number = world_of(ordinal), (ordinal - 1) % 12 + 1
        for stage in range(1, STAGES + 1):
            for difficulty in (0, HARD, NIGHTMARE):
                row = level(world, number, stage, difficulty, health)
                table.append(row)
                for kept, made in zip((stage_bonus, wave_bonus, lose_bonus),
                                      rewards(row["stageId"], ordinal, stage, difficulty, len(row["dataRounds"]))):
                    kept.append(made)
    folio.document(f"{FOLDER}/world_map_config", {"dataGroups": table})
    folio.document(f"{FOLDER}/stage_reward_bonus", {"dataGroups": stage_bonus})
    folio.document(f"{FOLDER}/wave_reward_bonus", {"dataGroups": wave_bonus})
    folio.document(f"{FOLDER}/wave_lose_reward_bonus", {"dataGroups": lose_bonus})
