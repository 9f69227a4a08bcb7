"""A head-and-shoulders clay figure for a team or CV portrait, in the style of the
props: a soft modelled head with simple features, hair and clothes in the site's
colours, lit like a studio portrait against a plain wall.

portrait(scene) builds what scene["face"] describes (see faces.py).
"""
import math

import bmesh
import bpy

import faces
import kit
from kit import Part, box, cylinder, lathe, material, mix, sphere, tube

# The head: an ellipsoid about its centre, so features can be set on its surface.
HEAD = (0.0, 0.0, 0.30)
HALF = (0.086, 0.092, 0.104)
EYE = "#241a15"


def _taper(u):
    """How much narrower the head is at height u (-1 chin .. 1 crown): an egg, not a ball."""
    return 1 - 0.3 * max(0.0, -u) ** 1.6


def sitter(skin, style, hair, clothes, neck="crew", glasses=False, beard=False, extra="", tie=None):
    """A face for a scene's unnamed sitter, in the words of faces.py."""
    return dict(skin=faces.SKIN[skin], hair=style, hair_colour=faces.HAIR[hair], clothes=clothes, neck=neck,
                collar="#f4f1ea", glasses=faces.GLASSES if glasses else "", beard=beard, extra=extra,
                tie=tie or "#1c1c22")


def _front(x, z, lift=0.0):
    """The y of the face's surface at (x, z), moved out by lift."""
    cx, cy, cz = HEAD
    a, b, c = HALF
    u = (z - cz) / c
    f = _taper(u)
    t = 1 - u * u - ((x - cx) / (a * f)) ** 2
    return cy - b * f * math.sqrt(max(t, 0.0)) - lift


def _egg(part, mat):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=64, v_segments=32, radius=1.0)
    for v in bm.verts:
        f = _taper(v.co.z)
        v.co.x, v.co.y, v.co.z = v.co.x * f * HALF[0], v.co.y * f * HALF[1], v.co.z * HALF[2]
    obj = kit._object(bm, mat, "head")
    obj.location = HEAD
    return part.add(obj)


def _skin(colour):
    return material(colour, rough=0.48, sheen=0.4)


def _head(part, face):
    skin = _skin(face["skin"])
    _egg(part, skin)
    for side in (-1, 1):
        sphere(part, 1.0, loc=(side * 0.084, 0.006, 0.296), mat=skin, scale=(0.011, 0.017, 0.024), steps=24)
    cylinder(part, 0.034, 0.1, loc=(0, 0.012, 0.13), mat=skin, bevel=0)
    # Features
    eye_z, eye_x = 0.307, 0.032
    dark = material(EYE, rough=0.15)
    for side in (-1, 1):
        x = side * eye_x
        sphere(part, 1.0, loc=(x, _front(x, eye_z, -0.004), eye_z), mat=dark, scale=(0.0105, 0.007, 0.0125), steps=24)
        # The brow: a short arc of hair colour.
        brow = material(mix(face["hair_colour"], face["skin"], 0.2), rough=0.7)
        points = [(x + side * d, eye_z + 0.027 + 0.006 * (1 - (d / 0.016) ** 2)) for d in (-0.016, -0.005, 0.006, 0.016)]
        for (x0, z0), (x1, z1) in zip(points, points[1:]):
            tube(part, (x0, _front(x0, z0, 0.001), z0), (x1, _front(x1, z1, 0.001), z1), 0.0032, mat=brow, steps=12)
    sphere(part, 1.0, loc=(0, _front(0, 0.282, -0.011), 0.282), mat=skin, scale=(0.014, 0.016, 0.017), steps=24)
    # A closed smile, and a little colour on the cheeks.
    lips = material(mix(face["skin"], "#a2443c", 0.45), rough=0.5)
    smile = [(d, 0.255 + 7 * d * d) for d in (-0.021, -0.013, -0.004, 0.004, 0.013, 0.021)]
    for (x0, z0), (x1, z1) in zip(smile, smile[1:]):
        tube(part, (x0, _front(x0, z0, -0.0012), z0),
             (x1, _front(x1, z1, -0.0012), z1), 0.003, mat=lips, steps=12)
    blush = material(mix(face["skin"], "#e0786a", 0.22), rough=0.55, sheen=0.4)
    for side in (-1, 1):
        x = side * 0.05
        sphere(part, 1.0, loc=(x, _front(x, 0.275, -0.005), 0.275), mat=blush, scale=(0.017, 0.008, 0.012), steps=24)
    if face["glasses"]:
        frame = material(face["glasses"], rough=0.35)
        for side in (-1, 1):
            x = side * eye_x
            y = _front(x, eye_z, 0.012)
            ring = kit.torus(part, 0.019, 0.0022, loc=(x, y, eye_z), mat=frame, rot=(math.pi / 2, 0, 0), steps=40)
            ring.scale = (1.1, 0.9, 1)
            tube(part, (x + side * 0.021, y, eye_z + 0.004), (side * 0.086, 0.0, eye_z + 0.006), 0.0018, mat=frame)
        tube(part, (-0.012, _front(0, eye_z, 0.012), eye_z + 0.004), (0.012, _front(0, eye_z, 0.012), eye_z + 0.004),
             0.002, mat=frame)


def _hair(part, face):
    style, mat = face["hair"], material(face["hair_colour"], rough=0.62, sheen=0.3)
    cx, cy, cz = HEAD
    a, b, c = HALF
    if style == "bald":
        # A fringe of short hair round the back and sides only.
        sphere(part, 1.0, loc=(0, cy + 0.026, cz - 0.0), mat=mat, scale=(a * 1.07, b * 0.85, c * 0.5), steps=40)
        return
    lift = {"short": 0.026, "crop": 0.03, "curly": 0.018}.get(style, 0.022)
    grow = 1.1 if style != "crop" else 1.05
    # The cap: a slightly larger head shape set up and back, so its front edge is the hairline.
    sphere(part, 1.0, loc=(0, cy + 0.018, cz + lift), mat=mat, scale=(a * grow, b * 1.04, c * 1.02), steps=48)
    if style == "curly":
        for i in range(46):
            # Curls over the cap, on a golden-angle spiral, none on the face.
            t = (i + 0.5) / 46
            zt = 1 - 1.3 * t
            ang = i * 2.39996
            r = math.sqrt(max(0.0, 1 - zt * zt))
            x, y, z = r * math.cos(ang), r * math.sin(ang), zt
            if y < -0.35 and z < 0.55:
                continue
            sphere(part, 0.026, loc=(x * a * 1.15, cy + 0.02 + y * b * 1.1, cz + lift + z * c * 1.08), mat=mat, steps=20)
    if style in ("bob", "long"):
        drop = 0.12 if style == "bob" else 0.2
        for side in (-1, 1):
            sphere(part, 1.0, loc=(side * (a + 0.006), cy + 0.02, cz - drop / 2 + 0.04), mat=mat,
                   scale=(0.026, 0.075, drop / 2 + 0.06), steps=32)
        sphere(part, 1.0, loc=(0, cy + 0.05, cz - drop / 2 + 0.03), mat=mat, scale=(a + 0.02, 0.07, drop / 2 + 0.07), steps=40)
    if style == "bun":
        sphere(part, 0.042, loc=(0, cy + 0.05, cz + c + 0.02), mat=mat, steps=32)
    if style == "ponytail":
        sphere(part, 1.0, loc=(0, cy + 0.1, cz - 0.02), mat=mat, scale=(0.03, 0.03, 0.08), steps=32)
    if face["beard"]:
        # Round the jaw below the mouth, and a moustache above it.
        for x, z, r in ((0, 0.224, 0.034), (0.026, 0.228, 0.031), (-0.026, 0.228, 0.031), (0.047, 0.245, 0.027),
                        (-0.047, 0.245, 0.027), (0.062, 0.268, 0.022), (-0.062, 0.268, 0.022)):
            sphere(part, r, loc=(x, _front(x, z, -r * 0.62), z), mat=mat, steps=24)
        for side in (-1, 1):
            tube(part, (side * 0.003, _front(0, 0.268, 0.004), 0.268), (side * 0.024, _front(0.024, 0.262, 0.002), 0.262),
                 0.0055, mat=mat, steps=16)


def _clothes(part, face):
    top = material(face["clothes"], rough=0.75, sheen=0.5)
    body = lathe(part, [(0.0, 0.178), (0.05, 0.176), (0.12, 0.163), (0.175, 0.128), (0.2, 0.07), (0.208, -0.25)],
                 mat=top, steps=96, subsurf=2)
    body.scale = (1.0, 0.52, 1.0)
    neck = face["neck"]
    if neck == "collar":
        shirt = material(face["collar"], rough=0.6)
        for side in (-1, 1):
            box(part, (0.045, 0.01, 0.045), loc=(side * 0.026, -0.045, 0.152), mat=shirt, bevel=0.004,
                rot=(math.radians(-28), math.radians(side * 38), 0))
    elif neck == "crew":
        kit.torus(part, 0.04, 0.009, loc=(0, 0.004, 0.171), mat=material(mix(face["clothes"], "#000000", 0.15), rough=0.75),
                  rot=(math.radians(-12), 0, 0), steps=48).scale = (1.0, 0.95, 1.0)


def _extras(part, face):
    """What a sitter wears for the occasion: a veil, a bow tie, a chef's hat, headphones."""
    extra = face.get("extra", "")
    white = material("#f7f5f0", rough=0.6, sheen=0.5)
    if extra == "veil":
        sphere(part, 1.0, loc=(0, 0.06, 0.25), mat=white, scale=(0.115, 0.035, 0.19), steps=40)
        for i, side in enumerate((-1, 0, 1)):
            sphere(part, 0.011, loc=(side * 0.03, -0.02 + abs(side) * 0.03, 0.4 - abs(side) * 0.006),
                   mat=material(("#f4c6d0", "#fff4e0", "#f4c6d0")[i], rough=0.5), steps=16)
    elif extra == "bowtie":
        tie = material(face.get("tie", "#1c1c22"), rough=0.5)
        for side in (-1, 1):
            sphere(part, 1.0, loc=(side * 0.014, -0.056, 0.168), mat=tie, scale=(0.015, 0.007, 0.01), steps=20)
        sphere(part, 0.0065, loc=(0, -0.06, 0.168), mat=tie, steps=16)
    elif extra == "chefhat":
        cylinder(part, 0.08, 0.07, loc=(0, 0.01, 0.37), mat=white, bevel=0.004)
        sphere(part, 1.0, loc=(0, 0.01, 0.45), mat=white, scale=(0.1, 0.1, 0.055), steps=40)
    elif extra == "headset":
        # Worn, over the hair: a band across the crown and a cup on each ear.
        phones = material(face.get("tie", "#26272b"), rough=0.4)
        kit.torus(part, 0.1, 0.008, loc=(0, 0.012, 0.31), mat=phones, rot=(math.pi / 2, 0, 0), angle=math.pi, steps=48)
        for side in (-1, 1):
            cylinder(part, 0.032, 0.026, loc=(side * 0.09, 0.006, 0.296), mat=phones, rot=(0, side * math.pi / 2, 0))
    elif extra == "headphones":
        phones = material("#26272b", rough=0.4)
        kit.torus(part, 0.062, 0.008, loc=(0, -0.005, 0.172), mat=phones, rot=(math.radians(-8), 0, 0), steps=48)
        for side in (-1, 1):
            cylinder(part, 0.024, 0.018, loc=(side * 0.05, -0.045, 0.16), mat=phones, rot=(math.radians(80), 0, side * 0.6))


def figure(face, loc=(0, 0, 0), turn=0.0, scale=1.0):
    """One sitter, head and shoulders, standing on its own origin."""
    part = Part("person")
    _clothes(part, face)
    _head(part, face)
    _hair(part, face)
    _extras(part, face)
    return part.place(loc, rot_z=turn, scale=scale)


def shoot(target, distance, lens=70, fstop=2.8, height=0.0):
    """A camera straight at target from the front, focused on it; a wide aperture softens what lies behind."""
    cam = bpy.data.cameras.new("camera")
    cam.lens = lens
    cam.sensor_width = 36
    cam.sensor_fit = "HORIZONTAL"
    obj = bpy.data.objects.new("camera", cam)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.scene.camera = obj
    obj.location = (target[0], target[1] - distance, target[2] + height)
    obj.rotation_euler = (math.radians(90) - math.atan2(height, distance), 0, 0)
    cam.dof.use_dof = fstop > 0
    cam.dof.focus_distance = math.hypot(distance, height)
    cam.dof.aperture_fstop = fstop
    cam.clip_start = 0.01
    return obj


def frame(aspect, height, z, lens=70, fstop=2.8, y=0.0, rise=0.02):
    """A camera from the front that shows `height` metres of the scene at the sitters' depth."""
    distance = height / 2 / math.tan(math.atan(18 / lens) / aspect)
    return shoot((0, y, z), distance, lens=lens, fstop=fstop, height=rise)


def studio_lights(key=60.0, fill=20.0, rim=25.0, warm=0.0, side=-1):
    """A soft key to one side, a cooler fill opposite and a rim light behind the head."""
    kit.area(location=(side * 0.9, -1.1, 1.0), target=(0, 0, 0.28), size=1.2, energy=key,
             colour=(1.0, 0.96 - 0.04 * warm, 0.92 - 0.08 * warm))
    kit.area(location=(-side * 1.1, -0.9, 0.4), target=(0, 0, 0.28), size=1.5, energy=fill, colour=(0.92, 0.95, 1.0))
    kit.area(location=(0.3, 0.35, 0.9), target=(0, 0, 0.32), size=0.6, energy=rim)


def portrait(scene):
    """A portrait for a circle: one sitter, or a couple cheek to cheek."""
    sitters = scene["faces"]
    if len(sitters) == 1:
        figure(sitters[0])
    else:
        figure(sitters[0], loc=(-0.1, 0.0, -0.01), turn=-0.25, scale=0.97)
        figure(sitters[1], loc=(0.11, 0.03, 0.0), turn=0.25)
    wall = scene["wall"]
    kit.sky(mix(wall, "#ffffff", 0.4), 0.5)
    box(None, (4, 0.1, 3), loc=(0, 0.45, -1), mat=material(wall, rough=0.95), bevel=0)
    studio_lights()
    cam = bpy.data.cameras.new("camera")
    cam.lens = 85
    cam.sensor_width = 36
    obj = bpy.data.objects.new("camera", cam)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.scene.camera = obj
    obj.location = (0.0, -0.9 if len(sitters) == 1 else -1.25, 0.305)
    obj.rotation_euler = (math.radians(88), 0, 0)


def baby(blanket, skin, hair=None, asleep=True, hood=True):
    """A swaddled baby, upright along z with the face towards -y; scenes lay it down or hold it."""
    part = Part("baby")
    wrap = material(blanket, rough=0.85, sheen=0.6)
    flesh = _skin(skin)
    sphere(part, 1.0, loc=(0, 0.004, 0.0), mat=wrap, scale=(0.075, 0.066, 0.13), steps=40)
    hx, hy, hz, r = 0.0, -0.004, 0.15, 0.058
    sphere(part, r, loc=(hx, hy, hz), mat=flesh, steps=40)
    if hood:
        # The blanket's edge folded round the face like a hood.
        kit.torus(part, 0.056, 0.016, loc=(0, 0.006, hz - 0.004), mat=wrap, rot=(math.pi / 2, 0, 0), steps=48)
        sphere(part, 1.0, loc=(0, 0.02, hz + 0.01), mat=wrap, scale=(0.07, 0.05, 0.07), steps=32)

    def front(x, z, lift=0.0):
        t = r * r - (x - hx) ** 2 - (z - hz) ** 2
        return hy - math.sqrt(max(t, 0.0)) - lift

    dark = material(EYE, rough=0.3)
    for side in (-1, 1):
        x = side * 0.021
        if asleep:
            arc = [(x + d, hz + 0.004 - 30 * d * d) for d in (-0.009, -0.003, 0.003, 0.009)]
            for (x0, z0), (x1, z1) in zip(arc, arc[1:]):
                tube(part, (x0, front(x0, z0, -0.001), z0), (x1, front(x1, z1, -0.001), z1), 0.0018, mat=dark, steps=10)
        else:
            sphere(part, 1.0, loc=(x, front(x, hz + 0.004, -0.003), hz + 0.004), mat=dark, scale=(0.008, 0.005, 0.009), steps=20)
        blush = material(mix(skin, "#e0786a", 0.25), rough=0.55, sheen=0.4)
        sphere(part, 1.0, loc=(side * 0.033, front(side * 0.033, hz - 0.018, -0.004), hz - 0.018), mat=blush,
               scale=(0.013, 0.006, 0.009), steps=20)
    sphere(part, 0.008, loc=(0, front(0, hz - 0.01, -0.004), hz - 0.01), mat=flesh, steps=20)
    lips = material(mix(skin, "#a2443c", 0.4), rough=0.5)
    sphere(part, 1.0, loc=(0, front(0, hz - 0.028, -0.002), hz - 0.028), mat=lips, scale=(0.006, 0.003, 0.003), steps=16)
    if hair:
        sphere(part, 1.0, loc=(0, hy + 0.004, hz + 0.036), mat=material(hair, rough=0.7), scale=(0.035, 0.04, 0.02), steps=24)
    return part
