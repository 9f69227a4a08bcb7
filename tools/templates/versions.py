"""What makes the four versions of a kind four businesses: their own words.

kinds.py writes each kind once; VERSIONS (versions_copy.py) gives every version
its own headline, business details, testimonials, staff, prices and a home
page section the other versions lack. apply() lays one version over the kind's
content:
  sub          [(old, new)] replaced in every text of the site, first
  prices       factor for every £ amount (rounded to how shops price)
  tagline, description (with %s for the name), blurb, small_print
  contact      (address lines, phone, email)
  hero         fields of the home hero (or launch block) to replace
  quotes       items of the first quotes section
  people       items of the first people section
  cards        items of the first cards section
  cv           fields of the CV section
  extra        [(position, section)] inserted into the home page
  drop         section kinds left off the home page
  sections     {(page file, section kind): {field: value}} fields of the first
               section of that kind on that page ("home" is the home page),
               for inner pages whose words must be the version's own
  pages        {page file: [sections]} every section of an inner page, head included
"""
import re

from versions_copy import HEADINGS, VERSIONS


def _money(match, factor):
    text = match.group(1)
    value = float(text.replace(",", "")) * factor
    if "." in text:
        return "£%.2f" % (round(value * 10) / 10)
    if value < 100:
        rounded = round(value)
    elif value < 1000:
        rounded = round(value / 5) * 5
    else:
        rounded = round(value / 50) * 50
    return "£{:,}".format(int(rounded))


def _walk(value, change):
    if isinstance(value, str):
        return change(value)
    if isinstance(value, list):
        return [_walk(v, change) for v in value]
    if isinstance(value, tuple):
        return tuple(_walk(v, change) for v in value)
    if isinstance(value, dict):
        return {k: (v if k in ("file", "href") else _walk(v, change)) for k, v in value.items()}
    return value


def _first(content, kind):
    for pg in content["pages"]:
        for k, section in pg["sections"]:
            if k == kind:
                return section
    return None


def _page(content, file, kind, version):
    for pg in content["pages"]:
        if pg["file"] == file:
            return pg
    raise ValueError("%s version %d: no page %s" % (kind, version + 1, file))


def apply(content, kind, version):
    changes = VERSIONS.get(kind, [{}] * 4)[version]
    subs = list(changes.get("sub", []))
    if version:
        subs += [(old, news[version - 1]) for old, *news in HEADINGS.get(kind, [])]
    factor = changes.get("prices", 1.0)

    unused = {old for old, _ in subs}

    def change(text):
        for old, new in subs:
            if old in text:
                unused.discard(old)
                text = text.replace(old, new)
        if factor != 1.0:
            text = re.sub(r"£(\d[\d,]*(?:\.\d\d)?)", lambda m: _money(m, factor), text)
        return text
    if subs or factor != 1.0:
        content.update(_walk({k: v for k, v in content.items() if k != "name"}, change))
    if unused:
        raise ValueError("%s version %d: nothing to replace for %s" % (kind, version + 1, ", ".join(sorted(unused))))
    name = content["name"]
    for key in ("tagline", "blurb", "small_print"):
        if key in changes:
            content[key] = changes[key]
    if "description" in changes:
        content["description"] = changes["description"].replace("%s", name)
    if "contact" in changes:
        address, phone, email = changes["contact"]
        content["contact"].update(address=address, phone=phone, email=email)
    home = content["pages"][0]["sections"]
    for k, section in home:
        if k in ("hero", "launch") and "hero" in changes:
            section.update(changes["hero"])
            break
    for key in ("quotes", "people", "cards"):
        if key in changes:
            _first(content, key)["items"] = changes[key]
    if "cv" in changes:
        _first(content, "cv").update(changes["cv"])
    for (file, section_kind), fields in changes.get("sections", {}).items():
        found = [s for k, s in _page(content, file, kind, version)["sections"] if k == section_kind]
        if not found:
            raise ValueError("%s version %d: no %s section on %s" % (kind, version + 1, section_kind, file))
        found[0].update(fields)
    for file, sections in changes.get("pages", {}).items():
        _page(content, file, kind, version)["sections"] = sections
    if changes.get("drop"):
        home[:] = [(k, s) for k, s in home if k not in changes["drop"]]
    for position, extra in changes.get("extra", []):
        home.insert(min(position, len(home)), extra)
    return content
