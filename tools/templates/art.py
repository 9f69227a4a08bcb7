"""The pictures drawn rather than rendered: the street plan of a location
section and each site's logo mark, in the template's own colours. Seeded by
name, so the output never changes between runs.
"""
import random

from palette import mix


def _seed(text):
    return sum((i + 1) * ord(c) for i, c in enumerate(text))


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
    "bolt": "M27 4L11 27h11l-4 17 19-26H26z",
    "cup": "M9 15h25v11a12.5 12.5 0 0 1-25 0z M35 17h2.5a6.5 6.5 0 0 1 0 13H34v-4h3.5a2.5 2.5 0 0 0 0-5H35z M7 41h29v3H7z",
    "pen": "M24 4l11 15-7 19h-8l-7-19z M22.5 19h3v12h-3z M20 40h8v4h-8z",
    "camera": "M5 15h10l3-5h12l3 5h10v25H5z M24 18a9 9 0 1 0 0.1 0z M24 22.5a4.5 4.5 0 1 1-0.1 0z",
    "drop": "M24 5c8 11 13 18 13 25a13 13 0 0 1-26 0c0-7 5-14 13-25z",
    "fork": "M11 6h2v11h2V6h2v11h2V6h2v12a5 5 0 0 1-4 4.9V42h-4V22.9A5 5 0 0 1 11 18z M30 6c5 2 8 8 8 16h-4v20h-4z",
    "tree": "M24 4l12 15h-6l9 12H26v11h-4V31H9l9-12h-6z",
    "tooth": "M15 7c4 0 6 2 9 2s5-2 9-2c5 0 8 4 8 10 0 8-4 10-5 16-1 5-2 9-5 9-4 0-3-12-7-12s-3 12-7 12c-3 0-4-4-5-9-1-6-5-8-5-16 0-6 3-10 8-10z",
    "mic": "M18 9a6 6 0 0 1 12 0v13a6 6 0 0 1-12 0z M11 21h3.5a9.5 9.5 0 0 0 19 0H37a13 13 0 0 1-11 12.8V39h6v4H16v-4h6v-5.2A13 13 0 0 1 11 21z",
    "dumbbell": "M3 19h4v10H3z M9 13h6v22H9z M33 13h6v22h-6z M41 19h4v10h-4z M15 22h18v4H15z",
    "key": "M15 11a10 10 0 1 1-0.1 0z M15 17a4 4 0 1 0 0.1 0z M25.8 18H43v6h-4v6h-5v-6h-8.2z",
    "bell": "M24 5a3 3 0 0 1 3 3v1.6c6 1.6 9 7 9 13.4v8l4 5H8l4-5v-8c0-6.4 3-11.8 9-13.4V8a3 3 0 0 1 3-3z M19 38h10a5 5 0 0 1-10 0z",
    "book": "M5 10c8 0 14 1 18 4v27c-4-3-10-4-18-4z M43 10c-8 0-14 1-18 4v27c4-3 10-4 18-4z",
    "mountain": "M3 41l15-25 8 11 6-8 13 22z",
    "flower": "M24.0 6.0a7 7 0 1 0 0.1 0z M35.4 14.3a7 7 0 1 0 0.1 0z M31.1 27.7a7 7 0 1 0 0.1 0z M16.9 27.7a7 7 0 1 0 0.1 0z M12.6 14.3a7 7 0 1 0 0.1 0z M24 20.5a4.5 4.5 0 1 0 0.1 0z",
}


def logo(mark, background, foreground, rounded):
    """The site's 48 x 48 mark, also its favicon."""
    shape = ('<circle cx="24" cy="24" r="24" fill="%s"/>' % background if rounded == "circle"
             else '<rect width="48" height="48" rx="%d" fill="%s"/>' % (12 if rounded == "soft" else 0, background))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">%s'
            '<path d="%s" fill="%s" fill-rule="evenodd"/></svg>\n' % (shape, MARKS[mark], foreground))
