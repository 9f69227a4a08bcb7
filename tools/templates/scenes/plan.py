"""What each template picture shows: for every kind of site and each of its four
looks, a hero (3:2) and two details (4:3), built from that kind's own props.

Plain Python, so the render script and the manifest share one source: a
composition resolves here to concrete colours and an alt text, and the
Blender side only builds what it is told.
"""
import re

# name: (singular, plural, default colour role). "{c}" takes the colour's name;
# a role of "" means the prop keeps its own natural colours.
PROPS = {
    # business advisers
    "laptop": ("an open {c} laptop showing a chart", "open laptops", "ink"),
    "chart": ("a rising bar chart built from {c} blocks", "bar charts", "accent"),
    "calculator": ("a {c} calculator", "calculators", "soft"),
    "binders": ("a stack of {c} ring binders", "stacks of ring binders", "accent"),
    "desklamp": ("a {c} desk lamp", "desk lamps", "deep"),
    "clock": ("a round {c} desk clock", "desk clocks", "accent"),
    # creative studio
    "stack": ("a balanced stack of geometric shapes in {c} and other colours", "stacks of shapes", "accent"),
    "swatches": ("a fan of colour swatch cards", "fans of swatches", "accent"),
    "arch": ("a {c} arch", "arches", "accent"),
    "orb": ("a {c} sphere", "spheres", "accent"),
    "cone": ("a {c} cone", "cones", "deep"),
    # app
    "phone": ("a {c} phone showing a simple app screen", "phones", "ink"),
    "cards": ("floating {c} app cards", "sets of app cards", "accent"),
    "watch": ("a {c} smart watch", "smart watches", "accent"),
    "tablet": ("a {c} tablet showing an app screen", "tablets", "deep"),
    # restaurant
    "plate": ("a {c} plate of roast vegetables", "plates of roast vegetables", "bg"),
    "wineglass": ("a glass of red wine", "glasses of red wine", ""),
    "cutlery": ("a knife and fork", "knives and forks", ""),
    "mills": ("{c} salt and pepper mills", "pairs of mills", "accent"),
    "olives": ("a small {c} dish of olives", "dishes of olives", "accent"),
    # bakery
    "loaf": ("a round loaf", "round loaves", ""),
    "croissant": ("a croissant", "croissants", ""),
    "cup": ("a {c} coffee cup on a saucer", "{c} coffee cups on saucers", "accent"),
    "doughnut": ("a doughnut with {c} icing", "doughnuts with {c} icing", "accent"),
    "baguette": ("a baguette", "baguettes", ""),
    "roll": ("a bread roll", "bread rolls", ""),
    # bed and breakfast
    "bed": ("a made bed with {c} pillows and a folded blanket", "beds", "accent"),
    "towels": ("a stack of folded {c} towels", "stacks of folded towels", "accent"),
    "key": ("a room key on a {c} tag", "room keys", "accent"),
    "suitcase": ("a {c} suitcase", "{c} suitcases", "accent"),
    # illustrator
    "easel": ("a wooden easel holding a painting of {c} shapes", "easels", "accent"),
    "easelbear": ("a wooden easel holding a painting of a bear character", "easels", "accent"),
    "easelrobin": ("a wooden easel holding a watercolour of a robin on a branch", "easels", "accent"),
    "tubes": ("{c} paint tubes", "paint tubes", "accent"),
    "brushjar": ("paintbrushes in a jar", "jars of paintbrushes", ""),
    "palette": ("a paint palette with dabs of colour", "paint palettes", "accent"),
    "illobedtime": ("a framed picture book cover of a moonlit house", "framed illustrations", ""),
    "illoseeds": ("a framed series of illustrated seed packets", "framed illustrations", ""),
    "illosea": ("a framed record sleeve of a lighthouse by the sea", "framed illustrations", ""),
    "illocity": ("a framed magazine illustration of a city street with a cyclist", "framed illustrations", ""),
    "illoorchard": ("a framed orchard poster of apple trees on rolling hills", "framed illustrations", ""),
    "illomapcoast": ("a framed illustrated map of a coast with a path and a lighthouse", "framed illustrations", ""),
    "illomapbroads": ("a framed illustrated map of rivers and broads with boats", "framed illustrations", ""),
    "illomapfestival": ("a framed illustrated festival site map with tents and stages", "framed illustrations", ""),
    "illomapestate": ("a framed illustrated estate walks map with a country house and woods", "framed illustrations", ""),
    "illomapisland": ("a framed endpaper map of an imagined island", "framed illustrations", ""),
    "illomapvillage": ("a framed illustrated village trail map with a church, houses and a green", "framed illustrations", ""),
    "illomapcity": ("a framed illustrated city centre map poster with a river and landmarks", "framed illustrations", ""),
    "illomapwalks": ("a framed illustrated walks map of green hills with a dotted trail", "framed illustrations", ""),
    "illomapcastle": ("a framed illustrated castle grounds map with a moat and gardens", "framed illustrations", ""),
    "illofox": ("a framed character design of a fox hero", "framed illustrations", ""),
    "illorobot": ("a framed character design of a friendly robot sidekick", "framed illustrations", ""),
    "illofaces": ("a framed expression sheet of a cartoon cat’s faces", "framed illustrations", ""),
    "illoowl": ("a framed mascot design of a round owl for a toy range", "framed illustrations", ""),
    "illomonster": ("a framed character design of a friendly one-eyed monster", "framed illustrations", ""),
    "illofrogs": ("a framed character design of a frog band with a banjo and a drum", "framed illustrations", ""),
    "illobird": ("a framed natural history plate of a kestrel on a branch", "framed illustrations", ""),
    "illofoxglove": ("a framed botanical print of a foxglove", "framed illustrations", ""),
    "illoheron": ("a framed nature reserve panel of a heron among reeds", "framed illustrations", ""),
    "illohedgehog": ("a framed magazine illustration of a hedgehog among autumn leaves", "framed illustrations", ""),
    "illobutterflies": ("a framed chart of six butterflies drawn from life", "framed illustrations", ""),
    # photographer
    "camera": ("a {c} camera", "cameras", "ink"),
    "lens": ("a camera lens", "camera lenses", ""),
    "wallprints": ("framed photographs hanging on a {wall} wall above a cabinet", "", ""),
    "prints": ("loose landscape prints", "loose prints", "accent"),
    "photolakeside": ("a framed photograph of a bride and groom on a lake shore", "framed photographs", ""),
    "photofamily": ("a framed photograph of a family with two children and a dog in a meadow", "framed photographs", ""),
    "photoreception": ("a framed photograph of guests at a garden reception with a marquee and bunting", "framed photographs", ""),
    "photoengaged": ("a framed photograph of an engaged couple on a hill at sunset", "framed photographs", ""),
    "photosummer": ("a framed summer portrait of a woman among tall flowers", "framed photographs", ""),
    "photopreparations": ("a framed photograph of a wedding dress by a bright window, with a bouquet", "framed photographs", ""),
    "photoheadshot": ("a framed headshot of a smiling woman in a dark jacket against a grey backdrop", "framed photographs", ""),
    "phototeam": ("a framed team photograph of five colleagues in a bright office", "framed photographs", ""),
    "photoauthor": ("a framed portrait of an author in front of shelves of books", "framed photographs", ""),
    "photoactor": ("a framed dramatic headshot of an actor against a dark background", "framed photographs", ""),
    "photomusician": ("a framed portrait of a musician holding a guitar", "framed photographs", ""),
    "photochef": ("a framed portrait of a chef in whites in a tiled kitchen", "framed photographs", ""),
    "photodesk": ("a framed photograph of colleagues talking round a desk with laptops", "framed photographs", ""),
    "photofell": ("a framed photograph of a couple on a fell top at sunrise above a lake", "framed photographs", ""),
    "photovows": ("a framed photograph of a couple saying their vows on a rocky ridge", "framed photographs", ""),
    "photochapel": ("a framed photograph of a couple outside a small stone chapel in the fells", "framed photographs", ""),
    "photoguests": ("a framed photograph of a small wedding party on a lake shore", "framed photographs", ""),
    "photobarn": ("a framed photograph of a first dance in a barn under strings of lights", "framed photographs", ""),
    "photonewborn": ("a framed photograph of a sleeping newborn wrapped in a blanket", "framed photographs", ""),
    "photosister": ("a framed photograph of a little girl cuddling her baby brother", "framed photographs", ""),
    "photofeeding": ("a framed photograph of a mother feeding her baby in an armchair by a window", "framed photographs", ""),
    "photobed": ("a framed photograph of a mother, father and new baby on a bed", "framed photographs", ""),
    "photobath": ("a framed photograph of a baby’s first bath in a small tub", "framed photographs", ""),
    "photopram": ("a framed photograph of a father pushing a pram along a park path", "framed photographs", ""),
    "photowalkup": ("a framed photograph of a couple walking hand in hand up a fell path", "framed photographs", ""),
    # band
    "vinyl": ("a vinyl record half out of its {c} sleeve", "vinyl records", "accent"),
    "turntable": ("a {c} record player", "record players", "deep"),
    "amp": ("a {c} guitar amplifier", "guitar amplifiers", "accent"),
    "speaker": ("a {c} speaker cabinet", "speaker cabinets", "ink"),
    "fiddle": ("a fiddle with its bow", "fiddles", ""),
    "accordion": ("a {c} piano accordion", "accordions", "accent"),
    # walking journal
    "compass": ("a brass compass", "compasses", ""),
    "map": ("a folded {c} walking map", "folded maps", "accent"),
    "flask": ("a {c} vacuum flask", "vacuum flasks", "accent"),
    "binoculars": ("{c} binoculars", "binoculars", "deep"),
    "hat": ("a {c} bobble hat", "bobble hats", "accent"),
    "carriage": ("a {c} model railway carriage on a length of track", "model railway carriages", "accent"),
    "ferry": ("a model island ferry with a {c} funnel on a slab of sea", "model ferries", "accent"),
    "wellies": ("a pair of yellow children’s wellington boots", "pairs of wellington boots", ""),
    # podcast
    "mic": ("a {c} studio microphone on a stand", "microphones", "ink"),
    "headphones": ("{c} headphones", "headphones", "accent"),
    "mixer": ("a {c} sound mixer", "sound mixers", "deep"),
    # documentation
    "monitor": ("a {c} monitor showing lines of code", "monitors", "ink"),
    "keyboard": ("a {c} keyboard", "keyboards", "soft"),
    "mouse": ("a {c} mouse", "mice", "soft"),
    "succulent": ("a succulent in a {c} pot", "succulents in {c} pots", "accent"),
    # wedding
    "rings": ("two gold wedding rings", "rings", ""),
    "ringbox": ("an open {c} ring box", "ring boxes", "accent"),
    "cake": ("a tiered wedding cake trimmed with {c}", "wedding cakes", "accent"),
    "flutes": ("two champagne flutes", "champagne flutes", ""),
    "gift": ("a gift box tied with a {c} ribbon", "gift boxes", "accent"),
    # conference
    "hall": ("a stage with a lectern and a blank screen before rows of {c} chairs", "", "accent"),
    "lectern": ("a {c} lectern with a microphone", "lecterns", "accent"),
    "chairs": ("rows of {c} chairs", "rows of chairs", "accent"),
    "badge": ("a blank name badge on a {c} lanyard", "name badges", "accent"),
    # coming soon (a bookshop cafe)
    "books": ("a stack of {c} books", "stacks of books", "accent"),
    "openbook": ("an open book", "open books", ""),
    "bookshelf": ("a bookshelf of {c} books", "bookshelves", "accent"),
    "ladder": ("a {c} library ladder", "library ladders", "accent"),
    # dental practice
    "tooth": ("a large white tooth model", "tooth models", ""),
    "toothbrush": ("a {c} toothbrush", "{c} toothbrushes", "accent"),
    "paste": ("a {c} tube of toothpaste", "tubes of toothpaste", "accent"),
    "tumbler": ("a {c} tumbler holding toothbrushes", "tumblers", "soft"),
    # salon and spa
    "bottles": ("{c} pump bottles", "pump bottles", "accent"),
    "scissors": ("a pair of hairdressing scissors", "pairs of scissors", ""),
    "comb": ("a {c} comb", "combs", "deep"),
    "pebbles": ("a stack of smooth pebbles", "stacks of pebbles", ""),
    "creamjar": ("a {c} cream jar", "cream jars", "soft"),
    # gym
    "dumbbell": ("a pair of {c} dumbbells", "pairs of dumbbells", "accent"),
    "kettlebell": ("a {c} kettlebell", "{c} kettlebells", "ink"),
    "weights": ("a stack of {c} weight plates", "stacks of weight plates", "accent"),
    "plyobox": ("a {c} jump box", "jump boxes", "deep"),
    # shop (homeware)
    "shelf": ("a wall shelf of handmade {c} pots and jugs", "", "accent"),
    "jug": ("a {c} jug", "jugs", "accent"),
    "bowls": ("a stack of {c} bowls", "stacks of bowls", "accent"),
    "basket": ("a woven basket", "woven baskets", ""),
    # builder
    "bricks": ("a stack of {c} bricks", "stacks of bricks", "accent"),
    "helmet": ("a {c} hard hat", "hard hats", "accent"),
    "hammer": ("a hammer", "hammers", ""),
    "level": ("a {c} spirit level", "spirit levels", "accent"),
    "trowel": ("a trowel", "trowels", ""),
    # florist
    "tulips": ("{c} tulips in a vase", "vases of tulips", "accent"),
    "daisies": ("daisies in a {c} vase", "vases of daisies", "accent"),
    "alliums": ("{c} allium flowers", "alliums", "accent"),
    "bouquet": ("a bouquet wrapped in {c} paper", "bouquets", "soft"),
    # charity (school orchards)
    "seedling": ("a seedling in a {c} pot", "seedlings in {c} pots", "accent"),
    "coinjar": ("a glass jar of coins", "jars of coins", ""),
    "sapling": ("a young apple tree", "young apple trees", ""),
    "apples": ("a crate of red apples", "crates of apples", ""),
    "wateringcan": ("a {c} watering can", "watering cans", "accent"),
    # church
    "chapel": ("a small chapel with a spire among low faceted {floor} hills", "", ""),
    "candles": ("{c} candles burning", "candles", "bg"),
    "bell": ("a brass bell", "bells", ""),
    "window": ("an arched window of {c} coloured glass", "arched windows", "accent"),
    # cycling club
    "bicycle": ("a {c} road bicycle", "road bicycles", "accent"),
    "hills": ("a winding path over low faceted {floor} hills, with a {c} bicycle", "", "accent"),
    "wheel": ("a bicycle wheel", "bicycle wheels", ""),
    # CV (landscape architect)
    "notebook": ("an open notebook with a {c} pen", "notebooks", "accent"),
    "model": ("a landscape model with small trees", "landscape models", ""),
    "plans": ("rolled drawings", "rolled drawings", "bg"),
    "glasses": ("a pair of {c} glasses", "glasses", "deep"),
    # evening classes
    "pencils": ("{c} pencils in a pot", "pots of pencils", "accent"),
    "globe": ("a globe on a stand", "globes", "accent"),
    "chalkboard": ("a small blank chalkboard", "chalkboards", ""),
    "setsquare": ("a {c} set square", "set squares", "accent"),
    "abacus": ("an abacus with {c} beads", "abacuses", "accent"),
    # estate agent
    "house": ("a clay model of a {c} house", "clay houses", "soft"),
    "street": ("a street of clay houses in {c} and cream", "", "accent"),
    "pin": ("a {c} map pin", "map pins", "accent"),
    "trees": ("round clay trees", "round clay trees", ""),
}

# The scenes that bring their own surroundings (walls, hills, rooms).
WHOLE_SCENES = {"wallprints", "hall", "chapel", "hills", "shelf", "street"}

# Per kind, per look: hero, detail 1, detail 2. "layout prop prop:role prop*2".
PLAN = {
    "consulting": [
        ("group laptop chart binders", "close chart calculator", "flat laptop calculator binders:soft"),
        ("row desklamp laptop:soft chart", "close calculator:ink binders", "group clock chart:deep"),
        ("group binders chart:bg desklamp:bg", "flat calculator chart:bg", "close laptop:soft desklamp:bg"),
        ("flat laptop calculator:bg chart binders:deep", "close clock:deep chart", "row binders:deep chart"),
    ],
    "agency": [
        ("group stack arch orb:soft", "close swatches", "row cone:accent orb arch:soft"),
        ("row arch orb:deep cone:accent", "close stack", "flat swatches orb"),
        ("group stack:deep cone swatches", "flat swatches arch", "close orb cone:accent"),
        ("flat swatches orb:deep cone:soft arch", "close arch:deep orb", "group stack:deep"),
    ],
    "app": [
        ("group phone cards", "close watch phone", "flat tablet phone:accent"),
        ("row tablet:soft phone:soft watch", "close cards phone:soft", "group phone:soft"),
        ("flat phone tablet watch", "close phone", "group cards watch:deep"),
        ("group tablet phone cards", "flat watch phone:deep", "close cards tablet"),
    ],
    "restaurant": [
        ("group plate wineglass cutlery", "close olives wineglass", "flat plate cutlery mills:deep"),
        ("flat plate:soft cutlery olives wineglass", "close mills plate:soft", "group wineglass olives"),
        ("row mills wineglass plate:soft", "flat plate:deep cutlery", "close wineglass plate:soft"),
        ("group plate:accent olives:deep wineglass mills:deep", "close plate:bg cutlery", "row mills:deep olives"),
    ],
    "bakery": [
        ("group loaf croissant*2 cup", "close croissant cup", "flat roll*3 cup"),
        ("row baguette loaf cup:bg", "close doughnut*2", "group roll*2 loaf"),
        ("group doughnut*3 cup:bg", "flat croissant*2 doughnut", "close loaf baguette"),
        ("flat loaf baguette roll*2 cup:deep", "close cup:deep croissant", "row doughnut:deep roll*2"),
    ],
    "hotel": [
        ("group bed towels", "close key towels", "row suitcase towels:soft"),
        ("row suitcase towels:soft key", "close towels:soft", "flat key towels:soft"),
        ("group towels:bg suitcase key", "close suitcase key", "group towels:deep key:deep"),
        ("group bed:bg key", "flat towels key", "close suitcase:deep towels"),
    ],
    "portfolio": [
        ("group easel tubes brushjar", "close illobedtime", "close illoseeds", "close illosea", "close illocity",
         "close illoorchard", "close illomapcoast", "flat palette tubes"),
        ("group illomapbroads brushjar tubes", "close illomapcastle", "close illomapfestival", "close illomapestate",
         "close illomapisland", "close illomapvillage", "close illomapcity", "close palette tubes:deep"),
        ("row brushjar easelbear:deep tubes", "close illofox", "close illorobot", "close illoowl", "close illomonster",
         "close illofrogs", "close illofaces", "close brushjar tubes:deep"),
        ("group easelrobin palette tubes:deep", "close illobird", "close illofoxglove", "close illoheron", "close illohedgehog",
         "close illobutterflies", "close illomapwalks", "row tubes brushjar"),
    ],
    "photographer": [
        ("scene wallprints", "close photolakeside", "close photofamily", "close photoreception", "close photoengaged",
         "close photosummer", "close photopreparations"),
        ("scene wallprints", "close phototeam", "close photoauthor", "close photoactor", "close photomusician",
         "close photodesk", "close photochef"),
        ("flat prints:deep camera:deep lens", "close photofell", "close photovows", "close photochapel", "close photoguests",
         "close photobarn", "close photowalkup"),
        ("scene wallprints", "close photonewborn", "close photosister", "close photofeeding", "close photobed",
         "close photobath", "close photopram"),
    ],
    "band": [
        ("group turntable vinyl amp", "close vinyl", "row speaker amp", "group fiddle vinyl:deep"),
        ("row amp speaker vinyl", "close turntable:accent vinyl", "flat vinyl*2", "close vinyl:deep"),
        ("group speaker:accent turntable vinyl", "flat vinyl", "close amp:deep", "row vinyl:deep speaker"),
        ("group accordion fiddle", "close vinyl", "flat fiddle vinyl:deep", "close accordion:deep"),
    ],
    "blog": [
        ("flat map compass flask hat", "close compass map", "group binoculars flask", "flat hat flask map binoculars",
         "close hat:deep flask", "group binoculars flask", "flat hat flask map binoculars", "close hat:deep flask"),
        ("group carriage flask binoculars", "flat map compass", "close carriage", "flat map:deep carriage:deep compass",
         "close ferry", "close carriage", "flat map:deep carriage:deep compass", "close ferry"),
        ("group flask map binoculars", "close hat compass", "close compass map:deep", "flat flask hat compass",
         "row map binoculars:accent", "close compass map:deep", "flat flask hat compass", "row map binoculars:accent"),
        ("flat wellies hat map:deep compass", "close map:deep flask", "group wellies map", "flat flask hat binoculars",
         "close wellies", "group wellies map", "flat flask hat binoculars", "close wellies"),
    ],
    "podcast": [
        ("group mic headphones mixer", "close mic", "flat headphones mixer"),
        ("row headphones mic mixer:accent", "close headphones mic", "group mixer:accent mic"),
        ("group mic:accent headphones:deep", "flat mixer headphones", "close mic:accent"),
        ("flat mixer headphones mic", "close headphones:deep", "row mic headphones"),
    ],
    "docs": [
        ("group monitor keyboard succulent", "close keyboard mouse", "flat keyboard mouse succulent"),
        ("row succulent monitor:soft mouse", "close monitor:soft", "group succulent*3"),
        ("group monitor keyboard:bg mouse:bg", "flat keyboard:bg succulent", "close succulent mouse:bg"),
        ("flat keyboard mouse succulent*2", "close monitor", "row succulent monitor mouse"),
    ],
    "wedding": [
        ("group cake flutes", "close rings ringbox", "flat gift rings"),
        ("group rings ringbox flutes", "close cake", "row gift flutes"),
        ("row flutes cake gift", "flat ringbox rings", "close gift"),
        ("flat rings ringbox:deep gift", "close flutes", "group cake:deep ringbox"),
    ],
    "conference": [
        ("scene hall", "close badge", "group lectern chairs"),
        ("group lectern", "flat badge*2", "scene hall"),
        ("scene hall:deep", "close lectern", "flat badge:deep"),
        ("group chairs lectern", "scene hall", "close badge:deep"),
    ],
    "comingsoon": [
        ("group books openbook", "close openbook", "row books:deep"),
        ("group bookshelf ladder", "close books", "flat openbook books"),
        ("flat openbook books:deep", "close ladder bookshelf", "group books*2"),
        ("row books:deep openbook books", "group bookshelf", "close openbook books:deep"),
    ],
    "clinic": [
        ("group tooth toothbrush paste", "close tooth", "flat toothbrush*2 paste"),
        ("row tumbler tooth paste", "close toothbrush paste", "group tooth:"),
        ("flat toothbrush paste tooth", "close tumbler", "group paste toothbrush:deep"),
        ("group tooth tumbler:deep", "flat paste toothbrush", "close toothbrush:deep tooth"),
    ],
    "spa": [
        ("group bottles pebbles creamjar", "close scissors comb", "flat comb scissors creamjar"),
        ("row pebbles bottles:deep creamjar", "close bottles", "group scissors comb"),
        ("group bottles scissors comb:accent", "flat creamjar pebbles", "close pebbles"),
        ("flat scissors comb bottles", "close creamjar bottles", "row pebbles creamjar:deep"),
    ],
    "fitness": [
        ("group kettlebell dumbbell weights", "close kettlebell", "flat dumbbell weights"),
        ("row plyobox kettlebell:accent dumbbell:deep", "close weights", "group dumbbell"),
        ("group weights kettlebell plyobox:accent", "flat dumbbell kettlebell", "close plyobox dumbbell"),
        ("flat dumbbell*2 weights kettlebell", "close kettlebell:accent weights", "row kettlebell plyobox"),
    ],
    "shop": [
        ("scene shelf", "close jug", "group bowls basket"),
        ("group jug bowls basket", "scene shelf", "close bowls"),
        ("row basket jug:deep bowls", "close basket jug", "scene shelf:deep"),
        ("scene shelf:deep", "flat bowls jug", "group jug:deep basket"),
    ],
    "builder": [
        ("group bricks helmet level", "close helmet hammer", "flat hammer trowel level"),
        ("row helmet bricks hammer", "close bricks trowel", "group level helmet:deep"),
        ("flat helmet level trowel hammer", "close bricks", "group bricks helmet"),
        ("group bricks:deep helmet trowel", "flat hammer level", "close helmet:bg"),
    ],
    "florist": [
        ("group tulips bouquet daisies", "close alliums", "flat bouquet"),
        ("row daisies tulips alliums", "close tulips", "group bouquet:accent"),
        ("group alliums bouquet", "flat tulips", "close daisies"),
        ("flat bouquet alliums tulips", "close bouquet", "row daisies alliums"),
    ],
    "charity": [
        ("group sapling seedling*2 wateringcan", "close coinjar", "flat apples seedling"),
        ("row apples coinjar seedling", "close sapling", "group wateringcan seedling"),
        ("group coinjar seedling*3", "flat apples", "close wateringcan sapling"),
        ("flat apples seedling*2 coinjar", "close seedling", "row sapling wateringcan"),
    ],
    "church": [
        ("scene chapel", "close candles", "group bell candles"),
        ("group candles window", "scene chapel", "close bell"),
        ("group window bell", "close candles:soft", "scene chapel"),
        ("scene chapel", "flat candles bell", "close window"),
    ],
    "club": [
        ("scene hills", "close wheel", "group bicycle"),
        ("group bicycle", "scene hills", "close wheel bicycle"),
        ("scene hills:deep", "group bicycle:deep", "close wheel"),
        ("group bicycle wheel", "close bicycle", "scene hills"),
    ],
    "resume": [
        ("group notebook model glasses", "close notebook", "flat plans glasses"),
        ("flat notebook glasses plans", "close model", "group plans notebook"),
        ("group model plans", "flat notebook", "close glasses notebook"),
        ("row plans notebook model", "close model glasses", "flat notebook plans"),
    ],
    "school": [
        ("group globe pencils chalkboard", "close pencils", "flat setsquare pencils"),
        ("row abacus globe pencils", "close globe", "group chalkboard setsquare"),
        ("group chalkboard abacus", "flat pencils setsquare", "close abacus"),
        ("flat setsquare pencils abacus", "close chalkboard pencils", "row globe setsquare"),
    ],
    "estate": [
        ("scene street", "close house trees", "group pin house"),
        ("group house trees", "scene street", "close pin house"),
        ("group house:accent pin:deep trees", "close house", "scene street"),
        ("scene street:deep", "group trees house:bg", "close house:deep pin"),
    ],
}

SLOTS = (("hero", "3:2", 1600, 1067), ("detail1", "4:3", 1200, 900), ("detail2", "4:3", 1200, 900))


def slots(kind, version):
    """The pictures planned for one version (from 1): the hero, then as many details as it has cards to fill."""
    count = len(PLAN[kind][version - 1])
    return SLOTS[:count] + tuple(("detail%d" % i, "4:3", 1200, 900) for i in range(len(SLOTS), count))

# The look of each version's set: what the wall and the table top are coloured.
SETS = (("soft", "softshade"), ("tint", "tintshade"), ("deep", "deepshade"), ("muted", "mutedshade"))


# ------------------------------------------------------------------ colour names

NAMES = [
    ("white", "#ffffff"), ("off-white", "#f4f1ea"), ("cream", "#f6ecd2"), ("sand", "#e2cfa8"),
    ("oatmeal", "#d9ccb4"), ("pale grey", "#d8d9da"), ("grey", "#8f9396"), ("charcoal", "#36393b"),
    ("black", "#111111"), ("navy", "#16244a"), ("blue", "#2456c8"), ("sky blue", "#7fb4e6"),
    ("pale blue", "#d4e6f5"), ("cobalt", "#2347d6"), ("teal", "#138a88"), ("dark teal", "#0f3b3e"),
    ("mint", "#bfe8d6"), ("sage", "#9fb59a"), ("pale sage", "#dde6d6"), ("green", "#3a8a46"),
    ("forest green", "#1f4a2e"), ("olive", "#6b6a2e"), ("lime", "#a3e635"), ("yellow", "#ffd23f"),
    ("pale yellow", "#fbf0c0"), ("mustard", "#c8961c"), ("gold", "#b8923a"), ("orange", "#e8650c"),
    ("peach", "#f8c7a4"), ("coral", "#e4674f"), ("red", "#c8302a"), ("burgundy", "#6e2230"),
    ("brick red", "#9a3b2e"), ("terracotta", "#b5542d"), ("brown", "#6b4428"), ("dark brown", "#3a2618"),
    ("tan", "#b88a5a"), ("pink", "#e0147d"), ("rose", "#b0566f"), ("blush", "#f4d6d6"),
    ("pale pink", "#fbe6ec"), ("plum", "#6e2a5e"), ("purple", "#6b3fa0"), ("lilac", "#cdbff0"),
    ("lavender", "#e6e0f6"), ("violet", "#6a3fd6"), ("dark violet", "#2a2040"),
    ("slate", "#3b4a5a"), ("dark green", "#173227"), ("pale mint", "#e4f3ec"), ("beige", "#efe6d4"),
]


def _rgb(value):
    value = value.lstrip("#")
    return tuple(int(value[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ra, rb))


def distance(a, b):
    # A cheap perceptual weighting (red-mean), good enough to name and to keep apart.
    (r1, g1, b1), (r2, g2, b2) = _rgb(a), _rgb(b)
    rm = (r1 + r2) / 2
    dr, dg, db = r1 - r2, g1 - g2, b1 - b2
    return ((2 + rm / 256) * dr * dr + 4 * dg * dg + (2 + (255 - rm) / 256) * db * db) ** 0.5


def name_of(colour):
    return min(NAMES, key=lambda item: distance(colour, item[1]))[0]


def lightness(colour):
    r, g, b = _rgb(colour)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255


# ------------------------------------------------------------------ resolving

def _roles(look):
    bg, ink, accent, soft, deep = (look[k] for k in ("bg", "ink", "accent", "soft", "deep"))
    dark = lightness(bg) < 0.4
    roles = dict(bg=bg, ink=ink, accent=accent, soft=soft, deep=deep, white="#f5f3ee")
    roles["tint"] = mix(accent, bg, 0.55 if not dark else 0.7)
    roles["muted"] = mix(accent, "#ffffff" if not dark else "#000000", 0.35)
    for role in ("soft", "tint", "deep", "muted"):
        base = roles[role]
        roles[role + "shade"] = mix(base, "#000000" if lightness(base) > 0.3 else "#ffffff", 0.1)
    return roles


def _parse(item):
    role = None
    if ":" in item:
        item, role = item.split(":", 1)
    count = 1
    if "*" in item:
        item, count = item.split("*")
        count = int(count)
    if item not in PROPS:
        raise KeyError("unknown prop %r" % item)
    return item, count, role


def _contrast(colour, wall, floor, roles):
    """Keeps a prop from melting into its surroundings."""
    if min(distance(colour, wall), distance(colour, floor)) > 120:
        return colour
    for role in ("accent", "ink", "bg", "deep", "soft"):
        if min(distance(roles[role], wall), distance(roles[role], floor)) > 120:
            return roles[role]
    return colour


NUMBERS = {1: "a", 2: "two", 3: "three", 4: "four"}


def _phrase(name, count, colour, wall, floor):
    one, many, _ = PROPS[name]
    cname = name_of(colour) if colour else ""
    text = one if count == 1 else "%s %s" % (NUMBERS[count], many)
    return text.replace("{c}", cname).replace("{wall}", name_of(wall)).replace("{floor}", name_of(floor))


def _join(parts):
    if len(parts) == 1:
        return parts[0]
    return ", ".join(parts[:-1]) + " and " + parts[-1]


def _sentence(text):
    return text[0].upper() + text[1:]


def _articles(text):
    return re.sub(r"\b([Aa]) (?=[aeiouAEIOU])", r"\1n ", text)


def scene(kind, version, slot, look):
    """The concrete description of one picture (version counts from 1)."""
    roles = _roles(look)
    wall_role, floor_role = SETS[version - 1]
    wall, floor = roles[wall_role], roles[floor_role]
    planned = slots(kind, version)
    index = [s[0] for s in planned].index(slot)
    words = PLAN[kind][version - 1][index].split()
    layout, items = words[0], words[1:]
    props = []
    for item in items:
        name, count, role = _parse(item)
        role = role if role is not None else PROPS[name][2]
        colour = _contrast(roles[role], wall, floor, roles) if role else ""
        props.append(dict(name=name, count=count, colour=colour))
    phrases = [_phrase(p["name"], p["count"], p["colour"], wall, floor) for p in props]
    surface = "%s table" % name_of(floor)
    if layout == "scene":
        alt = _sentence(phrases[0])
    elif layout == "flat":
        alt = "%s, seen from above on a %s surface" % (_sentence(_join(phrases)), name_of(floor))
    elif layout == "close":
        alt = "A close view of %s on a %s" % (phrases[0], surface)
        alt += ", with %s behind" % _join(phrases[1:]) if len(phrases) > 1 else " against a %s wall" % name_of(wall)
    elif layout == "row":
        alt = "%s in a row on a %s against a %s wall" % (_sentence(_join(phrases)), surface, name_of(wall))
    else:
        alt = "%s on a %s against a %s wall" % (_sentence(_join(phrases)), surface, name_of(wall))
    _, aspect, width, height = planned[index]
    return dict(kind=kind, version=version, slot=slot, aspect=aspect, width=width, height=height,
                layout=layout, wall=wall, floor=floor, roles=roles, props=props, alt=_articles(alt) + ".",
                seed=1000 * version + 17 * index + sum(map(ord, kind)))
