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
SCORE = "#dcb57c"  # the paler bread the baker's cuts open up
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


def baked(colour):
    return material(colour, baked=True)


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


def _mark(part, colour, loc, size, kind, up=True):
    """A simple logo mark (no letters): a ring, a diamond or a sun of bars, lying flat or standing."""
    rot = (0, 0, 0) if up else (math.pi / 2, 0, 0)
    if kind == 0:
        torus(part, size * 0.38, size * 0.12, loc=loc, rot=rot, mat=clay(colour, 0.4), squash=0.3)
    elif kind == 1:
        box(part, (size * 0.6, size * 0.6, 0.002), loc=loc, rot=(rot[0], 0, math.pi / 4) if up else (rot[0], math.pi / 4, 0),
            mat=clay(colour, 0.4), bevel=0)
    else:
        for k in range(3):
            box(part, (size * 0.16, size * 0.7 - k * size * 0.2, 0.002),
                loc=(loc[0] + (k - 1) * size * 0.25, loc[1], loc[2]) if up else (loc[0] + (k - 1) * size * 0.25, loc[1], loc[2]),
                rot=rot, mat=clay(colour, 0.4), bevel=0)


@prop
def brandcards(c, roles, rng):
    p = Part("brandcards")
    kind = rng.randrange(3)
    sheet = Part("letterhead")
    box(sheet, (0.21, 0.297, 0.002), mat=clay(PAPER, 0.7), bevel=0)
    _mark(sheet, c, (-0.07, 0.11, 0.0025), 0.04, kind)
    for k in range(6):
        box(sheet, (0.15 - 0.03 * (k % 2), 0.004, 0.0005), loc=(-0.005, 0.03 - k * 0.018, 0.002), mat=clay("#b9b4aa", 0.7), bevel=0)
    box(sheet, (0.21, 0.012, 0.0008), loc=(0, -0.14, 0.002), mat=clay(c, 0.5), bevel=0)
    p.attach(sheet, loc=(-0.06, 0.02, 0), rot=(0, 0, 0.12))
    env = Part("envelope")
    box(env, (0.22, 0.11, 0.004), mat=clay(c, 0.6), bevel=0.001)
    prism(env, [(-0.11, 0.055), (0.0, -0.005), (0.11, 0.055)], 0.001, loc=(0, 0, 0.004), mat=clay(mix(c, "#000000", 0.12), 0.6), bevel=0)
    _mark(env, PAPER, (0.07, -0.025, 0.0055), 0.03, kind)
    p.attach(env, loc=(0.12, -0.1, 0.003), rot=(0, 0, -0.25))
    for i in range(4):
        card = Part("card")
        col = roles["deep"] if i % 2 else PAPER
        box(card, (0.085, 0.055, 0.0025), mat=clay(col, 0.6), bevel=0.0006)
        _mark(card, c if col == PAPER else PAPER, (0, 0, 0.003), 0.025, kind)
        p.attach(card, loc=(0.13 + 0.005 * i, 0.09 - 0.01 * i, 0.003 * i), rot=(0, 0, -0.1 + 0.18 * i))
    return p


@prop
def posterboard(c, roles, rng):
    p = Part("posterboard")
    wood = clay(DARK_WOOD, 0.5)
    w, h = 0.6, 0.84
    face = Part("face")
    box(face, (w + 0.04, 0.02, h + 0.04), mat=clay(roles["ink"] if lightness_of(roles["bg"]) > 0.5 else PAPER, 0.5), bevel=0.004)
    box(face, (w, 0.005, h), loc=(0, -0.012, 0.02), mat=clay(mix(c, "#ffffff", 0.75), 0.7), bevel=0)
    cols = _shape_colours(c, roles)
    kind = rng.randrange(3)
    if kind == 0:
        cylinder(face, 0.2, 0.01, loc=(0, -0.013, 0.52), rot=(math.pi / 2, 0, 0), mat=clay(cols[0], 0.5))
        box(face, (0.5, 0.012, 0.14), loc=(0, -0.02, 0.12), mat=clay(cols[1], 0.5), bevel=0)
    elif kind == 1:
        for k in range(4):
            box(face, (0.5, 0.012, 0.1), loc=(0.02 * k, -0.016, 0.12 + 0.16 * k), rot=(0, 0.25, 0), mat=clay(cols[k % 3], 0.5), bevel=0)
    else:
        prism(face, [(-0.25, 0), (0.25, 0), (0, 0.4)], 0.012, loc=(0, -0.008, 0.3), rot=(math.pi / 2, 0, 0), mat=clay(cols[0], 0.5), bevel=0)
        sphere(face, 0.08, loc=(0.14, -0.02, 0.72), scale=(1, 0.1, 1), mat=clay(cols[1], 0.5))
    for k in range(3):
        box(face, (0.3 - 0.08 * k, 0.012, 0.018), loc=(-0.1, -0.016, 0.06 - 0.02 * k + 0.0), mat=clay(cols[4], 0.5), bevel=0)
    p.attach(face, loc=(0, 0, 0.06), rot=(-0.12, 0, 0))
    # legs behind the board, which leans back on them
    for x in (-0.22, 0.22):
        tube(p, (x, 0.04, 0), (x, 0.15, 0.92), 0.012, mat=wood)
    tube(p, (0, 0.45, 0), (0, 0.15, 0.85), 0.012, mat=wood)
    return p


def lightness_of(colour):
    r, g, b = (int(colour.lstrip("#")[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return 0.299 * r + 0.587 * g + 0.114 * b


@prop
def labeljars(c, roles, rng):
    p = Part("labeljars")
    cols = [c, roles["deep"], mix(c, "#ffffff", 0.4)]
    kind = rng.randrange(3)
    for i, (x, y, h) in enumerate(((-0.1, 0.02, 0.13), (0.0, -0.02, 0.16), (0.1, 0.02, 0.13))):
        lathe(p, [(0, 0), (0.042, 0), (0.045, 0.01), (0.045, h - 0.02), (0.036, h - 0.005), (0, h - 0.005)],
              loc=(x, y, 0), mat=material("#f2e6c8" if i != 1 else "#7a2a1a", rough=0.15))
        cylinder(p, 0.038, 0.025, loc=(x, y, h - 0.01), mat=clay(cols[(i + 1) % 3], 0.45), bevel=0.004)
        lathe(p, [(0.0462, 0.03), (0.0462, h - 0.035)], loc=(x, y, 0), mat=clay(cols[i], 0.55))
        _mark(p, PAPER, (x, y - 0.047, 0.03 + (h - 0.065) / 2), 0.035, kind, up=False)
    return p


@prop
def packbox(c, roles, rng):
    p = Part("packbox")
    cols = [c, roles["deep"], mix(c, "#ffffff", 0.5)]
    kind = rng.randrange(3)
    for i, (x, y, w, d, h, r) in enumerate(((-0.09, 0.03, 0.12, 0.07, 0.2, 0.15), (0.06, -0.01, 0.1, 0.1, 0.14, -0.2),
                                            (0.17, 0.05, 0.07, 0.07, 0.07, 0.3))):
        b = Part("box")
        box(b, (w, d, h), mat=clay(cols[i], 0.55), bevel=0.003)
        box(b, (w + 0.001, d * 0.6, h * 0.35), loc=(0, -0.0, h * 0.33), mat=clay(cols[(i + 2) % 3], 0.55), bevel=0)
        _mark(b, PAPER if i != 2 else roles["deep"], (0, -d / 2 - 0.002, h * 0.72), min(w, h) * 0.45, kind, up=False)
        p.attach(b, loc=(x, y, 0), rot=(0, 0, r))
    return p


@prop
def waysign(c, roles, rng):
    p = Part("waysign")
    post = clay(roles["ink"] if lightness_of(roles["bg"]) > 0.5 else PAPER, 0.4)
    box(p, (0.05, 0.05, 1.6), loc=(0, 0, 0), mat=post, bevel=0.006)
    cylinder(p, 0.14, 0.03, mat=post)
    for i, (z, direction) in enumerate(((1.35, 1), (1.12, -1), (0.89, 1))):
        col = (c, roles["deep"], mix(c, "#ffffff", 0.35))[i]
        w = 0.5 - 0.06 * i
        pts = [(0, -0.08), (w, -0.08), (w + 0.08, 0), (w, 0.08), (0, 0.08)]
        if direction < 0:
            pts = [(-x, y) for x, y in reversed(pts)]
        prism(p, pts, 0.03, loc=(0, -0.03, z), rot=(math.pi / 2, 0, 0), mat=clay(col, 0.45), bevel=0.006)
        _mark(p, PAPER, (direction * 0.12, -0.062, z), 0.08, i % 3, up=False)
    return p


@prop
def webscreen(c, roles, rng):
    p = Part("webscreen")
    dark = clay("#2a2a2a", 0.35)
    cylinder(p, 0.1, 0.012, loc=(0, 0.05, 0), mat=metal(STEEL))
    box(p, (0.04, 0.03, 0.2), loc=(0, 0.06, 0.01), mat=metal(STEEL), bevel=0.008)
    screen = Part("screen")
    box(screen, (0.62, 0.025, 0.38), mat=dark, bevel=0.01)
    sw, sh, y = 0.58, 0.34, -0.014
    box(screen, (sw, 0.002, sh), loc=(0, y, 0.02), mat=material(PAPER, rough=0.6, emit=0.25), bevel=0)
    box(screen, (sw, 0.003, 0.03), loc=(0, y - 0.001, 0.33), mat=material(roles["deep"], emit=0.2), bevel=0)
    box(screen, (sw, 0.003, 0.13), loc=(0, y - 0.001, 0.19), mat=material(c, emit=0.2), bevel=0)
    box(screen, (0.2, 0.004, 0.025), loc=(-0.14, y - 0.002, 0.27), mat=material(PAPER, emit=0.2), bevel=0)
    box(screen, (0.09, 0.004, 0.03), loc=(-0.19, y - 0.002, 0.215), mat=material(roles["deep"], emit=0.2), bevel=0)
    sphere(screen, 0.05, loc=(0.16, y - 0.002, 0.255), scale=(1, 0.05, 1), mat=material(mix(c, "#ffffff", 0.5), emit=0.2))
    for k in range(3):
        box(screen, (0.16, 0.003, 0.1), loc=(-0.19 + k * 0.19, y - 0.001, 0.05), mat=material(mix(roles["soft"], "#000000", 0.05), emit=0.2), bevel=0)
        box(screen, (0.16, 0.004, 0.05), loc=(-0.19 + k * 0.19, y - 0.002, 0.1), mat=material((c, roles["deep"], mix(c, "#ffffff", 0.4))[k], emit=0.2), bevel=0)
    p.attach(screen, loc=(0, 0.04, 0.16))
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


@prop
def winebottle(c, roles, rng):
    p = Part("winebottle")
    lathe(p, [(0, 0), (0.036, 0), (0.038, 0.004), (0.038, 0.2), (0.032, 0.23), (0.015, 0.26), (0.014, 0.3),
              (0.016, 0.305), (0, 0.305)], mat=material("#1f3a22", rough=0.12))
    lathe(p, [(0.0385, 0.07), (0.0385, 0.15)], mat=clay("#efe6d2", 0.7), smooth=True)
    lathe(p, [(0.0387, 0.1), (0.0387, 0.12)], mat=clay(c, 0.5))
    cylinder(p, 0.0165, 0.05, loc=(0, 0, 0.262), mat=clay(c, 0.4), bevel=0.003)
    return p


@prop
def breadboard(c, roles, rng):
    p = Part("breadboard")
    box(p, (0.36, 0.24, 0.022), mat=clay(WOOD, 0.6), bevel=0.008)
    cylinder(p, 0.012, 0.01, loc=(0.17, 0, 0.005), rot=(0, math.pi / 2, 0), mat=clay(DARK_WOOD))
    sphere(p, 0.1, loc=(-0.05, 0, 0.022), scale=(1.15, 0.8, 0.55), mat=clay("#a9682f", 0.75))
    for i in range(3):
        sphere(p, 0.08, loc=(-0.09 + i * 0.045, 0, 0.068), scale=(0.06, 0.75, 0.09), mat=clay("#e8cf9a", 0.8))
    # two slices leaning away from the loaf
    for i, x in enumerate((0.09, 0.125)):
        s = Part("slice")
        cylinder(s, 0.05, 0.014, mat=clay("#a9682f", 0.75), bevel=0.004)
        cylinder(s, 0.045, 0.016, loc=(0, 0, -0.001), mat=clay("#f1e2bd", 0.9), bevel=0.002)
        p.attach(s, loc=(x, -0.01 * i, 0.055), rot=(0, math.pi / 2 - 0.35 - 0.15 * i, 0))
    return p


@prop
def pastabowl(c, roles, rng):
    p = Part("pastabowl")
    lathe(p, [(0, 0), (0.06, 0), (0.065, 0.004), (0.13, 0.04), (0.14, 0.046), (0.135, 0.048), (0.12, 0.04),
              (0.06, 0.014), (0, 0.014)], mat=shine(c, 0.2))
    noodle = clay("#ecc86a", 0.45)
    for i in range(26):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0.015, 0.05)
        torus(p, r, 0.0035, loc=(rng.uniform(-0.01, 0.01), rng.uniform(-0.01, 0.01), 0.02 + 0.03 * (1 - r / 0.05) + 0.004 * (i % 4)),
              rot=(rng.uniform(-0.4, 0.4), rng.uniform(-0.4, 0.4), a), mat=noodle, angle=rng.uniform(2.5, 5.5), steps=24)
    for i in range(7):
        a = 2 * math.pi * i / 7
        sphere(p, 0.011, loc=(0.022 * math.cos(a), 0.022 * math.sin(a), 0.062), scale=(1.2, 1, 0.8), mat=clay("#7a2d1a", 0.5))
    for i in range(3):
        sphere(p, 0.012, loc=(-0.01 + 0.012 * i, 0.006 * i, 0.075), scale=(1.5, 0.7, 0.25), rot=(0, 0, i * 1.3), mat=clay(LEAF, 0.5))
    for i in range(5):
        box(p, (0.018, 0.01, 0.002), loc=(rng.uniform(-0.03, 0.03), rng.uniform(-0.03, 0.03), 0.07),
            rot=(0.3, 0.2, rng.uniform(0, 3)), mat=clay("#f5ecd0", 0.6), bevel=0.001)
    return p


@prop
def oysters(c, roles, rng):
    p = Part("oysters")
    lathe(p, [(0, 0), (0.16, 0), (0.17, 0.012), (0.175, 0.022), (0.168, 0.022), (0.16, 0.012), (0, 0.012)], mat=metal("#d5d7d6", 0.25))
    for i in range(30):
        box(p, (0.03, 0.03, 0.025), loc=(rng.uniform(-0.13, 0.13), rng.uniform(-0.13, 0.13), 0.01),
            rot=(rng.uniform(0, 1), rng.uniform(0, 1), rng.uniform(0, 3)), mat=material("#eef4f6", rough=0.15), bevel=0.006)
    for i in range(6):
        a = 2 * math.pi * i / 6 + 0.3
        o = Part("oyster")
        sphere(o, 0.05, scale=(1.0, 0.7, 0.28), mat=clay("#8c8a80", 0.8))
        sphere(o, 0.036, loc=(0.004, 0, 0.01), scale=(1.0, 0.66, 0.2), mat=shine("#ddd6c4", 0.15))
        sphere(o, 0.022, loc=(0.008, 0, 0.015), scale=(1.0, 0.7, 0.3), mat=shine("#c9bfa3", 0.2))
        p.attach(o, loc=(0.1 * math.cos(a), 0.1 * math.sin(a), 0.04), rot=(0, 0, a))
    for x in (-0.02, 0.025):
        sphere(p, 0.03, loc=(x, 0.0, 0.04), scale=(1, 1, 0.7), mat=clay("#f2d43d", 0.4))
    return p


@prop
def fishplate(c, roles, rng):
    p = Part("fishplate")
    lathe(p, [(0, 0), (0.1, 0), (0.105, 0.004), (0.16, 0.018), (0.165, 0.022), (0.16, 0.024), (0.1, 0.01), (0, 0.01)],
          mat=shine(c, 0.2), loc=(0, 0, 0)).scale = (1.35, 0.85, 1)
    skin = clay("#c9a06a", 0.45)
    sphere(p, 0.05, loc=(0, 0, 0.03), scale=(2.6, 1.0, 0.35), mat=skin)
    prism(p, [(0, 0), (0.06, -0.045), (0.05, 0), (0.06, 0.045)], 0.008, loc=(0.12, 0, 0.026), mat=skin, bevel=0.003)
    sphere(p, 0.006, loc=(-0.1, -0.018, 0.04), mat=clay("#222222", 0.3))
    for i in range(4):
        box(p, (0.004, 0.06, 0.003), loc=(-0.04 + 0.03 * i, 0, 0.046), rot=(0, 0, 0.5), mat=clay("#6e4a22", 0.5), bevel=0.001)
    for x in (-0.05, 0.0):
        sphere(p, 0.011, loc=(x, 0.075, 0.02), scale=(1.4, 1, 0.6), mat=clay(LEAF, 0.5))
    cylinder(p, 0.028, 0.012, loc=(0.03, -0.08, 0.014), rot=(0.4, 0, 0), mat=clay("#f2d43d", 0.4))
    return p


@prop
def tartslice(c, roles, rng):
    p = Part("tartslice")
    lathe(p, [(0, 0), (0.06, 0), (0.065, 0.004), (0.1, 0.014), (0.104, 0.017), (0.1, 0.018), (0.06, 0.008), (0, 0.008)],
          mat=shine(c, 0.2))
    prism(p, [(0, 0), (0.11, -0.04), (0.11, 0.04)], 0.03, loc=(-0.06, 0, 0.01), mat=clay("#c88d45", 0.6), bevel=0.004)
    prism(p, [(0.005, 0), (0.1, -0.034), (0.1, 0.034)], 0.004, loc=(-0.055, 0, 0.039), mat=clay("#8a4f22", 0.35), bevel=0.001)
    sphere(p, 0.02, loc=(0.065, 0.035, 0.02), scale=(1, 1, 0.7), mat=clay("#fbf6e6", 0.35))
    return p


@prop
def vegcrate(c, roles, rng):
    p = Part("vegcrate")
    wood = clay(WOOD, 0.7)
    for y in (-0.13, 0.13):
        for z in (0.0, 0.06):
            box(p, (0.44, 0.015, 0.045), loc=(0, y, z), mat=wood, bevel=0.003)
    for x in (-0.215, 0.215):
        box(p, (0.015, 0.27, 0.11), loc=(x, 0, 0), mat=wood, bevel=0.003)
    box(p, (0.43, 0.26, 0.01), loc=(0, 0, 0.0), mat=wood, bevel=0.002)
    for i in range(5):
        tube(p, (-0.2 + 0.02 * i, -0.09 + 0.035 * i, 0.07), (0.0 + 0.02 * i, -0.07 + 0.035 * i, 0.1), 0.014, mat=clay("#e07a22", 0.5))
        sphere(p, 0.02, loc=(0.005 + 0.02 * i, -0.066 + 0.035 * i, 0.1), scale=(1.4, 0.6, 0.6), mat=clay(LEAF, 0.6))
    for x, y in ((0.11, -0.05), (0.12, 0.06)):
        sphere(p, 0.065, loc=(x, y, 0.08), scale=(1, 1, 0.9), mat=clay("#6f9a44", 0.6))
        sphere(p, 0.05, loc=(x, y, 0.11), scale=(1, 1, 0.8), mat=clay("#9cc060", 0.6))
    for x, y in ((-0.12, 0.07), (-0.05, 0.09)):
        sphere(p, 0.035, loc=(x, y, 0.1), mat=clay("#7a2a3a", 0.5))
    return p


# ------------------------------------------------------------------ bakery

@prop
def loaf(c, roles, rng):
    p = Part("loaf")
    sphere(p, 0.11, loc=(0, 0, 0.0), scale=(1, 1, 0.62), mat=baked(CRUST))
    for i in range(3):
        sphere(p, 0.09, loc=(-0.04 + i * 0.04, 0, 0.055), scale=(0.05, 0.8, 0.1), mat=clay(SCORE, 0.85))
    return p


@prop
def croissant(c, roles, rng):
    p = Part("croissant")
    for i in range(5):
        t = (i - 2) / 2
        a = t * 1.1
        r = 0.034 * (1 - 0.45 * abs(t))
        sphere(p, r, loc=(0.06 * math.sin(a), -0.06 * math.cos(a) + 0.04, r * 0.85), scale=(1.6, 1.0, 0.85),
               rot=(0, 0, a), mat=baked(mix(CRUST, "#d9a45a", 0.35 + 0.15 * (i % 2))))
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
    sphere(p, 0.03, loc=(0, 0, 0.025), scale=(6, 1, 0.85), mat=baked(CRUST))
    for i in range(4):
        sphere(p, 0.02, loc=(-0.1 + i * 0.066, 0, 0.048), scale=(1.4, 0.25, 0.12), rot=(0, 0, 0.5),
               mat=clay(SCORE, 0.85))
    return p


@prop
def roll(c, roles, rng):
    p = Part("roll")
    sphere(p, 0.045, loc=(0, 0, 0.0), scale=(1.1, 1, 0.75), mat=baked(mix(CRUST, "#8a5226", rng.uniform(0, 0.4))))
    sphere(p, 0.035, loc=(0, 0, 0.03), scale=(0.08, 1, 0.1), mat=clay(SCORE, 0.85))
    return p


@prop
def layercake(c, roles, rng):
    p = Part("layercake")
    lathe(p, [(0, 0), (0.03, 0), (0.03, 0.06), (0.15, 0.062), (0.15, 0.072), (0, 0.072)], mat=clay(PAPER, 0.4))
    sponge, cream = clay("#e9c98f", 0.7), clay("#fbf6e9", 0.4)
    z = 0.072
    for i in range(3):
        cylinder(p, 0.11, 0.04, loc=(0, 0, z), mat=sponge, bevel=0.004, steps=64)
        cylinder(p, 0.108, 0.012, loc=(0, 0, z + 0.04), mat=cream, bevel=0.003, steps=64)
        z += 0.052
    # the icing on top, running down the sides in drips
    cylinder(p, 0.113, 0.018, loc=(0, 0, z - 0.01), mat=shine(c, 0.3), bevel=0.008, steps=64)
    for i in range(18):
        a = 2 * math.pi * i / 18
        length = 0.02 + 0.03 * rng.random()
        sphere(p, 0.012, loc=(0.112 * math.cos(a), 0.112 * math.sin(a), z - 0.012 - length / 2),
               scale=(0.8, 0.8, length / 0.024), mat=shine(c, 0.3))
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.3
        x, y = 0.06 * math.cos(a), 0.06 * math.sin(a)
        cylinder(p, 0.005, 0.06, loc=(x, y, z + 0.008), mat=clay((PAPER, "#f2c94c", roles["deep"])[i % 3], 0.4), bevel=0.001)
        sphere(p, 0.006, loc=(x, y, z + 0.075), scale=(0.8, 0.8, 1.6), mat=material("#ffb23e", emit=3.0))
    for i in range(10):
        a = 2 * math.pi * i / 10
        sphere(p, 0.009, loc=(0.095 * math.cos(a), 0.095 * math.sin(a), z + 0.01), mat=clay("#c8302a", 0.3))
    return p


@prop
def welshcakes(c, roles, rng):
    p = Part("welshcakes")
    lathe(p, [(0, 0), (0.07, 0), (0.075, 0.004), (0.12, 0.016), (0.124, 0.02), (0.12, 0.021), (0.07, 0.008), (0, 0.008)],
          mat=shine(c, 0.2))
    z = 0.01
    spots = [(rng.uniform(-0.03, 0.03), rng.uniform(-0.03, 0.03)) for _ in range(9)]
    for i, (x, y) in enumerate(((0, 0), (0.004, 0.003), (-0.003, 0.002), (0.08, -0.03), (-0.075, -0.035))):
        zz = z + 0.016 * i if i < 3 else z
        cylinder(p, 0.04, 0.015, loc=(x, y, zz), mat=clay("#d9a85e", 0.75), bevel=0.005, steps=40)
        cylinder(p, 0.036, 0.0165, loc=(x, y, zz), mat=clay("#b9803e", 0.8), bevel=0.002, steps=40)
        for sx, sy in spots:
            sphere(p, 0.003, loc=(x + sx, y + sy, zz + 0.016), mat=clay("#3a2216", 0.5))
        for k in range(14):
            box(p, (0.002, 0.002, 0.0012), loc=(x + rng.uniform(-0.03, 0.03), y + rng.uniform(-0.03, 0.03), zz + 0.0165),
                mat=clay("#ffffff", 0.3), bevel=0)
    return p


@prop
def barabrith(c, roles, rng):
    p = Part("barabrith")
    box(p, (0.3, 0.14, 0.018), mat=clay(WOOD, 0.6), bevel=0.006)
    box(p, (0.17, 0.095, 0.075), loc=(-0.04, 0, 0.018), mat=clay("#6e3d1e", 0.7), bevel=0.014)
    box(p, (0.004, 0.088, 0.068), loc=(0.046, 0, 0.02), mat=clay("#9a5c2e", 0.8), bevel=0.002)
    for i in range(14):
        sphere(p, 0.004, loc=(0.049, rng.uniform(-0.038, 0.038), 0.025 + rng.uniform(0, 0.055)), mat=clay("#2e1a10", 0.5))
    for i in range(2):
        s = Part("slice")
        box(s, (0.095, 0.07, 0.014), mat=clay("#9a5c2e", 0.8), bevel=0.006)
        for k in range(7):
            sphere(s, 0.004, loc=(rng.uniform(-0.04, 0.04), rng.uniform(-0.028, 0.028), 0.013), mat=clay("#2e1a10", 0.5))
        box(s, (0.07, 0.045, 0.004), loc=(0.005, 0, 0.014), mat=clay("#f3dc8a", 0.4), bevel=0.002)
        p.attach(s, loc=(0.09 + 0.01 * i, 0.005 * i, 0.018 + 0.015 * i), rot=(0, 0, math.pi / 2 + 0.2 * i))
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


def _single_bed(c, roles):
    p = Part("singlebed")
    box(p, (0.95, 2.0, 0.3), loc=(0, 0, 0.05), mat=clay(WOOD), bevel=0.02)
    box(p, (1.0, 0.08, 0.95), loc=(0, 1.0, 0), mat=clay(c, 0.8), bevel=0.04)
    box(p, (0.92, 1.95, 0.2), loc=(0, 0, 0.33), mat=clay(PAPER, 0.8), bevel=0.07)
    box(p, (0.96, 1.25, 0.05), loc=(0, -0.36, 0.5), mat=clay(mix(c, "#ffffff", 0.55), 0.9), bevel=0.03)
    box(p, (1.0, 0.35, 0.07), loc=(0, -0.78, 0.5), mat=clay(c, 0.9), bevel=0.03)
    sphere(p, 0.33, loc=(0, 0.72, 0.62), scale=(1.0, 0.42, 0.3), mat=clay("#fbfaf6", 0.85))
    return p


def _armchair(roles):
    p = Part("armchair")
    cloth = material(mix(roles["accent"], "#ffffff", 0.2), rough=0.95, sheen=1.0)
    for x in (-0.3, 0.3):
        for y in (-0.25, 0.25):
            cylinder(p, 0.025, 0.12, loc=(x, y, 0), r2=0.018, mat=clay(DARK_WOOD, 0.5), bevel=0.004)
    box(p, (0.75, 0.7, 0.18), loc=(0, 0, 0.12), mat=cloth, bevel=0.05)
    box(p, (0.75, 0.16, 0.55), loc=(0, 0.28, 0.25), mat=cloth, bevel=0.06)
    for x in (-0.32, 0.32):
        box(p, (0.13, 0.66, 0.3), loc=(x, 0, 0.25), mat=cloth, bevel=0.05)
    box(p, (0.5, 0.5, 0.1), loc=(0, -0.04, 0.3), mat=clay(mix(roles["accent"], "#ffffff", 0.45), 0.9), bevel=0.04)
    return p


def _nightstand(roles):
    p = Part("nightstand")
    box(p, (0.45, 0.4, 0.52), mat=clay(DARK_WOOD, 0.55), bevel=0.015)
    box(p, (0.38, 0.02, 0.16), loc=(0, -0.2, 0.28), mat=clay(WOOD, 0.5), bevel=0.006)
    cylinder(p, 0.07, 0.03, loc=(0, 0.04, 0.52), mat=clay(roles["deep"], 0.4))
    tube(p, (0, 0.04, 0.55), (0, 0.04, 0.82), 0.012, mat=metal(BRASS))
    cylinder(p, 0.17, 0.2, loc=(0, 0.04, 0.78), r2=0.11, mat=material("#fbf1d8", rough=0.9, emit=0.6), bevel=0.004)
    return p


def _window(wall_y, x, z, w, h, view, roles, rng):
    """A sash window in the back wall, with what it looks out on painted behind the glass."""
    p = Part("window")
    y = wall_y - 0.02
    sky = "#cfe3f1"
    box(p, (w, 0.01, h), loc=(x, y, z), mat=material(sky, rough=1.0, emit=0.4), bevel=0)
    if view == "sea":
        box(p, (w, 0.01, h * 0.42), loc=(x, y - 0.011, z), mat=material("#2f79a8", rough=0.6, emit=0.25), bevel=0)
        box(p, (w, 0.01, 0.012), loc=(x, y - 0.012, z + h * 0.42), mat=material("#e8f2f7", emit=0.3), bevel=0)
        box(p, (0.1, 0.01, 0.06), loc=(x - w * 0.2, y - 0.013, z + h * 0.42), mat=clay("#ffffff", 0.6), bevel=0)
        prism(p, [(0, 0), (0.05, 0), (0.0, 0.12)], 0.01, loc=(x - w * 0.2, y - 0.014, z + h * 0.42 + 0.06),
              rot=(math.pi / 2, 0, 0), mat=clay("#ffffff", 0.6), bevel=0)
    else:
        box(p, (w, 0.01, h * 0.35), loc=(x, y - 0.011, z), mat=material("#5d8a3e", rough=0.8, emit=0.2), bevel=0)
        for i in range(3):
            sphere(p, 0.16 + 0.04 * i, loc=(x - w * 0.3 + w * 0.3 * i, y - 0.02, z + h * (0.38 + 0.05 * (i % 2))),
                   scale=(1, 0.1, 1), mat=material(("#3f6e33", "#6f9a44", "#4f7d3c")[i], rough=0.8, emit=0.15))
        for i in range(5):
            sphere(p, 0.03, loc=(x - w * 0.4 + w * 0.2 * i, y - 0.025, z + h * 0.3), scale=(1, 0.2, 1),
                   mat=clay(("#e8a0b4", "#f2d43d", "#ffffff")[i % 3], 0.5))
    frame = clay("#f7f4ec", 0.5)
    t = 0.06
    box(p, (w + 2 * t, 0.07, t), loc=(x, y - 0.03, z - t), mat=frame, bevel=0.01)
    box(p, (w + 2 * t + 0.06, 0.16, 0.03), loc=(x, y - 0.08, z - t - 0.03), mat=frame, bevel=0.008)
    box(p, (w + 2 * t, 0.07, t), loc=(x, y - 0.03, z + h), mat=frame, bevel=0.01)
    for sx in (x - w / 2 - t / 2, x + w / 2 + t / 2):
        box(p, (t, 0.07, h), loc=(sx, y - 0.03, z), mat=frame, bevel=0.01)
    box(p, (w, 0.06, 0.04), loc=(x, y - 0.03, z + h * 0.5), mat=frame, bevel=0.006)
    box(p, (0.03, 0.05, h), loc=(x, y - 0.025, z), mat=frame, bevel=0.005)
    for sx in (x - w / 2 - t - 0.16, x + w / 2 + t + 0.02):
        box(p, (0.14, 0.06, h + 0.35), loc=(sx + 0.07, y - 0.09, z - 0.2), mat=material(mix(roles["accent"], "#ffffff", 0.35), rough=0.95, sheen=1.0), bevel=0.02)
    return p


def _dogbed(roles):
    p = Part("dogbed")
    cylinder(p, 0.38, 0.08, mat=clay(roles["deep"], 0.8), bevel=0.03)
    torus(p, 0.33, 0.09, loc=(0, 0, 0.1), mat=material(roles["accent"], rough=0.95, sheen=1.0), squash=1.0)
    cylinder(p, 0.3, 0.06, loc=(0, 0, 0.07), mat=material(mix(roles["accent"], "#ffffff", 0.6), rough=0.95, sheen=1.0), bevel=0.02)
    lathe(p, [(0, 0), (0.09, 0), (0.11, 0.06), (0.1, 0.065), (0.08, 0.012), (0, 0.012)], loc=(0.55, -0.25, 0), mat=metal(STEEL, 0.25))
    return p


def _guestroom(shot, rng, aspect, view, beds, dog=False):
    import kit
    roles = shot["roles"]
    wall_y = 1.5
    kit.studio(shot["wall"], shot["floor"], wall_y=wall_y)
    c = shot["props"][0]["colour"] or roles["accent"]
    parts = []
    if beds == "double":
        b = bed(c, roles, rng)
        b.place((0, wall_y - 1.06, 0))
        parts.append(b)
        stand_x = (-1.12,)
        win_x = 1.45
    elif beds == "twin":
        for x in (-0.78, 0.78):
            b = _single_bed(c, roles)
            b.place((x, wall_y - 1.06, 0))
            parts.append(b)
        stand_x = (0.0,)
        win_x = None
    else:  # a family room: a double and a single
        b = bed(c, roles, rng)
        b.place((-0.55, wall_y - 1.06, 0))
        s = _single_bed(c, roles)
        s.place((1.05, wall_y - 1.06, 0), rot_z=0.0)
        parts += [b, s]
        stand_x = (-1.67,)
        win_x = 0.3
    for x in stand_x:
        n = _nightstand(roles)
        n.place((x, wall_y - 0.22, 0))
        parts.append(n)
    if win_x is None:
        win = _window(wall_y, 0.0, 1.15, 0.8, 0.95, view, roles, rng)
    elif beds == "double":
        win = _window(wall_y, win_x, 0.75, 0.8, 1.2, view, roles, rng)
    else:
        win = _window(wall_y, win_x, 1.3, 0.8, 0.8, view, roles, rng)
    parts.append(win)
    chair = view == "garden" and beds == "double"
    if chair:
        # the garden room has a chair by the window, so it is not the sea room with another view
        seat = _armchair(roles)
        seat.place((1.5, wall_y - 0.75, 0), rot_z=0.45)
        parts.append(seat)
    if dog:
        d = _dogbed(roles)
        d.place((1.25 if beds == "double" and not chair else -1.3, -0.55, 0))
        parts.append(d)
    kit.camera(parts, elevation=14, azimuth=rng.uniform(-6, 6), lens=35, focus=parts[0], fstop=0,
               margin=1.02, aspect=aspect)


@scene
def searoom(c, shot, rng, aspect):
    _guestroom(shot, rng, aspect, "sea", "double")


@scene
def gardenroom(c, shot, rng, aspect):
    _guestroom(shot, rng, aspect, "garden", "double")


@scene
def familyroom(c, shot, rng, aspect):
    _guestroom(shot, rng, aspect, "sea", "family")


@scene
def twinroom(c, shot, rng, aspect):
    _guestroom(shot, rng, aspect, "garden", "twin")


@scene
def dogroom(c, shot, rng, aspect):
    _guestroom(shot, rng, aspect, "sea", "double", dog=True)


@scene
def doggarden(c, shot, rng, aspect):
    _guestroom(shot, rng, aspect, "garden", "double", dog=True)


# ------------------------------------------------------------------ illustrator

@prop
def easel(c, roles, rng):
    return _easel(c, roles, rng)


def _easel(c, roles, rng, motif=None):
    """An easel with a painting: abstract shapes, or a picture drawn by motif."""
    p = Part("easel")
    wood = clay(WOOD, 0.6)
    tube(p, (-0.28, -0.1, 0), (-0.05, 0.05, 1.55), 0.018, mat=wood)
    tube(p, (0.28, -0.1, 0), (0.05, 0.05, 1.55), 0.018, mat=wood)
    tube(p, (0, 0.45, 0), (0, 0.08, 1.4), 0.016, mat=wood)
    box(p, (0.7, 0.08, 0.03), loc=(0, -0.1, 0.55), mat=wood, bevel=0.005)
    canvas = Part("canvas")
    box(canvas, (0.62, 0.03, 0.78), mat=clay(PAPER, 0.8), bevel=0.006)
    if motif:
        face = Part("face")
        sheet = _Sheet(face, 0.56, 0.72, 0.0)
        sheet.rect(0, 0, 1, 1, PAPER)
        motif(sheet, dict(roles, c=c or roles["accent"]), rng)
        canvas.attach(face, loc=(0, -0.016, 0.39), rot=(math.pi / 2, 0, 0))
        p.attach(canvas, loc=(0, -0.12, 0.58), rot=(math.radians(-6), 0, 0))
        return p
    cols = [c, roles["deep"], mix(c, "#ffffff", 0.5), roles["ink"], "#f2c94c"]
    sphere(canvas, 0.13, loc=(0.1, -0.01, 0.5), scale=(1, 0.05, 1), mat=clay(cols[0]))
    box(canvas, (0.3, 0.02, 0.18), loc=(-0.12, -0.012, 0.12), mat=clay(cols[1]), bevel=0.004)
    sphere(canvas, 0.07, loc=(-0.15, -0.012, 0.55), scale=(1, 0.05, 1), mat=clay(cols[4]))
    prism(canvas, [(0, 0), (0.22, 0), (0.11, 0.25)], 0.02, loc=(0.02, 0.0, 0.1), rot=(math.pi / 2, 0, 0),
          mat=clay(cols[2]), bevel=0.003)
    # In front of the legs, so they never cross the painting.
    p.attach(canvas, loc=(0, -0.12, 0.58), rot=(math.radians(-6), 0, 0))
    return p


def _bear(s, c, rng):
    s.rect(0, 0, 1, 0.2, "#9ccc7a")
    s.oval(0.5, 0.32, 0.26, 0.2, "#8a5a3a")
    s.oval(0.5, 0.3, 0.15, 0.12, "#d9b48a")
    s.disc(0.3, 0.64, 0.08, "#8a5a3a")
    s.disc(0.7, 0.64, 0.08, "#8a5a3a")
    s.disc(0.5, 0.55, 0.22, "#8a5a3a")
    s.oval(0.5, 0.5, 0.1, 0.06, "#d9b48a")
    s.disc(0.5, 0.53, 0.025, "#1d1d1d")
    s.disc(0.42, 0.6, 0.022, "#1d1d1d")
    s.disc(0.58, 0.6, 0.022, "#1d1d1d")
    s.rect(0.34, 0.4, 0.66, 0.43, c["c"])


def _robin(s, c, rng):
    s.poly([(0.05, 0.28), (0.95, 0.4), (0.95, 0.43), (0.05, 0.32)], "#6b4a32")
    for u, v, t in ((0.15, 0.36, -0.4), (0.8, 0.47, 0.4), (0.9, 0.5, -0.3)):
        s.oval(u, v, 0.06, 0.03, DEEPGRASS, t)
    s.oval(0.5, 0.48, 0.2, 0.16, "#8a6a4a")
    s.oval(0.56, 0.47, 0.13, 0.11, "#e0682e")
    s.oval(0.5, 0.4, 0.12, 0.06, "#f1e6d0")
    s.disc(0.6, 0.62, 0.11, "#8a6a4a")
    s.disc(0.64, 0.6, 0.08, "#e0682e")
    s.disc(0.63, 0.66, 0.018, "#1d1d1d")
    s.poly([(0.7, 0.64), (0.77, 0.63), (0.7, 0.61)], "#3a2a22")
    s.poly([(0.3, 0.5), (0.12, 0.58), (0.16, 0.5)], "#6b5038")
    s.rect(0.47, 0.3, 0.48, 0.36, "#3a2a22")
    s.rect(0.53, 0.3, 0.54, 0.36, "#3a2a22")


BUILDERS["easelbear"] = lambda c, roles, rng: _easel(c, roles, rng, _bear)
BUILDERS["easelrobin"] = lambda c, roles, rng: _easel(c, roles, rng, _robin)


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


# Set once a picture holds a drawing, whose colour edges the grain smoothing must keep.
drawn = False


def _clip_unit(pts):
    """The polygon cut to the unit square: a shape drawn past a picture's edge must not spill onto its mount."""
    edges = ((0, 0.0, 1), (0, 1.0, -1), (1, 0.0, 1), (1, 1.0, -1))  # axis, limit, inside direction
    for axis, limit, sign in edges:
        if not pts:
            break
        kept = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            cur_in, prev_in = sign * (cur[axis] - limit) >= 0, sign * (prev[axis] - limit) >= 0
            if cur_in != prev_in:
                t = (limit - prev[axis]) / (cur[axis] - prev[axis])
                kept.append((prev[0] + t * (cur[0] - prev[0]), prev[1] + t * (cur[1] - prev[1])))
            if cur_in:
                kept.append(cur)
        pts = kept
    return pts


class _Sheet:
    """Flat shapes laid on a picture's face, in 0-1 coordinates (u across, v up)."""

    def __init__(self, part, w, h, z):
        global drawn
        drawn = True
        self.p, self.w, self.h, self.z = part, w, h, z

    def _at(self, u, v):
        return ((u - 0.5) * self.w, (v - 0.5) * self.h)

    def _z(self):
        self.z += 0.0004
        return self.z

    def poly(self, pts, col):
        pts = _clip_unit(pts)
        if len(pts) >= 3:
            prism(self.p, [self._at(u, v) for u, v in pts], 0.0003, loc=(0, 0, self._z()), mat=clay(col, 0.75), bevel=0)

    def _round(self, u, v, rx, ry, turn, col):
        """An ellipse as a polygon, so the edge of the picture can cut it."""
        x0, y0 = self._at(u, v)
        pts = []
        for i in range(48):
            a = 2 * math.pi * i / 48
            x, y = rx * self.w * math.cos(a), ry * self.h * math.sin(a)
            x, y = x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn)
            pts.append((0.5 + (x0 + x) / self.w, 0.5 + (y0 + y) / self.h))
        self.poly(pts, col)

    def _inside(self, u, v, ru, rv):
        return ru <= u <= 1 - ru and rv <= v <= 1 - rv

    def rect(self, u0, v0, u1, v1, col):
        self.poly([(u0, v0), (u1, v0), (u1, v1), (u0, v1)], col)

    def tri(self, u, v, w, h, col):
        self.poly([(u - w / 2, v), (u + w / 2, v), (u, v + h)], col)

    def disc(self, u, v, r, col):
        if not self._inside(u, v, r, r * self.w / self.h):
            return self._round(u, v, r, r * self.w / self.h, 0.0, col)
        x, y = self._at(u, v)
        cylinder(self.p, r * self.w, 0.0003, loc=(x, y, self._z()), mat=clay(col, 0.75), bevel=0, steps=40)

    def oval(self, u, v, rx, ry, col, turn=0.0):
        reach = max(rx * self.w, ry * self.h)
        if not self._inside(u, v, reach / self.w, reach / self.h):
            return self._round(u, v, rx, ry, turn, col)
        x, y = self._at(u, v)
        sphere(self.p, 1.0, loc=(x, y, self._z()), scale=(rx * self.w, ry * self.h, 0.0002), rot=(0, 0, turn), steps=32,
               mat=clay(col, 0.75))

    def hills(self, v, amp, col, phase=0.0, waves=1.3):
        pts = [(0, 0)] + [(i / 12, v + amp * math.sin(phase + waves * math.pi * i / 12)) for i in range(13)] + [(1, 0)]
        self.poly(pts, col)

    def band(self, pts, width, col):
        """A winding ribbon (river, road) through the points."""
        left, right = [], []
        for i, (u, v) in enumerate(pts):
            a, b = pts[max(i - 1, 0)], pts[min(i + 1, len(pts) - 1)]
            du, dv = b[0] - a[0], b[1] - a[1]
            n = math.hypot(du, dv) or 1
            left.append((u - dv / n * width, v + du / n * width))
            right.append((u + dv / n * width, v - du / n * width))
        self.poly(left + right[::-1], col)

    def dots(self, pts, r, col, step=2):
        for u, v in pts[::step]:
            self.disc(u, v, r, col)

    def tree(self, u, v, s, col, trunk="#6b4a32"):
        self.rect(u - s * 0.08, v, u + s * 0.08, v + s * 0.6, trunk)
        self.disc(u, v + s * 0.8, s * 0.45 * self.h / self.w, col)

    def pine(self, u, v, s, col):
        self.tri(u, v, s * 0.6, s, col)

    def house(self, u, v, s, wall, roof, window="#ffd86b"):
        self.rect(u - s / 2, v, u + s / 2, v + s * 0.7, wall)
        self.poly([(u - s * 0.6, v + s * 0.7), (u + s * 0.6, v + s * 0.7), (u, v + s * 1.15)], roof)
        self.rect(u - s * 0.3, v + s * 0.3, u - s * 0.1, v + s * 0.5, window)
        self.rect(u + s * 0.08, v, u + s * 0.28, v + s * 0.4, roof)


def _curve(n, u0, v0, u1, v1, amp, phase=0.0):
    return [(u0 + (u1 - u0) * i / (n - 1), v0 + (v1 - v0) * i / (n - 1) + amp * math.sin(phase + 2.2 * math.pi * i / (n - 1)))
            for i in range(n)]


def _framed(motif, roles, rng, w, h, frame, mount=PAPER, border=0.035, back=None, lean=80):
    """A picture in a frame with a mount, standing on the table against a small prop."""
    p = Part("framed")
    art = Part("art")
    box(art, (w, h, 0.02), mat=clay(frame, 0.5), bevel=0.003)
    box(art, (w - 0.03, h - 0.03, 0.001), loc=(0, 0, 0.02), mat=clay(mount, 0.8), bevel=0)
    iw, ih = w - 0.03 - 2 * border, h - 0.03 - 2 * border
    sheet = _Sheet(art, iw, ih, 0.021)
    sheet.rect(0, 0, 1, 1, back or roles["soft"])
    motif(sheet, roles, rng)
    t = math.radians(lean)
    p.attach(art, loc=(0, 0, h / 2 * math.sin(t)), rot=(t, 0, 0))
    tube(p, (0, h * 0.2, 0), (0, 0.02, h * 0.55), 0.006, mat=clay(frame, 0.5))
    return p


ILLUSTRATIONS = {}


def illustration(size, frame, back, words):
    """Registers a framed illustration prop: its size, frame, background and the words of its alt text."""
    def wrap(fn):
        name = "illo" + fn.__name__.strip("_")
        ILLUSTRATIONS[name] = words

        def build(c, roles, rng, fn=fn):
            cols = dict(roles, c=c or roles["accent"])
            bg = back if back.startswith("#") else cols[back]
            fr = frame if frame.startswith("#") else cols[frame]
            return _framed(lambda s, r, g: fn(s, cols, g), roles, rng, size[0], size[1], fr, back=bg)
        BUILDERS[name] = build
        return fn
    return wrap


SKY = "#a9d3ea"
GRASS = "#7fb069"
DEEPGRASS = "#4f8a4a"
WATER = "#5aa0c8"
FOX = "#e07a2e"
SKIN = "#e8b58e"


@illustration((0.42, 0.56), WOOD, "#1e2a4a", "a picture book cover of a moonlit house")
def _bedtime(s, c, rng):
    for i in range(14):
        s.disc(rng.uniform(0.05, 0.95), rng.uniform(0.5, 0.95), 0.008, "#fff3c4")
    s.disc(0.74, 0.8, 0.09, "#fff3c4")
    s.hills(0.32, 0.06, "#2f5d50", 0.4)
    s.hills(0.2, 0.05, "#244a3e", 2.0)
    s.house(0.42, 0.24, 0.26, c["c"], "#7a2e2e")
    s.tree(0.78, 0.22, 0.2, "#3b7a57")
    s.tree(0.14, 0.25, 0.16, "#3b7a57")


@illustration((0.6, 0.42), "#1d1d1d", PAPER, "a series of illustrated seed packets")
def _seeds(s, c, rng):
    for i, (u, col) in enumerate(((0.18, "#f6d6a8"), (0.5, "#cfe6c0"), (0.82, "#f3c6c6"))):
        s.rect(u - 0.14, 0.08, u + 0.14, 0.92, col)
        s.rect(u - 0.14, 0.8, u + 0.14, 0.92, c["c"] if i != 1 else c["deep"])
        if i == 0:
            for k in range(3):
                x = u - 0.07 + k * 0.07
                s.poly([(x - 0.025, 0.55), (x + 0.025, 0.55), (x, 0.2)], "#e8742a")
                s.oval(x, 0.62, 0.012, 0.07, DEEPGRASS, 0.3 * (k - 1))
        elif i == 1:
            s.oval(u, 0.45, 0.05, 0.2, GRASS, 0.5)
            for k in range(4):
                s.disc(u - 0.03 + k * 0.022, 0.33 + k * 0.07, 0.016, "#4f9a3a")
        else:
            s.disc(u, 0.38, 0.08, "#8e1f3f")
            s.oval(u - 0.03, 0.62, 0.03, 0.12, DEEPGRASS, 0.4)
            s.oval(u + 0.03, 0.62, 0.03, 0.12, DEEPGRASS, -0.4)


@illustration((0.48, 0.48), "#f2efe8", "#f3d9a4", "a record sleeve of a lighthouse by the sea")
def _sea(s, c, rng):
    s.disc(0.3, 0.72, 0.12, "#f08a4b")
    s.rect(0, 0, 1, 0.42, "#2e6f95")
    for row in range(3):
        for i in range(7):
            s.oval(0.07 + i * 0.145 + row * 0.04, 0.34 - row * 0.11, 0.06, 0.025, "#7fc1e0" if row % 2 else "#bfe2f0")
    s.poly([(0.62, 0.42), (0.82, 0.42), (0.78, 0.9), (0.66, 0.9)], "#f7f4ec")
    for v in (0.5, 0.66):
        s.poly([(0.63, v), (0.81, v), (0.8, v + 0.07), (0.64, v + 0.07)], c["c"])
    s.rect(0.64, 0.9, 0.8, 0.96, "#333333")
    s.poly([(0.14, 0.2), (0.4, 0.2), (0.36, 0.14), (0.18, 0.14)], "#7a4a2e")
    s.poly([(0.27, 0.21), (0.27, 0.42), (0.39, 0.22)], "#f7f4ec")


@illustration((0.44, 0.58), "#1d1d1d", "#f4e4c8", "a magazine illustration of a city street with a cyclist")
def _city(s, c, rng):
    x = 0.02
    cols = [c["c"], c["deep"], "#d9a441", "#8fb3c9", "#c96f4a"]
    i = 0
    while x < 0.98:
        bw = rng.uniform(0.12, 0.2)
        top = rng.uniform(0.55, 0.85)
        s.rect(x, 0.25, min(x + bw, 0.98), top, cols[i % len(cols)])
        for wy in range(3):
            s.rect(x + 0.03, top - 0.1 - wy * 0.1, x + 0.06, top - 0.06 - wy * 0.1, "#fff3c4")
        x += bw + 0.01
        i += 1
    s.rect(0, 0, 1, 0.25, "#555a60")
    s.rect(0, 0.12, 1, 0.135, "#f7f4ec")
    for u in (0.42, 0.62):
        s.disc(u, 0.2, 0.07, "#222222")
        s.disc(u, 0.2, 0.05, "#555a60")
    s.poly([(0.42, 0.2), (0.5, 0.33), (0.62, 0.2), (0.52, 0.2)], "#222222")
    s.poly([(0.48, 0.33), (0.54, 0.33), (0.56, 0.48), (0.5, 0.5)], c["deep"])
    s.disc(0.53, 0.55, 0.035, SKIN)


@illustration((0.56, 0.42), WOOD, "#dff0f7", "an orchard poster of apple trees on rolling hills")
def _orchard(s, c, rng):
    s.disc(0.84, 0.82, 0.07, "#ffd45c")
    s.hills(0.45, 0.06, GRASS, 0.2)
    s.hills(0.28, 0.05, DEEPGRASS, 1.7)
    for i in range(5):
        u = 0.12 + i * 0.19
        v = 0.3 + 0.05 * (i % 2)
        s.rect(u - 0.015, v, u + 0.015, v + 0.14, "#6b4a32")
        s.disc(u, v + 0.22, 0.075, "#3f7d3a")
        for k in range(5):
            s.disc(u + rng.uniform(-0.05, 0.05), v + 0.22 + rng.uniform(-0.08, 0.08), 0.012, "#d6332b")


def _map_base(s, c, land="#e9dfb9"):
    s.rect(0, 0, 1, 1, land)


def _compass_rose(s, u, v, r, col):
    s.poly([(u, v + r), (u + r * 0.25, v), (u, v - r), (u - r * 0.25, v)], col)
    s.poly([(u - r, v), (u, v + r * 0.25), (u + r, v), (u, v - r * 0.25)], col)


def _pin(s, u, v, col):
    s.poly([(u - 0.025, v + 0.04), (u + 0.025, v + 0.04), (u, v)], col)
    s.disc(u, v + 0.05, 0.03, col)
    s.disc(u, v + 0.05, 0.012, "#ffffff")


@illustration((0.5, 0.4), WOOD, "#e9dfb9", "an illustrated map of a coast with a path and a lighthouse")
def _mapcoast(s, c, rng):
    s.poly([(0.55, 0), (1, 0), (1, 1), (0.72, 1), (0.62, 0.7), (0.7, 0.45)], WATER)
    path = _curve(14, 0.08, 0.15, 0.6, 0.85, 0.06)
    s.dots(path, 0.01, c["deep"], 1)
    for i in range(7):
        s.pine(0.1 + 0.06 * i, 0.55 + 0.05 * (i % 3), 0.08, "#4f8a4a")
    s.poly([(0.58, 0.5), (0.63, 0.5), (0.62, 0.64), (0.59, 0.64)], "#d6332b")
    _pin(s, 0.3, 0.3, c["c"])
    _compass_rose(s, 0.87, 0.18, 0.08, "#333333")


@illustration((0.56, 0.42), "#1d1d1d", "#e9dfb9", "an illustrated map of rivers and broads with boats")
def _mapbroads(s, c, rng):
    s.band(_curve(10, 0, 0.45, 1, 0.55, 0.1), 0.05, WATER)
    s.oval(0.3, 0.72, 0.14, 0.12, WATER)
    s.oval(0.72, 0.25, 0.12, 0.1, WATER)
    for u, v in ((0.28, 0.72), (0.7, 0.26), (0.55, 0.5)):
        s.poly([(u - 0.03, v), (u + 0.03, v), (u + 0.02, v - 0.02), (u - 0.02, v - 0.02)], "#7a4a2e")
        s.poly([(u, v), (u, v + 0.08), (u + 0.03, v + 0.01)], "#ffffff")
    for i in range(10):
        s.pine(rng.uniform(0.05, 0.95), rng.uniform(0.05, 0.3) if i % 2 else rng.uniform(0.78, 0.95), 0.06, "#4f8a4a")
    s.poly([(0.85, 0.7), (0.89, 0.7), (0.88, 0.86), (0.86, 0.86)], "#9a6a3a")
    s.poly([(0.87, 0.86), (0.97, 0.9), (0.87, 0.8), (0.77, 0.82)], "#f7f4ec")
    _compass_rose(s, 0.1, 0.12, 0.07, "#333333")


@illustration((0.56, 0.42), WOOD, "#a9cf86", "an illustrated festival site map with tents and stages")
def _mapfestival(s, c, rng):
    s.band(_curve(10, 0.05, 0.5, 0.95, 0.5, 0.08), 0.03, "#e9dfb9")
    s.band([(0.5, 0.05), (0.5, 0.95)], 0.025, "#e9dfb9")
    for i in range(12):
        u, v = 0.08 + (i % 4) * 0.11, 0.62 + (i // 4) * 0.1
        s.tri(u, v, 0.07, 0.06, (c["c"], "#f2c94c", "#e36a5a", "#5a8fd0")[i % 4])
    s.rect(0.62, 0.62, 0.9, 0.85, c["deep"])
    s.poly([(0.6, 0.85), (0.92, 0.85), (0.76, 0.94)], c["c"])
    s.rect(0.62, 0.12, 0.9, 0.35, "#f7f4ec")
    for k in range(4):
        s.tri(0.66 + k * 0.07, 0.35, 0.07, 0.06, "#e36a5a" if k % 2 else "#f2c94c")
    for i in range(6):
        s.tree(0.08 + i * 0.07, 0.1 + 0.06 * (i % 2), 0.14, "#3f7d3a")


@illustration((0.42, 0.56), WOOD, "#efe6c8", "an illustrated estate walks map with a country house and woods")
def _mapestate(s, c, rng):
    s.oval(0.7, 0.3, 0.2, 0.1, WATER)
    s.rect(0.3, 0.62, 0.7, 0.76, "#d9cbb0")
    s.poly([(0.28, 0.76), (0.72, 0.76), (0.5, 0.86)], "#6e6e78")
    for i in range(5):
        s.rect(0.34 + i * 0.07, 0.66, 0.38 + i * 0.07, 0.72, "#5a6e85")
    s.dots(_curve(16, 0.5, 0.6, 0.1, 0.05, 0.05), 0.01, c["deep"], 1)
    s.dots(_curve(14, 0.55, 0.6, 0.95, 0.1, 0.04, 1.0), 0.01, c["c"], 1)
    for i in range(16):
        s.tree(rng.uniform(0.05, 0.45), rng.uniform(0.15, 0.5), 0.1, ("#3f7d3a", "#5d9a45")[i % 2])


@illustration((0.56, 0.42), "#f2efe8", "#e3d2a2", "illustrated book endpapers: a map of an imagined island")
def _mapisland(s, c, rng):
    s.rect(0, 0, 1, 1, "#7fb4c9")
    pts = []
    for i in range(20):
        a = 2 * math.pi * i / 20
        r = 0.32 + 0.06 * math.sin(3 * a) + rng.uniform(-0.02, 0.02)
        pts.append((0.5 + r * math.cos(a) * 1.1, 0.5 + r * math.sin(a) * 1.2))
    s.poly(pts, "#e9dfb9")
    for i in range(5):
        s.tri(0.4 + i * 0.06, 0.55 + 0.04 * (i % 2), 0.1, 0.14, "#8a7a6a")
    for i in range(8):
        s.pine(0.3 + 0.05 * i, 0.3 + 0.03 * (i % 3), 0.07, "#3f7d3a")
    s.dots(_curve(12, 0.25, 0.45, 0.72, 0.35, 0.05), 0.009, "#b3261e", 1)
    s.poly([(0.7, 0.3), (0.74, 0.34), (0.78, 0.3), (0.74, 0.26)], "#b3261e")
    s.poly([(0.12, 0.12), (0.2, 0.12), (0.18, 0.09), (0.14, 0.09)], "#7a4a2e")
    s.tri(0.16, 0.12, 0.05, 0.08, "#f7f4ec")
    _compass_rose(s, 0.88, 0.85, 0.07, "#333333")


@illustration((0.42, 0.56), WOOD, "#d7e8c4", "an illustrated village trail map with a church, houses and a green")
def _mapvillage(s, c, rng):
    road = _curve(10, 0.0, 0.35, 1.0, 0.65, 0.08)
    s.band(road, 0.035, "#f3ecd8")
    s.oval(0.5, 0.72, 0.14, 0.08, "#9ccc7a")
    s.rect(0.2, 0.78, 0.3, 0.9, "#cfc6b4")
    s.tri(0.25, 0.9, 0.08, 0.08, "#6e6e78")
    for i, (u, v) in enumerate(((0.1, 0.5), (0.3, 0.52), (0.6, 0.3), (0.8, 0.38), (0.75, 0.7), (0.15, 0.18))):
        s.house(u, v, 0.09, ("#f1d7b8", "#f7f4ec", "#e7c9a0")[i % 3], (c["c"], c["deep"], "#9a3b2e")[i % 3])
    s.dots(_curve(12, 0.5, 0.05, 0.5, 0.62, 0.06, 0.5), 0.01, "#b3261e", 1)
    for i in range(5):
        s.tree(0.85 + 0.02 * (i % 2), 0.1 + i * 0.06, 0.08, "#3f7d3a")


@illustration((0.44, 0.58), "#1d1d1d", "#eadfc6", "an illustrated city centre map poster with a river and landmarks")
def _mapcity(s, c, rng):
    s.band(_curve(10, 0, 0.3, 1, 0.4, 0.05, 1.0), 0.06, WATER)
    for i in range(5):
        s.rect(0.05 + i * 0.2, 0, 0.07 + i * 0.2, 1, "#f7f4ec")
    for j in range(4):
        s.rect(0, 0.5 + j * 0.13, 1, 0.515 + j * 0.13, "#f7f4ec")
    for i in range(4):
        for j in range(3):
            s.rect(0.1 + i * 0.2, 0.54 + j * 0.13, 0.22 + i * 0.2, 0.6 + j * 0.13,
                   (c["c"], "#d9a441", "#c96f4a", c["deep"])[(i + j) % 4])
    s.rect(0.42, 0.58, 0.58, 0.72, "#cfc6b4")
    s.tri(0.5, 0.72, 0.05, 0.16, "#6e6e78")
    s.oval(0.3, 0.12, 0.12, 0.07, "#9ccc7a")
    _compass_rose(s, 0.85, 0.12, 0.07, "#333333")


@illustration((0.5, 0.4), WOOD, "#c8d9a0", "an illustrated walks map of green hills with a dotted trail")
def _mapwalks(s, c, rng):
    for i, col in enumerate(("#a9c77f", "#8fb46a", "#76a05a")):
        s.oval(0.3 + i * 0.2, 0.55 - 0.05 * i, 0.22 - 0.03 * i, 0.2 - 0.03 * i, col)
    s.band(_curve(10, 0.0, 0.12, 1.0, 0.2, 0.04), 0.02, WATER)
    s.dots(_curve(16, 0.08, 0.25, 0.9, 0.75, 0.07, 0.3), 0.011, "#b3261e", 1)
    s.tri(0.62, 0.6, 0.05, 0.06, "#6e6e78")
    for u, v in ((0.08, 0.75), (0.16, 0.82), (0.12, 0.6), (0.85, 0.45), (0.92, 0.55), (0.78, 0.3)):
        s.tree(u, v, 0.1, "#3f7d3a")
    _compass_rose(s, 0.88, 0.85, 0.07, "#333333")


@illustration((0.5, 0.4), "#1d1d1d", "#cfe0a8", "an illustrated castle grounds map with a moat and gardens")
def _mapcastle(s, c, rng):
    s.oval(0.5, 0.55, 0.3, 0.36, WATER)
    s.oval(0.5, 0.55, 0.22, 0.26, "#cfe0a8")
    s.rect(0.38, 0.42, 0.62, 0.68, "#b9b2a4")
    for u, v in ((0.38, 0.42), (0.62, 0.42), (0.38, 0.68), (0.62, 0.68)):
        s.disc(u, v, 0.035, "#9a9384")
    s.rect(0.48, 0.1, 0.52, 0.3, "#e9dfc8")
    for i in range(6):
        s.disc(0.12 + (i % 2) * 0.08, 0.15 + (i // 2) * 0.12, 0.03, ("#e36a5a", "#f2c94c", c["c"])[i % 3])
    for i in range(7):
        s.tree(0.8 + 0.05 * (i % 2), 0.1 + 0.1 * i, 0.1, "#3f7d3a")
    s.dots(_curve(12, 0.5, 0.3, 0.95, 0.05, 0.03), 0.009, "#b3261e", 1)
    _compass_rose(s, 0.1, 0.85, 0.07, "#333333")


@illustration((0.42, 0.56), "#f2efe8", "#f4e9d2", "a character design of a fox hero")
def _fox(s, c, rng):
    s.oval(0.5, 0.1, 0.35, 0.05, "#d9ccb4")
    s.oval(0.72, 0.35, 0.14, 0.08, FOX, 0.9)
    s.oval(0.83, 0.47, 0.05, 0.04, "#f7f4ec", 0.9)
    s.oval(0.48, 0.3, 0.15, 0.17, FOX)
    s.oval(0.48, 0.27, 0.08, 0.1, "#f7f4ec")
    s.rect(0.38, 0.1, 0.43, 0.2, "#3a2a22")
    s.rect(0.53, 0.1, 0.58, 0.2, "#3a2a22")
    s.poly([(0.3, 0.6), (0.66, 0.6), (0.48, 0.42)], FOX)
    s.poly([(0.3, 0.6), (0.36, 0.78), (0.42, 0.6)], FOX)
    s.poly([(0.54, 0.6), (0.6, 0.78), (0.66, 0.6)], FOX)
    s.poly([(0.33, 0.62), (0.36, 0.72), (0.39, 0.62)], "#3a2a22")
    s.poly([(0.57, 0.62), (0.6, 0.72), (0.63, 0.62)], "#3a2a22")
    s.disc(0.41, 0.55, 0.018, "#1d1d1d")
    s.disc(0.55, 0.55, 0.018, "#1d1d1d")
    s.disc(0.48, 0.45, 0.014, "#1d1d1d")
    s.rect(0.34, 0.36, 0.62, 0.4, c["c"])


@illustration((0.42, 0.56), "#1d1d1d", "#dfe9f2", "a character design of a friendly robot sidekick")
def _robot(s, c, rng):
    metal_col = "#b9c2cc"
    s.oval(0.5, 0.08, 0.32, 0.04, "#c4cfd9")
    s.rect(0.33, 0.18, 0.67, 0.5, metal_col)
    s.rect(0.4, 0.26, 0.6, 0.42, c["c"])
    s.disc(0.5, 0.34, 0.04, "#ffd45c")
    s.rect(0.25, 0.25, 0.31, 0.45, "#8e99a5")
    s.rect(0.69, 0.3, 0.75, 0.5, "#8e99a5")
    s.disc(0.72, 0.52, 0.04, "#8e99a5")
    s.disc(0.4, 0.14, 0.06, "#555a60")
    s.disc(0.6, 0.14, 0.06, "#555a60")
    s.rect(0.36, 0.54, 0.64, 0.76, metal_col)
    s.disc(0.44, 0.66, 0.045, "#ffffff")
    s.disc(0.56, 0.66, 0.045, "#ffffff")
    s.disc(0.45, 0.66, 0.022, "#1d1d1d")
    s.disc(0.57, 0.66, 0.022, "#1d1d1d")
    s.rect(0.45, 0.58, 0.55, 0.6, "#1d1d1d")
    s.rect(0.495, 0.76, 0.505, 0.86, "#555a60")
    s.disc(0.5, 0.87, 0.025, "#e36a5a")


def _face(s, u, v, r, col, mood):
    s.disc(u, v, r, col)
    s.disc(u - r * 0.35, v + r * 0.15, r * 0.12, "#1d1d1d")
    s.disc(u + r * 0.35, v + r * 0.15, r * 0.12, "#1d1d1d")
    if mood == 0:
        s.oval(u, v - r * 0.35, r * 0.4, r * 0.12, "#1d1d1d")
    elif mood == 1:
        s.disc(u, v - r * 0.4, r * 0.2, "#1d1d1d")
    elif mood == 2:
        s.rect(u - r * 0.35, v - r * 0.45, u + r * 0.35, v - r * 0.38, "#1d1d1d")
    else:
        s.poly([(u - r * 0.4, v - r * 0.3), (u + r * 0.4, v - r * 0.3), (u, v - r * 0.6)], "#1d1d1d")


@illustration((0.58, 0.42), WOOD, "#f7f4ec", "an expression sheet of one character's faces")
def _faces(s, c, rng):
    for i in range(6):
        u, v = 0.18 + (i % 3) * 0.32, 0.72 - (i // 3) * 0.44
        s.poly([(u - 0.09, v + 0.08), (u - 0.05, v + 0.2), (u - 0.01, v + 0.1)], c["c"])
        s.poly([(u + 0.01, v + 0.1), (u + 0.05, v + 0.2), (u + 0.09, v + 0.08)], c["c"])
        _face(s, u, v, 0.11, c["c"] if i % 2 == 0 else mix(c["c"], "#ffffff", 0.2), i % 4)


@illustration((0.42, 0.56), "#f2efe8", "#f2d9c4", "a mascot design of a round owl for a toy range")
def _owl(s, c, rng):
    s.rect(0.1, 0.12, 0.9, 0.16, "#6b4a32")
    s.oval(0.5, 0.42, 0.3, 0.3, "#9a6a44")
    s.oval(0.5, 0.36, 0.18, 0.2, "#e9d3b0")
    for i in range(3):
        s.poly([(0.42 + i * 0.08, 0.38), (0.46 + i * 0.08, 0.32), (0.5 + i * 0.08, 0.38)], "#c8a880")
    s.poly([(0.22, 0.78), (0.3, 0.64), (0.36, 0.7)], "#9a6a44")
    s.poly([(0.64, 0.7), (0.7, 0.64), (0.78, 0.78)], "#9a6a44")
    for u in (0.38, 0.62):
        s.disc(u, 0.6, 0.09, "#f7f4ec")
        s.disc(u, 0.6, 0.045, c["c"] if c["c"] != "#ffffff" else "#333333")
        s.disc(u, 0.6, 0.02, "#1d1d1d")
    s.poly([(0.46, 0.52), (0.54, 0.52), (0.5, 0.44)], "#f2a23a")


@illustration((0.42, 0.56), "#1d1d1d", "#e4f0d8", "a character design of a friendly one-eyed monster")
def _monster(s, c, rng):
    body = c["c"]
    s.oval(0.5, 0.08, 0.3, 0.04, "#c6d6b8")
    s.rect(0.34, 0.08, 0.42, 0.2, body)
    s.rect(0.58, 0.08, 0.66, 0.2, body)
    s.oval(0.5, 0.45, 0.26, 0.3, body)
    s.poly([(0.33, 0.68), (0.3, 0.86), (0.4, 0.72)], "#f7f4ec")
    s.poly([(0.6, 0.72), (0.7, 0.86), (0.67, 0.68)], "#f7f4ec")
    s.disc(0.5, 0.55, 0.12, "#ffffff")
    s.disc(0.5, 0.55, 0.06, "#3a7bd5")
    s.disc(0.5, 0.55, 0.03, "#1d1d1d")
    s.oval(0.5, 0.33, 0.14, 0.05, "#3a1d1d")
    s.tri(0.45, 0.35, 0.04, -0.05, "#ffffff")
    s.tri(0.55, 0.35, 0.04, -0.05, "#ffffff")
    s.oval(0.2, 0.45, 0.06, 0.03, body, 0.6)
    s.oval(0.8, 0.45, 0.06, 0.03, body, -0.6)


@illustration((0.58, 0.42), WOOD, "#cfe8f0", "a character design of a frog band with a banjo and a drum")
def _frogs(s, c, rng):
    s.rect(0, 0, 1, 0.18, "#6fae5a")
    for i, u in enumerate((0.28, 0.72)):
        s.oval(u, 0.38, 0.13, 0.2, "#5aa04a")
        s.oval(u, 0.34, 0.08, 0.12, "#cde6a8")
        s.disc(u - 0.06, 0.64, 0.045, "#5aa04a")
        s.disc(u + 0.06, 0.64, 0.045, "#5aa04a")
        s.disc(u - 0.06, 0.65, 0.022, "#1d1d1d")
        s.disc(u + 0.06, 0.65, 0.022, "#1d1d1d")
        s.oval(u, 0.52, 0.06, 0.015, "#2f5d2a")
    s.disc(0.36, 0.3, 0.07, "#f3e6c8")
    s.rect(0.36, 0.29, 0.5, 0.31, "#6b4a32")
    s.oval(0.72, 0.26, 0.1, 0.08, c["c"])
    s.oval(0.72, 0.3, 0.1, 0.04, "#f3e6c8")


@illustration((0.42, 0.56), WOOD, "#f4efe2", "a natural history plate of a kestrel on a branch")
def _bird(s, c, rng):
    s.poly([(0.05, 0.3), (0.95, 0.42), (0.95, 0.45), (0.05, 0.34)], "#6b4a32")
    s.oval(0.8, 0.5, 0.05, 0.03, DEEPGRASS, 0.4)
    s.oval(0.15, 0.38, 0.05, 0.03, DEEPGRASS, -0.4)
    s.poly([(0.42, 0.36), (0.5, 0.36), (0.48, 0.08), (0.4, 0.1)], "#8a5a3a")
    s.oval(0.5, 0.52, 0.13, 0.2, "#b8703f", 0.2)
    s.oval(0.52, 0.5, 0.08, 0.14, "#efd7b0", 0.2)
    s.oval(0.43, 0.5, 0.07, 0.16, "#7a4a2e", 0.25)
    s.disc(0.55, 0.72, 0.09, "#8e8a86")
    s.disc(0.58, 0.74, 0.022, "#1d1d1d")
    s.poly([(0.62, 0.72), (0.68, 0.7), (0.63, 0.67)], "#f2c94c")
    for k in range(6):
        s.disc(0.5 + rng.uniform(-0.04, 0.06), 0.45 + rng.uniform(-0.1, 0.08), 0.01, "#4a2e1e")


@illustration((0.42, 0.56), "#f2efe8", "#f4efe2", "a botanical print of a foxglove")
def _foxglove(s, c, rng):
    s.rect(0.49, 0.05, 0.51, 0.9, "#4f7d3c")
    for k in range(4):
        s.oval(0.5 + (0.1 if k % 2 else -0.1), 0.1 + k * 0.08, 0.1, 0.035, "#5d9a45", 0.5 if k % 2 else -0.5)
    for k in range(8):
        side = 1 if k % 2 else -1
        v = 0.45 + k * 0.055
        s.oval(0.5 + side * 0.06, v, 0.06 - k * 0.004, 0.028, "#b0467a", side * -0.3)
        s.disc(0.5 + side * 0.09 - side * k * 0.006, v - 0.003, 0.008, "#f4e4ef")


@illustration((0.58, 0.42), "#1d1d1d", "#e2ecef", "a nature reserve panel of a heron among reeds")
def _heron(s, c, rng):
    s.rect(0, 0, 1, 0.3, "#6fa8c0")
    for i in range(14):
        u = 0.03 + i * 0.07
        if 0.38 < u < 0.66:
            continue
        s.rect(u, 0.15, u + 0.008, 0.5 + 0.1 * math.sin(i), "#8a7a4a")
        s.oval(u + 0.004, 0.5 + 0.1 * math.sin(i), 0.008, 0.04, "#6b4a32")
    s.rect(0.47, 0.12, 0.48, 0.36, "#c9a040")
    s.rect(0.53, 0.12, 0.54, 0.36, "#c9a040")
    s.oval(0.5, 0.45, 0.12, 0.12, "#a9b1b8", 0.5)
    s.poly([(0.38, 0.5), (0.5, 0.5), (0.36, 0.34)], "#5e666e")
    s.band([(0.56, 0.5), (0.6, 0.6), (0.57, 0.7), (0.6, 0.8)], 0.018, "#e4e7ea")
    s.disc(0.61, 0.82, 0.03, "#e4e7ea")
    s.poly([(0.63, 0.84), (0.74, 0.8), (0.63, 0.8)], "#d9a441")
    s.poly([(0.58, 0.84), (0.62, 0.85), (0.52, 0.88)], "#1d1d1d")
    s.disc(0.615, 0.83, 0.006, "#1d1d1d")


@illustration((0.58, 0.42), WOOD, "#f1e6cc", "a magazine illustration of a hedgehog among autumn leaves")
def _hedgehog(s, c, rng):
    for i in range(10):
        s.oval(rng.uniform(0.05, 0.95), rng.uniform(0.05, 0.25), 0.04, 0.02, ("#c8702a", "#d9a441", "#9a3b2e")[i % 3], rng.uniform(0, 3))
    for i in range(16):
        a = math.pi * (0.1 + 0.8 * i / 15)
        s.tri(0.45 + 0.2 * math.cos(a), 0.32 + 0.3 * math.sin(a), 0.05, 0.12, "#5a4030")
    s.oval(0.45, 0.38, 0.22, 0.22, "#7a5a40")
    s.oval(0.66, 0.32, 0.1, 0.09, "#c9a27a", -0.2)
    s.disc(0.76, 0.31, 0.015, "#1d1d1d")
    s.disc(0.67, 0.36, 0.012, "#1d1d1d")
    s.rect(0.4, 0.12, 0.43, 0.18, "#5a4030")
    s.rect(0.55, 0.12, 0.58, 0.18, "#5a4030")


@illustration((0.58, 0.42), "#f2efe8", "#f7f4ec", "a chart of six butterflies drawn from life")
def _butterflies(s, c, rng):
    cols = [("#e8742a", "#1d1d1d"), ("#3a7bd5", "#1d3a6a"), ("#f2c94c", "#8a6a1a"), ("#c8302a", "#1d1d1d"),
            ("#f4f1ea", "#6b6b6b"), ("#7a4a9a", "#f2c94c")]
    for i, (wing, edge) in enumerate(cols):
        u, v = 0.18 + (i % 3) * 0.32, 0.7 - (i // 3) * 0.42
        for side in (-1, 1):
            s.oval(u + side * 0.065, v + 0.06, 0.065, 0.09, edge, side * -0.9)
            s.oval(u + side * 0.065, v + 0.06, 0.05, 0.07, wing, side * -0.9)
            s.oval(u + side * 0.04, v - 0.07, 0.04, 0.07, edge, side * 0.5)
            s.oval(u + side * 0.04, v - 0.07, 0.03, 0.055, wing, side * 0.5)
        s.oval(u, v, 0.012, 0.1, "#2a2020")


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


@prop
def fiddle(c, roles, rng):
    """A fiddle lying on its back, with its bow."""
    p = Part("fiddle")
    body = shine("#a8552a", 0.3)
    dark = clay("#1d1a18", 0.4)
    outline = []
    for i in range(64):
        a = 2 * math.pi * i / 64
        y = 0.18 * math.sin(a)
        waist = 1 - 0.28 * math.exp(-((y / 0.05) ** 2))
        r = (0.105 if y > 0 else 0.12) * waist
        outline.append((r * math.cos(a), y))
    prism(p, outline, 0.04, mat=body, bevel=0.006)
    box(p, (0.045, 0.27, 0.012), loc=(0, 0.26, 0.042), mat=dark, bevel=0.003)
    box(p, (0.03, 0.12, 0.02), loc=(0, 0.22, 0.03), mat=body, bevel=0.004)
    box(p, (0.028, 0.08, 0.03), loc=(0, 0.43, 0.025), mat=body, bevel=0.006)
    sphere(p, 0.02, loc=(0, 0.48, 0.04), scale=(1, 1, 0.8), mat=body)
    box(p, (0.07, 0.015, 0.02), loc=(0, -0.06, 0.04), mat=clay("#d9c7a0", 0.6), bevel=0.002)
    box(p, (0.04, 0.09, 0.006), loc=(0, -0.13, 0.04), mat=dark, bevel=0.002)
    for x in (-0.045, 0.045):
        box(p, (0.006, 0.07, 0.002), loc=(x, 0.0, 0.04), rot=(0, 0, 0.15 if x > 0 else -0.15), mat=dark, bevel=0)
    for x in (-0.009, -0.003, 0.003, 0.009):
        tube(p, (x, -0.17, 0.045), (x * 0.7, 0.4, 0.052), 0.0008, mat=metal())
    tube(p, (0.17, -0.25, 0.006), (0.05, 0.45, 0.006), 0.004, mat=clay(DARK_WOOD, 0.4))
    box(p, (0.02, 0.04, 0.02), loc=(0.165, -0.24, 0), mat=dark, bevel=0.003)
    return p


@prop
def accordion(c, roles, rng):
    """A piano accordion standing upright, its bellows half open."""
    p = Part("accordion")
    case = shine(c, 0.3)
    box(p, (0.12, 0.2, 0.36), loc=(-0.16, 0, 0), mat=case, bevel=0.012)
    box(p, (0.1, 0.2, 0.36), loc=(0.16, 0, 0), mat=case, bevel=0.012)
    for i in range(9):
        x = -0.09 + i * 0.0225
        box(p, (0.018, 0.19 - 0.012 * (i % 2), 0.34 - 0.012 * (i % 2)), loc=(x, 0, 0.01 + 0.006 * (i % 2)),
            mat=clay("#1d1d1d" if i % 2 else "#f2efe8", 0.5), bevel=0.003)
    for k in range(10):
        z = 0.04 + k * 0.03
        box(p, (0.008, 0.05, 0.022), loc=(-0.224, -0.07, z), mat=clay("#f7f4ec", 0.3), bevel=0.002)
        if k % 3 != 2:
            box(p, (0.01, 0.03, 0.012), loc=(-0.226, -0.035, z + 0.014), mat=clay("#1d1d1d", 0.3), bevel=0.002)
    for k in range(4):
        for j in range(3):
            sphere(p, 0.007, loc=(0.215, -0.06 + j * 0.02, 0.08 + k * 0.05), mat=clay("#f7f4ec", 0.3))
    box(p, (0.44, 0.03, 0.02), loc=(0, -0.1, 0.36), mat=clay("#3a2a22", 0.6), bevel=0.005)
    return p


# ------------------------------------------------------------------ walking journal

@prop
def compass(c, roles, rng):
    p = Part("compass")
    brass = material(BRASS, rough=0.3, metal=1.0)
    cylinder(p, 0.045, 0.016, mat=brass, bevel=0.005)
    cylinder(p, 0.039, 0.002, loc=(0, 0, 0.0158), mat=clay(PAPER), bevel=0)  # proud of the brass, not level with it
    for i in range(8):
        a = math.pi * i / 4
        box(p, (0.002, 0.006, 0.001), loc=(0.032 * math.sin(a), 0.032 * math.cos(a), 0.0178), rot=(0, 0, -a), mat=clay("#333333"), bevel=0)
    prism(p, [(-0.005, 0), (0.005, 0), (0, 0.03)], 0.002, loc=(0, 0, 0.0178), mat=clay("#c0392b"), bevel=0)
    prism(p, [(0.005, 0), (-0.005, 0), (0, -0.03)], 0.002, loc=(0, 0, 0.0178), mat=clay("#333333"), bevel=0)
    torus(p, 0.008, 0.002, loc=(0, 0.05, 0.008), rot=(math.pi / 2, 0, 0), mat=brass)
    # an open bezel instead of a cover glass: at a few samples a pixel the dial would show grain through it
    torus(p, 0.041, 0.003, loc=(0, 0, 0.018), mat=brass)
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


@prop
def carriage(c, roles, rng):
    """A model railway carriage on a short length of track."""
    p = Part("carriage")
    for y in (-0.037, 0.037):
        box(p, (0.5, 0.01, 0.01), loc=(0, y, 0), mat=metal(STEEL), bevel=0.002)
    for x in range(-4, 5):
        box(p, (0.018, 0.09, 0.006), loc=(x * 0.055, 0, 0), mat=clay(DARK_WOOD, 0.8), bevel=0.001)
    car = Part("car")
    box(car, (0.4, 0.07, 0.075), loc=(0, 0, 0.022), mat=clay(c, 0.45), bevel=0.008)
    box(car, (0.34, 0.072, 0.022), loc=(0, 0, 0.062), mat=material("#2a3440", rough=0.15), bevel=0.003)
    box(car, (0.402, 0.074, 0.012), loc=(0, 0, 0.088), mat=clay("#d9d9d6", 0.5), bevel=0.004)
    box(car, (0.4, 0.074, 0.008), loc=(0, 0, 0.035), mat=clay(mix(c, "#ffffff", 0.55), 0.5), bevel=0.002)
    for x in (-0.14, -0.1, 0.1, 0.14):
        for y in (-0.03, 0.03):
            cylinder(car, 0.013, 0.008, loc=(x, y, 0.018), rot=(math.pi / 2, 0, 0), mat=clay("#222222", 0.5))
    p.attach(car, loc=(0, 0, 0.006))
    return p


@prop
def ferry(c, roles, rng):
    """A model island ferry on a slab of sea."""
    p = Part("ferry")
    box(p, (0.5, 0.34, 0.02), mat=material("#3f7fa6", rough=0.15), bevel=0.01)
    hull = [(-0.16, -0.05), (0.13, -0.05), (0.2, 0.0), (0.13, 0.05), (-0.16, 0.05)]
    prism(p, hull, 0.05, loc=(0, 0, 0.012), mat=clay("#1d1d1d", 0.5), bevel=0.004)
    prism(p, hull, 0.012, loc=(0, 0, 0.062), mat=clay("#f4f1ea", 0.5), bevel=0.003)
    box(p, (0.16, 0.08, 0.05), loc=(-0.02, 0, 0.074), mat=clay("#f4f1ea", 0.5), bevel=0.004)
    box(p, (0.162, 0.082, 0.012), loc=(-0.02, 0, 0.1), mat=material("#2a3440", rough=0.15), bevel=0.002)
    box(p, (0.08, 0.07, 0.03), loc=(0.0, 0, 0.124), mat=clay("#f4f1ea", 0.5), bevel=0.004)
    cylinder(p, 0.016, 0.05, loc=(-0.07, 0, 0.124), mat=clay(c, 0.45))
    return p


@prop
def wellies(c, roles, rng):
    """A pair of children's wellington boots."""
    p = Part("wellies")
    for x in (-0.055, 0.055):
        boot = Part("boot")
        rubber = shine(c or "#f2c230", 0.35)
        box(boot, (0.075, 0.16, 0.045), loc=(0, -0.03, 0), mat=rubber, bevel=0.02)
        cylinder(boot, 0.036, 0.17, loc=(0, 0.02, 0.02), mat=rubber, bevel=0.006)
        cylinder(boot, 0.03, 0.005, loc=(0, 0.02, 0.188), mat=clay("#1d1d1d", 0.6), bevel=0)
        box(boot, (0.077, 0.162, 0.012), loc=(0, -0.03, 0), mat=clay("#2a2a2a", 0.8), bevel=0.004)
        p.attach(boot, loc=(x, 0, 0), rot=(0, 0, 0.1 if x > 0 else -0.1))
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
    # The talk is on: a speaker at the lectern and an audience in most seats, seen from behind.
    import bust
    speaker = bust.figure(bust.sitter("brown", "bob", "black", roles["accent"] if c is None else c, "crew", glasses=True))
    stage.attach(speaker, loc=(-1.17, 0.72, 1.27), rot=(0, 0, 0.2))
    chair_col = c or roles["accent"]
    room = Part("room")
    audience = [("fair", "short", "brown"), ("medium", "long", "black"), ("light", "bun", "blonde"), ("deep", "crop", "black"),
                ("olive", "ponytail", "dark"), ("fair", "bald", "grey"), ("light", "curly", "auburn"), ("brown", "short", "black"),
                ("fair", "bob", "white"), ("medium", "short", "dark"), ("light", "long", "brown"), ("deep", "bun", "black")]
    tops = ["#3b4a63", "#b5542d", "#6e8fb0", "#9fb59a", "#e8a13a", "#6b3fa0", "#2f3a4c", "#c8302a"]
    seated = 0
    for r in range(3):
        for k in range(6):
            _chair(room, chair_col, ((k - 2.5) * 0.6, -1.0 - r * 0.75, 0), rot=math.pi)
            if (r * 6 + k) % 3 != 1:
                skin, style, hair = audience[seated % len(audience)]
                person = bust.figure(bust.sitter(skin, style, hair, tops[seated % len(tops)]))
                room.attach(person, loc=((k - 2.5) * 0.6, -1.02 - r * 0.75, 0.92), rot=(0, 0, math.pi + rng.uniform(-0.3, 0.3)))
                seated += 1
    for x in (-1.8, 1.8):
        plant = Part("plant")
        lathe(plant, [(0, 0), (0.14, 0), (0.18, 0.45), (0, 0.45)], mat=clay(roles["soft"], 0.5))
        for i in range(7):
            a = 2 * math.pi * i / 7
            sphere(plant, 0.16, loc=(0.09 * math.cos(a), 0.09 * math.sin(a), 0.55 + 0.1 * (i % 3)), mat=clay(LEAF, 0.6))
        stage.attach(plant, loc=(x, 1.1, 0.3))
    kit.camera([stage, room], elevation=14, azimuth=rng.uniform(-6, 6), lens=32, focus=stage, fstop=5.6,
               margin=0.95, aspect=aspect)


@scene
def suppertable(c, shot, rng, aspect):
    import kit
    roles = shot["roles"]
    kit.studio(shot["wall"], shot["floor"], light=1.3, warm=0.4)
    table = Part("table")
    wood = clay(WOOD, 0.6)
    box(table, (3.2, 0.9, 0.05), loc=(0, 0, 0.72), mat=wood, bevel=0.01)
    for x in (-1.5, 1.5):
        for y in (-0.38, 0.38):
            box(table, (0.06, 0.06, 0.72), loc=(x, y, 0), mat=clay(DARK_WOOD, 0.6), bevel=0.005)
    box(table, (3.0, 0.3, 0.004), loc=(0, 0, 0.77), mat=clay(c or roles["accent"], 0.8), bevel=0)
    plate = clay("#f7f5ef", 0.3)
    for i in range(5):
        x = -1.2 + i * 0.6
        for y in (-0.3, 0.3):
            cylinder(table, 0.12, 0.015, loc=(x, y, 0.77), mat=plate, bevel=0.005)
            sphere(table, 0.05, loc=(x, y, 0.79), scale=(1, 0.8, 0.45), mat=clay(["#b5542d", "#6b8f3c", "#c8961c"][(i + (y > 0)) % 3], 0.6))
            lathe(table, [(0, 0), (0.03, 0), (0.03, 0.004), (0.004, 0.01), (0.004, 0.08), (0.035, 0.11), (0.04, 0.16), (0, 0.16)],
                  loc=(x + 0.17, y * 0.7, 0.77), mat=glass())
        # a candle between each pair of places
        cylinder(table, 0.02, 0.18, loc=(x + 0.3, 0, 0.77), mat=clay("#f4efe2", 0.5))
        sphere(table, 0.012, loc=(x + 0.3, 0, 0.97), scale=(1, 1, 1.8), mat=material("#ffc35a", emit=6.0))
    # chairs only on the far side, so nothing hides the places laid for supper
    for i in range(5):
        _chair(table, mix(roles["deep"], "#ffffff", 0.3), (-1.2 + i * 0.6, 0.72, 0), rot=math.pi)
    kit.camera([table], elevation=36, azimuth=rng.uniform(-8, 8), lens=45, focus=table, fstop=4.0, margin=0.95, aspect=aspect)


@scene
def belltent(c, shot, rng, aspect):
    import kit
    roles = shot["roles"]
    kit.studio(mix(roles["soft"], "#bcd9ef", 0.6), mix(LEAF, "#a9c47f", 0.5), light=1.1)
    camp = Part("camp")
    canvas = clay("#efe6d2", 0.8)
    cylinder(camp, 1.2, 0.7, mat=canvas, bevel=0.02, steps=48)
    cylinder(camp, 1.2, 1.3, loc=(0, 0, 0.7), r2=0.05, mat=canvas, bevel=0.01, steps=48)
    cylinder(camp, 0.04, 0.25, loc=(0, 0, 1.95), mat=clay(DARK_WOOD))
    box(camp, (0.6, 0.02, 0.95), loc=(0, -1.19, 0), mat=clay("#3a2e25", 0.9), bevel=0.0)
    # a trim over the door in a softened accent: the picture sits under the page's headline
    box(camp, (1.2, 0.02, 0.06), loc=(0, -1.2, 0.66), mat=clay(mix(c or roles["accent"], "#efe6d2", 0.55), 0.6), bevel=0.0)
    for a in range(8):
        ang = 2 * math.pi * a / 8
        tube(camp, (1.2 * math.cos(ang), 1.2 * math.sin(ang), 0.7), (1.9 * math.cos(ang), 1.9 * math.sin(ang), 0.0), 0.006, mat=clay("#d8cfbc"))
    fire = Part("fire")
    for k in range(5):
        ang = 2 * math.pi * k / 5
        sphere(fire, 0.09, loc=(0.3 * math.cos(ang), 0.3 * math.sin(ang), 0.05), scale=(1, 0.9, 0.6), mat=clay("#7d7a73", 0.7))
    for k in range(3):
        ang = math.pi * k / 3
        tube(fire, (-0.22 * math.cos(ang), -0.22 * math.sin(ang), 0.03), (0.22 * math.cos(ang), 0.22 * math.sin(ang), 0.09), 0.035, mat=clay(DARK_WOOD))
    cylinder(fire, 0.12, 0.32, loc=(0, 0, 0.06), r2=0.0, mat=material("#ff9a2e", emit=4.0), steps=12)
    cylinder(fire, 0.07, 0.22, loc=(0.05, 0.02, 0.06), r2=0.0, mat=material("#ffd25a", emit=5.0), steps=10)
    camp.attach(fire, loc=(1.6, -1.5, 0))
    for x, y in ((0.9, -2.2), (2.4, -1.9)):
        box(camp, (0.7, 0.4, 0.38), loc=(x, y, 0), rot=(0, 0, 0.4 * (x - 1.5)), mat=clay("#d9b865", 0.9), bevel=0.03)
    kit.camera([camp], elevation=16, azimuth=rng.uniform(-8, 8), lens=40, focus=camp, fstop=5.6, margin=0.95, aspect=aspect)


@scene
def logcircle(c, shot, rng, aspect):
    import kit
    roles = shot["roles"]
    kit.studio(mix(roles["soft"], "#cfe3f2", 0.6), mix(LEAF, "#b5cf8a", 0.55), light=1.15, wall_y=3.6)
    glade = Part("glade")
    bark = clay(DARK_WOOD, 0.8)
    cut = clay("#d9b98a", 0.7)
    # stumps in a ring for a class to sit on
    for k in range(9):
        a = 2 * math.pi * k / 9
        x, y = 1.3 * math.cos(a), 1.0 * math.sin(a)
        h = rng.uniform(0.32, 0.42)
        cylinder(glade, 0.16, h, loc=(x, y, 0), mat=bark, bevel=0.01, steps=20)
        cylinder(glade, 0.15, 0.01, loc=(x, y, h), mat=cut, bevel=0.0, steps=20)
    # a teacher's board on an easel at the head of the circle
    board = Part("board")
    box(board, (0.9, 0.04, 0.6), loc=(0, 0, 0.75), mat=clay(c or roles["deep"], 0.7), bevel=0.01)
    box(board, (0.96, 0.05, 0.04), loc=(0, 0, 0.72), mat=clay(WOOD), bevel=0.005)
    for x in (-0.35, 0.35):
        tube(board, (x, -0.1, 0), (x * 0.9, 0.0, 1.45), 0.02, mat=clay(WOOD))
    tube(board, (0, 0.45, 0), (0, 0.03, 1.4), 0.02, mat=clay(WOOD))
    glade.attach(board, loc=(0, 1.6, 0))
    # a tree behind, and a basket of pine cones in the middle
    tree = Part("tree")
    cylinder(tree, 0.12, 1.6, mat=bark, steps=16)
    for i in range(7):
        a = 2 * math.pi * i / 7
        sphere(tree, 0.5, loc=(0.35 * math.cos(a), 0.35 * math.sin(a), 1.9 + 0.25 * (i % 3)), mat=clay(LEAF if i % 2 else mix(LEAF, "#7aa35a", 0.4), 0.7))
    glade.attach(tree, loc=(2.0, 2.0, 0))
    lathe(glade, [(0, 0), (0.18, 0), (0.22, 0.16), (0.2, 0.17), (0, 0.02)], mat=clay("#c49a5c", 0.8))
    for i in range(6):
        a = 2 * math.pi * i / 6
        sphere(glade, 0.05, loc=(0.09 * math.cos(a), 0.09 * math.sin(a), 0.17), scale=(1, 1, 1.4), mat=clay("#7a5234", 0.8))
    kit.camera([glade], elevation=22, azimuth=rng.uniform(-8, 8), lens=38, focus=glade, fstop=5.6, margin=0.95, aspect=aspect)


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


@prop
def monstera(c, roles, rng):
    p = Part("monstera")
    pot = clay(c, 0.5)
    lathe(p, [(0, 0), (0.08, 0), (0.1, 0.17), (0.105, 0.18), (0.098, 0.185), (0, 0.17)], mat=pot)
    lathe(p, [(0, 0.16), (0.095, 0.16), (0.095, 0.17), (0, 0.175)], mat=clay("#4a3526", 0.9))
    for i in range(9):
        a = 2 * math.pi * i / 9 + rng.uniform(-0.2, 0.2)
        reach = rng.uniform(0.14, 0.24)
        h = rng.uniform(0.3, 0.5)
        tip = (reach * math.cos(a), reach * math.sin(a), h)
        tube(p, (0, 0, 0.17), tip, 0.005, mat=clay("#5d8a3c", 0.6))
        green = LEAF if i % 2 else mix(LEAF, "#1b3a1b", 0.35)
        sphere(p, 0.075, loc=tip, scale=(1.1, 0.75, 0.12), rot=(0.5 * math.sin(a), -0.5 * math.cos(a), a + math.pi / 2), mat=clay(green, 0.55))
    return p


@prop
def cactuspot(c, roles, rng):
    p = Part("cactuspot")
    lathe(p, [(0, 0), (0.055, 0), (0.06, 0.08), (0.064, 0.09), (0, 0.09)], mat=clay(c, 0.5))
    green = clay(mix(LEAF, "#7aa35a", 0.4), 0.6)
    sphere(p, 0.04, loc=(0, 0, 0.16), scale=(1, 1, 2.0), mat=green)
    sphere(p, 0.022, loc=(0.045, 0, 0.17), scale=(1, 1, 1.8), rot=(0, 0.4, 0), mat=green)
    sphere(p, 0.018, loc=(-0.04, 0.01, 0.2), scale=(1, 1, 1.7), rot=(0, -0.4, 0), mat=green)
    sphere(p, 0.01, loc=(0, 0, 0.24), mat=clay("#f08fb0", 0.5))
    return p


@prop
def notepads(c, roles, rng):
    p = Part("notepads")
    cols = [c, roles["deep"] if roles["deep"] != c else roles["accent"], mix(c, "#ffffff", 0.5)]
    z = 0
    for i, col in enumerate(cols):
        w, d, h = 0.15 - 0.02 * i, 0.21 - 0.025 * i, 0.014
        pad = Part("pad")
        box(pad, (w, d, h), mat=clay(col, 0.6), bevel=0.004)
        box(pad, (w - 0.006, d + 0.001, h - 0.005), loc=(0.004, 0, 0.0025), mat=clay(PAPER, 0.85), bevel=0.001)
        box(pad, (0.006, d + 0.002, h + 0.002), loc=(w / 2 - 0.025, 0, -0.001), mat=clay("#222222", 0.5), bevel=0.001)
        p.attach(pad, loc=(0, 0, z), rot=(0, 0, rng.uniform(-0.15, 0.15)))
        z += h
    return p


@prop
def inkandpen(c, roles, rng):
    p = Part("inkandpen")
    # a square ink bottle and a fountain pen lying in front of it
    box(p, (0.06, 0.06, 0.05), loc=(0, 0.05, 0), mat=glass(), bevel=0.008)
    box(p, (0.054, 0.054, 0.03), loc=(0, 0.05, 0.003), mat=shine(c, 0.15), bevel=0.006)
    cylinder(p, 0.018, 0.025, loc=(0, 0.05, 0.05), mat=clay("#1f1f1f", 0.4), bevel=0.003)
    pen = Part("pen")
    cylinder(pen, 0.007, 0.1, rot=(0, math.pi / 2, 0), mat=shine(c, 0.2), bevel=0.002)
    cylinder(pen, 0.0075, 0.06, loc=(0.1, 0, 0), rot=(0, math.pi / 2, 0), mat=shine("#1f1f1f", 0.2), bevel=0.002)
    cylinder(pen, 0.0045, 0.03, loc=(0.0, 0, 0), rot=(0, -math.pi / 2, 0), r2=0.001, mat=metal(BRASS, 0.25), bevel=0.001)
    box(pen, (0.05, 0.003, 0.002), loc=(0.13, 0.006, 0.007), mat=metal(BRASS, 0.25), bevel=0.001)
    p.attach(pen, loc=(-0.02, -0.03, 0.008), rot=(0, 0, 0.3))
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
    grip = shine(c or "#2b2b2b", 0.3)
    for a, r in ((0.3, 0.019), (-0.3, 0.016)):
        cx, cy = -0.045 * math.cos(a) - 0.01, -0.045 * math.sin(a)
        torus(p, r, 0.0055, loc=(cx, cy, 0.004), mat=grip)
        # the shank joins each ring to the pivot
        tube(p, (0.004, 0, 0.004), (cx + r * 0.8, cy * 0.6, 0.004), 0.004, mat=steel)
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


@prop
def spatowels(c, roles, rng):
    p = Part("spatowels")
    cloth = clay(c, 0.95)
    fold = clay(mix(c, "#000000", 0.12), 0.95)
    # three rolled towels in a small pyramid, ends towards the camera
    for x, z in ((-0.046, 0.042), (0.046, 0.042), (0.0, 0.118)):
        cylinder(p, 0.042, 0.22, loc=(x, 0.11, z), rot=(math.pi / 2, 0, 0), mat=cloth, bevel=0.012)
        torus(p, 0.026, 0.004, loc=(x, -0.111, z), rot=(math.pi / 2, 0, 0), mat=fold)
        torus(p, 0.012, 0.003, loc=(x, -0.111, z), rot=(math.pi / 2, 0, 0), mat=fold)
    for i in range(3):
        sphere(p, 0.009, loc=(0.005 * i - 0.004, 0.02 * i - 0.02, 0.168), scale=(2.2, 1, 0.8), rot=(0, 0, 0.7 * i), mat=clay(LEAF, 0.6))
    return p


@prop
def massagetable(c, roles, rng):
    p = Part("massagetable")
    wood = clay(WOOD, 0.6)
    pad = clay(c, 0.8)
    # a padded couch on splayed wooden legs, a folded towel and a rolled one on it
    box(p, (0.62, 0.24, 0.035), loc=(0, 0, 0.22), mat=pad, bevel=0.015)
    box(p, (0.6, 0.22, 0.015), loc=(0, 0, 0.2), mat=wood, bevel=0.004)
    for x in (-0.26, 0.26):
        for y in (-0.085, 0.085):
            box(p, (0.025, 0.025, 0.2), loc=(x, y, 0), rot=(0, 0.1 if x > 0 else -0.1, 0), mat=wood, bevel=0.005)
        box(p, (0.02, 0.17, 0.02), loc=(x, 0, 0.05), mat=wood, bevel=0.004)
    towel = clay(PAPER if c != PAPER else roles["soft"], 0.95)
    box(p, (0.2, 0.2, 0.02), loc=(0.12, 0, 0.255), mat=towel, bevel=0.008)
    cylinder(p, 0.025, 0.18, loc=(-0.24, 0, 0.28), rot=(math.pi / 2, 0, 0), mat=towel, bevel=0.01)
    for i in range(3):
        sphere(p, 0.008, loc=(0.1 + 0.006 * i, 0.02 * i - 0.02, 0.268), scale=(2.2, 1, 0.6), rot=(0, 0, 0.7 * i),
               mat=clay(LEAF, 0.6))
    return p


@prop
def footbowl(c, roles, rng):
    p = Part("footbowl")
    # a wide bowl of warm water with petals floating on it, for a foot soak
    lathe(p, [(0, 0), (0.1, 0), (0.16, 0.07), (0.155, 0.075), (0.095, 0.008), (0, 0.008)], mat=shine(c, 0.2))
    cylinder(p, 0.148, 0.002, loc=(0, 0, 0.058), mat=material("#7fb5b8", rough=0.04), bevel=0)
    petal = clay(mix(roles["accent"], "#ffffff", 0.35), 0.6)
    for i in range(9):
        a, r = rng.uniform(0, 6.3), rng.uniform(0.02, 0.11)
        sphere(p, 0.014, loc=(r * math.cos(a), r * math.sin(a), 0.061), scale=(1.4, 0.9, 0.15), rot=(0, 0, a),
               mat=petal)
    return p


@prop
def facemask(c, roles, rng):
    p = Part("facemask")
    # a small bowl of clay mask with a flat brush, and cucumber slices
    lathe(p, [(0, 0), (0.04, 0), (0.065, 0.045), (0.062, 0.047), (0.037, 0.006), (0, 0.006)], mat=clay(PAPER, 0.4))
    lathe(p, [(0, 0.028), (0.052, 0.028), (0.056, 0.034), (0, 0.037)], mat=clay("#a7b98a", 0.7))
    brush = Part("brush")
    box(brush, (0.16, 0.01, 0.006), loc=(0.02, 0, 0), mat=clay(WOOD, 0.5), bevel=0.003)
    box(brush, (0.014, 0.04, 0.006), loc=(-0.065, 0, 0), mat=clay("#f4efe6", 0.8), bevel=0.003)
    p.attach(brush, loc=(0.05, 0.0, 0.05), rot=(0, -0.2, 0.5))
    for x, y in ((-0.1, -0.05), (-0.085, 0.02), (0.1, -0.06)):
        cylinder(p, 0.022, 0.006, loc=(x, y, 0), mat=clay("#3f6b35", 0.5), bevel=0.002)
        cylinder(p, 0.019, 0.0065, loc=(x, y, 0.0005), mat=clay("#cfe0a8", 0.6), bevel=0.001)
    return p


@prop
def nailpolish(c, roles, rng):
    p = Part("nailpolish")
    cols = [c, mix(c, "#ffffff", 0.45), roles["deep"] if roles["deep"] != c else roles["accent"], "#f1d2cc"]
    for i, col in enumerate(cols):
        x, y = (i - 1.5) * 0.05, 0.015 * (i % 2)
        box(p, (0.036, 0.036, 0.05), loc=(x, y, 0), mat=shine(col, 0.12), bevel=0.008)
        cylinder(p, 0.008, 0.008, loc=(x, y, 0.05), mat=clay(PAPER, 0.4), bevel=0.002)
        cylinder(p, 0.011, 0.05, loc=(x, y, 0.058), mat=shine("#1d1d1d", 0.2), bevel=0.004)
    return p


@prop
def tintbowl(c, roles, rng):
    p = Part("tintbowl")
    lathe(p, [(0, 0), (0.04, 0), (0.075, 0.05), (0.072, 0.052), (0.037, 0.006), (0, 0.006)], mat=clay("#f2f0ea", 0.4))
    lathe(p, [(0, 0.03), (0.058, 0.03), (0.062, 0.036), (0, 0.04)], mat=shine(c, 0.2))
    brush = Part("brush")
    box(brush, (0.2, 0.012, 0.006), loc=(0.02, 0, 0), mat=clay("#2b2b2b", 0.4), bevel=0.003)
    box(brush, (0.012, 0.05, 0.02), loc=(-0.08, 0, 0.01), mat=clay("#2b2b2b", 0.4), bevel=0.003)
    box(brush, (0.006, 0.046, 0.024), loc=(-0.08, 0, 0.028), mat=clay(c, 0.6), bevel=0.002)
    p.attach(brush, loc=(0.06, 0.01, 0.055), rot=(0, -0.15, 0.35))
    return p


@prop
def saunabucket(c, roles, rng):
    p = Part("saunabucket")
    wood = clay(WOOD, 0.6)
    dark = clay(DARK_WOOD, 0.6)
    # a slatted bench top, the bucket and ladle standing on it
    for i in range(4):
        box(p, (0.62, 0.07, 0.025), loc=(0, -0.12 + i * 0.08, 0.0), mat=wood if i % 2 else clay(mix(WOOD, "#ffffff", 0.15), 0.6), bevel=0.005)
    for x in (-0.26, 0.26):
        box(p, (0.05, 0.3, 0.02), loc=(x, 0, -0.02), mat=dark, bevel=0.004)
    lathe(p, [(0, 0.025), (0.085, 0.025), (0.1, 0.18), (0.094, 0.18), (0.08, 0.035), (0, 0.035)], loc=(-0.1, 0.02, 0), mat=wood)
    for z, r in ((0.06, 0.09), (0.15, 0.098)):
        torus(p, r, 0.005, loc=(-0.1, 0.02, z), mat=metal(BRASS, 0.35))
    lathe(p, [(0, 0.02), (0.045, 0.02), (0.05, 0.065), (0, 0.065)], loc=(0.14, 0.0, 0), mat=dark)
    tube(p, (0.14, 0.0, 0.06), (0.0, 0.02, 0.2), 0.008, mat=dark)
    for i in range(3):
        sphere(p, 0.03, loc=(0.2 + 0.02 * i, 0.09 - 0.03 * i, 0.04), scale=(1, 0.8, 0.6), mat=clay(["#6b6d6a", "#8a8780", "#55524c"][i], 0.7))
    return p


@scene
def thermalpool(c, shot, rng, aspect):
    import kit
    roles = shot["roles"]
    kit.studio(shot["wall"], shot["floor"], light=1.1)
    deck = clay(mix(shot["floor"], "#ffffff", 0.25), 0.6)
    tile = clay(mix(c or roles["accent"], "#ffffff", 0.55), 0.35)
    water = material(mix(c or roles["accent"], "#3fa7c9", 0.6), rough=0.05)
    pool = Part("pool")
    # the rim round a sunken basin of water
    box(pool, (3.2, 0.3, 0.2), loc=(0, 0.95, 0), mat=deck, bevel=0.02)
    box(pool, (3.2, 0.3, 0.2), loc=(0, -0.95, 0), mat=deck, bevel=0.02)
    box(pool, (0.3, 2.2, 0.2), loc=(-1.45, 0, 0), mat=deck, bevel=0.02)
    box(pool, (0.3, 2.2, 0.2), loc=(1.45, 0, 0), mat=deck, bevel=0.02)
    box(pool, (2.62, 1.62, 0.16), loc=(0, 0, 0), mat=tile, bevel=0.01)
    box(pool, (2.6, 1.6, 0.01), loc=(0, 0, 0.16), mat=water, bevel=0.0)
    for k in range(5):
        box(pool, (2.4 - k * 0.5, 0.012, 0.002), loc=(0.1 * k - 0.2, -0.55 + k * 0.26, 0.171), mat=material("#ffffff", rough=0.1, emit=0.15), bevel=0.0)
    for x in (0.95, 1.2):
        tube(pool, (x, -1.0, 0.2), (x, -1.0, 0.75), 0.02, mat=metal(STEEL, 0.2))
        torus(pool, 0.14, 0.02, loc=(x, -0.86, 0.75), rot=(0, math.pi / 2, 0), angle=math.pi / 2, mat=metal(STEEL, 0.2))
    towels = spatowels(mix(roles["soft"], "#ffffff", 0.5), roles, rng)
    pool.attach(towels, loc=(-1.2, -1.35, 0.0), scale=2.2)
    corner = Part("corner")
    # a second basket of towels beside the steps, where the detail picture looks
    for x in (0.95, 1.2):
        tube(corner, (x, -1.0, 0.2), (x, -1.0, 0.75), 0.02, mat=metal(STEEL, 0.2))
    corner.attach(spatowels(mix(roles["soft"], "#ffffff", 0.5), roles, rng), loc=(1.65, -1.3, 0.0), scale=2.2)
    box(corner, (1.0, 0.5, 0.2), loc=(1.1, -0.75, 0), mat=water, bevel=0.0)
    for x in (-1.8, 1.8):
        plant = Part("plant")
        lathe(plant, [(0, 0), (0.16, 0), (0.2, 0.5), (0, 0.5)], mat=clay(roles["deep"], 0.5))
        for i in range(8):
            a = 2 * math.pi * i / 8
            sphere(plant, 0.17, loc=(0.1 * math.cos(a), 0.1 * math.sin(a), 0.6 + 0.12 * (i % 3)), mat=clay(LEAF, 0.6))
        pool.attach(plant, loc=(x, 1.1, 0.0))
    if shot["slot"] == "hero":
        kit.camera([pool], elevation=30, azimuth=rng.uniform(-12, 12), lens=35, focus=pool, fstop=5.6, margin=0.95, aspect=aspect)
    else:
        kit.camera([corner], elevation=24, azimuth=-25, lens=40, focus=corner, fstop=4.0, margin=1.6, aspect=aspect)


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


@prop
def loadedbar(c, roles, rng):
    p = Part("loadedbar")
    bar = Part("bar")
    steel = metal(STEEL, 0.3)
    r = 0.225
    tube(bar, (-1.0, 0, r), (1.0, 0, r), 0.014, mat=steel)
    for side in (-1, 1):
        # two bumper plates and a smaller black one on each sleeve
        for k, (w, rad, col) in enumerate(((0.06, r, c), (0.06, r, mix(c, "#000000", 0.25)), (0.04, 0.15, "#232323"))):
            x = side * (0.6 + 0.065 * k) - (w if side < 0 else 0)
            cylinder(bar, rad, w, loc=(x, 0, r), rot=(0, math.pi / 2, 0), mat=clay(col, 0.5), bevel=0.01)
            cylinder(bar, 0.03, w + 0.004, loc=(x - 0.002, 0, r), rot=(0, math.pi / 2, 0), mat=steel, bevel=0.002)
        cylinder(bar, 0.026, 0.03, loc=(side * 0.56 - (0.03 if side < 0 else 0), 0, r), rot=(0, math.pi / 2, 0), mat=steel, bevel=0.004)
        tube(bar, (side * 0.75, 0, r), (side * 1.0, 0, r), 0.025, mat=steel)
    # lying at an angle, so the plates show their faces
    p.attach(bar, rot=(0, 0, 0.55))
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


def _builder_gable(part, w, d, h, colour, loc=(0, 0, 0), pitch=0.42):
    # A pitched roof over a w x d box, ridge along x.
    prism(part, [(-d / 2 - 0.015, 0), (d / 2 + 0.015, 0), (0, d * pitch)], w + 0.03, rot=(math.pi / 2, 0, math.pi / 2),
          loc=(loc[0] - w / 2 - 0.015, loc[1], loc[2] + h - 0.004), mat=clay(colour, 0.6), bevel=0.006)


def _windows(part, xs, y, z, w=0.05, h=0.06):
    pane = material("#f3e4b5", rough=0.3, emit=0.35)
    for x in xs:
        box(part, (w, 0.006, h), loc=(x, y, z), mat=pane, bevel=0.002)


def _builder_lawn(part, w, d):
    box(part, (w, d, 0.012), mat=clay("#a9c98a", 0.85), bevel=0.005)


@prop
def extension(c, roles, rng):
    p = Part("extension")
    wall = clay("#efe7da", 0.75)
    box(p, (0.32, 0.24, 0.3), loc=(0, 0.06, 0), mat=wall, bevel=0.008)
    _builder_gable(p, 0.32, 0.24, 0.3, "#4a4a4e", loc=(0, 0.06, 0))
    _windows(p, (-0.08, 0.08), -0.063, 0.19)
    # the new part: flat roof, a wall of glass, walls in the builder's colour
    box(p, (0.26, 0.16, 0.15), loc=(0.05, -0.12, 0), mat=clay(c, 0.7), bevel=0.006)
    box(p, (0.28, 0.18, 0.015), loc=(0.05, -0.12, 0.15), mat=clay("#3a3a3c", 0.6), bevel=0.004)
    box(p, (0.2, 0.006, 0.12), loc=(0.05, -0.202, 0.012), mat=material("#cfe3ea", rough=0.08, emit=0.15), bevel=0.002)
    for x in (-0.015, 0.05, 0.115):
        box(p, (0.006, 0.008, 0.12), loc=(x, -0.204, 0.012), mat=clay("#2e2e30", 0.5), bevel=0)
    _builder_lawn(p, 0.55, 0.55)
    return p


@prop
def dormer(c, roles, rng):
    p = Part("dormer")
    wall = clay(mix(c, "#ffffff", 0.75), 0.75)
    box(p, (0.36, 0.26, 0.22), mat=wall, bevel=0.008)
    _builder_gable(p, 0.36, 0.26, 0.22, "#4c4744")
    _windows(p, (-0.1, 0.1), -0.131, 0.12)
    box(p, (0.06, 0.008, 0.1), loc=(0, -0.132, 0), mat=clay(c, 0.5), bevel=0.002)
    # the box dormer sits on the front slope, clad in the builder's colour
    box(p, (0.2, 0.1, 0.09), loc=(0, -0.06, 0.25), mat=clay(c, 0.65), bevel=0.004)
    box(p, (0.21, 0.11, 0.01), loc=(0, -0.06, 0.34), mat=clay("#3a3a3c", 0.6), bevel=0.003)
    _windows(p, (-0.05, 0.05), -0.111, 0.265, w=0.07, h=0.05)
    _builder_lawn(p, 0.55, 0.45)
    return p


@prop
def timberroom(c, roles, rng):
    p = Part("timberroom")
    timber = clay("#9a7048", 0.7)
    box(p, (0.36, 0.24, 0.2), mat=timber, bevel=0.006)
    for z in range(1, 10):
        box(p, (0.362, 0.242, 0.004), loc=(0, 0, z * 0.02), mat=clay("#7d5a39", 0.7), bevel=0)
    box(p, (0.4, 0.28, 0.018), loc=(0, -0.01, 0.2), mat=clay(c, 0.6), bevel=0.004)
    box(p, (0.26, 0.008, 0.16), loc=(0, -0.121, 0.015), mat=material("#d7e8ee", rough=0.08, emit=0.2), bevel=0.002)
    for x in (-0.13, -0.043, 0.043, 0.13):
        box(p, (0.008, 0.01, 0.16), loc=(x, -0.123, 0.015), mat=clay("#2e2e30", 0.5), bevel=0)
    box(p, (0.42, 0.12, 0.012), loc=(0, -0.19, 0), mat=clay("#b9a58a", 0.8), bevel=0.003)
    _builder_lawn(p, 0.6, 0.55)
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
    _builder_gable(p, 0.34, 0.24, 0.26, "#3f4650")
    _windows(p, (-0.09, 0.09), -0.121, 0.16)
    pole = metal(STEEL, 0.4)
    for x in (-0.2, -0.07, 0.07, 0.2):
        tube(p, (x, -0.17, 0), (x, -0.17, 0.4), 0.004, mat=pole, )
    for z in (0.1, 0.2, 0.3):
        tube(p, (-0.21, -0.17, z), (0.21, -0.17, z), 0.004, mat=pole)
        box(p, (0.42, 0.05, 0.006), loc=(0, -0.15, z), mat=clay(c, 0.7), bevel=0.001)
    _builder_lawn(p, 0.55, 0.5)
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
    _builder_gable(p, 0.36, 0.24, 0.2, "#4a5058")
    box(p, (0.06, 0.012, 0.11), loc=(0.02, -0.127, 0), mat=clay(c, 0.5), bevel=0.003)
    _windows(p, (-0.11, 0.12), -0.128, 0.09, w=0.05, h=0.05)
    box(p, (0.05, 0.05, 0.1), loc=(-0.15, 0.0, 0.28), mat=clay("#8f8a80", 0.9), bevel=0.004)
    _builder_lawn(p, 0.55, 0.45)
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
    heads = [(0.0, 0.0, 0.4)] + [(0.055, 2 * math.pi * k / 6, 0.375) for k in range(6)] + \
        [(0.1, 2 * math.pi * (k + 0.5) / 9, 0.335) for k in range(9)]
    for i, (d, a, z) in enumerate(heads):
        loc = (d * math.cos(a), d * math.sin(a), z)
        lean = 0.6 * d / 0.1  # the outer heads lean out, as in a tied bunch
        tilt = (lean * math.sin(a), -lean * math.cos(a), 0)
        if flowers[i % 4] == "#fbfaf6":
            _daisy(wrap, loc, 0.04, rot=(tilt[0] + 0.7, tilt[1], 0))  # turned to the front, or it shows edge-on
        else:
            _rose(wrap, flowers[i % 4], loc, r=0.034, rot=tilt)  # rose heads in the bunch, not balls of colour
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.3
        sphere(wrap, 0.04, loc=(0.095 * math.cos(a), 0.095 * math.sin(a), 0.27), scale=(0.45, 0.2, 1.3), rot=(0, 0.4, a), mat=clay(LEAF, 0.6))
    cylinder(wrap, 0.03, 0.02, loc=(0, 0, 0.09), mat=clay(roles["deep"] if roles["deep"] != c else roles["accent"]), bevel=0.004)
    p.attach(wrap, loc=(0, 0, 0), rot=(math.radians(8), 0, 0))
    return p


def _daisy(part, loc, r, rot=(0, 0, 0)):
    head = Part("daisy")
    cylinder(head, r * 0.4, r * 0.3, mat=clay("#f2c230", 0.6))
    for k in range(14):
        b = 2 * math.pi * k / 14
        sphere(head, r * 0.55, loc=(r * 0.75 * math.cos(b), r * 0.75 * math.sin(b), r * 0.1), scale=(1, 0.33, 0.14),
               rot=(0, 0, b), mat=clay("#fbfaf6", 0.5))
    part.attach(head, loc=loc, rot=rot)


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
    # A sun as well as the sky: under sky light alone the land goes flat grey, or black under a dark sky.
    kit.sky(mix(shot["wall"], "#d6e6f5", 0.6), 0.9)
    kit.sun((-0.5, 0.8, -0.45), 3.2, angle=12)
    r2 = __import__("random").Random(70 + v)

    def ground(x, y):
        # Level where the bicycle stands, rolling hills behind.
        rise = max(0.0, y - 1.0)
        return 0.012 * rise ** 1.8 + 0.35 * min(rise, 6) / 6 * (1 + math.sin(x * 0.35 + v * 1.3))

    def path_x(y):
        t = (y - 0.8) / 18
        return 1.8 * math.sin(t * 4 + v) - 1.8 * math.sin(v)

    land = Part("land")
    rows, cols = 18, 26
    heights = []
    for r in range(rows):
        y = -6 + 40 * r / (rows - 1)
        # Lumpy fields, but smooth along the path, so its stones lie on the ground rather than float or sink.
        heights.append([ground(x, y) + (r2.uniform(0, 0.25) if y > 2 and abs(x - path_x(y)) > 3.5 else 0)
                        for x in (-30 + 60 * k / (cols - 1) for k in range(cols))])
    # Meadow green with a touch of the site's floor colour: the palette's own floors run from
    # white to charcoal, and neither reads as country to ride through.
    lowpoly(land, (60, 40), heights, loc=(0, 14, 0), mat=clay(mix("#8db36a", shot["floor"], 0.2), 0.9), seed=v)
    path = Part("path")
    for i in range(30):
        t = i / 29
        y = 0.8 + t * 18
        x = path_x(y)
        box(path, (1.0 - 0.6 * t, 0.9, 0.03), loc=(x, y, ground(x, y) + 0.01), rot=(0, 0, 0.5 * math.cos(t * 4 + v)),
            mat=clay("#e9dfc8", 0.9), bevel=0.02)
    trees = Part("trees")
    for i in range(22):
        x, y = r2.uniform(-12, 12), r2.uniform(3, 18)
        lathe(trees, [(0, 0), (0.35, 0), (0, 1.2)], loc=(x, y, ground(x, y)), steps=7, smooth=False,
              mat=clay(mix("#4f7a4a", shot["floor"], 0.15), 0.8))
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
def glasses(c, roles, rng):
    p = Part("glasses")
    m = shine(c, 0.3)
    # folded and lying lenses up, the way glasses are put down on a desk; standing up they show
    # only their top edge from above
    for x in (-0.036, 0.036):
        torus(p, 0.025, 0.004, loc=(x, 0, 0.004), mat=m)
        cylinder(p, 0.024, 0.0015, loc=(x, 0, 0.003), mat=glass(), bevel=0)
    torus(p, 0.011, 0.0035, loc=(0, 0.006, 0.006), rot=(math.pi / 2, 0, 0), angle=math.pi, mat=m)
    for x, k in ((-0.062, 1), (0.062, -1)):
        tube(p, (x, 0.012, 0.006), (x + k * 0.1, 0.03, 0.008 + 0.004 * (k > 0)), 0.003, mat=m)
    return p


def _plan_sheet(part, w, h, draw, loc=(0, 0, 0)):
    """A sheet of drawing paper lying flat, with a drawing on it."""
    sheet = Part("sheet")
    box(sheet, (w, h, 0.002), mat=clay("#f8f6ef", 0.8), bevel=0)
    draw(_Sheet(sheet, w - 0.03, h - 0.03, 0.002))
    part.attach(sheet, loc=loc)


def _pencil(part, length, loc, turn):
    pencil = Part("pencil")
    cylinder(pencil, 0.004, length, rot=(0, math.pi / 2, 0), mat=shine("#2b2b2b", 0.4), bevel=0.001, steps=6)
    part.attach(pencil, loc=loc, rot=(0, 0, turn))


@prop
def siteplan(c, roles, rng):
    """A landscape plan of school grounds: a playing field, paths, trees and a pond around the school."""
    p = Part("siteplan")

    def draw(s):
        s.rect(0, 0, 1, 1, "#eef0e6")
        s.rect(0.05, 0.55, 0.45, 0.95, "#9fc37a")
        s.rect(0.07, 0.74, 0.43, 0.76, "#f8f6ef")
        s.rect(0.55, 0.6, 0.9, 0.9, "#b9b6ae")
        s.band([(0.0, 0.45), (0.3, 0.42), (0.55, 0.5), (0.75, 0.45), (1.0, 0.5)], 0.025, "#e2cfa6")
        s.band([(0.7, 0.45), (0.68, 0.2), (0.75, 0.0)], 0.02, "#e2cfa6")
        s.oval(0.35, 0.2, 0.12, 0.09, "#8fc0d8")
        for u, v, r in ((0.1, 0.3, 0.05), (0.2, 0.12, 0.04), (0.5, 0.3, 0.045), (0.88, 0.3, 0.05), (0.9, 0.1, 0.04),
                        (0.55, 0.1, 0.035), (0.05, 0.08, 0.035)):
            s.disc(u, v, r, "#4f7d3c")
            s.disc(u + r * 0.2, v + r * 0.3, r * 0.45, "#6f9a44")
        s.rect(0.78, 0.62, 0.88, 0.72, c)
    _plan_sheet(p, 0.42, 0.3, draw)
    _pencil(p, 0.17, (0.1, -0.08, 0.006), 0.5)
    return p


@prop
def sketchbook(c, roles, rng):
    """An open sketchbook with a street drawn across both pages."""
    p = Part("sketchbook")
    box(p, (0.44, 0.3, 0.012), mat=clay(c, 0.7), bevel=0.003)

    def page(first):
        def draw(s):
            s.rect(0, 0, 1, 1, "#fbfaf4")
            s.rect(0.04, 0.45, 0.96, 0.9, "#e3edf1")  # a wash of sky
            s.rect(0, 0.28, 1, 0.3, "#9a9890")
            row = ((0.12, 0.5, "#d9c9a8", "#6d6a66"), (0.38, 0.42, "#cfd6d9", "#8a5a4a"), (0.66, 0.55, "#e3d7c3", "#5f6b73"),
                   (0.9, 0.45, "#d6c2b0", "#6d6a66")) if first else \
                ((0.1, 0.45, "#cfd6d9", "#6d6a66"), (0.36, 0.55, "#d9c9a8", "#5f6b73"), (0.62, 0.4, "#e3d7c3", "#8a5a4a"))
            for u, size, wall, roof in row:
                s.house(u, 0.3, size * 0.62, wall, roof, window="#8fa6b3")
            if not first:
                s.tree(0.84, 0.3, 0.32, "#7d9a5a")
            s.rect(0.08, 0.12, 0.6, 0.135, mix(roles["accent"], "#ffffff", 0.3))
        return draw
    _plan_sheet(p, 0.205, 0.28, page(True), loc=(-0.107, 0, 0.012))
    _plan_sheet(p, 0.205, 0.28, page(False), loc=(0.107, 0, 0.012))
    _pencil(p, 0.16, (0.05, -0.19, 0.004), 0.2)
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


# Listings: one model per kind of home, so each card shows the home it describes.

def _front(hs, w, d, h, storeys, cols, door=None, skip_door=False, glass_col="#f5e6b8"):
    """Windows in a grid on the front face, and a door in the middle of the ground floor."""
    glass_m = material(glass_col, rough=0.3, emit=0.4)
    sh = h / storeys
    for s in range(storeys):
        for k in range(cols):
            x = -w / 2 + w * (k + 0.5) / cols
            if s == 0 and door and not skip_door and k == cols // 2:
                continue
            box(hs, (min(0.05, w / cols * 0.5), 0.01, sh * 0.42), loc=(x, -d / 2, s * sh + sh * 0.3), mat=glass_m, bevel=0.002)
    if door:
        x = -w / 2 + w * (cols // 2 + 0.5) / cols
        box(hs, (min(0.045, w / cols * 0.55), 0.014, sh * 0.7), loc=(x, -d / 2, 0), mat=clay(door, 0.5), bevel=0.003)


def _gable(hs, w, d, h, roof, pitch=0.42, loc=(0, 0, 0)):
    x, y, z = loc
    prism(hs, [(-w / 2 - 0.015, 0), (w / 2 + 0.015, 0), (0, w * pitch)], d + 0.03, rot=(math.pi / 2, 0, 0),
          loc=(x, y + d / 2 + 0.015, z + h - 0.004), mat=clay(roof, 0.6), bevel=0.006)


def _lawn(p, w, d, loc=(0, 0, 0)):
    # Stands on the table (not sunk level with it) so the two surfaces never flicker.
    box(p, (w, d, 0.01), loc=(loc[0], loc[1], 0.0), mat=clay("#a9c98a", 0.8), bevel=0.004)


@prop
def rectory(c, roles, rng):
    p = Part("rectory")
    w, d, h = 0.5, 0.3, 0.36
    box(p, (w, d, h), mat=clay(c, 0.7), bevel=0.01)
    _front(p, w, d, h, 3, 5, door=other(c, roles))
    prism(p, [(-w / 2 - 0.015, 0), (w / 2 + 0.015, 0), (0, 0.12)], d + 0.03, rot=(math.pi / 2, 0, 0),
          loc=(0, d / 2 + 0.015, h - 0.004), mat=clay("#5d5f63", 0.6), bevel=0.006)
    for x in (-w / 2 + 0.04, w / 2 - 0.04):
        box(p, (0.05, 0.08, 0.18), loc=(x, 0, h), mat=clay(mix(c, "#000000", 0.2), 0.6), bevel=0.005)
    box(p, (0.14, 0.06, 0.012), loc=(0, -d / 2 - 0.03, 0.0), mat=clay("#e9e4da", 0.8), bevel=0.003)
    _lawn(p, 0.8, 0.55, loc=(0, -0.05, 0))
    return p


@prop
def cottage(c, roles, rng):
    p = Part("cottage")
    w, d, h = 0.34, 0.2, 0.19
    box(p, (w, d, h), mat=clay("#f2ead8", 0.75), bevel=0.008)
    beam = clay("#3b2a1e", 0.6)
    for k in range(7):
        box(p, (0.012, 0.006, h), loc=(-w / 2 + 0.005 + k * (w - 0.01) / 6, -d / 2, 0), mat=beam, bevel=0.001)
    box(p, (w, 0.006, 0.012), loc=(0, -d / 2, h * 0.5), mat=beam, bevel=0.001)
    _front(p, w, d, h, 2, 3, door=c or "#6a8a5a")
    _gable(p, w, d, h, "#8a4b32", pitch=0.62)
    box(p, (0.045, 0.05, 0.13), loc=(-w * 0.3, 0.03, h + 0.05), mat=clay("#8a4b32", 0.6), bevel=0.005)
    _lawn(p, 0.6, 0.45, loc=(0, -0.04, 0))
    return p


@prop
def townhouse(c, roles, rng):
    p = Part("townhouse")
    w, d, h = 0.2, 0.26, 0.5
    cols = [c, "#f1e9d8", mix(c, "#ffffff", 0.5)]
    for i, x in enumerate((-w, 0, w)):
        hs = Part("one")
        box(hs, (w - 0.004, d, h), mat=clay(cols[i], 0.7), bevel=0.006)
        _front(hs, w - 0.004, d, h, 4, 2, door=other(c, roles))
        box(hs, (w + 0.002, d + 0.01, 0.03), loc=(0, 0, h), mat=clay(mix(cols[i], "#000000", 0.12), 0.6), bevel=0.004)
        box(hs, (w * 0.9, 0.05, 0.008), loc=(0, -d / 2 - 0.025, h * 0.25), mat=clay("#2b2b2b", 0.5), bevel=0.002)
        p.attach(hs, loc=(x, 0, 0))
    _lawn(p, 0.75, 0.45, loc=(0, -0.06, 0))
    return p


@prop
def detached(c, roles, rng):
    p = Part("detached")
    w, d, h = 0.34, 0.26, 0.26
    box(p, (w, d, h), mat=clay(c, 0.7), bevel=0.01)
    _front(p, w, d, h, 2, 3, door=other(c, roles))
    _gable(p, w, d, h, "#6b4a3a")
    g = Part("garage")
    box(g, (0.26, 0.24, 0.13), mat=clay(mix(c, "#000000", 0.06), 0.7), bevel=0.008)
    box(g, (0.27, 0.25, 0.015), loc=(0, 0, 0.13), mat=clay("#6b4a3a", 0.6), bevel=0.004)
    for x in (-0.062, 0.062):
        box(g, (0.11, 0.012, 0.1), loc=(x, -0.12, 0), mat=clay("#f4f1ea", 0.5), bevel=0.003)
    p.attach(g, loc=(w / 2 + 0.14, 0.01, 0))
    box(p, (0.26, 0.22, 0.013), loc=(w / 2 + 0.14, -0.22, 0), mat=clay("#d9d2c4", 0.9), bevel=0.003)  # above the lawn, not level
    _lawn(p, 0.9, 0.6, loc=(0.1, -0.06, 0))
    return p


@prop
def lodge(c, roles, rng):
    p = Part("lodge")
    w, d, h = 0.3, 0.22, 0.14
    box(p, (w, d, h), mat=clay(c, 0.7), bevel=0.008)
    _front(p, w, d, h, 1, 3, door=other(c, roles))
    _gable(p, w, d, h, "#4a4d52", pitch=0.55)
    box(p, (0.045, 0.045, 0.1), loc=(w * 0.28, 0.03, h + 0.04), mat=clay("#8a4b32", 0.6), bevel=0.005)
    shed = Part("workshop")
    box(shed, (0.18, 0.16, 0.12), mat=clay(WOOD, 0.8), bevel=0.006)
    for k in range(6):
        box(shed, (0.006, 0.004, 0.12), loc=(-0.075 + k * 0.03, -0.081, 0), mat=clay(DARK_WOOD, 0.7), bevel=0.001)
    box(shed, (0.07, 0.01, 0.1), loc=(0, -0.082, 0), mat=clay(DARK_WOOD, 0.6), bevel=0.002)
    _gable(shed, 0.18, 0.16, 0.12, "#4a4d52", pitch=0.3)
    p.attach(shed, loc=(w / 2 + 0.16, 0.06, 0))
    _lawn(p, 0.8, 0.5, loc=(0.08, -0.02, 0))
    return p


@prop
def terrace(c, roles, rng):
    p = Part("terrace")
    w, d, h = 0.16, 0.22, 0.26
    n = 4
    for i in range(n):
        hs = Part("one")
        box(hs, (w, d, h), mat=clay(c if i % 2 == 0 else mix(c, "#ffffff", 0.35), 0.7), bevel=0.004)
        _front(hs, w, d, h, 2, 2, door=(roles["accent"], roles["deep"], "#2b2b2b", roles["accent"])[i])
        p.attach(hs, loc=(-w * (n - 1) / 2 + i * w, 0, 0))
    # Turned on its side so the ridge runs along the whole row.
    prism(p, [(0, -d / 2 - 0.015), (0, d / 2 + 0.015), (-0.1, 0)], w * n + 0.02, rot=(0, math.pi / 2, 0),
          loc=(-w * n / 2 - 0.01, 0, h - 0.004), mat=clay("#5d5f63", 0.6), bevel=0.005)
    for i in range(n + 1):
        box(p, (0.035, 0.05, 0.1), loc=(-w * n / 2 + i * w, 0.02, h + 0.03), mat=clay("#8a4b32", 0.6), bevel=0.004)
    _lawn(p, 0.85, 0.45, loc=(0, -0.06, 0))
    return p


@prop
def flats(c, roles, rng):
    p = Part("flats")
    w, d, h = 0.44, 0.26, 0.44
    box(p, (w, d, h), mat=clay(c, 0.7), bevel=0.008)
    _front(p, w, d, h, 4, 4, door=other(c, roles), glass_col="#dfe9f0")
    rail = clay(mix(c, "#000000", 0.3), 0.5)
    for s in range(1, 4):
        for k in (0, 3):
            x = -w / 2 + w * (k + 0.5) / 4
            box(p, (0.09, 0.045, 0.006), loc=(x, -d / 2 - 0.022, s * h / 4 + 0.004), mat=rail, bevel=0.002)
            box(p, (0.09, 0.004, 0.03), loc=(x, -d / 2 - 0.044, s * h / 4 + 0.004), mat=rail, bevel=0.001)
    box(p, (w + 0.01, d + 0.01, 0.02), loc=(0, 0, h), mat=clay(mix(c, "#000000", 0.15), 0.6), bevel=0.004)
    _lawn(p, 0.75, 0.5, loc=(0, -0.05, 0))
    return p


@prop
def oast(c, roles, rng):
    p = Part("oast")
    brick = clay("#a8553a", 0.75)
    cylinder(p, 0.1, 0.26, loc=(-0.2, 0.02, 0), mat=brick, bevel=0.004)
    cylinder(p, 0.108, 0.2, loc=(-0.2, 0.02, 0.26), mat=clay("#6e3a2a", 0.6), r2=0.022, bevel=0.002)
    cow = clay("#f4f1ea", 0.5)
    box(p, (0.05, 0.05, 0.07), loc=(-0.2, 0.02, 0.44), mat=cow, bevel=0.004)
    prism(p, [(-0.03, 0), (0.03, 0), (0, 0.035)], 0.06, rot=(math.pi / 2, 0, 0), loc=(-0.2, 0.05, 0.51), mat=cow, bevel=0.002)
    box(p, (0.07, 0.03, 0.02), loc=(-0.2, -0.01, 0.5), mat=cow, rot=(0.5, 0, 0), bevel=0.003)
    w, d, h = 0.34, 0.2, 0.2
    box(p, (w, d, h), loc=(0.08, 0.02, 0), mat=clay(c, 0.75), bevel=0.006)
    for k in range(12):
        box(p, (w, 0.004, 0.004), loc=(0.08, -0.08, 0.02 + k * 0.015), mat=clay(mix(c, "#000000", 0.2), 0.7), bevel=0)
    hs = Part("front")
    _front(hs, w, d, h, 2, 3, door=other(c, roles))
    p.attach(hs, loc=(0.08, 0.015, 0))
    _gable(p, w, d, h, "#6e3a2a", pitch=0.5, loc=(0.08, 0.02, 0))
    _lawn(p, 0.85, 0.5, loc=(0, -0.04, 0))
    return p


@prop
def farmhouse(c, roles, rng):
    p = Part("farmhouse")
    w, d, h = 0.36, 0.22, 0.24
    box(p, (w, d, h), mat=clay(c, 0.7), bevel=0.008)
    _front(p, w, d, h, 2, 4, door=other(c, roles))
    _gable(p, w, d, h, "#6e3a2a", pitch=0.5)
    for x in (-w / 2 + 0.03, w / 2 - 0.03):
        box(p, (0.045, 0.05, 0.12), loc=(x, 0.02, h + 0.04), mat=clay("#8a4b32", 0.6), bevel=0.005)
    barn = Part("barn")
    box(barn, (0.3, 0.24, 0.22), mat=clay("#3a3330", 0.8), bevel=0.006)
    box(barn, (0.12, 0.012, 0.16), loc=(0, -0.121, 0), mat=clay(DARK_WOOD, 0.7), bevel=0.002)
    _gable(barn, 0.3, 0.24, 0.22, "#5d5f63", pitch=0.45)
    p.attach(barn, loc=(0.4, 0.14, 0), rot=(0, 0, math.radians(-90)))
    box(p, (0.9, 0.02, 0.05), loc=(0.1, -0.3, 0), mat=clay(WOOD, 0.8), bevel=0.004)
    _lawn(p, 1.1, 0.75, loc=(0.12, 0.0, 0))
    return p


@prop
def barn(c, roles, rng):
    p = Part("barn")
    w, d, h = 0.26, 0.5, 0.2
    box(p, (w, d, h), mat=clay("#2e2b29", 0.85), bevel=0.006)
    for k in range(9):
        box(p, (0.005, 0.004, h), loc=(-w / 2 + 0.01 + k * (w - 0.02) / 8, -d / 2, 0), mat=clay("#1c1a19", 0.8), bevel=0)
    _gable(p, w, d, h, "#5d5f63", pitch=0.55)
    glass_m = material("#f5e6b8", rough=0.2, emit=0.5)
    prism(p, [(-0.08, 0), (0.08, 0), (0.08, 0.16), (0, 0.21), (-0.08, 0.16)], 0.008, rot=(math.pi / 2, 0, 0),
          loc=(0, -d / 2 + 0.001, 0.0), mat=glass_m, bevel=0.001)
    for x in (-0.04, 0.0, 0.04):
        box(p, (0.006, 0.012, 0.2), loc=(x, -d / 2 - 0.003, 0), mat=clay("#1c1a19", 0.6), bevel=0.001)
    box(p, (0.4, 0.16, 0.013), loc=(0, -d / 2 - 0.1, 0), mat=clay(c or "#d9d2c4", 0.8), bevel=0.003)  # above the lawn, not level
    _lawn(p, 0.7, 0.85, loc=(0, -0.08, 0))
    return p


@prop
def semis(c, roles, rng):
    p = Part("semis")
    w, d, h = 0.2, 0.24, 0.26
    for side in (-1, 1):
        hs = Part("one")
        box(hs, (w, d, h), mat=clay(c if side < 0 else mix(c, "#ffffff", 0.3), 0.7), bevel=0.006)
        _front(hs, w, d, h, 2, 2, door=other(c, roles))
        box(hs, (0.08, 0.05, 0.012), loc=(0, -d / 2 - 0.02, h * 0.42), mat=clay("#5d5f63", 0.6), bevel=0.003)
        box(hs, (0.14, 0.26, 0.008), loc=(side * 0.03, -d / 2 - 0.13, 0), mat=clay("#d9d2c4", 0.9), bevel=0.002)
        p.attach(hs, loc=(side * w / 2, 0, 0))
    _gable(p, 2 * w, d, h, "#4a4d52", pitch=0.3)
    for x in (-w + 0.03, w - 0.03):
        box(p, (0.04, 0.045, 0.1), loc=(x, 0.02, h + 0.03), mat=clay("#8a4b32", 0.6), bevel=0.004)
    _lawn(p, 0.75, 0.6, loc=(0, -0.08, 0))
    return p


@prop
def bungalow(c, roles, rng):
    p = Part("bungalow")
    w, d, h = 0.44, 0.28, 0.13
    box(p, (w, d, h), mat=clay(c, 0.7), bevel=0.008)
    _front(p, w, d, h, 1, 5, door=other(c, roles))
    _gable(p, w, d, h, "#6b4a3a", pitch=0.28)
    box(p, (0.12, 0.05, 0.01), loc=(0, -d / 2 - 0.025, h * 0.95), mat=clay("#6b4a3a", 0.6), bevel=0.002)
    _lawn(p, 0.75, 0.55, loc=(0, -0.05, 0))
    return p


# ------------------------------------------------------------------ evening classes: what each course is about

@prop
def guitar(c, roles, rng):
    p = Part("guitar")
    body = clay(c or "#c08a4e", 0.35)
    cylinder(p, 0.19, 0.09, loc=(-0.14, 0, 0), mat=body, bevel=0.01, steps=64)
    cylinder(p, 0.15, 0.09, loc=(0.12, 0, 0), mat=body, bevel=0.01, steps=64)
    cylinder(p, 0.06, 0.002, loc=(0.02, 0, 0.09), mat=clay("#1d1410", 0.9), bevel=0)
    box(p, (0.1, 0.03, 0.01), loc=(-0.2, 0, 0.09), mat=clay(DARK_WOOD, 0.5), bevel=0.002)
    neck = clay(DARK_WOOD, 0.5)
    box(p, (0.5, 0.06, 0.025), loc=(0.5, 0, 0.06), mat=neck, bevel=0.004)
    box(p, (0.16, 0.085, 0.02), loc=(0.82, 0, 0.06), mat=neck, bevel=0.006)
    for i in range(6):
        y = -0.022 + i * 0.0088
        tube(p, (-0.2, y, 0.097), (0.74, y, 0.087), 0.0009, mat=metal(), steps=6)
        sphere(p, 0.008, loc=(0.78 + 0.025 * (i % 3), (-0.05 if i < 3 else 0.05), 0.075), mat=metal(), steps=8)
    for k in range(1, 9):
        box(p, (0.003, 0.06, 0.002), loc=(0.28 + 0.055 * k * (1 - k * 0.04), 0, 0.085), mat=metal(), bevel=0)
    return p


@prop
def padlock(c, roles, rng):
    p = Part("padlock")
    box(p, (0.16, 0.06, 0.13), mat=shine(c, 0.3), bevel=0.02)
    torus(p, 0.055, 0.012, loc=(0, 0, 0.13), rot=(math.pi / 2, 0, 0), angle=math.pi, mat=metal(STEEL, 0.25))
    cylinder(p, 0.016, 0.004, loc=(0, -0.031, 0.06), rot=(math.pi / 2, 0, 0), mat=metal(BRASS), bevel=0.001)
    box(p, (0.008, 0.004, 0.03), loc=(0, -0.032, 0.025), mat=metal(BRASS), bevel=0.001)
    return p


@prop
def spools(c, roles, rng):
    p = Part("spools")
    threads = [c, other(c, roles), "#f4f1ea", roles["accent"] if roles["accent"] != c else roles["soft"]]
    for i, (x, y) in enumerate(((-0.09, 0.02), (0.0, -0.03), (0.09, 0.03), (0.02, 0.09))):
        cylinder(p, 0.032, 0.008, loc=(x, y, 0), mat=clay(WOOD, 0.6), bevel=0.002)
        cylinder(p, 0.026, 0.07, loc=(x, y, 0.008), mat=clay(threads[i], 0.9), bevel=0.003)
        cylinder(p, 0.032, 0.008, loc=(x, y, 0.078), mat=clay(WOOD, 0.6), bevel=0.002)
    sphere(p, 0.05, loc=(-0.05, -0.12, 0.03), scale=(1, 1, 0.7), mat=clay("#c8302a", 0.8))
    for i in range(4):
        a = i * 1.4
        tube(p, (-0.05, -0.12, 0.05), (-0.05 + 0.05 * math.cos(a), -0.12 + 0.05 * math.sin(a), 0.09), 0.0015, mat=metal())
        sphere(p, 0.006, loc=(-0.05 + 0.05 * math.cos(a), -0.12 + 0.05 * math.sin(a), 0.09), mat=clay("#ffd23f", 0.4), steps=8)
    return p


@prop
def videocall(c, roles, rng):
    p = Part("videocall")
    body = Part("body")
    box(body, (0.25, 0.18, 0.01), mat=shine(c, 0.25), bevel=0.008, segments=4)
    screen = Part("screen")
    box(screen, (0.23, 0.16, 0.001), mat=material(mix(roles["soft"], "#ffffff", 0.3), rough=0.3, emit=0.5), bevel=0)
    face = material("#d9a77f", rough=0.5, emit=0.3)
    sphere(screen, 0.032, loc=(-0.01, 0.015, 0.002), scale=(1, 1.15, 0.05), mat=face)
    sphere(screen, 0.06, loc=(-0.01, -0.08, 0.002), scale=(1, 0.6, 0.05), mat=material(roles["accent"], rough=0.4, emit=0.3))
    sphere(screen, 0.034, loc=(-0.01, 0.035, 0.0025), scale=(1, 0.6, 0.05), mat=material("#5a3b28", rough=0.5, emit=0.2))
    box(screen, (0.06, 0.045, 0.002), loc=(0.08, -0.05, 0.001), mat=material(mix(roles["deep"], "#ffffff", 0.4), emit=0.4), bevel=0)
    sphere(screen, 0.011, loc=(0.08, -0.05, 0.004), scale=(1, 1.1, 0.05), mat=face)
    body.attach(screen, loc=(0, 0, 0.01))
    p.attach(body, loc=(0, 0, 0.09), rot=(math.radians(72), 0, 0))
    box(p, (0.12, 0.05, 0.09), loc=(0, 0.05, 0), mat=clay(other(c, roles)), bevel=0.01)
    return p


# ------------------------------------------------------------------ CVs: the other three trades

@prop
def stickyboard(c, roles, rng):
    p = Part("stickyboard")
    box(p, (0.56, 0.03, 0.4), loc=(0, 0, 0.04), mat=clay("#f4f1ea", 0.6), bevel=0.008)
    for x in (-0.24, 0.24):
        tube(p, (x, 0.13, 0), (x, 0.02, 0.34), 0.01, mat=clay(STEEL))
    notes = [c, "#ffd23f", "#f8c7a4", "#bfe8d6"]
    r2 = __import__("random").Random(5)
    for col in range(4):
        for row in range(3 + col % 2):
            box(p, (0.07, 0.004, 0.07), loc=(-0.195 + col * 0.13 + r2.uniform(-0.01, 0.01), -0.017, 0.32 - row * 0.085),
                rot=(0, r2.uniform(-0.08, 0.08), 0), mat=clay(notes[(col + row) % 4 if row else col % 4], 0.8), bevel=0.001)
    return p


@prop
def mathsboard(c, roles, rng):
    p = Part("mathsboard")
    wood = clay(WOOD, 0.6)
    box(p, (0.56, 0.03, 0.38), loc=(0, 0, 0.05), mat=wood, bevel=0.008)
    box(p, (0.51, 0.002, 0.33), loc=(0, -0.016, 0.075), mat=material("#27332d", rough=0.9), bevel=0)
    chalk = clay("#e9ece6", 0.9)
    y = -0.018
    # A right-angled triangle, a circle and a wave on axes, well apart so no two read as a letter.
    for a, b in (((-0.235, 0.14), (-0.11, 0.14)), ((-0.11, 0.14), (-0.11, 0.3)), ((-0.235, 0.14), (-0.11, 0.3))):
        tube(p, (a[0], y, a[1]), (b[0], y, b[1]), 0.0025, mat=chalk)
    box(p, (0.018, 0.001, 0.018), loc=(-0.12, y, 0.14), mat=chalk, bevel=0)
    torus(p, 0.05, 0.0025, loc=(-0.005, y, 0.22), rot=(math.pi / 2, 0, 0), mat=chalk, steps=48)
    sphere(p, 0.005, loc=(-0.005, y, 0.22), mat=chalk, steps=8)
    tube(p, (0.09, y, 0.12), (0.09, y, 0.29), 0.0025, mat=chalk)
    # Two waves in yellow chalk: a plotted graph, not a letter.
    pts = [(0.09 + 0.145 * t / 32, 0.2 + 0.045 * math.sin(t / 32 * 4 * math.pi)) for t in range(33)]
    for a, b in zip(pts, pts[1:]):
        tube(p, (a[0], y, a[1]), (b[0], y, b[1]), 0.003, mat=clay("#ffd23f", 0.8))
    tube(p, (0.085, y, 0.2), (0.235, y, 0.2), 0.0025, mat=chalk)
    tube(p, (-0.2, -0.05, 0.06), (0.2, -0.05, 0.06), 0.008, mat=wood)
    for x in (-0.22, 0.22):
        tube(p, (x, 0.12, 0), (x, 0.01, 0.3), 0.01, mat=wood)
    return p


@prop
def gamepad(c, roles, rng):
    p = Part("gamepad")
    body = shine(c, 0.35)
    box(p, (0.13, 0.07, 0.028), loc=(0, 0.005, 0), mat=body, bevel=0.013)
    for x in (-0.055, 0.055):
        sphere(p, 0.038, loc=(x, -0.018, 0.014), scale=(1, 1.25, 0.42), mat=body)
    dark = clay("#2b2b2b", 0.5)
    box(p, (0.032, 0.009, 0.006), loc=(-0.05, 0.0, 0.026), mat=dark, bevel=0.002)
    box(p, (0.009, 0.032, 0.006), loc=(-0.05, 0.0, 0.026), mat=dark, bevel=0.002)
    for (x, y), col in zip(((0.05, 0.013), (0.063, 0.0), (0.05, -0.013), (0.037, 0.0)), ("#ffd23f", "#c8302a", "#3a8a46", "#2456c8")):
        cylinder(p, 0.0055, 0.006, loc=(x, y, 0.025), mat=clay(col, 0.4), bevel=0.002)
    for x in (-0.018, 0.018):
        cylinder(p, 0.011, 0.01, loc=(x, -0.022, 0.024), mat=dark, bevel=0.003)
    return p


@prop
def trophy(c, roles, rng):
    p = Part("trophy")
    gold = metal(BRASS, 0.25)
    box(p, (0.09, 0.09, 0.03), mat=clay(DARK_WOOD, 0.5), bevel=0.004)
    lathe(p, [(0, 0.03), (0.03, 0.03), (0.03, 0.036), (0.01, 0.045), (0.01, 0.1), (0.02, 0.11), (0.05, 0.13), (0.058, 0.2),
              (0.054, 0.2), (0.046, 0.135), (0, 0.125)], mat=gold)
    for side in (-1, 1):
        torus(p, 0.025, 0.004, loc=(side * 0.058, 0, 0.165), rot=(math.pi / 2, 0, 0), mat=gold)
    box(p, (0.05, 0.002, 0.015), loc=(0, -0.046, 0.008), mat=clay(c or "#f4f1ea", 0.5), bevel=0.001)
    return p
