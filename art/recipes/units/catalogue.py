"""Writes every character's rig, and the icons and portraits that are made from the same drawings."""
from functools import partial

from kit.palette import BLUE, GOLD, SKIN, STONE, WHITE, material
from kit.svg import ellipse, group, line

from . import coven, garrison, heroes, horde, monsters, mounts, siege
from .brush import NO_GLOW, OUTLINE, ball, burst, clip, flat, form, outlined, oval, stick
from .frames import biped

ICON = 100
CHAMPION = 24001
MIRROR_IMAGE = 23004
# The king's double that a relic calls.
KING_DOUBLE = 29999
# The weapon that each hero is portrayed with, and the colour behind them.
PORTRAITS = {4000: (1000, "#5aa9f5"), 4001: (1009, "#4fd0b5"), 4002: (1004, "#a8ec7a"), 4003: (1002, "#6cc4ea"),
             4004: (1013, "#f58a6a"), 4005: (1003, "#6ff0d8"), 4006: (1006, "#d09bf5"), 4008: (1012, "#c9507a"),
             4010: (1005, "#ff8f9b"), 4013: (1001, "#ffb35e")}


def enemies():
    return dict(sorted({**horde.rigs(), **coven.rigs(), **monsters.rigs(), **siege.rigs()}.items()))


def icon(folio, path, art, height):
    """`height` is roughly how tall the drawing stands above its origin."""
    folio.icon(path, NO_GLOW + art, (-height - 20, -height * 1.3 - 20, 2 * height + 40, height * 1.8 + 40), ICON,
               OUTLINE)


def unit_icon(folio, path, rig):
    height = rig.height * rig.size
    icon(folio, path, rig.pose(without=("shadow", "mound"), outline=min(2.8, 1.1 + height / 60)), height)


def weapon_art(gear):
    """Lies along the icon's diagonal."""
    return group(outlined(gear.art + gear.missile, 1.9), rotate=-42 if gear.style in ("bow", "shoot") else 42)


def splash(figure, gear, colour):
    """The hero on a plinth before a sunburst."""
    light, disc = material(colour), oval(0, -36, 41)
    rays = "".join(group(flat("M0 0L-6-46H6Z", light.light), y=-36, rotate=angle) for angle in range(0, 360, 30))
    backdrop = flat(disc, light.base) + clip(disc, rays) + stick(disc, GOLD.base, 1.6)
    sparks = "".join(flat(burst(x, y, size, size * 0.3, 4), WHITE)
                     for x, y, size in ((-27, -56, 4), (-33, -28, 2.6), (33, -18, 3), (14, -69, 2.4)))
    plinth = (form("M-31 0V5Q0 19 31 5V0Z", STONE, line("M-31 4Q0 17 31 4", GOLD.base, 1.6), depth=2)
              + form(oval(0, 0, 31, 7.5), STONE, depth=0) + ellipse(0, 0, 25, 5.2, BLUE.base, stroke=GOLD.base))
    raised = gear._replace(tilt=-32) if gear.style == "shoot" else gear._replace(tilt=min(gear.tilt, 14))
    hero = group(biped(figure._replace(gear=raised)).pose(outline=1.6), x=-3)
    return group(outlined(backdrop + sparks + plinth, 1.4), hero, scale=4)


def guide_portrait():
    """From the waist up, waving."""
    sleeve = form("M-6-27Q-14-24-17-31L-26-27Q-22-13-6-16Z", BLUE, line("M-17-30L-26-26", GOLD.base, 3.4), depth=1.5)
    fingers = "".join(stick(f"M0 0L{x} {y}", SKIN.base, 1.9) for x, y in ((-5, -5), (-2.4, -7), (.8, -7.2), (5.4, -2)))
    hand = group(fingers, ball(0, 0, 3.7, SKIN), flat(oval(-1.1, -2.6, 2.7, 2), SKIN.base), x=-22.4, y=-31,
                 rotate=-14)
    rig = garrison.guide()
    cape = rig.pose(without=[bone.name for bone in rig.bones if bone.name != "back"], outline=1.2)
    steward = rig.pose(without=("shadow", "back", "leg", "farLeg", "offArm"), outline=1.2)
    return group(cape, outlined(hand + sleeve, 1.2), steward, x=-38, y=42, scale=6)


def draw_troops(folio):
    figures, weapons = heroes.figures(), heroes.weapons()
    for unit, rig in garrison.rigs().items():
        rig.write(folio, f"unit_{unit}")
        unit_icon(folio, f"Graphics/IconTroop/unit_{unit}", rig)
        folio.sprite(f"Graphics/IconTroopPreview/{unit}", rig.pose())
    unit_icon(folio, f"Graphics/IconTroop/unit_{CHAMPION}", biped(figures[4004]._replace(gear=weapons[1000]), 70))
    double = biped(figures[4013]._replace(gear=weapons[1000])).pose(without=("shadow",))
    icon(folio, f"Graphics/IconTroop/unit_{MIRROR_IMAGE}", group(double, x=-13, y=-5, opacity=0.45) + double, 60)
    king = biped(figures[4000]._replace(gear=weapons[1000])).pose(without=("shadow",))
    icon(folio, f"Graphics/IconTroop/unit_{KING_DOUBLE}", group(king, x=13, y=-5, opacity=0.45) + king, 60)


def draw_equipment(folio):
    weapons = heroes.weapons()
    for item, gear in weapons.items():
        heroes.weapon_rig(gear).write(folio, f"weapon_{item}")
        icon(folio, f"Graphics/IconItems/4{item}", weapon_art(gear), 45)
    for item, rig in mounts.rigs().items():
        rig.write(folio, f"mount_{item}")
        icon(folio, f"Graphics/IconItems/4{item}", rig.pose(without=("shadow",)), 65)
    for item, figure in heroes.figures().items():
        heroes.body_rig(figure).write(folio, f"hero_{item}")
        icon(folio, f"Graphics/IconItems/4{item}", outlined(group(figure.head, y=-10), 1.7), 35)
        weapon, colour = PORTRAITS[item]
        folio.picture(f"Graphics/IconHeroSplash/4{item}", splash(figure, weapons[weapon], colour),
                      (-200, -340, 400, 400))


def draw(folio):
    for unit, rig in enemies().items():
        rig.write(folio, f"unit_{unit}")
        unit_icon(folio, f"Graphics/IconEnemy/unit_{unit}", rig)
    draw_troops(folio)
    draw_equipment(folio)
    garrison.soul().write(folio, "hero_soul")
    garrison.guide().write(folio, "guide")
    folio.picture("Graphics/Guide/guide", guide_portrait(), (-240, -420, 480, 420))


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
