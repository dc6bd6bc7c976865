"""What the stories bring onto the field: the four hazards of the roads in each land's own colours, the ring where
the storyteller's troops come through, and the arrival of the champion.

A hazard is drawn for a radius of one unit and stays until the battle ends, so every piece of it loops; it must read
at night as well as by day, and each carries a light of its own.
"""
from typing import NamedTuple

from kit.palette import INK, WHITE, Material, material, mix
from kit.svg import ellipse, group, line, path, shadow

from ..lands.catalogue import LANDS
from .areas import FLAT, circle, ripple
from .happenings import GROUND, pillar, twinkles
from .parts import (AREA, PICTURES, BLUE, DUST, FADE, FADE_IN_OUT, FIRE, GOLD, ICE, PLAGUE, POP, SHRINK, SMOKE, Hue, burst,
                    debris, delayed, flash, glow, keep, lamp, motes, publish, puffs, raised, ring, rising, rush, show,
                    sparks, stream, wave)


class Tint(NamedTuple):
    """How a land colours the hazards laid on it."""
    poison: Hue
    scorch: str
    crust: str
    frost: str
    rock: Material


def tints():
    """By the land's place in the catalogue, which is a level's theme."""
    bog, sand, ash = Hue("#e2ffb0", "#8fd05a", "#4f8a4a"), Hue("#fff2a8", "#c8d04a", "#8a8a30"), Hue(
        "#f0c8ff", "#a8d05a", "#6a4a8a")
    lands = {
        "meadow": Tint(PLAGUE, "#5c4a2c", "#6a3a2c", "#dff2ff", None),
        "autumn": Tint(PLAGUE, "#6a4a2a", "#7a3a24", "#e6f4ff", None),
        "marsh": Tint(bog, "#3f4a34", "#5a3a30", "#d8f4ee", None),
        "desert": Tint(sand, "#8a5a34", "#8a3a24", "#f4fbff", None),
        "snow": Tint(Hue("#e8fff0", "#8fdcb0", "#3f8a78"), "#6a6a8a", "#5a3a48", "#ffffff", None),
        "ashland": Tint(ash, "#3a2c3a", "#2c1c2c", "#d8d0ff", None),
    }
    return [lands[land.name]._replace(rock=material(mix(land.cliff.base, "#3a2a3a", 0.4))) for land in LANDS]


def poison(tint):
    """A low green fog that creeps about its patch, with bubbles that burst and the odd grinning skull."""
    hue = tint.poison
    return (keep("splat", 4, colors=hue.dark, alpha=(0.35, 0.45, 0.35), scale=(0.95, 1.02, 0.95), **FLAT)
            + circle(hue, 0.3)
            + stream("puff", 9, (2.2, 3), colors=[hue.base, hue.dark], radius=(0, AREA - 6), flatten=0.5,
                     drift=[0, -6], size=(1.1, 1.7), scale=(0.4, 1, 1.1), alpha=[(0, 0), (0.3, 0.55), (1, 0)],
                     turn=(-30, 30))
            + rising("blister", 6, AREA - 8, colors=hue.light, life=1.1, rise=22, size=1.2)
            + rising("skull", 1, AREA - 14, colors=hue.light, life=1.6, rise=30, size=0.9)
            + lamp(hue, 70, 0.35))


def hail(tint):
    """A patch of sky that pelts the road: the shadow of its cloud, frost on the ground, and stones of ice that fall
    slantwise, shatter and bounce."""
    fall = {"x": [(0, -16), (1, 0)], "y": [(0, -46), (1, 0)], "alpha": [(0, 0), (0.2, 1), (0.92, 1), (1, 0)]}
    stones = stream("shard", 34, (0.32, 0.4), radius=(0, AREA - 6), flatten=0.5, turn=(108, 112), size=(0.7, 1),
                    keeps_size=True, **fall)
    streaks = stream("streak", 10, (0.3, 0.36), colors=ICE.light, radius=(0, AREA - 6), flatten=0.5, turn=(-70, -70),
                     size=(0.6, 0.9), keeps_size=True, **fall)
    splinters = stream("chip", 14, (0.3, 0.4), colors=ICE[:2], radius=(0, AREA - 6), flatten=0.5, speed=(30, 70),
                       gravity=260, drift=[0, -70], scale=SHRINK, size=(0.4, 0.7), keeps_size=True)
    return (keep("rim", 2, colors=INK, alpha=(0.45, 0.55, 0.45), **FLAT)
            + keep("cracks", 3, colors=tint.frost, alpha=0.45, scale=0.8, **FLAT) + circle(ICE, 0.45)
            + stream("puff", 2, (1.2, 1.6), colors=[WHITE, ICE.light], radius=(0, AREA), flatten=0.5, drift=[16, -4],
                     size=(0.7, 1), scale=(0.4, 1), alpha=[(0, 0), (0.3, 0.2), (1, 0)])
            + streaks + stones + splinters + lamp(ICE, 60, 0.3))


def lava(tint):
    """Molten rock welling through a crust of the land's own earth: it glows, bubbles, spits and smokes."""
    return (keep("splat", 3, colors=tint.crust, alpha=0.85, scale=(1.04, 1, 1.04), **FLAT)
            + keep("splat", 2, colors=[FIRE.dark, FIRE.base, FIRE.dark], scale=0.78, alpha=0.95, **FLAT)
            + keep("cracks", 1.6, colors=[FIRE.light, FIRE.base, FIRE.light], scale=0.7, additive=True, **FLAT)
            + keep("rim", 2, colors=tint.scorch, alpha=0.45, scale=1.12, **FLAT)
            + rising("blister", 5, AREA - 12, colors=FIRE.light, life=0.8, rise=8, size=1.1, flatten=0.5)
            + rising("flame", 7, AREA - 10, colors=[FIRE.light, FIRE.base], life=0.7, rise=34, size=0.9)
            + rising("ember", 6, AREA - 10, life=1, rise=60, size=0.5)
            + stream("puff", 2, (1.6, 2.2), colors=SMOKE[::-1], radius=(0, AREA - 8), drift=[6, -40], size=(0.7, 1.1),
                     scale=(0.3, 1, 1.2), alpha=[(0, 0), (0.2, 0.45), (1, 0)], y=-18)
            + lamp(FIRE, 110, 0.75))


def cone_rock(rock):
    """The cone itself, of the land's own rock: its sides split by glowing seams, fire in its mouth."""
    body = "M-30 0Q-20-22-9-50Q0-56 9-50Q20-22 30 0Q0 12-30 0z"
    shade = "M4-52Q12-40 30 0Q16 6 6 6Q14-22 4-52z"
    seams = line("M-14-8L-8-22L-12-30M10-14L6-28L12-38M-2-2V-14", FIRE.base, 3.2)
    mouth = ellipse(0, -51, 9, 3.6, FIRE.dark, stroke_width=2.5) + ellipse(0, -51, 5, 1.8, FIRE.light, stroke="none")
    return (shadow(34, 12, 0, 2) + path(body, rock.base, stroke="none") + path(shade, rock.shade, stroke="none")
            + line("M-20-8Q-12-30-6-46", rock.light, 3) + seams + line("M-14-8L-8-22L-12-30", FIRE.light, 1.2)
            + path(body, stroke_width=3) + mouth)


def cone(tint):
    """The ring of scorched earth round the burning cone, which flares as it waits for someone to tread near."""
    return (keep("rim", 2, colors=tint.scorch, alpha=(0.45, 0.6, 0.45), **FLAT) + circle(FIRE, 0.3)
            + keep("runes", colors=FIRE.base, alpha=0.5, spin=-12, scale=0.85, **FLAT))


def cone_prop(theme):
    """The cone itself, which stands as tall wherever its ring reaches, burning at its mouth."""
    return (keep(f"story_cone_{theme}", colors=WHITE, layer="Standing")
            + raised(50, rising("flame", 8, 6, colors=[FIRE.light, FIRE.base], life=0.6, rise=30, size=0.9))
            + raised(50, rising("ember", 5, 5, life=1, rise=56, size=0.4))
            + raised(58, stream("puff", 2, (1.4, 1.8), colors=SMOKE[::-1], radius=(0, 5), drift=[8, -36],
                                size=(0.5, 0.8), scale=(0.3, 1), alpha=[(0, 0), (0.2, 0.5), (1, 0)]))
            + raised(36, lamp(FIRE, 90, 0.7)))


def cone_blast():
    """Whoever comes too near the cone is thrown off their feet."""
    return (wave(FIRE.light, AREA, 0.45, 7, **FLAT) + puffs([FIRE.light, FIRE.base, FIRE.dark, SMOKE.base], 12, 160, 0.6,
                                                            0.9, drift=[0, -12])
            + sparks(FIRE, 14, 320, 0.45) + debris("ember", 10, 90, 0.7, 190)
            + burst("star", 6, 0.7, colors=GOLD[:2], speed=(60, 110), drag=3, size=0.7, scale=SHRINK, spin=(-200, 200),
                    y=-30)
            + flash(FIRE, 70, 0.35))


def gathering():
    """The storyteller's ring, where troops of the road come through each night."""
    return (keep("sigil", colors=BLUE.light, alpha=(0.55, 0.8, 0.55), spin=14, scale=0.9, **GROUND)
            + keep(ring(AREA * 0.95), colors=GOLD.base, thickness=3, **GROUND)
            + rising("sparkle", 4, AREA - 10, colors=[GOLD.light, BLUE.light], life=1.1, rise=40, size=0.7,
                     flatten=0.5)
            + lamp(BLUE, 60, 0.4))


def arrival():
    """One troop stepping out of the ring."""
    return (pillar(BLUE, 0.55, 0.7) + wave(GOLD.light, 30, 0.4, 4, **GROUND)
            + raised(24, twinkles(GOLD, 8, 150, 0.6, 0.9)))


def display():
    """The champion coming back for a new day: a banner of light, a ring of dust and a shower of gold."""
    return (pillar(GOLD, 1.2, 1.5) + wave(WHITE, 60, 0.5, 6, **GROUND)
            + puffs(DUST[:2], 12, 100, 0.8, 1, radius=30, flatten=0.5, drift=[0, -10])
            + show("banner", 1.4, y=[(0, -20), (0.3, -70), (1, -80)], scale=rush(0.4, 1.3, 0.3), alpha=FADE_IN_OUT)
            + delayed(0.3, raised(40, twinkles(GOLD, 16, 320, 0.9, 1.3)))
            + show(glow(120), 1.4, colors=GOLD.base, layer="Light", alpha=FADE_IN_OUT))


def tower_rest():
    """Over a story's tower that has felled its share for the night: a crescent and a sleepy z on a dusk disc."""
    return (shadow(10, 4, 0, 14) + ellipse(0, 0, 12, 12, "#352e54", stroke_width=2.5)
            + path("M2-8A8 8 0 1 0 8 4A6 6 0 0 1 2-8z", GOLD.base, stroke_width=1.6)
            + line("M4-6h5l-5 5h5", WHITE, 2))


def draw(folio):
    folio.sprite("Graphics/Story/tower_rest", tower_rest(), reach=30, scale=3)
    effects = {}
    for theme, tint in enumerate(tints()):
        effects[f"story_poison_{theme}"] = poison(tint)
        effects[f"story_hail_storm_{theme}"] = hail(tint)
        effects[f"story_lava_{theme}"] = lava(tint)
        effects[f"story_exploding_cone_{theme}"] = cone(tint)
        effects[f"story_exploding_cone_prop_{theme}"] = cone_prop(theme)
        folio.sprite(f"{PICTURES}story_cone_{theme}", cone_rock(tint.rock), reach=100, scale=3)
    effects["story_cone_blast"] = cone_blast()
    effects["story_gathering"] = gathering()
    effects["story_arrival"] = arrival()
    effects["display"] = display()
    publish(folio, effects)
