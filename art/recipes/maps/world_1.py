"""The first world: from the home meadows through the autumn woods and the marsh to the edge of the desert."""
from ..lands.catalogue import AUTUMN, DESERT, MARSH, MEADOW
from .layout import Layout
from .shapes import blobs, river

# The first minute of the game, on the road of the first map. The barrier is a place and a slope.
TUTORIAL = {"heroStart": (18, -9), "zone": (15, -8), "zoneRadius": 1.6, "barrier": ((5.5, -3.5), 1),
            "enemySpawns": ((8.5, -4.2), (8, -5.6), (9.6, -5.8))}

LAYOUTS = (
    Layout("Greenhollow", MEADOW, "One road and one gate: learn to hold a gap.", (40, 26), (-6, 1),
           clearings="-7,1,12,10 -1,5,9,6",
           water=blobs("13.5,3.5,5.5,3"),
           roads=((1, "20,-9.5 14,-7.5 6,-3.5 0,-1.2 -6,0"), (3, "8,13 6,9.5 1,5 -5,1"), (5, "-20,-11 -15,-7 -7,-1")),
           stages=("house -12,4; house -13,0; house -8,7; house -4,7; tower 2,0.5; tower 0,-4; barrack -5,-5",
                   "gate 8,-4.5; house -15,3; tower -1,1.5",
                   "tower 5,5; archery 1,8",
                   "house -11,8; tower -9,-6",
                   "tower -15,-3; house -17,1")),
)
