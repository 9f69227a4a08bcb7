"""People at work in the first pictures of the kinds whose business is people: podcast hosts at
their microphones, a speaker at a lectern, a dentist with a young patient.

Whole scenes, built from the clay sitters of bust.py and the kinds' own props.
"""
import math

import bust
import kit
import sittings
from bust import sitter
from kit import box, material, mix
from props import BUILDERS, scene


def _table(colour, width=1.6, depth=0.7, top=-0.2):
    box(None, (width, depth, 0.04), loc=(0, -0.1, top - 0.04), mat=material(colour, rough=0.6), bevel=0.01)
    box(None, (width * 0.9, depth * 0.8, 0.5), loc=(0, -0.05, top - 0.54), mat=material(mix(colour, "#000000", 0.3), rough=0.8),
        bevel=0.01)


def _prop(name, colour, roles, rng, loc, turn=0.0, scale=1.0):
    part = BUILDERS[name](colour, roles, rng)
    return part.place(loc, rot_z=turn, scale=scale)


def _room(shot, warm=0.2, side=-1):
    kit.sky(mix(shot["wall"], "#ffffff", 0.4), 0.5)
    box(None, (8, 0.1, 5), loc=(0, 0.9, -2), mat=material(shot["wall"], rough=0.95), bevel=0)
    kit.area(location=(side * 0.9, -1.2, 1.1), target=(0, 0, 0.25), size=1.4, energy=70, colour=(1.0, 0.95, 0.9 - 0.1 * warm))
    kit.area(location=(-side * 1.2, -1.0, 0.5), target=(0, 0, 0.25), size=1.6, energy=25, colour=(0.92, 0.95, 1.0))
    kit.area(location=(0.3, 0.5, 1.0), target=(0, 0, 0.3), size=0.8, energy=30)


def _fill(aspect, width, fstop=3.5):
    """Frames a group standing about x = 0: at least `width` across, the bottom edge above where the figures end."""
    height = max(0.6, width / aspect)
    bust.frame(aspect, height, z=-0.1 + height / 2, lens=60, fstop=fstop, rise=0.06)


# ------------------------------------------------------------------ podcast

# One recording per version: who sits at the microphones, and where.
HOSTS = [
    [(sitter("medium", "long", "black", None, "crew", extra="headset"), -0.02, 0.0)],
    [(sitter("fair", "short", "brown", None, "collar", beard=True, extra="headset"), -0.25, -0.5),
     (sitter("deep", "bun", "black", None, "crew", extra="headset"), 0.25, 0.5)],
    [(sitter("light", "bob", "auburn", None, "crew", glasses=True, extra="headset"), -0.21, -0.45),
     (sitter("olive", "short", "black", None, "collar", extra="headset"), 0.21, 0.45)],
    [(sitter("fair", "curly", "blonde", None, "crew", extra="headset"), 0.02, 0.0)],
]


@scene
def podhosts(c, shot, rng, aspect):
    roles = shot["roles"]
    _room(shot)
    _table(shot["floor"], top=0.0)
    hosts = HOSTS[shot["version"] - 1]
    clothes = [roles["accent"], roles["deep"]]
    for i, (face, x, turn) in enumerate(hosts):
        face = dict(face, clothes=clothes[i % 2], tie=roles["ink"])
        bust.figure(face, loc=(x, 0.0, 0.0), turn=turn)
        # The microphone stands on the table before the host's mouth, turned to face them.
        side = 1 if x <= 0 else -1
        _prop("mic", roles["ink"], roles, rng, (x + side * 0.13, -0.15, 0.0), turn=math.pi + side * 0.6, scale=0.6)
    if len(hosts) > 1:
        _prop("mixer", roles["deep"], roles, rng, (0.0, -0.26, 0.0), scale=0.8)
    else:
        _prop("mixer", roles["deep"], roles, rng, (0.24, -0.26, 0.0), turn=-0.3, scale=0.8)
    # Two hosts sit close: a page may show this picture narrower than it was framed.
    width = 0.5 if len(hosts) == 1 else 0.9
    height = max(0.5, width / aspect)
    bust.frame(aspect, height, z=0.2 - 0.5 * (height - 0.5) + 0.25 * (height - 0.5), lens=60, fstop=3.5, rise=0.06)


# ------------------------------------------------------------------ dentist

@scene
def dentist(c, shot, rng, aspect):
    """The practice's first picture: v1 the dentist at the counter, v2 a young patient after a check-up."""
    roles = shot["roles"]
    _room(shot, warm=0.1)
    _table(shot["floor"], top=0.0)
    if shot["version"] == 1:
        bust.figure(sitter("olive", "bun", "dark", "#e4f1ef", "crew"), loc=(-0.12, 0.05, 0), turn=0.15)
        # The tooth's plinth sinks 2 cm below its origin: lift it onto the counter.
        _prop("tooth", None, roles, rng, (0.2, -0.12, 0.0185), turn=0.4, scale=0.9)
        _prop("toothbrush", roles["accent"], roles, rng, (0.02, -0.28, 0.0), turn=0.3)
        width = 0.8
    else:
        # Kept close together: the page may show this picture narrower than it was framed.
        bust.figure(sitter("brown", "curly", "black", "#ffd23f", "crew"), loc=(-0.2, 0.05, -0.02), turn=0.25, scale=0.78)
        bust.figure(sitter("fair", "ponytail", "brown", "#e4f1ef", "crew", glasses=True), loc=(0.2, 0.15, 0.02), turn=-0.3)
        _prop("tooth", None, roles, rng, (0.0, -0.14, 0.0135), turn=-0.3, scale=0.65)
        _prop("toothbrush", roles["accent"], roles, rng, (-0.12, -0.3, 0.0), turn=-0.2)
        width = 1.0
    height = max(0.5, width / aspect)
    bust.frame(aspect, height, z=0.2 - 0.25 * (height - 0.5), lens=60, fstop=3.5, rise=0.06)


# ------------------------------------------------------------------ band

def _brick(colour, y=0.8):
    box(None, (8, 0.1, 5), loc=(0, y + 0.06, -2), mat=material(mix(colour, "#000000", 0.35), rough=0.95), bevel=0)
    brick = material(colour, rough=0.9)
    for row in range(22):
        for col in range(-16, 17):
            x = col * 0.2 + (0.1 if row % 2 else 0.0)
            box(None, (0.19, 0.04, 0.06), loc=(x, y, -0.3 + row * 0.066), mat=brick, bevel=0.006)


# Each version's band, as in its promotional photograph: who stands where, and what is behind them.
# Every band is the trio its pages name.
BANDS = [
    ([("light", "short", "dark", "#2a2a2e", "crew", False, True), ("fair", "long", "blonde", "#8c2f2a", "crew", False, False),
      ("brown", "crop", "black", "#3b4a63", "collar", True, False)], "brick"),
    ([("fair", "long", "auburn", "#6b8f3c", "crew", False, False), ("light", "short", "brown", "#3e5b3a", "collar", False, True),
      ("fair", "bald", "grey", "#7a5a3a", "collar", True, True)], "hills"),
    ([("medium", "bob", "black", "#16244a", "crew", False, False), ("fair", "short", "ginger", "#2a2a2e", "crew", True, False),
      ("deep", "crop", "black", "#5f8aa6", "collar", False, False)], "sea"),
    ([("fair", "curly", "auburn", "#2f5d8a", "crew", False, False), ("light", "short", "dark", "#3e5b3a", "collar", False, True),
      ("brown", "short", "black", "#2a2a2e", "collar", True, False)], "hall"),
]


@scene
def bandphoto(c, shot, rng, aspect):
    """The band's promotional photograph, the members shoulder to shoulder."""
    roles = shot["roles"]
    members, place = BANDS[shot["version"] - 1]
    if place == "brick":
        _brick("#9a4a36")
        _room(shot, warm=0.3)
    elif place == "hills":
        sittings._fellside(rng, "#c9d9e4", warm=0.4)
    elif place == "sea":
        sittings._outdoors("#cfdde6")
        box(None, (40, 30, 0.1), loc=(0, 16, -0.6), mat=material("#5f8aa6", rough=0.15), bevel=0)
        box(None, (40, 2.0, 0.1), loc=(0, 0.9, -0.5), mat=material("#d9c7a3", rough=0.9), bevel=0)
    else:
        _room(shot, warm=0.5)
        bulb = material("#ffd98a", emit=10.0)
        for i in range(-14, 15):
            kit.sphere(None, 0.012, loc=(i * 0.11, 0.8, 0.62 - 0.06 * math.cos(i * 0.22)), mat=bulb, steps=12)
    n = len(members)
    # In a square or upright frame the band stands in depth, those behind a head higher, so the group fills it.
    deep = aspect < 1.2 and n > 2
    gap = 0.2 if deep else 0.27
    for i, (skin, style, hair, top, neck, glasses, beard) in enumerate(members):
        x = (i - (n - 1) / 2) * gap
        back = (0.22 if deep else 0.08) if i % 2 else 0.0
        bust.figure(sitter(skin, style, hair, top, neck, glasses=glasses, beard=beard), loc=(x, back, back * 0.7),
                    turn=-x * 0.6 + rng.uniform(-0.1, 0.1))
    width = gap * n + 0.25
    _fill(aspect, width)


# ------------------------------------------------------------------ charity

@scene
def volunteers(c, shot, rng, aspect):
    """Volunteers planting a young tree, spade and watering can to hand."""
    roles = shot["roles"]
    sittings._outdoors("#cfe2ee")
    box(None, (40, 30, 0.1), loc=(0, 14, -0.45), mat=material("#8fb365", rough=0.9), bevel=0)
    sittings._tree(-1.6, 4.0, size=1.1)
    sittings._tree(1.8, 5.0, size=1.3)
    people = {1: [("light", "ponytail", "brown", "#e4674f"), ("medium", "curly", "black", "#ffd23f", 0.75)],
              2: [("deep", "short", "black", "#3a8a46")],
              3: [("fair", "bob", "white", "#9a3b2e"), ("light", "short", "brown", "#2f5d8a")],
              4: [("olive", "bun", "dark", "#6b6a2e")]}[shot["version"]]
    n = len(people)
    for i, p in enumerate(people):
        skin, style, hair, top = p[:4]
        scale = p[4] if len(p) > 4 else 1.0
        x = (i - (n - 1) / 2) * 0.3 - 0.12
        bust.figure(sitter(skin, style, hair, top, "crew"), loc=(x, 0.08, -(1 - scale) * 0.3), turn=-x * 0.5, scale=scale)
    # The young tree stands beside them, the can at their feet.
    _prop("sapling", None, roles, rng, (0.15 + 0.15 * n, 0.0, -0.5), scale=0.8)
    _prop("wateringcan", roles["accent"], roles, rng, (0.05 + 0.15 * n, -0.28, -0.14), turn=0.6, scale=0.55)
    _fill(aspect, 0.35 * n + 0.55)
