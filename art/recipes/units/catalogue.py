"""Writes every character's rig and icons."""
from . import horde


def enemies():
    return dict(sorted(horde.rigs().items()))


def draw(folio):
    for unit, rig in enemies().items():
        rig.write(folio, f"unit_{unit}")


def line_up():
    return {str(unit): rig.pose for unit, rig in enemies().items()}
