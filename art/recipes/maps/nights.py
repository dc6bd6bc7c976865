"""What each map teaches about the horde: the kinds it brings in, in order, and the kinds its hardest night leans on.

A map's first stages bring in its new kinds one at a time, a few of them among kinds the player already knows;
its later stages mix them with what came before; its fifth stage ends with a hard night. `levels.py` expands
these lessons into every night of every stage.
"""
from typing import NamedTuple

# Unit ids of the horde, by the names a designer uses here.
KINDS = {
    "whelp": 11000, "raider": 11001, "orc": 11002, "skeleton": 11003, "slime": 11004, "skydiver": 11005,
    "captain": 11006, "firebug": 11007, "hulk": 11008, "mole": 11009, "boar": 11010, "slimelet": 11011,
"necromancer": 11103, "archer": 12001, "cultist": 12002, "skirmisher": 12003,
    "raptor": 12004, "mammoth": 12005, "bat": 13001, "blimp": 13002, "wyvern": 13003, "watcher": 13004,
    "catapult": 14001, "ballista": 14101, "ram": 15001, "minotaur": 15002, "wolf": 16001, "ogre": 17001,
    "siege": 17002, "warchief": 17003, "bomber": 18001, "sporeling": 18002, "bloatcap": 18003, "golem": 18004,
    "lich": 19001, "witch": 19002, "drummer": 19003, "knight": 19004,
}

# A captain calls up his own legion, so legionnaires never march in a wave of their own.

# How much of a night's strength one of a kind takes up: about its health against a whelp's, more for kinds that
# hit buildings hard or raise others.
WEIGHTS = {
    "whelp": 1, "raider": 1.8, "orc": 4.3, "skeleton": 1, "slime": 5, "skydiver": 3, "captain": 22, "firebug": 2,
    "hulk": 12, "mole": 3.5, "boar": 4.5, "slimelet": 0.7, "necromancer": 6, "archer": 1.6,
    "cultist": 2.6, "skirmisher": 3, "raptor": 3.5, "mammoth": 40, "bat": 1.3, "blimp": 9, "wyvern": 7,
    "watcher": 8, "catapult": 9, "ballista": 10, "ram": 12, "minotaur": 10, "wolf": 2.5, "ogre": 14, "siege": 26,
    "warchief": 16, "bomber": 2.5, "sporeling": 0.8, "bloatcap": 7, "golem": 28, "lich": 80, "witch": 4,
    "drummer": 7, "knight": 70,
}

# Champions come on the last night of a stage only, and never more than a few.
BOSSES = {kind for kind, weight in WEIGHTS.items() if weight >= 40}

# The kinds that fill out a night around the ones it is about.
FODDER = ("raider", "whelp", "skeleton", "archer")


class Lesson(NamedTuple):
    teach: str
    finale: str


LESSONS = (
    # The first world: from the home meadows through the autumn woods into the marsh.
    Lesson("whelp raider archer", finale="raider archer"),
    Lesson("skeleton slimelet", finale="skeleton raider archer"),
    Lesson("orc firebug", finale="orc firebug archer"),
    Lesson("bat", finale="bat orc raider"),
    Lesson("cultist wolf", finale="wolf cultist orc"),
    Lesson("slime sporeling", finale="slime sporeling firebug"),
    Lesson("skydiver skirmisher", finale="skydiver skirmisher orc"),
    Lesson("mole", finale="mole wolf cultist"),
    Lesson("hulk witch", finale="hulk witch skirmisher"),
    Lesson("catapult bomber", finale="catapult bomber orc"),
    Lesson("boar blimp", finale="boar blimp hulk"),
    Lesson("necromancer lich", finale="lich necromancer skeleton"),
    # The second world: the snowfields and the ashlands.
    Lesson("raptor wyvern", finale="raptor wyvern orc"),
    Lesson("minotaur captain", finale="captain minotaur orc"),
    Lesson("ogre ballista", finale="ogre ballista cultist"),
    Lesson("ram drummer", finale="ram drummer raptor"),
    Lesson("watcher warchief", finale="warchief orc watcher"),
    Lesson("bloatcap mammoth", finale="mammoth bloatcap skirmisher"),
    Lesson("siege golem", finale="siege golem wyvern"),
    Lesson("knight", finale="knight drummer witch"),
    Lesson("", finale="golem catapult blimp"),
    Lesson("", finale="mammoth ogre wyvern"),
    Lesson("", finale="knight siege ballista"),
    Lesson("", finale="lich knight golem warchief"),
)
