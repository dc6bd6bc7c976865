"""The adventure's relics, each on a gold-rimmed medal of its colour: the drum that stuns, the seal that burns, the
flag that strengthens and the double of the king."""
from kit.palette import GOLD, WHITE
from kit.svg import flat, line, oval, path

from . import things
from .brush import AMBER, DUSK, GREEN, ORANGE, RED, SKY, TIMBER, add_icon, at, bar, box, solid, spark
from .plates import medal


def drum():
    """A war drum with its lacing, and the two sticks crossed over it."""
    top = oval(0, -14, 34, 11)
    body = "M-34-14V20Q-34 32 0 32Q34 32 34 20V-14z"
    lacing = line("M-30-8L-16 26L-2-8L12 26L26-8", GOLD.base, 3.2)
    rings = line("M-34-8Q-34 3 0 3Q34 3 34-8M-34 18Q-34 29 0 29Q34 29 34 18", GOLD.shade, 3)
    sticks = (bar("M-36-44L-6-20", TIMBER.base, 6) + solid(oval(-38, -46, 6), TIMBER, depth=2)
              + bar("M36-44L6-20", TIMBER.base, 6) + solid(oval(38, -46, 6), TIMBER, depth=2))
    return (solid(body, RED, lacing, rings) + solid(top, AMBER, flat(oval(-6, -17, 18, 5), WHITE, opacity=0.5), depth=2)
            + sticks + spark(-40, -10, 7) + spark(40, -2, 6))


def fire_seal():
    """A wax seal pressed with a flame, still smouldering."""
    rim = "M0-40Q14-44 22-34Q36-34 38-20Q48-10 40 4Q46 18 34 26Q32 40 16 40Q4 48-8 40Q-24 44-30 32Q-44 26-40 12" \
          "Q-48-2-38-14Q-40-30-26-34Q-16-44 0-40z"
    return (solid(rim, RED, flat(oval(0, 0, 27), RED.shade)) + path(oval(0, 0, 27), stroke_width=3)
            + at(0, 2, 0.5, things.flame()) + at(26, -34, 0.34, things.flame()))


def justice_flag():
    """A banner with the sword of justice on it."""
    emblem = at(8, -13, 0.42, things.sword(turn=0))
    return at(2, 0, 1, things.banner(SKY, emblem)) + spark(34, 26, 7) + spark(-40, 20, 5)


def double():
    """The king and, behind him, his golden double."""
    ghost = at(-16, 4, 0.78, things.helmet(GOLD, AMBER)) + at(-16, -30, 0.4, things.crown(AMBER))
    king = at(14, 10, 0.86, things.helmet(GOLD)) + at(14, -26, 0.46, things.crown())
    return ghost + flat(box(-44, -44, 58, 88, 20), WHITE, opacity=0.12) + king + spark(-38, -34, 7)


def relics():
    """By relic id, which is its type's number."""
    return {
        1: medal(ORANGE, drum()),
        2: medal(RED, fire_seal()),
        3: medal(GREEN, justice_flag()),
        4: medal(DUSK, double()),
    }


def draw(folio):
    for number, body in relics().items():
        add_icon(folio, f"Graphics/IconRelics/{number}", body)
    add_icon(folio, "Graphics/IconStatistic/icon_relics", drum())
