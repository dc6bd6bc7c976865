"""The pictures of the shop's money packs: a heap that grows with the pack's rank in its list, of what the pack holds.

The packs are read from the shop's table, so that a new pack has its picture: the gem, gold and stamina windows'
packs under Graphics/IconShopPack/<family>_<id>, the raw packs under Graphics/IconRawPack/Icon_raw_gem_<id>.
"""
import json
from pathlib import Path

from kit.palette import GOLD, WOOD
from kit.svg import group

from . import things
from .brush import PINK, SKY, TEAL, add_icon, at, glow, spark, twinkle

SHOP = Path(__file__).resolve().parents[3] / "data" / "Collection" / "shop" / "all_shop_config.json"
GOLD_ID, GEM_ID, STAMINA_ID = 0, 1, 2


def heap(thing, count, spread=30, size=0.5):
    """`count` of a thing in rows that narrow upwards, the front row lowest."""
    rows, left = [], count
    width = 1
    while left > 0:
        rows.append(min(width, left))
        left -= rows[-1]
        width += 1
    rows.reverse()
    parts = []
    for depth, row in enumerate(reversed(rows)):
        y = 26 - depth * spread * 0.62
        for i in range(row):
            x = (i - (row - 1) / 2) * spread
            parts.append(at(x, y, size, thing))
    return "".join(reversed(parts))


def gems(rank):
    gem = things.gem(PINK)
    if rank == 0:
        return at(-14, 8, 0.62, gem, turn=-12) + at(18, 14, 0.5, gem, turn=14) + twinkle(24, -20, 10)
    if rank == 1:
        return things.pouch(SKY, at(0, 14, 0.42, gem)) + at(30, 30, 0.36, gem, turn=12)
    if rank == 2:
        return (at(0, 10, 0.92, things.chest(True, coins=False)) + heap(gem, 3, 26, 0.34)
                + twinkle(28, -30, 12))
    return (glow(0, 0, 48, PINK.light, 0.5) + at(0, 14, 0.96, things.chest(True, coins=False))
            + at(0, -6, 1, heap(gem, 6, 22, 0.3)) + twinkle(-30, -30, 12) + spark(32, -24, 10))


def coins(rank):
    coin = things.coin()
    if rank == 0:
        return things.pouch()
    if rank == 1:
        return at(-10, 8, 0.9, things.coin_stack()) + at(22, 18, 0.44, coin)
    if rank == 2:
        return things.chest(True) + twinkle(28, -28, 11)
    return (glow(0, 0, 48, GOLD.light, 0.5) + at(-30, 12, 0.6, things.coin_stack(count=5))
            + at(30, 12, 0.6, things.coin_stack(count=5)) + at(0, 6, 0.86, things.chest(True))
            + at(0, -30, 0.4, things.crown()))


def stamina(rank):
    flask = things.flask(SKY)
    bolt = things.bolt(TEAL)
    if rank == 0:
        return flask
    if rank == 1:
        return things.badged(flask, bolt)
    if rank == 2:
        return at(-16, 4, 0.8, flask, turn=-10) + at(18, 8, 0.8, flask, turn=10) + at(0, 24, 0.5, bolt)
    return (glow(0, 0, 48, TEAL.light, 0.5) + at(-24, 6, 0.72, flask, turn=-12) + at(24, 6, 0.72, flask, turn=12)
            + at(0, -2, 0.8, flask) + at(0, 26, 0.56, bolt) + spark(30, -30, 10))


def bundle(kinds, rank):
    parts = [at(-22, 10, 0.56, things.coin_stack()), at(22, 12, 0.5, things.gem(PINK)), at(0, 22, 0.42, things.bolt(TEAL))]
    body = "".join(parts[: max(2, len(kinds))])
    if rank == 0:
        return at(0, 2, 0.94, things.pouch(WOOD, "")) + at(0, 8, 0.7, body)
    return (glow(0, 0, 48, GOLD.light, 0.45) + at(0, 14, 0.96, things.chest(True, coins=False)) + at(0, -8, 0.8, body)
            + twinkle(-30, -30, 11) + spark(32, -26, 10))


def starter():
    return (glow(0, 0, 48, GOLD.light, 0.55) + at(0, 14, 1, things.chest(True)) + at(-26, -22, 0.42, things.gem(PINK))
            + at(0, -34, 0.5, things.crown()) + at(28, -20, 0.36, things.star()) + spark(-34, 8, 10))


def picture(rewards, rank):
    kinds = [r["reward"]["resId"] for r in rewards if r["reward"]["resType"] == "MoneyType"]
    if len(set(kinds)) > 1:
        return bundle(kinds, rank)
    if kinds and kinds[0] == GEM_ID:
        return gems(rank)
    if kinds and kinds[0] == STAMINA_ID:
        return stamina(rank)
    return coins(rank)


def draw(folio):
    shop = json.loads(SHOP.read_text())["shopDict"]
    for collection, family in (("GemPackCollection", "gem_pack"), ("GoldPackCollection", "gold_pack"),
                               ("StaminaPackCollection", "stamina_pack")):
        for rank, group_ in enumerate(shop[collection]["dataGroups"]):
            pack = group_["config"]
            add_icon(folio, f"Graphics/IconShopPack/{family}_{pack['id']}", picture(pack["rewards"], min(rank, 3)))
    for group_ in shop["StarterPackCollection"]["dataGroups"]:
        add_icon(folio, f"Graphics/IconShopPack/starter_pack_{group_['config']['id']}", starter())
    for raw in shop["RawPackCollection"]["dataGroups"]:
        count = len(raw["pack"])
        for rank, pack in enumerate(raw["pack"]):
            # The last pack of a group is always its grandest.
            shown = 3 if rank == count - 1 and count > 1 else min(rank, 2)
            add_icon(folio, f"Graphics/IconRawPack/Icon_raw_gem_{pack['id']}", picture(pack["rewards"], shown))
