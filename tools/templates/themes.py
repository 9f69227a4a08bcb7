"""Theme table: colours, type pairing and shape for each of the nine looks.

Every text/background pair a page uses is listed in TEXT_PAIRS; the generator
refuses a theme where any of them falls under WCAG AA (4.5:1).
Fonts are system stacks only, so a page never fetches a font.
"""

SANS = 'system-ui, -apple-system, "Segoe UI", Roboto, "Helvetica Neue", "Liberation Sans", Arial, sans-serif'
HELVETICA = '"Helvetica Neue", Helvetica, "Nimbus Sans", Arial, sans-serif'
HUMANIST = '"Gill Sans", "Gill Sans MT", Calibri, "Trebuchet MS", "DejaVu Sans", sans-serif'
VERDANA = 'Verdana, Geneva, "DejaVu Sans", Tahoma, sans-serif'
GEOMETRIC = '"Avant Garde", "Century Gothic", "URW Gothic", "Futura", sans-serif'
GEORGIA = 'Georgia, Cambria, "Liberation Serif", "Times New Roman", serif'
PALATINO = '"Palatino Linotype", Palatino, "Book Antiqua", P052, Georgia, serif'
DIDONE = 'Didot, "Bodoni MT", "Bodoni 72", "Century Schoolbook", C059, Georgia, serif'
BOOKMAN = '"Bookman Old Style", Bookman, "URW Bookman", Georgia, serif'
SLAB = 'Rockwell, "Roboto Slab", "DejaVu Serif", Georgia, serif'
MONO = 'ui-monospace, "Cascadia Mono", Menlo, Consolas, "DejaVu Sans Mono", monospace'

# (foreground key, background key) for every place text sits on a colour.
TEXT_PAIRS = [
    ("text", "bg"), ("muted", "bg"), ("link", "bg"),
    ("text", "surface"), ("muted", "surface"), ("link", "surface"),
    ("on_accent", "accent"),
    ("header_text", "header_bg"),
    ("hero_text", "hero_bg"),
    ("footer_text", "footer_bg"),
]

THEMES = [
    dict(name="harbour",
         bg="#ffffff", surface="#f1f5f9", text="#1e293b", muted="#475569", border="#cbd5e1",
         link="#0f766e", accent="#0f766e", on_accent="#ffffff",
         header_bg="#ffffff", header_text="#0f172a",
         hero_bg="#e6f4f1", hero_text="#12312d",
         footer_bg="#0f172a", footer_text="#cbd5e1", footer_rule="#334155",
         font_heading=SANS, font_body=SANS, heading_weight="800", heading_tracking="-0.02em",
         nav_case="none", nav_tracking="0", radius="10px", button_radius="8px",
         art=["#d9f0ec", "#8fd0c4", "#2a9d8f", "#12312d", "#f4a261"], logo="wave", pattern="waves"),
    dict(name="terracotta",
         bg="#fbf7f2", surface="#f3e9dd", text="#3b2a20", muted="#6b5444", border="#e0cdb8",
         link="#9c3f1c", accent="#a8431e", on_accent="#ffffff",
         header_bg="#fbf7f2", header_text="#3b2a20",
         hero_bg="#f3e3d3", hero_text="#3b2a20",
         footer_bg="#3b2a20", footer_text="#f3e9dd", footer_rule="#6b5444",
         font_heading=PALATINO, font_body=HELVETICA, heading_weight="700", heading_tracking="0",
         nav_case="none", nav_tracking="0.02em", radius="4px", button_radius="4px",
         art=["#f6e6d4", "#e9b58c", "#c8643b", "#5c3522", "#7a8c5a"], logo="arch", pattern="zigzag"),
    dict(name="midnight",
         bg="#0f172a", surface="#1b2538", text="#e2e8f0", muted="#a3b1c6", border="#334155",
         link="#fcd34d", accent="#fbbf24", on_accent="#1a1405",
         header_bg="#0b1120", header_text="#f1f5f9",
         hero_bg="#0b1120", hero_text="#f1f5f9",
         footer_bg="#070b16", footer_text="#a3b1c6", footer_rule="#1e293b",
         font_heading=HUMANIST, font_body=SANS, heading_weight="700", heading_tracking="0.01em",
         nav_case="uppercase", nav_tracking="0.08em", radius="14px", button_radius="999px",
         art=["#1e293b", "#334e7a", "#5b7bd5", "#fbbf24", "#f472b6"], logo="moon", pattern="dots"),
    dict(name="meadow",
         bg="#f7faf4", surface="#e8f0df", text="#1f2d1f", muted="#4a5e48", border="#c9d8bb",
         link="#2f6b2f", accent="#2f6b2f", on_accent="#ffffff",
         header_bg="#2f6b2f", header_text="#ffffff",
         hero_bg="#f7faf4", hero_text="#1f2d1f",
         footer_bg="#1f2d1f", footer_text="#e8f0df", footer_rule="#3d553b",
         font_heading=GEORGIA, font_body=VERDANA, heading_weight="700", heading_tracking="0",
         nav_case="none", nav_tracking="0", radius="18px", button_radius="999px",
         art=["#eef5e4", "#b9d89a", "#6a9f4b", "#2f5130", "#f2c14e"], logo="leaf", pattern="leaves"),
    dict(name="ink",
         bg="#ffffff", surface="#f4f4f2", text="#111111", muted="#4d4d4d", border="#d6d6d2",
         link="#b3141b", accent="#111111", on_accent="#ffffff",
         header_bg="#ffffff", header_text="#111111",
         hero_bg="#ffffff", hero_text="#111111",
         footer_bg="#111111", footer_text="#e8e8e4", footer_rule="#3a3a3a",
         font_heading=DIDONE, font_body=GEORGIA, heading_weight="400", heading_tracking="-0.01em",
         nav_case="uppercase", nav_tracking="0.14em", radius="0", button_radius="0",
         art=["#f0eeea", "#c9c5bd", "#6e6a64", "#111111", "#d62828"], logo="square", pattern="bars"),
    dict(name="lavender",
         bg="#fbf9ff", surface="#f0eafc", text="#24193d", muted="#574a72", border="#dccff5",
         link="#6526c9", accent="#6526c9", on_accent="#ffffff",
         header_bg="#fbf9ff", header_text="#24193d",
         hero_bg="#ebe1fb", hero_text="#24193d",
         footer_bg="#24193d", footer_text="#e3dbf5", footer_rule="#47386a",
         font_heading=GEOMETRIC, font_body=SANS, heading_weight="700", heading_tracking="-0.01em",
         nav_case="none", nav_tracking="0", radius="22px", button_radius="999px",
         art=["#f1eafd", "#c8b3f2", "#8b5cf6", "#3b2570", "#ffb4a2"], logo="flower", pattern="circles"),
    dict(name="espresso",
         bg="#1c1410", surface="#2a1f18", text="#f5ede4", muted="#cdb9a6", border="#4a3829",
         link="#f0b58c", accent="#e8a87c", on_accent="#1c1410",
         header_bg="#1c1410", header_text="#f5ede4",
         hero_bg="#2a1f18", hero_text="#f5ede4",
         footer_bg="#120c09", footer_text="#cdb9a6", footer_rule="#3a2b20",
         font_heading=BOOKMAN, font_body=GEORGIA, heading_weight="700", heading_tracking="0",
         nav_case="uppercase", nav_tracking="0.1em", radius="6px", button_radius="6px",
         art=["#3a2b20", "#7b5a43", "#c98a5e", "#f0d2b4", "#8fae8b"], logo="bean", pattern="diamonds"),
    dict(name="coral",
         bg="#ffffff", surface="#fff1ec", text="#1b2a41", muted="#4a5872", border="#f5cfc2",
         link="#b93a1a", accent="#c2411c", on_accent="#ffffff",
         header_bg="#1b2a41", header_text="#ffffff",
         hero_bg="#fff1ec", hero_text="#1b2a41",
         footer_bg="#1b2a41", footer_text="#dbe3ef", footer_rule="#34476a",
         font_heading=SLAB, font_body=SANS, heading_weight="700", heading_tracking="0",
         nav_case="none", nav_tracking="0.02em", radius="8px", button_radius="4px",
         art=["#ffe3d8", "#ff9f80", "#e4572e", "#1b2a41", "#2ec4b6"], logo="sun", pattern="triangles"),
    dict(name="graphite",
         bg="#f5f6f8", surface="#ffffff", text="#16181d", muted="#4b5160", border="#d5d9e0",
         link="#1d4ed8", accent="#1d4ed8", on_accent="#ffffff",
         header_bg="#16181d", header_text="#f5f6f8",
         hero_bg="#16181d", hero_text="#f5f6f8",
         footer_bg="#ffffff", footer_text="#3a3f4b", footer_rule="#d5d9e0",
         font_heading=MONO, font_body=SANS, heading_weight="700", heading_tracking="-0.02em",
         nav_case="none", nav_tracking="0", radius="3px", button_radius="3px",
         art=["#e4e7ee", "#9aa7c7", "#3b63e0", "#16181d", "#22c55e"], logo="bracket", pattern="grid"),
]
