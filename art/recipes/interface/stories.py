"""The story events' pictures on screen: the card frame of each rarity on the pick screen, the scroll of the stories
button and the icon of the stories tab in the list of the battle's sources."""
from kit.palette import GOLD, INK, WHITE, WOOD
from kit.svg import group, line, path

from ..icons.brush import (AMBER, GREEN, GREY, PAPER, PURPLE, RED, SKY, add_icon, at, box, dot, flat, glow,
                           solid, spark, within)

# The colours of the rarities, from Common to Divine, as the cards have them.
RARITIES = (GREY, GREEN, SKY, PURPLE, AMBER, RED)
# As large as the card at 1280 x 720; the rim keeps its size when the card is squeezed or stretched, and the jewel
# is a picture of its own.
WIDTH, HEIGHT = 300, 440
RIM = (40, 46, 40, 40)


def card_frame(rarity, stuff):
    """Parchment in a frame of the rarity's colour, under a jewel; the rarer, the more gold."""
    outer = box(3, 8, WIDTH - 6, HEIGHT - 11, 22)
    page = box(20, 27, WIDTH - 40, HEIGHT - 47, 12)
    body = flat(box(3, 13, WIDTH - 6, HEIGHT - 11, 22), INK, opacity=0.3) + solid(outer, stuff, depth=4)
    body += within(page, flat(page, PAPER.shade), flat(box(20, 31, WIDTH - 40, HEIGHT - 51, 12), PAPER.base),
                   glow(WIDTH / 2, 120, 110, stuff.light, 0.5))
    body += path(page) + line(box(10, 15, WIDTH - 20, HEIGHT - 25, 17), stuff.light, 3, opacity=0.8)
    if rarity >= 3:
        body += "".join(dot(x, y, 5, GOLD.base) + dot(x - 1, y - 1, 1.8, WHITE)
                        for x in (12, WIDTH - 12) for y in (18, HEIGHT - 11))
    return body


def jewel(rarity, stuff):
    """Set in gold at the top of the frame; the rarest shine."""
    stone = solid(box(-17, -13, 34, 26, 9), stuff, depth=3) + flat(box(-10, -8, 11, 6, 3), WHITE, opacity=0.7)
    body = solid(box(-34, -8, 68, 16, 8), GOLD, depth=2) + stone
    if rarity >= 4:
        body += spark(26, -12, 7, GOLD.light) + spark(-27, 9, 5, GOLD.light)
    return body


def scroll():
    """A rolled story, half open, tied with a ribbon."""
    sheet = "M-30-34H22Q32-34 32-24V30H-20Q-30 30-30 20Z"
    body = (solid(sheet, PAPER, depth=4)
            + "".join(line(f"M-18 {y}H{18 if y < 6 else 8}", WOOD.base, 4, opacity=0.6) for y in (-20, -8, 4, 16))
            + solid("M-38-40Q-38-46-30-46H24Q32-46 32-38Q32-30 24-30H-30Q-38-30-38-40Z", PAPER, depth=3)
            + solid("M-28 24Q-28 18-20 18H34Q42 18 42 26Q42 34 34 34H-20Q-28 34-28 24Z", PAPER, depth=3))
    ribbon = solid("M8-4L22 6 18 20 8 10-2 20-6 6Z", RED, depth=2) + dot(8, 6, 5, GOLD.base)
    return body + ribbon + spark(30, -42, 7, GOLD.light)


def draw(folio):
    for rarity, stuff in enumerate(RARITIES):
        folio.picture(f"Graphics/StoryCard/card_frame_{rarity}",
                      group(card_frame(rarity, stuff), x=-WIDTH / 2, y=-HEIGHT / 2),
                      (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT), scale=1.5, border=RIM)
        folio.picture(f"Graphics/StoryCard/card_jewel_{rarity}", jewel(rarity, stuff), (-40, -20, 80, 40), scale=2)
    add_icon(folio, "Graphics/Theme/glyph_scroll", scroll())
    add_icon(folio, "Graphics/IconStatistic/icon_stories", at(-6, 4, 0.9, scroll()))
