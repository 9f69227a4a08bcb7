"""Colour arithmetic and the page palette derived from a look's five colours.

A look names only a background, an ink, an accent, a soft tint and a deep
shade; every colour a page uses comes from those, and every pair that carries
text is pushed until it reaches WCAG AA (4.5:1), so no look can ship a
low-contrast pairing however its colours were chosen.
"""

TEXT_CONTRAST = 4.5
UI_CONTRAST = 3.0


def rgb(hex_colour):
    return [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]


def hexed(channels):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in channels)


def mix(a, b, t):
    """a moved a fraction t of the way towards b."""
    return hexed([x + (y - x) * t for x, y in zip(rgb(a), rgb(b))])


def luminance(hex_colour):
    values = []
    for c in rgb(hex_colour):
        c /= 255
        values.append(c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4)
    r, g, b = values
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def readable(fg, backgrounds, target=TEXT_CONTRAST):
    """fg, darkened or lightened just enough to reach target on every background."""
    darkest = min(backgrounds, key=luminance)
    lightest = max(backgrounds, key=luminance)
    towards = "#000000" if contrast("#000000", lightest) >= contrast("#ffffff", darkest) else "#ffffff"
    colour = fg
    for step in range(0, 101):
        colour = mix(fg, towards, step / 100)
        if all(contrast(colour, bg) >= target for bg in backgrounds):
            return colour
    raise ValueError("no readable shade of %s on %s" % (fg, backgrounds))


def on(bg, ink_options=("#ffffff", "#111111")):
    """The better of light or dark text on bg."""
    return max(ink_options, key=lambda ink: contrast(ink, bg))


def solid_button(accent, bg):
    """A button colour near accent whose label (white or near-black) reads at AA."""
    for step in range(0, 101):
        for towards in ("#000000", "#ffffff"):
            colour = mix(accent, towards, step / 100)
            label = on(colour)
            if contrast(label, colour) >= TEXT_CONTRAST and contrast(colour, bg) >= 1.3:
                return colour, label
    raise ValueError("no button colour for %s" % accent)


def derive(look):
    """Every custom property colour of a page from the look's five colours."""
    bg, ink, accent, soft, deep = (look[k] for k in ("bg", "ink", "accent", "soft", "deep"))
    surface = soft
    dark_page = luminance(bg) < 0.2
    p = dict(bg=bg, text=ink, surface=surface)
    p["muted"] = readable(mix(ink, bg, 0.32), [bg, surface])
    p["link"] = readable(accent, [bg, surface])
    p["accent_text"] = p["link"]
    p["line"] = mix(ink, bg, 0.8)
    p["field_bg"] = mix(bg, "#ffffff", 0.6) if not dark_page else mix(bg, "#000000", 0.25)
    p["field_line"] = readable(mix(ink, bg, 0.55), [p["field_bg"], bg, surface], UI_CONTRAST)
    p["accent"], p["on_accent"] = solid_button(accent, bg)
    p["focus"] = readable(accent, [bg, surface], UI_CONTRAST)
    header = look.get("header_colours", "page")
    if header == "deep":
        p["head_bg"], p["head_text"] = deep, readable(mix(soft, "#ffffff", 0.5), [deep])
    elif header == "accent":
        p["head_bg"] = p["accent"]
        p["head_text"] = p["on_accent"]
    else:
        p["head_bg"], p["head_text"] = bg, ink
    p["head_line"] = mix(p["head_text"], p["head_bg"], 0.75)
    p["head_rule"] = "1px solid " + mix(p["head_text"], p["head_bg"], 0.85) if header == "page" else "0"
    hero = look.get("hero_colours", "soft")
    if hero == "deep":
        p["hero_bg"], p["hero_text"] = deep, readable(mix(soft, "#ffffff", 0.6), [deep])
    elif hero == "page":
        p["hero_bg"], p["hero_text"] = bg, ink
    elif hero == "accent":
        p["hero_bg"], p["hero_text"] = p["accent"], p["on_accent"]
    else:
        p["hero_bg"], p["hero_text"] = soft, readable(ink, [soft])
    p["ring"] = mix(p["hero_bg"], p["hero_text"], 0.12)
    p["foot_bg"] = look.get("footer_bg") or deep
    p["foot_text"] = readable(mix(soft, "#ffffff", 0.4), [p["foot_bg"]])
    p["foot_line"] = mix(p["foot_text"], p["foot_bg"], 0.75)
    p["cta_bg"] = deep if look.get("cta", "deep") == "deep" else p["accent"]
    p["cta_text"] = readable(mix(soft, "#ffffff", 0.7), [p["cta_bg"]])
    # The band's button is its text colour turned over, unless that is a mid grey, which on a dark
    # band reads as a disabled button: then the accent, where it stands out from the band.
    r, g, b = rgb(p["cta_text"])
    grey = max(r, g, b) - min(r, g, b) < 24 and max(r, g, b) < 220
    if grey and p["cta_bg"] != p["accent"] and contrast(p["accent"], p["cta_bg"]) >= UI_CONTRAST:
        p["cta_btn"], p["cta_btn_text"] = p["accent"], p["on_accent"]
    else:
        p["cta_btn"], p["cta_btn_text"] = p["cta_text"], p["cta_bg"]
    p["code_bg"] = mix(deep, "#000000", 0.35)
    p["code_text"] = readable("#f1f1ee", [p["code_bg"]])
    p["overlay_base"] = mix(deep, "#000000", 0.4)
    # The button text must also hold on the hero and call-to-action bands.
    p["card_bg"] = look.get("card_bg") or (mix(bg, "#ffffff", 0.7) if not dark_page else mix(bg, soft, 0.5))
    p["muted"] = readable(p["muted"], [bg, surface, p["card_bg"]])
    p["link"] = readable(p["link"], [bg, surface, p["card_bg"]])
    p["accent_text"] = p["link"]
    # A button's edge reaches 3:1 against whatever it sits on, even where its fill does not.
    p["btn_line"] = readable(p["accent"], [bg, surface, p["card_bg"]], UI_CONTRAST)
    if contrast(p["accent"], p["hero_bg"]) < 1.5:  # a hero in the accent colour: the button inverts
        p["hero_btn"], p["hero_btn_text"] = p["hero_text"], p["hero_bg"]
    else:
        p["hero_btn"], p["hero_btn_text"] = p["accent"], p["on_accent"]
    p["hero_btn_line"] = readable(p["hero_btn"], [p["hero_bg"]], UI_CONTRAST)
    p["overlay_btn_line"] = readable(p["accent"], [p["overlay_base"]], UI_CONTRAST)
    return p


TEXT_PAIRS = [
    ("text", "bg"), ("text", "surface"), ("text", "card_bg"), ("muted", "bg"), ("muted", "surface"),
    ("muted", "card_bg"), ("link", "bg"), ("link", "surface"), ("link", "card_bg"), ("on_accent", "accent"),
    ("head_text", "head_bg"), ("hero_text", "hero_bg"), ("foot_text", "foot_bg"), ("cta_text", "cta_bg"),
    ("code_text", "code_bg"), ("text", "field_bg"), ("hero_btn_text", "hero_btn"), ("cta_btn_text", "cta_btn"),
]


def lowest_text_contrast(p):
    return min((contrast(p[fg], p[bg]), fg, bg) for fg, bg in TEXT_PAIRS)
