"""The photographers' own pictures: clay sitters posed and lit as the photographs
their galleries name (a couple by a lake, a team in the studio, a chef in whites),
so a photographer's site shows people rather than pictures of prints.

Each is a whole scene: sitters, what stands behind them, lights and camera.
"""
import math

import bust
import faces
import kit
from bust import sitter
from kit import box, cylinder, lowpoly, material, mix, prism, sphere
from props import scene

SUIT = "#2b2f3a"
DRESS = "#f6f3ec"


def _wall(colour, y=0.7, rough=0.95):
    box(None, (8, 0.1, 5), loc=(0, y, -2), mat=material(colour, rough=rough), bevel=0)


def _outdoors(sky_colour, sun_dir=(-0.5, 0.6, -0.5), sun=2.5, warm=0.0):
    kit.sky(sky_colour, 0.9)
    kit.sun(sun_dir, sun, colour=(1.0, 0.95 - 0.1 * warm, 0.88 - 0.2 * warm), angle=10)
    # A soft reflector in front keeps the faces from going dark against a bright sky.
    kit.area(location=(0.2, -1.2, 0.3), target=(0, 0, 0.3), size=1.6, energy=28)


def _hills(rng, colours, y0=4.0, height=0.9):
    for j, colour in enumerate(colours):
        heights = [[0.0] * 14] + [[height * (0.35 + 0.65 * rng.random()) * (1 - 0.25 * j) for _ in range(14)]
                                   for _ in range(2)] + [[0.0] * 14]
        lowpoly(None, (16, 1.5), heights, loc=(0, y0 + 1.6 * j, -0.4 - 0.05 * j), mat=material(colour, rough=0.9), seed=j)


def _books(rng, y=0.75):
    """A wall of bookshelves, blurred behind the sitter."""
    wood = material("#8a6444", rough=0.7)
    box(None, (3.0, 0.3, 2.0), loc=(0, y + 0.2, -0.9), mat=material("#6e4f36", rough=0.8), bevel=0)
    colours = ["#8c2f2a", "#2f4e7a", "#c99a3c", "#3f6b4a", "#e2d6bf", "#6d3b5c", "#2a2a2a", "#b56a3a"]
    for shelf in range(4):
        z = -0.2 + shelf * 0.26
        box(None, (3.0, 0.28, 0.02), loc=(0, y + 0.04, z), mat=wood, bevel=0.003)
        x = -1.4
        while x < 1.4:
            w, h = rng.uniform(0.025, 0.05), rng.uniform(0.16, 0.22)
            box(None, (w, 0.18, h), loc=(x + w / 2, y + 0.02, z + 0.02), mat=material(rng.choice(colours), rough=0.6), bevel=0.002)
            x += w + 0.002


def _tiles(colour="#f2f2ee", y=0.65):
    box(None, (4, 0.05, 3), loc=(0, y + 0.03, -1), mat=material("#c9c7c0", rough=0.8), bevel=0)
    tile = material(colour, rough=0.25)
    for row in range(16):
        for col in range(-14, 15):
            x = col * 0.1 + (0.05 if row % 2 else 0.0)
            box(None, (0.096, 0.02, 0.046), loc=(x, y, -0.1 + row * 0.05), mat=tile, bevel=0.004)


def _window(y=0.9, x=0.35):
    """A bright sash window behind the sitter: it lights the wall and the rim of the hair."""
    box(None, (6, 0.1, 4), loc=(0, y + 0.05, -1.5), mat=material("#efe9df", rough=0.9), bevel=0)
    frame = material("#ffffff", rough=0.5)
    box(None, (0.72, 0.06, 0.92), loc=(x, y - 0.02, 0.02), mat=frame, bevel=0.005)
    box(None, (0.64, 0.02, 0.84), loc=(x, y - 0.055, 0.06), mat=material("#fffaf0", emit=3.0), bevel=0)
    for dz in (0.48,):
        box(None, (0.66, 0.03, 0.025), loc=(x, y - 0.07, dz), mat=frame, bevel=0.003)
    box(None, (0.025, 0.03, 0.84), loc=(x, y - 0.07, 0.06), mat=frame, bevel=0.003)
    kit.area(location=(x, y - 0.2, 0.5), target=(0, 0, 0.3), size=0.7, energy=25, colour=(1.0, 0.97, 0.92))


def _bunting(y=0.9, colours=("#e4674f", "#ffd23f", "#7fb4e6", "#f4d6d6", "#9fb59a")):
    for row, z in enumerate((0.62, 0.52)):
        for i in range(-10, 11):
            x = i * 0.09 + row * 0.045
            sag = z - 0.04 * math.cos(i * 0.3)
            prism(None, [(-0.03, 0), (0.03, 0), (0, -0.06)], 0.003, loc=(x, y + row * 0.3, sag),
                  mat=material(colours[(i + row) % len(colours)], rough=0.6), rot=(math.pi / 2, 0, 0), bevel=0)


def _sunflowers(rng, y=0.6):
    petal = material("#f2b51f", rough=0.6)
    middle = material("#5a3a1c", rough=0.8)
    leaf = material("#4f7d3c", rough=0.7)
    for i in range(26):
        x, yy, z = rng.uniform(-1.1, 1.1), y + rng.uniform(0, 0.5), rng.uniform(0.05, 0.7)
        cylinder(None, 0.008, z + 0.5, loc=(x, yy + 0.01, -0.5), mat=leaf, bevel=0)
        sphere(None, 1.0, loc=(x, yy, z), mat=petal, scale=(0.085, 0.02, 0.085), steps=24)
        sphere(None, 1.0, loc=(x, yy - 0.015, z), mat=middle, scale=(0.04, 0.012, 0.04), steps=20)


def _tree(x, y, z=0.0, size=1.0):
    cylinder(None, 0.06 * size, 1.4 * size, loc=(x, y, z - 0.6), mat=material("#6b4a32", rough=0.9), bevel=0)
    for dx, dz, r in ((0, 1.0, 0.55), (-0.3, 0.8, 0.4), (0.32, 0.85, 0.42)):
        sphere(None, r * size, loc=(x + dx * size, y, z - 0.6 + dz * size * 1.2), mat=material("#5e8c4a", rough=0.85), steps=24)


# ------------------------------------------------------------------ the headshot studio

@scene
def shotteam(c, shot, rng, aspect):
    roles = shot["roles"]
    _wall(mix(roles["soft"], "#ffffff", 0.3), y=0.9)
    bust.studio_lights(70, 25, 20)
    back = [sitter("fair", "bob", "blonde", "#2f3a4c", "collar"), sitter("deep", "crop", "black", "#5a6470", "collar", glasses=True),
            sitter("medium", "long", "black", "#7a2f3a", "crew")]
    front = [sitter("light", "short", "brown", SUIT, "collar", beard=True), sitter("olive", "bun", "dark", "#3c5a74", "crew")]
    for i, f in enumerate(back):
        bust.figure(f, loc=((i - 1) * 0.3, 0.16, 0.09), turn=(1 - i) * 0.12)
    for i, f in enumerate(front):
        bust.figure(f, loc=((i - 0.5) * 0.3, -0.06, 0.0), turn=(0.5 - i) * 0.2)
    bust.frame(aspect, 0.8, z=0.31, fstop=5.6)


@scene
def shotauthor(c, shot, rng, aspect):
    _books(rng)
    bust.studio_lights(55, 18, 25, warm=0.5)
    bust.figure(sitter("fair", "bob", "grey", "#7a3b2e", "crew", glasses=True), loc=(-0.1, 0, 0), turn=0.15)
    bust.frame(aspect, 0.5, z=0.27, fstop=2.0)


@scene
def shotactor(c, shot, rng, aspect):
    _wall("#1b1c1f", y=0.7)
    kit.sky("#000000", 0.0)
    kit.area(location=(-1.0, -0.5, 0.6), target=(0, 0, 0.3), size=0.6, energy=45, colour=(1.0, 0.95, 0.88))
    kit.area(location=(0.8, 0.4, 0.7), target=(0, 0, 0.32), size=0.4, energy=30, colour=(0.85, 0.9, 1.0))
    kit.area(location=(0.6, -1.0, 0.3), target=(0, 0, 0.3), size=1.0, energy=4)
    bust.figure(sitter("light", "short", "dark", "#1e1f24", "crew", beard=True), loc=(0.06, 0, 0), turn=-0.3)
    bust.frame(aspect, 0.5, z=0.29, fstop=2.8)


@scene
def shotmusician(c, shot, rng, aspect):
    _wall("#c46a3c", y=0.8)
    bust.studio_lights(60, 22, 35, warm=0.3, side=1)
    bust.figure(sitter("brown", "curly", "black", "#2c3e50", "plain", extra="headphones"), loc=(-0.05, 0, 0), turn=0.2)
    bust.frame(aspect, 0.52, z=0.27, fstop=2.8)


@scene
def shotdesk(c, shot, rng, aspect):
    _window(y=1.1, x=-0.45)
    kit.sky("#f2efe8", 0.4)
    bust.studio_lights(45, 20, 20)
    desk = material("#c9a27a", rough=0.5)
    box(None, (1.2, 0.5, 0.03), loc=(0, -0.2, 0.02), mat=desk, bevel=0.004)
    laptop = material("#bfc3c8", rough=0.3, metal=0.6)
    box(None, (0.22, 0.15, 0.008), loc=(0, -0.26, 0.05), mat=laptop, bevel=0.003)
    box(None, (0.22, 0.008, 0.15), loc=(0, -0.19, 0.055), mat=laptop, bevel=0.003, rot=(math.radians(-15), 0, 0))
    sphere(None, 0.09, loc=(0.45, 0.25, 0.25), mat=material("#4f7d3c", rough=0.8), scale=(1, 1, 1.3))
    cylinder(None, 0.06, 0.14, loc=(0.45, 0.25, 0.05), mat=material("#e8e2d6", rough=0.6))
    bust.figure(sitter("olive", "ponytail", "dark", "#557a95", "crew"), loc=(-0.17, 0.02, -0.06), turn=-0.45)
    bust.figure(sitter("fair", "short", "ginger", "#e8e2d0", "collar", glasses=True), loc=(0.17, 0.05, -0.05), turn=0.45)
    bust.frame(aspect, 0.72, z=0.22, fstop=4.0)


@scene
def shotchef(c, shot, rng, aspect):
    _tiles()
    kit.sky("#ffffff", 0.3)
    bust.studio_lights(55, 22, 25, warm=0.2)
    steel = material("#b9bcc0", rough=0.3, metal=0.9)
    box(None, (2.0, 0.08, 0.02), loc=(0, 0.55, 0.55), mat=steel, bevel=0.003)
    for i, x in enumerate((-0.6, -0.42, 0.45, 0.63)):
        cylinder(None, 0.06 + 0.01 * (i % 2), 0.09, loc=(x, 0.52, 0.56), mat=steel)
    bust.figure(sitter("deep", "bald", "black", "#fbfbf8", "plain", beard=True, extra="chefhat"), loc=(0.04, 0, 0), turn=-0.12)
    bust.frame(aspect, 0.6, z=0.33, fstop=2.8)


# ------------------------------------------------------------------ weddings and families

BRIDE = dict(neck="plain", extra="veil")


@scene
def shotlakeside(c, shot, rng, aspect):
    _outdoors("#b9d6ea")
    box(None, (40, 30, 0.1), loc=(0, 16, -0.35), mat=material("#6f9fc0", rough=0.12), bevel=0)
    _hills(rng, ["#7f9a8c", "#5f7f6a"], y0=5.0, height=1.2)
    bust.figure(sitter("light", "bun", "brown", DRESS, **BRIDE), loc=(-0.12, 0, -0.015), turn=-0.3, scale=0.97)
    bust.figure(sitter("fair", "short", "dark", SUIT, "collar", extra="bowtie"), loc=(0.13, 0.03, 0), turn=0.3)
    bust.frame(aspect, 0.64, z=0.27, fstop=2.8)


@scene
def shotfamily(c, shot, rng, aspect):
    _outdoors("#cfe3ef")
    box(None, (40, 30, 0.1), loc=(0, 14, -0.6), mat=material("#9dbb6a", rough=0.9), bevel=0)
    _tree(-1.1, 2.5, size=1.2)
    _tree(1.6, 3.5, size=1.0)
    bust.figure(sitter("brown", "long", "black", "#e4674f", "crew"), loc=(-0.22, 0.06, 0.0), turn=-0.2)
    bust.figure(sitter("light", "short", "brown", "#3c6e8f", "collar", beard=True), loc=(0.22, 0.08, 0.02), turn=0.2)
    bust.figure(sitter("medium", "curly", "dark", "#ffd23f", "crew"), loc=(0.0, -0.1, -0.12), scale=0.72)
    bust.frame(aspect, 0.76, z=0.24, fstop=3.5)


@scene
def shotreception(c, shot, rng, aspect):
    _outdoors("#d6e8f2")
    box(None, (40, 30, 0.1), loc=(0, 14, -0.5), mat=material("#8fb365", rough=0.9), bevel=0)
    box(None, (2.4, 1.2, 1.1), loc=(0.6, 2.2, -0.5), mat=material("#fbfaf6", rough=0.7), bevel=0.02)
    prism(None, [(-1.2, 0), (1.2, 0), (0, 0.5)], 1.2, loc=(0.6, 1.6, 0.6), mat=material("#fbfaf6", rough=0.7),
          rot=(math.pi / 2, 0, 0), bevel=0)
    _bunting(y=0.8)
    bust.figure(sitter("medium", "long", "dark", DRESS, **BRIDE), loc=(-0.13, 0, -0.01), turn=0.25)
    bust.figure(sitter("light", "short", "blonde", "#3b4a63", "collar", extra="bowtie", tie="#b0566f"),
                loc=(0.14, 0.02, 0), turn=-0.2)
    bust.frame(aspect, 0.66, z=0.27, fstop=2.8)


@scene
def shotengaged(c, shot, rng, aspect):
    _outdoors("#f3c69a", sun_dir=(0.7, 0.8, -0.15), sun=3.0, warm=1.0)
    kit.sky("#f4b98c", 1.0)
    _hills(rng, ["#8a5a6a", "#5b4060"], y0=4.0, height=1.0)
    box(None, (40, 30, 0.1), loc=(0, 14, -0.9), mat=material("#b58a6a", rough=0.9), bevel=0)
    bust.figure(sitter("fair", "long", "auburn", "#6e8fb0", "crew"), loc=(-0.11, 0.0, -0.01), turn=-0.45)
    bust.figure(sitter("olive", "short", "black", "#3e5b3a", "collar", beard=True), loc=(0.12, 0.04, 0.0), turn=0.35)
    bust.frame(aspect, 0.64, z=0.27, fstop=2.8)


@scene
def shotsummer(c, shot, rng, aspect):
    _outdoors("#c6def0")
    _sunflowers(rng)
    bust.figure(sitter("light", "long", "blonde", "#f4d6d6", "plain"), loc=(0.08, -0.1, 0), turn=-0.25)
    bust.frame(aspect, 0.56, z=0.28, fstop=2.4, y=-0.1)


@scene
def shotpreparations(c, shot, rng, aspect):
    _window(y=0.9, x=-0.3)
    kit.sky("#f7f1e8", 0.5)
    bust.studio_lights(40, 20, 20, warm=0.3, side=-1)
    bust.figure(sitter("olive", "bun", "black", DRESS, **BRIDE), loc=(0.12, 0, 0), turn=-0.5)
    bust.frame(aspect, 0.58, z=0.29, fstop=2.4)


# ------------------------------------------------------------------ elopements in the fells

FELLS = ["#7f8f7a", "#5d6e5c", "#4a5a50"]


def _fellside(rng, sky, colours=FELLS, lake=None, warm=0.0, sun_dir=(-0.5, 0.6, -0.4)):
    _outdoors(sky, sun_dir=sun_dir, warm=warm)
    if lake:
        box(None, (40, 30, 0.1), loc=(0, 17, -0.8), mat=material(lake, rough=0.1), bevel=0)
    _hills(rng, colours[:2], y0=4.5, height=1.5)
    box(None, (40, 3.2, 0.1), loc=(0, 1.4, -0.35), mat=material(mix(colours[0], "#c9b46a", 0.35), rough=0.95), bevel=0)


@scene
def shotfell(c, shot, rng, aspect):
    _fellside(rng, "#f1c9a0", lake="#8fb0c8", warm=0.8, sun_dir=(0.6, 0.9, -0.2))
    kit.sky("#f3cfa6", 1.0)
    bust.figure(sitter("fair", "long", "blonde", DRESS, "plain", extra="veil"), loc=(-0.12, 0, -0.01), turn=-0.35)
    bust.figure(sitter("light", "short", "brown", "#4a5a3c", "collar", beard=True, extra="bowtie", tie="#8c3f20"),
                loc=(0.13, 0.04, 0), turn=0.35)
    bust.frame(aspect, 0.66, z=0.27, fstop=2.8)


@scene
def shotvows(c, shot, rng, aspect):
    _fellside(rng, "#c4d8e6")
    bust.figure(sitter("medium", "bun", "dark", DRESS, **BRIDE), loc=(-0.14, 0, 0), turn=-0.85)
    bust.figure(sitter("fair", "short", "auburn", "#23304a", "collar", extra="bowtie"), loc=(0.15, 0.02, 0), turn=0.85)
    bust.frame(aspect, 0.66, z=0.27, fstop=2.8)


@scene
def shotchapel(c, shot, rng, aspect):
    _fellside(rng, "#cdd9e2")
    stone, slate = material("#8d8a82", rough=0.95), material("#4b4f55", rough=0.8)
    box(None, (1.4, 0.9, 0.9), loc=(0.15, 1.6, -0.35), mat=stone, bevel=0.02)
    prism(None, [(-0.8, 0), (0.8, 0), (0, 0.45)], 1.0, loc=(0.15, 2.1, 0.55), mat=slate, rot=(math.pi / 2, 0, 0), bevel=0.01)
    box(None, (0.28, 0.05, 0.5), loc=(0.15, 1.14, -0.35), mat=material("#5a3d2a", rough=0.7), bevel=0.01)
    bust.figure(sitter("light", "bob", "ginger", DRESS, **BRIDE), loc=(-0.13, 0, -0.01), turn=-0.25)
    bust.figure(sitter("brown", "crop", "black", "#3b3f46", "collar", extra="bowtie"), loc=(0.14, 0.03, 0), turn=0.25)
    bust.frame(aspect, 0.7, z=0.29, fstop=3.5)


@scene
def shotguests(c, shot, rng, aspect):
    _fellside(rng, "#c9dcea", lake="#7fa7c2")
    back = [sitter("fair", "short", "grey", SUIT, "collar", glasses=True), sitter("olive", "long", "black", "#b0566f", "crew"),
            sitter("light", "short", "blonde", "#4a6b8a", "collar"), sitter("deep", "bun", "black", "#e8a13a", "crew")]
    front = [sitter("light", "bun", "brown", DRESS, **BRIDE), sitter("fair", "short", "dark", SUIT, "collar", extra="bowtie")]
    for i, f in enumerate(back):
        bust.figure(f, loc=((i - 1.5) * 0.27, 0.2, 0.1), turn=(1.5 - i) * 0.1)
    for i, f in enumerate(front):
        bust.figure(f, loc=((i - 0.5) * 0.27, -0.05, 0.0), turn=(0.5 - i) * 0.4)
    bust.frame(aspect, 0.86, z=0.3, fstop=5.6)


@scene
def shotbarn(c, shot, rng, aspect):
    kit.sky("#1a120c", 0.2)
    wood = material("#5a3c26", rough=0.85)
    box(None, (8, 0.1, 5), loc=(0, 1.6, -2), mat=wood, bevel=0)
    for x in (-1.2, -0.4, 0.4, 1.2):
        box(None, (0.1, 0.1, 3), loc=(x, 1.4, -1.0), mat=material("#3e2a1b", rough=0.9), bevel=0.01)
    bulb = material("#ffd98a", emit=12.0)
    for row, (y, z) in enumerate(((0.9, 0.75), (1.3, 0.95))):
        for i in range(-12, 13):
            x = i * 0.12 + row * 0.06
            sphere(None, 0.012, loc=(x, y, z - 0.05 * math.cos(i * 0.25)), mat=bulb, steps=12)
    kit.area(location=(-0.8, -0.9, 0.9), target=(0, 0, 0.3), size=1.0, energy=40, colour=(1.0, 0.85, 0.65))
    kit.area(location=(0.4, 0.6, 0.9), target=(0, 0, 0.32), size=0.8, energy=30, colour=(1.0, 0.8, 0.55))
    kit.area(location=(1.0, -0.8, 0.3), target=(0, 0, 0.3), size=1.2, energy=10, colour=(0.9, 0.9, 1.0))
    bust.figure(sitter("fair", "long", "brown", DRESS, "plain", extra="veil"), loc=(-0.11, 0, -0.01), turn=-0.8)
    bust.figure(sitter("medium", "short", "black", SUIT, "collar", beard=True, extra="bowtie"), loc=(0.12, 0.02, 0), turn=0.8)
    bust.frame(aspect, 0.62, z=0.28, fstop=2.0)


@scene
def shotwalkup(c, shot, rng, aspect):
    _fellside(rng, "#d3e1ea", colours=["#8a9a6e", "#6b7d5c"])
    path = material("#c8b48e", rough=0.95)
    prism(None, [(-0.25, -0.6), (0.25, -0.6), (0.05, 3.5), (-0.05, 3.5)], 0.01, loc=(0, 0, -0.33), mat=path, bevel=0)
    # Seen from behind, walking away up the path.
    bust.figure(sitter("light", "ponytail", "auburn", "#c8302a", "crew"), loc=(-0.12, 0, 0), turn=math.pi + 0.1)
    bust.figure(sitter("fair", "short", "dark", "#2f5d8a", "crew"), loc=(0.13, 0.02, 0.01), turn=math.pi - 0.1)
    bust.frame(aspect, 0.7, z=0.27, fstop=4.0, y=0.0)


# ------------------------------------------------------------------ newborns at home

BLANKETS = ["#f3e6d8", "#dfe8ef", "#efe0e6"]


def _nursery():
    _window(y=1.0, x=-0.45)
    kit.sky("#f3eee6", 0.5)
    bust.studio_lights(40, 22, 18, warm=0.3)


@scene
def shotnewborn(c, shot, rng, aspect):
    kit.sky("#f3eee6", 0.6)
    box(None, (3, 3, 0.05), loc=(0, 0, -0.05), mat=material("#efe7dc", rough=0.95, sheen=0.6), bevel=0.01)
    knit = material("#d9c7b0", rough=0.95, sheen=0.7)
    for i in range(6):
        cylinder(None, 0.17 - 0.02 * i, 0.008, loc=(0.004 * i, 0.01, 0.004 * i), mat=knit, bevel=0.003)
    b = bust.baby(BLANKETS[0], faces.SKIN["light"], hair=faces.HAIR["dark"])
    b.place((0, -0.0, 0.07), rot_z=0.5, tilt=(-math.pi / 2, 0.0))
    kit.area(location=(-0.8, -0.4, 1.0), target=(0, 0, 0), size=1.2, energy=45, colour=(1.0, 0.95, 0.9))
    kit.area(location=(0.8, -0.6, 0.8), target=(0, 0, 0), size=1.4, energy=15)
    kit.camera([b], elevation=55, azimuth=10, lens=70, focus=b, fstop=2.8, margin=0.95, aspect=aspect)


@scene
def shotsister(c, shot, rng, aspect):
    _nursery()
    bust.figure(sitter("brown", "bun", "black", "#f4a6b8", "crew"), loc=(0.1, 0.06, -0.02), turn=-0.3, scale=0.78)
    b = bust.baby(BLANKETS[1], faces.SKIN["brown"], hair=faces.HAIR["black"])
    b.place((-0.08, -0.1, 0.02), rot_z=0.0, tilt=(0.0, math.pi / 2 - 0.25))
    bust.frame(aspect, 0.52, z=0.21, fstop=2.8)


@scene
def shotfeeding(c, shot, rng, aspect):
    _window(y=1.0, x=0.45)
    kit.sky("#f3eee6", 0.5)
    bust.studio_lights(40, 22, 18, warm=0.3, side=1)
    chair = material("#7a8f7a", rough=0.9, sheen=0.5)
    box(None, (0.7, 0.2, 0.6), loc=(0, 0.22, -0.25), mat=chair, bevel=0.06)
    mother = sitter("olive", "long", "dark", "#e9d8c0", "crew")
    bust.figure(mother, loc=(0, 0, 0), turn=0.0)
    b = bust.baby(BLANKETS[2], faces.SKIN["olive"], hair=faces.HAIR["dark"])
    b.place((0.02, -0.125, 0.07), rot_z=0.1, tilt=(0.0, math.pi / 2 - 0.2))
    arm = material("#e9d8c0", rough=0.75, sheen=0.5)
    kit.tube(None, (-0.19, -0.02, 0.02), (0.04, -0.17, 0.03), 0.032, mat=arm)
    bust.frame(aspect, 0.55, z=0.22, fstop=2.8)


@scene
def shotbed(c, shot, rng, aspect):
    _wall("#e6dcd0", y=0.7)
    kit.sky("#f3eee6", 0.5)
    bust.studio_lights(45, 22, 18, warm=0.3)
    box(None, (1.6, 0.08, 0.7), loc=(0, 0.45, -0.2), mat=material("#b98a5a", rough=0.6), bevel=0.02)
    bust.figure(sitter("fair", "bob", "auburn", "#9fb59a", "crew"), loc=(-0.17, 0.05, 0), turn=-0.25)
    bust.figure(sitter("light", "short", "dark", "#4a6b8a", "collar", beard=True), loc=(0.17, 0.07, 0.01), turn=0.25)
    b = bust.baby(BLANKETS[0], faces.SKIN["fair"], hair=faces.HAIR["auburn"], asleep=True)
    b.place((0.0, -0.1, 0.06), rot_z=0.0, tilt=(0.0, math.pi / 2 - 0.15))
    bust.frame(aspect, 0.62, z=0.22, fstop=3.5)


@scene
def shotbath(c, shot, rng, aspect):
    kit.sky("#eef3f4", 0.6)
    box(None, (3, 3, 0.05), loc=(0, 0, -0.05), mat=material("#d8e4e6", rough=0.4), bevel=0.01)
    tub = material("#f7f7f2", rough=0.3)
    kit.lathe(None, [(0.0, 0.0), (0.2, 0.0), (0.26, 0.14), (0.25, 0.15), (0.19, 0.012), (0.0, 0.012)], mat=tub,
              steps=64).scale = (1.3, 1.0, 1.0)
    cylinder(None, 0.24, 0.005, loc=(0, 0, 0.095), mat=material("#bfe3ea", rough=0.05), bevel=0).scale = (1.3, 1.0, 1.0)
    b = bust.baby(faces.SKIN["medium"], faces.SKIN["medium"], hair=faces.HAIR["black"], asleep=False, hood=False)
    b.place((0.04, 0.03, 0.06), rot_z=0.0, tilt=(-0.9, 0.0))
    for x, y in ((-0.18, -0.06), (0.2, -0.02)):
        sphere(None, 0.025, loc=(x, y, 0.11), mat=material("#ffd23f", rough=0.3), scale=(1.2, 1, 0.8))
    kit.area(location=(-0.8, -0.5, 1.0), target=(0, 0, 0), size=1.2, energy=45)
    kit.area(location=(0.8, -0.6, 0.8), target=(0, 0, 0), size=1.4, energy=15)
    kit.camera([b], elevation=45, azimuth=0, lens=60, focus=b, fstop=2.8, margin=1.6, aspect=aspect)


@scene
def shotpram(c, shot, rng, aspect):
    _outdoors("#cfe3ef")
    box(None, (40, 30, 0.1), loc=(0, 14, -0.6), mat=material("#8fb365", rough=0.9), bevel=0)
    _tree(-1.3, 3.0, size=1.3)
    _tree(1.2, 4.0, size=1.1)
    body, trim = material("#33465c", rough=0.5), material("#1d1d20", rough=0.4)
    # A carrycot pram: the cot on a frame, its hood up at the baby's end, four wheels and a handle.
    box(None, (0.34, 0.2, 0.14), loc=(-0.16, -0.05, -0.02), mat=body, bevel=0.035)
    kit.lathe(None, [(0.0, 0.0), (0.1, 0.0), (0.1, 0.004)], mat=body, angle=math.pi, steps=32,
              loc=(-0.27, -0.05, 0.115), rot=(math.pi / 2, 0, math.pi / 2)).scale = (1.0, 1.0, 1.0)
    sphere(None, 1.0, loc=(-0.27, -0.05, 0.115), mat=body, scale=(0.06, 0.1, 0.1), steps=32)
    for x in (-0.3, -0.02):
        for y in (-0.16, 0.06):
            kit.torus(None, 0.045, 0.008, loc=(x, y, -0.1), mat=trim, rot=(math.pi / 2, 0, 0), steps=32)
    kit.tube(None, (-0.16, -0.05, -0.04), (-0.3, -0.15, -0.1), 0.006, mat=trim)
    kit.tube(None, (-0.16, -0.05, -0.04), (-0.02, -0.15, -0.1), 0.006, mat=trim)
    kit.tube(None, (0.0, -0.05, 0.1), (0.1, -0.05, 0.22), 0.008, mat=trim)
    kit.tube(None, (0.1, -0.12, 0.22), (0.1, 0.02, 0.22), 0.01, mat=trim)
    bust.figure(sitter("fair", "short", "brown", "#c8961c", "crew", beard=True), loc=(0.2, 0.1, 0), turn=0.2)
    bust.frame(aspect, 0.66, z=0.2, fstop=3.5)


# ------------------------------------------------------------------ the photographers' first pictures

@scene
def shotconfetti(c, shot, rng, aspect):
    """Bride and groom leaving under a shower of confetti, their guests behind."""
    _outdoors("#d3e6f0")
    box(None, (40, 30, 0.1), loc=(0, 14, -0.6), mat=material("#8fb365", rough=0.9), bevel=0)
    _tree(-1.4, 3.0, size=1.3)
    _tree(1.5, 3.6, size=1.2)
    guests = [sitter("fair", "bob", "grey", "#b0566f", "crew", glasses=True), sitter("deep", "short", "black", SUIT, "collar"),
              sitter("light", "long", "blonde", "#7fb4e6", "crew"), sitter("olive", "short", "dark", "#3b4a63", "collar", beard=True),
              sitter("medium", "bun", "black", "#e8a13a", "crew")]
    for i, f in enumerate(guests):
        bust.figure(f, loc=((i - 2) * 0.42 + rng.uniform(-0.03, 0.03), 1.1, 0.05 + rng.uniform(-0.02, 0.02)),
                    turn=rng.uniform(-0.3, 0.3))
    bust.figure(sitter("light", "bun", "auburn", DRESS, **BRIDE), loc=(-0.12, 0, -0.01), turn=-0.35)
    bust.figure(sitter("fair", "short", "brown", SUIT, "collar", extra="bowtie"), loc=(0.13, 0.03, 0), turn=0.35)
    colours = ["#f4c6d0", "#ffffff", "#ffd23f", "#bfe8d6", "#f8c7a4"]
    for _ in range(140):
        x, y, z = rng.uniform(-0.6, 0.6), rng.uniform(-0.25, 0.4), rng.uniform(0.15, 0.62)
        sphere(None, 1.0, loc=(x, y, z), mat=material(rng.choice(colours), rough=0.6),
               scale=(0.009, 0.009, 0.0015), rot=(rng.uniform(0, 3), rng.uniform(0, 3), 0), steps=12)
    bust.frame(aspect, 0.74, z=0.3, fstop=2.4)


@scene
def shotstudio(c, shot, rng, aspect):
    """A sitter on the studio's paper backdrop, the softbox beside them and the camera on its tripod."""
    roles = shot["roles"]
    paper = material(mix(roles["soft"], "#9a9a9a", 0.35), rough=0.95)
    box(None, (2.2, 0.05, 2.0), loc=(0, 0.75, -0.6), mat=paper, bevel=0)
    box(None, (2.2, 1.4, 0.05), loc=(0, 0.1, -0.6), mat=paper, bevel=0)
    kit.sky("#e9e6e0", 0.4)
    bust.studio_lights(55, 20, 25)
    # The softbox: a lit square on a stand, to the sitter's right.
    stand = material("#26272b", rough=0.4)
    box(None, (0.3, 0.1, 0.3), loc=(-0.5, 0.1, 0.2), mat=material("#1d1d20", rough=0.6), bevel=0.01, rot=(0, 0, 0.7))
    box(None, (0.27, 0.01, 0.27), loc=(-0.47, 0.05, 0.215), mat=material("#ffffff", emit=4.0), bevel=0, rot=(0, 0, 0.7))
    kit.tube(None, (-0.53, 0.14, -0.6), (-0.53, 0.14, 0.22), 0.009, mat=stand)
    # The camera on its tripod, to the left of the lens and nearer to us.
    body = material("#1f1f22", rough=0.35)
    box(None, (0.12, 0.07, 0.08), loc=(0.42, -0.2, 0.2), mat=body, bevel=0.01, rot=(0, 0, -0.45))
    cylinder(None, 0.03, 0.07, loc=(0.4, -0.24, 0.24), mat=body, rot=(math.pi / 2, 0, -0.45))
    for a in (0.0, 2.1, 4.2):
        kit.tube(None, (0.42, -0.2, 0.2), (0.42 + 0.2 * math.cos(a), -0.2 + 0.2 * math.sin(a), -0.6), 0.007, mat=stand)
    bust.figure(sitter("brown", "long", "black", "#2f3a4c", "crew"), loc=(0.0, 0.05, 0), turn=-0.1)
    bust.frame(aspect, 0.6, z=0.24, fstop=4.0)


@scene
def shotcradle(c, shot, rng, aspect):
    """Mother and father on the sofa at home with their new baby between them."""
    _window(y=1.0, x=-0.6)
    kit.sky("#f3eee6", 0.5)
    bust.studio_lights(45, 22, 20, warm=0.3)
    sofa = material("#c9b8a0", rough=0.9, sheen=0.6)
    box(None, (1.5, 0.25, 0.45), loc=(0, 0.3, -0.3), mat=sofa, bevel=0.06)
    for x in (-0.75, 0.75):
        box(None, (0.2, 0.7, 0.4), loc=(x, 0.0, -0.35), mat=sofa, bevel=0.06)
    sphere(None, 0.12, loc=(0.78, 0.5, 0.3), mat=material("#4f7d3c", rough=0.8), scale=(1, 1, 1.4))
    cylinder(None, 0.08, 0.2, loc=(0.78, 0.5, 0.05), mat=material("#b5542d", rough=0.7))
    bust.figure(sitter("fair", "ponytail", "brown", "#9fb59a", "crew"), loc=(-0.17, 0.04, 0), turn=-0.3)
    bust.figure(sitter("medium", "short", "black", "#e9d8c0", "collar", beard=True), loc=(0.18, 0.06, 0.01), turn=0.3)
    b = bust.baby(BLANKETS[0], faces.SKIN["light"], hair=faces.HAIR["dark"])
    b.place((0.0, -0.11, 0.07), rot_z=0.0, tilt=(0.0, math.pi / 2 - 0.15))
    bust.frame(aspect, 0.72, z=0.25, fstop=3.5)
