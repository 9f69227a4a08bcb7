"""Pictures for the templates: public-domain drawings from assets/clipart/ set on
a backdrop in the template's own colours, plus each site's logo mark.

compose() nests the drawing (or two) inside a new SVG with a gradient, a shape
behind the subject and a soft shadow, so the same drawing looks at home in a
pale spa and in a dark band site. Everything is seeded by name: output never
changes between runs.
"""
import math
import os
import random
import re

from palette import mix

HERE = os.path.dirname(os.path.abspath(__file__))
CLIPART = os.path.join(HERE, "assets", "clipart")

_cache = {}


def clipart(name):
    """(viewBox numbers, inner markup) of a cleaned drawing."""
    if name not in _cache:
        with open(os.path.join(CLIPART, name + ".svg"), encoding="utf-8") as f:
            text = f.read()
        head = re.match(r"<svg\b[^>]*>", text).group(0)
        box = [float(v) for v in re.search(r'viewBox="([^"]+)"', head).group(1).replace(",", " ").split()]
        inner = text[len(head):text.rindex("</svg>")]
        _cache[name] = (box, inner)
    return _cache[name]


def _seed(text):
    return sum((i + 1) * ord(c) for i, c in enumerate(text))


def _blob(rnd, cx, cy, r, points=9, wobble=0.18):
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        rr = r * (1 + rnd.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = []
    for i in range(points):
        p0, p1 = pts[i], pts[(i + 1) % points]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        if i == 0:
            pm = pts[-1]
            d.append("M%.1f,%.1f" % ((pm[0] + p0[0]) / 2, (pm[1] + p0[1]) / 2))
        d.append("Q%.1f,%.1f %.1f,%.1f" % (p0[0], p0[1], mx, my))
    return "".join(d) + "Z"


def _nest(name, x, y, w, h):
    box, inner = clipart(name)
    return ('<svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="%s" preserveAspectRatio="xMidYMid meet">%s</svg>'
            % (x, y, w, h, " ".join("%g" % v for v in box), inner))


def compose(subjects, colours, style, w, h, key):
    """An SVG picture: subjects[0] large in the middle, any others small beside it.

    colours: (light, mid, pop, deep) hex colours of the template.
    style: the backdrop shape, one of blob, arch, circle, dots, stripes, frame.
    """
    light, mid, pop, deep = colours
    rnd = random.Random(_seed(key + style + "".join(subjects)))
    gid = "bg-" + re.sub(r"[^a-z0-9]", "", key)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           '<defs><linearGradient id="%s" x1="0" y1="0" x2="1" y2="1">'
           '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
           % (gid, light, mix(light, mid, 0.45)),
           '<rect width="%d" height="%d" fill="url(#%s)"/>' % (w, h, gid)]
    cx, cy, r = w / 2, h * 0.52, min(w, h) * 0.4
    if w >= 2 * h:  # banners carry text on their left half
        cx = w * 0.72
    if style == "blob":
        out.append('<path d="%s" fill="%s"/>' % (_blob(rnd, cx, cy, r * 1.05), mix(mid, light, 0.25)))
        out.append('<path d="%s" fill="%s" opacity=".55"/>' % (_blob(rnd, cx + r * .55, cy - r * .45, r * .35), pop))
    elif style == "arch":
        aw, ah = r * 1.5, r * 2.1
        x0, y0 = cx - aw / 2, h - ah - h * 0.04
        out.append('<path d="M%.1f,%.1f V%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f V%.1f Z" fill="%s"/>'
                   % (x0, h, y0 + aw / 2, aw / 2, aw / 2, x0 + aw, y0 + aw / 2, h, mix(mid, light, 0.2)))
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity=".7"/>' % (cx + aw * .62, y0 + aw * .25, r * .16, pop))
    elif style == "circle":
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, r, mix(mid, light, 0.2)))
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="%s" stroke-width="%.1f" opacity=".8"/>'
                   % (cx, cy, r * 1.18, pop, max(2, r * .025)))
    elif style == "dots":
        step = max(18, w // 28)
        dots = []
        for gx in range(step // 2, w, step):
            for gy in range(step // 2, h, step):
                dots.append('<circle cx="%d" cy="%d" r="%.1f"/>' % (gx, gy, step * .12))
        out.append('<g fill="%s" opacity=".45">%s</g>' % (mid, "".join(dots)))
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>'
                   % (cx - r * 1.1, cy - r * .95, r * 2.2, r * 1.9, r * .2, mix(light, "#ffffff", 0.35)))
    elif style == "stripes":
        stripes = "".join('<path d="M%d,0 l%d,%d" />' % (x, -h, h) for x in range(0, w + h, max(24, w // 20)))
        out.append('<g stroke="%s" stroke-width="%d" opacity=".35">%s</g>' % (mid, max(6, w // 80), stripes))
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, r * .95, mix(light, "#ffffff", 0.4)))
    else:  # frame
        inset = min(w, h) * 0.08
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" stroke="%s" stroke-width="%.1f"/>'
                   % (inset, inset, w - 2 * inset, h - 2 * inset, deep, max(2, min(w, h) * .012)))
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" opacity=".5"/>'
                   % (inset * 1.6, h * .62, w - inset * 3.2, h * .38 - inset * 1.6, mid))
    # A soft shadow under the main subject grounds it on the backdrop.
    sw, sh = r * 1.25, r * 0.16
    out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity=".28"/>'
               % (cx, cy + r * 0.86, sw / 2 * 1.2, sh / 2, deep))
    size = r * 1.72
    out.append(_nest(subjects[0], cx - size / 2, cy - size / 2 - r * 0.05, size, size))
    for i, extra in enumerate(subjects[1:3]):
        small = min(r * 0.8, w * 0.3)
        side = -1 if i == 0 else 1
        x = min(max(cx + side * r * 1.2 - small / 2, w * 0.03), w * 0.97 - small)
        y = min(cy + r * 0.9 - small, h * 0.97 - small)
        out.append(_nest(extra, x, y, small, small))
    out.append("</svg>\n")
    return "".join(out)


def street_map(seed, colours, w, h):
    """A drawn street plan with a marker in the middle: roads, a park, a river, blocks."""
    light, mid, pop, deep = colours
    rnd = random.Random(_seed("map" + seed))
    ground = mix(light, "#ffffff", 0.35)
    block = mix(light, mid, 0.18)
    road = "#ffffff"
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           '<rect width="%d" height="%d" fill="%s"/>' % (w, h, ground)]
    xs = sorted(rnd.sample(range(80, w - 80, 20), 5))
    ys = sorted(rnd.sample(range(60, h - 60, 20), 4))
    edges_x = [0] + xs + [w]
    edges_y = [0] + ys + [h]
    park = (rnd.randrange(len(edges_x) - 1), rnd.randrange(len(edges_y) - 1))
    for i in range(len(edges_x) - 1):
        for j in range(len(edges_y) - 1):
            x0, x1, y0, y1 = edges_x[i] + 14, edges_x[i + 1] - 14, edges_y[j] + 14, edges_y[j + 1] - 14
            if x1 - x0 < 10 or y1 - y0 < 10:
                continue
            fill = mix(light, "#7fb069", 0.45) if (i, j) == park else block
            out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="%s"/>' % (x0, y0, x1 - x0, y1 - y0, fill))
    river_y = h * rnd.uniform(0.2, 0.8)
    out.append('<path d="M0,%.0f C%.0f,%.0f %.0f,%.0f %d,%.0f" fill="none" stroke="%s" stroke-width="34" opacity=".8"/>'
               % (river_y, w * .3, river_y - 120, w * .6, river_y + 120, w, river_y - 40, mix("#8ecae6", light, 0.3)))
    for x in xs:
        out.append('<rect x="%d" y="0" width="18" height="%d" fill="%s"/>' % (x - 9, h, road))
    for y in ys:
        out.append('<rect x="0" y="%d" width="%d" height="18" fill="%s"/>' % (y - 9, w, road))
    main_y = ys[len(ys) // 2]
    out.append('<rect x="0" y="%d" width="%d" height="30" fill="%s"/>' % (main_y - 15, w, mix(pop, "#ffffff", 0.55)))
    cx, cy = xs[len(xs) // 2] + 40, main_y - 20
    out.append('<ellipse cx="%d" cy="%d" rx="26" ry="8" fill="%s" opacity=".3"/>' % (cx, cy + 4, deep))
    out.append('<path d="M%d,%d c-34,-40 -44,-58 -44,-78 a44,44 0 0 1 88,0 c0,20 -10,38 -44,78z" fill="%s"/>' % (cx, cy, pop))
    out.append('<circle cx="%d" cy="%d" r="16" fill="#ffffff"/>' % (cx, cy - 78))
    out.append("</svg>\n")
    return "".join(out)


MARKS = {
    "leaf": "M24 6C12 8 7 17 8 30c13 1 22-5 24-17-4 6-10 10-18 12 6-5 10-11 10-19z",
    "star": "M24 6l5 12 13 1-10 8 3 13-11-7-11 7 3-13-10-8 13-1z",
    "wave": "M6 28c6-8 12-8 18 0s12 8 18 0v8c-6 8-12 8-18 0S12 28 6 36z M6 16c6-8 12-8 18 0s12 8 18 0v6c-6 8-12 8-18 0S12 14 6 22z",
    "ring": "M24 8a16 16 0 1 0 0.1 0zm0 7a9 9 0 1 1-0.1 0z",
    "diamond": "M24 5l17 19-17 19L7 24z",
    "arch": "M10 40V22a14 14 0 0 1 28 0v18h-7V22a7 7 0 0 0-14 0v18z",
    "sun": "M24 14a10 10 0 1 1-0.1 0zM22 3h4v7h-4zM22 38h4v7h-4zM3 22h7v4H3zM38 22h7v4h-7z",
    "bars": "M9 30h7v10H9zM20 20h7v20h-7zM31 10h7v30h-7z",
    "heart": "M24 40C10 30 6 23 8 16c2-6 10-8 16-1 6-7 14-5 16 1 2 7-2 14-16 24z",
    "house": "M24 7l17 15h-5v18H27V29h-6v11H12V22H7z",
    "note": "M18 10l20-4v24a6 6 0 1 1-4-5.6V14l-12 2.4V34a6 6 0 1 1-4-5.6z",
    "cross": "M19 7h10v12h12v10H29v12H19V29H7V19h12z",
}


def logo(mark, background, foreground, rounded):
    """The site's 48 x 48 mark, also its favicon."""
    shape = ('<circle cx="24" cy="24" r="24" fill="%s"/>' % background if rounded == "circle"
             else '<rect width="48" height="48" rx="%d" fill="%s"/>' % (12 if rounded == "soft" else 0, background))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">%s'
            '<path d="%s" fill="%s" fill-rule="evenodd"/></svg>\n' % (shape, MARKS[mark], foreground))
