"""Building blocks for the template pictures: shapes made in code, clay-like
materials from a site's palette, a studio set, soft lights and a camera that
frames whatever stands on the table.

Sizes are in metres so that depth of field behaves like a real lens.
"""
import math

import bmesh
import bpy
from mathutils import Matrix, Vector


# ------------------------------------------------------------------ colours

def hex_rgb(value):
    value = value.lstrip("#")
    return tuple(int(value[i:i + 2], 16) / 255 for i in (0, 2, 4))


def mix(a, b, t):
    """Blend two hex colours; t=0 gives a, t=1 gives b."""
    ra, rb = hex_rgb(a), hex_rgb(b)
    return "#" + "".join("%02x" % round(255 * (x + (y - x) * t)) for x, y in zip(ra, rb))


def luminance(value):
    r, g, b = (_linear(c) for c in hex_rgb(value))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def _linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _rgba(colour):
    return tuple(_linear(c) for c in hex_rgb(colour)) + (1.0,)


_materials = {}


def material(colour, rough=0.55, metal=0.0, glass=False, emit=0.0, sheen=0.0, baked=False):
    """A shared material per look; colours are sRGB hex as in the style sheets."""
    key = (colour, rough, metal, glass, emit, sheen, baked)
    if key in _materials:
        return _materials[key]
    mat = bpy.data.materials.new("m%d" % len(_materials))
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    rgba = _rgba(colour)
    bsdf.inputs["Base Color"].default_value = rgba
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    bsdf.inputs["Specular"].default_value = 0.35
    bsdf.inputs["Sheen"].default_value = sheen
    if glass:
        _thin_glass(mat)
    if baked:
        _crust(mat, colour)
    if emit:
        bsdf.inputs["Emission"].default_value = rgba
        bsdf.inputs["Emission Strength"].default_value = emit
    _materials[key] = mat
    return mat


def _crust(mat, colour):
    """Bread as it comes out of the oven: browner where it faced the heat above, paler low on the
    sides, mottled and pitted, so a loaf does not read as one smooth colour of clay."""
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    bsdf = nodes["Principled BSDF"]
    geometry = nodes.new("ShaderNodeNewGeometry")
    up = nodes.new("ShaderNodeSeparateXYZ")
    links.new(geometry.outputs["Normal"], up.inputs["Vector"])
    ramp = nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].position = 0.1
    ramp.color_ramp.elements[0].color = _rgba(mix(colour, "#f1d9a6", 0.45))
    ramp.color_ramp.elements[1].position = 0.9
    ramp.color_ramp.elements[1].color = _rgba(mix(colour, "#5e3212", 0.4))
    links.new(up.outputs["Z"], ramp.inputs["Fac"])
    noise = nodes.new("ShaderNodeTexNoise")
    noise.inputs["Scale"].default_value = 25.0
    noise.inputs["Detail"].default_value = 6.0
    mottle = nodes.new("ShaderNodeMixRGB")
    mottle.blend_type = "MULTIPLY"
    mottle.inputs["Fac"].default_value = 0.35
    links.new(ramp.outputs["Color"], mottle.inputs["Color1"])
    links.new(noise.outputs["Color"], mottle.inputs["Color2"])
    links.new(mottle.outputs["Color"], bsdf.inputs["Base Color"])
    pits = nodes.new("ShaderNodeTexNoise")
    pits.inputs["Scale"].default_value = 70.0
    pits.inputs["Detail"].default_value = 2.0
    bump = nodes.new("ShaderNodeBump")
    bump.inputs["Strength"].default_value = 0.08
    links.new(pits.outputs["Fac"], bump.inputs["Height"])
    links.new(bump.outputs["Normal"], bsdf.inputs["Normal"])
    bsdf.inputs["Roughness"].default_value = 0.8
    bsdf.inputs["Specular"].default_value = 0.2


def _thin_glass(mat):
    """Clear glass as a see-through surface that darkens where it turns away, as glass outlines do.
    Refraction or a reflective rim at a few samples a pixel fill small glasses with grain; a single
    see-through surface has none."""
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    out = nodes["Material Output"]
    clear = nodes.new("ShaderNodeBsdfTransparent")
    rim = nodes.new("ShaderNodeLayerWeight")
    rim.inputs["Blend"].default_value = 0.35
    tint = nodes.new("ShaderNodeMixRGB")
    tint.inputs["Color1"].default_value = (0.95, 0.96, 0.97, 1.0)
    tint.inputs["Color2"].default_value = (0.45, 0.48, 0.5, 1.0)
    links.new(rim.outputs["Facing"], tint.inputs["Fac"])
    links.new(tint.outputs["Color"], clear.inputs["Color"])
    links.new(clear.outputs["BSDF"], out.inputs["Surface"])
    mat.blend_method = "BLEND"


def reset():
    """Empties the file, so each picture starts from nothing."""
    for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.materials, bpy.data.lights,
                       bpy.data.cameras, bpy.data.curves, bpy.data.worlds):
        for item in list(collection):
            collection.remove(item)
    _materials.clear()


# ------------------------------------------------------------------ meshes

class Part:
    """A group of objects built around its own origin, placed as one."""

    def __init__(self, name="part"):
        self.root = bpy.data.objects.new(name, None)
        bpy.context.scene.collection.objects.link(self.root)

    def add(self, obj):
        obj.parent = self.root
        return obj

    def attach(self, other, loc=(0, 0, 0), rot=(0, 0, 0), scale=1.0):
        other.root.parent = self.root
        other.root.location = loc
        other.root.rotation_euler = rot
        other.root.scale = (scale, scale, scale)
        return other

    def place(self, loc=(0, 0, 0), rot_z=0.0, scale=1.0, tilt=(0.0, 0.0)):
        self.root.location = loc
        self.root.rotation_euler = (tilt[0], tilt[1], rot_z)
        self.root.scale = (scale, scale, scale)
        return self

    def bounds(self):
        """World-space box of every mesh below this part: (min, max)."""
        bpy.context.view_layer.update()
        lo = Vector((1e9, 1e9, 1e9))
        hi = -lo
        for obj in self.meshes():
            for corner in obj.bound_box:
                p = obj.matrix_world @ Vector(corner)
                lo = Vector(map(min, lo, p))
                hi = Vector(map(max, hi, p))
        return lo, hi

    def meshes(self):
        return [o for o in self.root.children_recursive if o.type == "MESH"]


def _object(bm, mat, name, smooth=True, bevel=0.0, segments=3, subsurf=0):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    if smooth:
        for poly in mesh.polygons:
            poly.use_smooth = True
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = math.radians(40)
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.data.materials.append(mat)
    if bevel:
        mod = obj.modifiers.new("bevel", "BEVEL")
        mod.width = bevel
        mod.segments = segments
        mod.limit_method = "ANGLE"
        mod.harden_normals = False
    if subsurf:
        mod = obj.modifiers.new("subsurf", "SUBSURF")
        mod.levels = subsurf
        mod.render_levels = subsurf
    return obj


def _finish(part, obj, loc, rot):
    obj.location = loc
    obj.rotation_euler = rot
    if part is not None:
        part.add(obj)
    return obj


def box(part, size, loc=(0, 0, 0), mat=None, bevel=0.01, rot=(0, 0, 0), segments=3):
    """A box standing on loc (loc is the centre of its bottom face)."""
    w, d, h = size
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=(w, d, h), verts=bm.verts)
    bmesh.ops.translate(bm, vec=(0, 0, h / 2), verts=bm.verts)
    bevel = min(bevel, w / 2.05, d / 2.05, h / 2.05)
    return _finish(part, _object(bm, mat, "box", bevel=bevel, segments=segments), loc, rot)


def lathe(part, profile, loc=(0, 0, 0), mat=None, steps=64, rot=(0, 0, 0), angle=2 * math.pi,
          closed=False, smooth=True, subsurf=0):
    """Turns a profile of (radius, height) points about the z axis."""
    bm = bmesh.new()
    verts = [bm.verts.new((r, 0, z)) for r, z in profile]
    edges = [bm.edges.new((verts[i], verts[i + 1])) for i in range(len(verts) - 1)]
    if closed:
        edges.append(bm.edges.new((verts[-1], verts[0])))
    full = abs(angle - 2 * math.pi) < 1e-6
    bmesh.ops.spin(bm, geom=verts + edges, cent=(0, 0, 0), axis=(0, 0, 1),
                   angle=angle, steps=steps, use_merge=full)
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-5)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _finish(part, _object(bm, mat, "lathe", smooth=smooth, subsurf=subsurf), loc, rot)


def cylinder(part, r, h, loc=(0, 0, 0), mat=None, bevel=0.004, rot=(0, 0, 0), steps=48, r2=None):
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, segments=steps, radius1=r,
                          radius2=r if r2 is None else r2, depth=h)
    bmesh.ops.translate(bm, vec=(0, 0, h / 2), verts=bm.verts)
    return _finish(part, _object(bm, mat, "cyl", bevel=min(bevel, h / 2.1, r / 2.1)), loc, rot)


def sphere(part, r, loc=(0, 0, 0), mat=None, scale=(1, 1, 1), rot=(0, 0, 0), steps=32):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=steps, v_segments=steps // 2, radius=r)
    bmesh.ops.scale(bm, vec=scale, verts=bm.verts)
    return _finish(part, _object(bm, mat, "sphere"), loc, rot)


def torus(part, big, small, loc=(0, 0, 0), mat=None, rot=(0, 0, 0), angle=2 * math.pi, steps=64,
          squash=1.0):
    ring = [(big + small * math.cos(a), small * squash * math.sin(a))
            for a in (2 * math.pi * i / 24 for i in range(24))]
    return lathe(part, ring, loc, mat, steps=steps, rot=rot, angle=angle, closed=True)


def tube(part, a, b, r, mat=None, steps=24):
    """A rod from point a to point b."""
    a, b = Vector(a), Vector(b)
    axis = b - a
    obj = cylinder(part, r, axis.length, loc=a, mat=mat, bevel=r * 0.3, steps=steps)
    obj.rotation_mode = "QUATERNION"
    obj.rotation_quaternion = Vector((0, 0, 1)).rotation_difference(axis.normalized())
    return obj


def prism(part, points, h, loc=(0, 0, 0), mat=None, bevel=0.004, rot=(0, 0, 0)):
    """Extrudes a flat outline (x, y points, counter-clockwise) upwards by h."""
    bm = bmesh.new()
    verts = [bm.verts.new((x, y, 0)) for x, y in points]
    face = bm.faces.new(verts)
    ext = bmesh.ops.extrude_face_region(bm, geom=[face])
    moved = [e for e in ext["geom"] if isinstance(e, bmesh.types.BMVert)]
    bmesh.ops.translate(bm, vec=(0, 0, h), verts=moved)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _finish(part, _object(bm, mat, "prism", bevel=bevel), loc, rot)


def lowpoly(part, size, heights, loc=(0, 0, 0), mat=None, seed=0):
    """A faceted terrain: a grid of heights (rows of equal length) over a w x d square."""
    w, d = size
    rows, cols = len(heights), len(heights[0])
    bm = bmesh.new()
    grid = [[bm.verts.new((-w / 2 + w * c / (cols - 1), -d / 2 + d * r / (rows - 1), heights[r][c]))
             for c in range(cols)] for r in range(rows)]
    for r in range(rows - 1):
        for c in range(cols - 1):
            a, b, e, f = grid[r][c], grid[r][c + 1], grid[r + 1][c + 1], grid[r + 1][c]
            if (r + c + seed) % 2:
                bm.faces.new((a, b, e))
                bm.faces.new((a, e, f))
            else:
                bm.faces.new((a, b, f))
                bm.faces.new((b, e, f))
    return _finish(part, _object(bm, mat, "terrain", smooth=False), loc, (0, 0, 0))


# ------------------------------------------------------------------ the set

def studio(wall, floor, light=1.0, warm=0.0, floor_only=False, wall_y=1.5):
    """A table top meeting a wall, a big soft key light and a gentle fill."""
    scene = bpy.context.scene
    world = bpy.data.worlds.new("world")
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = _rgba(mix(wall, "#ffffff", 0.5))
    bg.inputs["Strength"].default_value = 0.35 * light
    scene.world = world

    # Half a millimetre below the props' feet: a prop's base flush with the table
    # top would shade itself black in a path tracer.
    floor_obj = box(None, (40, 40, 0.2), loc=(0, 10, -0.2005), mat=material(floor, rough=0.7), bevel=0)
    if not floor_only:
        box(None, (40, 0.2, 20), loc=(0, wall_y + 0.1, -0.2), mat=material(wall, rough=0.9), bevel=0)
    key_colour = (1.0, 0.97 - 0.05 * warm, 0.93 - 0.1 * warm)
    area(location=(-2.2, -2.0, 3.0), target=(0, 0, 0), size=2.6, energy=750 * light, colour=key_colour)
    area(location=(2.6, -1.8, 1.4), target=(0, 0, 0.2), size=3.0, energy=170 * light, colour=(0.92, 0.95, 1.0))
    area(location=(0.4, 1.2, 3.2), target=(0, 0, 0), size=2.0, energy=160 * light)
    return floor_obj


def area(location, target, size, energy, colour=(1, 1, 1)):
    data = bpy.data.lights.new("area", "AREA")
    data.size = size
    data.energy = energy
    data.color = colour
    obj = bpy.data.objects.new("area", data)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = location
    direction = Vector(target) - Vector(location)
    obj.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()
    return obj


def sun(direction, strength, colour=(1, 0.96, 0.9), angle=8):
    data = bpy.data.lights.new("sun", "SUN")
    data.energy = strength
    data.color = colour
    data.angle = math.radians(angle)
    obj = bpy.data.objects.new("sun", data)
    bpy.context.scene.collection.objects.link(obj)
    obj.rotation_euler = Vector(direction).to_track_quat("-Z", "Y").to_euler()
    return obj


def sky(colour, strength=1.0):
    world = bpy.data.worlds.new("world")
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = _rgba(colour)
    bg.inputs["Strength"].default_value = strength
    bpy.context.scene.world = world


def camera(parts, elevation, azimuth=0.0, lens=70, focus=None, fstop=2.8, margin=1.12,
           aspect=1.5, look_z=None):
    """Frames the bounding boxes of parts from the given angles (degrees)."""
    scene = bpy.context.scene
    data = bpy.data.cameras.new("camera")
    data.lens = lens
    data.sensor_width = 36
    data.sensor_fit = "HORIZONTAL"
    obj = bpy.data.objects.new("camera", data)
    scene.collection.objects.link(obj)
    scene.camera = obj
    lo = Vector((1e9, 1e9, 1e9))
    hi = -lo
    for part in parts:
        a, b = part.bounds()
        lo, hi = Vector(map(min, lo, a)), Vector(map(max, hi, b))
    centre = (lo + hi) / 2
    if look_z is not None:
        centre.z = look_z
    el, az = math.radians(elevation), math.radians(azimuth)
    direction = Vector((math.sin(az) * math.cos(el), -math.cos(az) * math.cos(el), math.sin(el)))
    obj.rotation_euler = (-direction).to_track_quat("-Z", "Y").to_euler()
    corners = [Vector((x, y, z)) for x in (lo.x, hi.x) for y in (lo.y, hi.y) for z in (lo.z, hi.z)]
    # Fit by projecting the corners on the camera's axes.
    bpy.context.view_layer.update()
    rot = obj.rotation_euler.to_matrix()
    right, up, forward = rot.col[0], rot.col[1], -rot.col[2]
    half_w = math.tan(math.atan(18 / lens))
    half_h = half_w / aspect
    distance = 0.0
    for p in corners:
        v = p - centre
        depth = v.dot(forward)
        need = max(abs(v.dot(right)) / half_w, abs(v.dot(up)) / half_h) * margin - depth
        distance = max(distance, need)
    obj.location = centre - forward * distance
    data.clip_start = 0.01
    data.clip_end = 200
    data.dof.use_dof = fstop > 0
    target = centre if focus is None else _centre(focus)
    data.dof.focus_distance = (target - obj.location).dot(forward)
    data.dof.aperture_fstop = fstop
    return obj


def _centre(part):
    lo, hi = part.bounds()
    return (lo + hi) / 2


def settings(width, height, samples, seed=7):
    """Cycles on the CPU with few samples: soft area light, contact shadows and
    bounced colour are what make clay read as a photograph. There is no
    learned denoiser in this build, so an edge-aware blur guided by the
    surface normals smooths the grain without softening outlines."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    cycles = scene.cycles
    cycles.device = "CPU"
    cycles.samples = int(samples)
    cycles.seed = seed
    cycles.use_adaptive_sampling = True
    cycles.adaptive_threshold = 0.05
    cycles.adaptive_min_samples = 4
    cycles.use_denoising = False
    # One diffuse bounce carries the wall's colour onto the table; more costs time, not looks.
    cycles.max_bounces = 4
    cycles.diffuse_bounces = 1
    cycles.glossy_bounces = 1
    cycles.transparent_max_bounces = 16  # two glasses side by side are eight walls deep
    cycles.caustics_reflective = False
    cycles.caustics_refractive = False
    cycles.blur_glossy = 1.0
    cycles.sample_clamp_indirect = 3.0
    scene.render.threads_mode = "AUTO"
    scene.render.resolution_x = width
    scene.render.resolution_y = height
    scene.render.resolution_percentage = 100
    scene.render.film_transparent = False
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGB"
    scene.view_settings.view_transform = "Filmic"
    scene.view_settings.look = "High Contrast"
    scene.view_settings.exposure = -0.8
    _smooth_grain(scene)


def _smooth_grain(scene):
    scene.view_layers[0].use_pass_normal = True
    # Glass leaves the guide to what is behind it, so the grain seen through a glass is smoothed too.
    scene.view_layers[0].pass_alpha_threshold = 1.0
    scene.use_nodes = True
    tree = scene.node_tree
    for node in list(tree.nodes):
        tree.nodes.remove(node)
    layers = tree.nodes.new("CompositorNodeRLayers")
    blur = tree.nodes.new("CompositorNodeBilateralblur")
    blur.iterations = 1
    blur.sigma_color = 0.1
    blur.sigma_space = 6
    out = tree.nodes.new("CompositorNodeComposite")
    tree.links.new(layers.outputs["Image"], blur.inputs["Image"])
    tree.links.new(layers.outputs["Normal"], blur.inputs["Determinator"])
    tree.links.new(blur.outputs["Image"], out.inputs["Image"])


def keep_drawn_edges():
    """Guides the grain smoothing by colour as well, for a picture that holds a drawing: on a flat
    print the surface never turns, so a guide of normals alone blurs the drawing away."""
    scene = bpy.context.scene
    scene.view_layers[0].use_pass_diffuse_color = True
    scene.view_layers[0].use_pass_emit = True
    tree = scene.node_tree
    layers, blur = tree.nodes["Render Layers"], tree.nodes["Bilateral Blur"]
    colour = tree.nodes.new("CompositorNodeMixRGB")
    colour.blend_type = "ADD"
    tree.links.new(layers.outputs["DiffCol"], colour.inputs[1])
    tree.links.new(layers.outputs["Emit"], colour.inputs[2])
    guide = tree.nodes.new("CompositorNodeMixRGB")
    guide.blend_type = "ADD"
    tree.links.new(layers.outputs["Normal"], guide.inputs[1])
    tree.links.new(colour.outputs["Image"], guide.inputs[2])
    tree.links.new(guide.outputs["Image"], blur.inputs["Determinator"])
