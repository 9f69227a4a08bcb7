"""The props of every kind of site, each built in code around its own origin,
standing on z = 0, at about its real size in metres.

A builder takes (colour, roles, rng): its main colour (None for props with
natural colours), the look's named colours and a seeded random source.
"""
import math

from kit import Part, box, cylinder, lathe, lowpoly, material, mix, prism, sphere, torus, tube

BUILDERS = {}
SCENES = {}

WOOD = "#b98a5a"
DARK_WOOD = "#7a5234"
METAL = "#c9c9c6"
STEEL = "#8c9095"
BRASS = "#c9a24a"
CRUST = "#b7763a"
PAPER = "#f7f4ec"
LEAF = "#4f7d3c"


def prop(fn):
    BUILDERS[fn.__name__] = fn
    return fn


def scene(fn):
    SCENES[fn.__name__] = fn
    return fn


def clay(colour, rough=0.5):
    return material(colour, rough=rough)


def shine(colour, rough=0.25):
    return material(colour, rough=rough)


def metal(colour=METAL, rough=0.3):
    return material(colour, rough=rough, metal=1.0)


def glass():
    return material("#ffffff", glass=True)


def other(c, roles):
    """A second colour from the look that stands apart from c."""
    for role in ("deep", "accent", "bg", "ink"):
        if roles[role] != c:
            return roles[role]
    return roles["soft"]


# ------------------------------------------------------------------ business advisers

@prop
def laptop(c, roles, rng):
    p = Part("laptop")
    body = shine(c or "#2b2b2b", 0.35)
    box(p, (0.34, 0.23, 0.012), mat=body, bevel=0.006)
    box(p, (0.30, 0.11, 0.002), loc=(0, 0.03, 0.012), mat=clay(mix(c or "#2b2b2b", "#000000", 0.3)), bevel=0.0005)
    lid = Part("lid")
    box(lid, (0.34, 0.008, 0.225), mat=body, bevel=0.004)
    screen = material(roles["bg"], rough=0.2, emit=0.6)
    box(lid, (0.31, 0.002, 0.19), loc=(0, -0.005, 0.018), mat=screen, bevel=0)
    accent = material(roles["accent"], rough=0.4, emit=0.4)
    for i, h in enumerate((0.04, 0.07, 0.055, 0.1, 0.13)):
        box(lid, (0.03, 0.002, h), loc=(-0.08 + i * 0.04, -0.007, 0.04), mat=accent, bevel=0)
    p.attach(lid, loc=(0, 0.112, 0.012), rot=(math.radians(-14), 0, 0))
    return p


@prop
def chart(c, roles, rng):
    p = Part("chart")
    m, m2 = clay(c), clay(other(c, roles))
    box(p, (0.36, 0.12, 0.015), mat=clay(roles["soft"] if roles["soft"] != c else roles["bg"]), bevel=0.005)
    for i, h in enumerate((0.06, 0.1, 0.085, 0.15, 0.21)):
        box(p, (0.05, 0.06, h), loc=(-0.14 + i * 0.07, 0, 0.015), mat=m if i % 2 == 0 else m2, bevel=0.008)
    sphere(p, 0.022, loc=(0.14, 0, 0.247), mat=clay(roles["accent"] if c != roles["accent"] else roles["deep"]))
    return p


@prop
def calculator(c, roles, rng):
    p = Part("calculator")
    box(p, (0.09, 0.15, 0.014), mat=clay(c), bevel=0.008)
    box(p, (0.07, 0.035, 0.002), loc=(0, 0.045, 0.014), mat=material("#9aa79a", rough=0.2), bevel=0.001)
    key = clay(mix(c, "#ffffff", 0.6))
    hot = clay(roles["accent"] if c != roles["accent"] else roles["deep"])
    for r in range(4):
        for k in range(4):
            box(p, (0.013, 0.012, 0.004), loc=(-0.027 + k * 0.018, 0.005 - r * 0.019, 0.014),
                mat=hot if (k == 3 and r > 1) else key, bevel=0.002)
    return p


@prop
def binders(c, roles, rng):
    p = Part("binders")
    colours = (c, other(c, roles), mix(c, "#ffffff", 0.35))
    z = 0
    for i in range(3):
        m = clay(colours[i % 3])
        b = box(p, (0.3, 0.24, 0.045), loc=(rng.uniform(-0.01, 0.01), 0, z), mat=m, bevel=0.01,
                rot=(0, 0, rng.uniform(-0.08, 0.08)))
        box(p, (0.29, 0.23, 0.035), loc=(b.location.x + 0.01, 0, z + 0.005), mat=clay(PAPER), bevel=0.003,
            rot=b.rotation_euler)
        z += 0.045
    return p


@prop
def desklamp(c, roles, rng):
    p = Part("desklamp")
    m = shine(c, 0.3)
    cylinder(p, 0.07, 0.02, mat=m, bevel=0.008)
    tube(p, (0, 0, 0.02), (0.08, 0, 0.3), 0.008, mat=m)
    tube(p, (0.08, 0, 0.3), (-0.06, 0, 0.42), 0.008, mat=m)
    sphere(p, 0.016, loc=(0.08, 0, 0.3), mat=m)
    shade = lathe(p, [(0.0, 0.09), (0.02, 0.09), (0.03, 0.07), (0.075, 0.0), (0.07, 0.0), (0.025, 0.07), (0, 0.075)],
                  loc=(-0.08, 0, 0.33), rot=(0, math.radians(-35), 0), mat=m)
    sphere(p, 0.025, loc=(-0.09, 0, 0.35), mat=material("#fff4d6", emit=3.0))
    return p


@prop
def clock(c, roles, rng):
    p = Part("clock")
    face = Part("face")
    cylinder(face, 0.09, 0.035, mat=clay(c), bevel=0.012, steps=64)
    cylinder(face, 0.078, 0.004, loc=(0, 0, 0.035), mat=clay(PAPER), bevel=0.001, steps=64)
    ink = clay(roles["ink"] if roles["ink"] != c else "#222222")
    for i in range(12):
        a = 2 * math.pi * i / 12
        box(face, (0.006, 0.014 if i % 3 == 0 else 0.008, 0.002), loc=(0.064 * math.sin(a), 0.064 * math.cos(a), 0.039),
            rot=(0, 0, -a), mat=ink, bevel=0.001)
    box(face, (0.006, 0.045, 0.002), loc=(0.012, 0.02, 0.041), rot=(0, 0, -0.5), mat=ink, bevel=0.001)
    box(face, (0.005, 0.06, 0.002), loc=(-0.015, 0.026, 0.043), rot=(0, 0, 0.55), mat=ink, bevel=0.001)
    cylinder(face, 0.006, 0.006, loc=(0, 0, 0.04), mat=ink)
    p.attach(face, loc=(0, 0, 0.09), rot=(math.radians(80), 0, 0))
    box(p, (0.09, 0.05, 0.012), loc=(0, 0.01, 0), mat=clay(c), bevel=0.005)
    return p


# ------------------------------------------------------------------ creative studio

def _shape_colours(c, roles):
    return [c, roles["deep"], roles["soft"], mix(c, "#ffffff", 0.45), roles["ink"]]


@prop
def stack(c, roles, rng):
    p = Part("stack")
    cols = _shape_colours(c, roles)
    box(p, (0.2, 0.2, 0.08), mat=clay(cols[1]), bevel=0.01)
    cylinder(p, 0.075, 0.06, loc=(0, 0, 0.08), mat=clay(cols[0]), bevel=0.01)
    torus(p, 0.05, 0.022, loc=(0, 0, 0.16), rot=(math.pi / 2, 0, 0.3), mat=clay(cols[3]))
    sphere(p, 0.045, loc=(0.0, 0, 0.26), mat=clay(cols[0]))
    lathe(p, [(0, 0), (0.04, 0), (0, 0.09)], loc=(0.14, 0.02, 0), mat=clay(cols[3]))
    return p


@prop
def swatches(c, roles, rng):
    p = Part("swatches")
    colours = [roles["accent"], mix(roles["accent"], "#ffffff", 0.3), mix(roles["accent"], "#ffffff", 0.6),
               roles["deep"], mix(roles["deep"], "#ffffff", 0.4), roles["soft"], mix(roles["accent"], roles["deep"], 0.5)]
    for i, col in enumerate(colours):
        a = math.radians(-45 + i * 15)
        card = Part("card")
        box(card, (0.05, 0.2, 0.002), loc=(0, 0.08, 0), mat=clay(PAPER, 0.6), bevel=0.001)
        box(card, (0.046, 0.13, 0.0008), loc=(0, 0.11, 0.002), mat=clay(col), bevel=0)
        p.attach(card, loc=(0, 0, i * 0.0025), rot=(0, 0, a))
    cylinder(p, 0.006, 0.03, mat=metal(), loc=(0, 0, -0.005))
    return p


@prop
def arch(c, roles, rng):
    p = Part("arch")
    square = [(0.05, -0.025), (0.1, -0.025), (0.1, 0.025), (0.05, 0.025)]
    lathe(p, square, mat=clay(c), rot=(math.pi / 2, 0, 0), loc=(0, 0, 0.0), angle=math.pi, closed=True,
          steps=40, smooth=True)
    return p


@prop
def orb(c, roles, rng):
    p = Part("orb")
    cylinder(p, 0.07, 0.03, mat=clay(other(c, roles)), bevel=0.006)
    sphere(p, 0.08, loc=(0, 0, 0.11), mat=shine(c, 0.3))
    return p


@prop
def cone(c, roles, rng):
    p = Part("cone")
    lathe(p, [(0, 0), (0.07, 0), (0.068, 0.006), (0, 0.2)], mat=clay(c))
    return p


# ------------------------------------------------------------------ app

def _screen(part, w, h, roles, loc, rot=(0, 0, 0), rng=None):
    """An app screen made of coloured blocks, no words."""
    s = Part("screen")
    box(s, (w, h, 0.001), mat=material(roles["bg"], rough=0.2, emit=0.5), bevel=0)
    bar = material(roles["accent"], rough=0.3, emit=0.5)
    soft = material(roles["soft"] if roles["soft"] != roles["bg"] else mix(roles["bg"], "#000000", 0.08), emit=0.4)
    ink = material(mix(roles["ink"], roles["bg"], 0.4), emit=0.4)
    box(s, (w * 0.9, h * 0.16, 0.0012), loc=(0, h * 0.33, 0.0005), mat=bar, bevel=min(w, h) * 0.03)
    for i in range(3):
        y = h * (0.13 - i * 0.16)
        box(s, (w * 0.9, h * 0.12, 0.0012), loc=(0, y, 0.0005), mat=soft, bevel=min(w, h) * 0.02)
        cylinder(s, h * 0.035, 0.0015, loc=(-w * 0.33, y, 0.0006), mat=bar, bevel=0)
        box(s, (w * 0.45, h * 0.02, 0.0015), loc=(w * 0.08, y + h * 0.015, 0.0006), mat=ink, bevel=0)
        box(s, (w * 0.3, h * 0.02, 0.0015), loc=(w * 0.005, y - h * 0.025, 0.0006), mat=ink, bevel=0)
    part.attach(s, loc=loc, rot=rot)
    return s


@prop
def phone(c, roles, rng):
    p = Part("phone")
    body = Part("body")
    box(body, (0.075, 0.155, 0.008), mat=shine(c, 0.25), bevel=0.004, segments=4)
    _screen(body, 0.068, 0.146, roles, loc=(0, 0, 0.008))
    p.attach(body, loc=(0, 0, 0.05), rot=(math.radians(72), 0, 0))
    prism(p, [(-0.04, -0.03), (0.04, -0.03), (0.04, 0.03), (-0.04, 0.03)], 0.012, mat=clay(other(c, roles)))
    box(p, (0.06, 0.03, 0.06), loc=(0, 0.04, 0), mat=clay(other(c, roles)), bevel=0.01)
    return p


@prop
def cards(c, roles, rng):
    p = Part("cards")
    for i in range(4):
        card = Part("card")
        w, h = (0.16, 0.1) if i % 2 == 0 else (0.12, 0.12)
        box(card, (w, h, 0.008), mat=clay(roles["bg"] if i != 1 else c, 0.4), bevel=0.012)
        cylinder(card, 0.015, 0.003, loc=(-w * 0.3, 0, 0.008), mat=clay(c if i != 1 else roles["bg"]), bevel=0)
        box(card, (w * 0.4, 0.01, 0.003), loc=(w * 0.12, 0.012, 0.008), mat=clay(mix(roles["ink"], roles["bg"], 0.5)), bevel=0.003)
        box(card, (w * 0.3, 0.01, 0.003), loc=(w * 0.07, -0.012, 0.008), mat=clay(mix(roles["ink"], roles["bg"], 0.7)), bevel=0.003)
        p.attach(card, loc=((i % 2 - 0.5) * 0.13, 0.03 * i, 0.06 + i * 0.07), rot=(math.radians(70), 0, rng.uniform(-0.2, 0.2)))
    for i in range(4):
        cylinder(p, 0.003, 0.06 + i * 0.07, loc=((i % 2 - 0.5) * 0.13, 0.03 * i + 0.01, 0), mat=clay(roles["soft"]), bevel=0)
    cylinder(p, 0.12, 0.01, loc=(0, 0.05, 0), mat=clay(roles["soft"] if roles["soft"] != c else roles["deep"]))
    return p


@prop
def watch(c, roles, rng):
    p = Part("watch")
    strap = clay(c)
    torus(p, 0.04, 0.006, loc=(0, 0, 0.046), rot=(math.pi / 2, 0, 0), squash=3.5, mat=strap)
    body = Part("face")
    box(body, (0.04, 0.046, 0.012), mat=shine("#2a2a2a", 0.2), bevel=0.01, segments=4)
    _screen(body, 0.032, 0.038, roles, loc=(0, 0, 0.012))
    p.attach(body, loc=(0, -0.043, 0.046), rot=(math.pi / 2, 0, 0))
    return p


@prop
def tablet(c, roles, rng):
    p = Part("tablet")
    body = Part("body")
    box(body, (0.25, 0.18, 0.007), mat=shine(c, 0.25), bevel=0.006, segments=4)
    _screen(body, 0.232, 0.162, roles, loc=(0, 0, 0.007))
    p.attach(body, loc=(0, 0, 0.03), rot=(math.radians(65), 0, 0))
    box(p, (0.2, 0.08, 0.025), loc=(0, 0.04, 0), mat=clay(other(c, roles)), bevel=0.008)
    return p


# ------------------------------------------------------------------ restaurant

@prop
def plate(c, roles, rng):
    p = Part("plate")
    lathe(p, [(0, 0), (0.08, 0), (0.085, 0.004), (0.13, 0.018), (0.135, 0.022), (0.13, 0.024),
              (0.08, 0.01), (0, 0.01)], mat=shine(c, 0.2))
    veg = [("#d9822b", 0.022), ("#7a9a3a", 0.018), ("#b8452f", 0.02), ("#e0b040", 0.016), ("#5e7d2a", 0.014)]
    for i in range(9):
        col, r = veg[i % len(veg)]
        a = 2 * math.pi * i / 9 + rng.uniform(-0.2, 0.2)
        d = 0.035 + rng.uniform(0, 0.02)
        sphere(p, r, loc=(d * math.cos(a), d * math.sin(a), 0.02), scale=(1.2, 0.9, 0.7),
               rot=(0, 0, rng.uniform(0, 3)), mat=clay(col, 0.45))
    for i in range(3):
        sphere(p, 0.012, loc=(rng.uniform(-0.01, 0.01), rng.uniform(-0.01, 0.01), 0.035), scale=(1.5, 0.6, 0.4),
               rot=(0, 0, i), mat=clay(LEAF, 0.5))
    return p


@prop
def wineglass(c, roles, rng):
    p = Part("wineglass")
    g = glass()
    lathe(p, [(0, 0), (0.038, 0), (0.038, 0.003), (0.005, 0.006), (0.004, 0.09), (0.03, 0.105), (0.043, 0.14),
              (0.038, 0.2), (0.036, 0.2), (0.041, 0.14), (0.029, 0.108), (0.0, 0.097)], mat=g)
    lathe(p, [(0, 0.1), (0.028, 0.108), (0.038, 0.13), (0.04, 0.145), (0, 0.145)], mat=material("#5a0f1e", rough=0.1))
    return p


@prop
def cutlery(c, roles, rng):
    p = Part("cutlery")
    m = metal()
    box(p, (0.02, 0.19, 0.004), loc=(-0.02, 0, 0), mat=m, bevel=0.002)
    box(p, (0.012, 0.1, 0.005), loc=(-0.02, -0.14, 0), mat=m, bevel=0.002)
    box(p, (0.014, 0.12, 0.005), loc=(0.03, -0.09, 0), mat=m, bevel=0.002)
    for k in range(4):
        box(p, (0.004, 0.06, 0.003), loc=(0.021 + k * 0.006, 0.0, 0), mat=m, bevel=0.001)
    box(p, (0.028, 0.02, 0.004), loc=(0.03, -0.03, 0), mat=m, bevel=0.002)
    return p


@prop
def mills(c, roles, rng):
    p = Part("mills")
    for x, h, col in ((-0.035, 0.17, c), (0.035, 0.14, mix(c, "#ffffff", 0.5))):
        lathe(p, [(0, 0), (0.026, 0), (0.028, 0.01), (0.02, h * 0.5), (0.026, h * 0.8), (0.024, h * 0.95),
                  (0.01, h), (0, h)], loc=(x, 0, 0), mat=clay(col, 0.35))
        sphere(p, 0.007, loc=(x, 0, h + 0.003), mat=metal())
    return p


@prop
def olives(c, roles, rng):
    p = Part("olives")
    lathe(p, [(0, 0), (0.04, 0), (0.065, 0.03), (0.062, 0.032), (0.037, 0.006), (0, 0.006)], mat=shine(c, 0.2))
    for i in range(11):
        a = 2 * math.pi * i / 7
        d = 0.025 if i < 7 else 0.008
        sphere(p, 0.011, loc=(d * math.cos(a + i), d * math.sin(a + i), 0.017 + (0.012 if i >= 7 else 0)),
               scale=(1.35, 1, 1), rot=(0, 0, a), mat=shine("#556b2f" if i % 3 else "#2b2a1e", 0.25))
    return p


# ------------------------------------------------------------------ bakery

@prop
def loaf(c, roles, rng):
    p = Part("loaf")
    sphere(p, 0.11, loc=(0, 0, 0.0), scale=(1, 1, 0.62), mat=clay(CRUST, 0.7))
    for i in range(3):
        sphere(p, 0.09, loc=(-0.04 + i * 0.04, 0, 0.055), scale=(0.05, 0.8, 0.1), mat=clay("#e8cf9a", 0.8))
    return p


@prop
def croissant(c, roles, rng):
    p = Part("croissant")
    for i in range(5):
        t = (i - 2) / 2
        a = t * 1.1
        r = 0.034 * (1 - 0.45 * abs(t))
        sphere(p, r, loc=(0.06 * math.sin(a), -0.06 * math.cos(a) + 0.04, r * 0.85), scale=(1.6, 1.0, 0.85),
               rot=(0, 0, a), mat=clay(mix(CRUST, "#d9a45a", 0.35 + 0.15 * (i % 2)), 0.55))
    return p


@prop
def cup(c, roles, rng):
    p = Part("cup")
    lathe(p, [(0, 0), (0.05, 0), (0.072, 0.012), (0.075, 0.016), (0.072, 0.017), (0.05, 0.006), (0, 0.006)],
          mat=shine(mix(c, "#ffffff", 0.85), 0.25))
    m = shine(c, 0.25)
    lathe(p, [(0, 0.006), (0.028, 0.006), (0.032, 0.01), (0.042, 0.06), (0.044, 0.07), (0.040, 0.07), (0.038, 0.06),
              (0.03, 0.014), (0, 0.014)], mat=m)
    lathe(p, [(0, 0.062), (0.039, 0.062), (0, 0.062)], mat=material("#4a2a18", rough=0.2))
    torus(p, 0.016, 0.005, loc=(0.047, 0, 0.045), rot=(math.pi / 2, 0, 0), mat=m)
    return p


@prop
def doughnut(c, roles, rng):
    p = Part("doughnut")
    torus(p, 0.04, 0.026, loc=(0, 0, 0.022), mat=clay("#d09a55", 0.6), squash=0.85)
    torus(p, 0.04, 0.027, loc=(0, 0, 0.027), mat=shine(c, 0.3), squash=0.6, angle=2 * math.pi)
    for i in range(14):
        a = rng.uniform(0, 2 * math.pi)
        d = 0.04 + rng.uniform(-0.015, 0.015)
        box(p, (0.008, 0.002, 0.002), loc=(d * math.cos(a), d * math.sin(a), 0.044), rot=(0, 0, rng.uniform(0, 3)),
            mat=clay((PAPER, roles["deep"], "#f2c94c")[i % 3]), bevel=0.0009)
    return p


@prop
def baguette(c, roles, rng):
    p = Part("baguette")
    sphere(p, 0.03, loc=(0, 0, 0.025), scale=(6, 1, 0.85), mat=clay(CRUST, 0.7))
    for i in range(4):
        sphere(p, 0.02, loc=(-0.1 + i * 0.066, 0, 0.048), scale=(1.4, 0.25, 0.12), rot=(0, 0, 0.5),
               mat=clay("#e8cf9a", 0.8))
    return p


@prop
def roll(c, roles, rng):
    p = Part("roll")
    sphere(p, 0.045, loc=(0, 0, 0.0), scale=(1.1, 1, 0.75), mat=clay(mix(CRUST, "#8a5226", rng.uniform(0, 0.4)), 0.65))
    sphere(p, 0.035, loc=(0, 0, 0.03), scale=(0.08, 1, 0.1), mat=clay("#e8cf9a", 0.8))
    return p


# ------------------------------------------------------------------ bed and breakfast

@prop
def bed(c, roles, rng):
    p = Part("bed")
    frame = clay(WOOD if c != roles["deep"] else DARK_WOOD)
    box(p, (1.5, 2.0, 0.3), loc=(0, 0, 0.05), mat=frame, bevel=0.02)
    box(p, (1.6, 0.08, 1.05), loc=(0, 1.0, 0), mat=clay(c, 0.8), bevel=0.04)
    box(p, (1.46, 1.95, 0.2), loc=(0, 0, 0.33), mat=clay(PAPER, 0.8), bevel=0.07)
    box(p, (1.5, 1.2, 0.05), loc=(0, -0.38, 0.5), mat=clay(mix(c, "#ffffff", 0.55), 0.9), bevel=0.03)
    box(p, (1.55, 0.4, 0.07), loc=(0, -0.75, 0.5), mat=clay(c, 0.9), bevel=0.03)
    for x in (-0.37, 0.37):
        sphere(p, 0.33, loc=(x, 0.72, 0.62), scale=(1.0, 0.42, 0.3), mat=clay("#fbfaf6", 0.85))
        sphere(p, 0.2, loc=(x * 0.9, 0.58, 0.7), scale=(1.0, 0.4, 0.55), rot=(-0.3, 0, 0), mat=clay(c, 0.85))
    return p


@prop
def towels(c, roles, rng):
    p = Part("towels")
    cols = (c, mix(c, "#ffffff", 0.6), PAPER, c)
    z = 0
    for i in range(4):
        box(p, (0.3, 0.2, 0.05), loc=(rng.uniform(-0.008, 0.008), 0, z), rot=(0, 0, rng.uniform(-0.05, 0.05)),
            mat=material(cols[i], rough=0.95, sheen=1.0), bevel=0.024, segments=5)
        z += 0.048
    sphere(p, 0.04, loc=(0.02, 0, z + 0.012), scale=(1.4, 1, 0.45), mat=clay(mix(roles["soft"], "#ffffff", 0.5), 0.4))
    return p


@prop
def key(c, roles, rng):
    p = Part("key")
    m = material(BRASS, rough=0.3, metal=1.0)
    torus(p, 0.018, 0.004, loc=(0, 0.02, 0.004), mat=m)
    box(p, (0.01, 0.08, 0.006), loc=(0, -0.038, 0.001), mat=m, bevel=0.002)
    box(p, (0.014, 0.008, 0.006), loc=(0.006, -0.072, 0.001), mat=m, bevel=0.002)
    box(p, (0.012, 0.008, 0.006), loc=(0.006, -0.055, 0.001), mat=m, bevel=0.002)
    tag = [(-0.025, 0.0), (0.025, 0.0), (0.025, 0.09), (0, 0.11), (-0.025, 0.09)]
    prism(p, tag, 0.006, loc=(0, 0.045, 0), mat=clay(c, 0.45), bevel=0.004)
    return p


@prop
def suitcase(c, roles, rng):
    p = Part("suitcase")
    box(p, (0.42, 0.2, 0.6), loc=(0, 0, 0.03), mat=shine(c, 0.35), bevel=0.04, segments=4)
    for x in (-0.1, 0.1):
        box(p, (0.02, 0.205, 0.6), loc=(x, 0, 0.03), mat=shine(mix(c, "#000000", 0.15), 0.35), bevel=0.008)
        tube(p, (x, 0, 0.63), (x, 0, 0.78), 0.008, mat=metal())
        cylinder(p, 0.025, 0.02, loc=(x * 1.6, 0.06, 0.005), mat=clay("#2a2a2a"), rot=(0, math.pi / 2, 0))
    tube(p, (-0.1, 0, 0.78), (0.1, 0, 0.78), 0.012, mat=clay("#2a2a2a"))
    return p


# ------------------------------------------------------------------ illustrator

@prop
def easel(c, roles, rng):
    p = Part("easel")
    wood = clay(WOOD, 0.6)
    tube(p, (-0.28, -0.1, 0), (-0.05, 0.05, 1.55), 0.018, mat=wood)
    tube(p, (0.28, -0.1, 0), (0.05, 0.05, 1.55), 0.018, mat=wood)
    tube(p, (0, 0.45, 0), (0, 0.08, 1.4), 0.016, mat=wood)
    box(p, (0.7, 0.06, 0.03), loc=(0, -0.05, 0.55), mat=wood, bevel=0.005)
    canvas = Part("canvas")
    box(canvas, (0.62, 0.03, 0.78), mat=clay(PAPER, 0.8), bevel=0.006)
    face = (0, -0.018, 0)
    cols = [c, roles["deep"], mix(c, "#ffffff", 0.5), roles["ink"], "#f2c94c"]
    sphere(canvas, 0.13, loc=(0.1, -0.01, 0.5), scale=(1, 0.05, 1), mat=clay(cols[0]))
    box(canvas, (0.3, 0.02, 0.18), loc=(-0.12, -0.012, 0.12), mat=clay(cols[1]), bevel=0.004)
    sphere(canvas, 0.07, loc=(-0.15, -0.012, 0.55), scale=(1, 0.05, 1), mat=clay(cols[4]))
    prism(canvas, [(0, 0), (0.22, 0), (0.11, 0.25)], 0.02, loc=(0.02, 0.0, 0.1), rot=(math.pi / 2, 0, 0),
          mat=clay(cols[2]), bevel=0.003)
    p.attach(canvas, loc=(0, -0.05, 0.58), rot=(math.radians(-6), 0, 0))
    return p


@prop
def tubes(c, roles, rng):
    p = Part("tubes")
    cols = [c, roles["deep"], "#f2c94c", mix(c, "#ffffff", 0.5), "#3a7bd5"]
    for i in range(4):
        t = Part("tube")
        sphere(t, 0.018, loc=(0, 0, 0), scale=(3.6, 1, 0.55), mat=shine(cols[i], 0.3))
        box(t, (0.01, 0.036, 0.02), loc=(0.066, 0, -0.01), mat=shine(cols[i], 0.3), bevel=0.003)
        cylinder(t, 0.009, 0.02, loc=(-0.062, 0, 0), rot=(0, -math.pi / 2, 0), mat=clay("#f5f5f5", 0.4))
        p.attach(t, loc=(rng.uniform(-0.01, 0.01), -0.06 + i * 0.042, 0.012), rot=(0, 0, rng.uniform(-0.2, 0.2)))
    return p


@prop
def brushjar(c, roles, rng):
    p = Part("brushjar")
    lathe(p, [(0, 0), (0.045, 0), (0.047, 0.004), (0.047, 0.12), (0.044, 0.12), (0.044, 0.004), (0, 0.004)], mat=glass())
    lathe(p, [(0, 0.004), (0.043, 0.004), (0.043, 0.05), (0, 0.05)], mat=material("#9ec3d8", rough=0.1))
    cols = [WOOD, roles["accent"], "#222222", roles["deep"], WOOD]
    for i in range(5):
        a = -0.3 + i * 0.15
        top = (math.sin(a) * 0.12, rng.uniform(-0.02, 0.02), 0.3 + 0.03 * (i % 2))
        bottom = (rng.uniform(-0.02, 0.02), rng.uniform(-0.02, 0.02), 0.01)
        tube(p, bottom, top, 0.005, mat=shine(cols[i], 0.3))
        sphere(p, 0.009, loc=top, scale=(0.9, 0.9, 2.5), rot=(0, a, 0), mat=clay("#3b2a20", 0.7))
    return p


@prop
def palette(c, roles, rng):
    p = Part("palette")
    outline = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        r = 0.15 * (1 + 0.1 * math.cos(2 * a))
        outline.append((r * math.cos(a) * 1.25, r * math.sin(a)))
    prism(p, outline, 0.008, mat=clay(WOOD, 0.55), bevel=0.003)
    cylinder(p, 0.025, 0.01, loc=(0.09, -0.03, -0.001), mat=clay(mix(WOOD, "#ffffff", 0.3)), bevel=0.002)
    cols = [c, roles["deep"], "#f2c94c", "#ffffff", "#3a7bd5", "#2f9e44", mix(c, "#ffffff", 0.5)]
    for i, col in enumerate(cols):
        a = 1.9 + i * 0.55
        sphere(p, 0.018 + 0.004 * (i % 2), loc=(0.13 * math.cos(a), 0.1 * math.sin(a), 0.011), scale=(1.2, 1, 0.35),
               mat=shine(col, 0.2))
    return p


# ------------------------------------------------------------------ photographer

@prop
def camera(c, roles, rng):
    p = Part("camera")
    body = shine(c, 0.4)
    black = clay("#1d1d1d", 0.45)
    box(p, (0.14, 0.05, 0.085), mat=black, bevel=0.008)
    box(p, (0.141, 0.051, 0.05), loc=(0, 0, 0.035), mat=body, bevel=0.004)
    box(p, (0.045, 0.04, 0.03), loc=(-0.01, 0, 0.085), mat=body, bevel=0.006)
    cylinder(p, 0.032, 0.045, loc=(0.0, -0.025, 0.043), rot=(math.pi / 2, 0, 0), mat=black, bevel=0.003)
    cylinder(p, 0.026, 0.004, loc=(0.0, -0.07, 0.043), rot=(math.pi / 2, 0, 0), mat=material("#102040", rough=0.05))
    cylinder(p, 0.008, 0.01, loc=(0.045, 0, 0.085), mat=metal())
    cylinder(p, 0.012, 0.008, loc=(-0.05, 0, 0.085), mat=metal(STEEL))
    return p


@prop
def lens(c, roles, rng):
    p = Part("lens")
    black = clay("#1d1d1d", 0.45)
    cylinder(p, 0.035, 0.11, mat=black, bevel=0.003)
    for z in (0.03, 0.07):
        cylinder(p, 0.037, 0.022, loc=(0, 0, z), mat=clay("#2a2a2a", 0.8), bevel=0.002)
    cylinder(p, 0.036, 0.003, loc=(0, 0, 0.1), mat=clay(roles["accent"]), bevel=0)
    cylinder(p, 0.028, 0.004, loc=(0, 0, 0.108), mat=material("#1a2a50", rough=0.05))
    return p


def _photo(part, w, h, roles, rng, loc=(0, 0, 0), rot=(0, 0, 0), border=0.01, kind=None):
    """A landscape photograph as an object: sky, sun and hills, no words."""
    ph = Part("photo")
    kind = rng.randrange(3) if kind is None else kind
    skies = ["#9cc7e4", "#f3b98a", "#c9d6df"]
    hills = [("#5e8c4a", "#3f6b35"), ("#8a5a6a", "#4b3550"), ("#7d8f99", "#4a5a66")]
    box(ph, (w, h, 0.002), mat=clay(PAPER, 0.6), bevel=0)
    iw, ih = w - 2 * border, h - 2 * border
    box(ph, (iw, ih, 0.001), loc=(0, 0, 0.002), mat=material(skies[kind], rough=0.3), bevel=0)
    sphere(ph, ih * 0.12, loc=(iw * 0.22, ih * 0.22, 0.0025), scale=(1, 1, 0.01), mat=material("#fff2cc", rough=0.3))
    for j, col in enumerate(hills[kind]):
        pts = [(-iw / 2, -ih / 2)]
        for i in range(9):
            x = -iw / 2 + iw * i / 8
            pts.append((x, -ih / 2 + ih * (0.45 - 0.18 * j + 0.1 * math.sin(i * 0.9 + j * 2 + kind))))
        pts.append((iw / 2, -ih / 2))
        prism(ph, pts, 0.0005, loc=(0, 0, 0.0028 + j * 0.0004), mat=material(col, rough=0.4), bevel=0)
    part.attach(ph, loc=loc, rot=rot)
    return ph


@prop
def prints(c, roles, rng):
    p = Part("prints")
    for i in range(4):
        _photo(p, 0.15, 0.1, roles, rng, loc=(rng.uniform(-0.07, 0.07), -0.09 + i * 0.06, i * 0.003),
               rot=(0, 0, rng.uniform(-0.35, 0.35)), kind=i % 3)
    return p


@scene
def wallprints(c, shot, rng, aspect):
    import kit
    kit.studio(shot["wall"], shot["floor"])
    roles = shot["roles"]
    wall = Part("wall")
    frame = clay(roles["ink"] if shot["version"] % 2 else PAPER, 0.5)
    sizes = [((0.5, 0.36), (-0.45, 0.95)), ((0.3, 0.4), (0.05, 1.02)), ((0.36, 0.26), (0.45, 1.08)),
             ((0.36, 0.26), (0.45, 0.74)), ((0.3, 0.22), (0.02, 0.66))]
    if shot["version"] == 3:
        sizes = [((0.42, 0.3), (-0.3, 0.95)), ((0.42, 0.3), (0.2, 0.95)), ((0.42, 0.3), (-0.3, 0.58)), ((0.42, 0.3), (0.2, 0.58))]
    for i, ((w, h), (x, z)) in enumerate(sizes):
        f = Part("frame")
        box(f, (w, h, 0.025), mat=frame, bevel=0.004)
        _photo(f, w - 0.05, h - 0.05, roles, rng, loc=(0, 0, 0.025), border=0.03, kind=(i + shot["version"]) % 3)
        wall.attach(f, loc=(x, 1.49, z), rot=(math.pi / 2, 0, 0))
    cab = Part("cabinet")
    box(cab, (1.3, 0.35, 0.45), loc=(0, 1.3, 0), mat=clay(WOOD if shot["version"] != 2 else roles["soft"], 0.6), bevel=0.01)
    cam = camera(roles["ink"], roles, rng)
    cam.place((0.35, 1.28, 0.45), rot_z=0.4)
    lensp = lens(None, roles, rng)
    lensp.place((0.15, 1.3, 0.45))
    kit.camera([wall, cab], elevation=6, azimuth=rng.uniform(-8, 8), lens=45, focus=wall, fstop=4,
               margin=1.08, aspect=aspect)


# ------------------------------------------------------------------ band

@prop
def vinyl(c, roles, rng):
    p = Part("vinyl")
    sleeve = Part("sleeve")
    box(sleeve, (0.31, 0.31, 0.004), mat=clay(c, 0.6), bevel=0.001)
    cylinder(sleeve, 0.09, 0.001, loc=(0.04, 0.03, 0.004), mat=clay(mix(c, "#ffffff", 0.45)), bevel=0)
    cylinder(sleeve, 0.05, 0.0012, loc=(0.04, 0.03, 0.004), mat=clay(other(c, roles)), bevel=0)
    p.attach(sleeve, loc=(-0.07, 0, 0))
    rec = Part("record")
    cylinder(rec, 0.15, 0.002, mat=shine("#141414", 0.25), bevel=0.0005, steps=96)
    for r in (0.13, 0.11, 0.09, 0.07):
        torus(rec, r, 0.0006, loc=(0, 0, 0.002), mat=shine("#2a2a2a", 0.2), steps=96)
    cylinder(rec, 0.045, 0.0005, loc=(0, 0, 0.002), mat=clay(other(c, roles) if c else roles["accent"]), bevel=0)
    cylinder(rec, 0.004, 0.003, loc=(0, 0, 0.002), mat=clay("#111111"), bevel=0)
    p.attach(rec, loc=(0.08, 0, 0.0045))
    return p


@prop
def turntable(c, roles, rng):
    p = Part("turntable")
    box(p, (0.44, 0.34, 0.09), mat=clay(c, 0.5), bevel=0.012)
    cylinder(p, 0.15, 0.015, loc=(-0.04, 0, 0.09), mat=metal(STEEL, 0.35), steps=96)
    cylinder(p, 0.148, 0.003, loc=(-0.04, 0, 0.105), mat=shine("#141414", 0.25), steps=96)
    for r in (0.13, 0.1, 0.07):
        torus(p, r, 0.0006, loc=(-0.04, 0, 0.108), mat=shine("#2a2a2a", 0.2), steps=96)
    cylinder(p, 0.045, 0.0008, loc=(-0.04, 0, 0.108), mat=clay(roles["accent"] if c != roles["accent"] else roles["bg"]), bevel=0)
    cylinder(p, 0.02, 0.03, loc=(0.16, 0.11, 0.09), mat=metal())
    tube(p, (0.16, 0.11, 0.115), (0.12, -0.08, 0.115), 0.004, mat=metal())
    box(p, (0.016, 0.03, 0.012), loc=(0.12, -0.09, 0.105), mat=clay("#222222"), bevel=0.002)
    for x in (0.15, 0.18):
        cylinder(p, 0.01, 0.01, loc=(x, -0.12, 0.09), mat=metal())
    return p


@prop
def amp(c, roles, rng):
    p = Part("amp")
    box(p, (0.5, 0.24, 0.38), mat=clay(c, 0.6), bevel=0.02)
    box(p, (0.44, 0.01, 0.22), loc=(0, -0.12, 0.04), mat=material("#2a2624", rough=0.95), bevel=0.004)
    box(p, (0.5, 0.01, 0.07), loc=(0, -0.117, 0.29), mat=clay(mix(c, "#000000", 0.35), 0.5), bevel=0.003)
    for i in range(7):
        cylinder(p, 0.011, 0.02, loc=(-0.18 + i * 0.055, -0.125, 0.325), rot=(math.pi / 2, 0, 0), mat=metal(), bevel=0.002)
    box(p, (0.14, 0.03, 0.02), loc=(0, 0, 0.38), mat=clay("#1e1e1e"), bevel=0.006)
    return p


@prop
def speaker(c, roles, rng):
    p = Part("speaker")
    box(p, (0.38, 0.3, 0.6), mat=clay(c, 0.7), bevel=0.02)
    for z, r in ((0.42, 0.1), (0.16, 0.06)):
        cylinder(p, r + 0.02, 0.01, loc=(0, -0.15, z), rot=(math.pi / 2, 0, 0), mat=clay(mix(c, "#000000", 0.4)), bevel=0.003)
        lathe(p, [(0, -0.02), (r * 0.25, -0.02), (r, 0.005), (0, 0.005)], loc=(0, -0.155, z), rot=(-math.pi / 2, 0, 0),
              mat=clay("#222222", 0.6))
        sphere(p, r * 0.22, loc=(0, -0.165, z), scale=(1, 0.5, 1), mat=shine(roles["accent"] if c != roles["accent"] else "#888888"))
    return p


# ------------------------------------------------------------------ walking journal

@prop
def compass(c, roles, rng):
    p = Part("compass")
    brass = material(BRASS, rough=0.3, metal=1.0)
    cylinder(p, 0.045, 0.016, mat=brass, bevel=0.005)
    cylinder(p, 0.039, 0.002, loc=(0, 0, 0.014), mat=clay(PAPER), bevel=0)
    for i in range(8):
        a = math.pi * i / 4
        box(p, (0.002, 0.006, 0.001), loc=(0.032 * math.sin(a), 0.032 * math.cos(a), 0.016), rot=(0, 0, -a), mat=clay("#333333"), bevel=0)
    prism(p, [(-0.005, 0), (0.005, 0), (0, 0.03)], 0.002, loc=(0, 0, 0.016), mat=clay("#c0392b"), bevel=0)
    prism(p, [(0.005, 0), (-0.005, 0), (0, -0.03)], 0.002, loc=(0, 0, 0.016), mat=clay("#333333"), bevel=0)
    torus(p, 0.008, 0.002, loc=(0, 0.05, 0.008), rot=(math.pi / 2, 0, 0), mat=brass)
    cylinder(p, 0.04, 0.003, loc=(0, 0, 0.016), mat=glass(), bevel=0)
    return p


@prop
def map(c, roles, rng):
    p = Part("map")
    panels = [c, mix(c, "#ffffff", 0.7)]
    for i in range(4):
        panel = Part("panel")
        box(panel, (0.1, 0.25, 0.002), loc=(0, 0, 0), mat=clay(mix(roles["soft"], "#ffffff", 0.5) if i % 2 else PAPER), bevel=0)
        for k in range(3):
            box(panel, (0.02 + 0.02 * k, 0.03, 0.0005), loc=(rng.uniform(-0.03, 0.03), rng.uniform(-0.1, 0.1), 0.002),
                mat=clay("#a8c99a"), bevel=0.004)
        sphere(panel, 0.05, loc=(rng.uniform(-0.02, 0.02), rng.uniform(-0.06, 0.06), 0.002), scale=(0.4, 1.6, 0.01),
               mat=clay("#9cc7e4"))
        tube(panel, (-0.05, -0.12, 0.0025), (0.05, 0.08 - 0.04 * i, 0.0025), 0.0015, mat=clay(roles["accent"]))
        p.attach(panel, loc=(-0.15 + i * 0.1, 0, 0.01 if i % 2 else 0.001), rot=(0, (0.1 if i % 2 else -0.1), 0))
    box(p, (0.1, 0.25, 0.004), loc=(0.25, 0, 0), mat=clay(c, 0.6), bevel=0.001)
    return p


@prop
def flask(c, roles, rng):
    p = Part("flask")
    m = shine(c, 0.35)
    lathe(p, [(0, 0), (0.036, 0), (0.04, 0.01), (0.04, 0.24), (0.036, 0.26), (0, 0.26)], mat=m)
    lathe(p, [(0, 0.26), (0.037, 0.26), (0.037, 0.31), (0.033, 0.32), (0, 0.32)], mat=metal(STEEL, 0.35))
    cylinder(p, 0.041, 0.012, loc=(0, 0, 0.03), mat=metal(STEEL, 0.35), bevel=0.002)
    return p


@prop
def binoculars(c, roles, rng):
    p = Part("binoculars")
    m = clay(c, 0.55)
    black = clay("#1d1d1d", 0.5)
    for x in (-0.038, 0.038):
        cylinder(p, 0.032, 0.12, loc=(x, 0.06, 0.033), rot=(math.pi / 2, 0, 0), mat=m, bevel=0.006)
        cylinder(p, 0.034, 0.03, loc=(x, -0.03, 0.033), rot=(math.pi / 2, 0, 0), mat=black, bevel=0.005)
        cylinder(p, 0.022, 0.03, loc=(x, 0.09, 0.033), rot=(math.pi / 2, 0, 0), mat=black, bevel=0.005)
        cylinder(p, 0.026, 0.002, loc=(x, -0.061, 0.033), rot=(math.pi / 2, 0, 0), mat=material("#1a2a50", rough=0.05), bevel=0)
    box(p, (0.05, 0.05, 0.02), loc=(0, 0.04, 0.045), mat=black, bevel=0.005)
    return p


@prop
def hat(c, roles, rng):
    p = Part("hat")
    knit = material(c, rough=0.95, sheen=1.0)
    lathe(p, [(0, 0.17), (0.05, 0.165), (0.085, 0.13), (0.095, 0.06), (0.098, 0.0), (0.0, 0.0)], mat=knit)
    cylinder(p, 0.102, 0.05, mat=material(mix(c, "#ffffff", 0.25), rough=0.95, sheen=1.0), bevel=0.015)
    for i in range(40):
        a = 2 * math.pi * i / 40
        box(p, (0.004, 0.004, 0.05), loc=(0.103 * math.cos(a), 0.103 * math.sin(a), 0.0), rot=(0, 0, a),
            mat=material(mix(c, "#000000", 0.1), rough=0.95), bevel=0.0018)
    sphere(p, 0.045, loc=(0, 0, 0.2), mat=material(mix(c, "#ffffff", 0.6), rough=1.0, sheen=1.0))
    return p


# ------------------------------------------------------------------ podcast

@prop
def mic(c, roles, rng):
    p = Part("mic")
    m = shine(c, 0.35)
    cylinder(p, 0.08, 0.02, mat=m, bevel=0.008)
    tube(p, (0, 0, 0.02), (0, 0, 0.2), 0.01, mat=metal(STEEL))
    torus(p, 0.05, 0.006, loc=(0, 0, 0.3), rot=(0, math.pi / 2, 0), angle=math.pi, mat=m)
    body = Part("body")
    lathe(body, [(0, 0), (0.03, 0.0), (0.034, 0.06), (0.036, 0.1), (0, 0.1)], mat=m)
    lathe(body, [(0, 0.1), (0.036, 0.1), (0.04, 0.14), (0.036, 0.19), (0.02, 0.21), (0, 0.212)],
          mat=metal("#b0b0b0", 0.45))
    for z in (0.12, 0.14, 0.16, 0.18):
        torus(body, 0.039 - 0.004 * (z > 0.17), 0.0016, loc=(0, 0, z), mat=metal("#8a8a8a", 0.4))
    p.attach(body, loc=(0, 0, 0.2), rot=(math.radians(-12), 0, 0))
    return p


@prop
def headphones(c, roles, rng):
    p = Part("headphones")
    m = shine(c, 0.4)
    pad = clay("#222222", 0.7)
    torus(p, 0.09, 0.012, loc=(0, 0, 0.09), rot=(math.pi / 2, 0, 0), angle=math.pi, mat=m)
    for x in (-0.09, 0.09):
        cylinder(p, 0.045, 0.03, loc=(x, 0, 0.05), rot=(0, math.pi / 2, 0), mat=m, bevel=0.01)
        torus(p, 0.032, 0.013, loc=(x - (0.018 if x > 0 else -0.018), 0, 0.05), rot=(0, math.pi / 2, 0), mat=pad)
        tube(p, (x, 0, 0.09), (x, 0, 0.07), 0.012, mat=metal())
    return p


@prop
def mixer(c, roles, rng):
    p = Part("mixer")
    box(p, (0.32, 0.22, 0.04), mat=clay(c, 0.45), bevel=0.01)
    box(p, (0.3, 0.1, 0.004), loc=(0, -0.04, 0.04), mat=clay(mix(c, "#000000", 0.3)), bevel=0.002)
    for i in range(6):
        x = -0.125 + i * 0.05
        box(p, (0.004, 0.08, 0.002), loc=(x, -0.04, 0.044), mat=clay("#111111"), bevel=0)
        box(p, (0.018, 0.012, 0.016), loc=(x, -0.07 + rng.uniform(0, 0.06), 0.044), mat=clay(PAPER if i % 2 else roles["accent"]), bevel=0.003)
        for k in range(2):
            cylinder(p, 0.009, 0.014, loc=(x, 0.04 + 0.035 * k, 0.04), mat=clay("#2b2b2b", 0.4), bevel=0.002)
    for i in range(3):
        sphere(p, 0.004, loc=(0.13, 0.07 - i * 0.012, 0.042), mat=material(("#3fb950", "#3fb950", "#e3342f")[i], emit=4))
    return p


# ------------------------------------------------------------------ documentation

@prop
def monitor(c, roles, rng):
    p = Part("monitor")
    m = shine(c, 0.35)
    box(p, (0.2, 0.14, 0.012), mat=m, bevel=0.005)
    box(p, (0.05, 0.03, 0.2), loc=(0, 0.03, 0.01), mat=m, bevel=0.01)
    screen = Part("screen")
    box(screen, (0.56, 0.025, 0.34), mat=m, bevel=0.008)
    bg = roles["deep"] if roles["deep"] != c else "#1b1f24"
    box(screen, (0.53, 0.002, 0.31), loc=(0, -0.013, 0.015), mat=material(bg, rough=0.15, emit=0.6), bevel=0)
    cols = [roles["accent"], "#e6e8eb", mix(roles["accent"], "#ffffff", 0.5), "#f0a830", "#9cc7e4"]
    for row in range(11):
        indent = (0, 1, 2, 2, 1, 2, 3, 3, 2, 1, 0)[row]
        x = -0.23 + indent * 0.03
        for k in range(rng.randint(1, 3)):
            w = rng.uniform(0.03, 0.11)
            box(screen, (w, 0.002, 0.011), loc=(x + w / 2, -0.0145, 0.28 - row * 0.024),
                mat=material(cols[(row + k) % len(cols)], rough=0.3, emit=0.8), bevel=0)
            x += w + 0.012
    p.attach(screen, loc=(0, 0.01, 0.12))
    return p


@prop
def keyboard(c, roles, rng):
    p = Part("keyboard")
    box(p, (0.42, 0.13, 0.015), mat=clay(c, 0.45), bevel=0.006)
    key = clay(mix(c, "#ffffff", 0.5), 0.45)
    for r in range(4):
        for k in range(12 - (r == 3) * 8):
            w = 0.024 if r < 3 else 0.15
            x = -0.175 + k * 0.03 + (r * 0.006) if r < 3 else 0
            box(p, (w, 0.022, 0.008), loc=(x, 0.04 - r * 0.027, 0.014), mat=key, bevel=0.004)
    return p


@prop
def mouse(c, roles, rng):
    p = Part("mouse")
    sphere(p, 0.035, loc=(0, 0, 0.0), scale=(0.9, 1.5, 0.8), mat=shine(c, 0.35))
    box(p, (0.002, 0.03, 0.03), loc=(0, 0.025, 0.0), mat=clay(mix(c, "#000000", 0.3)), bevel=0)
    return p


@prop
def succulent(c, roles, rng):
    p = Part("succulent")
    lathe(p, [(0, 0), (0.045, 0), (0.055, 0.07), (0.058, 0.075), (0, 0.075)], mat=clay(c, 0.5))
    lathe(p, [(0, 0.07), (0.052, 0.07), (0, 0.07)], mat=clay("#5a4030", 0.9))
    greens = ["#6f9e6a", "#8cb08a", "#5b8a63"]
    for ring, (n, r, tilt) in enumerate(((9, 0.045, 1.2), (7, 0.03, 0.8), (5, 0.015, 0.4))):
        for i in range(n):
            a = 2 * math.pi * i / n + ring * 0.4
            sphere(p, 0.024 - 0.005 * ring, loc=(r * math.cos(a), r * math.sin(a), 0.085 + ring * 0.012),
                   scale=(1.0, 0.45, 0.25), rot=(0, -tilt * 0.6, a), mat=clay(greens[ring], 0.5))
    return p


# ------------------------------------------------------------------ wedding

@prop
def rings(c, roles, rng):
    p = Part("rings")
    gold = material("#e0b45a", rough=0.15, metal=1.0)
    torus(p, 0.011, 0.0024, loc=(0, 0, 0.011), rot=(math.pi / 2, 0, 0.3), squash=1.0, mat=gold)
    torus(p, 0.010, 0.002, loc=(0.016, 0.004, 0.0022), rot=(0, 0, 0), mat=gold)
    sphere(p, 0.0035, loc=(0.001, -0.004, 0.024), mat=material("#ffffff", glass=True))
    return p


@prop
def ringbox(c, roles, rng):
    p = Part("ringbox")
    velvet = material(c, rough=0.9, sheen=1.0)
    box(p, (0.06, 0.06, 0.032), mat=velvet, bevel=0.008)
    box(p, (0.048, 0.03, 0.006), loc=(0, 0, 0.032), mat=material(mix(c, "#ffffff", 0.3), rough=1.0, sheen=1.0), bevel=0.003)
    lid = Part("lid")
    box(lid, (0.06, 0.06, 0.022), mat=velvet, bevel=0.008)
    p.attach(lid, loc=(0, 0.03, 0.032), rot=(math.radians(-105), 0, 0))
    r = rings(None, None, rng)
    p.attach(r, loc=(0, 0, 0.03), scale=0.9)
    return p


@prop
def cake(c, roles, rng):
    p = Part("cake")
    icing = clay("#fbf8f1", 0.45)
    z = 0
    lathe(p, [(0, 0), (0.16, 0), (0.165, 0.008), (0, 0.01)], mat=metal())
    z = 0.01
    for r, h in ((0.13, 0.1), (0.095, 0.09), (0.06, 0.08)):
        cylinder(p, r, h, loc=(0, 0, z), mat=icing, bevel=0.01, steps=64)
        torus(p, r, 0.006, loc=(0, 0, z + 0.006), mat=clay(c, 0.4))
        for i in range(int(r * 140)):
            a = 2 * math.pi * i / int(r * 140)
            sphere(p, 0.004, loc=(r * math.cos(a), r * math.sin(a), z + h - 0.01), mat=clay(mix(c, "#ffffff", 0.6), 0.2))
        z += h
    for i in range(5):
        a = 2 * math.pi * i / 5
        sphere(p, 0.014, loc=(0.025 * math.cos(a), 0.025 * math.sin(a), z + 0.008), scale=(1, 1, 0.7), mat=clay(c, 0.5))
    sphere(p, 0.012, loc=(0, 0, z + 0.016), mat=clay(mix(c, "#ffffff", 0.5), 0.5))
    return p


@prop
def flutes(c, roles, rng):
    p = Part("flutes")
    g = glass()
    fizz = material("#f2dc9b", rough=0.1, glass=False)
    for x, t in ((-0.03, 0.08), (0.03, -0.08)):
        f = Part("flute")
        lathe(f, [(0, 0), (0.032, 0), (0.032, 0.003), (0.004, 0.006), (0.003, 0.1), (0.018, 0.12), (0.026, 0.2),
                  (0.028, 0.24), (0.026, 0.24), (0.024, 0.2), (0.016, 0.122), (0, 0.108)], mat=g)
        lathe(f, [(0, 0.112), (0.015, 0.124), (0.023, 0.2), (0, 0.2)], mat=fizz)
        p.attach(f, loc=(x, 0, 0), rot=(0, t, 0))
    return p


@prop
def gift(c, roles, rng):
    p = Part("gift")
    box(p, (0.16, 0.16, 0.1), mat=clay(PAPER if c != PAPER else roles["soft"], 0.6), bevel=0.004)
    ribbon = shine(c, 0.25)
    box(p, (0.165, 0.025, 0.102), loc=(0, 0, 0), mat=ribbon, bevel=0.001)
    box(p, (0.025, 0.165, 0.102), loc=(0, 0, 0), mat=ribbon, bevel=0.001)
    for a in (0.6, -0.6 + math.pi):
        torus(p, 0.025, 0.008, loc=(0.025 * math.cos(a), 0.025 * math.sin(a), 0.11), rot=(math.pi / 2, 0.5, a),
              squash=0.4, mat=ribbon)
    return p


# ------------------------------------------------------------------ conference

@prop
def lectern(c, roles, rng):
    p = Part("lectern")
    m = clay(c, 0.55)
    box(p, (0.5, 0.4, 0.04), mat=m, bevel=0.01)
    prism(p, [(-0.2, -0.15), (0.2, -0.15), (0.22, 0.15), (-0.22, 0.15)], 1.05, loc=(0, 0, 0.04), mat=m, bevel=0.01)
    box(p, (0.58, 0.45, 0.04), loc=(0, 0.01, 1.09), rot=(math.radians(-15), 0, 0), mat=clay(mix(c, "#000000", 0.2)), bevel=0.01)
    box(p, (0.3, 0.02, 0.5), loc=(0, -0.17, 0.35), mat=clay(mix(c, "#ffffff", 0.5)), bevel=0.006)
    tube(p, (0.18, 0.08, 1.12), (0.1, -0.15, 1.35), 0.005, mat=metal(STEEL))
    sphere(p, 0.02, loc=(0.1, -0.15, 1.36), scale=(1, 1, 1.4), mat=clay("#222222"))
    return p


def _chair(part, c, loc, rot=0.0):
    ch = Part("chair")
    m = clay(c, 0.55)
    box(ch, (0.45, 0.44, 0.05), loc=(0, 0, 0.42), mat=m, bevel=0.02)
    box(ch, (0.45, 0.05, 0.42), loc=(0, 0.2, 0.47), mat=m, bevel=0.02)
    for x in (-0.2, 0.2):
        for y in (-0.18, 0.18):
            tube(ch, (x, y, 0), (x, y, 0.42), 0.012, mat=metal(STEEL))
    part.attach(ch, loc=loc, rot=(0, 0, rot))
    return ch


@prop
def chairs(c, roles, rng):
    p = Part("chairs")
    for r in range(2):
        for k in range(3):
            _chair(p, c if (r + k) % 3 else mix(c, "#ffffff", 0.35), ((k - 1) * 0.55 + r * 0.1, r * 0.7, 0))
    return p


@prop
def badge(c, roles, rng):
    p = Part("badge")
    box(p, (0.1, 0.14, 0.004), mat=clay(PAPER, 0.4), bevel=0.004)
    box(p, (0.1, 0.035, 0.0045), loc=(0, 0.05, 0), mat=clay(c), bevel=0.003)
    cylinder(p, 0.014, 0.001, loc=(-0.025, -0.005, 0.004), mat=clay(roles["accent"] if roles["accent"] != c else roles["deep"]), bevel=0)
    for i, w in enumerate((0.05, 0.035)):
        box(p, (w, 0.008, 0.001), loc=(0.005 + w / 2 - 0.02, -0.035 - i * 0.016, 0.004), mat=clay("#cccccc"), bevel=0)
    pts = [(0.03, 0.07), (0.07, 0.25), (0.0, 0.33), (-0.07, 0.25), (-0.03, 0.07)]
    for a, b in zip(pts, pts[1:]):
        tube(p, (a[0], a[1], 0.003), (b[0], b[1], 0.003), 0.004, mat=clay(c))
    return p


@scene
def hall(c, shot, rng, aspect):
    import kit
    roles = shot["roles"]
    kit.studio(shot["wall"], shot["floor"], light=1.1)
    stage = Part("stage")
    box(stage, (4.0, 1.6, 0.3), loc=(0, 0.6, 0), mat=clay(mix(shot["floor"], "#000000", 0.15), 0.6), bevel=0.02)
    scr = Part("screen")
    box(scr, (2.2, 0.04, 1.24), mat=clay("#f5f5f5", 0.4), bevel=0.01)
    bars = [0.3, 0.5, 0.42, 0.7, 0.9]
    for i, h in enumerate(bars):
        box(scr, (0.22, 0.01, h), loc=(-0.6 + i * 0.3, -0.02, 0.16), mat=material(roles["accent"] if i % 2 else roles["deep"], emit=0.3), bevel=0.004)
    stage.attach(scr, loc=(0.3, 1.45, 1.0))
    lect = lectern(roles["deep"] if c is None else mix(c, "#000000", 0.35), roles, rng)
    stage.attach(lect, loc=(-1.2, 0.3, 0.3), rot=(0, 0, 0.2))
    chair_col = c or roles["accent"]
    room = Part("room")
    for r in range(3):
        for k in range(6):
            _chair(room, chair_col, ((k - 2.5) * 0.6, -1.0 - r * 0.75, 0), rot=math.pi)
    for x in (-1.8, 1.8):
        plant = Part("plant")
        lathe(plant, [(0, 0), (0.14, 0), (0.18, 0.45), (0, 0.45)], mat=clay(roles["soft"], 0.5))
        for i in range(7):
            a = 2 * math.pi * i / 7
            sphere(plant, 0.16, loc=(0.09 * math.cos(a), 0.09 * math.sin(a), 0.55 + 0.1 * (i % 3)), mat=clay(LEAF, 0.6))
        stage.attach(plant, loc=(x, 1.1, 0.3))
    kit.camera([stage, room], elevation=14, azimuth=rng.uniform(-6, 6), lens=32, focus=stage, fstop=5.6,
               margin=0.95, aspect=aspect)


# ------------------------------------------------------------------ bookshop (coming soon)

def _book(part, colour, loc, w=0.03, d=0.15, h=0.22, rot=(0, 0, 0)):
    b = Part("book")
    box(b, (w, d, h), mat=clay(colour, 0.55), bevel=0.003)
    box(b, (w - 0.004, d - 0.004, h - 0.01), loc=(0, 0.004, 0.005), mat=clay(PAPER, 0.8), bevel=0.001)
    box(b, (w + 0.0005, 0.002, h * 0.1), loc=(0, -d / 2, h * 0.75), mat=clay(mix(colour, "#ffffff", 0.5)), bevel=0)
    part.attach(b, loc=loc, rot=rot)
    return b


def _book_colours(c, roles):
    return [c, roles["deep"], mix(c, "#ffffff", 0.45), "#e9dcc0", mix(roles["deep"], "#ffffff", 0.3), "#c9a24a"]


@prop
def books(c, roles, rng):
    p = Part("books")
    cols = _book_colours(c, roles)
    z = 0
    for i in range(5):
        w, d = rng.uniform(0.15, 0.2), rng.uniform(0.22, 0.26)
        h = rng.uniform(0.025, 0.04)
        b = Part("flat")
        box(b, (w, d, h), mat=clay(cols[i % len(cols)], 0.55), bevel=0.003)
        box(b, (w - 0.008, d - 0.004, h - 0.006), loc=(0.006, 0, 0.003), mat=clay(PAPER, 0.8), bevel=0.001)
        p.attach(b, loc=(rng.uniform(-0.01, 0.01), 0, z), rot=(0, 0, rng.uniform(-0.12, 0.12)))
        z += h
    return p


@prop
def openbook(c, roles, rng):
    p = Part("openbook")
    box(p, (0.36, 0.24, 0.006), mat=clay(roles["deep"], 0.5), bevel=0.002)
    for side in (-1, 1):
        page = Part("pages")
        for i in range(6):
            box(page, (0.17, 0.23, 0.003), loc=(0, 0, 0.003 * i), rot=(0, side * (0.02 + 0.015 * i), 0),
                mat=clay(PAPER if i < 5 else "#fbf9f3", 0.85), bevel=0.001)
        for row in range(9):
            box(page, (0.12, 0.006, 0.0005), loc=(0, 0.08 - row * 0.02, 0.0195), rot=(0, side * 0.1, 0),
                mat=clay("#c9c4b8", 0.9), bevel=0)
        p.attach(page, loc=(side * 0.088, 0, 0.006))
    box(p, (0.008, 0.22, 0.001), loc=(0.02, 0.005, 0.027), mat=clay(roles["accent"]), bevel=0)
    return p


@prop
def bookshelf(c, roles, rng):
    p = Part("bookshelf")
    wood = clay(WOOD, 0.6)
    box(p, (0.9, 0.26, 0.025), mat=wood, bevel=0.004)
    box(p, (0.025, 0.26, 1.0), loc=(-0.45, 0, 0), mat=wood, bevel=0.004)
    box(p, (0.025, 0.26, 1.0), loc=(0.45, 0, 0), mat=wood, bevel=0.004)
    box(p, (0.92, 0.02, 1.0), loc=(0, 0.13, 0), mat=clay(mix(WOOD, "#000000", 0.2)), bevel=0.002)
    cols = _book_colours(c, roles)
    for shelf in range(3):
        z = 0.025 + shelf * 0.33
        box(p, (0.9, 0.26, 0.022), loc=(0, 0, z + 0.3), mat=wood, bevel=0.004)
        x = -0.42
        while x < 0.38:
            w = rng.uniform(0.025, 0.045)
            h = rng.uniform(0.2, 0.27)
            lean = 0.0
            if rng.random() < 0.08 and x > -0.3:
                lean = 0.25
            _book(p, cols[rng.randrange(len(cols))], (x + w / 2, 0, z), w=w, d=0.2, h=h, rot=(0, lean, 0))
            x += w + 0.003 + (0.05 if lean else 0)
    return p


@prop
def ladder(c, roles, rng):
    p = Part("ladder")
    shelf = bookshelf(roles["accent"], roles, rng)
    p.attach(shelf, loc=(0, 0.2, 0), scale=1.4)
    m = clay(c, 0.5)
    lad = Part("lad")
    for x in (-0.2, 0.2):
        tube(lad, (x, -0.35, 0), (x, 0.0, 1.4), 0.02, mat=m)
    for i in range(6):
        t = (i + 1) / 7
        tube(lad, (-0.2, -0.35 + 0.35 * t, 1.4 * t), (0.2, -0.35 + 0.35 * t, 1.4 * t), 0.014, mat=m)
    p.attach(lad, loc=(0.15, 0.05, 0))
    return p


# ------------------------------------------------------------------ dental practice

@prop
def tooth(c, roles, rng):
    p = Part("tooth")
    white = material("#fbfaf6", rough=0.25)
    sphere(p, 0.08, loc=(0, 0, 0.16), scale=(1.05, 0.95, 0.8), mat=white)
    for x in (-0.035, 0.035):
        sphere(p, 0.035, loc=(x, 0, 0.2), scale=(1, 1, 0.9), mat=white)
        lathe(p, [(0, 0.0), (0.018, 0.01), (0.035, 0.09), (0.04, 0.15), (0, 0.15)], loc=(x * 1.05, 0, 0), mat=white,
              rot=(0, -x * 2.5, 0))
    cylinder(p, 0.12, 0.02, loc=(0, 0, -0.02), mat=clay(roles["accent"], 0.4))
    return p


@prop
def toothbrush(c, roles, rng):
    p = Part("toothbrush")
    m = shine(c, 0.3)
    sphere(p, 0.012, loc=(0, 0, 0.012), scale=(7, 1, 0.7), mat=m)
    box(p, (0.05, 0.014, 0.006), loc=(-0.06, 0, 0.014), mat=m, bevel=0.003)
    for i in range(9):
        for k in (-1, 1):
            cylinder(p, 0.0025, 0.014, loc=(-0.08 + i * 0.005, k * 0.0035, 0.02), mat=clay("#ffffff" if i % 3 else roles["soft"], 0.4), bevel=0)
    return p


@prop
def paste(c, roles, rng):
    p = Part("paste")
    outline = [(-0.09, -0.022), (0.06, -0.016), (0.09, -0.028), (0.09, 0.028), (0.06, 0.016), (-0.09, 0.022)]
    sphere(p, 0.022, loc=(0, 0, 0.018), scale=(4.2, 1, 0.75), mat=shine("#fbfaf6", 0.3))
    sphere(p, 0.0225, loc=(0.02, 0, 0.018), scale=(2.2, 1.01, 0.77), mat=shine(c, 0.3))
    box(p, (0.01, 0.05, 0.01), loc=(0.09, 0, 0.013), mat=shine("#fbfaf6", 0.3), bevel=0.003)
    cylinder(p, 0.012, 0.025, loc=(-0.095, 0, 0.018), rot=(0, -math.pi / 2, 0), mat=clay(c, 0.4), bevel=0.003)
    return p


@prop
def tumbler(c, roles, rng):
    p = Part("tumbler")
    lathe(p, [(0, 0), (0.035, 0), (0.042, 0.11), (0.038, 0.11), (0.031, 0.006), (0, 0.006)], mat=clay(c, 0.3))
    for i, col in enumerate((roles["accent"], roles["deep"], mix(roles["accent"], "#ffffff", 0.5))):
        a = -0.25 + i * 0.25
        tube(p, (0.006 * (i - 1), 0, 0.01), (0.2 * math.sin(a) * 0.5, 0.01 * i, 0.2), 0.006, mat=shine(col, 0.3))
        box(p, (0.012, 0.01, 0.03), loc=(0.1 * math.sin(a), 0.01 * i + 0.006, 0.195), rot=(0, a, 0), mat=clay("#ffffff"), bevel=0.003)
    return p


# ------------------------------------------------------------------ salon and spa

@prop
def bottles(c, roles, rng):
    p = Part("bottles")
    for i, (h, x) in enumerate(((0.2, -0.05), (0.16, 0.04), (0.12, 0.11))):
        col = c if i != 1 else mix(c, "#ffffff", 0.5)
        lathe(p, [(0, 0), (0.035, 0), (0.038, 0.01), (0.038, h - 0.025), (0.025, h), (0.012, h + 0.005), (0, h + 0.005)],
              loc=(x, 0.02 * i, 0), mat=shine(col, 0.2))
        if i < 2:
            cylinder(p, 0.008, 0.03, loc=(x, 0.02 * i, h), mat=clay(PAPER, 0.4))
            box(p, (0.035, 0.012, 0.012), loc=(x + 0.012, 0.02 * i, h + 0.03), mat=clay(PAPER, 0.4), bevel=0.004)
        else:
            cylinder(p, 0.02, 0.03, loc=(x, 0.04, h), mat=material(BRASS, rough=0.3, metal=1.0))
    return p


@prop
def scissors(c, roles, rng):
    p = Part("scissors")
    steel = metal("#d4d4d2", 0.18)
    prism(p, [(0, -0.006), (0.14, -0.001), (0.14, 0.002), (0, 0.006)], 0.003, loc=(0, 0, 0.003), rot=(0, 0, 0.12), mat=steel, bevel=0.001)
    prism(p, [(0, -0.006), (0.14, -0.002), (0.14, 0.001), (0, 0.006)], 0.003, loc=(0, 0, 0.0), rot=(0, 0, -0.12), mat=steel, bevel=0.001)
    cylinder(p, 0.005, 0.009, mat=steel)
    for a, r in ((0.3, 0.018), (-0.3, 0.014)):
        torus(p, r, 0.0035, loc=(-0.045 * math.cos(a) - 0.01, -0.045 * math.sin(a), 0.004), mat=steel)
    return p


@prop
def comb(c, roles, rng):
    p = Part("comb")
    m = shine(c, 0.3)
    box(p, (0.18, 0.02, 0.005), loc=(0, 0.015, 0), mat=m, bevel=0.002)
    for i in range(30):
        box(p, (0.0025, 0.03, 0.004), loc=(-0.085 + i * 0.0058, -0.008, 0), mat=m, bevel=0.0009)
    return p


@prop
def pebbles(c, roles, rng):
    p = Part("pebbles")
    greys = ["#6b6d6a", "#9a9891", "#c9c5bb", "#7d7a73", "#b5b0a5"]
    z = 0
    for i, r in enumerate((0.075, 0.06, 0.048, 0.036, 0.026)):
        sz = r * 0.45
        sphere(p, r, loc=(rng.uniform(-0.005, 0.005), 0, z + sz), scale=(1, 0.85, 0.45), rot=(0, 0, rng.uniform(0, 3)),
               mat=clay(greys[i], 0.65))
        z += sz * 2 - 0.002
    return p


@prop
def creamjar(c, roles, rng):
    p = Part("creamjar")
    lathe(p, [(0, 0), (0.045, 0), (0.05, 0.008), (0.05, 0.05), (0.047, 0.055), (0, 0.055)], mat=shine(c, 0.15))
    lathe(p, [(0, 0.055), (0.05, 0.055), (0.052, 0.06), (0.052, 0.078), (0.048, 0.082), (0, 0.082)],
          mat=material(BRASS, rough=0.3, metal=1.0))
    return p


# ------------------------------------------------------------------ gym

@prop
def dumbbell(c, roles, rng):
    p = Part("dumbbell")
    m = clay(c, 0.45)
    grip = metal(STEEL, 0.4)
    for y in (-0.08, 0.08):
        d = Part("bell")
        tube(d, (-0.09, 0, 0), (0.09, 0, 0), 0.014, mat=grip)
        for x in (-0.11, 0.11):
            cylinder(d, 0.055, 0.05, loc=(x - 0.025, 0, 0), rot=(0, math.pi / 2, 0), mat=m, bevel=0.01, steps=6)
        p.attach(d, loc=(0, y, 0.055 * math.cos(math.pi / 6)), rot=(0, 0, 0.1 * y / 0.08))
    return p


@prop
def kettlebell(c, roles, rng):
    p = Part("kettlebell")
    m = clay(c, 0.4)
    sphere(p, 0.1, loc=(0, 0, 0.095), scale=(1, 1, 0.95), mat=m)
    cylinder(p, 0.06, 0.01, mat=m)
    torus(p, 0.06, 0.015, loc=(0, 0, 0.19), rot=(math.pi / 2, 0, 0), angle=math.pi, mat=m)
    for x in (-0.06, 0.06):
        tube(p, (x, 0, 0.19), (x * 0.9, 0, 0.15), 0.015, mat=m)
    return p


@prop
def weights(c, roles, rng):
    p = Part("weights")
    z = 0
    for i, r in enumerate((0.22, 0.2, 0.16, 0.12)):
        m = clay(c if i % 2 == 0 else "#232323", 0.5)
        lathe(p, [(0.026, 0), (r - 0.01, 0), (r, 0.01), (r, 0.035), (r - 0.01, 0.045), (r * 0.7, 0.045), (r * 0.65, 0.035),
                  (0.05, 0.035), (0.045, 0.045), (0.026, 0.045)], loc=(rng.uniform(-0.01, 0.01), 0, z), mat=m, closed=True)
        z += 0.045
    return p


@prop
def plyobox(c, roles, rng):
    p = Part("plyobox")
    box(p, (0.5, 0.4, 0.42), mat=clay(c, 0.6), bevel=0.025)
    box(p, (0.46, 0.36, 0.02), loc=(0, 0, 0.42), mat=clay("#2a2a2a", 0.8), bevel=0.008)
    for x in (-0.12, 0.12):
        box(p, (0.12, 0.01, 0.035), loc=(x, -0.2, 0.3), mat=clay(mix(c, "#000000", 0.35)), bevel=0.012)
    return p


# ------------------------------------------------------------------ homeware shop

@prop
def jug(c, roles, rng):
    p = Part("jug")
    m = shine(c, 0.35)
    lathe(p, [(0, 0), (0.06, 0), (0.075, 0.06), (0.07, 0.13), (0.055, 0.18), (0.062, 0.2), (0.058, 0.2), (0.05, 0.18),
              (0.064, 0.13), (0.068, 0.06), (0.054, 0.006), (0, 0.006)], mat=m)
    _loop_handle(p, m, -0.066, 0.115, r=0.045, thick=0.01)
    return p


@prop
def bowls(c, roles, rng):
    p = Part("bowls")
    z = 0
    for i, r in enumerate((0.12, 0.105, 0.09)):
        col = c if i != 1 else mix(c, "#ffffff", 0.6)
        lathe(p, [(0, 0), (r * 0.45, 0), (r * 0.9, r * 0.35), (r, r * 0.5), (r * 0.94, r * 0.5), (r * 0.84, r * 0.35),
                  (r * 0.4, 0.008), (0, 0.008)], loc=(0, 0, z), mat=shine(col, 0.35))
        z += 0.02
    return p


@prop
def basket(c, roles, rng):
    p = Part("basket")
    straw = clay("#c9a46a", 0.85)
    straw2 = clay("#b58e55", 0.85)
    lathe(p, [(0, 0), (0.13, 0), (0.15, 0.14), (0.143, 0.14), (0.123, 0.008), (0, 0.008)], mat=straw)
    for i in range(6):
        r = 0.13 + 0.02 * (i + 0.5) / 6
        torus(p, r, 0.005, loc=(0, 0, 0.012 + i * 0.023), mat=straw2 if i % 2 else straw)
    torus(p, 0.15, 0.008, loc=(0, 0, 0.14), mat=straw2)
    torus(p, 0.12, 0.008, loc=(0, 0, 0.14), rot=(math.pi / 2, 0, 0), angle=math.pi, mat=straw2)
    return p


@scene
def shelf(c, shot, rng, aspect):
    import kit
    roles = shot["roles"]
    kit.studio(shot["wall"], shot["floor"])
    wall = Part("shelves")
    wood = clay(WOOD, 0.6)
    for z in (0.45, 0.95):
        box(wall, (1.5, 0.28, 0.03), loc=(0, 1.35, z), mat=wood, bevel=0.005)
    goods = [jug, bowls, basket]
    x = -0.6
    for i in range(8):
        maker = goods[(i + shot["version"]) % 3]
        col = [c or roles["accent"], roles["deep"], mix(c or roles["accent"], "#ffffff", 0.6)][i % 3]
        item = maker(col, roles, rng)
        z = 0.48 if i < 4 else 0.98
        xi = -0.5 + (i % 4) * 0.34
        wall.attach(item, loc=(xi, 1.33, z), scale=0.9 if maker is not basket else 0.75)
    stool = Part("stool")
    cylinder(stool, 0.2, 0.04, loc=(0, 0, 0.46), mat=wood, bevel=0.01)
    for a in range(3):
        ang = 2 * math.pi * a / 3
        tube(stool, (0.17 * math.cos(ang), 0.17 * math.sin(ang), 0), (0.12 * math.cos(ang), 0.12 * math.sin(ang), 0.46), 0.018, mat=wood)
    stool.place((0.5, 0.8, 0))
    kit.camera([wall, stool], elevation=8, azimuth=rng.uniform(-8, 8), lens=45, focus=wall, fstop=4,
               margin=1.05, aspect=aspect)


def _loop_handle(part, m, x, z, r=0.045, thick=0.01):
    # The left half of a ring, centred on the body's edge at x, so both ends meet the body.
    torus(part, r, thick, loc=(x, 0, z), rot=(math.pi / 2, -math.pi / 2, 0), angle=math.pi, mat=m)


@prop
def teapot(c, roles, rng):
    p = Part("teapot")
    m = shine(c, 0.3)
    lathe(p, [(0, 0), (0.06, 0), (0.095, 0.04), (0.105, 0.08), (0.09, 0.125), (0.055, 0.145), (0.05, 0.15), (0, 0.15)], mat=m)
    lathe(p, [(0, 0.145), (0.058, 0.145), (0.05, 0.165), (0.02, 0.175), (0, 0.175)], mat=m)
    sphere(p, 0.014, loc=(0, 0, 0.185), mat=m)
    tube(p, (0.08, 0, 0.05), (0.15, 0, 0.13), 0.014, mat=m)
    tube(p, (0.14, 0, 0.115), (0.165, 0, 0.145), 0.01, mat=m)
    _loop_handle(p, m, -0.095, 0.085, r=0.042, thick=0.011)
    return p


@prop
def mug(c, roles, rng):
    p = Part("mug")
    m = shine(c, 0.3)
    inside = shine(mix(c, "#ffffff", 0.55), 0.3)
    lathe(p, [(0, 0), (0.042, 0), (0.046, 0.01), (0.046, 0.1), (0.041, 0.1), (0.041, 0.012), (0, 0.012)], mat=m)
    cylinder(p, 0.04, 0.002, loc=(0, 0, 0.012), mat=inside, bevel=0)
    _loop_handle(p, m, -0.044, 0.055, r=0.03, thick=0.008)
    return p


@prop
def brasslamp(c, roles, rng):
    p = Part("brasslamp")
    b = metal(BRASS, 0.25)
    cylinder(p, 0.07, 0.018, mat=b, bevel=0.006)
    tube(p, (0, 0, 0.015), (0.03, 0, 0.28), 0.007, mat=b)
    tube(p, (0.03, 0, 0.28), (0.1, 0, 0.33), 0.007, mat=b)
    shade = Part("shade")
    lathe(shade, [(0.025, 0.0), (0.08, -0.09), (0.077, -0.092), (0.022, -0.004)], mat=shine(c or BRASS, 0.3))
    cylinder(shade, 0.02, 0.02, loc=(0, 0, -0.04), mat=material("#fff3cf", rough=0.2, emit=3.0))
    p.attach(shade, loc=(0.12, 0, 0.35), rot=(0, 0.35, 0))
    return p


@prop
def budvase(c, roles, rng):
    p = Part("budvase")
    lathe(p, [(0, 0), (0.035, 0), (0.055, 0.05), (0.05, 0.1), (0.02, 0.15), (0.016, 0.19), (0.022, 0.2), (0.017, 0.2),
              (0.012, 0.19), (0, 0.185)], mat=shine(c, 0.3))
    stems = [(0.02, 0.0, 0.36), (-0.05, 0.01, 0.31), (0.06, -0.01, 0.29)]
    for i, top in enumerate(stems):
        tube(p, (0, 0, 0.18), top, 0.0025, mat=clay(LEAF, 0.6))
        sphere(p, 0.016 if i == 0 else 0.011, loc=top, mat=clay(mix(roles["bg"], "#ffffff", 0.4) if i else "#f3ede0", 0.5))
        sphere(p, 0.012, loc=((top[0]) * 0.5, 0, 0.25), scale=(1.6, 0.4, 0.6), rot=(0, 0.6 * (1 if top[0] > 0 else -1), 0),
               mat=clay(LEAF, 0.6))
    return p


@prop
def cushion(c, roles, rng):
    p = Part("cushion")
    inner = Part("pillow")
    m = clay(c, 0.9)
    box(inner, (0.4, 0.07, 0.4), mat=m, bevel=0.03, segments=4)
    sphere(inner, 0.19, loc=(0, 0, 0.2), scale=(1, 0.42, 1), mat=m)
    sphere(inner, 0.018, loc=(0, -0.08, 0.2), scale=(1, 0.5, 1), mat=clay(mix(c, "#ffffff", 0.6), 0.6))
    p.attach(inner, rot=(-0.15, 0, 0))
    return p


@prop
def blanket(c, roles, rng):
    p = Part("blanket")
    cols = [c, mix(c, "#ffffff", 0.7), mix(c, "#000000", 0.3)]
    z = 0
    for i in range(3):
        h = 0.06
        box(p, (0.42 - 0.03 * i, 0.3, h), loc=(0.012 * i, 0, z), mat=clay(cols[i], 0.95), bevel=0.028, segments=6)
        # a woven stripe near the folded edge
        box(p, (0.4 - 0.03 * i, 0.004, 0.012), loc=(0.012 * i, -0.151, z + h * 0.45), mat=clay(cols[(i + 1) % 3], 0.95), bevel=0.001)
        for k in range(9):
            # the fringe at the blanket's end
            tube(p, (0.21 - 0.015 * i, -0.13 + 0.032 * k, z + h * 0.5), (0.245 - 0.015 * i, -0.13 + 0.032 * k, z + h * 0.2), 0.004,
                 mat=clay(cols[i], 0.95), steps=8)
        z += h
    return p


@prop
def artprint(c, roles, rng):
    p = Part("artprint")
    frame = Part("frame")
    box(frame, (0.32, 0.02, 0.42), mat=clay(DARK_WOOD if rng.random() < 0.5 else "#2b2b2b", 0.5), bevel=0.004)
    box(frame, (0.27, 0.004, 0.37), loc=(0, -0.011, 0.025), mat=clay(PAPER, 0.9), bevel=0.001)
    ink = clay(c, 0.8)
    # A linocut of hills under a sun.
    prism(frame, [(-0.1, 0.0), (0.1, 0.0), (0.1, 0.07), (0.03, 0.12), (-0.04, 0.06), (-0.1, 0.1)], 0.003,
          loc=(0, -0.013, 0.1), rot=(math.pi / 2, 0, 0), mat=ink, bevel=0)
    cylinder(frame, 0.035, 0.003, loc=(0.05, -0.013, 0.3), rot=(math.pi / 2, 0, 0), mat=clay(other(c, roles), 0.8), bevel=0)
    p.attach(frame, rot=(-0.12, 0, 0))
    box(p, (0.3, 0.03, 0.02), loc=(0, 0.06, 0), mat=clay(DARK_WOOD, 0.6), bevel=0.004)
    return p


@prop
def ringdish(c, roles, rng):
    p = Part("ringdish")
    lathe(p, [(0, 0), (0.05, 0), (0.075, 0.02), (0.07, 0.022), (0.048, 0.006), (0, 0.006)], mat=shine(c, 0.3))
    silver = metal("#d9d9d6", 0.15)
    gold = metal(BRASS, 0.15)
    for i, (x, y, tilt) in enumerate(((-0.02, 0.0, 0.0), (0.012, 0.015, 0.3), (0.02, -0.02, 1.2))):
        torus(p, 0.013, 0.0025, loc=(x, y, 0.012 + 0.006 * (i == 2)), rot=(tilt, 0, 0.4 * i), mat=gold if i == 1 else silver)
    # one ring stands on the rim, where it catches the light
    torus(p, 0.013, 0.0025, loc=(0.09, -0.01, 0.013), rot=(math.pi / 2, 0, 0.3), mat=silver)
    return p


@prop
def woodbowl(c, roles, rng):
    p = Part("woodbowl")
    grain = clay(WOOD, 0.55)
    lathe(p, [(0, 0), (0.05, 0), (0.1, 0.03), (0.13, 0.07), (0.125, 0.072), (0.095, 0.035), (0.045, 0.01), (0, 0.01)], mat=grain)
    return p


@prop
def woodspoons(c, roles, rng):
    p = Part("woodspoons")
    lathe(p, [(0, 0), (0.055, 0), (0.06, 0.15), (0.055, 0.15), (0.05, 0.01), (0, 0.01)], mat=shine(c, 0.35))
    for i, (x, y, lean) in enumerate(((-0.015, 0.0, -0.12), (0.01, 0.015, 0.05), (0.02, -0.012, 0.18))):
        top = (x + 0.2 * math.sin(lean), y, 0.32)
        tube(p, (x, y, 0.02), top, 0.007, mat=clay(WOOD if i != 1 else DARK_WOOD, 0.5))
        sphere(p, 0.026, loc=(top[0] + 0.03 * math.sin(lean), y, top[2] + 0.03), scale=(0.8, 0.35, 1.3), rot=(0, lean, 0),
               mat=clay(WOOD if i != 1 else DARK_WOOD, 0.5))
    return p


@prop
def skillet(c, roles, rng):
    p = Part("skillet")
    iron = clay("#2d2c2b", 0.45)
    lathe(p, [(0, 0), (0.11, 0), (0.13, 0.045), (0.122, 0.047), (0.104, 0.008), (0, 0.008)], mat=iron)
    box(p, (0.15, 0.032, 0.018), loc=(-0.2, 0, 0.03), rot=(0, -0.12, 0), mat=iron, bevel=0.008)
    tube(p, (0.12, 0, 0.044), (0.145, 0, 0.046), 0.01, mat=iron)
    return p


@prop
def chefknife(c, roles, rng):
    p = Part("chefknife")
    board = clay(WOOD, 0.55)
    box(p, (0.42, 0.22, 0.025), mat=board, bevel=0.01)
    prism(p, [(0.0, -0.022), (0.2, -0.012), (0.23, 0.015), (0.0, 0.022)], 0.003, loc=(-0.02, 0, 0.025),
          mat=metal(STEEL, 0.2), bevel=0.0005)
    box(p, (0.12, 0.03, 0.02), loc=(-0.09, 0, 0.025), mat=clay(c or DARK_WOOD, 0.45), bevel=0.008)
    for x in (-0.12, -0.08):
        cylinder(p, 0.004, 0.0205, loc=(x, 0, 0.025), mat=metal(METAL), bevel=0)
    return p


@prop
def oakboard(c, roles, rng):
    p = Part("oakboard")
    oak = clay("#c49a62", 0.6)
    stand = Part("standing")
    box(stand, (0.3, 0.025, 0.42), mat=oak, bevel=0.012)
    cylinder(stand, 0.018, 0.03, loc=(0, 0.015, 0.38), rot=(math.pi / 2, 0, 0), mat=clay(DARK_WOOD, 0.8), bevel=0)
    p.attach(stand, loc=(0, 0.1, 0), rot=(-0.2, 0, 0))
    box(p, (0.36, 0.22, 0.03), loc=(0.05, -0.08, 0), mat=clay("#b88a55", 0.6), bevel=0.012)
    return p


@prop
def casserole(c, roles, rng):
    p = Part("casserole")
    m = shine(c, 0.22)
    lathe(p, [(0, 0), (0.11, 0), (0.125, 0.02), (0.127, 0.11), (0.12, 0.11), (0.118, 0.02), (0, 0.012)], mat=m)
    lathe(p, [(0, 0.11), (0.13, 0.11), (0.13, 0.118), (0.09, 0.14), (0, 0.145)], mat=m)
    lathe(p, [(0, 0.14), (0.018, 0.14), (0.022, 0.165), (0, 0.168)], mat=metal(STEEL, 0.3))
    for side in (1, -1):
        box(p, (0.04, 0.06, 0.014), loc=(side * 0.14, 0, 0.085), mat=m, bevel=0.006)
    return p


# ------------------------------------------------------------------ builder

@prop
def bricks(c, roles, rng):
    p = Part("bricks")
    for layer in range(4):
        for k in range(3 - (layer == 3)):
            shade = mix(c, "#000000", rng.uniform(0, 0.15))
            off = 0.05 if layer % 2 else 0
            box(p, (0.2, 0.095, 0.065), loc=(-0.21 + k * 0.21 + off, 0, layer * 0.068), mat=clay(shade, 0.85), bevel=0.004,
                rot=(0, 0, rng.uniform(-0.02, 0.02)))
    return p


@prop
def helmet(c, roles, rng):
    p = Part("helmet")
    m = shine(c, 0.3)
    lathe(p, [(0, 0.16), (0.05, 0.155), (0.1, 0.12), (0.125, 0.05), (0.13, 0.0), (0.0, 0.0)], mat=m)
    lathe(p, [(0.0, 0.0), (0.16, 0.0), (0.165, 0.008), (0.13, 0.012), (0, 0.012)], mat=m, rot=(0, 0, 0))
    sphere(p, 0.13, loc=(0, 0, 0), scale=(0.16, 1.03, 1.27), mat=m)
    return p


@prop
def hammer(c, roles, rng):
    p = Part("hammer")
    tube(p, (-0.14, 0, 0.016), (0.12, 0, 0.016), 0.013, mat=clay(WOOD, 0.5))
    box(p, (0.035, 0.12, 0.032), loc=(0.13, 0.01, 0), mat=metal(STEEL, 0.3), bevel=0.006)
    cylinder(p, 0.018, 0.03, loc=(0.13, -0.06, 0.016), rot=(math.pi / 2, 0, 0), mat=metal(STEEL, 0.3))
    tube(p, (-0.14, 0, 0.016), (-0.06, 0, 0.016), 0.016, mat=clay("#222222", 0.6))
    return p


@prop
def level(c, roles, rng):
    p = Part("level")
    box(p, (0.6, 0.03, 0.06), mat=shine(c, 0.35), bevel=0.004)
    for x in (-0.2, 0.0):
        box(p, (0.06, 0.032, 0.03), loc=(x, 0, 0.015), mat=clay("#222222"), bevel=0.003)
        cylinder(p, 0.007, 0.04, loc=(x - 0.02, 0, 0.03), rot=(0, math.pi / 2, 0), mat=material("#c6f06a", rough=0.1, emit=0.3))
    return p


@prop
def trowel(c, roles, rng):
    p = Part("trowel")
    prism(p, [(0, -0.06), (0.2, 0), (0, 0.06)], 0.003, mat=metal(STEEL, 0.35), bevel=0.001)
    tube(p, (0.0, 0, 0.003), (-0.02, 0, 0.04), 0.006, mat=metal(STEEL))
    tube(p, (-0.02, 0, 0.04), (-0.13, 0, 0.05), 0.016, mat=clay(WOOD, 0.5))
    return p


def _gable(part, w, d, h, colour, loc=(0, 0, 0), pitch=0.42):
    # A pitched roof over a w x d box, ridge along x.
    prism(part, [(-d / 2 - 0.015, 0), (d / 2 + 0.015, 0), (0, d * pitch)], w + 0.03, rot=(math.pi / 2, 0, math.pi / 2),
          loc=(loc[0] - w / 2 - 0.015, loc[1], loc[2] + h - 0.004), mat=clay(colour, 0.6), bevel=0.006)


def _windows(part, xs, y, z, w=0.05, h=0.06):
    pane = material("#f3e4b5", rough=0.3, emit=0.35)
    for x in xs:
        box(part, (w, 0.006, h), loc=(x, y, z), mat=pane, bevel=0.002)


def _lawn(part, w, d):
    box(part, (w, d, 0.012), mat=clay("#a9c98a", 0.85), bevel=0.005)


@prop
def extension(c, roles, rng):
    p = Part("extension")
    wall = clay("#efe7da", 0.75)
    box(p, (0.32, 0.24, 0.3), loc=(0, 0.06, 0), mat=wall, bevel=0.008)
    _gable(p, 0.32, 0.24, 0.3, "#4a4a4e", loc=(0, 0.06, 0))
    _windows(p, (-0.08, 0.08), -0.063, 0.19)
    # the new part: flat roof, a wall of glass, walls in the builder's colour
    box(p, (0.26, 0.16, 0.15), loc=(0.05, -0.12, 0), mat=clay(c, 0.7), bevel=0.006)
    box(p, (0.28, 0.18, 0.015), loc=(0.05, -0.12, 0.15), mat=clay("#3a3a3c", 0.6), bevel=0.004)
    box(p, (0.2, 0.006, 0.12), loc=(0.05, -0.202, 0.012), mat=material("#cfe3ea", rough=0.08, emit=0.15), bevel=0.002)
    for x in (-0.015, 0.05, 0.115):
        box(p, (0.006, 0.008, 0.12), loc=(x, -0.204, 0.012), mat=clay("#2e2e30", 0.5), bevel=0)
    _lawn(p, 0.55, 0.55)
    return p


@prop
def dormer(c, roles, rng):
    p = Part("dormer")
    wall = clay(mix(c, "#ffffff", 0.75), 0.75)
    box(p, (0.36, 0.26, 0.22), mat=wall, bevel=0.008)
    _gable(p, 0.36, 0.26, 0.22, "#4c4744")
    _windows(p, (-0.1, 0.1), -0.131, 0.12)
    box(p, (0.06, 0.008, 0.1), loc=(0, -0.132, 0), mat=clay(c, 0.5), bevel=0.002)
    # the box dormer sits on the front slope, clad in the builder's colour
    box(p, (0.2, 0.1, 0.09), loc=(0, -0.06, 0.25), mat=clay(c, 0.65), bevel=0.004)
    box(p, (0.21, 0.11, 0.01), loc=(0, -0.06, 0.34), mat=clay("#3a3a3c", 0.6), bevel=0.003)
    _windows(p, (-0.05, 0.05), -0.111, 0.265, w=0.07, h=0.05)
    _lawn(p, 0.55, 0.45)
    return p


@prop
def gardenroom(c, roles, rng):
    p = Part("gardenroom")
    timber = clay("#9a7048", 0.7)
    box(p, (0.36, 0.24, 0.2), mat=timber, bevel=0.006)
    for z in range(1, 10):
        box(p, (0.362, 0.242, 0.004), loc=(0, 0, z * 0.02), mat=clay("#7d5a39", 0.7), bevel=0)
    box(p, (0.4, 0.28, 0.018), loc=(0, -0.01, 0.2), mat=clay(c, 0.6), bevel=0.004)
    box(p, (0.26, 0.008, 0.16), loc=(0, -0.121, 0.015), mat=material("#d7e8ee", rough=0.08, emit=0.2), bevel=0.002)
    for x in (-0.13, -0.043, 0.043, 0.13):
        box(p, (0.008, 0.01, 0.16), loc=(x, -0.123, 0.015), mat=clay("#2e2e30", 0.5), bevel=0)
    box(p, (0.42, 0.12, 0.012), loc=(0, -0.19, 0), mat=clay("#b9a58a", 0.8), bevel=0.003)
    _lawn(p, 0.6, 0.55)
    return p


@prop
def kitchenunits(c, roles, rng):
    p = Part("kitchenunits")
    doors = clay(c, 0.45)
    for i in range(4):
        x = -0.27 + i * 0.18
        box(p, (0.175, 0.22, 0.3), loc=(x, 0, 0.03), mat=doors, bevel=0.004)
        box(p, (0.05, 0.012, 0.008), loc=(x, -0.114, 0.28), mat=metal(BRASS, 0.3), bevel=0.002)
        box(p, (0.175, 0.14, 0.22), loc=(x, 0.05, 0.62), mat=doors, bevel=0.004)
    box(p, (0.74, 0.2, 0.03), loc=(0, 0.002, 0.0), mat=clay("#2f2f30", 0.8), bevel=0.002)
    box(p, (0.74, 0.25, 0.035), loc=(0, -0.01, 0.33), mat=clay("#c9a06a", 0.5), bevel=0.004)
    box(p, (0.2, 0.14, 0.01), loc=(0.09, -0.01, 0.36), mat=metal(METAL, 0.2), bevel=0.002)
    tube(p, (0.09, 0.06, 0.365), (0.09, 0.06, 0.46), 0.008, mat=metal(METAL, 0.2))
    tube(p, (0.09, 0.06, 0.46), (0.09, 0.0, 0.44), 0.007, mat=metal(METAL, 0.2))
    box(p, (0.76, 0.02, 0.84), loc=(0, 0.13, 0), mat=clay("#efe9df", 0.8), bevel=0.002)
    return p


@prop
def scaffold(c, roles, rng):
    p = Part("scaffold")
    box(p, (0.34, 0.24, 0.26), mat=clay("#d9cfc0", 0.75), bevel=0.008)
    _gable(p, 0.34, 0.24, 0.26, "#3f4650")
    _windows(p, (-0.09, 0.09), -0.121, 0.16)
    pole = metal(STEEL, 0.4)
    for x in (-0.2, -0.07, 0.07, 0.2):
        tube(p, (x, -0.17, 0), (x, -0.17, 0.4), 0.004, mat=pole, )
    for z in (0.1, 0.2, 0.3):
        tube(p, (-0.21, -0.17, z), (0.21, -0.17, z), 0.004, mat=pole)
        box(p, (0.42, 0.05, 0.006), loc=(0, -0.15, z), mat=clay(c, 0.7), bevel=0.001)
    _lawn(p, 0.55, 0.5)
    return p


@prop
def stonecottage(c, roles, rng):
    p = Part("stonecottage")
    box(p, (0.36, 0.24, 0.2), mat=clay("#9c978c", 0.9), bevel=0.006)
    for row in range(7):
        x = -0.16 + (row % 2) * 0.02
        while x < 0.16:
            w = rng.uniform(0.03, 0.06)
            shade = mix("#a8a396", "#6f6a61", rng.uniform(0, 1))
            box(p, (w - 0.004, 0.008, 0.022), loc=(x + w / 2, -0.121, 0.006 + row * 0.027), mat=clay(shade, 0.9), bevel=0.003)
            x += w
    _gable(p, 0.36, 0.24, 0.2, "#4a5058")
    box(p, (0.06, 0.012, 0.11), loc=(0.02, -0.127, 0), mat=clay(c, 0.5), bevel=0.003)
    _windows(p, (-0.11, 0.12), -0.128, 0.09, w=0.05, h=0.05)
    box(p, (0.05, 0.05, 0.1), loc=(-0.15, 0.0, 0.28), mat=clay("#8f8a80", 0.9), bevel=0.004)
    _lawn(p, 0.55, 0.45)
    return p


@prop
def staircase(c, roles, rng):
    p = Part("staircase")
    oak = clay("#c49a62", 0.55)
    for i in range(9):
        box(p, (0.28, 0.07, 0.045), loc=(0, 0.065 * i, 0.045 * i), mat=oak, bevel=0.003)
        box(p, (0.26, 0.006, 0.045), loc=(0, 0.065 * i - 0.032, 0.045 * i - 0.045 + 0.0), mat=clay(c, 0.6), bevel=0)
    for i in range(0, 9, 2):
        tube(p, (0.13, 0.065 * i, 0.045 * (i + 1)), (0.13, 0.065 * i, 0.045 * (i + 1) + 0.22), 0.006, mat=clay(c, 0.6))
    tube(p, (0.13, -0.02, 0.26), (0.13, 0.55, 0.63), 0.012, mat=oak)
    box(p, (0.04, 0.04, 0.3), loc=(0.13, -0.03, 0), mat=oak, bevel=0.004)
    return p


@prop
def sashwindow(c, roles, rng):
    p = Part("sashwindow")
    stone = clay("#d8d0c2", 0.85)
    box(p, (0.5, 0.06, 0.6), mat=stone, bevel=0.004)
    frame = clay(c, 0.45)
    glassm = material("#cfe1ea", rough=0.06, emit=0.1)
    box(p, (0.3, 0.02, 0.44), loc=(0, -0.035, 0.08), mat=frame, bevel=0.003)
    for z, y in ((0.1, -0.047), (0.3, -0.052)):
        box(p, (0.26, 0.004, 0.19), loc=(0, y, z), mat=glassm, bevel=0)
        box(p, (0.26, 0.01, 0.012), loc=(0, y - 0.004, z + 0.19), mat=frame, bevel=0.001)
        box(p, (0.012, 0.01, 0.19), loc=(0, y - 0.004, z), mat=frame, bevel=0.001)
    box(p, (0.36, 0.08, 0.025), loc=(0, -0.04, 0.055), mat=stone, bevel=0.004)
    return p


@prop
def heatpump(c, roles, rng):
    p = Part("heatpump")
    box(p, (0.5, 0.04, 0.5), loc=(0, 0.2, 0), mat=clay("#d9cbb4", 0.85), bevel=0.003)
    for row in range(9):
        box(p, (0.5, 0.042, 0.004), loc=(0, 0.2, 0.05 * row + 0.04), mat=clay("#cbbda6", 0.9), bevel=0)
    box(p, (0.36, 0.14, 0.26), loc=(0, 0.05, 0.04), mat=shine(mix(c, "#ffffff", 0.75), 0.35), bevel=0.012)
    torus(p, 0.075, 0.006, loc=(-0.06, -0.021, 0.17), rot=(math.pi / 2, 0, 0), mat=clay("#444444", 0.6))
    for k in range(5):
        box(p, (0.15, 0.004, 0.004), loc=(-0.06, -0.021, 0.11 + k * 0.03), mat=clay("#444444", 0.6), bevel=0)
    for x in (-0.14, 0.14):
        box(p, (0.04, 0.14, 0.04), loc=(x, 0.05, 0), mat=clay("#555555", 0.6), bevel=0.004)
    tube(p, (0.14, 0.1, 0.2), (0.14, 0.18, 0.2), 0.012, mat=clay("#eeeeee", 0.5))
    return p


@prop
def insulation(c, roles, rng):
    p = Part("insulation")
    c = c or "#e9c24a"
    wool = clay(mix(c, "#f2d35a", 0.6), 0.95)
    foil = clay("#e8e4d8", 0.8)
    for i, (x, y, z) in enumerate(((-0.13, 0, 0), (0.13, 0, 0), (0, 0.02, 0.21))):
        roll = Part("roll")
        cylinder(roll, 0.1, 0.24, mat=wool, bevel=0.01, rot=(0, 0, 0))
        for k in range(3):
            torus(roll, 0.03 + 0.025 * k, 0.003, loc=(0, 0, 0.241), mat=clay(mix(c, "#c9a630", 0.6), 0.95))
        cylinder(roll, 0.103, 0.07, loc=(0, 0, 0.085), mat=foil, bevel=0.004)
        p.attach(roll, loc=(x, y + 0.12, z + 0.1), rot=(math.pi / 2, 0, 0))
    # one roll opened out across the floor, as it goes between the joists
    box(p, (0.2, 0.3, 0.05), loc=(-0.13, -0.27, 0), mat=wool, bevel=0.02, segments=4)
    return p


# ------------------------------------------------------------------ florist

def _stem(part, top, base=(0, 0, 0.05), r=0.003):
    tube(part, base, top, r, mat=clay(LEAF, 0.6))


def _vase(part, c, h=0.2, r=0.06):
    lathe(part, [(0, 0), (r * 0.7, 0), (r, h * 0.5), (r * 0.6, h * 0.9), (r * 0.65, h), (r * 0.58, h), (r * 0.5, h * 0.9),
                 (0, h * 0.88)], mat=shine(c, 0.25))


@prop
def tulips(c, roles, rng):
    p = Part("tulips")
    _vase(p, roles["bg"] if roles["bg"] != c else PAPER)
    for i in range(7):
        a = 2 * math.pi * i / 7
        top = (0.09 * math.cos(a) * rng.uniform(0.6, 1.1), 0.09 * math.sin(a) * rng.uniform(0.6, 1.1), 0.36 + rng.uniform(-0.04, 0.05))
        _stem(p, top, base=(0, 0, 0.16))
        sphere(p, 0.026, loc=(top[0], top[1], top[2] + 0.02), scale=(0.8, 0.8, 1.3), mat=clay(c if i % 3 else mix(c, "#ffffff", 0.4), 0.45))
        sphere(p, 0.03, loc=(top[0] * 0.7, top[1] * 0.7, 0.24), scale=(0.4, 0.2, 1.6), rot=(0, 0, a), mat=clay("#5f8f4a", 0.6))
    return p


@prop
def daisies(c, roles, rng):
    p = Part("daisies")
    _vase(p, c, h=0.16, r=0.055)
    for i in range(9):
        a = 2 * math.pi * i / 9 + rng.uniform(-0.2, 0.2)
        d = rng.uniform(0.04, 0.12)
        top = (d * math.cos(a), d * math.sin(a), 0.3 + rng.uniform(-0.05, 0.05))
        _stem(p, top, base=(0, 0, 0.12), r=0.002)
        head = Part("daisy")
        cylinder(head, 0.009, 0.006, mat=clay("#f2c230", 0.6))
        for k in range(12):
            b = 2 * math.pi * k / 12
            sphere(head, 0.012, loc=(0.016 * math.cos(b), 0.016 * math.sin(b), 0.002), scale=(1, 0.35, 0.15), rot=(0, 0, b), mat=clay("#fbfaf6", 0.5))
        p.attach(head, loc=top, rot=(rng.uniform(-0.5, 0.5), rng.uniform(-0.5, 0.5), 0))
    return p


@prop
def alliums(c, roles, rng):
    p = Part("alliums")
    cylinder(p, 0.05, 0.2, mat=clay(roles["deep"] if roles["deep"] != c else roles["bg"], 0.4), bevel=0.01)
    for i, (x, h) in enumerate(((-0.05, 0.45), (0.03, 0.55), (0.07, 0.4))):
        top = (x, 0.01 * i, h)
        _stem(p, top, base=(0, 0, 0.18), r=0.004)
        col = c if i != 1 else mix(c, "#ffffff", 0.3)
        for k in range(60):
            u, v = rng.uniform(0, 2 * math.pi), math.acos(rng.uniform(-1, 1))
            r = 0.05
            sphere(p, 0.009, loc=(x + r * math.sin(v) * math.cos(u), 0.01 * i + r * math.sin(v) * math.sin(u), h + r * math.cos(v)),
                   mat=clay(col, 0.5), steps=8)
    return p


@prop
def bouquet(c, roles, rng):
    p = Part("bouquet")
    wrap = Part("wrap")
    lathe(wrap, [(0.0, 0), (0.02, 0.0), (0.13, 0.3), (0.125, 0.3), (0.018, 0.01), (0, 0.01)], mat=clay(c, 0.7), steps=7, smooth=False)
    flowers = [roles["accent"], mix(roles["accent"], "#ffffff", 0.5), "#fbfaf6", "#f2c230"]
    for i in range(9):
        a = 2 * math.pi * i / 9
        d = 0.06 if i else 0
        sphere(wrap, 0.045, loc=(d * math.cos(a), d * math.sin(a), 0.33 + 0.025 * (i % 2)), scale=(1, 1, 0.8),
               mat=clay(flowers[i % 4], 0.55))
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.3
        sphere(wrap, 0.04, loc=(0.095 * math.cos(a), 0.095 * math.sin(a), 0.27), scale=(0.45, 0.2, 1.3), rot=(0, 0.4, a), mat=clay(LEAF, 0.6))
    cylinder(wrap, 0.03, 0.02, loc=(0, 0, 0.09), mat=clay(roles["deep"] if roles["deep"] != c else roles["accent"]), bevel=0.004)
    p.attach(wrap, loc=(0, 0, 0), rot=(math.radians(8), 0, 0))
    return p


def _rose(part, colour, loc, r=0.026, rot=(0, 0, 0)):
    # Nested cups of petals read as a rose at card size.
    head = Part("rose")
    m = clay(colour, 0.5)
    inner = clay(mix(colour, "#000000", 0.15), 0.5)
    sphere(head, r * 0.55, loc=(0, 0, r * 0.55), scale=(1, 1, 1.1), mat=inner)
    for ring, (n, rr, z) in enumerate(((5, r * 0.55, r * 0.35), (6, r * 0.85, r * 0.2))):
        for k in range(n):
            b = 2 * math.pi * (k + 0.5 * ring) / n
            sphere(head, r * 0.5, loc=(rr * math.cos(b), rr * math.sin(b), z + r * 0.4), scale=(0.6, 1, 0.95),
                   rot=(0, 0.5, b), mat=m)
    part.attach(head, loc=loc, rot=rot)


@prop
def roseposy(c, roles, rng):
    p = Part("roseposy")
    lathe(p, [(0, 0), (0.045, 0), (0.05, 0.1), (0.055, 0.11), (0.05, 0.11), (0.045, 0.1), (0, 0.095)], mat=shine(other(c, roles), 0.25))
    for i in range(8):
        a = 2 * math.pi * i / 7
        d = 0.0 if i == 7 else 0.05
        top = (d * math.cos(a), d * math.sin(a), 0.2 + (0.02 if i == 7 else rng.uniform(-0.01, 0.01)))
        _stem(p, top, base=(0, 0, 0.09), r=0.0025)
        _rose(p, c if i % 3 else mix(c, "#ffffff", 0.35), top, rot=(d * 6 * math.sin(a), -d * 6 * math.cos(a), 0))
    for i in range(6):
        a = 2 * math.pi * i / 6 + 0.2
        sphere(p, 0.028, loc=(0.07 * math.cos(a), 0.07 * math.sin(a), 0.17), scale=(0.5, 0.2, 1.2), rot=(0, 0.7, a), mat=clay(LEAF, 0.6))
    return p


@prop
def sunflowers(c, roles, rng):
    p = Part("sunflowers")
    lathe(p, [(0, 0), (0.07, 0), (0.085, 0.2), (0.08, 0.2), (0.066, 0.01), (0, 0.01)], mat=shine(c, 0.3))
    for i in range(5):
        a = 2 * math.pi * i / 5 + rng.uniform(-0.2, 0.2)
        d = 0.0 if i == 0 else rng.uniform(0.08, 0.12)
        top = (d * math.cos(a), d * math.sin(a) * 0.5 - 0.02, 0.48 + rng.uniform(-0.06, 0.06) + (0.06 if i == 0 else 0))
        _stem(p, top, base=(0, 0, 0.18), r=0.005)
        head = Part("sunflower")
        cylinder(head, 0.03, 0.014, mat=clay("#5a3a1c", 0.8))
        for k in range(16):
            b = 2 * math.pi * k / 16
            sphere(head, 0.024, loc=(0.045 * math.cos(b), 0.045 * math.sin(b), 0.004), scale=(1, 0.4, 0.12), rot=(0, 0, b),
                   mat=clay("#f2b619", 0.55))
        p.attach(head, loc=top, rot=(1.25 + rng.uniform(-0.15, 0.15), 0, rng.uniform(-0.3, 0.3)))
        sphere(p, 0.035, loc=(top[0] * 0.6, top[1] * 0.6, 0.3), scale=(0.9, 0.25, 0.5), rot=(0, 0.5, a), mat=clay(LEAF, 0.6))
    return p


@prop
def dahlias(c, roles, rng):
    p = Part("dahlias")
    lathe(p, [(0, 0), (0.05, 0), (0.05, 0.12), (0.055, 0.125), (0.045, 0.125), (0.045, 0.01), (0, 0.01)], mat=shine("#dfe8e6", 0.05))
    for i in range(6):
        a = 2 * math.pi * i / 6 + rng.uniform(-0.2, 0.2)
        d = 0.0 if i == 5 else rng.uniform(0.05, 0.09)
        top = (d * math.cos(a), d * math.sin(a), 0.3 + rng.uniform(-0.03, 0.04))
        _stem(p, top, base=(0, 0, 0.1), r=0.003)
        col = [c, mix(c, "#ffffff", 0.45), mix(c, "#f2b619", 0.35)][i % 3]
        head = Part("dahlia")
        for ring, (n, rr, z) in enumerate(((14, 0.042, 0.0), (11, 0.03, 0.01), (8, 0.017, 0.02))):
            for k in range(n):
                b = 2 * math.pi * (k + 0.5 * ring) / n
                sphere(head, 0.014, loc=(rr * math.cos(b), rr * math.sin(b), z), scale=(1.3, 0.55, 0.5), rot=(0, -0.4, b),
                       mat=clay(col, 0.55), steps=12)
        sphere(head, 0.01, loc=(0, 0, 0.026), mat=clay(mix(col, "#000000", 0.2), 0.6))
        p.attach(head, loc=top, rot=(rng.uniform(0.2, 0.6), 0, a))
    return p


@prop
def flowerbuckets(c, roles, rng):
    p = Part("flowerbuckets")
    zinc = metal("#b9bec2", 0.4)
    colours = [roles["accent"], "#f2b619", mix(roles["accent"], "#ffffff", 0.5), "#fbfaf6", roles["deep"]]
    for j, (x, y, s) in enumerate(((-0.2, 0.06, 1.0), (0.0, 0.1, 1.1), (0.2, 0.04, 0.95), (-0.1, -0.12, 0.8), (0.12, -0.13, 0.85))):
        bucket = Part("bucket")
        lathe(bucket, [(0, 0), (0.07, 0), (0.09, 0.2), (0.095, 0.205), (0.088, 0.205), (0.066, 0.01), (0, 0.01)], mat=zinc)
        col = colours[(j + rng.randrange(5)) % 5] if j else c
        for i in range(7):
            a = 2 * math.pi * i / 7
            d = 0.0 if i == 0 else 0.05
            top = (d * math.cos(a), d * math.sin(a), 0.34 + rng.uniform(-0.03, 0.03))
            _stem(bucket, top, base=(0, 0, 0.15), r=0.003)
            sphere(bucket, 0.03, loc=top, scale=(1, 1, 0.85), mat=clay(col if i % 3 else mix(col, "#ffffff", 0.3), 0.55), steps=16)
        p.attach(bucket, loc=(x, y, 0), scale=s)
    return p


@prop
def buttonhole(c, roles, rng):
    p = Part("buttonhole")
    for i, (x, y, turn) in enumerate(((-0.06, 0.0, 0.3), (0.06, 0.03, -0.4), (0.0, -0.07, 0.1))):
        bh = Part("one")
        tube(bh, (-0.1, 0, 0.012), (0.02, 0, 0.012), 0.005, mat=clay(LEAF, 0.6))
        box(bh, (0.02, 0.014, 0.014), loc=(-0.03, 0, 0.005), mat=clay(mix(c, "#ffffff", 0.6), 0.8), bevel=0.004)
        for k, (dx, dy) in enumerate(((0.03, 0.02), (0.03, -0.022), (0.05, 0.0))):
            sphere(bh, 0.022, loc=(dx, dy, 0.012), scale=(1.4, 0.55, 0.2), rot=(0, 0, math.atan2(dy, dx - 0.02)), mat=clay(LEAF, 0.6))
        _rose(bh, c if i != 1 else mix(c, "#ffffff", 0.5), (0.03, 0, 0.01), r=0.024, rot=(0, math.pi / 2 - 0.2, 0))
        p.attach(bh, loc=(x, y, 0), rot=(0, 0, turn))
    return p


# ------------------------------------------------------------------ charity (orchards)

@prop
def seedling(c, roles, rng):
    p = Part("seedling")
    lathe(p, [(0, 0), (0.04, 0), (0.05, 0.08), (0.055, 0.085), (0.045, 0.085), (0, 0.075)], mat=clay(c, 0.6))
    lathe(p, [(0, 0.07), (0.046, 0.075), (0, 0.078)], mat=clay("#4a3526", 0.95))
    tube(p, (0, 0, 0.07), (0.004, 0, 0.16), 0.003, mat=clay(LEAF, 0.6))
    for side in (-1, 1):
        sphere(p, 0.025, loc=(side * 0.022, 0, 0.16), scale=(1.0, 0.5, 0.15), rot=(0, side * -0.4, 0), mat=clay("#6aa84f", 0.55))
    sphere(p, 0.015, loc=(0.004, 0.008, 0.175), scale=(0.5, 1, 0.2), rot=(0.5, 0, 0), mat=clay("#7cbf5a", 0.55))
    return p


@prop
def coinjar(c, roles, rng):
    p = Part("coinjar")
    lathe(p, [(0, 0), (0.06, 0), (0.065, 0.01), (0.065, 0.16), (0.05, 0.175), (0.05, 0.19), (0.047, 0.19), (0.047, 0.175),
              (0.061, 0.16), (0.061, 0.01), (0, 0.004)], mat=glass())
    gold = material("#d4aa4a", rough=0.3, metal=1.0)
    silver = metal("#c9c9c6", 0.3)
    for i in range(46):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0, 0.045)
        z = 0.01 + (i // 6) * 0.012 + rng.uniform(0, 0.005)
        cylinder(p, 0.012, 0.0025, loc=(d * math.cos(a), d * math.sin(a), z), rot=(rng.uniform(-0.5, 0.5), rng.uniform(-0.5, 0.5), 0),
                 mat=gold if i % 3 else silver, bevel=0.0008, steps=20)
    for i in range(3):
        cylinder(p, 0.012, 0.0025, loc=(0.08 + i * 0.006, -0.03 + i * 0.02, 0.0), mat=gold, bevel=0.0008, steps=20)
    return p


@prop
def sapling(c, roles, rng):
    p = Part("sapling")
    lathe(p, [(0, 0), (0.1, 0), (0.12, 0.16), (0.125, 0.17), (0.11, 0.17), (0, 0.16)], mat=clay(roles["accent"], 0.6))
    tube(p, (0, 0, 0.16), (0.01, 0, 0.55), 0.012, mat=clay(DARK_WOOD, 0.7))
    greens = ["#5b8f3c", "#6fa34a", "#4f7d3c"]
    for i in range(6):
        a = 2 * math.pi * i / 6
        sphere(p, 0.1, loc=(0.09 * math.cos(a), 0.09 * math.sin(a), 0.6 + 0.05 * (i % 2)), mat=clay(greens[i % 3], 0.7))
    sphere(p, 0.12, loc=(0, 0, 0.7), mat=clay(greens[0], 0.7))
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.4
        sphere(p, 0.022, loc=(0.15 * math.cos(a), 0.15 * math.sin(a), 0.58 + 0.04 * (i % 2)), mat=shine("#c0392b", 0.3))
    return p


@prop
def apples(c, roles, rng):
    p = Part("apples")
    wood = clay(WOOD, 0.7)
    for y in (-0.14, 0.14):
        box(p, (0.42, 0.015, 0.04), loc=(0, y, 0.01), mat=wood, bevel=0.003)
        box(p, (0.42, 0.015, 0.04), loc=(0, y, 0.08), mat=wood, bevel=0.003)
    for x in (-0.2, 0.2):
        box(p, (0.015, 0.3, 0.13), loc=(x, 0, 0), mat=clay(DARK_WOOD, 0.7), bevel=0.003)
    box(p, (0.4, 0.28, 0.01), loc=(0, 0, 0.01), mat=wood, bevel=0.002)
    reds = ["#c0392b", "#a93226", "#d35400", "#b03a2e"]
    for i in range(4):
        for k in range(3):
            x, y = -0.14 + i * 0.095, -0.085 + k * 0.085
            sphere(p, 0.042, loc=(x, y, 0.06), scale=(1, 1, 0.9), mat=shine(reds[(i + k) % 4], 0.35))
            tube(p, (x, y, 0.095), (x + 0.005, y, 0.115), 0.002, mat=clay(DARK_WOOD))
    return p


@prop
def wateringcan(c, roles, rng):
    p = Part("wateringcan")
    m = shine(c, 0.35)
    cylinder(p, 0.09, 0.2, mat=m, bevel=0.015)
    tube(p, (0.07, 0, 0.04), (0.24, 0, 0.22), 0.012, mat=m)
    lathe(p, [(0.012, 0), (0.03, 0.03), (0.03, 0.035), (0, 0.035)], loc=(0.24, 0, 0.22), rot=(0, 0.8, 0), mat=m)
    torus(p, 0.07, 0.01, loc=(-0.03, 0, 0.2), rot=(math.pi / 2, 0, 0), angle=math.pi, mat=m)
    return p


# ------------------------------------------------------------------ church

@prop
def candles(c, roles, rng):
    p = Part("candles")
    wax = clay(c if c else "#f6efe0", 0.5)
    for i, (x, y, h) in enumerate(((-0.06, 0.02, 0.24), (0.02, -0.02, 0.17), (0.08, 0.04, 0.12))):
        cylinder(p, 0.035, h, loc=(x, y, 0), mat=wax, bevel=0.006)
        tube(p, (x, y, h), (x, y, h + 0.012), 0.0015, mat=clay("#222222"))
        sphere(p, 0.008, loc=(x, y, h + 0.026), scale=(1, 1, 2.2), mat=material("#ffb347", emit=12.0))
    lathe(p, [(0, 0), (0.16, 0), (0.17, 0.008), (0.16, 0.012), (0, 0.012)], loc=(0, 0, -0.012), mat=material(BRASS, rough=0.3, metal=1.0))
    return p


@prop
def bell(c, roles, rng):
    p = Part("bell")
    brass = material("#c9a24a", rough=0.25, metal=1.0)
    lathe(p, [(0, 0.01), (0.11, 0.0), (0.105, 0.02), (0.075, 0.06), (0.065, 0.16), (0.055, 0.19), (0, 0.2)], loc=(0, 0, 0.04), mat=brass)
    torus(p, 0.025, 0.008, loc=(0, 0, 0.25), rot=(math.pi / 2, 0, 0), mat=brass)
    sphere(p, 0.025, loc=(0, 0, 0.03), mat=brass)
    box(p, (0.3, 0.2, 0.04), mat=clay(DARK_WOOD, 0.5), bevel=0.008)
    return p


@prop
def window(c, roles, rng):
    p = Part("window")
    stone = clay("#d9d2c3", 0.8)
    w, h = 0.36, 0.5
    outline = [(-w / 2, 0), (w / 2, 0)] + [(w / 2 * math.cos(a), h + w / 2 * math.sin(a)) for a in
                                          (math.pi * i / 16 for i in range(17))]
    prism(p, outline, 0.06, rot=(math.pi / 2, 0, 0), loc=(0, 0.03, 0.06), mat=stone, bevel=0.01)
    cols = [c, roles["deep"], "#f2c94c", mix(c, "#ffffff", 0.4), "#3a7bd5", "#c0392b"]
    pane_w, pane_h = 0.07, 0.09
    for r in range(5):
        for k in range(4):
            x = -0.11 + k * 0.073
            z = 0.1 + r * 0.093
            if z + pane_h / 2 > h + 0.05 and abs(x) > 0.08:
                continue
            box(p, (pane_w, 0.01, pane_h), loc=(x, -0.035, z), mat=material(cols[(r * 3 + k) % len(cols)], rough=0.15, emit=1.2), bevel=0.003)
    box(p, (0.5, 0.16, 0.06), mat=stone, bevel=0.01)
    return p


@scene
def chapel(c, shot, rng, aspect):
    import kit
    roles = shot["roles"]
    v = shot["version"]
    kit.sky(mix(shot["wall"], "#ffffff", 0.3), 0.8)
    kit.sun((-0.5, 0.8, -0.45), 3.2, angle=12)
    r2 = __import__("random").Random(40 + v)

    def ground(x, y):
        # Flat where the chapel stands, rising into hills behind it.
        return 0.02 * max(0.0, y - 1.5) ** 1.6 + 0.25 * max(0.0, y - 4) * (1 + math.sin(x * 0.4 + v)) / 4

    land = Part("land")
    rows, cols = 16, 24
    heights = []
    for r in range(rows):
        y = -8 + 30 * r / (rows - 1)
        heights.append([ground(-25 + 50 * k / (cols - 1), y) + (r2.uniform(0, 0.15) if y > 2 else 0)
                        for k in range(cols)])
    lowpoly(land, (50, 30), heights, loc=(0, 7, 0), mat=clay(shot["floor"], 0.9), seed=v)
    church = Part("church")
    stone = clay("#f1ece2", 0.7)
    roof = clay(roles["accent"] if v % 2 else roles["deep"], 0.6)
    box(church, (1.2, 2.0, 0.9), loc=(0, 0.4, 0), mat=stone, bevel=0.02)
    prism(church, [(-0.7, 0), (0.7, 0), (0, 0.6)], 2.1, rot=(math.pi / 2, 0, 0), loc=(0, 1.45, 0.9), mat=roof, bevel=0.01)
    box(church, (0.7, 0.7, 1.6), loc=(0, -0.9, 0), mat=stone, bevel=0.02)
    lathe(church, [(0, 0), (0.5, 0), (0, 1.1)], loc=(0, -0.9, 1.6), steps=4, rot=(0, 0, math.pi / 4), smooth=False, mat=roof)
    box(church, (0.3, 0.02, 0.5), loc=(0, -1.26, 0), mat=clay(DARK_WOOD, 0.6), bevel=0.01)
    for y in (0.0, 0.6, 1.1):
        box(church, (0.02, 0.22, 0.4), loc=(0.6, y, 0.35), mat=material("#f2c94c", rough=0.3, emit=0.6), bevel=0.005)
    church.place((0, 0, 0.02), rot_z=math.radians(-25 + 12 * v))
    trees = Part("trees")
    for i in range(16):
        x, y = r2.uniform(-9, 9), r2.uniform(1.5, 12)
        if abs(x) < 2.2 and y < 3:
            continue
        z = ground(x, y)
        sphere(trees, 0.45, loc=(x, y, z + 0.5), scale=(1, 1, 1.1), mat=clay(mix(shot["floor"], "#1d3a1d", 0.5), 0.8), steps=10)
        tube(trees, (x, y, z), (x, y, z + 0.2), 0.06, mat=clay(DARK_WOOD))
    path = Part("path")
    for i in range(8):
        t = i / 7
        box(path, (0.3, 0.5, 0.02), loc=(0.2 * math.sin(t * 3), -1.5 - t * 3, 0.0), rot=(0, 0, 0.3 * math.cos(t * 3)),
            mat=clay("#e6dcc6", 0.9), bevel=0.02)
    kit.camera([church], elevation=5, azimuth=rng.uniform(-15, 15), lens=40, focus=church, fstop=8, margin=1.9,
               aspect=aspect, look_z=1.4)


# ------------------------------------------------------------------ cycling club

@prop
def bicycle(c, roles, rng):
    p = Part("bicycle")
    frame = shine(c, 0.3)
    black = clay("#1e1e1e", 0.6)
    r = 0.34
    rear, front = (-0.5, 0, r), (0.5, 0, r)
    for hub in (rear, front):
        torus(p, r - 0.015, 0.018, loc=hub, rot=(math.pi / 2, 0, 0), mat=black)
        torus(p, r - 0.04, 0.008, loc=hub, rot=(math.pi / 2, 0, 0), mat=metal())
        for k in range(16):
            a = 2 * math.pi * k / 16
            tube(p, hub, (hub[0] + (r - 0.04) * math.cos(a), 0, hub[2] + (r - 0.04) * math.sin(a)), 0.0015, mat=metal(), steps=6)
        cylinder(p, 0.025, 0.05, loc=(hub[0], -0.025, hub[2]), rot=(-math.pi / 2, 0, 0), mat=metal(), steps=16)
    crank = (-0.05, 0, 0.3)
    seat = (-0.18, 0, 0.82)
    head = (0.4, 0, 0.78)
    for a, b in ((rear, crank), (rear, seat), (crank, seat), (crank, head), (seat, (head[0], 0, 0.8)),
                 ((head[0], 0, 0.68), front), (head, (0.42, 0, 0.88))):
        tube(p, a, b, 0.02, mat=frame)
    tube(p, seat, (-0.2, 0, 0.9), 0.014, mat=metal())
    sphere(p, 0.05, loc=(-0.19, 0, 0.93), scale=(2.4, 0.8, 0.4), mat=black)
    torus(p, 0.08, 0.014, loc=(0.5, 0, 0.88), rot=(0, 0, math.pi / 2), angle=math.pi, mat=black)
    tube(p, (0.42, -0.2, 0.88), (0.42, 0.2, 0.88), 0.014, mat=black)
    cylinder(p, 0.08, 0.01, loc=crank, rot=(math.pi / 2, 0, 0), mat=metal(STEEL), steps=32)
    tube(p, crank, (crank[0] + 0.1, -0.06, crank[2] - 0.14), 0.012, mat=metal(STEEL))
    return p


@prop
def wheel(c, roles, rng):
    p = Part("wheel")
    black = clay("#1e1e1e", 0.6)
    r = 0.34
    hub = (0, 0, r + 0.02)
    rim = shine(roles["accent"], 0.3)
    torus(p, r - 0.015, 0.018, loc=hub, rot=(math.pi / 2, 0, 0.5), mat=black)
    torus(p, r - 0.04, 0.012, loc=hub, rot=(math.pi / 2, 0, 0.5), mat=rim)
    wp = Part("spokes")
    for k in range(24):
        a = 2 * math.pi * k / 24
        tube(wp, (0, 0.02 * (k % 2), 0), ((r - 0.045) * math.cos(a), 0, (r - 0.045) * math.sin(a)), 0.0015, mat=metal(), steps=6)
    cylinder(wp, 0.03, 0.06, loc=(0, -0.03, 0), rot=(-math.pi / 2, 0, 0), mat=metal(STEEL), steps=16)
    for k in range(30):
        a = 2 * math.pi * k / 30
        box(wp, (0.012, 0.006, 0.02), loc=(0.09 * math.cos(a), -0.04, 0.09 * math.sin(a)), rot=(0, -a, 0), mat=metal(STEEL), bevel=0.001)
    torus(wp, 0.09, 0.004, loc=(0, -0.04, 0), rot=(math.pi / 2, 0, 0), mat=metal("#999999"))
    p.attach(wp, loc=hub, rot=(0, 0, 0.5))
    return p


@scene
def hills(c, shot, rng, aspect):
    import kit
    v = shot["version"]
    kit.sky(mix(shot["wall"], "#ffffff", 0.35), 0.85)
    r2 = __import__("random").Random(70 + v)

    def ground(x, y):
        # Level where the bicycle stands, rolling hills behind.
        rise = max(0.0, y - 1.0)
        return 0.012 * rise ** 1.8 + 0.35 * min(rise, 6) / 6 * (1 + math.sin(x * 0.35 + v * 1.3))

    land = Part("land")
    rows, cols = 18, 26
    heights = []
    for r in range(rows):
        y = -6 + 40 * r / (rows - 1)
        heights.append([ground(-30 + 60 * k / (cols - 1), y) + (r2.uniform(0, 0.25) if y > 2 else 0)
                        for k in range(cols)])
    lowpoly(land, (60, 40), heights, loc=(0, 14, 0), mat=clay(shot["floor"], 0.9), seed=v)
    path = Part("path")
    for i in range(30):
        t = i / 29
        y = 0.8 + t * 18
        x = 1.8 * math.sin(t * 4 + v) - 1.8 * math.sin(v)
        box(path, (1.0 - 0.6 * t, 0.9, 0.03), loc=(x, y, ground(x, y) + 0.01), rot=(0, 0, 0.5 * math.cos(t * 4 + v)),
            mat=clay("#e9dfc8", 0.9), bevel=0.02)
    trees = Part("trees")
    for i in range(22):
        x, y = r2.uniform(-12, 12), r2.uniform(3, 18)
        lathe(trees, [(0, 0), (0.35, 0), (0, 1.2)], loc=(x, y, ground(x, y)), steps=7, smooth=False,
              mat=clay(mix(shot["floor"], "#14301c", 0.55), 0.8))
    bike = bicycle(c or shot["roles"]["accent"], shot["roles"], rng)
    bike.place((0.9 * (1 if v % 2 else -1), 0.0, 0.0), rot_z=math.radians(8 if v % 2 else -8))
    kit.camera([bike], elevation=6, azimuth=rng.uniform(-10, 10), lens=35, focus=bike, fstop=5.6, margin=2.1,
               aspect=aspect, look_z=1.1)


# ------------------------------------------------------------------ CV (landscape architect)

@prop
def notebook(c, roles, rng):
    p = Part("notebook")
    box(p, (0.3, 0.21, 0.006), mat=clay(roles["deep"], 0.55), bevel=0.002)
    for side in (-1, 1):
        box(p, (0.145, 0.2, 0.01), loc=(side * 0.074, 0, 0.006), mat=clay(PAPER, 0.85), bevel=0.002)
    for i in range(12):
        box(p, (0.12, 0.0012, 0.0004), loc=(0.075, 0.085 - i * 0.015, 0.016), mat=clay("#cfd6dd", 0.9), bevel=0)
    sketch = clay(mix(roles["ink"], "#ffffff", 0.35), 0.9)
    for k in range(6):
        a, b = (-0.14 + k * 0.02, -0.05 + 0.02 * math.sin(k)), (-0.12 + k * 0.02, -0.05 + 0.02 * math.sin(k + 1))
        tube(p, (a[0], a[1], 0.0165), (b[0], b[1], 0.0165), 0.0008, mat=sketch, steps=6)
    for k in range(3):
        sphere(p, 0.012, loc=(-0.12 + k * 0.035, 0.03 + 0.01 * k, 0.0165), scale=(1, 1, 0.05), mat=clay("#9cc79a", 0.9))
    tube(p, (0.03, -0.11, 0.02), (0.2, 0.06, 0.02), 0.0055, mat=shine(c, 0.25))
    tube(p, (0.2, 0.06, 0.02), (0.215, 0.075, 0.02), 0.0055, mat=metal(BRASS))
    return p


@prop
def model(c, roles, rng):
    p = Part("model")
    box(p, (0.5, 0.36, 0.03), mat=clay(PAPER, 0.8), bevel=0.004)
    heights = [[0.03 + 0.03 * math.sin(r * 0.9 + k * 0.5) ** 2 for k in range(8)] for r in range(6)]
    lowpoly(p, (0.46, 0.32), heights, loc=(0, 0, 0.0), mat=clay("#c9d6b0", 0.9), seed=1)
    for i in range(4):
        tube(p, (-0.22 + i * 0.12, -0.16 + 0.02 * i, 0.05), (-0.18 + i * 0.12, 0.16, 0.06), 0.006, mat=clay("#a8c8e0", 0.3))
    for i in range(11):
        x, y = rng.uniform(-0.2, 0.2), rng.uniform(-0.13, 0.13)
        sphere(p, 0.022, loc=(x, y, 0.09), mat=clay(["#6aa84f", "#4f7d3c", "#8fbf6a"][i % 3], 0.7), steps=12)
        tube(p, (x, y, 0.05), (x, y, 0.075), 0.003, mat=clay(DARK_WOOD))
    return p


@prop
def plans(c, roles, rng):
    p = Part("plans")
    for i in range(3):
        col = c if i != 1 else mix(roles["accent"], "#ffffff", 0.7)
        cylinder(p, 0.03, 0.5, loc=(0, -0.07 + i * 0.065, 0.03 + (0.05 if i == 2 else 0)), rot=(0, math.pi / 2, 0.1 * i),
                 mat=clay(col, 0.8), bevel=0.003)
    box(p, (0.005, 0.2, 0.065), loc=(0.08, 0, 0), mat=clay(roles["accent"]), bevel=0.001)
    return p


@prop
def glasses(c, roles, rng):
    p = Part("glasses")
    m = shine(c, 0.3)
    for x in (-0.035, 0.035):
        torus(p, 0.024, 0.0035, loc=(x, 0, 0.025), rot=(math.pi / 2, 0, 0), mat=m)
        cylinder(p, 0.023, 0.002, loc=(x, 0.001, 0.025), rot=(math.pi / 2, 0, 0), mat=glass(), bevel=0)
        tube(p, (x * 1.7, 0, 0.03), (x * 1.75, 0.13, 0.02), 0.0025, mat=m)
    torus(p, 0.012, 0.003, loc=(0, 0, 0.035), rot=(math.pi / 2, 0, 0), angle=math.pi, mat=m)
    return p


# ------------------------------------------------------------------ evening classes

@prop
def pencils(c, roles, rng):
    p = Part("pencils")
    lathe(p, [(0, 0), (0.045, 0), (0.045, 0.11), (0.041, 0.11), (0.041, 0.004), (0, 0.004)], mat=clay(c, 0.5))
    cols = [roles["accent"], "#f2c94c", roles["deep"], "#3a7bd5", "#2f9e44", mix(roles["accent"], "#ffffff", 0.5)]
    for i in range(6):
        a = 2 * math.pi * i / 6
        bx, by = 0.02 * math.cos(a), 0.02 * math.sin(a)
        tx, ty = 0.06 * math.cos(a), 0.06 * math.sin(a)
        top = (tx, ty, 0.24 + 0.02 * (i % 3))
        tube(p, (bx, by, 0.005), top, 0.006, mat=shine(cols[i], 0.35), steps=6)
        d = __import__("mathutils").Vector(top) - __import__("mathutils").Vector((bx, by, 0.005))
        d.normalize()
        tip = tuple(t + 0.02 * k for t, k in zip(top, d))
        tube(p, top, tip, 0.004, mat=clay("#e8c9a0"), steps=6)
    return p


@prop
def globe(c, roles, rng):
    p = Part("globe")
    cylinder(p, 0.07, 0.02, mat=clay(roles["deep"] if roles["deep"] != c else DARK_WOOD, 0.4), bevel=0.006)
    tube(p, (0, 0, 0.02), (0, 0, 0.08), 0.008, mat=metal(BRASS))
    torus(p, 0.125, 0.005, loc=(0, 0, 0.2), rot=(0, math.radians(23), 0), angle=math.pi * 1.2, mat=metal(BRASS))
    world = Part("world")
    sphere(world, 0.115, mat=shine(mix(c, "#ffffff", 0.35), 0.35), steps=48)
    land = clay(mix(roles["soft"], "#f2e6c8", 0.5), 0.6)
    for (u, v, s) in ((0.3, 0.4, 0.05), (1.8, 0.2, 0.06), (3.5, -0.3, 0.045), (4.6, 0.6, 0.04), (2.6, -0.6, 0.035)):
        x, y, z = math.cos(u) * math.cos(v), math.sin(u) * math.cos(v), math.sin(v)
        sphere(world, s * 0.8, loc=(0.088 * x, 0.088 * y, 0.088 * z), scale=(1.3, 1.0, 0.9), mat=land, steps=16)
    p.attach(world, loc=(0, 0, 0.2), rot=(0, math.radians(23), 0))
    return p


@prop
def chalkboard(c, roles, rng):
    p = Part("chalkboard")
    wood = clay(WOOD, 0.6)
    box(p, (0.5, 0.03, 0.36), loc=(0, 0, 0.05), mat=wood, bevel=0.008)
    box(p, (0.45, 0.002, 0.31), loc=(0, -0.016, 0.075), mat=material("#27332d", rough=0.9), bevel=0)
    chalk = clay("#e9ece6", 0.9)
    for k in range(3):
        torus(p, 0.04 + 0.02 * k, 0.002, loc=(-0.1, -0.018, 0.23), rot=(math.pi / 2, 0, 0), angle=math.pi * 0.9, mat=chalk)
    tube(p, (0.02, -0.018, 0.15), (0.17, -0.018, 0.3), 0.002, mat=chalk)
    tube(p, (0.02, -0.018, 0.15), (0.17, -0.018, 0.15), 0.002, mat=chalk)
    tube(p, (0.17, -0.018, 0.15), (0.17, -0.018, 0.3), 0.002, mat=chalk)
    tube(p, (-0.16, -0.05, 0.06), (0.16, -0.05, 0.06), 0.008, mat=wood)
    for x in (-0.2, 0.2):
        tube(p, (x, 0.12, 0), (x, 0.01, 0.3), 0.01, mat=wood)
    tube(p, (0.0, -0.05, 0.075), (0.05, -0.05, 0.075), 0.005, mat=chalk)
    return p


@prop
def setsquare(c, roles, rng):
    p = Part("setsquare")
    outer = [(0, 0), (0.24, 0), (0, 0.16)]
    prism(p, outer, 0.004, mat=shine(c, 0.15), bevel=0.001)
    prism(p, [(0.03, 0.02), (0.14, 0.02), (0.03, 0.095)], 0.005, mat=clay(mix(c, "#ffffff", 0.6), 0.3), bevel=0)
    box(p, (0.3, 0.035, 0.003), loc=(0.1, -0.05, 0), mat=clay("#f2efe6", 0.4), bevel=0.001)
    for i in range(15):
        box(p, (0.001, 0.008 if i % 5 else 0.014, 0.0005), loc=(-0.04 + i * 0.02, -0.06, 0.003), mat=clay("#333333"), bevel=0)
    return p


@prop
def abacus(c, roles, rng):
    p = Part("abacus")
    wood = clay(WOOD, 0.6)
    for x in (-0.15, 0.15):
        box(p, (0.03, 0.06, 0.26), loc=(x, 0, 0), mat=wood, bevel=0.006)
    for z in (0.02, 0.24):
        tube(p, (-0.15, 0, z), (0.15, 0, z), 0.012, mat=wood)
    cols = [c, roles["deep"], "#f2c94c", mix(c, "#ffffff", 0.4), "#3a7bd5"]
    for r in range(5):
        z = 0.06 + r * 0.038
        tube(p, (-0.14, 0, z), (0.14, 0, z), 0.002, mat=metal())
        n = rng.randint(3, 6)
        for k in range(8):
            x = -0.11 + k * 0.025 + (0.06 if k >= n else 0)
            if x > 0.125:
                break
            sphere(p, 0.013, loc=(x, 0, z), scale=(0.75, 1, 1), mat=shine(cols[r], 0.3), steps=16)
    return p


# ------------------------------------------------------------------ estate agent

def _house(part, wall_col, roof_col, loc=(0, 0, 0), w=0.3, d=0.24, h=0.2, rot=0.0, door=None, chimney=True):
    hs = Part("house")
    box(hs, (w, d, h), mat=clay(wall_col, 0.7), bevel=0.012)
    prism(hs, [(-w / 2 - 0.02, 0), (w / 2 + 0.02, 0), (0, w * 0.42)], d + 0.04, rot=(math.pi / 2, 0, 0),
          loc=(0, d / 2 + 0.02, h - 0.005), mat=clay(roof_col, 0.6), bevel=0.008)
    if chimney:
        box(hs, (0.04, 0.04, 0.12), loc=(w * 0.25, 0.03, h + 0.03), mat=clay(roof_col, 0.6), bevel=0.006)
    glass_m = material("#f5e6b8", rough=0.3, emit=0.4)
    for x in (-w * 0.28, w * 0.28):
        box(hs, (w * 0.2, 0.01, h * 0.25), loc=(x, -d / 2, h * 0.55), mat=glass_m, bevel=0.003)
    box(hs, (w * 0.18, 0.012, h * 0.42), loc=(0, -d / 2, 0), mat=clay(door or roof_col, 0.5), bevel=0.003)
    part.attach(hs, loc=loc, rot=(0, 0, rot))
    return hs


@prop
def house(c, roles, rng):
    p = Part("house")
    roof = roles["deep"] if roles["deep"] != c else roles["accent"]
    _house(p, c, roof, w=0.34, d=0.26, h=0.24, door=roles["accent"] if roles["accent"] != c else roles["deep"])
    _house(p, mix(c, "#000000", 0.05), roof, loc=(0.26, 0.02, 0), w=0.16, d=0.2, h=0.16, chimney=False)
    box(p, (0.7, 0.45, 0.02), loc=(0.08, 0.04, -0.02), mat=clay("#a9c98a", 0.8), bevel=0.006)
    return p


@prop
def pin(c, roles, rng):
    p = Part("pin")
    m = shine(c, 0.3)
    sphere(p, 0.06, loc=(0, 0, 0.16), mat=m)
    lathe(p, [(0, 0.0), (0.052, 0.13), (0, 0.13)], mat=m)
    cylinder(p, 0.024, 0.01, loc=(0, -0.045, 0.16), rot=(math.pi / 2, 0, 0), mat=clay("#ffffff", 0.4), bevel=0.002)
    cylinder(p, 0.03, 0.002, loc=(0, 0, 0), mat=clay("#000000", 0.9), bevel=0)
    return p


@prop
def trees(c, roles, rng):
    p = Part("trees")
    greens = ["#6a9a4f", "#88b06a", "#4f7d3c"]
    for i, (x, y, s) in enumerate(((-0.08, 0, 1.0), (0.05, 0.04, 0.75), (0.13, -0.03, 0.6))):
        tube(p, (x, y, 0), (x, y, 0.12 * s), 0.01 * s, mat=clay(DARK_WOOD))
        sphere(p, 0.07 * s, loc=(x, y, 0.17 * s), scale=(1, 1, 1.15), mat=clay(greens[i], 0.7))
    return p


@scene
def street(c, shot, rng, aspect):
    import kit
    roles = shot["roles"]
    kit.studio(shot["wall"], shot["floor"])
    road = Part("street")
    cols = [c or roles["accent"], "#f1e9d8", mix(c or roles["accent"], "#ffffff", 0.5), "#e9dcc4", roles["soft"]]
    roofs = [roles["deep"], "#5a5a5a", roles["deep"]]
    v = shot["version"]
    x = -0.7
    for i in range(5):
        w = (0.28, 0.22, 0.32, 0.24, 0.26)[(i + v) % 5]
        h = (0.24, 0.3, 0.2, 0.28, 0.22)[(i + v) % 5]
        _house(road, cols[(i + v) % 5], roofs[i % 3], loc=(x + w / 2, 0.1, 0), w=w, d=0.24, h=h,
               door=roles["accent"], chimney=(i % 2 == 0))
        x += w + 0.03
    box(road, (1.6, 0.2, 0.012), loc=(0, -0.15, 0), mat=clay("#e9e4da", 0.9), bevel=0.004)
    for i in range(4):
        t = trees(None, roles, rng)
        road.attach(t, loc=(-0.6 + i * 0.4, -0.2, 0.012), scale=0.7)
    box(road, (1.7, 0.75, 0.02), loc=(0, 0.0, -0.02), mat=clay("#a9c98a", 0.8), bevel=0.006)
    kit.camera([road], elevation=18 + 3 * v, azimuth=rng.uniform(-14, 14), lens=55, focus=road, fstop=4,
               margin=1.02, aspect=aspect)
