"""How characters move. A blow lands at t = 0.5; looping motions end where they begin."""


def keys(*values):
    """Keys from alternating times and values."""
    return [list(pair) for pair in zip(values[::2], values[1::2])]


def loop(*values):
    """Evenly spaced keys that return to the first."""
    return [[round(i / len(values), 4), value] for i, value in enumerate(values + values[:1])]


def blow(windup, strike, rest=0):
    """A slow wind-up, a snap that arrives at the strike, a short hold and the recovery."""
    return keys(0, rest, .32, windup, .4, windup, .5, strike, .64, strike, 1, rest)


def recoil(aim, kick, rest=0):
    return keys(0, rest, .25, aim, .5, aim, .57, kick, 1, rest)


def held(value, rest=0):
    return keys(0, rest, .3, value, .75, value, 1, rest)


def turn(track, **others):
    return {"rotation": track, **others}


def squash(track):
    """Scales height by the track and width against it, so that the bulk stays the same."""
    return {"scaleY": track, "scaleX": [[t, round(1 + (1 - value) * 0.8, 3)] for t, value in track]}


FADE = keys(0, 1, .7, 1, 1, 0)
LOOSED = keys(0, 1, .5, 1, .51, 0, .85, 0, 1, 1)
NO_SHADOW = {"shadow": {"alpha": keys(0, 1, .5, 1, 1, 0)}}
FLAP = {"wing": turn(loop(22, -38)), "farWing": turn(loop(-22, 38))}
FAST_FLAP = {"wing": turn(loop(22, -38, 22, -38)), "farWing": turn(loop(-22, 38, -22, 38))}
DRAWN = {"missile": {"x": keys(0, 0, .42, -8, .48, -8, .5, 6, .52, 0), "alpha": LOOSED},
         "weapon": {"scaleX": keys(0, 1, .45, 1.25, .52, .85, .62, 1.08, .75, 1)}}
STRIDE = {"leg": turn(loop(38, -38), y=loop(0, -3, 0, 0)), "farLeg": turn(loop(-38, 38), y=loop(0, 0, 0, -3))}

# The blows move only the upper body, so riders share them with those on foot.
BLOWS = {
    "slash": {"body": turn(blow(-13, 17), x=blow(-2, 5)), "head": turn(blow(-4, -5)), "hand": turn(blow(22, 48)),
              "arm": turn(blow(-72, 28), x=blow(3, 2), y=blow(-7, 0)), "offArm": turn(blow(-20, 35)),
              "back": turn(blow(-6, 16))},
    "smash": {"body": turn(blow(-18, 24), x=blow(-3, 5), **squash(blow(1.08, .9, 1))), "head": turn(blow(-8, -4)),
              "arm": turn(blow(-85, 12), x=blow(3, 2), y=blow(-11, 0)), "hand": turn(blow(25, 36)),
              "offArm": turn(blow(-25, 35)), "back": turn(blow(-8, 20))},
    "thrust": {"body": turn(blow(-10, 14), x=blow(-4, 7)), "arm": turn(blow(25, -25), x=blow(-7, 6)),
               "hand": turn(blow(55, 85)), "head": turn(blow(5, -9)), "offArm": turn(blow(-15, 40))},
    "bow": {"body": turn(recoil(-9, 4)), "arm": turn(recoil(-38, -32), x=recoil(6, 7)), "hand": turn(recoil(30, 24)),
            "offArm": turn(recoil(-85, -30), x=keys(0, 0, .15, 9, .45, 2, .57, -2, 1, 0)), "head": turn(recoil(3, -3)),
            **DRAWN},
    "shoot": {"body": turn(recoil(3, -12), x=recoil(1, -4)), "arm": turn(recoil(-22, -34), x=recoil(2, -3)),
              "hand": turn(recoil(20, 18)), "head": turn(recoil(5, -4)), "offArm": turn(recoil(-65, -50)),
              "missile": {"alpha": LOOSED}},
    "staff": {"body": turn(blow(-10, 12), y=blow(-2, 0)), "arm": turn(blow(-55, -12), x=blow(0, 4)),
              "hand": turn(blow(32, 45)), "offArm": turn(blow(55, -30)), "head": turn(blow(-6, 2)),
              "back": turn(blow(-4, 14))},
    "throw": {"body": turn(blow(-17, 18), x=blow(-3, 4)), "arm": turn(blow(-70, 5), y=blow(-8, 0)),
              "hand": turn(blow(105, 45)),
              "weapon": {"alpha": LOOSED}, "offArm": turn(blow(-50, 40))},
}
CAST = {"body": turn(held(-7), y=held(-3), **squash(keys(0, 1, .3, .92, .5, 1.12, .75, 1.05, 1, 1))),
        "arm": turn(held(-55), x=held(3), y=held(-4)), "hand": turn(held(58)), "offArm": turn(held(115)),
        "head": turn(held(-10)), "back": turn(keys(0, 0, .3, 14, .5, 26, .7, 12, 1, 0))}
BREATHE = {"body": squash(loop(1, .96)), "head": turn(loop(-1.5, 2), y=loop(0, .7)), "arm": turn(loop(-3, 4)),
           "offArm": turn(loop(4, -3)), "back": turn(loop(0, 5))}
TOPPLE = {"root": turn(keys(0, 0, .12, 8, .45, -88, .56, -80, .66, -86), x=keys(0, 0, .5, 10),
                       y=keys(0, 0, .25, -14, .45, -5, .56, -8, .66, -5), alpha=FADE),
          "head": turn(keys(0, 0, .3, 18, .55, -14)), "arm": turn(keys(0, 0, .35, -80, .6, 30)),
          "offArm": turn(keys(0, 0, .35, 90, .6, 20)), "leg": turn(keys(0, 0, .4, -45, .65, -8)),
          "farLeg": turn(keys(0, 0, .45, -65, .7, -20)), **NO_SHADOW}
# Many keys, since the easing between two would make a wheel stop and start.
WHEELS = {name: turn([[i / 20, i * 6] for i in range(21)]) for name in ("wheel", "frontWheel")}

MOTIONS = {
    **{f"biped_{style}": tracks for style, tracks in BLOWS.items()},
    "biped_idle": BREATHE,
    "biped_move": {"root": {"y": loop(0, -3.5, 0, -3.5)}, "body": turn(loop(8, 4, 8, 4)), **STRIDE,
                   "head": turn(loop(-2, -6, -2, -6)), "arm": turn(loop(12, -16)), "hand": turn(loop(-8, 8)),
                   "offArm": turn(loop(-26, 26)), "back": turn(loop(10, 22, 10, 22))},
    "biped_stomp": {"root": turn(loop(-3, 3), y=loop(0, -2.5, 0, -2.5)), "body": squash(loop(.95, 1.02, .95, 1.02)),
                    **STRIDE, "head": turn(loop(3, -3)), "arm": turn(loop(9, -9)), "offArm": turn(loop(-16, 16)),
                    "back": turn(loop(4, 12, 4, 12))},
    "biped_cast": CAST,
    "biped_die": TOPPLE,
    "biped_talk": {**BREATHE, "head": turn(loop(-4, 4, -2, 5)), "offArm": turn(loop(20, 75, 45, 80))},
    "biped_drum": {"body": squash(loop(1, .92, 1, .92)), "arm": turn(loop(-70, 20, -70, 20)),
                   "hand": turn(loop(0, 60, 0, 60)), "offArm": turn(loop(10, -95, 10, -95)),
                   "head": turn(loop(-7, 7, -7, 7))},
    "float_idle": {**BREATHE, "root": {"y": loop(-3, -8)}},
    "float_move": {"root": turn(loop(6, 8), y=loop(-4, -7)), "back": turn(loop(12, 22)), "offArm": turn(loop(25, 35))},
    "rider_move": {"body": turn(loop(7, 1), y=loop(0, -2)), "head": turn(loop(-5, 1)), "arm": turn(loop(5, -8)),
                   "back": turn(loop(18, 36)), "leg": turn(loop(8, -6))},
    "rider_die": {"body": turn(keys(0, 0, .4, -35)), "head": turn(keys(0, 0, .4, -20)),
                  "arm": turn(keys(0, 0, .3, -70, .6, 40))},
    "weapon_still": {},
    "weapon_lowered": {"missile": {"alpha": keys(0, 0, 1, 0)}, "weapon": turn(keys(0, 16, 1, 16), x=keys(0, 1, 1, 1))},
    "weapon_draw": DRAWN,
    "weapon_fire": {"missile": {"alpha": LOOSED}, "weapon": {"x": recoil(0, -3)}},

    "beast_idle": {"trunk": {"y": loop(0, 1)}, "neck": turn(loop(-2, 4)), "tail": turn(loop(-7, 9)), **BREATHE},
    "beast_move": {"trunk": turn(loop(-4, 4), y=loop(0, -5, -2, 1)), "neck": turn(loop(7, -5)),
                   "tail": turn(loop(8, 30)), "foreLeg": turn(loop(-48, 34)), "hindLeg": turn(loop(42, -34)),
                   "farForeLeg": turn(keys(0, -15, .15, -44, .65, 32, 1, -15)),
                   "farHindLeg": turn(keys(0, 12, .15, 40, .65, -32, 1, 12)), "body": turn(loop(7, -2)),
                   "arm": turn(loop(6, -8))},
    "beast_walk": {"trunk": turn(loop(-1.5, 1.5), y=loop(0, -2, 0, -2)), "neck": turn(loop(4, -3)),
                   "tail": turn(loop(-10, 14)), "foreLeg": turn(loop(-24, 24)), "farForeLeg": turn(loop(24, -24)),
                   "hindLeg": turn(loop(24, -24)), "farHindLeg": turn(loop(-24, 24)), "body": turn(loop(3, -3))},
    "beast_hop": {"trunk": turn(loop(0, -12, 0, 8), y=loop(2, -9, -13, -4)), "hindLeg": turn(loop(0, 55, 35, 0)),
                  "foreLeg": turn(loop(0, 20, -40, -30)), "farForeLeg": turn(loop(0, 10, -50, -30))},
    "beast_bite": {"trunk": turn(blow(-9, 6), x=blow(-6, 12)), "neck": turn(blow(-22, 16)),
                   "tail": turn(blow(-10, 30)),
                   "foreLeg": turn(blow(-45, -15)), "farForeLeg": turn(blow(-30, 10)), "hindLeg": turn(blow(-10, 35)),
                   "farHindLeg": turn(blow(-10, 28))},
    "beast_rear": {"trunk": turn(held(-22), y=held(-6)), "neck": turn(held(-8)), "hindLeg": turn(held(22)),
                   "farHindLeg": turn(held(16)), "foreLeg": turn(keys(0, 0, .3, -70, .5, -25, .7, -70, 1, 0)),
                   "farForeLeg": turn(keys(0, 0, .3, -30, .5, -75, .7, -30, 1, 0)), "tail": turn(held(25))},
    "beast_brace": {"trunk": {"x": blow(-1, 2)}, "neck": turn(blow(-4, 7)), "tail": turn(blow(-5, 12))},
    # A jolt at once, so that the first moments already read as a hit, then the legs give and it sinks to the ground
    # with its head down.
    "beast_die": {"root": {"alpha": FADE},
                  "trunk": turn(keys(0, 0, .07, -15, .3, 8, .4, 6), y=keys(0, 0, .07, -7, .3, 16, .4, 14)),
                  "neck": turn(keys(0, 0, .07, -30, .35, 40)), "tail": turn(keys(0, 0, .07, 25, .35, -20)),
                  "body": turn(keys(0, 0, .3, -60)), **NO_SHADOW,
                  **{leg: turn(keys(0, 0, .07, angle * -.15, .3, angle)) for leg, angle in
                     (("foreLeg", -80), ("farForeLeg", -70), ("hindLeg", 70), ("farHindLeg", 60))}},

    # A yelp and a leap, a roll onto the back, and a bounce with the legs stiff in the air.
    "beast_tumble": {"root": {"alpha": FADE, "x": keys(0, 0, .15, -4, .45, -14, .6, -16)},
                     "trunk": turn(keys(0, 0, .12, -24, .3, -110, .45, -180, .55, -172, .65, -180),
                                   y=keys(0, 0, .12, -16, .3, -12, .45, 6, .55, 1, .65, 6)),
                     "neck": turn(keys(0, 0, .12, -30, .45, 20, .6, 38)),
                     "tail": turn(keys(0, 0, .12, 30, .45, -20, .6, -35)), **NO_SHADOW,
                     **{leg: turn(keys(0, 0, .12, kick, .3, -kick, .45, kick / 2, .55, stiff, .75, stiff))
                        for leg, kick, stiff in (("foreLeg", -50, -20), ("farForeLeg", -35, -8),
                                                 ("hindLeg", 45, 22), ("farHindLeg", 30, 10))}},

    "flyer_idle": {"body": {"y": loop(2, -3)}, **FAST_FLAP, "tail": turn(loop(-6, 8)), "head": turn(loop(-3, 3))},
    "flyer_move": {"body": turn(loop(7, 10), y=loop(2, -3)), **FLAP, "tail": turn(loop(-10, 8))},
    "flyer_attack": {"body": turn(blow(-18, 22), x=blow(-7, 11), y=blow(-7, 9)), **FAST_FLAP,
                     "head": turn(blow(-18, 12)), "tail": turn(blow(-15, 20))},
    "flyer_cast": {"body": {"y": held(-7), **squash(blow(.85, 1.2, 1))}, **FAST_FLAP},
    "flyer_die": {"root": {"alpha": FADE}, "body": turn(keys(0, 0, .7, -150), y=keys(0, 0, .15, -7, .65, 34)),
                  "wing": turn(keys(0, 0, .4, 45)), "farWing": turn(keys(0, 0, .4, -45)), **NO_SHADOW},
    "drift": {"craft": turn(loop(-3, 3), y=loop(0, -3)), "screw": {"scaleY": loop(1, .1, 1, .1, 1, .1)},
              "leg": turn(loop(-18, 18)), "farLeg": turn(loop(18, -18)), "head": turn(loop(3, -3))},
    "drift_down": {"craft": turn(keys(0, 0, .1, 6, .2, -6, .3, 5, .4, -3, .5, 0), y=keys(0, 0, .5, 26)),
                   "canopy": {"scaleY": keys(0, 1, .45, 1, .7, .6)}},
    "drift_crash": {"craft": turn(blow(-8, 20), x=blow(-4, 12), y=blow(-5, 24))},
    # The canopy tears away and flutters up out of sight while the pilot drops, flailing and tumbling, and lands hard.
    "drift_die": {"root": {"alpha": FADE},
                  "craft": {"y": keys(0, 0, .1, -12, .22, -8, .34, 2, .44, 8, .5, 2, .58, 8)},
                  "canopy": {"rotation": keys(0, 0, .08, -10, .25, 35, .5, 80),
                             "x": keys(0, 0, .5, -40), "y": keys(0, 0, .1, 4, .5, -95),
                             "scaleY": keys(0, 1, .08, 1.25, .2, .5, .5, .3), "scaleX": keys(0, 1, .2, .8, .5, .5),
                             "alpha": keys(0, 1, .2, 1, .45, 0)},
                  "pilot": turn([[round(i * .04, 2), -i * 41] for i in range(12)] + [[.5, -430], [.58, -450]]),
                  "arm": turn(loop(-120, 20, -120, 20, -120, 20)), "offArm": turn(loop(110, -20, 110, -20, 110, -20)),
                  "leg": turn(loop(-40, 30, -40, 30)), "farLeg": turn(loop(30, -40, 30, -40)), **NO_SHADOW},

    "blob_idle": {"body": squash(loop(1.03, .93)), "head": turn(loop(-3, 3))},
    "blob_move": {"body": turn(loop(0, 7, 0, -4), y=loop(0, -7, -10, -2), **squash(loop(.78, 1.16, 1.02, 1.05))),
                  "head": turn(loop(5, -7))},
    "blob_attack": {"body": turn(blow(-12, 16), x=blow(-4, 11), **squash(blow(.72, 1.15, 1)))},
    "blob_die": {"root": {"alpha": FADE}, "body": squash(keys(0, 1, .2, 1.3, .5, .18)), **NO_SHADOW},
    "swell": {"root": turn(keys(0, 0, .1, -5, .2, 5, .3, -7, .4, 7, .5, 0), scaleX=blow(1.2, 1.4, 1),
                           scaleY=blow(1.1, 1.3, 1))},

    "engine_idle": {"body": {"y": loop(0, .6)}, "flag": {"scaleX": loop(1, .82)}, "head": turn(loop(-5, 5))},
    "engine_move": {"body": turn(loop(-1.2, 1.2), y=loop(0, -1.5, 0, -1.5)), **WHEELS, "ram": {"x": loop(-2, 2)},
                    "flag": {"scaleX": loop(1, .75, 1, .75)}, "head": turn(loop(-6, 6))},
    "engine_attack": {"body": turn(blow(-3, 4)), "ram": {"x": blow(-13, 15)}, "beam": turn(blow(-14, 72)),
                      "missile": {"alpha": LOOSED}, "rack": turn(recoil(-7, -13), x=recoil(0, -7)),
                      "ramp": turn(blow(-4, 85)), "head": turn(blow(-14, 10))},
    "engine_die": {"root": {"alpha": FADE},
                   "body": turn(keys(0, 0, .15, -7, .5, 17), y=keys(0, 0, .15, -7, .5, 15),
                                **squash(keys(0, 1, .15, 1.06, .5, .8))),
                   "wheel": turn(keys(0, 0, .8, -220), x=keys(0, 0, .8, -22)), "beam": turn(keys(0, 0, .5, -25)),
                   "frontWheel": turn(keys(0, 0, .8, 260), x=keys(0, 0, .8, 26)), **NO_SHADOW},

    "spider_idle": {"body": {"y": loop(0, 1.5)}, "tail": turn(loop(-3, 4))},
    "spider_move": {"body": {"y": loop(0, -1.5, 0, -1.5)}, "tail": turn(loop(-5, 5)),
                    **{f"leg{i}": turn(loop(*((16, -16) if i % 2 else (-16, 16)) * 2)) for i in range(8)}},
    "spider_die": {"root": {"alpha": FADE}, "body": turn(keys(0, 0, .45, -180), y=keys(0, 0, .2, -14, .45, 2)),
                   **{f"leg{i}": turn(keys(0, 0, .4, 0, .7, 30 if i % 4 > 1 else -30)) for i in range(8)},
                   **NO_SHADOW},
    "spider_attack": {"body": turn(blow(-22, 10), x=blow(-4, 9)), "leg3": turn(blow(-55, 0)),
                      "leg7": turn(blow(-65, 0))},
}
MOTIONS["beast_volley"] = {**MOTIONS["beast_brace"], **BLOWS["bow"]}
MOTIONS["beast_charge"] = {**MOTIONS["beast_bite"], **BLOWS["thrust"]}

# The mole's "digger" sinks behind its "mound", which is flattened to loose soil while it stands above ground.
SOIL = {"mound": {"scaleY": keys(0, .3, 1, .3)}}
MOTIONS.update({
    "mole_idle": {**BREATHE, **SOIL},
    "mole_attack": {**BLOWS["smash"], **SOIL},
    "mole_die": {**TOPPLE, "mound": {"alpha": keys(0, 0, 1, 0)}},
    "mole_move": {"digger": {"scaleX": keys(0, 0, 1, 0), "scaleY": keys(0, 0, 1, 0)},
                  "mound": squash(loop(.9, 1.1, .9, 1.1))},
    "mole_burrow": {"digger": {"y": keys(0, 0, .25, -12, .45, 0), "scaleY": keys(0, 1, .4, 1, .85, 0),
                               "scaleX": keys(0, 1, .6, 1, .85, 0)},
                    "arm": turn(loop(-60, 40, -60, 40, -60, 40)), "mound": {"scaleY": keys(0, .3, .35, .3, .7, 1)}},
    "mole_surface": {"digger": {"scaleY": keys(0, 0, .2, 0, .5, 1.15, .8, 1), "scaleX": keys(0, 0, .2, 0, .35, 1),
                                "y": keys(0, 0, .25, 0, .55, -16, .8, 0)},
                     "mound": {"scaleY": keys(0, 1, .2, 1.3, .6, .3)}},
    # What lives on the buildings of the home screen: a flag in the wind, and a lookout who keeps watch.
    "flag_wave": {"cloth": {"scaleX": loop(1, .82, .96, .86), "scaleY": loop(1, 1.1, .98, 1.06),
                            "rotation": loop(0, 5, -3, 4)}},
    "lookout_watch": {"head": turn(keys(0, 0, .2, -9, .45, -9, .6, 7, .85, 7, 1, 0)),
                      "bow": turn(keys(0, 0, .5, 0, .6, -14, .75, -14, .85, 0, 1, 0)),
                      "body": {"scaleY": loop(1, .97)}},
})


def draw(folio):
    for name, tracks in MOTIONS.items():
        folio.document(f"Graphics/Motions/{name}", {"tracks": tracks})
