"""Turns one site description (kinds.py) and one look (looks.py) into pages.

A site is a list of pages; a page is a list of sections such as
("hero", {...}) or ("priced", {...}); each section type has one render_*
function here. The look decides how the shared parts are laid out (header,
home page hero, card style, fonts, colours); the kind decides which sections
exist. Pictures are renders (Site.picture()); street plans are drawn after the pages.
"""
import html
import re

PAGE = """<!DOCTYPE html>
<html lang="en-GB">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<meta name="description" content="{description}">
<link rel="icon" href="images/logo.svg" type="image/svg+xml">
<link rel="stylesheet" href="style.css">
</head>
<body class="{body_class}">
<a class="skip" href="#main">Skip to content</a>
{header}
<main id="main">
{main}
</main>
{footer}
</body>
</html>
"""

FORM_NOTE = ("<!-- Form: action=\"{action}\" is a placeholder that only shows the thank-you page {action}. "
             "Replace it with the address your form service or web host gives you "
             "(and method=\"get\" with \"post\" if it asks for that). -->")

# Every picture slot has fixed proportions and crops what it is given to fill
# them (object-fit: cover), so a user's square photo among landscape ones does
# not make uneven cards. Each slot: proportions, the picture's file size (2x),
# the size it shows at on a normal screen, and the sizes attribute for srcset.
SLOTS = {
    "wide": ("3:2", (1200, 800), (600, 400), "(min-width: 860px) 50vw, 100vw"),
    "card": ("4:3", (640, 480), (400, 300), "(min-width: 900px) 33vw, (min-width: 640px) 50vw, 100vw"),
    "square": ("1:1", (800, 800), (420, 420), "(min-width: 860px) 26rem, 90vw"),
    "tall": ("4:5", (600, 750), (480, 600), "(min-width: 900px) 40vw, 100vw"),
    "banner": ("2:1", (1440, 720), (1440, 720), "100vw"),
    "face": ("1:1", (300, 300), (144, 144), "9rem"),
}
SIZES = {name: slot[1] for name, slot in SLOTS.items()}

# What each form's thank-you page says; a form names its kind, and each kind a
# site uses gets its own page.
THANKS = {
    "message": ("thanks.htm", "Thank you", "We have your message and will reply within two working days.",
                "If it is urgent, please telephone us instead."),
    "booking": ("thanks-booking.htm", "Request received", "Thank you: we have your booking request and will confirm it by email.",
                "Nothing is booked until you have our confirmation. To change or cancel, reply to that email or call us."),
    "order": ("thanks-order.htm", "Order received", "Thank you for your order. We will call or email to confirm the details and the price.",
              "No payment has been taken: we agree the price with you before we start."),
    "subscribe": ("thanks-subscribe.htm", "You are on the list", "Thank you for signing up. Look out for an email asking you to confirm your address.",
                  "If nothing arrives within an hour, check your junk folder. You can unsubscribe from any email we send."),
    "rsvp": ("thanks-rsvp.htm", "Thank you for replying", "Your reply is with us. If your plans change, just send the form again.",
             "We will write nearer the day with anything else you need to know."),
    "tickets": ("thanks-tickets.htm", "Places reserved", "Thank you: your places are reserved and we will email your tickets and an invoice.",
                "No payment has been taken yet. Tickets are held for seven days while you pay the invoice."),
    "donation": ("thanks-donation.htm", "Thank you for your gift", "Thank you for choosing to give. We will email you to confirm your donation.",
                 "This form does not take payments itself: the charity connects a payment service before it goes live."),
    "join": ("thanks-join.htm", "Welcome aboard", "Thank you for signing up. We will email you within two days with what happens next.",
             "If you have a question before then, the contact details are at the foot of this page."),
    "enrol": ("thanks-enrol.htm", "Enrolment received", "Thank you: your place is held and we will email you an invoice and the joining details.",
              "No payment has been taken yet. Places are held for five days while you pay the invoice."),
    "checkout": ("thanks-checkout.htm", "Order placed", "Thank you for your order. We will email you when it is on its way.",
                 "This sample checkout takes no payment: the shop connects a payment service before it opens."),
}


def picture_note(size, count=1):
    ratio, (fw, fh), (sw, sh), _ = SLOTS[size]
    what = "Picture slot" if count == 1 else "Picture slots"
    return ("<!-- %s: %s, about %d x %d px on screen; use a picture of at least %d x %d px so it stays sharp "
            "on high-resolution screens. Pictures of other proportions are cropped to fill the slot. To use your own, "
            "replace the file named in src (and in srcset, if any) and make the alt text say what your picture shows. -->"
            % (what, ratio, sw, sh, fw, fh))


PORTRAIT_NOTE = ("<!-- Portraits: 1:1, shown as a circle about 48 to 144 px across; use a picture of at least 300 x 300 px, "
                 "with the face in the middle. To use your own, replace the file named in src and in srcset. The alt text stays "
                 "empty, since the name beside the picture says who it is. -->")


def tel(phone):
    """The dialling form of a number as written: 01632 960 157 -> +441632960157."""
    return re.sub(r"[^0-9+]", "", phone.replace("01632", "+441632"))


def esc(text):
    return html.escape(text, quote=True)


# Titles and articles are not initials: "Dr Sara Lloyd" is SL, "The Okafors" O.
NOT_INITIALS = {"Dr", "Mr", "Mrs", "Ms", "Miss", "Mx", "Prof", "Professor", "Revd", "Rev", "Sir", "Dame", "Cllr", "The"}


def initials(name):
    """"Priya Shah, Shah Logistics" -> "PS"; "Dr Sara Lloyd" -> "SL"; "Jess, Norwich" -> "J"."""
    words = [w for w in re.split(r"[\s,]+", name.split(",")[0])
             if w[:1].isalpha() and w[:1].isupper() and w.rstrip(".") not in NOT_INITIALS]
    letters = [w[0] for w in words]
    return "".join(letters[:1] + letters[1:][-1:]) or "?"


def avatar(name, size_class=""):
    cls = "avatar" + (" " + size_class if size_class else "")
    return '<span class="%s" aria-hidden="true">%s</span>' % (cls, esc(initials(name)))


class Site:
    def __init__(self, number, kind, content, look, palette, library=None):
        self.number = number
        self.kind = kind
        self.content = content
        self.look = look
        self.palette = palette
        self.library = library  # the pictures this kind may use (generate's PictureLibrary)
        self.maps = {}  # file name in images/ -> seed of the street plan drawn after the pages
        self.renders = {}  # file name in images/ -> path of the render
        self.shapes = {}  # render name -> proportions of the first slot that shows it
        self.faceless = []  # people shown by their initials, for want of a rendered portrait
        self.blocks = {"base", "header", "footer", "page-head"}
        self.pages = content["pages"]
        self.thanks = set()  # kinds of form the site has

    def home_file(self):
        return "%d.htm" % self.number

    def file_of(self, page):
        return self.home_file() if page["file"] == "home" else page["file"]

    def picture(self, subjects, alt, size="card", css_class="", lazy=True):
        """The <img> of the render planned for this slot (alt comes with the render)."""
        if isinstance(subjects, str):
            subjects = [subjects]
        cls = " ".join(c for c in ("pic pic-" + size, css_class) if c)
        loading = ' loading="lazy"' if lazy else ""
        return self.render(self.library.render_of(subjects[0]), size, cls, loading)

    def face(self, name, size_class):
        """The person's portrait, or their initials where none is rendered."""
        entry = self.library.face_of(name) if self.library else None
        if entry is None:
            self.faceless.append(name)
            return avatar(name, size_class)
        # The name stands beside the portrait, so the picture itself says nothing more.
        return self.render(dict(entry, alt=""), "face", " ".join(c for c in ("avatar pic-face", size_class) if c), ' loading="lazy"')

    def render(self, entry, size, cls, loading):
        self.shapes.setdefault(entry["name"], SLOTS[size][0])
        files = sorted(((int(w), path) for w, path in entry["files"].items()), key=lambda f: f[0])
        names = []
        for width, path in files:
            name = entry["name"] + "-%d" % width + path[path.rindex("."):]
            self.renders[name] = path
            names.append((width, name))
        srcset = ", ".join("images/%s %dw" % (name, width) for width, name in names)
        ratio = [float(x) for x in entry["aspect"].split(":")]
        width = names[-1][0]
        return ('<img src="images/%s" srcset="%s" sizes="%s" alt="%s" width="%d" height="%d" class="%s"%s>'
                % (names[0][1], srcset, SLOTS[size][3], esc(entry["alt"]), width, round(width * ratio[1] / ratio[0]), cls, loading))

    def form_action(self, kind):
        if kind not in THANKS:
            raise KeyError("no thank-you page for forms of kind %r" % kind)
        self.thanks.add(kind)
        return THANKS[kind][0]


# ---------------------------------------------------------------- shared parts

def nav_items(site, current):
    items = []
    for page in site.pages:
        if page.get("hidden"):
            continue
        href = site.file_of(page)
        mark = ' aria-current="page"' if page is current else ""
        items.append('<li><a href="%s"%s>%s</a></li>' % (href, mark, page["nav"]))
    return "\n        ".join(items)


def render_header(site, current):
    c = site.content
    return """<header class="site-header">
  <div class="wrap bar">
    <a class="brand" href="{home}"><img src="images/logo.svg" alt="" width="48" height="48"><span>{name}</span></a>
    <input type="checkbox" id="nav-toggle" class="nav-toggle">
    <label for="nav-toggle" class="nav-label">Menu</label>
    <nav class="site-nav" aria-label="Main">
      <ul>
        {items}
      </ul>
    </nav>
  </div>
</header>""".format(home=site.home_file(), name=c["name"], items=nav_items(site, current))


def render_footer(site):
    c = site.content
    pages = "\n        ".join('<li><a href="%s">%s</a></li>' % (site.file_of(p), p["nav"])
                              for p in site.pages if not p.get("hidden"))
    contact = c["contact"]
    lines = "<br>".join(contact["address"])
    phone = '\n        <a href="tel:%s">%s</a><br>' % (tel(contact["phone"]), contact["phone"]) if contact["phone"] else ""
    return """<footer class="site-footer">
  <div class="wrap">
    <div class="foot-grid">
      <div>
        <a class="brand" href="{home}"><img src="images/logo.svg" alt="" width="48" height="48"><span>{name}</span></a>
        <p>{blurb}</p>
      </div>
      <nav aria-label="Footer">
        <h2>Pages</h2>
        <ul>
        {pages}
        </ul>
      </nav>
      <div>
        <h2>{contact_title}</h2>
        <p>{lines}<br>{phone}
        <a href="mailto:{email}">{email}</a></p>
      </div>
    </div>
    <p class="small-print">{small_print}</p>
  </div>
</footer>""".format(home=site.home_file(), name=c["name"], blurb=c["blurb"], pages=pages,
                    small_print=c.get("small_print") or "© %s%s All rights reserved." % (c["name"], "" if c["name"].endswith(".") else "."),
                    contact_title=contact.get("title", "Contact"), lines=lines,
                    phone=phone, email=contact["email"])


# ---------------------------------------------------------------- sections

def actions(items, cls="actions"):
    if not items:
        return ""
    links = []
    for i, (text, href) in enumerate(items):
        links.append('<a class="btn%s" href="%s">%s</a>' % ("" if i == 0 else " ghost", href, text))
    return '<div class="%s">%s</div>' % (cls, "".join(links))


def resolve(site, href):
    return site.home_file() if href == "home" else href


def keep_together(text):
    """Hyphenated words ("owner-run") do not break at the hyphen in a heading."""
    return re.sub(r"(?<![<\w/-])(\w+(?:-\w+)+)(?![^<]*>)", r'<span class="nowrap">\1</span>', text)


def hero_text(site, s, heading="h1"):
    eyebrow = '<span class="eyebrow">%s</span>' % s["eyebrow"] if s.get("eyebrow") else ""
    lead = '<p class="lead">%s</p>' % s["lead"] if s.get("lead") else ""
    acts = actions([(t, resolve(site, h)) for t, h in s.get("actions", [])])
    return "%s<%s>%s</%s>%s%s" % (eyebrow, heading, keep_together(s["title"]), heading, lead, acts)


def render_hero(site, s):
    style = s.get("style") or site.look["hero"]
    site.blocks.update({"hero", "hero-" + style})
    pic = s.get("picture")
    text = hero_text(site, s)
    if style == "overlay":
        img = site.picture(pic[0], pic[1], "banner", lazy=False)
        return ('<section class="hero hero-overlay">\n  %s\n  %s\n  <div class="wrap"><div class="narrow">%s</div></div>\n</section>'
                % (picture_note("banner"), img, text))
    if style == "centred":
        img = site.picture(pic[0], pic[1], "banner", lazy=False) if pic else ""
        figure = '<div class="hero-pic">%s\n%s</div>' % (picture_note("banner"), img) if img else ""
        return '<section class="hero hero-centred">\n  <div class="wrap">%s%s</div>\n</section>' % (text, figure)
    if style == "editorial":
        img = site.picture(pic[0], pic[1], "tall", lazy=False)
        caption = '<figcaption>%s</figcaption>' % s["caption"] if s.get("caption") else ""
        eyebrow = '<span class="eyebrow">%s</span>' % s["eyebrow"] if s.get("eyebrow") else ""
        lead = '<p class="lead">%s</p>' % s["lead"] if s.get("lead") else ""
        acts = actions([(t, resolve(site, h)) for t, h in s.get("actions", [])])
        return ('<section class="hero hero-editorial">\n  <div class="wrap ed-grid">\n    <div>%s<h1>%s</h1></div>\n'
                '    <div class="ed-side">%s%s</div>\n    %s\n    <figure>%s%s</figure>\n  </div>\n</section>'
                % (eyebrow, keep_together(s["title"]), lead, acts, picture_note("tall"), img, caption))
    if style == "band":
        img = site.picture(pic[0], pic[1], "square", lazy=False)
        return ('<section class="hero hero-band">\n  <div class="wrap band-grid">\n    <div>%s</div>\n    %s\n'
                '    <div class="disc">%s</div>\n  </div>\n</section>' % (text, picture_note("square"), img))
    if style == "minimal":
        return ('<section class="hero hero-minimal">\n  <div class="wrap"><hr class="rule">%s</div>\n</section>' % text)
    # split
    img = site.picture(pic[0], pic[1], "wide", lazy=False)
    flip = " flip" if site.look.get("flip") else ""
    return ('<section class="hero hero-split">\n  <div class="wrap split%s">\n    <div>%s</div>\n    %s\n    %s\n  </div>\n</section>'
            % (flip, text, picture_note("wide"), img))


def render_page_head(site, s):
    intro = '<p class="lead">%s</p>' % s["intro"] if s.get("intro") else ""
    return '<div class="page-head">\n  <div class="wrap"><h1>%s</h1>%s</div>\n</div>' % (s["title"], intro)


def section(inner, s, extra_class=""):
    """A titled band is a <section>; an untitled one (the list under a page heading) a <div>."""
    cls = "section" + (" alt" if s.get("alt") else "") + extra_class
    anchor = ' id="%s"' % s["id"] if s.get("id") else ""
    tag = "section" if s.get("title") else "div"
    return '<%s class="%s"%s>\n  <div class="wrap">\n%s\n  </div>\n</%s>' % (tag, cls, anchor, inner, tag)


def head(s, centre=False):
    if not s.get("title"):
        return ""
    intro = "<p>%s</p>" % s["intro"] if s.get("intro") else ""
    return '    <div class="section-head%s"><h2>%s</h2>%s</div>' % (" centre" if centre else "", s["title"], intro)


def item_heading(s, text):
    """Item headings are h3 under a section title, else h2 styled the same, so no level is skipped."""
    if s.get("title"):
        return "<h3>%s</h3>" % text
    return '<h2 class="h3">%s</h2>' % text


def cols_class(count):
    return {1: "cols", 2: "cols cols-2", 3: "cols cols-3", 4: "cols cols-4", 6: "cols cols-3 even", 8: "cols cols-4"}[count]


def render_features(site, s):
    cards = []
    for item in s["items"]:
        title, text = item[0], item[1]
        pic = site.picture(item[2], item[3], "card") if len(item) > 2 and item[2] else ""
        link = '<a href="%s">%s</a>' % (item[5], item[4]) if len(item) > 5 else ""
        cards.append('<div class="card">%s%s<p>%s</p>%s</div>' % (pic, item_heading(s, title), text, link))
    pictured = [i for i in s["items"] if len(i) > 2 and i[2]]
    note = "    " + picture_note("card", len(pictured)) + "\n" if pictured else ""
    return section("%s\n%s    <div class=\"%s\">\n      %s\n    </div>"
                   % (head(s, s.get("centre", False)), note, cols_class(len(cards)), "\n      ".join(cards)), s)


def render_cards(site, s):
    """Products, rooms, plans, listings: a picture, facts, a price and one button each."""
    cards = []
    for item in s["items"]:
        pic = site.picture(item["picture"][0], item["picture"][1], "card") if item.get("picture") else ""
        tag = '<span class="tag">%s</span>' % item["tag"] if item.get("tag") else ""
        facts = ('<ul class="meta">%s</ul>' % "".join("<li>%s</li>" % f for f in item["facts"])) if item.get("facts") else ""
        text = "<p>%s</p>" % item["text"] if item.get("text") else ""
        price = '<span class="price">%s</span>' % item["price"] if item.get("price") else ""
        button = '<a class="btn" href="%s">%s</a>' % (resolve(site, item["href"]), item["button"]) if item.get("button") else ""
        foot = '<div class="card-foot">%s%s</div>' % (price, button) if (price or button) else ""
        cards.append('<div class="card">%s%s%s%s%s%s</div>' % (pic, tag, item_heading(s, item["title"]), text, facts, foot))
    pictured = [i for i in s["items"] if i.get("picture")]
    note = "    " + picture_note("card", len(pictured)) + "\n" if pictured else ""
    return section("%s\n%s    <div class=\"%s\">\n      %s\n    </div>"
                   % (head(s), note, cols_class(len(cards)), "\n      ".join(cards)), s)


def render_priced(site, s):
    site.blocks.add("priced")
    groups = []
    for title, rows in s["groups"]:
        items = []
        for row in rows:
            name, price = row[0], row[1]
            desc = "<p>%s</p>" % row[2] if len(row) > 2 and row[2] else ""
            items.append('<li><div class="item"><span>%s</span><span class="price">%s</span></div>%s</li>' % (name, price, desc))
        groups.append('<div>%s<ul class="priced">%s</ul></div>' % (item_heading(s, title), "".join(items)))
    return section('%s\n    <div class="menu-cols">\n      %s\n    </div>' % (head(s), "\n      ".join(groups)), s)


def render_gallery(site, s):
    site.blocks.add("gallery")
    items = []
    for pic in s["items"]:
        img = site.picture(pic[0], pic[1], "card")
        caption = "<figcaption>%s</figcaption>" % pic[2] if len(pic) > 2 else ""
        items.append("<li><figure>%s%s</figure></li>" % (img, caption))
    four = " four" if len(items) in (4, 8) else ""
    more = '\n    <p class="more"><a class="btn ghost" href="%s">%s</a></p>' % (s["more"][1], s["more"][0]) if s.get("more") else ""
    return section('%s\n    %s\n    <ul class="gallery%s">\n      %s\n    </ul>%s'
                   % (head(s), picture_note("card", len(items)), four, "\n      ".join(items), more), s)


def render_quotes(site, s):
    site.blocks.add("quotes")
    quotes = []
    for text, who, portrait in s["items"]:
        face = site.face(who, "") if portrait else ""
        quotes.append('<blockquote class="card quote"><p>“%s”</p><footer>%s<cite>%s</cite></footer></blockquote>' % (text, face, who))
    note = "\n    " + PORTRAIT_NOTE if any(portrait for _, _, portrait in s["items"]) else ""
    return section("%s%s\n    <div class=\"%s\">\n      %s\n    </div>" % (head(s), note, cols_class(len(quotes)), "\n      ".join(quotes)), s)


def render_testimonial(site, s):
    """One quotation across the page, in the site's deep colour."""
    site.blocks.add("testimonial")
    return ('<section class="section testimonial" aria-label="%s">\n  <div class="wrap"><figure><blockquote><p>“%s”</p></blockquote>'
            '<figcaption>%s</figcaption></figure></div>\n</section>' % (esc(s.get("label", "What people say")), s["text"], s["who"]))


def render_people(site, s):
    site.blocks.add("people")
    people = []
    for name, role, _portrait, text in s["items"]:
        people.append('<div class="person">%s%s<p class="muted">%s</p><p>%s</p></div>' % (site.face(name, "large"), item_heading(s, name), role, text))
    return section("%s\n    %s\n    <div class=\"%s\">\n      %s\n    </div>"
                   % (head(s), PORTRAIT_NOTE, cols_class(len(people)), "\n      ".join(people)), s)


def render_timeline(site, s):
    site.blocks.add("timeline")
    items = "".join('<li><span class="when">%s</span>%s<p>%s</p></li>' % (w, item_heading(s, t), d) for w, t, d in s["items"])
    return section('%s\n    <ol class="timeline narrow">%s</ol>' % (head(s), items), s)


def render_table(site, s):
    headers = "".join('<th scope="col"%s>%s</th>' % (' class="num"' if i in s.get("numeric", ()) else "", h)
                      for i, h in enumerate(s["head"]))
    rows = []
    for row in s["rows"]:
        cells = []
        for i, cell in enumerate(row):
            if i == 0:
                cells.append('<th scope="row">%s</th>' % cell)
            else:
                cells.append('<td%s>%s</td>' % (' class="num"' if i in s.get("numeric", ()) else "", cell))
        rows.append("<tr>%s</tr>" % "".join(cells))
    caption = "<caption>%s</caption>" % s["caption"] if s.get("caption") else ""
    # The wrapper scrolls sideways on narrow screens, so it must be reachable by
    # keyboard; its frame and the hint under it show that it scrolls.
    label = re.sub(r"<[^>]+>", "", s.get("title") or s.get("caption") or s.get("label") or "Table")
    wide = " wide" if len(s["head"]) >= 4 else ""
    hint = '\n    <p class="scroll-hint">Scroll the table sideways to see every column.</p>' if wide else ""
    return section('%s\n    <div class="table-scroll%s" tabindex="0" role="region" aria-label="%s"><table>%s<thead><tr>%s</tr></thead><tbody>%s</tbody></table></div>%s'
                   % (head(s), wide, esc(label), caption, headers, "".join(rows), hint), s)


def render_stats(site, s):
    site.blocks.add("stats")
    items = "".join("<div><strong>%s</strong><span>%s</span></div>" % item for item in s["items"])
    return section('%s\n    <div class="stats">%s</div>' % (head(s, True), items), s)


def render_faq(site, s):
    site.blocks.add("faq")
    items = "".join("<details><summary>%s</summary><p>%s</p></details>" % item for item in s["items"])
    return section('%s\n    <div class="faq narrow">%s</div>' % (head(s), items), s)


def render_cta(site, s):
    site.blocks.add("cta")
    button = '<a class="btn" href="%s">%s</a>' % (resolve(site, s["href"]), s["button"])
    return ('<section class="section cta">\n  <div class="wrap"><h2>%s</h2><p>%s</p>%s</div>\n</section>'
            % (s["title"], s["text"], button))


def render_location(site, s):
    """Where to find the place: a drawn street plan beside the ways of getting there."""
    site.blocks.add("location")
    name = "map-%s.svg" % s.get("seed", "here")
    site.maps[name] = s.get("seed", "here")
    img = ('<img src="images/%s" alt="%s" width="1200" height="800" class="pic pic-wide" loading="lazy">'
           % (name, esc(s.get("map_alt", "Street plan with a marker where we are"))))
    ways = "".join("<dt>%s</dt><dd>%s</dd>" % w for w in s["ways"])
    note = ("<!-- Map: a drawn plan, not a real one. Replace it with a screenshot of your own area "
            "(3:2, at least 1200 x 800 px) or keep it as a decoration. -->")
    return section('%s\n    <div class="split location"><dl class="ways">%s</dl>\n    %s\n    <figure>%s<figcaption>%s</figcaption></figure></div>'
                   % (head(s), ways, note, img, s.get("caption", "")), s)


def render_notice(site, s):
    """A visible note to the site's owner, such as a sample shop that needs a real service behind it."""
    site.blocks.add("notice")
    return '<div class="wrap notice-wrap"><p class="notice"><strong>%s</strong> %s</p></div>' % (s["title"], s["text"])


def field_html(field):
    kind, label, name = field[0], field[1], field[2]
    fid = "f-" + name
    required = " required" if kind != "textarea-optional" and not name.endswith("-optional") else ""
    if kind == "select":
        options = "".join("<option>%s</option>" % o for o in field[3])
        return '<div class="field"><label for="%s">%s</label><select id="%s" name="%s">%s</select></div>' % (fid, label, fid, name, options)
    if kind in ("textarea", "textarea-optional"):
        return '<div class="field"><label for="%s">%s</label><textarea id="%s" name="%s"%s></textarea></div>' % (
            fid, label, fid, name, required if kind == "textarea" else "")
    if kind == "radio":
        options = "".join('<label><input type="radio" name="%s" value="%s"%s> %s</label>'
                          % (name, o, " required" if i == 0 else "", o) for i, o in enumerate(field[3]))
        return '<fieldset><legend>%s</legend>%s</fieldset>' % (label, options)
    if kind == "check":
        return '<div class="field"><label><input type="checkbox" name="%s" value="yes"> %s</label></div>' % (name, label)
    autocomplete = {"email": "email", "tel": "tel", "name": "name"}.get(name)
    auto = ' autocomplete="%s"' % autocomplete if autocomplete else ""
    extra = ' min="1" max="20"' if kind == "number" else ""
    return '<div class="field"><label for="%s">%s</label><input id="%s" name="%s" type="%s"%s%s%s></div>' % (
        fid, label, fid, name, kind, auto, extra, required)


def form_html(site, s):
    rows = []
    fields = s["fields"]
    i = 0
    while i < len(fields):
        f = fields[i]
        if f[0] in ("text", "email", "tel", "date", "number", "time", "select") and i + 1 < len(fields) \
                and fields[i + 1][0] in ("text", "email", "tel", "date", "number", "time", "select") and f[0] != "select-wide":
            rows.append('<div class="pair">%s%s</div>' % (field_html(f), field_html(fields[i + 1])))
            i += 2
        else:
            rows.append(field_html(f))
            i += 1
    note = '<p class="form-note">%s</p>' % s["note"] if s.get("note") else ""
    action = site.form_action(s.get("thanks", "message"))
    return ('%s\n    <form class="form" action="%s" method="get">%s<button class="btn" type="submit">%s</button>%s</form>'
            % (FORM_NOTE.format(action=action), action, "".join(rows), s["button"], note))


def render_form(site, s):
    site.blocks.add("form")
    return section("%s\n    %s" % (head(s), form_html(site, s)), s)


def render_contact(site, s):
    site.blocks.update({"form", "contact"})
    c = site.content["contact"]
    details = ['<dl class="details">']
    details.append("<dt>%s</dt><dd>%s</dd>" % (c.get("title", "Address"), "<br>".join(c["address"])))
    if c["phone"]:
        details.append('<dt>Telephone</dt><dd><a href="tel:%s">%s</a></dd>' % (tel(c["phone"]), c["phone"]))
    details.append('<dt>Email</dt><dd><a href="mailto:%s">%s</a></dd>' % (c["email"], c["email"]))
    details.append("</dl>")
    hours = ""
    if s.get("hours"):
        rows = "".join('<tr><th scope="row">%s</th><td>%s</td></tr>' % row for row in s["hours"])
        hours = '<table class="hours"><caption>%s</caption><tbody>%s</tbody></table>' % (s.get("hours_title", "Opening hours"), rows)
    aside = "<div>%s%s%s</div>" % ("".join(details), hours, "<p>%s</p>" % s["aside"] if s.get("aside") else "")
    form = "<div><h2>%s</h2>%s</div>" % (s["form_title"], form_html(site, s))
    return section('    <div class="contact-grid">%s\n    %s</div>' % (aside, form), s)


def render_prose(site, s):
    paras = "".join(p if p.startswith("<") else "<p>%s</p>" % p for p in s["paragraphs"])
    title = "<h2>%s</h2>" % s["title"] if s.get("title") else ""
    if s.get("picture"):
        size = s.get("size", "square")
        img = site.picture(s["picture"][0], s["picture"][1], size)
        flip = " flip" if s.get("flip") else ""
        return section('    <div class="split%s"><div class="prose">%s%s</div>\n    %s\n    %s</div>'
                       % (flip, title, paras, picture_note(size), img), s)
    return section('    <div class="prose">%s%s</div>' % (title, paras), s)


def render_posts(site, s):
    site.blocks.add("posts")
    items = []
    pictured = [post for post in s["items"] if post.get("picture")]
    for post in s["items"]:
        img = site.picture(post["picture"][0], post["picture"][1], "card") if post.get("picture") else ""
        link = '<a href="%s">%s</a>' % (post["href"], post["title"])
        items.append('<li class="post%s">%s<div>%s<time datetime="%s">%s</time><p>%s</p></div></li>'
                     % ("" if img else " bare", img, item_heading(s, link), post["iso"], post["date"], post["excerpt"]))
    note = "\n    " + picture_note("card", len(pictured)) if pictured else ""
    return section('%s%s\n    <ul class="post-list">%s</ul>' % (head(s), note, "".join(items)), s)


def render_article(site, s):
    site.blocks.add("article")
    body = []
    for p in s["paragraphs"]:
        if isinstance(p, tuple):
            img = site.picture(p[0], p[1], "wide")
            body.append("%s<figure>%s<figcaption>%s</figcaption></figure>" % (picture_note("wide"), img, p[2]))
        else:
            body.append(p if p.startswith("<") else "<p>%s</p>" % p)
    byline = '<p class="byline">%s</p>' % s["byline"] if s.get("byline") else ""
    return ('<article class="article">\n  <div class="wrap"><div class="prose">%s%s</div></div>\n</article>'
            % (byline, "".join(body)))


def render_docs(site, s):
    site.blocks.add("docs")
    toc = "".join('<li><a href="#%s">%s</a></li>' % (anchor, title) for anchor, title, _ in s["parts"])
    parts = "".join('<section id="%s"><h2>%s</h2>%s</section>' % part for part in s["parts"])
    return ('<div class="wrap docs">\n  <nav class="toc" aria-label="On this page"><h2>On this page</h2><ul>%s</ul></nav>\n'
            '  <div class="prose">%s</div>\n</div>' % (toc, parts))


# The CV's arrangement follows the look's hero, so the four versions differ in
# layout as well as colour: a side column on the left or the right, the side
# lists in a row under the entries, or the entries in two columns.
CV_LAYOUTS = {"minimal": "cv-left", "band": "cv-right", "editorial": "cv-stack", "split": "cv-grid",
              "centred": "cv-stack", "overlay": "cv-right"}


def cv_portrait(look):
    """Whether a CV in this look shows its owner's portrait (the side-column layouts do)."""
    return CV_LAYOUTS[look["hero"]] in ("cv-left", "cv-right")


def render_cv(site, s):
    site.blocks.add("cv")
    layout = CV_LAYOUTS[site.look["hero"]]
    side = "".join("<section><h2>%s</h2><ul>%s</ul></section>" % (t, "".join("<li>%s</li>" % i for i in items)) for t, items in s["side"])
    blocks = []
    for title, entries in s["blocks"]:
        rows = "".join('<div class="cv-entry"><span class="when">%s</span><div><h3>%s</h3><p>%s</p></div></div>' % e for e in entries)
        blocks.append("<section>%s<h2>%s</h2>%s</section>" % ("", title, rows))
    portrait = ("%s\n  %s" % (PORTRAIT_NOTE, site.face(site.content["name"], "portrait"))
                if cv_portrait(site.look) else "")
    return ('<div class="wrap cv %s">\n  <aside class="cv-side">%s%s</aside>\n  <div class="cv-main">%s</div>\n</div>'
            % (layout, portrait, side, "".join(blocks)))


# The coming-soon page's arrangement, also from the look's hero.
LAUNCH_LAYOUTS = {"centred": "launch-centred", "split": "launch-split", "overlay": "launch-cover", "band": "launch-card",
                  "editorial": "launch-split", "minimal": "launch-centred"}


def render_launch(site, s):
    site.blocks.update({"launch", "form"})
    layout = LAUNCH_LAYOUTS[site.look["hero"]]
    site.blocks.add(layout)
    pic = s.get("picture")
    size = {"launch-split": "tall", "launch-cover": "banner", "launch-card": "wide"}.get(layout, "wide")
    img = site.picture(pic[0], pic[1], size, css_class="launch-pic", lazy=False) if pic else ""
    eyebrow = '<span class="eyebrow">%s</span>' % s["eyebrow"] if s.get("eyebrow") else ""
    when = '<p class="opening">%s</p>' % s["opening"] if s.get("opening") else ""
    action = site.form_action("subscribe")
    form = ('%s\n  <form class="inline-form" action="%s" method="get"><label class="visually-hidden" for="f-email">Email address</label>'
            '<input id="f-email" name="email" type="email" autocomplete="email" placeholder="you@example.org" required>'
            '<button class="btn" type="submit">%s</button></form><p class="form-note">%s</p>'
            % (FORM_NOTE.format(action=action), action, s["button"], s["note"]))
    text = '<div class="launch-text">%s<h1>%s</h1><p class="lead">%s</p>%s\n  %s</div>' % (
        eyebrow, keep_together(s["title"]), s["lead"], when, form)
    figure = '%s\n  <div class="launch-figure">%s</div>' % (picture_note(size), img) if img else ""
    return '<section class="launch %s">\n  <div class="wrap launch-grid">%s\n  %s</div>\n</section>' % (layout, text, figure)


RENDERERS = {
    "hero": render_hero, "page_head": render_page_head, "features": render_features, "cards": render_cards,
    "priced": render_priced, "gallery": render_gallery, "quotes": render_quotes, "people": render_people,
    "timeline": render_timeline, "table": render_table, "stats": render_stats, "faq": render_faq, "cta": render_cta,
    "form": render_form, "contact": render_contact, "prose": render_prose, "posts": render_posts,
    "article": render_article, "docs": render_docs, "cv": render_cv, "launch": render_launch,
    "testimonial": render_testimonial, "location": render_location, "notice": render_notice,
}


def render_page(site, page):
    sections = []
    for kind, content_of_section in page["sections"]:
        sections.append(RENDERERS[kind](site, content_of_section))
    if site.look.get("header") == "centred":
        site.blocks.add("header-centred")
    if site.look.get("header") == "side":
        site.blocks.add("header-side")
    body_class = "hd-%s" % site.look.get("header", "bar")
    title = site.content["name"] if page["file"] == "home" else "%s – %s" % (page["nav"], site.content["name"])
    if page["file"] == "home":
        title = "%s – %s" % (site.content["name"], site.content["tagline"])
    return PAGE.format(title=title, description=esc(page.get("description") or site.content["description"]),
                       body_class=body_class, header=render_header(site, page), main="\n".join(sections),
                       footer=render_footer(site))
