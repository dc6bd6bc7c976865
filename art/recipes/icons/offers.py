"""The shop's offers, one picture each: the daily deals, the first-purchase gift and every kind of limited offer.

They stand on the shop's tabs and the home screen's buttons, under Graphics/IconShop/<the family's source tag>, and
on the cards of the offers' packs, under Graphics/IconShopPack/<source tag>_<pack id>: a limited offer's and the gift's
pack wear their family's picture, and each deal a picture of what it holds. The packs are read from the shop's table,
so that a new pack has its picture.
"""
import json
from pathlib import Path

from kit.palette import BLUE, GOLD

from . import things
from .brush import (AMBER, PINK, PURPLE, RED, SKY, SNOW, TEAL, add_icon, at, box, burst, glow, lettering, solid,
                    spark, twinkle)
from .currencies import currencies, gift
from .equipment import ring
from .shop_packs import picture


def tag(stuff, mark):
    """A price tag on its string: the shop's sign for a bargain."""
    shape = "M-30-34H16L40 0L16 34H-30z"
    return solid(shape, stuff, solid("M22-7a7 7 0 1 0 0.1 0z", SNOW, depth=2), depth=5) + at(-12, 0, 0.5, mark)


def stopwatch(face):
    """A limited offer's clock, over what it offers."""
    return (at(0, 10, 0.82, face) + at(28, -26, 0.46, things.hourglass()) + twinkle(-32, -32, 10))


def card_fan():
    card = solid(box(-20, -28, 40, 56, 6), SKY, at(0, 0, 0.5, things.star()), depth=4)
    return at(-16, 4, 1, card, turn=-14) + at(16, 4, 1, card, turn=14) + at(0, 0, 1, card)


def offers():
    return {
        "daily_deal": glow(0, 0, 46, AMBER.light, 0.45) + tag(RED, lettering("%", 0, 14, 56, outline=8))
        + spark(34, -30, 10),
        "first_purchased": glow(0, 0, 48, GOLD.light, 0.5) + gift(PINK, things.star()) + twinkle(34, -34, 12),
        "limited_pack": stopwatch(things.chest(True)),
        "limited_pack_gacha": stopwatch(card_fan()),
        "limited_pack_hero": stopwatch(things.helmet(RED)),
        "limited_pack_login": stopwatch(things.sun()),
        "limited_pack_owned_card": stopwatch(solid(burst(40, 30, 12), PURPLE, at(0, 0, 0.6, ring(TEAL)), depth=4)),
        "limited_pack_watch_ads": glow(0, 0, 46, SKY.light, 0.45) + solid(box(-40, -30, 80, 60, 12), BLUE)
        + solid("M-12-16L18 0L-12 16z", SNOW, depth=2) + at(30, 28, 0.42, things.gem(PINK)) + spark(-32, -34, 10),
    }


SHOP = Path(__file__).resolve().parents[3] / "data" / "Collection" / "shop" / "all_shop_config.json"
# The collection of each family that lists only its first pack, by its source tag.
SINGLE = {"first_purchased": "FirstPurchasedCollection", "limited_pack": "LimitedPackCollection",
          "limited_pack_gacha": "LimitedPackGachaCollection", "limited_pack_hero": "LimitedPackHeroCollection",
          "limited_pack_login": "LimitedPackLoginDayCollection",
          "limited_pack_owned_card": "LimitedPackOwnedCardCollection",
          "limited_pack_watch_ads": "LimitedPackWatchAdsCollection"}
KEYS = (8, 10)


def deal(rewards, rank):
    """A deal's picture: a key as it is, a bundle as an open chest with what it holds, the money packs' heaps for the
    rest; grander as the deal is dearer."""
    kinds = [r["reward"]["resId"] for r in rewards if r["reward"]["resType"] == "MoneyType"]
    money = currencies()
    if len(kinds) == 1 and kinds[0] in KEYS:
        return glow(0, 0, 44, AMBER.light, 0.35 + 0.1 * rank) + at(0, 4, 0.9, money[kinds[0]])
    if len(set(kinds)) > 1:
        places = ((-16, -2, -14), (16, -2, 14), (0, -14, 0))
        held = "".join(at(x, y, 0.34, money[kind], turn=turn) for (x, y, turn), kind in zip(places, kinds))
        return (glow(0, 0, 48, GOLD.light, 0.45) + at(0, 20, 0.82, things.chest(True, coins=False)) + held
                + twinkle(-32, -30, 11) + spark(34, -30, 10))
    return picture(rewards, rank)


def draw(folio):
    icons = offers()
    for name, body in icons.items():
        add_icon(folio, f"Graphics/IconShop/{name}", body)
    shop = json.loads(SHOP.read_text())["shopDict"]
    for source, collection in SINGLE.items():
        for group_ in shop[collection]["dataGroups"]:
            add_icon(folio, f"Graphics/IconShopPack/{source}_{group_['config']['id']}", icons[source])
    for group_ in shop["DailyDealsCollection"]["dataGroups"]:
        for rank, pack in enumerate(group_["pack"]):
            add_icon(folio, f"Graphics/IconShopPack/daily_deal_{pack['id']}", deal(pack["rewards"], min(rank, 3)))
