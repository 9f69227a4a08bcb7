"""Type, shape and layout of a template: everything but its words.

Heading faces are bundled (assets/fonts/, SIL Open Font License) so a heading
looks the same everywhere; body text uses stacks that name a face stock Windows
has first and the face a stock Debian desktop has next (Carlito and Caladea
are metric twins of Calibri and Cambria, P052 of Palatino, Liberation of
Arial), so no stack falls through to a generic face on either.
"""

HEADING_FACES = {
    # key: (family name, fallback stack)
    "ebgaramond": ("EB Garamond", 'Garamond, "Palatino Linotype", P052, Georgia, serif'),
    "lato-black": ("Lato Black", '"Segoe UI", Cantarell, "DejaVu Sans", sans-serif'),
    "comfortaa": ("Comfortaa", '"Trebuchet MS", "DejaVu Sans", sans-serif'),
    "lobster": ("Lobster", 'Georgia, "DejaVu Serif", serif'),
    "dancing": ("Dancing Script", '"Segoe Script", "URW Chancery L", Z003, cursive'),
    "inter": ("Inter", '"Segoe UI", Cantarell, "DejaVu Sans", sans-serif'),
    "quicksand": ("Quicksand", '"Trebuchet MS", "DejaVu Sans", sans-serif'),
    "spartan": ("League Spartan", '"Arial Black", "DejaVu Sans", sans-serif'),
    "bebas": ("Bebas Neue", 'Impact, "Arial Narrow", "DejaVu Sans Condensed", sans-serif'),
    "karla": ("Karla", 'Arial, "Liberation Sans", sans-serif'),
    "manrope": ("Manrope", '"Segoe UI", Cantarell, sans-serif'),
    "yanone": ("Yanone Kaffeesatz", '"Arial Narrow", "DejaVu Sans Condensed", sans-serif'),
    "andika": ("Andika", 'Verdana, "DejaVu Sans", sans-serif'),
    "cabin": ("Cabin", 'Calibri, Carlito, sans-serif'),
    "vollkorn": ("Vollkorn", 'Cambria, Caladea, Georgia, serif'),
    "libertine": ("Linux Libertine", '"Palatino Linotype", P052, Georgia, serif'),
    "cantarell": ("Cantarell ExtraBold", '"Segoe UI", "DejaVu Sans", sans-serif'),
}

CONDENSED = {"bebas", "yanone"}

BODY_STACKS = {
    "sans": '"Segoe UI", Cantarell, "DejaVu Sans", sans-serif',
    "humanist": 'Calibri, Carlito, "Segoe UI", Cantarell, sans-serif',
    "serif": 'Cambria, Caladea, Georgia, "DejaVu Serif", serif',
    "book": '"Palatino Linotype", "Book Antiqua", P052, Georgia, serif',
    "verdana": 'Verdana, "DejaVu Sans", sans-serif',
    "grotesk": 'Arial, "Liberation Sans", Helvetica, sans-serif',
    "georgia": 'Georgia, "DejaVu Serif", serif',
}
MONO = 'Consolas, "Liberation Mono", "DejaVu Sans Mono", monospace'

CARD_STYLES = {
    # card background comes from the palette; these set edge and depth
    "plain": dict(border="0", shadow="none", pad="0", bg="transparent"),
    "bordered": dict(border="1px solid var(--line)", shadow="none", pad="1.5rem", bg=None),
    "shadow": dict(border="0", shadow="0 .1rem .3rem rgb(0 0 0 / .08), 0 .8rem 2rem rgb(0 0 0 / .08)", pad="1.5rem", bg=None),
    "tinted": dict(border="0", shadow="none", pad="1.5rem", bg="var(--surface)"),
    "outline": dict(border="2px solid var(--text)", shadow=".4rem .4rem 0 TEXT", pad="1.5rem", bg=None),
}

DEFAULTS = dict(
    header="bar", header_colours="page", hero="split", hero_colours="soft", flip=False,
    cards="bordered", radius="12px", btn_radius="8px", pic_radius="12px", head="inter", body="sans",
    brand=None, head_case="none", head_track="-0.01em", head_weight="700", h1_max="4rem", body_size="1.0625rem",
    nav_case="none", nav_track="0", wrap="72rem", brand_size="1.3rem", mark="star", mark_shape="soft",
    footer_bg=None, cta="deep",
)


def look(**settings):
    unknown = set(settings) - set(DEFAULTS) - {"bg", "ink", "accent", "soft", "deep", "colours"}
    if unknown:
        raise KeyError("unknown look settings: %s" % ", ".join(sorted(unknown)))
    result = dict(DEFAULTS)
    result.update(settings)
    return result


def faces_used(lk):
    faces = [lk["head"]]
    if lk["brand"] and lk["brand"] != lk["head"]:
        faces.append(lk["brand"])
    return faces


def font_family(key):
    family, fallback = HEADING_FACES[key]
    return '"%s", %s' % (family, fallback)


def font_faces(lk):
    rules = []
    for key in faces_used(lk):
        rules.append('@font-face {\n  font-family: "%s";\n  src: url("fonts/%s.woff2") format("woff2");\n'
                     '  font-weight: 100 900;\n  font-display: swap;\n}' % (HEADING_FACES[key][0], key))
    return "\n".join(rules)


def card_shadow_rule(lk, p):
    """Written out in full: the W3C CSS checker does not accept var() inside box-shadow."""
    shadow = CARD_STYLES[lk["cards"]]["shadow"]
    if shadow == "none":
        return ""
    return ".card { box-shadow: %s; }\n" % shadow.replace("TEXT", p["text"])


def custom_properties(lk, p):
    card = CARD_STYLES[lk["cards"]]
    values = [
        ("bg", p["bg"]), ("surface", p["surface"]), ("text", p["text"]), ("muted", p["muted"]),
        ("link", p["link"]), ("accent-text", p["accent_text"]), ("line", p["line"]), ("focus", p["focus"]),
        ("accent", p["accent"]), ("on-accent", p["on_accent"]),
        ("head-bg", p["head_bg"]), ("head-text", p["head_text"]), ("head-line", p["head_line"]), ("head-rule", p["head_rule"]),
        ("hero-bg", p["hero_bg"]), ("hero-text", p["hero_text"]), ("ring", p["ring"]), ("overlay-base", p["overlay_base"]),
        ("foot-bg", p["foot_bg"]), ("foot-text", p["foot_text"]), ("foot-line", p["foot_line"]),
        ("cta-bg", p["cta_bg"]), ("cta-text", p["cta_text"]), ("cta-btn", p["cta_btn"]), ("cta-btn-text", p["cta_btn_text"]),
        ("code-bg", p["code_bg"]), ("code-text", p["code_text"]),
        ("field-bg", p["field_bg"]), ("field-line", p["field_line"]), ("btn-line", p["btn_line"]),
        ("hero-btn", p["hero_btn"]), ("hero-btn-text", p["hero_btn_text"]), ("hero-btn-line", p["hero_btn_line"]),
        ("overlay-btn-line", p["overlay_btn_line"]),
        ("card-bg", card["bg"] or p["card_bg"]), ("card-border", card["border"]),
        ("card-pad", card["pad"]),
        ("font-head", font_family(lk["head"])), ("font-brand", font_family(lk["brand"] or lk["head"])),
        ("font-body", BODY_STACKS[lk["body"]]), ("font-mono", MONO),
        ("head-weight", lk["head_weight"]), ("head-case", lk["head_case"]), ("head-track", lk["head_track"]),
        # condensed faces read small at the size of a normal face
        ("h3-scale", "1.3" if lk["head"] in CONDENSED else "1"),
        ("h1-max", lk["h1_max"]), ("body-size", lk["body_size"]), ("brand-size", lk["brand_size"]),
        ("nav-case", lk["nav_case"]), ("nav-track", lk["nav_track"]),
        ("radius", lk["radius"]), ("btn-radius", lk["btn_radius"]), ("pic-radius", lk["pic_radius"]), ("wrap", lk["wrap"]),
    ]
    return ":root {\n" + "".join("  --%s: %s;\n" % kv for kv in values) + "}"
