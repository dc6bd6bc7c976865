"""A character as bones and drawings: written out as a rig for the game, or posed as one picture."""
from typing import NamedTuple

from kit.svg import element, group, shadow

from .brush import OUTLINE, outlined
from .motions import MOTIONS

REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1}


class Bone(NamedTuple):
    name: str
    parent: str
    at: tuple = (0, 0)
    art: str = ""
    rotation: float = 0


def ground_shadow(radius):
    return Bone("shadow", None, art=shadow(radius, radius * 0.38))


def shrunk(bones, share):
    """The bones of a passenger who is drawn smaller than what carries him."""
    return [bone._replace(at=(bone.at[0] * share, bone.at[1] * share),
                          art=bone.art and group(bone.art, scale=share)) for bone in bones]


def sample(track, t):
    """A track's value at `t`, eased as the game eases it."""
    for (start, first), (end, second) in zip(track, track[1:]):
        if t <= end:
            share = max(0, (t - start) / (end - start))
            return first + (second - first) * share * share * (3 - 2 * share)
    return track[-1][1]


class Rig(NamedTuple):
    """`bones` run back to front. All is drawn at a handy size and enlarged by `size`; outlines keep their weight."""
    bones: list
    motions: dict
    height: float
    size: float = 1

    def drawing(self, bone, outline=OUTLINE):
        return group(outlined(bone.art, outline / self.size), scale=self.size)

    def lacking(self, *names):
        return self._replace(bones=[bone for bone in self.bones if bone.name not in names])

    def write(self, folio, name):
        rows = []
        for bone in self.bones:
            row = {"name": bone.name, "parent": bone.parent, "position": [round(v * self.size, 2) for v in bone.at]}
            if bone.rotation:
                row["rotation"] = bone.rotation
            if bone.art:
                row["picture"] = f"Graphics/Units/{name.removeprefix('unit_')}/{bone.name}"
                folio.sprite(row["picture"], self.drawing(bone), reach=round(90 * self.size))
            rows.append(row)
        folio.document(f"Graphics/Rigs/{name}",
                       {"height": round(self.height * self.size), "bones": rows, "motions": self.motions})

    def pose(self, motion="idle", t=0, sockets=None, without=(), outline=OUTLINE):
        """The whole figure as SVG. `sockets` maps a bone's name to the rig attached there."""
        tracks = MOTIONS[self.motions[motion]]
        bones = {bone.name: bone for bone in [Bone("root", None), *self.bones]}

        def placed(name, art):
            bone = bones[name]
            now = {**REST, **{key: sample(track, t) for key, track in tracks.get(name, {}).items()}}
            x, y = bone.at[0] * self.size + now["x"], bone.at[1] * self.size + now["y"]
            art = element("g", art, opacity=None if now["alpha"] == 1 else float(now["alpha"]),
                          transform=f"translate({x:.2f} {y:.2f}) rotate({bone.rotation + now['rotation']:.1f}) "
                                    f"scale({now['scaleX']:.3f} {now['scaleY']:.3f})")
            return placed(bone.parent, art) if bone.parent else art

        layers = []
        for bone in self.bones:
            if bone.name in (sockets or {}):
                inner = {name: rig for name, rig in sockets.items() if name != bone.name}
                layers.append(placed(bone.name, sockets[bone.name].pose(motion, t, inner, without, outline)))
            elif bone.art and bone.name not in without:
                layers.append(placed(bone.name, self.drawing(bone, outline)))
        return "".join(layers)
