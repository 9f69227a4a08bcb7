"""Homes set in their land rather than on a table: the country estate agent's farmhouse, oast house
and barn among fields, hedges and trees under an open sky, the way a country listing is photographed.
"""
import math

import kit
from kit import Part, box, lowpoly, material, mix
from props import BUILDERS, scene, trees


def _fields(rng, colours):
    """Flat ground under the buildings, and patches of other crops further off, each a hair above the
    last so no two lie level with each other."""
    ground = Part("fields")
    # A few millimetres below the buildings' own lawns and the crops: faces level with them render black.
    box(ground, (60, 60, 0.1), loc=(0, 20, -0.105), mat=material(colours[0], rough=0.95), bevel=0)
    for i in range(7):
        x, y = rng.uniform(-3.0, 3.0), rng.uniform(1.6, 3.2)
        box(ground, (rng.uniform(0.8, 1.6), rng.uniform(0.4, 0.8), 0.0005), loc=(x, y, -0.0045 + 0.0008 * i),
            mat=material(colours[1 + i % (len(colours) - 1)], rough=0.95), bevel=0.01, rot=(0, 0, rng.uniform(-0.3, 0.3)))
    return ground


def _hedge(part, a, b, rng, colour="#4f6f3a"):
    """A hedge of small round bushes from a to b."""
    n = int(math.dist(a, b) / 0.07)
    for i in range(n + 1):
        t = i / max(n, 1)
        x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        kit.sphere(part, 0.045 + 0.015 * rng.random(), loc=(x, y, 0.035), mat=material(colour, rough=0.9), steps=12)


@scene
def weald(c, shot, rng, aspect):
    roles = shot["roles"]
    kit.sky("#bcd4e6", 1.0)
    kit.sun((-0.6, 0.7, -0.45), 3.0, colour=(1.0, 0.95, 0.86), angle=6)
    kit.area(location=(0.5, -3.0, 2.0), target=(0, 0, 0.1), size=3.0, energy=120)
    _fields(rng, ["#9dbb6a", "#b9c97a", "#c9b46a", "#86a85a"])
    heights = [[0.0] * 16] + [[0.4 + 0.6 * rng.random() for _ in range(16)] for _ in range(2)] + [[0.0] * 16]
    lowpoly(None, (30, 4), heights, loc=(0, 10, -0.05), mat=material("#86a85a", rough=0.95), seed=2)
    land = Part("farm")
    grove = Part("trees")
    # Each model brings its own lawn, a centimetre thick, and the three overlap: where one lies inside
    # another it renders black, so each stands on top of the last.
    for name, colour, loc, turn in (("farmhouse", "#e9dcc4", (-0.55, 0.05, 0.0), 0.15), ("oast", "#d9c7a3", (0.0, 0.25, 0.011), -0.1),
                                    ("barn", None, (0.55, 0.0, 0.022), -0.25)):
        part = BUILDERS[name](colour, roles, rng)
        land.attach(part, loc=loc, rot=(0, 0, turn))
    hedges = Part("hedges")
    _hedge(hedges, (-1.2, -0.45), (1.2, -0.45), rng)
    _hedge(hedges, (-1.2, -0.45), (-1.4, 0.9), rng)
    _hedge(hedges, (1.2, -0.45), (1.5, 0.9), rng)
    for x, y, s in ((-1.0, 0.5, 1.0), (0.95, 0.55, 1.1), (1.4, 1.5, 1.3), (-1.6, 1.8, 1.4), (0.3, 1.3, 1.0)):
        grove.attach(trees(None, roles, rng), loc=(x, y, 0), scale=s)
    box(None, (0.16, 1.2, 0.004), loc=(0.05, -1.0, 0.002), mat=material("#d9c7a3", rough=0.9), bevel=0,
        rot=(0, 0, 0.15))
    kit.camera([land], elevation=9, azimuth=rng.uniform(-8, 8), lens=40, focus=land, fstop=5.6, margin=1.25,
               aspect=aspect)
