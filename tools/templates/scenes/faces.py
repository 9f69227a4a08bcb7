"""How each named person in the templates is modelled for their portrait: skin, hair
and what they wear, so a team reads as the people its names and roles describe.

Plain Python, shared by the render script (which builds the figure) and the
manifest (which names the file); the clothes take the site's own colours.
"""
import re

SKIN = {"fair": "#f3cdb2", "light": "#e9b993", "medium": "#cf9a6f", "olive": "#b98459",
        "brown": "#91603f", "deep": "#5f3b28"}
HAIR = {"black": "#1c1613", "dark": "#3a2619", "brown": "#6b4428", "auburn": "#8c3f20", "ginger": "#b8642e",
        "blonde": "#d0ac6c", "grey": "#a8a5a1", "white": "#e2dfda"}
STYLES = {"short", "crop", "bald", "curly", "bob", "long", "bun", "ponytail"}
NECKS = ("crew", "collar", "plain")
GLASSES = "#2b2522"

# name: "skin style hair [glasses] [beard]"
FACES = {
    "Helen Marsh": "fair bob grey glasses",
    "David Osei": "deep crop black",
    "Sofia Brennan": "light long auburn",
    "Gemma Rowe": "fair bob blonde",
    "Callum Reid": "fair short ginger beard",
    "Aisha Khan": "olive long black",
    "Philippa Grant": "fair bun white glasses",
    "Martin Achebe": "deep bald black glasses",
    "Lucy Fenwick": "light ponytail brown",
    "Niall Quinn": "fair short dark",
    "Hannah Wu": "light bob black",
    "Maya Lund": "fair long blonde",
    "Ollie Grant": "light curly brown",
    "Rosa Ibe": "brown curly black",
    "Isla Baird": "fair bun ginger",
    "Tomasz Nowak": "fair short blonde beard",
    "Kemi Adeyemi": "deep bun black",
    "Jo Pritchard": "light bob grey",
    "Amir Haddad": "olive short black beard",
    "Elena Rossi": "medium long dark",
    "Megan Price": "fair long brown",
    "Dylan Morgan": "light short dark glasses",
    "Sara Lewis": "light ponytail blonde",
    "Nadia Rahman": "medium long black glasses",
    "Joe Whitaker": "fair short brown beard",
    "Will Harcourt": "fair short blonde",
    "Nia Osei": "deep curly black",
    "Jordan Bailey": "brown crop black",
    "Priya Mistry": "medium ponytail black",
    "Hattie Cole": "fair bob auburn",
    "Ben Mayhew": "light curly dark glasses",
    "Dr Ruth Abara": "deep bob black glasses",
    "Gareth Price": "fair bald grey beard",
    "Lin Chen": "light bun black",
    "Dr Ama Boateng": "deep curly black",
    "Rob Ellery": "fair short grey glasses",
    "Sian Howells": "fair ponytail brown",
    "Dr Nell Harrow": "fair bob white glasses",
    "Tom Aldous": "light short brown beard",
    "Priya Nair": "medium long black",
    "Megan Pryce": "fair ponytail ginger",
    "Dafydd Rees": "light short dark beard",
    "Dr Sara Lloyd": "fair long brown",
    "Dr Aisha Patel": "medium long black",
    "Dr Mark Evans": "fair short brown glasses",
    "Jo Hughes": "fair ponytail blonde",
    "Dr Chidi Okafor": "deep crop black glasses",
    "Dr Rachel Green": "fair bob brown",
    "Tasha Bell": "brown bun black",
    "Dr Sophie Laurent": "light bun brown glasses",
    "Dr James Oduya": "deep bald black beard",
    "Mina Farah": "olive long dark",
    "Dr Hannah Moss": "fair long blonde glasses",
    "Dr Ravi Shah": "medium short black",
    "Jen Walsh": "fair bob ginger",
    "Margaret Ellis": "fair bob white glasses",
    "Kwame Asante": "deep short black glasses",
    "Beth Morgan": "light ponytail brown",
    "Marcia Grant": "brown bun grey glasses",
    "Imran Qureshi": "olive short black beard",
    "Jess Lowe": "fair curly auburn",
    "Ann Pritchard": "fair bob grey",
    "Tom Evans": "fair bald grey glasses",
    "Rosa Lind": "fair long blonde",
    "Peter Wade": "fair short white beard",
    "Joy Mensah": "deep bob black",
    "Luke Barnes": "light short brown",
    "Isla MacLeod": "fair long auburn",
    "Rhona Campbell": "fair bob dark glasses",
    "Eilidh Fraser": "fair ponytail ginger",
    "Morven Reid": "light bun brown",
    # those quoted, with a pair for a couple or a family
    "A sceptical uncle": "fair bald grey glasses beard",
    "Aisha, solicitor": "olive long black",
    "Amira, Glasgow": "olive bun dark",
    "Anna Whitley, York": "fair bob blonde",
    "Asha and Dan, married 2024": "medium long black + fair short brown",
    "Becky and Sean, Shrewsbury": "fair ponytail blonde + light short dark beard",
    "Beth Nolan, Quayside Coffee": "fair bun auburn",
    "Claire, mum of three, Chester": "fair bob brown",
    "Conor Boyd, Boyd Oatcakes": "fair short ginger beard",
    "Dave, Todmorden": "light bald grey glasses",
    "David Okoro, Acomb": "deep short black",
    "Dev, Leicester": "medium short black",
    "Ellie and Ben, married 2024": "fair long brown + light short blonde",
    "English student": "olive ponytail black",
    "Gareth, Swansea": "fair short dark beard",
    "Graham Lowe, Lowe Engineering": "fair bald white glasses",
    "Guest review, 2024": "light bob brown",
    "Guest review, 2025": "brown short black glasses",
    "Guest, 2024": "fair long auburn",
    "Guest, 2025": "medium bun black",
    "Gwen, Llanbadarn": "fair bob white glasses",
    "Hannah Rees, Cheltenham": "fair ponytail brown",
    "Hannah, Sleights": "light long blonde",
    "Hollie, Wigan": "fair bun blonde",
    "Italian student": "light short brown glasses",
    "Japanese student": "fair bob grey",
    "Jess, Norwich": "light curly auburn",
    "Joe Mallory, Leckhampton": "fair short brown",
    "Leanne, Paisley": "fair long ginger",
    "Lou Brennan, Kemptown": "light crop dark",
    "Mel, Coventry": "brown bob black",
    "Mia Kaur, Hove": "medium long black",
    "Mo, Bradford": "olive short black beard",
    "Member since 2015": "fair bald grey",
    "Member since 2018": "light short brown",
    "Member since 2020": "deep crop black",
    "Member since 2021": "fair ponytail blonde",
    "Member since 2023": "medium short dark glasses",
    "Member since 2024": "light bun auburn",
    "Niamh and Joel, eloped 2025": "fair long ginger + light short dark beard",
    "Nkechi, Luton": "deep bun black",
    "Office manager, Ancoats": "light bob dark glasses",
    "Online safety student": "fair bob white glasses",
    "Parent, member since 2019": "light long brown",
    "Priya Shah, Shah Logistics": "medium bun black glasses",
    "Rhiannon Pugh, Pugh Brothers Hauliers": "fair long dark",
    "Ruth Kerr, Kerr Valves": "fair bob grey glasses",
    "Ruth, Dundee": "fair curly ginger",
    "Sam Iqbal, The Ship Inn, Alnmouth": "olive short black beard",
    "Sam, Cardiff": "light crop brown",
    "Sewing student": "fair bun white glasses",
    "Sophie, Hove": "light ponytail brown",
    "Spanish student": "light short grey",
    "Tablet student": "fair bob white",
    "The Morgans, Ludlow": "fair bob brown + fair short grey",
    "The Okafors": "deep bun black + deep short black",
    "Tom Hale, Hale and Daughters Joinery": "fair short grey beard",
    "Watercolour student": "fair long white glasses",
}


def slug(name):
    return re.sub(r"[^a-z0-9]+", "-", name.lower()).strip("-")


def slot(name):
    return "face-" + slug(name)


def sitting(name, clothes, index):
    """The figures of one portrait (two for a couple); index, the portrait's place on its page, varies the
    necklines, and clothes gives each figure's top in turn."""
    if name not in FACES:
        raise KeyError("no face for %s: add one to scenes/faces.py" % name)
    figures = []
    for i, described in enumerate(FACES[name].split(" + ")):
        words = described.split()
        skin, style, hair = words[:3]
        if skin not in SKIN or style not in STYLES or hair not in HAIR:
            raise KeyError("%s: %r is not skin, style and hair" % (name, described))
        figures.append(dict(skin=SKIN[skin], hair=style, hair_colour=HAIR[hair], clothes=clothes[i % len(clothes)],
                            neck=NECKS[(index + i) % len(NECKS)] if "beard" not in words else "collar", collar="#f4f1ea",
                            glasses=GLASSES if "glasses" in words else "", beard="beard" in words))
    return figures


def people(content, cv_portrait=True):
    """The people a site shows with a portrait, in page order: each team member, each person quoted with
    a face, and a CV's owner where the CV's layout has room for one."""
    found = []
    for page in content["pages"]:
        for kind, section in page["sections"]:
            if kind == "people":
                found += [item[0] for item in section["items"]]
            elif kind == "quotes":
                found += [who for _, who, portrait in section["items"] if portrait]
            elif kind == "cv" and cv_portrait:
                found.append(content["name"])
    return list(dict.fromkeys(found))
