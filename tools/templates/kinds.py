"""The 27 kinds of site, each with its pages, words and four looks.

KINDS is in browsing order: three related kinds form a block, and a block
holds the four looks of each of its kinds interleaved (A1 B1 C1 A2 B2 C2 ...),
so neighbours in the chooser are different kinds while the versions of one
kind sit three entries apart.

All copy is British English; prices are in pounds; telephone numbers are from
the range Ofcom keeps for drama (01632 960xxx); addresses are made up; mail
goes to example.org. Every kind returns content for a site name, so the four
versions of a kind are four businesses, not one business recoloured.

A picture here names what its slot shows ("scissors"); the generator puts in
the render that the version's plan (scenes/plan.py) gives that slot, with the
render's own alt text, and refuses a slot that has none.
"""
from looks import look

def contact(address, phone, email, title="Visit us"):
    return dict(address=address, phone=phone, email=email, title=title)


def page(file, nav, sections, description=None, hidden=False):
    return dict(file=file, nav=nav, sections=sections, description=description, hidden=hidden)


def head(title, intro=None):
    return ("page_head", dict(title=title, intro=intro))


CONTACT_FIELDS = [("text", "Your name", "name"), ("email", "Email address", "email"),
                  ("textarea", "Your message", "message")]


# ---------------------------------------------------------------- block 1: business

def consulting(name, v):
    return dict(
        name=name, tagline="Practical advice for growing businesses",
        description="%s helps small and medium-sized businesses plan, finance and grow." % name,
        blurb="Independent advice on strategy, finance and operations for owner-run businesses.",
        contact=contact(["Second floor, 8 Wharf Street", "Leeds LS2 7EQ"], "01632 960 214", "hello@example.org", "Office"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Business advisers", title="Clear plans for owner-run businesses",
                              lead="We help you see where the money goes, decide what to do next and get it done – without a hundred-page report.",
                              actions=[("Book a free first call", "contact.htm"), ("What we do", "services.htm")],
                              picture=(["handshake", "lightbulb"], "Illustration of two people shaking hands beside a glowing light bulb"),
                              caption="Every engagement starts with a conversation.")),
                ("stats", dict(title="What changed for our clients", items=[("140+", "businesses advised"), ("18%", "average cost saving"),
                                                                             ("9 in 10", "clients come back"), ("12", "years in practice")])),
                ("features", dict(title="How we help", intro="Three ways to work with us, from a single day to a year alongside your team.",
                                  alt=True, items=[
                                      ("Strategy days", "A focused day with your leadership team that ends in a one-page plan everyone agrees on."),
                                      ("Finance health check", "Cash flow, pricing and margins reviewed, with the three changes that matter most."),
                                      ("Part-time director", "An experienced operations or finance director for one or two days a week.")])),
                ("quotes", dict(title="What clients say", items=[
                    ("They found £40,000 a year we did not know we were losing, in the first month.", "Priya Shah, Shah Logistics", "person-4"),
                    ("The plan fits on one page and the whole team actually uses it.", "Tom Hale, Hale and Daughters Joinery", "person-3")])),
                ("cta", dict(title="Not sure where to start?", text="A free 30-minute call is usually enough to know whether we can help.",
                             button="Book a call", href="contact.htm")),
            ]),
            page("services.htm", "Services", [
                head("Services and fees", "Fixed prices agreed before we start. No hourly meter running."),
                ("cards", dict(items=[
                    dict(title="Strategy day", text="Preparation, one facilitated day and a written one-page plan.", facts=["1 day", "Up to 8 people"], price="£1,800", button="Enquire", href="contact.htm"),
                    dict(title="Finance health check", text="Accounts, pricing and cash flow reviewed; findings presented in person.", facts=["2 weeks", "Report and workshop"], price="£2,400", button="Enquire", href="contact.htm"),
                    dict(title="Part-time director", text="Hands-on leadership for finance or operations, on a rolling monthly agreement.", facts=["1–2 days a week", "Three months minimum"], price="from £3,200 a month", button="Enquire", href="contact.htm")])),
                ("faq", dict(title="Common questions", alt=True, items=[
                    ("Do you work outside Yorkshire?", "Yes. Most work happens on video calls, and we travel anywhere in the UK for workshops."),
                    ("Are you regulated to give financial advice?", "We advise on running a business, not on investments or pensions, so we do not need to be."),
                    ("How soon can you start?", "Usually within two weeks of our first call.")])),
            ]),
            page("about.htm", "About", [
                head("About us", "A small team of former finance directors and operations managers."),
                ("people", dict(items=[
                    ("Helen Marsh", "Founder, finance", "person-7", "Twenty years as finance director of manufacturing firms."),
                    ("David Osei", "Operations", "person-3", "Ran warehouses and delivery fleets before turning adviser."),
                    ("Sofia Brennan", "Strategy", "person-5", "Helps leadership teams agree on what matters most.")])),
                ("prose", dict(title="How we work", alt=True, paragraphs=[
                    "We take on only as many clients as we can serve well, so you always deal with the person you met first.",
                    "Every recommendation comes with the numbers behind it and a plan for who does what by when."])),
            ]),
            page("contact.htm", "Contact", [
                head("Book a free first call", "Tell us a little about your business and we will reply within one working day."),
                ("contact", dict(form_title="Send us a message", button="Send message",
                                 fields=[("text", "Your name", "name"), ("text", "Business name", "business"), ("email", "Email address", "email"),
                                         ("tel", "Telephone", "tel"), ("textarea", "What would you like help with?", "message")],
                                 hours=[("Monday to Thursday", "8.30am – 5.30pm"), ("Friday", "8.30am – 4pm")],
                                 note="We use your details only to reply to you.")),
            ]),
        ])


def agency(name, v):
    return dict(
        name=name, tagline="Brand, web and campaign design",
        description="%s is a small creative studio for brands, websites and campaigns." % name,
        blurb="A creative studio of eight people making brands, websites and campaigns that people remember.",
        contact=contact(["Unit 4, The Old Print Works", "Bristol BS2 0QR"], "01632 960 377", "studio@example.org", "Studio"),
        pages=[
            page("home", "Studio", [
                ("hero", dict(eyebrow="Creative studio", title="Ideas that make people stop scrolling",
                              lead="We design brands, websites and campaigns for companies with something worth saying.",
                              actions=[("See our work", "work.htm"), ("Start a project", "contact.htm")],
                              picture=(["megaphone", "rocket"], "Illustration of a megaphone and a rocket taking off"),
                              caption="Shapes and colours from a start-up’s launch campaign.")),
                ("showcase", dict(title="Recent work", source="work.htm", count=4, more=("See all our work", "work.htm"))),
                ("features", dict(alt=True, title="What we do", items=[
                    ("Brand identity", "Names, logos and the rules that keep them consistent."),
                    ("Websites", "Fast, accessible sites your team can update without us."),
                    ("Campaigns", "Launches, posters and social films with one clear idea.")])),
                ("stats", dict(title="Eight people, twelve years", items=[("60+", "brands launched"), ("14", "design awards"),
                                                                                      ("95%", "projects on time"), ("8", "people in the studio")])),
                ("cta", dict(title="Have a project in mind?", text="Tell us what you are planning and we will send ideas, a timeline and a price within a week.",
                             button="Start a project", href="contact.htm")),
            ]),
            page("work.htm", "Work", [
                head("Selected work", "A few recent projects. Ask us for the full case studies."),
                ("gallery", dict(items=[
                    (["lightbulb"], "", "Bright Sparks – energy advice brand"),
                    (["rocket"], "", "Lift – app launch posters"),
                    (["bicycle"], "", "Spoke and Chain – shop website"),
                    (["coffee"], "", "Roast Lane – coffee packaging"),
                    (["coffee"], "", "Hillside Tea – tea caddies"),
                    (["coffee"], "", "Loud Records – gig posters")])),
            ]),
            page("about.htm", "About", [
                head("About the studio", "Founded in 2013 by two designers who wanted to do fewer, better projects."),
                ("prose", dict(title="How a project runs", paragraphs=[
                    "Every project starts with a workshop where we listen more than we talk.",
                    "We then show one strong idea, not ten weak ones, and refine it with you until it is right."])),
                ("people", dict(alt=True, items=[
                    ("Maya Lund", "Creative director", "person-4", "Leads every first workshop."),
                    ("Ollie Grant", "Design lead", "person-6", "Type, colour and print."),
                    ("Rosa Ibe", "Developer", "person-1", "Builds the websites we design.")])),
            ]),
            page("contact.htm", "Contact", [
                head("Start a project", "A few details help us reply with something useful."),
                ("contact", dict(form_title="Tell us about your project", button="Send brief",
                                 fields=[("text", "Your name", "name"), ("email", "Email address", "email"),
                                         ("select", "Budget", "budget", ["Under £5,000", "£5,000 – £15,000", "£15,000 – £40,000", "Over £40,000"]),
                                         ("date", "Ideal launch date", "launch"), ("textarea", "What are you planning?", "message")],
                                 aside="Prefer to talk? Call the studio on weekdays between 9am and 6pm.")),
            ]),
        ])


def app(name, v):
    return dict(
        name=name, tagline="The shared shopping list for busy households",
        description="%s is a shared shopping and meal-planning app for households." % name,
        blurb="A shared shopping list and meal planner for households, on phone and computer.",
        contact=contact(["14 Canal Yard", "Manchester M1 2HZ"], "01632 960 511", "support@example.org", "Company"),
        pages=[
            page("home", "Product", [
                ("hero", dict(eyebrow="For phone and computer", title="One list for the whole household",
                              lead="Plan meals, share the shopping list and never buy a third jar of cumin again.",
                              actions=[("Try it free", "pricing.htm"), ("See features", "features.htm")],
                              picture=(["laptop", "coffee"], "Illustration of a laptop beside a cup of coffee"),
                              caption="Plans sync between every device in the house.")),
                ("features", dict(title="Why households switch", centre=True, items=[
                    ("Shared in real time", "Add milk on the bus; it appears on everyone’s list before they reach the shop."),
                    ("Meals to lists", "Pick the week’s meals and the ingredients land on the list, grouped by aisle."),
                    ("Private by default", "No adverts and no selling of data. Your list is yours.")])),
                ("quotes", dict(alt=True, title="Loved by 40,000 households", items=[
                    ("We stopped arguing about who forgot the bread.", "Jess, Norwich", "person-8"),
                    ("Meal planning went from an hour to ten minutes.", "Sam, Cardiff", "person-2"),
                    ("Simple enough for my dad to use.", "Amira, Glasgow", "person-4")])),
                ("cta", dict(title="Free for one household list", text="Upgrade only if you want meal plans and more lists.", button="See pricing", href="pricing.htm")),
            ]),
            page("features.htm", "Features", [
                head("Features", "Everything you need to plan, share and shop."),
                ("prose", dict(title="Meal plans that write the list", picture=(["pancakes"], "A stack of pancakes with berries"),
                               paragraphs=["Choose recipes for the week and the app adds every ingredient, merging duplicates.",
                                           "Tell it what is already in the cupboard and it leaves those off."])),
                ("prose", dict(title="Aisles in the right order", alt=True, flip=True, picture=(["bread"], "A loaf of bread"),
                               paragraphs=["Sort your list by the layout of your usual shop.", "Tick things off with one tap, even offline."])),
            ]),
            page("pricing.htm", "Pricing", [
                head("Pricing", "Start free. Upgrade when your household needs more."),
                ("cards", dict(items=[
                    dict(title="Free", text="One shared list for up to four people.", facts=["1 list", "4 people"], price="Free", button="Get started", href="contact.htm"),
                    dict(title="Household", tag="Most popular", text="Meal plans, recipes and unlimited lists.", facts=["Unlimited lists", "8 people"], price="£2.99 a month", button="Start trial", href="contact.htm"),
                    dict(title="Family and friends", text="Everything in Household for up to five homes.", facts=["5 households", "Priority help"], price="£6.99 a month", button="Start trial", href="contact.htm")])),
                ("faq", dict(title="Questions", alt=True, items=[
                    ("Can I cancel at any time?", "Yes. Plans run month to month and you keep your lists on the free plan."),
                    ("Does it work offline?", "Yes. Changes sync as soon as you are back online.")])),
            ]),
            page("contact.htm", "Help", [
                head("Help and contact", "Most answers are in our guides; for anything else, write to us."),
                ("contact", dict(form_title="Ask the support team", button="Send question", fields=CONTACT_FIELDS,
                                 hours=[("Monday to Friday", "9am – 6pm"), ("Weekends", "Email only")], hours_title="Support hours")),
            ]),
        ])


# ---------------------------------------------------------------- block 2: food and stays

def restaurant(name, v):
    return dict(
        name=name, tagline="Seasonal kitchen and wine bar",
        description="%s: seasonal cooking, local produce and a short wine list. Open Tuesday to Sunday." % name,
        blurb="Seasonal cooking from local farms, bread baked every morning and wines from small growers.",
        contact=contact(["27 Market Street", "Ludlow SY8 1AL"], "01632 960 128", "table@example.org"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Seasonal kitchen · wine bar", title="Honest food from the fields around us",
                              lead="A short menu that changes with the market, bread baked every morning and wines from small growers.",
                              actions=[("Book a table", "book.htm"), ("Today’s menu", "menu.htm")],
                              picture=(["plate", "wine-glass"], "Illustration of a dinner plate beside a glass of red wine"),
                              caption="Tasting menu, Friday and Saturday evenings.")),
                ("prose", dict(title="Our kitchen", picture=(["plate"], "A crate of vegetables from the market"), paragraphs=[
                    "We buy from a dozen farms within thirty miles and write the menu each morning once we see what has arrived.",
                    "Weekend brunch brings buttermilk pancakes, local bacon and the best coffee in town."])),
                ("gallery", dict(title="From the kitchen", alt=True, items=[
                    (["bread"], "A crusty loaf", "Sourdough, baked at six"),
                    (["wine-corks"], "A bottle of wine", "Wines from small growers"),
                    (["plate"], "A slice of tart", "Brown butter tart")])),
                ("cta", dict(title="Book a table", text="Tables for up to eight online; larger groups, please call.", button="Book now", href="book.htm")),
            ]),
            page("menu.htm", "Menu", [
                head("This week’s menu", "Prices include VAT. Please tell us about allergies – most dishes can be adapted."),
                ("priced", dict(groups=[
                    ("Starters", [("Roasted beetroot, goat’s curd, hazelnuts", "£8.50", "Vegetarian"), ("Chilled pea soup, mint oil", "£7", "Vegan, gluten free"),
                                  ("Smoked trout, pickled cucumber, rye", "£9.50", "From the river farm")]),
                    ("Mains", [("Lamb rump, white beans, salsa verde", "£22", "Gluten free"), ("Wild mushroom risotto, aged parmesan", "£17", "Vegetarian"),
                               ("Hake, brown shrimp butter, samphire", "£21", "Line caught")]),
                    ("Puddings", [("Brown butter tart, crème fraîche", "£7.50"), ("Rhubarb fool, ginger biscuit", "£7")]),
                    ("To drink", [("House red or white, glass", "£6.50"), ("Local cider, pint", "£5"), ("Elderflower pressé", "£3.50")])])),
            ]),
            page("book.htm", "Book", [
                head("Book a table", "We hold tables for fifteen minutes. For eight or more, please call us."),
                ("contact", dict(thanks="booking", form_title="Your booking", button="Request booking",
                                 fields=[("text", "Your name", "name"), ("tel", "Telephone", "tel"), ("date", "Date", "date"), ("time", "Time", "time"),
                                         ("number", "Number of guests", "guests"), ("email", "Email address", "email"),
                                         ("textarea-optional", "Allergies or requests (optional)", "notes")],
                                 hours=[("Tuesday to Thursday", "12 – 2.30pm, 6 – 9.30pm"), ("Friday and Saturday", "12 – 3pm, 6 – 10pm"),
                                        ("Sunday", "12 – 4pm"), ("Monday", "Closed")],
                                 note="We confirm every booking by email within a few hours.")),
            ]),
        ])


def bakery(name, v):
    return dict(
        name=name, tagline="Bakery and coffee house",
        description="%s bakes sourdough, pastries and celebration cakes, with coffee all day." % name,
        blurb="Sourdough, pastries and celebration cakes, baked by hand every morning since 2016.",
        contact=contact(["5 Church Row", "Whitby YO21 3PT"], "01632 960 402", "bake@example.org", "Find us"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Baked at dawn", title="Warm bread and good coffee, every morning",
                              lead="Come for a croissant, stay for a second cup. Everything on our counter was baked here today.",
                              actions=[("See what we bake", "bakes.htm"), ("Order a cake", "order.htm")],
                              picture=(["croissant", "coffee"], "Illustration of a golden croissant beside a cup of coffee"),
                              caption="Butter croissants from 7am.")),
                ("features", dict(title="On the counter today", items=[
                    ("Country sourdough", "Slow-proved for 36 hours.", "bread", "A crusty loaf of bread"),
                    ("Butter croissants", "Laminated by hand.", "croissant", "A golden croissant"),
                    ("Celebration cakes", "Made to order.", "cake-pink", "A pink layered cake")])),
                ("quotes", dict(alt=True, items=[("The best sourdough on the coast, and the queue is worth it.", "Local guide, 2024", None),
                                                 ("They made our daughter’s birthday cake look like a unicorn. She cried with joy.", "Hannah, Sleights", "person-8")])),
                ("cta", dict(title="Cakes for every occasion", text="Birthdays, weddings and Tuesdays. Order three days ahead.", button="Order a cake", href="order.htm")),
            ]),
            page("bakes.htm", "Our bakes", [
                head("Our bakes and prices", "Everything is baked on site. Ask us about allergens."),
                ("priced", dict(groups=[
                    ("Bread", [("Country sourdough", "£4.20", "800 g loaf"), ("Seeded rye", "£4.50"), ("Milk loaf", "£3.20")]),
                    ("Pastries", [("Butter croissant", "£2.10"), ("Pain au chocolat", "£2.40"), ("Cardamom bun", "£2.60")]),
                    ("Cakes by the slice", [("Lemon drizzle", "£3.20"), ("Raspberry sponge", "£3.50", "Vegan on Saturdays")]),
                    ("Coffee and tea", [("Flat white", "£3.10"), ("Filter coffee", "£2.60"), ("Pot of tea", "£2.80")])])),
            ]),
            page("order.htm", "Order a cake", [
                head("Order a celebration cake", "Please order at least three days before you need it."),
                ("contact", dict(thanks="order", form_title="Your cake", button="Send order",
                                 fields=[("text", "Your name", "name"), ("tel", "Telephone", "tel"),
                                         ("select", "Size", "size", ["6 inch (8 slices)", "8 inch (14 slices)", "10 inch (24 slices)"]),
                                         ("date", "Collection date", "date"), ("email", "Email address", "email"),
                                         ("textarea", "Flavour, message and decoration", "message")],
                                 hours=[("Tuesday to Friday", "7am – 4pm"), ("Saturday", "7am – 3pm"), ("Sunday", "8am – 1pm"), ("Monday", "Closed")],
                                 note="We call to confirm the price before we bake.")),
            ]),
        ])


def hotel(name, v):
    return dict(
        name=name, tagline="Bed and breakfast by the sea",
        description="%s is a six-room bed and breakfast a short walk from the harbour." % name,
        blurb="Six quiet rooms, breakfasts worth getting up for and the harbour five minutes’ walk away.",
        contact=contact(["Harbour Hill", "St Ives TR26 1LP"], "01632 960 690", "stay@example.org", "Where we are"),
        pages=[
            page("home", "Welcome", [
                ("hero", dict(eyebrow="Bed and breakfast", title="Sea air, soft beds and a proper breakfast",
                              lead="Six rooms in a Victorian house above the harbour, run by the same family for twenty years.",
                              actions=[("Check availability", "book.htm"), ("See the rooms", "rooms.htm")],
                              picture=(["lighthouse", "cottage"], "Illustration of a red and white lighthouse beside a cottage"),
                              caption="Harbour View, made up and waiting for you.")),
                ("features", dict(title="Why guests come back", items=[
                    ("Breakfast until ten", "Local eggs, smoked fish and homemade granola."),
                    ("Quiet rooms", "Thick walls, good mattresses and no televisions unless you ask."),
                    ("Walks from the door", "The coast path starts at the end of our road.")])),
                ("quotes", dict(alt=True, items=[("The kind of place you want to keep to yourself.", "Guest review, 2024", "person-5"),
                                                 ("Breakfast alone is worth the trip.", "Guest review, 2025", "person-2")])),
            ]),
            page("rooms.htm", "Rooms", [
                head("Rooms and rates", "Prices are per room per night, breakfast included. Two nights minimum at weekends."),
                ("cards", dict(items=[
                    dict(title="Harbour View", picture=(["lighthouse"], ""), text="Double room with a bay window over the water.",
                         facts=["King-size bed", "Sleeps 2", "Shower room"], price="£145", button="Book", href="book.htm"),
                    dict(title="Garden Room", picture=(["flowerpot"], ""), text="Ground floor, opening onto the walled garden.",
                         facts=["Double bed", "Sleeps 2", "Step-free"], price="£120", button="Book", href="book.htm"),
                    dict(title="The Loft", picture=(["cottage"], ""), text="Top-floor family room under the eaves, with a glimpse of the sea.",
                         facts=["Double and a single", "Sleeps 3", "Bath"], price="£165", button="Book", href="book.htm")])),
                ("table", dict(title="Seasons", alt=True, head=["Season", "Dates", "Weekday", "Weekend"], numeric=(2, 3),
                               rows=[("Low", "November to March", "from £95", "from £110"), ("Mid", "April, May, October", "from £120", "from £135"),
                                     ("High", "June to September", "from £145", "from £175")])),
            ]),
            page("book.htm", "Book", [
                head("Check availability", "Send us your dates and we will reply with what is free within a few hours."),
                ("contact", dict(thanks="booking", form_title="Your stay", button="Check availability",
                                 fields=[("date", "Arrival", "arrival"), ("date", "Departure", "departure"),
                                         ("select", "Room", "room", ["Harbour View", "Garden Room", "The Loft", "Any room"]),
                                         ("number", "Guests", "guests"), ("text", "Your name", "name"), ("email", "Email address", "email"),
                                         ("textarea-optional", "Anything we should know? (optional)", "notes")],
                                 hours=[("Check-in", "3pm – 8pm"), ("Check-out", "by 10.30am")], hours_title="Arrival and departure",
                                 aside="Parking for four cars behind the house; please ask when you book.")),
            ]),
        ])


# ---------------------------------------------------------------- block 3: creative

def portfolio(name, v):
    return dict(
        name=name, tagline="Illustration and design",
        description="%s: illustration for books, packaging and editorial." % name,
        blurb="Freelance illustrator working on books, packaging and editorial pieces.",
        contact=contact(["Studio 12, Albion Mill", "Macclesfield SK11 6AZ"], "01632 960 733", "draw@example.org", "Studio"),
        pages=[
            page("home", "Work", [
                ("hero", dict(eyebrow="Illustrator", title="Pictures that tell the story before the words do",
                              lead="I draw for children’s books, packaging and magazines. Bright colour, clear shapes and a little mischief.",
                              actions=[("See the work", "#work"), ("Commission me", "contact.htm")],
                              picture=(["paints", "calligraphy"], "Illustration of paint tubes, a brush and a hand writing with a pen"),
                              caption="Work in progress on the studio desk.")),
                ("gallery", dict(id="work", title="Recent work", items=[
                    (["balloons"], "Three balloons", "Picture book cover"),
                    (["sunflowers"], "A bunch of sunflowers", "Seed packet series"),
                    (["gramophone"], "An old gramophone", "Record sleeve"),
                    (["bicycle"], "A bicycle", "Magazine feature"),
                    (["fruit-tree"], "A fruit tree", "Orchard poster"),
                    (["lighthouse"], "A lighthouse", "Travel guide map")])),
                ("quotes", dict(alt=True, items=[("Delivered early, and the characters made the whole team smile.", "Art director, children’s publisher", None),
                                                 ("Our seed packets sold out in a season.", "Owner, garden brand", None)])),
            ]),
            page("about.htm", "About", [
                head("About me", "Illustrator, printmaker and occasional teacher."),
                ("prose", dict(picture=(["person-7"], "Portrait illustration of the illustrator"), paragraphs=[
                    "I studied printmaking and still start most pictures with ink and paper before finishing on screen.",
                    "Clients include publishers, food brands and magazines. I take on six commissions at a time so each gets proper attention."])),
                ("timeline", dict(title="Milestones", alt=True, items=[("2025", "Picture book of the year shortlist", "For ‘The House at Moonrise’."),
                                                                     ("2022", "First solo exhibition", "Prints and sketches, Macclesfield."),
                                                                     ("2018", "Went freelance", "After six years in a design studio.")])),
            ]),
            page("contact.htm", "Commission", [
                head("Commission a picture", "Tell me what you need and when; I reply within two working days."),
                ("contact", dict(form_title="Your commission", button="Send enquiry",
                                 fields=[("text", "Your name", "name"), ("email", "Email address", "email"),
                                         ("select", "Kind of work", "kind", ["Book", "Packaging", "Editorial", "Something else"]),
                                         ("date", "Deadline", "deadline"), ("textarea", "About the project", "message")],
                                 aside="Day rates and licences are quoted per project.")),
            ]),
        ])


def photographer(name, v):
    return dict(
        name=name, tagline="Wedding and family photography",
        description="%s photographs weddings, families and small events." % name,
        blurb="Relaxed, natural photographs of weddings, families and the days you want to remember.",
        contact=contact(["Based in Bath", "Travelling across the South West"], "01632 960 845", "photos@example.org", "Where I work"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Photographer", title="Real moments, beautifully kept",
                              lead="Weddings, families and small celebrations, photographed quietly so you can enjoy the day.",
                              actions=[("View galleries", "gallery.htm"), ("Check my dates", "book.htm")],
                              picture=(["camera-nikon", "heart-balloons"], "Illustration of a camera beside heart-shaped balloons"),
                              caption="Every session ends with a private online gallery.")),
                ("features", dict(title="Sessions", items=[
                    ("Weddings", "From getting ready to the first dance.", None, None),
                    ("Families", "An hour outdoors at a place you love.", None, None),
                    ("Celebrations", "Birthdays, christenings and parties.", None, None)])),
                ("showcase", dict(alt=True, title="From recent sessions", source="gallery.htm", count=4, more=("See the galleries", "gallery.htm"))),
                ("quotes", dict(alt=True, items=[("We forgot she was there – and then saw the photos and cried.", "Ellie and Ben, married 2024", "person-8"),
                                                 ("The only family photos where all four of us look happy.", "The Okafors", "person-1")])),
            ]),
            page("gallery.htm", "Galleries", [
                head("Galleries", "A few favourites from recent sessions."),
                ("gallery", dict(items=[
                    (["rings"], "Wedding rings on a cushion", "Lakeside wedding"),
                    (["busy-family"], "A family with a child and a dog", "Family afternoon"),
                    (["cake-wedding"], "A tiered wedding cake", "Garden reception"),
                    (["heart-balloons"], "Heart-shaped balloons", "Engagement"),
                    (["sunflowers"], "Sunflowers", "Summer portraits"),
                    (["teacup"], "A teacup", "Morning preparations")])),
            ]),
            page("prices.htm", "Prices", [
                head("Prices", "Every package includes editing and a private online gallery."),
                ("cards", dict(items=[
                    dict(title="Family hour", text="One hour outdoors, 40 edited photographs.", facts=["1 hour", "1 location"], price="£250", button="Book", href="book.htm"),
                    dict(title="Half-day wedding", text="Ceremony, portraits and speeches.", facts=["5 hours", "300+ photographs"], price="£1,100", button="Book", href="book.htm"),
                    dict(title="Full-day wedding", text="From preparations to the first dance.", facts=["10 hours", "600+ photographs"], price="£1,750", button="Book", href="book.htm")])),
            ]),
            page("book.htm", "Book", [
                head("Check my dates", "Weddings book about a year ahead; family sessions a few weeks ahead."),
                ("contact", dict(form_title="Tell me about your day", button="Send enquiry",
                                 fields=[("text", "Your names", "name"), ("email", "Email address", "email"),
                                         ("select", "Session", "session", ["Family hour", "Half-day wedding", "Full-day wedding", "Other"]),
                                         ("date", "Date", "date"), ("textarea", "Where and what you have in mind", "message")])),
            ]),
        ])


def band(name, v):
    return dict(
        name=name, tagline="Folk-rock from the Welsh borders",
        description="%s: a three-piece folk-rock band. Tour dates, music and bookings." % name,
        blurb="Three-piece folk-rock band from the Welsh borders. Fiddles, loud guitars and songs to sing back.",
        contact=contact(["Bookings and management", "PO Box 214, Hereford HR1 9XX"], "01632 960 921", "bookings@example.org", "Bookings"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="New album out now", title="Songs for long roads and loud rooms",
                              lead="Our third album, ‘Borderlands’, is out on vinyl and everywhere you stream. Come and hear it live this spring.",
                              actions=[("Tour dates", "tour.htm"), ("Listen", "music.htm")],
                              picture=(["guitar", "violin"], "Illustration of an acoustic guitar and a fiddle"),
                              caption="Recorded live in a chapel in Powys.")),
                ("table", dict(title="Next shows", head=["Date", "Venue", "City", "Tickets"],
                               rows=[("Fri 6 March", "The Globe", "Cardiff", '<a href="tour.htm">Details</a>'),
                                     ("Sat 7 March", "The Fleece", "Bristol", '<a href="tour.htm">Details</a>'),
                                     ("Thu 12 March", "Band on the Wall", "Manchester", '<a href="tour.htm">Details</a>')])),
                ("features", dict(alt=True, title="The band", items=[
                    ("Cerys – voice, fiddle", "Writes most of the words.", None, None),
                    ("Huw – guitar", "Plays too loud, on purpose.", None, None),
                    ("Dai – drums", "Keeps the whole thing moving.", None, None)])),
            ]),
            page("tour.htm", "Tour", [
                head("Spring tour", "Tickets from the venues. Under-14s welcome with an adult at most shows."),
                ("table", dict(head=["Date", "Venue", "City", "Doors"], numeric=(3,),
                               rows=[("Fri 6 March", "The Globe", "Cardiff", "7pm"), ("Sat 7 March", "The Fleece", "Bristol", "7.30pm"),
                                     ("Thu 12 March", "Band on the Wall", "Manchester", "7pm"), ("Fri 13 March", "The Cluny", "Newcastle", "7pm"),
                                     ("Sat 14 March", "Summerhall", "Edinburgh", "7.30pm"), ("Fri 20 March", "The Jazz Cafe", "London", "7pm")])),
            ]),
            page("music.htm", "Music", [
                head("Music", "Three albums and a handful of singles."),
                ("cards", dict(items=[
                    dict(title="Borderlands (2025)", picture=(["gramophone"], "A gramophone"), text="Ten songs recorded live in a chapel.", price="£22 vinyl", button="Order a copy", href="contact.htm"),
                    dict(title="Salt and Iron (2022)", picture=(["drums"], "A drum kit"), text="The loud one.", price="£12 CD", button="Order a copy", href="contact.htm"),
                    dict(title="Hedgerows (2019)", picture=(["violin"], "A fiddle"), text="Where it started.", price="£10 CD", button="Order a copy", href="contact.htm")])),
            ]),
            page("contact.htm", "Bookings", [
                head("Bookings", "Festivals, venues and the occasional wedding."),
                ("contact", dict(form_title="Book the band", button="Send request",
                                 fields=[("text", "Your name", "name"), ("email", "Email address", "email"),
                                         ("text", "Event or venue", "event"), ("date", "Date", "date"), ("textarea", "Details", "message")])),
            ]),
        ])


# ---------------------------------------------------------------- block 4: words

# The archive's older posts, text only, one list per version (newest first).
EARLIER_POSTS = [
    [("The South Downs Way in four short days", "2025-02-14", "14 February 2025", "A hundred miles of chalk, split into days a beginner can manage."),
     ("Winter walking: what changes after October", "2025-01-20", "20 January 2025", "Shorter days, longer socks and why a flask beats a café."),
     ("Hadrian’s Wall from end to end", "2024-11-03", "3 November 2024", "Eighty-four miles of Roman engineering, and every milecastle counted."),
     ("Five pubs worth a detour on the Cotswold Way", "2024-10-12", "12 October 2024", "Fires, cask ale and a welcome for muddy boots."),
     ("Boots: three pairs, two years, one verdict", "2024-09-01", "1 September 2024", "What lasted, what leaked and what I would buy again."),
     ("Pembrokeshire’s coast path in a long weekend", "2024-07-28", "28 July 2024", "Seals, sea pinks and the steepest steps in Wales.")],
    [("The night train to Penzance", "2025-02-08", "8 February 2025", "A cabin, a bacon roll and the sea at breakfast."),
     ("Island hopping in the Outer Hebrides by bus", "2025-01-11", "11 January 2025", "Lewis to Barra in five days, with the ferries timed to the minute."),
     ("The Cambrian Coast line, Machynlleth to Pwllheli", "2024-12-02", "2 December 2024", "Estuaries, castles and a train that runs along the beach."),
     ("How to plan a railway holiday without a car", "2024-10-20", "20 October 2024", "Bases, day trips and the timetables that make it work."),
     ("Ferry to the Isles of Scilly in October", "2024-10-05", "5 October 2024", "Two and three-quarter hours of swell, then the calmest islands in England."),
     ("Settle to Carlisle in the snow", "2024-08-30", "30 August 2024", "Ribblehead, Dent and the highest main-line station in England.")],
    [("The Bob Graham Round, attempt one", "2025-02-22", "22 February 2025", "Forty-two summits planned, twenty-nine reached, one lesson learned."),
     ("Night running on Skiddaw", "2025-01-31", "31 January 2025", "Head torches, hail and a very bright moon."),
     ("Five fell races for your first season", "2024-12-14", "14 December 2024", "Short, friendly and with tea at the finish."),
     ("Shoes for wet grass and loose scree", "2024-11-09", "9 November 2024", "Four pairs tested on the same muddy loop."),
     ("The Fairfield Horseshoe in cloud", "2024-10-06", "6 October 2024", "Navigation practice I did not ask for."),
     ("Recovering from a twisted ankle", "2024-08-18", "18 August 2024", "Six weeks off the fells, and what helped.")],
    [("Stick Man trail at Wyre Forest", "2025-02-05", "5 February 2025", "A picture book trail with a café and a play area at the end."),
     ("Pushchair walks along the Severn", "2025-01-18", "18 January 2025", "Flat, paved and with ducks to feed."),
     ("The best Shropshire walks for under-fives", "2024-12-07", "7 December 2024", "Six routes under two miles, all with somewhere warm."),
     ("Autumn leaf hunt at Attingham Park", "2024-10-26", "26 October 2024", "Conkers, deer and a walled garden."),
     ("How we get a four-year-old up a hill", "2024-09-21", "21 September 2024", "Snacks, stories and a summit reward."),
     ("Beach walks at Barmouth", "2024-08-10", "10 August 2024", "Sand, rock pools and the bridge over the estuary.")],
]


def blog(name, v):
    posts = [
        dict(title="Twelve miles of the Ridgeway in one day", href="post.htm", iso="2025-05-18", date="18 May 2025",
             excerpt="Chalk paths, skylarks and one very steep hill: a day on England’s oldest road.", picture=(["globe"], "A globe")),
        dict(title="What I pack for a week on the trail", href="post.htm", iso="2025-04-02", date="2 April 2025",
             excerpt="Everything fits in a 35-litre bag. Here is the list, and what I left behind.", picture=(["suitcase"], "A small suitcase")),
        dict(title="A rainy weekend in the Brecon Beacons", href="post.htm", iso="2025-03-09", date="9 March 2025",
             excerpt="The waterfalls were worth getting wet for. Mostly.", picture=(["teacup"], "A cup of tea")),
    ]
    return dict(
        name=name, tagline="Walking Britain one path at a time",
        description="%s: a walking and travel journal about Britain’s long-distance paths." % name,
        blurb="A walking journal: long-distance paths, small towns and where to get a good cup of tea.",
        contact=contact(["Written from Oxford"], None, "write@example.org", "Say hello"),
        pages=[
            page("home", "Journal", [
                ("hero", dict(eyebrow="A walking journal", title="Walking Britain, one path at a time",
                              lead="Notes, maps and mud from the long-distance paths of England, Scotland and Wales.",
                              actions=[("Read the latest", "post.htm"), ("About me", "about.htm")],
                              picture=(["globe", "suitcase"], "Illustration of a globe and a small suitcase"),
                              caption="Forty paths walked, and counting.")),
                ("posts", dict(title="Latest posts", items=posts)),
                ("form", dict(thanks="subscribe", alt=True, title="Get new posts by email", intro="One email a month. No adverts.", button="Subscribe",
                              fields=[("email", "Email address", "email")])),
            ]),
            page("post.htm", "Latest post", [
                head("Twelve miles of the Ridgeway in one day"),
                ("article", dict(byline="18 May 2025 · 6 minute read", paragraphs=[
                    "The Ridgeway is said to be the oldest road in Britain. People have walked it for five thousand years, and on a bright May morning it is easy to see why.",
                    (["fruit-tree"], "A tree on a hillside", "Past Wayland’s Smithy, the path runs between hawthorn hedges."),
                    "<h2>The route</h2>",
                    "I started at Overton Hill and finished, footsore, at Ogbourne St George. The path is wide, well signed and almost all chalk.",
                    "<blockquote>The best walks end at a pub with a fire.</blockquote>",
                    "Bring more water than you think. There are few taps, and the chalk reflects the sun."])),
            ]),
            page("archive.htm", "Archive", [
                head("Archive", "Every post, newest first."),
                ("posts", dict(title="Latest posts", items=[dict(post, picture=None) for post in posts])),
                ("posts", dict(title="Earlier posts", items=[dict(title=t, href="post.htm", iso=iso, date=date, excerpt=text)
                                                            for t, iso, date, text in EARLIER_POSTS[v]])),
            ]),
            page("about.htm", "About", [
                head("About me", "I walk, I write, I drink a lot of tea."),
                ("prose", dict(picture=(["person-5"], "Portrait illustration of the writer"), paragraphs=[
                    "I started walking long-distance paths after a bet in 2016 and never really stopped.",
                    "This journal is where I keep my notes. If something here helps you plan a walk, I am glad."])),
                ("contact", dict(alt=True, form_title="Write to me", button="Send", fields=CONTACT_FIELDS)),
            ]),
        ])


def podcast(name, v):
    return dict(
        name=name, tagline="Conversations about how things are made",
        description="%s is a weekly podcast about makers, crafts and small factories." % name,
        blurb="A weekly podcast visiting makers, workshops and small factories across the UK.",
        contact=contact(["Recorded in Sheffield"], "01632 960 266", "listen@example.org", "Get in touch"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="New episode every Thursday", title="How things are made, and who makes them",
                              lead="Each week we visit a workshop, a studio or a small factory and ask the people there how they do it.",
                              actions=[("Latest episodes", "episodes.htm"), ("About the show", "about.htm")],
                              picture=(["microphone", "gramophone"], "Illustration of a studio microphone beside an old gramophone"),
                              caption="Recorded on location, all over the UK.")),
                ("cards", dict(title="Latest episodes", items=[
                    dict(tag="Episode 84", title="The last cutlery works in Sheffield", text="Forging a knife, start to finish, in a Victorian works.", facts=["52 minutes"], button="Listen", href="episodes.htm"),
                    dict(tag="Episode 83", title="Bells of Loughborough", text="Casting a church bell weighing a tonne.", facts=["47 minutes"], button="Listen", href="episodes.htm"),
                    dict(tag="Episode 82", title="A pencil factory in Keswick", text="Graphite, cedar and a surprising amount of glue.", facts=["44 minutes"], button="Listen", href="episodes.htm")])),
                ("form", dict(thanks="subscribe", alt=True, title="Never miss an episode", intro="A short email each Thursday with the new episode and show notes.",
                              button="Subscribe", fields=[("email", "Email address", "email")])),
            ]),
            page("episodes.htm", "Episodes", [
                head("All episodes", "Listen here or wherever you get your podcasts."),
                ("table", dict(head=["Episode", "Title", "Length"], numeric=(2,),
                               rows=[("84", "The last cutlery works in Sheffield", "52 min"), ("83", "Bells of Loughborough", "47 min"),
                                     ("82", "A pencil factory in Keswick", "44 min"), ("81", "Harris tweed on the loom", "50 min"),
                                     ("80", "Narrowboats built by hand", "41 min")])),
            ]),
            page("about.htm", "About", [
                head("About the show", "Hosted by two friends who like to know how things work."),
                ("people", dict(items=[("Nadia Rahman", "Host", "person-4", "Former engineer, asks the technical questions."),
                                       ("Joe Whitaker", "Host and producer", "person-3", "Records, edits and asks the silly questions.")])),
                ("contact", dict(alt=True, form_title="Suggest a guest", button="Send suggestion", fields=CONTACT_FIELDS)),
            ]),
        ])


# The reference beyond the options table, one list per version: (anchor, heading, body).
REFERENCE_PARTS = [
    [("rules", "Rule file", "<p>One rule a line: a pattern, an arrow and a folder. The first rule that matches a file wins; "
      "lines starting with <code>#</code> are notes.</p><pre><code>*.pdf      -&gt; Documents\n*.jpg *.png -&gt; Pictures\ninvoice-*  -&gt; Documents/Invoices</code></pre>"),
     ("patterns", "Patterns", "<p><code>*</code> matches any run of characters, <code>?</code> one character and <code>[abc]</code> "
      "one of those listed. Patterns ignore case unless the rule file starts with <code>case: exact</code>.</p>"),
     ("exit", "Exit codes", "<p><code>0</code> everything was filed; <code>1</code> some files matched no rule and were left; "
      "<code>2</code> the rule file could not be read.</p>")],
    [("folders", "Folder patterns", "<p><code>--folders</code> takes any mix of <code>{year}</code>, <code>{month}</code>, "
      "<code>{monthname}</code>, <code>{day}</code> and <code>{camera}</code>. <code>{year}/{monthname}</code> gives "
      "<code>2025/March</code>.</p>"),
     ("dates", "Which date is used", "<p>The date the photo was taken, from the camera's own record. Where there is none "
      "(screenshots, some messaging apps), the file's date is used and the photo is marked in the summary.</p>"),
     ("duplicates", "Duplicates", "<p>Two files are likely duplicates when their pictures match, whatever their names. The "
      "second is put in the duplicates folder, never deleted, so you can check before removing it.</p>")],
    [("structure", "Structure file", "<p>One line a folder, indented under its parent, with the kinds of document it takes "
      "after a colon.</p><pre><code>Clients\n  Contracts: *contract*, *agreement*\n  Invoices: invoice-*\nHR: *payslip*, *holiday*</code></pre>"),
     ("names", "Naming", "<p>With <code>--rename</code>, files take the form <code>2025-03-14 Client - Title.pdf</code>. "
      "Nothing is renamed twice, and the old name is kept in the file's notes.</p>"),
     ("notices", "Notices", "<p>Each person gets one email a day listing where their new files went, and none on days "
      "when nothing of theirs was filed.</p>")],
    [("config", "The .neatline file", "<p>Rules in plain text, checked into the repository beside the code.</p>"
      "<pre><code>remove build/ older-than 7d\nrotate logs/*.log keep 5\nmove downloads/*.zip -&gt; vendor/</code></pre>"),
     ("exit", "Exit codes", "<p><code>0</code> nothing to do or all done; <code>1</code> with <code>--check</code>, something "
      "needs cleaning; <code>2</code> the rules could not be read; <code>3</code> a file could not be moved.</p>"),
     ("ci", "In continuous integration", "<p>Run <code>neatline clean --check</code> as a step: it changes nothing and fails "
      "the build when a stray file would have been removed.</p>")],
]


def docs(name, v):
    intro_parts = [
        ("install", "Install", "<p>Download the installer for your system and run it. No administrator rights are needed.</p>"
         "<pre><code>tidyfiles --version</code></pre><p class=\"note\">Windows 10 or later, macOS 12 or later, or any current Linux.</p>"),
        ("first-run", "Your first clean-up", "<p>Point the tool at a folder. It shows what it would move before it moves anything.</p>"
         "<pre><code>tidyfiles ~/Downloads --dry-run</code></pre><p>When the plan looks right, run it again without <code>--dry-run</code>.</p>"),
        ("rules", "Writing rules", "<p>Rules live in a plain text file, one per line: a pattern, an arrow and a folder.</p>"
         "<pre><code>*.pdf  -&gt; Documents/PDF\n*.jpg  -&gt; Pictures/{year}</code></pre>"),
    ]
    return dict(
        name=name, tagline="Documentation",
        description="%s: guides and reference for a small file-organising tool." % name,
        blurb="Guides and reference for a small open-source tool that keeps folders tidy.",
        contact=contact(["Maintained by volunteers"], None, "docs@example.org", "Project"),
        pages=[
            page("home", "Start", [
                ("hero", dict(eyebrow="Version 3.2", title="Keep your folders tidy, automatically",
                              lead="A small tool that sorts files into folders by rules you write. These pages show you how.",
                              actions=[("Get started", "guide.htm"), ("Reference", "reference.htm")],
                              picture=(["computer", "books"], "Illustration of a desktop computer beside a stack of books"),
                              caption="Works the same on Windows, macOS and Linux.")),
                ("features", dict(title="Find your way", items=[
                    ("Getting started", "Install the tool and tidy your first folder in five minutes.", None, None, "Read the guide", "guide.htm"),
                    ("Reference", "Every command, option and rule pattern.", None, None, "Open the reference", "reference.htm"),
                    ("Help", "Questions the guides do not answer.", None, None, "Ask for help", "help.htm")])),
            ]),
            page("guide.htm", "Guide", [
                head("Getting started", "From download to your first tidy folder."),
                ("docs", dict(parts=intro_parts)),
            ]),
            page("reference.htm", "Reference", [
                head("Reference", "Commands and options."),
                ("table", dict(head=["Option", "What it does", "Default"],
                               rows=[("<code>--dry-run</code>", "Show the plan without moving anything", "off"),
                                     ("<code>--rules FILE</code>", "Read rules from FILE", "<code>rules.txt</code>"),
                                     ("<code>--undo</code>", "Put back everything the last run moved", "–"),
                                     ("<code>--quiet</code>", "Print only errors", "off")])),
                ("docs", dict(parts=REFERENCE_PARTS[v])),
            ]),
            page("help.htm", "Help", [
                head("Help", "Check the questions below first; they cover most problems."),
                ("faq", dict(items=[("Can I undo a run?", "Yes: <code>tidyfiles --undo</code> puts every file back where it was."),
                                    ("Does it delete anything?", "Never. It only moves files, and only inside the folder you name.")])),
                ("form", dict(alt=True, title="Ask a question", button="Send question", fields=CONTACT_FIELDS)),
            ]),
        ])


# ---------------------------------------------------------------- block 5: occasions

def wedding(name, v):
    return dict(
        name=name, tagline="Saturday 12 September 2026",
        description="%s: the wedding day, the plan, where to stay and the RSVP." % name,
        blurb="We are getting married and we would love you to be there.",
        small_print="With love from %s. Made for our guests." % name,
        contact=contact(["Holly Barn, Lower Slaughter", "Gloucestershire GL54 2HR"], "01632 960 612", "rsvp@example.org", "The venue"),
        pages=[
            page("home", "Our day", [
                ("hero", dict(eyebrow="Saturday 12 September 2026", title="We’re getting married!",
                              lead="Join us for a ceremony in the meadow, a long lunch in the barn and dancing until late.",
                              actions=[("Reply by 1 June", "rsvp.htm"), ("The plan", "day.htm")],
                              picture=(["rings", "roses"], "Illustration of two gold wedding rings beside a bunch of roses"),
                              caption="Holly Barn, Gloucestershire.")),
                ("prose", dict(title="Our story", picture=(["heart-balloons"], "Heart-shaped balloons"), paragraphs=[
                    "We met on a rainy train to Bristol in 2018, argued about a crossword and have been arguing happily ever since.",
                    "We cannot wait to celebrate with the people we love most."])),
                ("cta", dict(title="Please reply by 1 June", text="Tell us who is coming and anything we should know about food.", button="RSVP", href="rsvp.htm")),
            ]),
            page("day.htm", "The day", [
                head("The plan for the day", "Times are approximate; the bar is not."),
                ("timeline", dict(items=[("1.30pm", "Guests arrive", "Drinks in the orchard."),
                                         ("2pm", "Ceremony", "In the meadow, or the barn if it rains."),
                                         ("3.30pm", "Lunch", "A long table in the barn."),
                                         ("7pm", "Cake and dancing", "Band until 11.30pm."),
                                         ("Midnight", "Carriages", "Taxis booked to Stow and Bourton.")])),
                ("features", dict(alt=True, title="Staying nearby", items=[
                    ("The Old Mill", "Five minutes’ walk; we have held ten rooms."),
                    ("Stow-on-the-Wold", "Ten minutes by taxi, plenty of inns."),
                    ("Camping", "Bring a tent to the paddock – showers provided.")])),
            ]),
            page("rsvp.htm", "RSVP", [
                head("RSVP", "Please reply by 1 June 2026."),
                ("form", dict(thanks="rsvp", button="Send reply", fields=[
                    ("text", "Your name(s)", "name"), ("email", "Email address", "email"),
                    ("radio", "Can you come?", "coming", ["Yes, with pleasure", "Sadly not"]),
                    ("number", "Number of guests", "guests"), ("textarea-optional", "Dietary needs (optional)", "food")],
                    note="Questions? Ring Alice on 01632 960 612.")),
            ]),
        ])


def conference(name, v):
    return dict(
        name=name, tagline="A one-day conference on small-scale farming",
        description="%s: a one-day conference on small farms and local food. Programme, speakers and tickets." % name,
        blurb="A one-day conference for growers, cooks and everyone who cares where food comes from.",
        contact=contact(["The Corn Exchange", "Exeter EX4 3LS"], "01632 960 563", "tickets@example.org", "Venue"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Thursday 8 October 2026 · Exeter", title="Small farms, big ideas",
                              lead="Twelve talks, four workshops and a market hall of local producers, all in one day.",
                              actions=[("Buy tickets", "tickets.htm"), ("See the programme", "programme.htm")],
                              picture=(["megaphone", "sunflowers"], "Illustration of a megaphone beside a bunch of sunflowers"),
                              caption="Last year: 600 people, 40 producers.")),
                ("stats", dict(title="One day", items=[("12", "talks"), ("4", "workshops"), ("40", "producers"), ("600", "people")])),
                ("people", dict(alt=True, title="Speakers", items=[
                    ("Dr Ruth Abara", "Soil scientist", "person-1", "What healthy soil looks like."),
                    ("Gareth Price", "Market gardener", "person-3", "An acre that feeds 80 families."),
                    ("Lin Chen", "Chef", "person-4", "Cooking with what the farm gives you.")])),
                ("cta", dict(title="Early tickets until 31 July", text="Save £20 and get a seat at the workshop of your choice.", button="Buy tickets", href="tickets.htm")),
            ]),
            page("programme.htm", "Programme", [
                head("Programme", "Main hall unless marked. Workshops need booking."),
                ("table", dict(head=["Time", "Session", "Room"], rows=[
                    ("9am", "Doors open, coffee and pastries", "Foyer"), ("9.30am", "Welcome and opening talk", "Main hall"),
                    ("10.15am", "What healthy soil looks like", "Main hall"), ("11.30am", "Workshops", "Rooms 1–4"),
                    ("1pm", "Lunch in the market hall", "Market hall"), ("2.30pm", "An acre that feeds 80 families", "Main hall"),
                    ("4pm", "Panel: selling direct", "Main hall"), ("5.30pm", "Drinks", "Foyer")])),
            ]),
            page("tickets.htm", "Tickets", [
                head("Tickets", "Prices include lunch. Concessions for students and under-25s."),
                ("cards", dict(items=[
                    dict(title="Day ticket", text="All talks and the market hall.", facts=["Lunch included"], price="£75", button="Buy", href="#buy"),
                    dict(title="Day and workshop", tag="Best value", text="Everything, plus one workshop.", facts=["Lunch included", "Workshop seat"], price="£95", button="Buy", href="#buy"),
                    dict(title="Concession", text="Students and under-25s.", facts=["Lunch included"], price="£35", button="Buy", href="#buy")])),
                ("form", dict(thanks="tickets", id="buy", alt=True, title="Reserve tickets", button="Reserve", fields=[
                    ("text", "Your name", "name"), ("email", "Email address", "email"),
                    ("select", "Ticket", "ticket", ["Day ticket", "Day and workshop", "Concession"]), ("number", "How many", "count")],
                    note="We email an invoice; tickets are held for seven days.")),
            ]),
        ])


def comingsoon(name, v):
    return dict(
        name=name, tagline="Opening this spring",
        description="%s is opening soon. Leave your email to hear first." % name,
        blurb="Something new is on its way.",
        contact=contact(["Opening on Castle Street, Norwich"], "01632 960 701", "hello@example.org", "Where"),
        pages=[
            page("home", "Home", [
                ("launch", dict(eyebrow="Opening this spring", title="Something good is coming to Castle Street",
                                lead="A bookshop with a café and a garden. Leave your email and we will invite you to the opening party.",
                                picture=(["books"], "Illustration of a stack of books"),
                                opening="Doors open on Saturday 11 April, with a party from 4pm.",
                                button="Tell me first", note="One email when we open. Nothing else.")),
            ]),
            page("opening.htm", "Opening week", [
                head("Opening week", "Seven days of events to celebrate. All free; some need a ticket."),
                ("timeline", dict(items=[("Saturday", "Opening party", "Cake, music and the first book sold, from 4pm."),
                                         ("Monday", "Story time", "Picture books for under-fives at 10am."),
                                         ("Thursday", "Author evening", "A reading and signing, 7pm. Free tickets."),
                                         ("Sunday", "Garden brunch", "Coffee and scones in the garden, 10am – 1pm.")])),
                ("form", dict(thanks="tickets", alt=True, title="Ask for a ticket", button="Request ticket", fields=[
                    ("text", "Your name", "name"), ("email", "Email address", "email"),
                    ("select", "Event", "event", ["Opening party", "Story time", "Author evening", "Garden brunch"])])),
            ]),
            page("about.htm", "About", [
                head("What we are making", "A place to read, meet and eat cake."),
                ("prose", dict(picture=(["open-book"], "An open book"), paragraphs=[
                    "We are turning an old shoe shop into a bookshop with a small café and a walled garden at the back.",
                    "Expect new and second-hand books, readings on Thursday evenings and very good scones."])),
            ]),
        ])


# ---------------------------------------------------------------- block 6: health

def clinic(name, v):
    return dict(
        name=name, tagline="Family dental practice",
        description="%s is a family dental practice taking new NHS and private patients." % name,
        blurb="A friendly family dental practice. Evening appointments and nervous patients welcome.",
        contact=contact(["3 Station Road", "Harrogate HG1 1TF"], "01632 960 333", "reception@example.org", "The practice"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Taking new patients", title="Gentle dental care for the whole family",
                              lead="Check-ups, hygiene and treatment in a calm practice, with evening appointments twice a week.",
                              actions=[("Book an appointment", "contact.htm"), ("Treatments and fees", "treatments.htm")],
                              picture=(["toothbrush", "doctor"], "Illustration of a toothbrush with toothpaste and a smiling dentist"),
                              caption="Children seen free under the NHS.")),
                ("features", dict(title="Why patients choose us", items=[
                    ("Nervous patients welcome", "Longer appointments and a dentist who explains every step."),
                    ("Evening appointments", "Until 7.30pm on Tuesdays and Thursdays."),
                    ("Step-free access", "Ground-floor surgeries and a hearing loop at reception.")])),
                ("table", dict(alt=True, title="Opening hours", head=["Day", "Hours"], rows=[
                    ("Monday", "8.30am – 5pm"), ("Tuesday", "8.30am – 7.30pm"), ("Wednesday", "8.30am – 5pm"),
                    ("Thursday", "8.30am – 7.30pm"), ("Friday", "8.30am – 3pm")])),
            ]),
            page("treatments.htm", "Treatments", [
                head("Treatments and fees", "NHS bands apply to NHS patients; private fees are listed below."),
                ("priced", dict(groups=[
                    ("Check-ups", [("Examination (private)", "£55"), ("Child examination", "Free", "Under 18 or in full-time education"),
                                   ("Hygienist visit", "£65", "30 minutes")]),
                    ("Treatment", [("White filling", "from £120"), ("Crown", "from £550"), ("Root canal treatment", "from £450")])])),
                ("faq", dict(alt=True, title="Questions", items=[
                    ("Do you take NHS patients?", "Yes, for adults and children, while places last. Ring reception to join the list."),
                    ("What if I am in pain?", "Ring us at 8.30am: we keep emergency slots every day.")])),
            ]),
            page("team.htm", "Our team", [
                head("Our team", "Four dentists, two hygienists and the best receptionists in Yorkshire."),
                ("people", dict(items=[("Dr Aisha Patel", "Principal dentist", "person-4", "Special interest in nervous patients."),
                                       ("Dr Mark Evans", "Dentist", "person-3", "Crowns and root canal treatment."),
                                       ("Jo Hughes", "Hygienist", "person-7", "Prevention and gum health.")])),
            ]),
            page("contact.htm", "Appointments", [
                head("Book an appointment", "Ring us, or send this form and we will ring you back."),
                ("contact", dict(thanks="booking", form_title="Request an appointment", button="Request appointment",
                                 fields=[("text", "Your name", "name"), ("tel", "Telephone", "tel"), ("email", "Email address", "email"),
                                         ("select", "Reason", "reason", ["Check-up", "Hygienist", "Pain or emergency", "Other"]),
                                         ("textarea-optional", "Anything we should know? (optional)", "notes")],
                                 hours=[("Monday, Wednesday", "8.30am – 5pm"), ("Tuesday, Thursday", "8.30am – 7.30pm"), ("Friday", "8.30am – 3pm")],
                                 note="In an emergency out of hours, ring NHS 111.")),
            ]),
        ])


def spa(name, v):
    return dict(
        name=name, tagline="Hair, beauty and treatment rooms",
        description="%s is a hair salon and day spa with treatment rooms." % name,
        blurb="A calm salon for hair, nails and treatments, with tea always on.",
        contact=contact(["11 Montpellier Walk", "Cheltenham GL50 1SD"], "01632 960 454", "relax@example.org", "The salon"),
        pages=[
            page("home", "Welcome", [
                ("hero", dict(eyebrow="Salon and day spa", title="Slow down. We’ve got this.",
                              lead="Haircuts, colour, nails and treatments in a quiet house on Montpellier Walk.",
                              actions=[("Book a visit", "book.htm"), ("Treatments", "treatments.htm")],
                              picture=(["scissors", "rose-pink"], "Illustration of a pair of scissors beside a pink rose"),
                              caption="Every visit starts with tea.")),
                ("features", dict(title="Treatments", items=[
                    ("Hair", "Cuts, colour and styling for every length.", "scissors", "A pair of scissors"),
                    ("Hands and feet", "Manicures and pedicures with natural polishes.", "flower-orange", "An orange flower"),
                    ("Treatment rooms", "Massage and facials in two quiet rooms.", "rose-pink", "A pink rose")])),
                ("quotes", dict(alt=True, items=[("I walked out a different person. Possibly a better one.", "Hannah Rees, Cheltenham", "person-8"),
                                                 ("The head massage alone is worth the visit.", "Joe Mallory, Leckhampton", "person-2")])),
            ]),
            page("treatments.htm", "Prices", [
                head("Treatments and prices", "Prices depend on hair length and stylist; ask us for a quote."),
                ("priced", dict(groups=[
                    ("Hair", [("Cut and finish", "from £48"), ("Full colour", "from £75"), ("Blow-dry", "£32")]),
                    ("Hands and feet", [("Manicure", "£30", "45 minutes"), ("Pedicure", "£38", "50 minutes")]),
                    ("Treatments", [("Back, neck and shoulder massage", "£45", "30 minutes"), ("Full-body massage", "£70", "60 minutes"),
                                    ("Facial", "£60", "50 minutes")])])),
            ]),
            page("book.htm", "Book", [
                head("Book a visit", "Tell us when suits you and we will confirm by text."),
                ("contact", dict(thanks="booking", form_title="Your visit", button="Request booking",
                                 fields=[("text", "Your name", "name"), ("tel", "Mobile number", "tel"),
                                         ("select", "Treatment", "treatment", ["Cut and finish", "Colour", "Manicure", "Pedicure", "Massage", "Facial"]),
                                         ("date", "Preferred date", "date"), ("textarea-optional", "Notes (optional)", "notes")],
                                 hours=[("Tuesday to Friday", "9am – 7pm"), ("Saturday", "9am – 5pm"), ("Sunday and Monday", "Closed")])),
            ]),
        ])


def fitness(name, v):
    return dict(
        name=name, tagline="Strength and conditioning gym",
        description="%s is a small strength and conditioning gym with coached classes." % name,
        blurb="A small gym with coached classes for every level. No mirrors, no posing, just progress.",
        contact=contact(["Unit 7, Riverside Trading Estate", "Nottingham NG2 3AE"], "01632 960 877", "train@example.org", "The gym"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="First week free", title="Get strong. Stay strong.",
                              lead="Coached classes of no more than ten people, for complete beginners and seasoned lifters alike.",
                              actions=[("Claim a free week", "join.htm"), ("Class timetable", "classes.htm")],
                              picture=(["runner", "cyclist"], "Illustration of a runner and a cyclist in motion"),
                              caption="Classes from 6am every weekday.")),
                ("stats", dict(title="Since 2019", items=[("1,200", "members trained"), ("10", "people per class at most"),
                                                          ("42", "classes a week"), ("6", "qualified coaches")])),
                ("features", dict(alt=True, title="Classes", items=[
                    ("Strength", "Barbell basics, coached lift by lift.", "hammer-smith", "A hammer"),
                    ("Conditioning", "Short, hard sessions with kettlebells and boxes.", "cyclist", "A cyclist"),
                    ("Open gym", "Racks, platforms and dumbbells, free to members outside classes.", "runner", "A runner")])),
            ]),
            page("classes.htm", "Timetable", [
                head("Class timetable", "Book through the members’ app or at the desk."),
                ("table", dict(head=["Time", "Monday", "Wednesday", "Friday", "Saturday"], rows=[
                    ("6am", "Strength", "Conditioning", "Strength", "–"), ("9am", "–", "–", "–", "Team workout"),
                    ("12.30pm", "Conditioning", "Strength", "Conditioning", "–"), ("6pm", "Strength", "Running club", "Strength", "–")])),
            ]),
            page("join.htm", "Join", [
                head("Memberships", "Start with a free week. No joining fee, cancel with a month’s notice."),
                ("cards", dict(items=[
                    dict(title="Off-peak", text="Classes before 4pm on weekdays.", facts=["Unlimited daytime classes"], price="£35 a month", button="Join", href="#free-week"),
                    dict(title="Unlimited", tag="Most popular", text="Every class, every day.", facts=["All 42 classes"], price="£55 a month", button="Join", href="#free-week"),
                    dict(title="Ten-class pass", text="For irregular schedules.", facts=["Valid three months"], price="£80", button="Try a free week", href="#free-week")])),
                ("form", dict(thanks="join", id="free-week", alt=True, title="Claim your free week", button="Claim free week", fields=[
                    ("text", "Your name", "name"), ("email", "Email address", "email"), ("tel", "Mobile number", "tel"),
                    ("select", "Experience", "experience", ["New to training", "Some experience", "Experienced"])])),
            ]),
        ])


# ---------------------------------------------------------------- block 7: shops and trades

def shop(name, v):
    def goods(*items):
        # Every card is pictured by a render of that product; the picture here is only a stand-in.
        return [dict(title=t, text=x, picture=(["teapot"], t), price=p, button="Add to basket", href="basket.htm")
                for t, p, x in items]
    return dict(
        name=name, tagline="Handmade homeware",
        description="%s sells handmade homeware from small British makers." % name,
        blurb="Handmade homeware from small British makers, packed in recycled paper.",
        contact=contact(["Shop and studio", "2 Tanner’s Yard, Frome BA11 1AA"], "01632 960 246", "shop@example.org",
                        ["Shop", "Shop and workshops", "Shop", "Shop"][v]),
        pages=[
            page("home", "Shop", [
                ("hero", dict(eyebrow="Free UK delivery over £50", title="Things made slowly, for everyday use",
                              lead="Mugs, teapots and lamps from makers we know by name.",
                              actions=[("Shop all", "products.htm"), ("Our makers", "about.htm")],
                              picture=(["teapot", "teacup"], "Illustration of a china teapot and a teacup"),
                              caption="Stoneware from a pottery in Somerset.")),
                ("cards", dict(title="New in", items=goods(
                    ("Willow teapot", "£48", "Holds four cups. Thrown by Anna Reyes in Bruton."),
                    ("Breakfast mug", "£18", "A big mug with a thumb-sized handle."),
                    ("Brass desk lamp", "£95", "Spun brass, a linen cable and a dimmer.")))),
                ("features", dict(alt=True, title="Why shop with us", items=[
                    ("Made in Britain", "Every piece comes from a maker within a day’s drive."),
                    ("Plastic-free packing", "Recycled paper and card, nothing else."),
                    ("Thirty-day returns", "Changed your mind? Send it back, free.")])),
            ]),
            page("products.htm", "All products", [
                head("All products", "Prices include VAT."),
                ("cards", dict(items=goods(
                    ("Willow teapot", "£48", "In terracotta or a dark brown glaze."),
                    ("Breakfast mug", "£18", "Two glazes; each one is a little different."),
                    ("Brass desk lamp", "£95", "With a dark brown or a terracotta shade."),
                    ("Bud vase", "£22", "For one stem or three, from the same kiln as the teapots."),
                    ("Linen cushion", "£38", "Washed Somerset linen, feather-filled."),
                    ("Serving bowls, set of three", "£42", "They nest, so they take one shelf.")))),
            ]),
            page("basket.htm", "Basket", [
                head("Your basket", "Delivery in 2–4 working days."),
                ("notice", dict(title="Sample basket.", text="This page shows how a basket looks; it holds no real order and takes no payment. "
                                "Before you sell, connect a shop or payment service (your web host can suggest one) and let it run this step.")),
                ("table", dict(head=["Item", "Quantity", "Price"], numeric=(1, 2), rows=[
                    ("Willow teapot", "1", "£48.00"), ("Breakfast mug", "2", "£36.00"), ("Delivery", "", "Free"), ("<strong>Total</strong>", "", "<strong>£84.00</strong>")])),
                ("form", dict(thanks="checkout", alt=True, title="Delivery details", button="Continue to payment", fields=[
                    ("text", "Full name", "name"), ("email", "Email address", "email"), ("text", "Address", "address"), ("text", "Postcode", "postcode")],
                    note="Sample checkout: a real shop service takes the payment once you connect one.")),
            ]),
            page("about.htm", "Our makers", [
                head("Our makers", "Five workshops, all within a day’s drive of Frome."),
                ("prose", dict(paragraphs=[
                    "We started the shop to sell work by friends who make beautiful things but hate selling them.",
                    "Anna Reyes throws the teapots and mugs in Bruton; Tom Hale spins the lamps in Bristol; the linen is "
                    "woven in Wellington and sewn by Jo Marsh two streets from the shop.",
                    "Each maker sets their own price and we tell you who made what."])),
            ]),
        ])


def builder(name, v):
    return dict(
        name=name, tagline="Building, renovation and joinery",
        description="%s: family builders for extensions, renovations and joinery." % name,
        blurb="Family builders since 1998: extensions, renovations and joinery, on time and tidy.",
        contact=contact(["The Yard, Mill Lane", "Kendal LA9 4QY"], "01632 960 585", "quotes@example.org",
                        ["Yard", "Yard", "Office", "Workshop"][v]),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Family builders since 1998", title="Extensions and renovations, done properly",
                              lead="One team from plans to plastering, a fixed price before we start and a tidy site every evening.",
                              actions=[("Get a free quote", "quote.htm"), ("Recent projects", "projects.htm")],
                              picture=(["house", "hammer-smith"], "Illustration of a two-storey house beside a hammer"),
                              caption="One team, from the first brick to the last coat of paint.")),
                ("features", dict(title="What we do", items=[
                    ("Extensions", "Kitchens, garden rooms and second storeys."),
                    ("Renovations", "Whole-house refits, damp and structural work."),
                    ("Joinery", "Staircases, windows and fitted furniture made in our workshop.")])),
                ("stats", dict(alt=True, title="Twenty-seven years", items=[("400+", "homes improved"), ("27", "years trading"),
                                                                            ("10", "year guarantee"), ("4.9", "average review")])),
            ]),
            page("projects.htm", "Projects", [
                head("Recent projects", "A few jobs from the last two years."),
                ("gallery", dict(items=[
                    (["house"], "", "Kitchen extension with a glass wall, Kendal"),
                    (["house"], "", "Cottage re-roof and repairs, Sedbergh"),
                    (["house"], "", "Garden room, Windermere"),
                    (["house"], "", "Loft conversion with a dormer, Ambleside"),
                    (["house"], "", "Kitchen refit, Kirkby"),
                    (["house"], "", "Oak staircase from our workshop, Burneside")])),
            ]),
            page("quote.htm", "Free quote", [
                head("Get a free quote", "We visit, measure and send a fixed price within ten days."),
                ("contact", dict(thanks="booking", form_title="About your project", button="Request a visit",
                                 fields=[("text", "Your name", "name"), ("tel", "Telephone", "tel"), ("email", "Email address", "email"),
                                         ("text", "Postcode", "postcode"),
                                         ("select", "Type of work", "work", ["Extension", "Renovation", "Loft conversion", "Joinery", "Other"]),
                                         ("textarea", "Describe the job", "message")],
                                 hours=[("Monday to Friday", "7.30am – 5pm"), ("Saturday", "8am – 12pm")], hours_title="Office hours",
                                 aside="Members of the Federation of Master Builders. Fully insured.")),
            ]),
        ])


def florist(name, v):
    return dict(
        name=name, tagline="Flowers and garden plants",
        description="%s: a florist and garden plant shop with local delivery." % name,
        blurb="Seasonal flowers and garden plants, grown locally where we can and delivered by bicycle.",
        contact=contact(["40 Bridge Street", "Hexham NE46 1PW"], "01632 960 490", "flowers@example.org",
                        ["Shop", "Stall and van", "Farm shop", "Studio"][v]),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Local delivery, same day", title="Flowers from fields, not flights",
                              lead="Seasonal bunches, wedding flowers and plants for the garden, grown as close to Hexham as we can.",
                              actions=[("Send flowers", "order.htm"), ("This week’s flowers", "flowers.htm")],
                              picture=(["tulips", "sunflowers"], "Illustration of pink tulips beside a bunch of sunflowers"),
                              caption="This week: tulips from a farm ten miles away.")),
                ("cards", dict(title="Favourites", items=[
                    dict(title="Market bunch", text="The best of the week, wrapped in paper.", picture=(["sunflowers"], "A bunch of sunflowers"), price="£30", button="Order", href="order.htm"),
                    dict(title="Tulip armful", text="Twenty stems from a farm up the valley, March to May.", picture=(["tulips"], "Pink tulips"), price="£35", button="Order", href="order.htm"),
                    dict(title="Rose posy", text="Scented garden roses in a small vase to keep.", picture=(["roses"], "A bunch of roses"), price="£40", button="Order", href="order.htm")])),
                ("prose", dict(alt=True, title="Grown nearby", picture=(["flowerpot"], "A flower in a pot"), flip=True, paragraphs=[
                    "Most of our flowers come from four growers in the Tyne valley between March and October.",
                    "In winter we use dried flowers, evergreens and British glasshouse blooms."])),
            ]),
            page("flowers.htm", "Flowers", [
                head("Flowers and plants", "Prices include local delivery."),
                ("showcase", dict(source="home", count=3)),
                ("priced", dict(groups=[
                    ("Bunches", [("Market bunch", "£30"), ("Tulip armful", "£35", "March to May"), ("Rose posy", "£40")]),
                    ("Plants", [("Herb trio", "£15"), ("Patio rose", "£22"), ("Fruit tree, two years old", "£45")]),
                    ("Weddings", [("Bridal bouquet", "from £120"), ("Buttonholes", "£9 each")])])),
            ]),
            page("order.htm", "Order", [
                head("Send flowers", "Order by noon for delivery the same day within eight miles."),
                ("contact", dict(thanks="order", form_title="Your order", button="Place order",
                                 fields=[("select", "Flowers", "flowers", ["Market bunch", "Tulip armful", "Rose posy"]),
                                         ("date", "Delivery date", "date"), ("text", "Recipient’s name", "recipient"),
                                         ("text", "Delivery address", "address"), ("textarea", "Card message", "message"),
                                         ("email", "Your email address", "email")],
                                 hours=[("Monday to Saturday", "8.30am – 5.30pm"), ("Sunday", "10am – 2pm")])),
            ]),
        ])


# ---------------------------------------------------------------- block 8: community

def charity(name, v):
    return dict(
        name=name, tagline="Planting trees with schools",
        description="%s is a small charity planting trees and orchards with schools." % name,
        blurb="A small charity helping schools plant trees and orchards and look after them.",
        contact=contact(["The Old Forge, Canal Road", "Stroud GL5 3JS"], "01632 960 318", "grow@example.org", "Office"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Registered charity", title="Every school deserves an orchard",
                              lead="We help pupils plant fruit trees, look after them and eat the results. Forty-one schools so far.",
                              actions=[("Donate", "donate.htm"), ("Our work", "about.htm")],
                              picture=(["fruit-tree", "schoolbooks"], "Illustration of an apple tree beside a stack of school books"),
                              caption="Planting day at Minchinhampton Primary.")),
                ("stats", dict(title="So far", items=[("41", "school orchards"), ("2,300", "trees planted"), ("9,000", "pupils involved"), ("96%", "trees still growing")])),
                ("features", dict(alt=True, title="How your money helps", items=[
                    ("£25", "buys a two-year-old fruit tree and its stake."),
                    ("£100", "pays for a planting day with a trained grower."),
                    ("£500", "starts a new school orchard of twenty trees.")])),
                ("cta", dict(title="Plant a tree today", text="Every donation goes to a named school orchard.", button="Donate", href="donate.htm")),
            ]),
            page("about.htm", "Our work", [
                head("Our work", "From one orchard in 2014 to forty-one today."),
                ("prose", dict(picture=(["tree-roots"], "A tree with its roots showing"), paragraphs=[
                    "We supply trees, tools and a grower for the planting day, then visit twice a year for pruning and harvest.",
                    "Schools keep the fruit. Most make juice; one sells chutney at the village fête."])),
                ("people", dict(alt=True, title="Trustees", items=[("Margaret Ellis", "Chair", "person-7", "Retired head teacher."),
                                                                  ("Kwame Asante", "Treasurer", "person-3", "Accountant and keen gardener."),
                                                                  ("Beth Morgan", "Grower", "person-5", "Runs every planting day.")])),
            ]),
            page("donate.htm", "Donate", [
                head("Donate", "Thank you. Gift Aid adds 25p to every pound if you are a UK taxpayer."),
                ("notice", dict(title="Payment service needed.", text="This form only shows how giving works. Before it goes live, connect a "
                                "donation or payment service (many are free for charities) and send the form to it.")),
                ("form", dict(thanks="donation", button="Continue", fields=[
                    ("radio", "Amount", "amount", ["£10", "£25", "£50", "£100"]), ("text", "Your name", "name"), ("email", "Email address", "email"),
                    ("check", "I am a UK taxpayer and want to Gift Aid my donation", "gift-aid")],
                    note="Payment will be taken by the charity’s payment service once one is connected.")),
            ]),
            page("contact.htm", "Volunteer", [
                head("Volunteer with us", "Planting days need about ten adults. No experience needed."),
                ("contact", dict(thanks="join", form_title="Sign up", button="Sign up", fields=CONTACT_FIELDS)),
            ]),
        ])


def church(name, v):
    return dict(
        name=name, tagline="A church at the heart of the village",
        description="%s: services, groups and events for everyone in the village." % name,
        blurb="An open, friendly church at the heart of the village. Everyone welcome, whatever you believe.",
        contact=contact(["Church Lane", "Great Ayton TS9 6HL"], "01632 960 171", "office@example.org", "Find us"),
        pages=[
            page("home", "Welcome", [
                ("hero", dict(eyebrow="All welcome", title="A place to belong",
                              lead="Services, a toddler group, a food bank and the best coffee morning in the village.",
                              actions=[("Service times", "services.htm"), ("What’s on", "events.htm")],
                              picture=(["church", "people-group"], "Illustration of a small village church beside a group of people"),
                              caption="St Cuthbert’s, built in 1150.")),
                ("table", dict(title="This Sunday", head=["Time", "Service"], rows=[("8am", "Quiet said communion"), ("10am", "Family service with Sunday school"),
                                                                                 ("6pm", "Evensong")])),
                ("features", dict(alt=True, title="Groups for everyone", items=[
                    ("Little Lambs", "Toddler group, Wednesdays 9.30am."), ("Coffee morning", "Fridays 10am, in the hall."),
                    ("Food bank", "Collection point open Saturday mornings.")])),
            ]),
            page("services.htm", "Services", [
                head("Services", "Everyone is welcome at every service."),
                ("table", dict(head=["Day", "Time", "Service"], rows=[
                    ("Sunday", "8am", "Quiet said communion"), ("Sunday", "10am", "Family service"), ("Sunday", "6pm", "Evensong"),
                    ("Wednesday", "10am", "Midweek communion")])),
                ("faq", dict(alt=True, title="Coming for the first time?", items=[
                    ("What should I wear?", "Whatever you like."), ("Is there parking?", "Yes, in the village hall car park next door."),
                    ("Can I bring children?", "Please do. There is a play corner and Sunday school at 10am.")])),
            ]),
            page("events.htm", "What’s on", [
                head("What’s on", "Events in the church and hall."),
                ("timeline", dict(items=[("Sat 14 March", "Spring fair", "Cakes, plants and a tombola, 10am – 2pm."),
                                         ("Sun 5 April", "Easter Sunday", "Family service and egg hunt at 10am."),
                                         ("Fri 17 April", "Concert", "Cleveland Choir, 7.30pm. Tickets £8.")])),
            ]),
            page("contact.htm", "Contact", [
                head("Contact us", "The parish office is open Tuesday and Thursday mornings."),
                ("contact", dict(form_title="Send a message", button="Send", fields=CONTACT_FIELDS,
                                 hours=[("Tuesday", "9am – 12pm"), ("Thursday", "9am – 12pm")], hours_title="Parish office")),
            ]),
        ])


def club(name, v):
    return dict(
        name=name, tagline="Cycling club for all abilities",
        description="%s is a friendly cycling club with weekly rides for every pace." % name,
        blurb="A friendly cycling club with rides for every pace, every week of the year.",
        contact=contact(["Meet at the Market Cross", "Skipton BD23 1AH"], "01632 960 939", "ride@example.org", "Meeting point"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="New riders welcome", title="Ride with friends, every weekend",
                              lead="Three groups every Sunday, from a gentle café ride to a fast sixty miles. Try three rides before you join.",
                              actions=[("Join the club", "join.htm"), ("Ride calendar", "rides.htm")],
                              picture=(["cyclist", "bicycle"], "Illustration of a cyclist on a touring bicycle"),
                              caption="Sunday ride over Malham Moor.")),
                ("cards", dict(title="Sunday groups", items=[
                    dict(tag="Gentle", title="Café ride", text="25 miles at a chatty pace with a long coffee stop.", facts=["12–14 mph", "9.30am"]),
                    dict(tag="Steady", title="Social ride", text="40 miles with one café stop and regroups on the hills.", facts=["14–16 mph", "9am"]),
                    dict(tag="Brisk", title="Fast group", text="60 miles, hilly, one short stop.", facts=["17–19 mph", "8.30am"])])),
                ("quotes", dict(alt=True, items=[("I joined to get fit and stayed for the cake.", "Member since 2021", "person-6"),
                                                 ("Nobody gets dropped. Ever.", "Member since 2018", "person-1")])),
            ]),
            page("rides.htm", "Rides", [
                head("Ride calendar", "All rides leave from the Market Cross unless marked."),
                ("table", dict(head=["Date", "Ride", "Distance", "Group"], numeric=(2,), rows=[
                    ("Sun 1 March", "Bolton Abbey loop", "28 miles", "Café"), ("Sun 1 March", "Malham and back", "42 miles", "Social"),
                    ("Sun 8 March", "Three Peaks", "61 miles", "Fast"), ("Wed 11 March", "Evening spin", "18 miles", "All")])),
            ]),
            page("join.htm", "Join", [
                head("Join the club", "£20 a year; under-18s free. Includes insurance through British Cycling."),
                ("form", dict(thanks="join", button="Join", fields=[
                    ("text", "Your name", "name"), ("email", "Email address", "email"), ("tel", "Emergency contact number", "tel"),
                    ("select", "Group you would like to try", "group", ["Café ride", "Social ride", "Fast group"]),
                    ("check", "I have read the club’s ride safety guide", "safety")],
                    note="We will email you the details of your first ride.")),
            ]),
        ])


# ---------------------------------------------------------------- block 9: people and places

def resume(name, v):
    return dict(
        name=name, tagline="Landscape architect",
        description="%s: CV and selected projects of a chartered landscape architect." % name,
        blurb="Chartered landscape architect designing parks, school grounds and public spaces.",
        contact=contact(["Based in Glasgow"], "01632 960 744", "cv@example.org", "Contact"),
        pages=[
            page("home", "CV", [
                ("hero", dict(eyebrow="Chartered landscape architect", title=name,
                              picture=(["tree-roots"], "Illustration of a tree with its roots"),
                              lead="I design parks, school grounds and streets where people want to spend time.",
                              actions=[("Get in touch", "contact.htm"), ("Selected projects", "projects.htm")])),
                ("cv", dict(
                            side=[("Skills", ["Planting design", "Public consultation", "AutoCAD and QGIS", "Project management"]),
                                  ("Languages", ["English", "Gaelic (conversational)", "French"])],
                            blocks=[("Experience", [("2019 – now", "Senior landscape architect, Greenline Studio", "Led twelve public park projects across Scotland."),
                                                    ("2014 – 2019", "Landscape architect, City Council", "School grounds and street improvements."),
                                                    ("2012 – 2014", "Graduate, Field and Form", "Planting plans and site surveys.")]),
                                    ("Education", [("2010 – 2012", "MLA Landscape Architecture", "University of Edinburgh."),
                                                   ("2007 – 2010", "BSc Geography", "University of Glasgow.")])])),
            ]),
            page("projects.htm", "Projects", [
                head("Selected projects", "Three recent pieces of work."),
                ("cards", dict(items=[
                    dict(title="Riverside Park", picture=(["tree-roots"], "A large tree"), text="A new six-hectare park on former railway land.", facts=["2024", "£2.1m"]),
                    dict(title="Hillhead Primary grounds", picture=(["schoolhouse"], "A school building"), text="Play, planting and an outdoor classroom.", facts=["2022", "£340k"]),
                    dict(title="Union Street", picture=(["house-scene"], "A street of houses"), text="Trees, seating and wider pavements.", facts=["2021", "£1.4m"])])),
            ]),
            page("contact.htm", "Contact", [
                head("Contact", "Open to permanent roles and freelance projects from September."),
                ("contact", dict(form_title="Send a message", button="Send", fields=CONTACT_FIELDS)),
            ]),
        ])


def school(name, v):
    return dict(
        name=name, tagline="Evening and weekend classes for adults",
        description="%s runs evening and weekend classes in languages, art and music for adults." % name,
        blurb="Evening and weekend classes for adults: languages, art, music and more.",
        contact=contact(["The Institute, 9 College Green", "Worcester WR1 2LH"], "01632 960 655", "learn@example.org", "Where we are"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Autumn term starts 21 September", title="Learn something new this autumn",
                              lead="Small evening and weekend classes for adults, taught by people who love their subject.",
                              actions=[("Browse courses", "courses.htm"), ("Enrol", "enrol.htm")],
                              picture=(["schoolhouse", "schoolbooks"], "Illustration of a schoolhouse with a bell tower beside a pile of books"),
                              caption="Classes in the old grammar school.")),
                ("features", dict(title="Popular this term", items=[
                    ("Spanish for beginners", "Ten Tuesday evenings, no experience needed.", "globe", "A globe"),
                    ("Watercolour painting", "Saturday mornings, all materials provided.", "paints", "Paints and a brush"),
                    ("Guitar from scratch", "Bring your own guitar, or borrow one of ours.", "guitar", "An acoustic guitar")])),
                ("quotes", dict(alt=True, items=[("I ordered dinner in Seville in Spanish. Thank you, Carmen!", "Spanish student", "person-2"),
                                                 ("A lovely group and a patient teacher.", "Watercolour student", "person-7")])),
            ]),
            page("courses.htm", "Courses", [
                head("Courses this term", "Fees cover all ten weeks. Concessions are half price."),
                ("table", dict(head=["Course", "When", "Starts", "Fee"], numeric=(3,), rows=[
                    ("Spanish for beginners", "Tuesday 7 – 9pm", "22 September", "£120"), ("French conversation", "Wednesday 7 – 9pm", "23 September", "£120"),
                    ("Watercolour painting", "Saturday 10am – 12pm", "26 September", "£140"), ("Guitar from scratch", "Thursday 6.30 – 8pm", "24 September", "£110"),
                    ("Creative writing", "Monday 7 – 9pm", "21 September", "£115")])),
            ]),
            page("enrol.htm", "Enrol", [
                head("Enrol", "Places are limited to twelve per class."),
                ("form", dict(thanks="enrol", button="Enrol", fields=[
                    ("text", "Your name", "name"), ("email", "Email address", "email"),
                    ("select", "Course", "course", ["Spanish for beginners", "French conversation", "Watercolour painting", "Guitar from scratch", "Creative writing"]),
                    ("tel", "Telephone", "tel"), ("check", "I am eligible for a concession", "concession")],
                    note="We email an invoice; your place is held for seven days.")),
            ]),
        ])


def estate(name, v):
    return dict(
        name=name, tagline="Independent estate agents",
        description="%s: independent estate agents selling and letting homes." % name,
        blurb="Independent estate agents selling and letting homes across the county since 2005.",
        contact=contact(["18 High Street", "Tunbridge Wells TN1 1UX"], "01632 960 899", "homes@example.org", "Office"),
        pages=[
            page("home", "Home", [
                ("hero", dict(eyebrow="Selling and letting since 2005", title="Find the home that fits",
                              lead="Local agents who answer the phone, know every street and tell you what your home is really worth.",
                              actions=[("Homes for sale", "homes.htm"), ("Free valuation", "valuation.htm")],
                              picture=(["house-scene", "keys"], "Illustration of a house with a garden beside a bunch of keys"),
                              caption="Sold in eleven days, June 2025.")),
                ("cards", dict(title="New to the market", items=[
                    dict(title="Old Rectory, Speldhurst", picture=(["house"], "A large family house"), facts=["5 bedrooms", "3 bathrooms", "1 acre"], price="£1,250,000", button="View", href="homes.htm"),
                    dict(title="Mill Cottage, Groombridge", picture=(["cottage"], "A timber-framed cottage"), facts=["2 bedrooms", "1 bathroom", "Garden"], price="£425,000", button="View", href="homes.htm"),
                    dict(title="Flat 4, Calverley Park", picture=(["house-yellow"], "A yellow town house"), facts=["1 bedroom", "Parking", "Lift"], price="£260,000", button="View", href="homes.htm")])),
                ("stats", dict(alt=True, title="Why sell with us", items=[("98%", "of asking price, on average"), ("24", "days to sale, on average"),
                                                                         ("1,900", "homes sold"), ("20", "years local")])),
            ]),
            page("homes.htm", "For sale", [
                head("Homes for sale", "All prices are guide prices."),
                ("cards", dict(items=[
                    dict(title="Old Rectory, Speldhurst", picture=(["house"], "A large family house"), facts=["5 bedrooms", "1 acre"], price="£1,250,000", button="Arrange viewing", href="valuation.htm"),
                    dict(title="Mill Cottage, Groombridge", picture=(["cottage"], "A timber-framed cottage"), facts=["2 bedrooms", "Garden"], price="£425,000", button="Arrange viewing", href="valuation.htm"),
                    dict(title="Flat 4, Calverley Park", picture=(["house-yellow"], "A yellow town house"), facts=["1 bedroom", "Parking"], price="£260,000", button="Arrange viewing", href="valuation.htm"),
                    dict(title="Orchard House, Pembury", picture=(["veranda"], "A house with a veranda"), facts=["4 bedrooms", "Double garage"], price="£795,000", button="Arrange viewing", href="valuation.htm"),
                    dict(title="The Lodge, Rusthall", picture=(["chalet"], "A chalet-style house"), facts=["3 bedrooms", "Workshop"], price="£550,000", button="Arrange viewing", href="valuation.htm"),
                    dict(title="8 Mount Sion", picture=(["house-scene"], "A house with a garden"), facts=["3 bedrooms", "Town centre"], price="£610,000", button="Arrange viewing", href="valuation.htm")])),
            ]),
            page("valuation.htm", "Valuation", [
                head("Free valuation", "We visit within three working days and give you a written figure."),
                ("contact", dict(thanks="booking", form_title="Book a valuation", button="Book valuation",
                                 fields=[("text", "Your name", "name"), ("tel", "Telephone", "tel"), ("email", "Email address", "email"),
                                         ("text", "Postcode", "postcode"), ("select", "Selling or letting?", "purpose", ["Selling", "Letting", "Not sure yet"]),
                                         ("textarea-optional", "About your home (optional)", "notes")],
                                 hours=[("Monday to Friday", "9am – 6pm"), ("Saturday", "9am – 4pm")], hours_title="Office hours")),
            ]),
        ])


# ---------------------------------------------------------------- kinds and looks

L = look
KINDS = [
    # block 1: business
    dict(key="consulting", build=consulting, phrase="a business adviser's site with services, fees, a team page and an enquiry form",
         names=["Marsh and Osei", "Northern Ledger", "Clearway Advisers", "Brennan Partners"], looks=[
             L(colours="navy and gold", bg="#ffffff", ink="#14213d", accent="#b5892b", soft="#f3efe4", deep="#14213d", head="libertine", body="humanist",
               hero="split", header="bar", cards="bordered", radius="2px", btn_radius="2px", pic_radius="0", mark="bars", mark_shape="square", h1_max="4.6rem"),
             L(colours="slate blue and teal", bg="#f7f9fb", ink="#1b2733", accent="#0e7c86", soft="#e3eef0", deep="#10303a", head="manrope", body="sans",
               hero="overlay", header="bar", header_colours="deep", cards="shadow", radius="14px", btn_radius="999px", mark="ring", mark_shape="circle"),
             L(colours="white and forest green", bg="#ffffff", ink="#1d2b22", accent="#2f6b47", soft="#eaf2ec", deep="#1d3a2a", head="vollkorn", body="serif",
               hero="band", hero_colours="deep", header="centred", cards="tinted", radius="6px", btn_radius="4px", mark="leaf"),
             L(colours="charcoal and coral", bg="#fbfaf8", ink="#222222", accent="#d9534f", soft="#f4ece8", deep="#2b2b2b", head="spartan", body="grotesk",
               hero="centred", header="bar", cards="outline", radius="0", btn_radius="0", pic_radius="0", head_case="uppercase", head_track="0.02em", mark="diamond", mark_shape="square"),
         ]),
    dict(key="agency", build=agency, phrase="a creative studio's site with services, a work gallery, a team and a project brief form",
         names=["Loud Paper Studio", "Northlight", "Fold and Form", "Studio Magpie"], looks=[
             L(colours="black and electric yellow", bg="#111111", ink="#f4f4f0", accent="#ffd23f", soft="#1f1f1f", deep="#000000", head="bebas", body="grotesk",
               hero="band", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", h1_max="7rem", head_weight="400", head_track="0.01em", mark="diamond", mark_shape="square", nav_case="uppercase", nav_track=".1em"),
             L(colours="lilac and ink", bg="#f6f2ff", ink="#1e1537", accent="#6c3fd1", soft="#e8defd", deep="#1e1537", head="spartan", body="sans",
               hero="centred", header="bar", cards="shadow", radius="20px", btn_radius="999px", pic_radius="28px", mark="sun", mark_shape="circle"),
             L(colours="cream and vermilion", bg="#fbf6ec", ink="#231b15", accent="#e0402a", soft="#f3e7d3", deep="#3a1f14", head="ebgaramond", body="book",
               hero="editorial", flip=True, header="centred", cards="plain", radius="0", btn_radius="0", pic_radius="0", h1_max="5rem", head_weight="400", mark="ring"),
             L(colours="mint and graphite", bg="#ffffff", ink="#1f2428", accent="#0f9d76", soft="#e0f5ee", deep="#1f2428", head="karla", body="grotesk",
               hero="split", hero_colours="accent", header="side", cards="outline", radius="6px", btn_radius="6px", mark="bars", mark_shape="soft"),
         ]),
    dict(key="app", build=app, phrase="an app's product site with features, pricing plans and a help form",
         names=["Listwise", "Cupboard", "Shoplet", "Basketful"], looks=[
             L(colours="indigo and sky blue", bg="#ffffff", ink="#17163a", accent="#4f46e5", soft="#eef0ff", deep="#17163a", head="inter", body="sans",
               hero="editorial", header="bar", cards="shadow", radius="16px", btn_radius="10px", pic_radius="20px", mark="star", mark_shape="soft", head_track="-0.03em"),
             L(colours="dark navy and lime", bg="#0f1a2b", ink="#e8eef7", accent="#a3e635", soft="#17263d", deep="#08111e", head="manrope", body="sans",
               hero="split", header="bar", cards="bordered", radius="14px", btn_radius="999px", mark="ring", mark_shape="circle"),
             L(colours="peach and plum", bg="#fff8f3", ink="#2d1433", accent="#b43f8f", soft="#fde8dc", deep="#2d1433", head="comfortaa", body="verdana",
               hero="overlay", header="bar", cards="tinted", radius="24px", btn_radius="999px", pic_radius="24px", mark="bolt", mark_shape="circle"),
             L(colours="white and signal orange", bg="#ffffff", ink="#1c1c1c", accent="#e8590c", soft="#fff1e6", deep="#262626", head="cantarell", body="sans",
               hero="band", flip=True, header="bar", header_colours="accent", cards="bordered", radius="8px", btn_radius="8px", mark="bars"),
         ]),
    # block 2: food and stays
    dict(key="restaurant", build=restaurant, phrase="a restaurant's site with a menu and prices, a food gallery and a table booking form",
         names=["The Copper Pot", "Osteria Lina", "Harbour Kitchen", "The Salt Barn"], looks=[
             L(colours="cream and tomato red", bg="#fffaf2", ink="#2a1a12", accent="#c0392b", soft="#f6ead8", deep="#3b1d14", head="ebgaramond", body="book",
               hero="editorial", header="centred", cards="plain", radius="4px", btn_radius="2px", h1_max="4.8rem", head_weight="400", mark="sun", mark_shape="circle", nav_case="uppercase", nav_track=".12em"),
             L(colours="olive and terracotta", bg="#f7f4ec", ink="#2c2a1e", accent="#b5542d", soft="#e9e4d2", deep="#3b3a24", head="libertine", body="georgia",
               hero="split", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="200px 200px 0 0", h1_max="5rem", mark="leaf"),
             L(colours="deep teal and brass", bg="#0f2a2e", ink="#f1ece1", accent="#d6a84f", soft="#163a3f", deep="#091c1f", head="vollkorn", body="serif",
               hero="overlay", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", mark="wave", mark_shape="square"),
             L(colours="white and charcoal with mustard", bg="#ffffff", ink="#222222", accent="#c8961c", soft="#f5f1e6", deep="#222222", head="bebas", body="grotesk",
               hero="band", hero_colours="deep", header="bar", cards="tinted", radius="0", btn_radius="0", h1_max="6rem", head_weight="400", mark="fork", mark_shape="square"),
         ]),
    dict(key="bakery", build=bakery, phrase="a bakery and cafe site with bakes and prices and a cake order form",
         names=["Crumb and Co.", "The Flour Loft", "Rise Bakehouse", "Honeycomb Café"], looks=[
             L(colours="butter yellow and cocoa", bg="#fffbea", ink="#3a2416", accent="#a0522d", soft="#fbefc4", deep="#3a2416", head="lobster", body="verdana",
               hero="overlay", header="centred", cards="tinted", radius="18px", btn_radius="999px", pic_radius="18px", head_weight="400", mark="sun", mark_shape="circle"),
             L(colours="duck-egg blue and brown", bg="#f4f9f9", ink="#2b2420", accent="#2f7f86", soft="#dcefef", deep="#3b2f28", head="yanone", body="humanist",
               hero="band", header="bar", cards="bordered", radius="10px", btn_radius="6px", head_weight="700", h1_max="5rem", head_case="uppercase", mark="wave", mark_shape="soft"),
             L(colours="pink icing and chocolate", bg="#fff5f7", ink="#3a1e24", accent="#c2185b", soft="#fde2ea", deep="#3a1e24", head="dancing", brand="dancing", body="sans",
               hero="centred", header="bar", cards="shadow", radius="22px", btn_radius="999px", pic_radius="30px", head_weight="700", h1_max="5rem", mark="cup", mark_shape="circle"),
             L(colours="flour white and rye brown", bg="#ffffff", ink="#2a2a2a", accent="#8d5524", soft="#f3ece3", deep="#4a3222", head="cabin", body="grotesk",
               hero="editorial", header="bar", header_colours="deep", cards="plain", radius="0", btn_radius="0", pic_radius="0", mark="bars", mark_shape="square"),
         ]),
    dict(key="hotel", build=hotel, phrase="a bed and breakfast's site with rooms and rates, seasons and an availability form",
         names=["Gull Cottage", "The Harbour House", "Seaholly Guest House", "Tregarthen House"], looks=[
             L(colours="sea blue and sand", bg="#fbf8f1", ink="#1d2a36", accent="#1f6f9c", soft="#efe6d2", deep="#17324a", head="ebgaramond", body="georgia",
               hero="centred", header="centred", cards="plain", radius="4px", btn_radius="2px", pic_radius="4px", head_weight="400", h1_max="5rem", mark="wave", mark_shape="circle", nav_case="uppercase", nav_track=".14em"),
             L(colours="white and harbour red", bg="#ffffff", ink="#202a30", accent="#b32d2e", soft="#eef3f5", deep="#1f3340", head="manrope", body="sans",
               hero="editorial", header="bar", cards="shadow", radius="12px", btn_radius="8px", mark="house", mark_shape="soft"),
             L(colours="sage and oatmeal", bg="#f6f5ef", ink="#26302a", accent="#4d7a5a", soft="#e4e8da", deep="#26302a", head="vollkorn", body="serif",
               hero="split", header="bar", cards="tinted", radius="16px", btn_radius="999px", mark="leaf", mark_shape="circle"),
             L(colours="midnight and candlelight", bg="#141b2d", ink="#efe9dc", accent="#e9b949", soft="#1d2740", deep="#0c1120", head="libertine", body="book",
               hero="overlay", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", h1_max="5rem", mark="star", mark_shape="square"),
         ]),
    # block 3: creative
    dict(key="portfolio", build=portfolio, phrase="an illustrator's portfolio with a work gallery, an about page and a commission form",
         names=["Ivy Hart Illustration", "Ned Fairweather", "Poppy Lin Draws", "Studio Kestrel"], looks=[
             L(colours="paper white and primary colours", bg="#fffdf8", ink="#1b1b1b", accent="#e63946", soft="#fdf0d5", deep="#1d3557", head="spartan", body="grotesk",
               hero="centred", header="bar", cards="outline", radius="0", btn_radius="0", pic_radius="0", h1_max="5.5rem", mark="star", mark_shape="circle"),
             L(colours="charcoal and pastel", bg="#202124", ink="#f1f1f1", accent="#f4a6c0", soft="#2b2c30", deep="#111214", head="comfortaa", body="sans",
               hero="editorial", header="side", cards="plain", radius="18px", btn_radius="999px", pic_radius="18px", mark="pen", mark_shape="circle"),
             L(colours="ochre and ink blue", bg="#faf6ee", ink="#1c2541", accent="#c47f17", soft="#efe3c8", deep="#1c2541", head="libertine", body="book",
               hero="split", header="centred", cards="plain", radius="0", btn_radius="0", pic_radius="0", head_weight="400", h1_max="4.6rem", mark="diamond"),
             L(colours="mint and tangerine", bg="#f2fbf7", ink="#173b31", accent="#f06a2b", soft="#d6f2e6", deep="#173b31", head="quicksand", body="verdana",
               hero="overlay", header="bar", cards="shadow", radius="24px", btn_radius="999px", pic_radius="24px", mark="sun", mark_shape="circle"),
         ]),
    dict(key="photographer", build=photographer, phrase="a photographer's site with galleries, package prices and a booking form",
         names=["Clara Webb Photography", "Silverlight Studio", "Tom Ashby Photographs", "Fernhill Photography"], looks=[
             L(colours="black and warm white", bg="#0d0d0d", ink="#f5f1ea", accent="#d9c7a7", soft="#1a1a1a", deep="#000000", head="ebgaramond", body="georgia",
               hero="split", header="centred", cards="plain", radius="0", btn_radius="0", pic_radius="0", head_weight="400", h1_max="5.2rem", mark="ring", mark_shape="circle", nav_case="uppercase", nav_track=".18em"),
             L(colours="white and dusty rose", bg="#ffffff", ink="#2d2327", accent="#b0566f", soft="#f8ebee", deep="#3b2a30", head="dancing", body="sans",
               hero="overlay", flip=True, header="bar", cards="plain", radius="8px", btn_radius="999px", pic_radius="999px 999px 12px 12px", head_weight="700", h1_max="5rem", mark="camera", mark_shape="circle"),
             L(colours="stone grey and moss", bg="#f4f4f1", ink="#23261f", accent="#5b7a3a", soft="#e4e6dd", deep="#2c3227", head="karla", body="grotesk",
               hero="band", header="side", cards="bordered", radius="0", btn_radius="0", pic_radius="0", mark="leaf", mark_shape="square"),
             L(colours="cream and teal", bg="#fcf8f0", ink="#1f2d2c", accent="#1b7a74", soft="#efe6d4", deep="#1f2d2c", head="vollkorn", body="serif",
               hero="centred", header="bar", cards="tinted", radius="14px", btn_radius="6px", pic_radius="14px", mark="sun"),
         ]),
    dict(key="band", build=band, phrase="a band's site with tour dates, records to buy and a booking form",
         names=["The Hedgerow Saints", "Black Mountain Radio", "Saltmarsh", "The Drovers"], looks=[
             L(colours="black, red and bone", bg="#120f0f", ink="#f0e9df", accent="#e3342f", soft="#1f1a1a", deep="#000000", head="bebas", body="grotesk",
               hero="band", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", h1_max="7rem", head_weight="400", nav_case="uppercase", nav_track=".12em", mark="note", mark_shape="square"),
             L(colours="denim and mustard", bg="#f3f1ea", ink="#1c2433", accent="#d39b1f", soft="#e0e4ec", deep="#1c2a44", head="yanone", body="humanist",
               hero="centred", hero_colours="deep", header="bar", cards="outline", radius="6px", btn_radius="6px", h1_max="5.5rem", head_case="uppercase", mark="note", mark_shape="circle"),
             L(colours="forest and gold", bg="#0f231b", ink="#f1ead7", accent="#d4af37", soft="#173227", deep="#08140f", head="libertine", body="book",
               hero="editorial", header="centred", cards="plain", radius="0", btn_radius="0", pic_radius="0", h1_max="5.5rem", mark="star", mark_shape="circle"),
             L(colours="hot pink and white", bg="#ffffff", ink="#1a1a1a", accent="#e0147d", soft="#fde6f2", deep="#1a1a1a", head="spartan", body="sans",
               hero="split", header="bar", header_colours="deep", cards="shadow", radius="12px", btn_radius="999px", pic_radius="12px", head_case="uppercase", mark="note", mark_shape="soft"),
         ]),
    # block 4: words
    dict(key="blog", build=blog, phrase="a walking journal blog with a post list, an article, an archive and a subscribe form",
         names=["Footpath Notes", "The Long Way Round", "Miles and Mist", "Stile by Stile"], looks=[
             L(colours="paper and ink", bg="#fdfcf9", ink="#1f1f1f", accent="#8b2e16", soft="#f2efe8", deep="#1f1f1f", head="libertine", body="georgia",
               hero="band", header="centred", cards="plain", radius="0", btn_radius="0", pic_radius="0", body_size="1.125rem", h1_max="4.8rem", mark="mountain", mark_shape="square", wrap="64rem"),
             L(colours="heather and moss", bg="#f7f5fa", ink="#2a2433", accent="#6d4c8d", soft="#ebe5f2", deep="#2f3a2a", head="vollkorn", body="serif",
               hero="centred", header="bar", cards="tinted", radius="14px", btn_radius="999px", mark="leaf", mark_shape="circle"),
             L(colours="dark slate and amber", bg="#1b1f24", ink="#ece7de", accent="#f0a830", soft="#252a31", deep="#101316", head="karla", body="verdana",
               hero="editorial", header="side", cards="bordered", radius="6px", btn_radius="6px", mark="arch", mark_shape="soft"),
             L(colours="sky blue and white", bg="#ffffff", ink="#1c2b39", accent="#2474b5", soft="#e8f2fa", deep="#1c2b39", head="cabin", body="humanist",
               hero="split", header="bar", cards="shadow", radius="12px", btn_radius="8px", mark="wave", mark_shape="circle"),
         ]),
    dict(key="podcast", build=podcast, phrase="a podcast's site with episodes, hosts and a subscribe form",
         names=["Made Here", "The Workshop Hour", "Sawdust and Sparks", "How It's Made Locally"], looks=[
             L(colours="orange and near-black", bg="#161412", ink="#f3efe9", accent="#ff7a1a", soft="#23201c", deep="#0b0a09", head="spartan", body="sans",
               hero="editorial", header="bar", cards="bordered", radius="14px", btn_radius="999px", head_case="uppercase", mark="mic", mark_shape="circle"),
             L(colours="off-white and radio red", bg="#faf7f2", ink="#202020", accent="#c62828", soft="#efe9df", deep="#202020", head="bebas", body="grotesk",
               hero="split", header="bar", cards="outline", radius="0", btn_radius="0", pic_radius="0", h1_max="7rem", head_weight="400", mark="bars", mark_shape="square"),
             L(colours="teal and cream", bg="#fbf7ee", ink="#15302f", accent="#147d78", soft="#e9efe6", deep="#15302f", head="comfortaa", body="verdana",
               hero="overlay", hero_colours="deep", header="bar", cards="tinted", radius="20px", btn_radius="999px", mark="wave", mark_shape="circle"),
             L(colours="violet and white", bg="#ffffff", ink="#1f1a2e", accent="#6a3fd6", soft="#f0ebfc", deep="#1f1a2e", head="inter", body="sans",
               hero="band", header="side", cards="shadow", radius="12px", btn_radius="10px", mark="sun", mark_shape="soft"),
         ]),
    dict(key="docs", build=docs, phrase="a documentation site with a guide, a reference table and a help form",
         names=["TidyFiles Docs", "Sortkit Handbook", "Folderly Guide", "Neatline Manual"], looks=[
             L(colours="white and blue", bg="#ffffff", ink="#1f2933", accent="#1f6feb", soft="#f0f4f8", deep="#102a43", head="inter", body="sans",
               hero="overlay", header="bar", cards="bordered", radius="8px", btn_radius="6px", mark="bars", mark_shape="soft", wrap="76rem"),
             L(colours="dark grey and green", bg="#16181d", ink="#e6e8eb", accent="#3fb950", soft="#1f232a", deep="#0d0f12", head="manrope", body="sans",
               hero="band", header="side", cards="bordered", radius="6px", btn_radius="6px", mark="diamond", mark_shape="soft"),
             L(colours="warm white and brick", bg="#fbf9f6", ink="#2b2522", accent="#b3432b", soft="#f1ebe4", deep="#2b2522", head="vollkorn", body="book",
               hero="centred", header="bar", cards="plain", radius="2px", btn_radius="2px", pic_radius="2px", mark="arch", mark_shape="square"),
             L(colours="aqua and navy", bg="#f5fbfc", ink="#0f2537", accent="#00838f", soft="#dff2f4", deep="#0f2537", head="cabin", body="humanist",
               hero="editorial", header="bar", header_colours="deep", cards="tinted", radius="10px", btn_radius="10px", mark="ring", mark_shape="circle"),
         ]),
    # block 5: occasions
    dict(key="wedding", build=wedding, phrase="a wedding site with the day's plan, places to stay and an RSVP form",
         names=["Alice and Sam", "Priya and Tom", "Grace and Oliver", "Hannah and Jo"], looks=[
             L(colours="blush and sage", bg="#fffaf8", ink="#3a2e2c", accent="#a4506a", soft="#f6e6e4", deep="#3f4a3c", head="dancing", brand="dancing", body="georgia",
               hero="overlay", header="centred", cards="plain", radius="6px", btn_radius="999px", pic_radius="999px 999px 8px 8px", head_weight="700", h1_max="5.5rem", mark="heart", mark_shape="circle"),
             L(colours="ivory and gold", bg="#fdfbf5", ink="#2b2720", accent="#a67c2e", soft="#f3ecdc", deep="#2b2720", head="ebgaramond", body="book",
               hero="band", header="centred", cards="plain", radius="0", btn_radius="0", pic_radius="0", head_weight="400", h1_max="5rem", nav_case="uppercase", nav_track=".16em", mark="ring", mark_shape="circle"),
             L(colours="navy and coral", bg="#ffffff", ink="#1b2340", accent="#e4572e", soft="#eef0f7", deep="#1b2340", head="lobster", body="sans",
               hero="centred", hero_colours="deep", header="bar", cards="tinted", radius="16px", btn_radius="999px", head_weight="400", mark="bell", mark_shape="soft"),
             L(colours="meadow green and white", bg="#f8fbf5", ink="#203020", accent="#3f7d3a", soft="#e6f0df", deep="#203020", head="libertine", body="serif",
               hero="editorial", header="bar", cards="bordered", radius="10px", btn_radius="10px", mark="leaf", mark_shape="circle"),
         ]),
    dict(key="conference", build=conference, phrase="a conference site with speakers, a programme table and a ticket form",
         names=["Grow Local 2026", "Field Day Conference", "Soil and Supper", "The Smallholding Summit"], looks=[
             L(colours="acid green and black", bg="#0e0e0e", ink="#f2f2f2", accent="#b6f23c", soft="#1a1a1a", deep="#000000", head="spartan", body="grotesk",
               hero="centred", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", head_case="uppercase", h1_max="6rem", mark="sun", mark_shape="square"),
             L(colours="sunflower and earth", bg="#fffaf0", ink="#2e2416", accent="#b7791f", soft="#fbecc8", deep="#3b2d17", head="yanone", body="humanist",
               hero="editorial", header="bar", cards="shadow", radius="14px", btn_radius="999px", head_case="uppercase", h1_max="5.5rem", mark="tree", mark_shape="circle"),
             L(colours="white and cobalt", bg="#ffffff", ink="#0f1b3d", accent="#2347d6", soft="#edf1ff", deep="#0f1b3d", head="inter", body="sans",
               hero="split", header="bar", header_colours="deep", cards="bordered", radius="10px", btn_radius="8px", mark="bars", mark_shape="soft"),
             L(colours="plum and apricot", bg="#fdf6f0", ink="#2f1b2e", accent="#a23b72", soft="#f8e2d3", deep="#2f1b2e", head="vollkorn", body="serif",
               hero="overlay", header="bar", cards="tinted", radius="8px", btn_radius="4px", mark="star", mark_shape="circle"),
         ]),
    dict(key="comingsoon", build=comingsoon, phrase="a coming-soon page with a sign-up form and a short about page",
         names=["Chapter and Crumb", "The Reading Room", "Leaf and Ladder", "Margins"], looks=[
             L(colours="midnight blue and peach", bg="#151a33", ink="#f4ede6", accent="#ffb38a", soft="#1e2545", deep="#0b0e1f", head="ebgaramond", body="georgia",
               hero="centred", header="bar", cards="plain", radius="10px", btn_radius="999px", head_weight="400", h1_max="5rem", mark="star", mark_shape="circle"),
             L(colours="lemon and charcoal", bg="#fff9db", ink="#232323", accent="#232323", soft="#fff0a8", deep="#232323", head="bebas", body="grotesk",
               hero="split", header="bar", cards="outline", radius="0", btn_radius="0", h1_max="7rem", head_weight="400", mark="diamond", mark_shape="square"),
             L(colours="soft green and white", bg="#f6fbf6", ink="#1c2e21", accent="#2e7d4f", soft="#e1f1e5", deep="#1c2e21", head="quicksand", body="verdana",
               hero="overlay", header="bar", cards="plain", radius="20px", btn_radius="999px", mark="leaf", mark_shape="circle"),
             L(colours="terracotta and cream", bg="#fbf3ea", ink="#33201a", accent="#b5482e", soft="#f2e0cf", deep="#33201a", head="lobster", body="book",
               hero="band", header="bar", cards="plain", radius="6px", btn_radius="6px", head_weight="400", mark="arch", mark_shape="soft"),
         ]),
    # block 6: health
    dict(key="clinic", build=clinic, phrase="a dental practice's site with treatments and fees, the team and an appointment form",
         names=["Station Road Dental", "Brightsmile Family Dentists", "The Dental House", "Willow Dental Care"], looks=[
             L(colours="white and clinical teal", bg="#ffffff", ink="#16302f", accent="#0f8b8d", soft="#e6f5f4", deep="#0d3b3c", head="manrope", body="sans",
               hero="split", header="bar", cards="bordered", radius="14px", btn_radius="999px", mark="cross", mark_shape="circle"),
             L(colours="sky blue and navy", bg="#f5f9fd", ink="#10243e", accent="#1d63b8", soft="#e2edf9", deep="#10243e", head="cabin", body="humanist",
               hero="overlay", hero_colours="deep", header="bar", cards="shadow", radius="18px", btn_radius="10px", mark="tooth", mark_shape="soft"),
             L(colours="mint and grey", bg="#fafcfb", ink="#1e2a26", accent="#2f8f6b", soft="#e3f3ec", deep="#26332f", head="quicksand", body="verdana",
               hero="band", header="centred", cards="tinted", radius="24px", btn_radius="999px", mark="leaf", mark_shape="circle"),
             L(colours="warm grey and plum", bg="#f8f6f4", ink="#2a2230", accent="#7a3f8a", soft="#ede7ee", deep="#2a2230", head="inter", body="sans",
               hero="centred", header="bar", header_colours="deep", cards="bordered", radius="4px", btn_radius="4px", pic_radius="4px", mark="cross", mark_shape="square"),
         ]),
    dict(key="spa", build=spa, phrase="a salon and spa site with treatments and prices and a booking form",
         names=["Willow and Stone", "The Quiet Room", "Bloom Salon", "Halcyon Spa"], looks=[
             L(colours="sand and eucalyptus", bg="#faf7f2", ink="#2b2f2a", accent="#5e8272", soft="#ede6da", deep="#2f3b35", head="quicksand", body="humanist",
               hero="band", header="centred", cards="plain", radius="20px", btn_radius="999px", pic_radius="999px 999px 20px 20px", mark="leaf", mark_shape="circle", nav_case="uppercase", nav_track=".14em"),
             L(colours="blush and charcoal", bg="#fff8f6", ink="#2a2526", accent="#b35a6b", soft="#f8e3e0", deep="#2a2526", head="dancing", brand="dancing", body="sans",
               hero="centred", header="bar", cards="tinted", radius="18px", btn_radius="999px", pic_radius="24px", head_weight="700", h1_max="5rem", mark="drop", mark_shape="circle"),
             L(colours="black and champagne", bg="#121212", ink="#efe7da", accent="#cfb37c", soft="#1c1c1c", deep="#000000", head="ebgaramond", body="georgia",
               hero="editorial", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", head_weight="400", h1_max="5.5rem", mark="diamond", mark_shape="square"),
             L(colours="lavender and white", bg="#ffffff", ink="#2a2440", accent="#7b61c4", soft="#f1edfb", deep="#2a2440", head="comfortaa", body="verdana",
               hero="split", header="bar", cards="shadow", radius="22px", btn_radius="999px", mark="sun", mark_shape="circle"),
         ]),
    dict(key="fitness", build=fitness, phrase="a gym's site with classes, a timetable and memberships with a free-week form",
         names=["Ironworks Gym", "Forge Strength", "Lift Nottingham", "The Engine Room"], looks=[
             L(colours="black and safety yellow", bg="#111111", ink="#f5f5f5", accent="#ffcc00", soft="#1c1c1c", deep="#000000", head="bebas", body="grotesk",
               hero="editorial", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", h1_max="7.5rem", head_weight="400", nav_case="uppercase", nav_track=".12em", mark="dumbbell", mark_shape="square"),
             L(colours="electric blue and white", bg="#ffffff", ink="#0d1b2a", accent="#0057ff", soft="#e8efff", deep="#0d1b2a", head="spartan", body="sans",
               hero="split", header="bar", header_colours="deep", cards="shadow", radius="10px", btn_radius="8px", head_case="uppercase", mark="diamond", mark_shape="soft"),
             L(colours="orange and graphite", bg="#f6f6f4", ink="#1f2326", accent="#f25c05", soft="#ebebe7", deep="#1f2326", head="yanone", body="humanist",
               hero="overlay", hero_colours="deep", header="bar", cards="outline", radius="4px", btn_radius="4px", head_case="uppercase", h1_max="6rem", mark="star", mark_shape="square"),
             L(colours="lime and forest", bg="#f7fbef", ink="#18260f", accent="#4d7c0f", soft="#e6f2cf", deep="#18260f", head="karla", body="verdana",
               hero="band", header="bar", cards="tinted", radius="16px", btn_radius="999px", mark="sun", mark_shape="circle"),
         ]),
    # block 7: shops and trades
    dict(key="shop", build=shop, phrase="an online shop with products and prices, a basket and a maker page",
         names=["Tanner’s Yard", "Kiln and Loom", "Makers of Frome", "Hearth Goods"], looks=[
             L(colours="oat and clay", bg="#faf6f0", ink="#2e2620", accent="#a4532f", soft="#efe5d8", deep="#2e2620", head="ebgaramond", body="humanist",
               hero="editorial", header="centred", cards="plain", radius="4px", btn_radius="2px", pic_radius="4px", head_weight="400", h1_max="4.8rem", mark="arch", mark_shape="circle"),
             L(colours="white and bottle green", bg="#ffffff", ink="#1d2620", accent="#1f6b4a", soft="#eef4f0", deep="#1d2620", head="manrope", body="sans",
               hero="split", header="bar", cards="bordered", radius="12px", btn_radius="8px", mark="leaf", mark_shape="soft"),
             L(colours="ink blue and brass", bg="#f4f3ef", ink="#1a2238", accent="#b08a2e", soft="#e5e3db", deep="#1a2238", head="libertine", body="book",
               hero="overlay", header="bar", header_colours="deep", cards="tinted", radius="0", btn_radius="0", pic_radius="0", mark="diamond", mark_shape="square"),
             L(colours="candy pink and navy", bg="#fff7fa", ink="#1b1f3b", accent="#d6336c", soft="#fde3ec", deep="#1b1f3b", head="comfortaa", body="verdana",
               hero="band", header="bar", cards="shadow", radius="20px", btn_radius="999px", mark="fork", mark_shape="circle"),
         ]),
    dict(key="builder", build=builder, phrase="a builder's site with services, a project gallery and a quote request form",
         names=["Hartley and Sons Builders", "Fellside Building", "Kent Renovations", "Oak and Slate"], looks=[
             L(colours="hi-vis orange and charcoal", bg="#ffffff", ink="#1f1f1f", accent="#e8590c", soft="#f3f3f1", deep="#262626", head="spartan", body="grotesk",
               hero="overlay", header="bar", header_colours="deep", cards="bordered", radius="0", btn_radius="0", pic_radius="0", head_case="uppercase", mark="house", mark_shape="square"),
             L(colours="slate and timber", bg="#f6f4f1", ink="#25292e", accent="#8a5a2b", soft="#e7e2da", deep="#2e3640", head="vollkorn", body="serif",
               hero="band", header="bar", cards="tinted", radius="4px", btn_radius="4px", pic_radius="4px", mark="house", mark_shape="soft"),
             L(colours="navy and yellow", bg="#ffffff", ink="#14213d", accent="#f2b705", soft="#eef1f7", deep="#14213d", head="cabin", body="humanist",
               hero="centred", hero_colours="deep", header="bar", cards="shadow", radius="10px", btn_radius="8px", mark="house", mark_shape="circle"),
             L(colours="stone and moss", bg="#f5f5f0", ink="#262a22", accent="#566b2e", soft="#e5e7da", deep="#262a22", head="yanone", body="verdana",
               hero="editorial", header="side", cards="outline", radius="0", btn_radius="0", pic_radius="0", head_case="uppercase", h1_max="6rem", mark="bars", mark_shape="square"),
         ]),
    dict(key="florist", build=florist, phrase="a florist's site with favourite bunches, a price list and a delivery order form",
         names=["Petal and Stem", "The Flower Cart", "Wild Bunch Hexham", "Fern and Foxglove"], looks=[
             L(colours="sunlit meadow", bg="#fbfaf3", ink="#26301f", accent="#7a4fa0", soft="#eef0dc", deep="#26301f", head="dancing", brand="dancing", body="georgia",
               hero="centred", hero_colours="deep", header="centred", cards="plain", radius="10px", btn_radius="999px", pic_radius="999px 999px 10px 10px", head_weight="700", h1_max="5.5rem", mark="leaf", mark_shape="circle"),
             L(colours="coral and leaf green", bg="#fff8f4", ink="#2a2420", accent="#d9480f", soft="#fde6da", deep="#2b3a25", head="quicksand", body="verdana",
               hero="editorial", header="bar", cards="shadow", radius="20px", btn_radius="999px", mark="flower", mark_shape="circle"),
             L(colours="deep green and blush", bg="#10261d", ink="#f5ece6", accent="#f2a7b8", soft="#18342a", deep="#08160f", head="libertine", body="book",
               hero="split", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", h1_max="5rem", mark="leaf", mark_shape="square"),
             L(colours="white and sunflower", bg="#ffffff", ink="#2a2618", accent="#c98a00", soft="#fff5d6", deep="#2a2618", head="karla", body="sans",
               hero="overlay", flip=True, header="bar", cards="tinted", radius="14px", btn_radius="8px", mark="sun", mark_shape="soft"),
         ]),
    # block 8: community
    dict(key="charity", build=charity, phrase="a charity's site with its impact, trustees, a donation form and a volunteer form",
         names=["Orchards for Schools", "Root and Branch Trust", "Little Orchard Project", "Treeline Charity"], looks=[
             L(colours="meadow photograph with leaf green", bg="#ffffff", ink="#1e2b1c", accent="#2f7d32", soft="#eaf4e6", deep="#1e2b1c", head="vollkorn", body="humanist",
               hero="centred", header="bar", cards="tinted", radius="14px", btn_radius="999px", mark="leaf", mark_shape="circle"),
             L(colours="apple red and cream", bg="#fffaf1", ink="#2e1e18", accent="#c0392b", soft="#f7ead3", deep="#2e1e18", head="andika", body="verdana",
               hero="editorial", header="bar", cards="shadow", radius="16px", btn_radius="10px", mark="tree", mark_shape="circle"),
             L(colours="white and deep teal", bg="#ffffff", ink="#0f2b2d", accent="#0b7a75", soft="#e5f3f2", deep="#0f2b2d", head="spartan", body="sans",
               hero="split", header="bar", header_colours="deep", cards="bordered", radius="4px", btn_radius="4px", pic_radius="4px", head_case="uppercase", mark="leaf", mark_shape="square"),
             L(colours="sunshine and bark", bg="#fffbeb", ink="#2d2416", accent="#a16207", soft="#fdf0c2", deep="#3b2f1c", head="comfortaa", body="sans",
               hero="overlay", header="centred", cards="plain", radius="22px", btn_radius="999px", mark="sun", mark_shape="circle"),
         ]),
    dict(key="church", build=church, phrase="a village church site with service times, groups, events and a contact form",
         names=["St Cuthbert's Church", "Holy Trinity Ayton", "All Saints Village Church", "St Mary's by the Green"], looks=[
             L(colours="stone and burgundy", bg="#faf8f4", ink="#2a2220", accent="#8c2f39", soft="#efe9df", deep="#2e2326", head="libertine", body="book",
               hero="split", header="centred", cards="plain", radius="2px", btn_radius="2px", pic_radius="200px 200px 0 0", head_weight="400", h1_max="4.8rem", mark="cross", mark_shape="circle"),
             L(colours="sky blue and white", bg="#ffffff", ink="#1c2a3a", accent="#2b6cb0", soft="#eaf2fb", deep="#1c2a3a", head="cabin", body="humanist",
               hero="overlay", hero_colours="deep", header="bar", cards="shadow", radius="14px", btn_radius="999px", mark="cross", mark_shape="soft"),
             L(colours="purple and gold", bg="#f9f7fb", ink="#261a33", accent="#6b3fa0", soft="#ece4f4", deep="#261a33", head="ebgaramond", body="georgia",
               hero="band", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", head_weight="400", h1_max="5rem", mark="bell", mark_shape="square"),
             L(colours="sage and sunshine", bg="#f7faf4", ink="#1f2a1f", accent="#4a7c3a", soft="#e5efdc", deep="#1f2a1f", head="andika", body="verdana",
               hero="centred", header="bar", cards="tinted", radius="18px", btn_radius="999px", mark="sun", mark_shape="circle"),
         ]),
    dict(key="club", build=club, phrase="a cycling club's site with ride groups, a ride calendar and a joining form",
         names=["Skipton Wheelers", "Dales Velo", "Airedale Cycling Club", "Craven Road Club"], looks=[
             L(colours="club red and white", bg="#ffffff", ink="#1a1a1a", accent="#d7263d", soft="#f6f1f1", deep="#1a1a1a", head="spartan", body="grotesk",
               hero="band", header="bar", header_colours="accent", cards="bordered", radius="4px", btn_radius="4px", pic_radius="4px", head_case="uppercase", mark="ring", mark_shape="circle"),
             L(colours="moorland purple and green", bg="#f8f7fb", ink="#231f33", accent="#5b3f8f", soft="#e9e5f2", deep="#24331f", head="yanone", body="humanist",
               hero="centred", header="bar", cards="tinted", radius="12px", btn_radius="999px", head_case="uppercase", h1_max="5.5rem", mark="wave", mark_shape="circle"),
             L(colours="black and neon cyan", bg="#0f1115", ink="#eef2f6", accent="#22d3ee", soft="#1a1d23", deep="#07080a", head="bebas", body="sans",
               hero="editorial", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", h1_max="7rem", head_weight="400", mark="bars", mark_shape="square"),
             L(colours="sky and grass", bg="#f5fbff", ink="#13293d", accent="#1d7fd1", soft="#e0f0fb", deep="#1b3a1f", head="cabin", body="verdana",
               hero="split", header="bar", cards="shadow", radius="14px", btn_radius="10px", mark="sun", mark_shape="circle"),
         ]),
    # block 9: people and places
    dict(key="resume", build=resume, phrase="a one-person CV site with experience, education, projects and a contact form",
         names=["Isla MacLeod", "Rhona Campbell", "Eilidh Fraser", "Morven Reid"], looks=[
             L(hero="minimal", colours="white and ink with green", bg="#ffffff", ink="#1b1f1d", accent="#2d6a4f", soft="#eef3f0", deep="#1b1f1d", head="libertine", body="georgia",
               header="bar", cards="plain", radius="0", btn_radius="0", pic_radius="0", h1_max="5rem", mark="leaf", mark_shape="circle", wrap="64rem"),
             L(hero="band", colours="charcoal and copper", bg="#1c1d1f", ink="#ece8e1", accent="#d08a4e", soft="#26282b", deep="#111213", head="karla", body="sans",
               header="side", cards="bordered", radius="6px", btn_radius="6px", mark="diamond", mark_shape="soft"),
             L(hero="editorial", colours="cream and navy", bg="#fbf8f1", ink="#18223a", accent="#274690", soft="#efe9db", deep="#18223a", head="vollkorn", body="book",
               header="centred", cards="plain", radius="2px", btn_radius="2px", mark="arch", mark_shape="square", h1_max="5rem"),
             L(hero="split", colours="white and sunset orange", bg="#ffffff", ink="#20201f", accent="#d9480f", soft="#fdf0e7", deep="#20201f", head="spartan", body="grotesk",
               header="bar", header_colours="deep", cards="tinted", radius="10px", btn_radius="999px", head_case="uppercase", mark="sun", mark_shape="circle"),
         ]),
    dict(key="school", build=school, phrase="an adult education centre's site with courses, a course table and an enrolment form",
         names=["College Green Classes", "The Evening Institute", "Worcester Learning Rooms", "Open Door Classes"], looks=[
             L(colours="chalkboard green and chalk", bg="#f7f7f2", ink="#1f2a24", accent="#2e6b4f", soft="#e4ebe4", deep="#1f3a2e", head="andika", body="verdana",
               hero="editorial", header="bar", header_colours="deep", cards="bordered", radius="6px", btn_radius="6px", mark="book", mark_shape="soft"),
             L(colours="primary blue and yellow", bg="#ffffff", ink="#13224a", accent="#1e4fd6", soft="#fff5cc", deep="#13224a", head="comfortaa", body="sans",
               hero="split", header="bar", cards="shadow", radius="20px", btn_radius="999px", mark="star", mark_shape="circle"),
             L(colours="oxford blue and parchment", bg="#fbf7ec", ink="#14213d", accent="#9a3b2e", soft="#efe6cf", deep="#14213d", head="ebgaramond", body="book",
               hero="overlay", header="centred", cards="plain", radius="0", btn_radius="0", pic_radius="0", head_weight="400", h1_max="5rem", mark="arch", mark_shape="square"),
             L(colours="tangerine and teal", bg="#fffaf5", ink="#1d2b2b", accent="#0f766e", soft="#ffe8d6", deep="#1d2b2b", head="quicksand", body="humanist",
               hero="band", header="bar", cards="tinted", radius="16px", btn_radius="10px", mark="sun", mark_shape="circle"),
         ]),
    dict(key="estate", build=estate, phrase="an estate agent's site with property listings, prices and a valuation form",
         names=["Calverley Homes", "Pantiles Property", "Weald and Town Estates", "Hart and Heath"], looks=[
             L(colours="navy and brass", bg="#ffffff", ink="#15203a", accent="#a8843f", soft="#f1f0ea", deep="#15203a", head="libertine", body="humanist",
               hero="overlay", header="bar", header_colours="deep", cards="bordered", radius="0", btn_radius="0", pic_radius="0", h1_max="4.8rem", mark="house", mark_shape="square"),
             L(colours="white and emerald", bg="#ffffff", ink="#1a2a24", accent="#0a7d5a", soft="#e9f5f0", deep="#1a2a24", head="manrope", body="sans",
               hero="band", header="bar", cards="shadow", radius="14px", btn_radius="10px", mark="house", mark_shape="soft"),
             L(colours="charcoal and gold", bg="#17181a", ink="#efeae0", accent="#d4a93c", soft="#222326", deep="#0d0e0f", head="ebgaramond", body="georgia",
               hero="centred", header="bar", cards="bordered", radius="0", btn_radius="0", pic_radius="0", head_weight="400", h1_max="5.2rem", mark="key", mark_shape="square"),
             L(colours="sage and terracotta", bg="#f6f7f2", ink="#24291f", accent="#b5542d", soft="#e6eadc", deep="#24291f", head="cabin", body="verdana",
               hero="editorial", header="centred", cards="tinted", radius="16px", btn_radius="999px", mark="house", mark_shape="circle"),
         ]),
]
