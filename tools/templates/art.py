"""Pictures for the templates, drawn as SVG from the theme's art colours.

A structure page names its pictures by file (images/scene-3.svg,
images/product-mug.svg, ...); draw(name, palette) returns the SVG for that
name, so a page gets exactly the pictures it refers to. Everything is
seeded, so the output never changes between runs.
"""
import math
import random

SIZES = {
    "scene": (640, 400), "tall": (480, 600), "shape": (640, 400), "avatar": (240, 240),
    "product": (400, 400), "device": (720, 480), "dish": (640, 400), "map": (640, 400),
    "diagram": (640, 300), "banner": (1200, 360), "trail": (640, 400), "logo": (48, 48), "pattern": (56, 14),
}


def size_of(name):
    return SIZES[name.split("-")[0]]


def _svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, "".join(body)))


def _mix(a, b, t):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(pa, pb))


def _seed(name):
    return sum((i + 1) * ord(c) for i, c in enumerate(name))


def _ridge(rnd, w, h, base, amp):
    waves = [(rnd.uniform(0.5, 2.5), rnd.uniform(0, 6.28), rnd.uniform(0.3, 1.0)) for _ in range(3)]
    pts = []
    for i in range(0, 33):
        x = w * i / 32
        y = base + amp * sum(a * math.sin(f * x / w * 6.28 + p) for f, p, a in waves) / 2
        pts.append("%.1f,%.1f" % (x, y))
    return '<path d="M0,%d L%s L%d,%d Z"' % (h, " L".join(pts), w, h)


def scene(name, pal, w, h):
    rnd = random.Random(_seed(name))
    sky_top, light, mid, dark, pop = pal
    gid = "sky"
    body = ['<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            % (gid, sky_top, _mix(sky_top, pop, 0.35)),
            '<rect width="%d" height="%d" fill="url(#%s)"/>' % (w, h, gid)]
    body.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>'
                % (rnd.randint(w // 6, w * 5 // 6), rnd.randint(h // 8, h // 3), rnd.randint(w // 16, w // 9), pop))
    layers = [(_mix(light, sky_top, 0.3), 0.45), (light, 0.58), (mid, 0.72), (dark, 0.86)]
    for colour, level in layers:
        body.append(_ridge(rnd, w, h, h * level, h * 0.12) + ' fill="%s"/>' % colour)
    return _svg(w, h, body)


def shape(name, pal, w, h):
    rnd = random.Random(_seed(name))
    cols, rows = 5, 3
    cw, ch = w / cols, h / rows
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, pal[0])]
    for r in range(rows):
        for c in range(cols):
            x, y = c * cw, r * ch
            bg, fg = rnd.sample(pal, 2)
            body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x, y, cw, ch, bg))
            kind = rnd.randint(0, 4)
            if kind == 0:
                body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + cw / 2, y + ch / 2, min(cw, ch) * 0.36, fg))
            elif kind == 1:
                cx, cy = rnd.choice([(x, y), (x + cw, y), (x, y + ch), (x + cw, y + ch)])
                body.append('<clipPath id="c%d%d"><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/></clipPath>'
                            '<circle clip-path="url(#c%d%d)" cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
                            % (r, c, x, y, cw, ch, r, c, cx, cy, min(cw, ch), fg))
            elif kind == 2:
                body.append('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" fill="%s"/>' % (x, y + ch, x + cw, y + ch, x + cw / 2, y, fg))
            elif kind == 3:
                body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x, y + ch / 2, cw, ch / 2, fg))
            else:
                for k in range(3):
                    body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>'
                                % (x + cw * 0.15, y + ch * (0.2 + 0.25 * k), cw * 0.7, ch * 0.1, fg))
    return _svg(w, h, body)


def banner(name, pal, w, h):
    return scene(name, pal, w, h)


def trail(name, pal, w, h):
    """A walking map: contour rings around two summits, a dashed route, start and end pins."""
    light, soft, mid, dark, pop = pal
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, light)]
    for cx, cy in ((190, 170), (470, 250)):
        for ring in range(6, 0, -1):
            pts = []
            for k in range(24):
                a = k / 24 * 6.283
                r = ring * 24 * (1 + 0.12 * math.sin(3 * a + ring + cx))
                pts.append("%.1f,%.1f" % (cx + r * 1.3 * math.cos(a), cy + r * math.sin(a)))
            body.append('<path d="M%s Z" fill="%s" stroke="%s" stroke-width="2"/>'
                        % (" L".join(pts), _mix(light, mid, ring / 8) if ring % 2 else light, _mix(soft, dark, 0.3)))
    route = "M40,360 C140,330 120,240 200,220 S330,120 380,200 S520,330 600,90"
    body.append('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-dasharray="14 10" stroke-linecap="round"/>' % (route, dark))
    for x, y in ((40, 360), (600, 90)):
        body.append('<circle cx="%d" cy="%d" r="14" fill="%s" stroke="%s" stroke-width="5"/>' % (x, y, pop, dark))
    return _svg(w, h, body)


def avatar(name, pal, w, h):
    rnd = random.Random(_seed(name))
    bg, skin, shirt = pal[1], rnd.choice(["#f1c7a5", "#d9a27e", "#a86f4c", "#7b4a2e", "#f6d6bd"]), pal[2]
    hair = rnd.choice(["#2b1d14", "#5a3825", "#c7a16a", "#1a1a1a", "#8a5a3b"])
    return _svg(w, h, [
        '<rect width="%d" height="%d" fill="%s"/>' % (w, h, bg),
        '<path d="M30,240 C40,170 80,150 120,150 C160,150 200,170 210,240 Z" fill="%s"/>' % shirt,
        '<rect x="104" y="120" width="32" height="40" fill="%s"/>' % skin,
        '<circle cx="120" cy="96" r="44" fill="%s"/>' % skin,
        '<path d="M74,96 C70,50 100,40 120,40 C150,40 172,56 166,96 C158,70 130,66 120,66 C100,66 84,76 74,96 Z" fill="%s"/>' % hair,
    ])


def tall(name, pal, w, h):
    return scene(name, pal, w, h)


def product(name, pal, w, h):
    kind = name.split("-", 1)[1].split("@")[0]
    light, soft, mid, dark, pop = pal
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, light),
            '<circle cx="200" cy="210" r="150" fill="%s"/>' % soft,
            '<ellipse cx="200" cy="340" rx="120" ry="14" fill="%s" opacity="0.25"/>' % dark]
    if kind == "mug":
        body += ['<path d="M250,170 a45,45 0 1 1 0,110" fill="none" stroke="%s" stroke-width="18"/>' % dark,
                 '<rect x="120" y="140" width="140" height="200" rx="18" fill="%s"/>' % mid,
                 '<rect x="120" y="200" width="140" height="24" fill="%s"/>' % pop]
    elif kind == "plant":
        body += ['<ellipse cx="170" cy="150" rx="30" ry="80" transform="rotate(-30 170 150)" fill="%s"/>' % mid,
                 '<ellipse cx="235" cy="140" rx="30" ry="85" transform="rotate(28 235 140)" fill="%s"/>' % dark,
                 '<ellipse cx="200" cy="120" rx="26" ry="90" fill="%s"/>' % pop,
                 '<path d="M130,230 L270,230 L250,340 L150,340 Z" fill="%s"/>' % dark]
    elif kind == "lamp":
        body += ['<rect x="194" y="150" width="12" height="180" fill="%s"/>' % dark,
                 '<ellipse cx="200" cy="335" rx="60" ry="12" fill="%s"/>' % dark,
                 '<path d="M140,150 L260,150 L230,70 L170,70 Z" fill="%s"/>' % pop,
                 '<circle cx="200" cy="160" r="10" fill="%s"/>' % light]
    elif kind == "bag":
        body += ['<path d="M160,160 C160,90 240,90 240,160" fill="none" stroke="%s" stroke-width="14"/>' % dark,
                 '<path d="M120,160 L280,160 L300,340 L100,340 Z" fill="%s"/>' % mid,
                 '<circle cx="200" cy="250" r="34" fill="%s"/>' % pop]
    elif kind == "notebook":
        body += ['<rect x="130" y="80" width="150" height="250" rx="8" fill="%s"/>' % dark,
                 '<rect x="240" y="80" width="16" height="250" fill="%s"/>' % pop,
                 '<rect x="150" y="130" width="70" height="12" rx="6" fill="%s"/>' % light,
                 '<rect x="150" y="152" width="50" height="8" rx="4" fill="%s"/>' % soft]
    elif kind == "candle":
        body += ['<rect x="150" y="160" width="100" height="180" rx="10" fill="%s"/>' % mid,
                 '<rect x="150" y="240" width="100" height="30" fill="%s"/>' % light,
                 '<rect x="197" y="130" width="6" height="30" fill="%s"/>' % dark,
                 '<path d="M200,70 C225,105 215,130 200,132 C185,130 175,105 200,70 Z" fill="%s"/>' % pop]
    return _svg(w, h, body)


def device(name, pal, w, h):
    light, soft, mid, dark, pop = pal
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, light),
            '<rect x="90" y="40" width="540" height="340" rx="16" fill="%s"/>' % dark,
            '<rect x="108" y="58" width="504" height="304" rx="4" fill="#ffffff"/>',
            '<rect x="108" y="58" width="504" height="34" fill="%s"/>' % soft,
            '<rect x="108" y="92" width="110" height="270" fill="%s"/>' % _mix(soft, "#ffffff", 0.5),
            '<path d="M40,380 L680,380 L650,410 L70,410 Z" fill="%s"/>' % mid]
    for i in range(5):
        body.append('<rect x="122" y="%d" width="%d" height="12" rx="6" fill="%s"/>' % (110 + 30 * i, 80 - 10 * (i % 3), soft))
    heights = [60, 110, 90, 150, 130, 180, 160]
    for i, bh in enumerate(heights):
        body.append('<rect x="%d" y="%d" width="34" height="%d" rx="4" fill="%s"/>'
                    % (250 + 48 * i, 340 - bh, bh, pop if i == 5 else mid))
    body.append('<rect x="250" y="110" width="200" height="16" rx="8" fill="%s"/>' % dark)
    return _svg(w, h, body)


def dish(name, pal, w, h):
    rnd = random.Random(_seed(name))
    light, soft, mid, dark, pop = pal
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, dark),
            '<circle cx="320" cy="200" r="160" fill="#f8f6f2"/>',
            '<circle cx="320" cy="200" r="125" fill="none" stroke="%s" stroke-width="3"/>' % soft,
            '<rect x="112" y="70" width="12" height="260" rx="6" fill="%s"/>' % light,
            '<rect x="516" y="70" width="12" height="260" rx="6" fill="%s"/>' % light]
    for _ in range(9):
        body.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>'
                    % (320 + rnd.randint(-70, 70), 200 + rnd.randint(-60, 60), rnd.randint(14, 36), rnd.choice([mid, pop, soft, "#6a9f4b"])))
    return _svg(w, h, body)


def map_(name, pal, w, h):
    light, soft, mid, dark, pop = pal
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, light),
            '<path d="M0,300 C160,250 300,340 640,260 L640,400 L0,400 Z" fill="%s"/>' % soft]
    for x in range(40, w, 110):
        body.append('<rect x="%d" y="0" width="14" height="%d" fill="#ffffff"/>' % (x, h))
    for y in range(30, h, 90):
        body.append('<rect x="0" y="%d" width="%d" height="14" fill="#ffffff"/>' % (y, w))
    body += ['<rect x="380" y="150" width="120" height="70" fill="%s"/>' % mid,
             '<path d="M440,70 C470,70 485,95 475,120 L440,170 L405,120 C395,95 410,70 440,70 Z" fill="%s"/>' % pop,
             '<circle cx="440" cy="105" r="12" fill="#ffffff"/>']
    return _svg(w, h, body)


def diagram(name, pal, w, h):
    light, soft, mid, dark, pop = pal
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, light)]
    for i, colour in enumerate([soft, mid, pop]):
        x = 40 + i * 210
        body.append('<rect x="%d" y="100" width="150" height="100" rx="12" fill="%s"/>' % (x, colour))
        body.append('<rect x="%d" y="140" width="90" height="12" rx="6" fill="%s"/>' % (x + 30, dark))
        if i < 2:
            body.append('<path d="M%d,150 L%d,150 M%d,140 L%d,150 L%d,160" stroke="%s" stroke-width="6" fill="none"/>'
                        % (x + 158, x + 202, x + 192, x + 202, x + 192, dark))
    return _svg(w, h, body)


def logo(name, pal, w, h, style="square"):
    light, soft, mid, dark, pop = pal
    shapes = {
        "wave": '<rect width="48" height="48" rx="12" fill="%s"/><path d="M6,30 C14,20 22,40 30,30 S42,22 44,28" stroke="%s" stroke-width="5" fill="none"/>' % (dark, pop),
        "arch": '<rect width="48" height="48" rx="4" fill="%s"/><path d="M12,42 L12,24 A12,12 0 0 1 36,24 L36,42 Z" fill="%s"/>' % (mid, light),
        "moon": '<circle cx="24" cy="24" r="24" fill="%s"/><circle cx="24" cy="24" r="14" fill="%s"/><circle cx="30" cy="19" r="12" fill="%s"/>' % (soft, pop, soft),
        "leaf": '<circle cx="24" cy="24" r="24" fill="%s"/><path d="M12,36 C12,18 24,10 38,10 C38,26 30,36 12,36 Z" fill="%s"/>' % (light, mid),
        "square": '<rect width="48" height="48" fill="%s"/><rect x="10" y="10" width="28" height="28" fill="%s"/><rect x="20" y="20" width="18" height="18" fill="%s"/>' % (dark, light, pop),
        "flower": '<circle cx="24" cy="24" r="24" fill="%s"/>' % mid + "".join(
            '<circle cx="%.1f" cy="%.1f" r="7" fill="%s"/>' % (24 + 10 * math.cos(a), 24 + 10 * math.sin(a), light)
            for a in [k * math.pi / 3 for k in range(6)]) + '<circle cx="24" cy="24" r="6" fill="%s"/>' % pop,
        "bean": '<rect width="48" height="48" rx="10" fill="%s"/><ellipse cx="24" cy="24" rx="12" ry="17" fill="%s"/><path d="M24,8 C18,18 30,30 24,40" stroke="%s" stroke-width="3" fill="none"/>' % (mid, dark, mid),
        "sun": '<rect width="48" height="48" rx="8" fill="%s"/><circle cx="24" cy="30" r="12" fill="%s"/><rect x="6" y="32" width="36" height="10" fill="%s"/>' % (light, mid, dark),
        "bracket": '<rect width="48" height="48" rx="6" fill="%s"/><path d="M18,12 L10,24 L18,36 M30,12 L38,24 L30,36" stroke="%s" stroke-width="5" fill="none"/>' % (mid, "#ffffff"),
    }
    return _svg(w, h, [shapes[style]])


def pattern(name, pal, w, h, style="dots"):
    light, soft, mid, dark, pop = pal
    motifs = {
        "waves": '<path d="M0,7 C7,0 14,0 21,7 S35,14 42,7 S49,0 56,7" stroke="%s" stroke-width="3" fill="none"/>' % mid,
        "zigzag": '<path d="M0,12 L7,2 L14,12 L21,2 L28,12 L35,2 L42,12 L49,2 L56,12" stroke="%s" stroke-width="3" fill="none"/>' % mid,
        "dots": "".join('<circle cx="%d" cy="7" r="4" fill="%s"/>' % (7 + 14 * k, pop if k % 2 else mid) for k in range(4)),
        "leaves": '<ellipse cx="14" cy="7" rx="10" ry="4" fill="%s"/><ellipse cx="42" cy="7" rx="10" ry="4" fill="%s"/>' % (mid, pop),
        "bars": '<rect x="0" y="0" width="40" height="14" fill="%s"/><rect x="40" y="0" width="16" height="14" fill="%s"/>' % (dark, pop),
        "circles": '<circle cx="14" cy="7" r="6" fill="%s"/><circle cx="42" cy="7" r="6" fill="none" stroke="%s" stroke-width="2"/>' % (mid, pop),
        "diamonds": '<path d="M14,0 L21,7 L14,14 L7,7 Z M42,0 L49,7 L42,14 L35,7 Z" fill="%s"/>' % mid,
        "triangles": '<path d="M0,14 L14,0 L28,14 Z" fill="%s"/><path d="M28,14 L42,0 L56,14 Z" fill="%s"/>' % (pop, mid),
        "grid": '<rect x="0" y="0" width="26" height="14" fill="%s"/><rect x="28" y="0" width="26" height="14" fill="%s"/>' % (mid, soft),
    }
    return _svg(w, h, [motifs[style]])


DRAW = {"scene": scene, "banner": banner, "trail": trail, "tall": tall, "shape": shape, "avatar": avatar, "product": product,
        "device": device, "dish": dish, "map": map_, "diagram": diagram}


def draw(name, theme):
    kind = name.split("-")[0]
    w, h = SIZES[kind]
    pal = theme["art"]
    if kind == "logo":
        return logo(name, pal, w, h, theme["logo"])
    if kind == "pattern":
        return pattern(name, pal, w, h, theme["pattern"])
    return DRAW[kind](name + "@" + theme["name"], pal, w, h)
