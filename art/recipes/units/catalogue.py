"""Writes every character's rig, and the icons and portraits that are made from the same drawings."""
from functools import partial

from kit.palette import BLUE, GOLD, INK, STONE, WHITE
from kit.svg import ellipse, group, line

from . import coven, garrison, heroes, horde, monsters, mounts, siege
from .brush import ICE, OUTLINE, burst, clip, flat, form, oval, slab
from .frames import biped

ICON = 128
CHAMPION = 24001
MIRROR_IMAGE = 23004
# The weapon that each hero is portrayed with, and the colour behind them.
PORTRAITS = {4000: (1000, "#ffd45e"), 4001: (1009, "#ffd45e"), 4002: (1004, "#a8ec7a"), 4003: (1002, "#a5e6fa"),
             4004: (1013, "#fff0b0"), 4005: (1003, "#6ff0d8"), 4006: (1006, "#d09bf5"), 4008: (1012, "#ff9a2e"),
             4010: (1005, "#ff8f9b"), 4013: (1001, "#7cbcf8")}


def enemies():
    return dict(sorted({**horde.rigs(), **coven.rigs(), **monsters.rigs(), **siege.rigs()}.items()))


def icon(folio, path, art, height):
    """`height` is roughly how tall the drawing stands above its origin."""
    folio.icon(path, art, (-height - 20, -height * 1.3 - 20, 2 * height + 40, height * 1.8 + 40), ICON, OUTLINE)


def unit_icon(folio, path, rig):
    height = rig.height * rig.size
    icon(folio, path, rig.pose(without=("shadow", "mound"), outline=max(OUTLINE, height / 30)), height)


def weapon_art(gear):
    """Lies along the icon's diagonal."""
    return group(gear.art, gear.missile, rotate=-40 if gear.style in ("bow", "shoot") else 40, stroke_width=1.9)


def splash(figure, gear, colour):
    rays = "".join(flat(burst(0, -34, outer, inner, 14, turn), colour, opacity=0.22)
                   for outer, inner, turn in ((49, 30, 0), (43, 30, 13))) + flat(oval(0, -34, 31), WHITE, opacity=0.25)
    plinth = (form("M-29 0V5Q0 19 29 5V0Z", STONE, line("M-29 4Q0 17 29 4", GOLD.base, 1.6), depth=2)
              + form(oval(0, 0, 29, 7.5), STONE, depth=0) + ellipse(0, 0, 23, 5.2, BLUE.base, stroke=GOLD.base))
    hero = biped(figure._replace(gear=gear)).pose(outline=1.6)
    return group(rays, plinth, hero, scale=4, stroke_width=1.4)


def guide_portrait():
    """From the waist up, waving."""
    art = garrison.guide().pose("talk", 0.3, without=("shadow", "leg", "farLeg"), outline=1.3)
    return group(clip(slab(-60, -100, 120, 94), art), y=36, scale=6)


def draw_troops(folio):
    figures, weapons = heroes.figures(), heroes.weapons()
    for unit, rig in garrison.rigs().items():
        rig.write(folio, f"unit_{unit}")
        unit_icon(folio, f"Graphics/IconTroop/unit_{unit}", rig)
        folio.sprite(f"Graphics/IconTroopPreview/{unit}", rig.pose())
    unit_icon(folio, f"Graphics/IconTroop/unit_{CHAMPION}", biped(figures[4004]._replace(gear=weapons[1000]), 70))
    double = biped(figures[4013]._replace(gear=weapons[1000])).pose(without=("shadow",))
    icon(folio, f"Graphics/IconTroop/unit_{MIRROR_IMAGE}", group(double, x=-13, y=-5, opacity=0.45) + double, 60)


def draw_equipment(folio):
    weapons = heroes.weapons()
    for item, gear in weapons.items():
        heroes.weapon_rig(gear).write(folio, f"weapon_{item}")
        icon(folio, f"Graphics/IconItems/4{item}", weapon_art(gear), 45)
    for item, rig in mounts.rigs().items():
        rig.write(folio, f"mount_{item}")
        icon(folio, f"Graphics/IconItems/4{item}", rig.pose(without=("shadow",)), 65)
    for item, figure in heroes.figures().items():
        rig = heroes.body_rig(figure)
        rig.write(folio, f"hero_{item}")
        icon(folio, f"Graphics/IconItems/4{item}", rig.pose(without=("leg", "back", "arm", "fist", "offArm"), outline=2), 50)
        weapon, colour = PORTRAITS[item]
        folio.picture(f"Graphics/IconHeroSplash/4{item}", splash(figure, weapons[weapon], colour), (-200, -340, 400, 400))


def draw(folio):
    for unit, rig in enemies().items():
        rig.write(folio, f"unit_{unit}")
        unit_icon(folio, f"Graphics/IconEnemy/unit_{unit}", rig)
    draw_troops(folio)
    draw_equipment(folio)
    garrison.soul().write(folio, "hero_soul")
    garrison.guide().write(folio, "guide")
    folio.picture("Graphics/Guide/guide", guide_portrait(), (-200, -460, 460, 460))


def line_up():
    """A posing function for everyone. The heroes take the mounts and the weapons in turn."""
    rigs = {**enemies(), **garrison.rigs(), "guide": garrison.guide(), "soul": garrison.soul()}
    poses = {str(name): rig.pose for name, rig in rigs.items()}
    figures, steeds = list(heroes.figures().values()), list(mounts.rigs().values())
    for i, (item, gear) in enumerate(heroes.weapons().items()):
        sockets = {"saddle": heroes.body_rig(figures[i % len(figures)]), "hand": heroes.weapon_rig(gear)}
        poses[f"weapon_{item}"] = partial(pose_hero, steeds[i % len(steeds)], sockets, gear.style)
    return poses


def pose_hero(mount, sockets, style, motion, t):
    return mount.pose(f"attack_{style}" if motion == "attack" else motion, t, sockets)
