"""Blender entry point: blender -b -P render.py -- job.json outdir

job.json is a list of resolved scenes (see plan.scene); each is built from
nothing, lit, framed and rendered to outdir/<index>.png.
"""
import json
import math
import os
import random
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bust  # noqa: E402
import kit  # noqa: E402
import props  # noqa: E402
import sittings  # noqa: E402,F401  (registers the photographers' scenes)
import atwork  # noqa: E402,F401  (and the people at work)
import landscape  # noqa: E402,F401  (and homes in their land)


def build(scene, rng):
    parts = []
    for item in scene["props"]:
        for _ in range(item["count"]):
            part = props.BUILDERS[item["name"]](item["colour"] or None, scene["roles"], rng)
            parts.append(part)
    return parts


def size(part):
    lo, hi = part.bounds()
    return hi - lo


def arrange(layout, parts, rng, aspect=1.5):
    """Places the parts on the table; returns the one to focus on."""
    if layout == "group" and aspect < 1.2 and len(parts) > 1:
        # Square and upright frames: the rest in front of the first, not beside it, so the group
        # is about as deep as it is wide and fills the frame.
        _move(parts[0], (0, 0.02, 0), rng.uniform(-0.2, 0.2))
        s0 = size(parts[0])
        for i, part in enumerate(parts[1:]):
            s = size(part)
            side = 1 if i % 2 == 0 else -1
            rank = i // 2
            x = side * (0.3 * s0.x + 0.35 * s.x + 0.04 * rank) if len(parts) > 2 or i else 0.35 * s0.x
            y = -(0.45 * s0.y + 0.5 * s.y + 0.03) - rank * (0.6 * s.y + 0.03)
            _move(part, (x, y, 0), rng.uniform(-0.35, 0.35))
        return parts[0]
    if layout == "row":
        widths = [size(p).x for p in parts]
        gap = 0.12 * sum(widths) / len(widths)
        x = -(sum(widths) + gap * (len(parts) - 1)) / 2
        for i, (part, w) in enumerate(zip(parts, widths)):
            _move(part, (x + w / 2, 0.03 * (i % 2), 0), rng.uniform(-0.25, 0.25))
            x += w + gap
        return parts[len(parts) // 2]
    if layout == "flat":
        n = len(parts)
        cols = 2 if n <= 4 else 3
        cell = max(max(size(p).x, size(p).y) for p in parts) * 1.08
        for i, part in enumerate(parts):
            r, c = divmod(i, cols)
            rows = (n + cols - 1) // cols
            in_row = min(cols, n - r * cols)
            x = (c - (in_row - 1) / 2) * cell + rng.uniform(-0.06, 0.06) * cell
            y = ((rows - 1) / 2 - r) * cell * 0.8 + rng.uniform(-0.05, 0.05) * cell
            _move(part, (x, y, 0), rng.uniform(-0.5, 0.5))
        return parts[0]
    if layout == "close":
        _move(parts[0], (0, 0, 0), rng.uniform(-0.3, 0.3))
        s0 = size(parts[0])
        for i, part in enumerate(parts[1:]):
            side = 1 if i % 2 == 0 else -1
            s = size(part)
            _move(part, (side * (s0.x / 2 + s.x * 0.3), s0.y / 2 + s.y * 0.5 + 0.12 + 0.1 * i, 0),
                  rng.uniform(-0.4, 0.4))
        return parts[0]
    # group: the first part in the middle, the rest either side and a little forward
    _move(parts[0], (0, 0.02, 0), rng.uniform(-0.2, 0.2))
    s0 = size(parts[0])
    offsets = [0.0, 0.0]
    for i, part in enumerate(parts[1:]):
        side = i % 2
        s = size(part)
        offset = offsets[side] + (s0.x / 2 if offsets[side] == 0 else 0) + s.x / 2 + 0.02 + 0.04 * s0.x
        offsets[side] = offset + s.x / 2
        x = offset if side == 0 else -offset
        y = -min(s0.y * 0.35, 0.12) - 0.03 * (i // 2)
        _move(part, (x, y, 0), rng.uniform(-0.35, 0.35))
    return parts[0]


def _move(part, loc, turn):
    lo, hi = part.bounds()
    part.root.location.x += loc[0] - (lo.x + hi.x) / 2
    part.root.location.y += loc[1] - (lo.y + hi.y) / 2
    part.root.rotation_euler.z += turn


def render(scene, path):
    kit.reset()
    props.drawn = False
    rng = random.Random(scene["seed"])
    kit.settings(scene["width"], scene["height"], scene["samples"], seed=scene["seed"] % 97)
    aspect = scene["width"] / scene["height"]
    layout = scene["layout"]
    if layout == "portrait":
        bust.portrait(scene)
    elif layout == "scene":
        item = scene["props"][0]
        props.SCENES[item["name"]](item["colour"] or None, scene, rng, aspect)
    else:
        parts = build(scene, rng)
        focus = arrange(layout, parts, rng, aspect)
        # The wall stands a little behind the back of the arrangement.
        back, depth = max(p.bounds()[1].y for p in parts), max(max(size(p)) for p in parts)
        kit.studio(scene["wall"], scene["floor"], wall_y=back + max(0.12, 0.6 * depth),
                   floor_only=layout == "flat")
        hero = scene["slot"] == "hero"
        if layout == "flat":
            kit.camera(parts, elevation=89.5, azimuth=0, lens=50, fstop=0, margin=1.12 if hero else 1.08,
                       aspect=aspect)
        elif layout == "close":
            # Small things need a smaller aperture, or almost nothing is sharp.
            fstop = max(2.0, 0.7 / max(size(parts[0])))
            kit.camera([parts[0]], elevation=16, azimuth=rng.uniform(-12, 12), lens=85, focus=parts[0],
                       fstop=fstop, margin=1.35 if hero else 1.25, aspect=aspect)
        else:
            upright = layout == "group" and aspect < 1.2  # look down a little more on a group set in depth
            kit.camera(parts, elevation=(30 if upright else 22) if layout == "group" else 16, azimuth=rng.uniform(-10, 10),
                       lens=60, focus=focus, fstop=3.5, margin=1.0 if hero else 0.95, aspect=aspect)
    if props.drawn:
        kit.keep_drawn_edges()
    bpy.context.scene.render.filepath = path
    bpy.ops.render.render(write_still=True)


def main():
    args = sys.argv[sys.argv.index("--") + 1:]
    with open(args[0], encoding="utf-8") as job:
        scenes = json.load(job)
    for index, scene in enumerate(scenes):
        render(scene, os.path.join(args[1], "%d.png" % index))


if __name__ == "__main__":
    main()
