"""The skeletons that characters share: on foot, in the saddle, on four legs, on the wing and on wheels."""
from typing import NamedTuple

from kit.palette import GOLD, WOOD, Material
from kit.svg import group, line

from .brush import DARK, IRON, TIMBER, ball, dots, flat, form, oval, stick, trim
from .rig import Bone, Rig, ground_shadow


class Build(NamedTuple):
    """Proportions, measured from the hips."""
    hips: float
    stance: float
    shoulder: tuple
    reach: tuple
    neck: tuple
    limb: float
    fist: float


SLIM = Build(hips=10, stance=4.5, shoulder=(7.5, -12), reach=(11, 3), neck=(1, -17), limb=4.6, fist=3.5)
BURLY = Build(hips=12, stance=8, shoulder=(14, -21), reach=(11, 8), neck=(5, -23), limb=8, fist=5.5)

TUNIC = "M-7-18H8Q11-8 11 1Q0 5-11 1Q-11-8-7-18Z"
ROBE = "M-7-18H8Q11-6 14 8Q0 12-14 8Q-11-6-7-18Z"
RAGS = "M-7-18H8Q11-6 14 9L8 6 4 10-1 6-6 10-9 6-15 9Q-11-6-7-18Z"
BARREL = "M-11-29Q2-33 13-28Q21-20 17-5Q16 4 0 4Q-16 4-17-6Q-21-22-11-29Z"


class Gear(NamedTuple):
    """Something held, with its grip at the origin; `missile` is the shot that leaves it."""
    art: str
    style: str = "slash"
    tilt: float = 18
    missile: str = ""


class Figure(NamedTuple):
    """A two-legged character. The head is drawn around its centre, the body up from the hips."""
    head: str
    body: str
    skin: Material
    sleeve: Material = None
    boots: Material = DARK
    gear: Gear = None
    shield: str = ""
    back: str = ""
    front: str = ""
    build: Build = SLIM


def belt(colour=WOOD.shade, y=-4, buckle=GOLD.base):
    return line(f"M-22 {y - 1}Q0 {y + 2.5} 22 {y - 1}", colour, 3.4) + trim(f"M1 {y - 1.5}h4.4v4.4h-4.4Z", buckle)


def cape(stuff, ragged=False):
    hem = "L-20 24-13 20-10 25-6 20 2 23" if ragged else "Q-9 25 2 22"
    return form(f"M5-2L-3-3Q-13 4-19 19{hem}Z", stuff)


def upper_body(figure, parent, at, legs=()):
    """The bones from the hips up, with `legs` in their place in the drawing order."""
    build, sleeve, gear = figure.build, figure.sleeve or figure.skin, figure.gear
    (x, y), (reach, drop) = build.shoulder, build.reach
    hang = (-build.limb * 0.6, build.limb + 3.5)
    off_arm = stick(f"M0 0L{hang[0]:g} {hang[1]:g}", sleeve.base, build.limb) + ball(*hang, build.fist, figure.skin)
    bones = [Bone("back", "body", (-3, y - 3), figure.back)] if figure.back else []
    bones += [Bone("arm", "body", (x - 1, y), stick(f"M0 0L{reach} {drop}", sleeve.shade, build.limb)), *legs,
              Bone("body", parent, at, figure.body)]
    if figure.front:
        bones.append(Bone("front", "body", art=figure.front))
    bones.append(Bone("hand", "arm", (reach + 1, drop)))
    if gear:
        bones += gear_bones(gear, "hand")
    return bones + [Bone("fist", "hand", art=ball(0, 0, build.fist, figure.skin)),
                    Bone("head", "body", build.neck, group(figure.head, y=-10)),
                    Bone("offArm", "body", (-x, y), off_arm + group(figure.shield, x=hang[0] + 2, y=hang[1] - 2))]


def gear_bones(gear, parent):
    bones = [Bone("weapon", parent, art=gear.art, rotation=gear.tilt)]
    return bones + ([Bone("missile", "weapon", art=gear.missile)] if gear.missile else [])


def boot(figure):
    half, foot = figure.build.limb / 2 + 1, figure.build.hips
    return form(f"M{-half} -2H{half}V{foot - 5}Q{half + 4} {foot - 5} {half + 4} {foot}H{-half}Z", figure.boots,
                depth=1.6)


def legs_of(figure, parent="root"):
    build = figure.build
    return [Bone("farLeg", parent, (build.stance, -build.hips), boot(figure)),
            Bone("leg", parent, (-build.stance, -build.hips + 1), boot(figure))]


def biped(figure, height=56, size=1, floats=False, **motions):
    style = figure.gear.style if figure.gear else "slash"
    gait = "biped_stomp" if figure.build is BURLY else "biped_move"
    usual = {"idle": "float_idle" if floats else "biped_idle", "move": "float_move" if floats else gait,
             "attack": f"biped_{style}", "cast": "biped_cast", "die": "biped_die"}
    bones = upper_body(figure, "root", (0, -figure.build.hips), [] if floats else legs_of(figure))
    return Rig([ground_shadow(figure.build.stance * 2 + 7), *bones], {**usual, **motions}, height, size)


def seated(figure, parent, at):
    """A rider's bones: the near leg hangs over the mount's flank."""
    bones = upper_body(figure, parent, at)
    leg = form("M-5-3H4Q8-1 7 4L6 8Q11 8 11 13H0L0 5Q-6 4-5-3Z", figure.boots, depth=1.8)
    place = next(i for i, bone in enumerate(bones) if bone.name == "body")
    return [*bones[:place], Bone("leg", parent, (at[0] - 1, at[1] + 1), leg), *bones[place:]]


def animal_leg(coat, length, width, foot=DARK, paw=False):
    """Hangs from the hip or the shoulder; it ends in a hoof unless it has a `paw`."""
    top, low, toe = width * 0.75, width / 2, 3.5 if paw else 1.2
    return form(f"M{-top:g} 0Q{-top:g} -6 0-6Q{top:g} -6 {top:g} 0L{low:g} {length - 5}Q{low + toe:g} {length - 4} "
                f"{low + toe:g} {length}H{-low - .5:g}L{-low:g} {length * .5:g}Z", coat,
                flat(f"M-15 {length - 4.5}h30v6h-30Z", foot.base), depth=1.8)


def quadruped(trunk, neck, tail, leg, *, height, level, span=13, neck_at=(14, -5), tail_at=(-20, -5), drop=5,
              load=(), hind=None, neck_behind=False, size=1, **motions):
    """The trunk's centre is `level` above the ground, and the legs start `drop` below that."""
    hind = hind or leg
    bones = [ground_shadow(span + 15)]
    bones += [Bone("tail", "trunk", tail_at, tail)] if tail else []
    bones += [Bone("farHindLeg", "trunk", (-span + 6, drop - 2), hind),
              Bone("farForeLeg", "trunk", (span + 4, drop - 2), leg),
              Bone("hindLeg", "trunk", (-span, drop), hind), Bone("foreLeg", "trunk", (span - 3, drop), leg)]
    torso = [Bone("trunk", "root", (0, -level), trunk), Bone("neck", "trunk", neck_at, neck)]
    bones += [*(reversed(torso) if neck_behind else torso), *load]
    usual = {"idle": "beast_idle", "move": "beast_move", "attack": "beast_bite", "cast": "beast_rear",
             "die": "beast_die"}
    return Rig(bones, {**usual, **motions}, height, size)


def flyer(body, wing, *, height, level, wing_at, far_wing_at, behind=(), before=(), size=1):
    """`wing` spreads to the left of its root; the far one is its mirror image."""
    bones = [ground_shadow(15), Bone("farWing", "body", far_wing_at, group(wing, flip=True, scale=0.85)), *behind,
             Bone("wing", "body", wing_at, wing), Bone("body", "root", (0, -level), body), *before]
    return Rig(bones, {name: f"flyer_{name}" for name in ("idle", "move", "attack", "cast", "die")}, height, size)


def blob(body, height, radius, size=1, extra=(), **motions):
    usual = {"idle": "blob_idle", "move": "blob_move", "attack": "blob_attack", "cast": "blob_attack",
             "die": "blob_die"}
    return Rig([ground_shadow(radius), Bone("body", "root", art=body), *extra], {**usual, **motions}, height, size)


def wheel(radius):
    """Six spokes, so that a third of a turn loops."""
    spokes = "".join(group(line(f"M0 {-radius}V{radius}", WOOD.shade, 1.6), rotate=angle) for angle in (0, 60, 120))
    return (form(oval(0, 0, radius), IRON, depth=0) + dots(TIMBER.base, radius - 3.4, (0, 0))
            + group(spokes, scale=(radius - 4) / radius) + trim(oval(0, 0, 2.6), IRON.light))


def engine(bones, height, axle, radius=10, size=1):
    wheels = [Bone(name, "root", (x, -radius + 1), wheel(radius))
              for name, x in (("wheel", -axle), ("frontWheel", axle))]
    motions = {name: f"engine_{name}" for name in ("idle", "move", "attack", "die")}
    return Rig([ground_shadow(axle + 18), *bones, *wheels], {**motions, "cast": "engine_attack"}, height, size)
