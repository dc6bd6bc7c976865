"""What the adventure's passes carry for the rest of the season: the double spoils of its battles and the swift gates
whose videos take off twice the wait."""
from kit.palette import GOLD

from . import things
from .brush import AMBER, ICE, RED, SKY, add_icon, at
from .plates import medal

GOLDEN, DIAMOND = AMBER, ICE


def doubled(picture, stuff):
    """A thing on a medal, twice: the amount that a cell writes beside it is the factor."""
    return medal(stuff, at(-12, -4, 0.62, picture) + at(12, 8, 0.7, picture))


def pass_card(stuff, jewel):
    """A pass: a ticket of its metal with its jewel set in it."""
    return (things.scroll(at(0, 2, 0.5, things.crown(stuff, jewel)), stuff)
            + at(30, 28, 0.42, things.gem(jewel)))


def draw(folio):
    add_icon(folio, "Graphics/IconCurrency/currency_icon_405", doubled(things.chest(coins=True), AMBER))
    add_icon(folio, "Graphics/IconCurrency/currency_icon_406", doubled(things.hourglass(GOLD), SKY))
    add_icon(folio, "Graphics/IconAdventurePass/pass_1", medal(AMBER, pass_card(GOLDEN, RED)))
    for number in (2, 3):
        add_icon(folio, f"Graphics/IconAdventurePass/pass_{number}", medal(SKY, pass_card(DIAMOND, SKY)))
