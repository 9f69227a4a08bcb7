"""What each template picture shows: for every kind of site and each of its four
looks, a hero (in the proportions its page shows it at) and details (4:3), built
from that kind's own props.

Plain Python, so the render script and the manifest share one source: a
composition resolves here to concrete colours and an alt text, and the
Blender side only builds what it is told.
"""
import json
import os
import re

import faces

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
    "brandcards": ("a {c} letterhead, envelope and business cards with a simple logo mark", "sets of stationery", "accent"),
    "posterboard": ("a bold {c} poster on a wooden easel", "posters", "accent"),
    "labeljars": ("three jars with {c} labels", "sets of jars", "accent"),
    "packbox": ("three {c} product boxes", "sets of boxes", "accent"),
    "waysign": ("a signpost with {c} arrow signs", "signposts", "accent"),
    "webscreen": ("a monitor showing a {c} website", "monitors", "accent"),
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
    "winebottle": ("a bottle of wine with a {c} capsule", "bottles of wine", "accent"),
    "breadboard": ("a crusty loaf with two slices cut on a wooden board", "loaves on boards", ""),
    "pastabowl": ("a {c} bowl of tagliatelle with ragù and basil", "bowls of tagliatelle", "bg"),
    "oysters": ("a platter of oysters on ice with lemon", "platters of oysters", ""),
    "fishplate": ("a whole grilled fish with lemon on a {c} plate", "plates of grilled fish", "bg"),
    "tartslice": ("a slice of tart with cream on a {c} plate", "slices of tart", "bg"),
    "vegcrate": ("a wooden crate of carrots, cabbages and beetroot", "crates of vegetables", ""),
    # bakery
    "loaf": ("a round loaf", "round loaves", ""),
    "croissant": ("a croissant", "croissants", ""),
    "cup": ("a {c} coffee cup on a saucer", "{c} coffee cups on saucers", "accent"),
    "doughnut": ("a doughnut with {c} icing", "doughnuts with {c} icing", "accent"),
    "baguette": ("a baguette", "baguettes", ""),
    "roll": ("a bread roll", "bread rolls", ""),
    "layercake": ("a layer cake with {c} icing and lit candles", "layer cakes", "accent"),
    "welshcakes": ("Welsh cakes dusted with sugar on a {c} plate", "plates of Welsh cakes", "bg"),
    "barabrith": ("a sliced, buttered fruit loaf on a board", "fruit loaves", ""),
    # bed and breakfast
    "bed": ("a made bed with {c} pillows and a folded blanket", "beds", "accent"),
    "towels": ("a stack of folded {c} towels", "stacks of folded towels", "accent"),
    "key": ("a room key on a {c} tag", "room keys", "accent"),
    "suitcase": ("a {c} suitcase", "{c} suitcases", "accent"),
    "searoom": ("a guest room with a double bed and {c} pillows beside a window over the sea", "", "accent"),
    "gardenroom": ("a guest room with a double bed and {c} pillows beside a window onto the garden", "", "accent"),
    "familyroom": ("a family room with a double bed and a single bed, {c} pillows and a window over the sea", "", "accent"),
    "twinroom": ("a twin room with two single beds, {c} pillows and a window onto the garden", "", "accent"),
    "dogroom": ("a guest room with a double bed, {c} pillows, a dog bed and a bowl, and a window over the sea", "", "accent"),
    "doggarden": ("a guest room with a double bed, {c} pillows, a dog bed and a bowl, and a window onto the garden", "", "accent"),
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
    "prints": ("loose landscape prints", "loose prints", "accent"),
    # the photographers' sittings (whole scenes)
    "shotteam": ("a team portrait of five colleagues against a pale studio wall", "team portraits", ""),
    "shotauthor": ("a portrait of a grey-haired author in glasses in front of shelves of books", "author portraits", ""),
    "shotactor": ("a dramatic headshot of a bearded actor lit from one side against black", "actor headshots", ""),
    "shotmusician": ("a portrait of a musician with headphones round his neck against an orange wall", "musician portraits", ""),
    "shotdesk": ("two colleagues talking across a desk with a laptop by a bright window", "office portraits", ""),
    "shotchef": ("a portrait of a chef in whites and a tall hat in a tiled kitchen", "chef portraits", ""),
    "shotlakeside": ("a bride and groom on a lake shore with hills behind", "wedding portraits", ""),
    "shotfamily": ("a mother, father and small son in a park under the trees", "family portraits", ""),
    "shotreception": ("a bride and groom in front of a white marquee hung with bunting", "wedding portraits", ""),
    "shotengaged": ("an engaged couple on a hill at sunset", "engagement portraits", ""),
    "shotsummer": ("a summer portrait of a woman among sunflowers", "summer portraits", ""),
    "shotpreparations": ("a bride in her veil by a bright window on the morning of her wedding", "bridal portraits", ""),
    "weald": ("a farmhouse, an oast house and a barn among fields and hedges under a blue sky", "farms", ""),
    "bandphoto": ("the band standing shoulder to shoulder for their photograph", "band photographs", ""),
    "volunteers": ("volunteers planting a young apple tree with a watering can to hand", "volunteer photographs", ""),
    "dentist": ("a smiling dentist at the counter with a large tooth model", "dentists", ""),
    "podhosts": ("podcast hosts in headphones talking into microphones at a table", "podcast recordings", ""),
    "shotconfetti": ("a bride and groom under a shower of confetti, their guests behind", "confetti portraits", ""),
    "shotstudio": ("a woman sitting for her portrait on a studio's paper backdrop, with a softbox and a camera on a tripod",
                   "studio portraits", ""),
    "shotcradle": ("a mother and father on a sofa at home holding their newborn between them", "newborn family portraits", ""),
    "shotfell": ("a bride and groom on a fell top at sunrise, with a lake far below", "fell-top portraits", ""),
    "shotvows": ("a couple facing each other to say their vows on a grassy fell", "vows portraits", ""),
    "shotchapel": ("a bride and groom outside a small stone chapel in the fells", "chapel portraits", ""),
    "shotguests": ("a small wedding party of six by a lake in the fells", "wedding party portraits", ""),
    "shotbarn": ("a couple's first dance in a dark barn under strings of warm lights", "first dance portraits", ""),
    "shotwalkup": ("a couple seen from behind walking up a fell path", "walking portraits", ""),
    "shotnewborn": ("a sleeping newborn swaddled in a cream blanket on a knitted rug", "newborn portraits", ""),
    "shotsister": ("a little girl beside her swaddled baby brother", "sibling portraits", ""),
    "shotfeeding": ("a mother in an armchair by a window holding her new baby", "feeding portraits", ""),
    "shotbed": ("a mother and father with their swaddled baby against the pillows of their bed", "family portraits", ""),
    "shotbath": ("a baby in a small white tub of water with two yellow ducks", "bath portraits", ""),
    "shotpram": ("a father beside a navy pram in a park", "park portraits", ""),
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
    "logcircle": ("a ring of tree stumps round a basket of pine cones, a {c} board on an easel and a tree, outdoors", "", "deep"),
    "suppertable": ("a long supper table laid with plates, glasses and candles, a {c} runner and chairs along the far side", "", "accent"),
    "belltent": ("a canvas bell tent in a meadow with a campfire and hay bales", "", "accent"),
    "lectern": ("a {c} lectern with a microphone", "lecterns", "accent"),
    "chairs": ("rows of {c} chairs", "rows of chairs", "accent"),
    "badge": ("a blank name badge on a {c} lanyard", "name badges", "accent"),
    # coming soon (a bookshop cafe)
    "books": ("a stack of {c} books", "stacks of books", "accent"),
    "openbook": ("an open book", "open books", ""),
    "bookshelf": ("a bookshelf of {c} books", "bookshelves", "accent"),
    "ladder": ("a {c} library ladder", "library ladders", "accent"),
    "monstera": ("a cheese plant in a {c} pot", "cheese plants", "accent"),
    "cactuspot": ("a small cactus in a {c} pot", "small cacti", "deep"),
    "notepads": ("a stack of {c} notebooks with black elastic bands", "stacks of notebooks", "accent"),
    "inkandpen": ("a fountain pen and a bottle of {c} ink", "pens and ink", "accent"),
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
    "spatowels": ("rolled {c} towels in a pyramid", "piles of rolled towels", "soft"),
    "nailpolish": ("four small bottles of {c} and pale nail polish", "sets of nail polish", "accent"),
    "massagetable": ("a {c} massage couch with folded towels", "massage couches", "soft"),
    "footbowl": ("a {c} bowl of warm water with floating petals", "foot bowls", "accent"),
    "facemask": ("a bowl of green clay mask with a brush and cucumber slices", "face mask bowls", ""),
    "tintbowl": ("a hair colour bowl of {c} dye with a tint brush", "colour bowls", "accent"),
    "saunabucket": ("a wooden sauna bucket and ladle on a slatted bench with hot stones", "sauna buckets", ""),
    "thermalpool": ("a warm pool with {c} tiles, a steel handrail, rolled towels and potted plants", "", "accent"),
    # gym
    "dumbbell": ("a pair of {c} dumbbells", "pairs of dumbbells", "accent"),
    "kettlebell": ("a {c} kettlebell", "{c} kettlebells", "ink"),
    "weights": ("a stack of {c} weight plates", "stacks of weight plates", "accent"),
    "loadedbar": ("a barbell loaded with {c} and black plates", "loaded barbells", "accent"),
    "plyobox": ("a {c} jump box", "jump boxes", "deep"),
    # shop (homeware)
    "shelf": ("a wall shelf of handmade {c} pots and jugs", "", "accent"),
    "jug": ("a {c} jug", "jugs", "accent"),
    "bowls": ("a stack of {c} bowls", "stacks of bowls", "accent"),
    "basket": ("a woven basket", "woven baskets", ""),
    "teapot": ("a {c} teapot", "{c} teapots", "accent"),
    "mug": ("a {c} mug", "{c} mugs", "accent"),
    "brasslamp": ("a brass desk lamp with a {c} shade", "brass desk lamps", "accent"),
    "budvase": ("a {c} bud vase holding a few stems", "bud vases", "accent"),
    "cushion": ("a {c} cushion with a button", "cushions", "accent"),
    "blanket": ("a stack of folded {c} wool blankets", "stacks of wool blankets", "accent"),
    "artprint": ("a framed {c} linocut print of hills", "framed prints", "accent"),
    "ringdish": ("silver and gold rings in a small {c} dish", "dishes of rings", "accent"),
    "woodbowl": ("a turned wooden bowl", "turned wooden bowls", ""),
    "woodspoons": ("wooden spoons in a {c} crock", "crocks of wooden spoons", "accent"),
    "skillet": ("a cast-iron skillet", "cast-iron skillets", ""),
    "chefknife": ("a cook's knife on a wooden board", "cook's knives", ""),
    "oakboard": ("oak chopping boards", "", ""),
    "casserole": ("a {c} enamelled casserole", "{c} enamelled casseroles", "accent"),
    # builder
    "bricks": ("a stack of {c} bricks", "stacks of bricks", "accent"),
    "helmet": ("a {c} hard hat", "hard hats", "accent"),
    "hammer": ("a hammer", "hammers", ""),
    "level": ("a {c} spirit level", "spirit levels", "accent"),
    "trowel": ("a trowel", "trowels", ""),
    "extension": ("a model house with a flat-roofed {c} extension and a wall of glass", "", "accent"),
    "dormer": ("a model house with a {c} box dormer in its roof", "", "accent"),
    "timberroom": ("a timber garden room with a glass front and a {c} roof", "", "accent"),
    "kitchenunits": ("a run of {c} kitchen cupboards with an oak worktop and a sink", "", "accent"),
    "scaffold": ("a model house wrapped in scaffolding with {c} boards", "", "accent"),
    "stonecottage": ("a stone cottage with a slate roof and a {c} door", "", "accent"),
    "staircase": ("an oak staircase with {c} spindles", "", "accent"),
    "sashwindow": ("a {c} sash window in a stone wall", "", "accent"),
    "heatpump": ("a {c} heat pump against a house wall", "", "soft"),
    "insulation": ("rolls of loft insulation", "", ""),
    # florist
    "tulips": ("{c} tulips in a vase", "vases of tulips", "accent"),
    "daisies": ("daisies in a {c} vase", "vases of daisies", "accent"),
    "alliums": ("{c} allium flowers", "alliums", "accent"),
    "bouquet": ("a bouquet wrapped in {c} paper", "bouquets", "soft"),
    "roseposy": ("a posy of {c} roses in a small vase", "rose posies", "accent"),
    "sunflowers": ("sunflowers in a {c} jug", "jugs of sunflowers", "accent"),
    "dahlias": ("{c} dahlias in a glass jar", "jars of dahlias", "accent"),
    "flowerbuckets": ("zinc buckets of cut flowers", "", "accent"),
    "buttonhole": ("three {c} rose buttonholes", "", "accent"),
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
    "hills": ("a winding path over low faceted green hills, with a {c} bicycle", "", "accent"),
    "wheel": ("a bicycle wheel", "bicycle wheels", ""),
    # CV (landscape architect)
    "notebook": ("an open notebook with a {c} pen", "notebooks", "accent"),
    "model": ("a landscape model with small trees", "landscape models", ""),
    "glasses": ("a pair of {c} glasses", "glasses", "deep"),
    "siteplan": ("a coloured plan of school grounds with a playing field, paths, trees and a pond", "site plans", "accent"),
    "sketchbook": ("an open {c} sketchbook with a drawing of a street of houses", "sketchbooks", "deep"),
    "stickyboard": ("a board covered in {c} and other sticky notes", "boards of sticky notes", "accent"),
    "gamepad": ("a {c} game controller", "game controllers", "accent"),
    "trophy": ("a gold trophy cup", "trophy cups", ""),
    "mathsboard": ("a chalkboard with a triangle, a circle and a curve drawn in chalk", "chalkboards", "accent"),
    # evening classes
    "pencils": ("{c} pencils in a pot", "pots of pencils", "accent"),
    "globe": ("a globe on a stand", "globes", "accent"),
    "chalkboard": ("a small blank chalkboard", "chalkboards", ""),
    "setsquare": ("a {c} set square", "set squares", "accent"),
    "abacus": ("an abacus with {c} beads", "abacuses", "accent"),
    "guitar": ("an acoustic guitar", "acoustic guitars", ""),
    "padlock": ("a {c} padlock", "padlocks", "accent"),
    "spools": ("reels of {c} and other threads beside a pincushion", "sets of thread reels", "accent"),
    "videocall": ("a {c} tablet on a stand showing a video call", "tablets on stands", "ink"),
    # estate agent
    "house": ("a clay model of a {c} house", "clay houses", "soft"),
    "street": ("a street of clay houses in {c} and cream", "", "accent"),
    "pin": ("a {c} map pin", "map pins", "accent"),
    "trees": ("round clay trees", "round clay trees", ""),
    "rectory": ("a clay model of a large Georgian {c} house", "Georgian houses", "soft"),
    "cottage": ("a clay model of a timber-framed cottage", "timber-framed cottages", ""),
    "townhouse": ("a clay model of three tall town houses, one {c}", "town houses", "accent"),
    "detached": ("a clay model of a {c} detached house with a double garage", "detached houses", "soft"),
    "lodge": ("a clay model of a {c} single-storey lodge with a wooden workshop", "lodges", "soft"),
    "terrace": ("a clay model of a row of {c} terraced houses", "terraces", "accent"),
    "flats": ("a clay model of a {c} block of flats with balconies", "blocks of flats", "soft"),
    "oast": ("a clay model of an oast house, its round kiln beside a {c} barn", "oast houses", "soft"),
    "farmhouse": ("a clay model of a {c} farmhouse with a black barn", "farmhouses", "soft"),
    "barn": ("a clay model of a black timber barn with a tall glass front", "barn conversions", ""),
    "semis": ("a clay model of a pair of new {c} semi-detached houses", "pairs of semi-detached houses", "soft"),
    "bungalow": ("a clay model of a {c} bungalow", "bungalows", "soft"),
}

# The scenes that bring their own surroundings (walls, hills, rooms).
WHOLE_SCENES = {"hall", "chapel", "hills", "shelf", "street"}
WHOLE_SCENES |= {"shotteam", "shotauthor", "shotactor", "shotmusician", "shotdesk", "shotchef", "shotlakeside",
                 "shotfamily", "shotreception", "shotengaged", "shotsummer", "shotpreparations", "shotfell", "shotvows",
                 "shotchapel", "shotguests", "shotbarn", "shotwalkup", "shotnewborn", "shotsister", "shotfeeding", "shotbed",
                 "shotbath", "shotpram", "shotconfetti", "shotstudio", "shotcradle", "podhosts", "dentist", "bandphoto", "volunteers", "weald"}

# Per kind, per look: hero, detail 1, detail 2. "layout prop prop:role prop*2".
PLAN = {
    "consulting": [
        ("group laptop chart binders", "close chart calculator", "flat laptop calculator binders:soft"),
        ("row desklamp laptop:soft chart", "close calculator:ink binders", "group clock chart:deep"),
        ("group binders chart:bg desklamp:bg", "flat calculator chart:bg", "close laptop:soft desklamp:bg"),
        ("flat laptop calculator:bg chart binders:deep", "close clock:deep chart", "row binders:deep chart"),
    ],
    "agency": [
        ("group stack arch orb:soft", "flat brandcards", "group posterboard", "group webscreen", "group labeljars",
         "group packbox:deep", "row posterboard:deep posterboard"),
        ("row arch orb:deep cone:accent", "group waysign", "group posterboard:deep", "group webscreen", "flat brandcards:deep",
         "group packbox", "row waysign:deep posterboard"),
        ("group stack:deep cone swatches", "group labeljars", "group packbox", "group labeljars:deep packbox:deep", "flat brandcards",
         "group posterboard", "group webscreen"),
        ("flat swatches orb:deep cone:soft arch", "group posterboard", "row posterboard:deep posterboard", "flat brandcards:deep",
         "group webscreen", "group packbox", "group labeljars:deep"),
    ],
    "app": [
        ("group phone cards", "close watch phone", "flat tablet phone:accent"),
        ("row tablet:soft phone:soft watch", "close cards phone:soft", "group phone:soft"),
        ("close phone vegcrate", "close phone", "group cards watch:deep"),
        ("group tablet phone cards", "flat watch phone:deep", "close cards tablet"),
    ],
    "restaurant": [
        ("group plate wineglass cutlery", "close breadboard", "row winebottle wineglass", "group tartslice:soft",
         "flat vegcrate"),
        ("flat pastabowl:soft cutlery olives wineglass", "group pastabowl:bg", "group winebottle:deep wineglass olives",
         "close cup:deep", "flat breadboard olives"),
        ("row fishplate:soft oysters winebottle", "group oysters", "group fishplate:soft", "close breadboard wineglass",
         "flat oysters fishplate:soft"),
        ("flat plate:accent cutlery wineglass", "close breadboard", "group plate:bg cutlery",
         "close vegcrate", "group vegcrate breadboard"),
    ],
    "bakery": [
        ("group loaf croissant*2 cup", "close loaf roll", "flat croissant*2 cup", "close layercake"),
        ("row baguette loaf cup:bg", "close loaf baguette", "flat croissant*3", "close layercake:deep"),
        ("group doughnut*3 cup:bg", "row loaf roll*2", "flat croissant*4", "close layercake"),
        ("group welshcakes barabrith cup:deep", "close barabrith cup:deep", "close welshcakes", "close layercake:deep"),
    ],
    "hotel": [
        ("group bed towels", "scene searoom", "scene gardenroom", "scene familyroom"),
        ("scene searoom", "scene searoom", "scene gardenroom:deep", "scene twinroom"),
        ("scene dogroom", "scene dogroom", "scene doggarden", "scene familyroom:deep"),
        ("scene familyroom", "scene searoom:deep", "scene gardenroom", "scene twinroom:deep"),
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
        ("scene shotconfetti", "scene shotlakeside", "scene shotfamily", "scene shotreception", "scene shotengaged",
         "scene shotsummer", "scene shotpreparations"),
        ("scene shotstudio", "scene shotteam", "scene shotauthor", "scene shotactor", "scene shotmusician",
         "scene shotdesk", "scene shotchef"),
        ("flat prints:deep camera:deep lens", "scene shotfell", "scene shotvows", "scene shotchapel", "scene shotguests",
         "scene shotbarn", "scene shotwalkup"),
        ("scene shotcradle", "scene shotnewborn", "scene shotsister", "scene shotfeeding", "scene shotbed",
         "scene shotbath", "scene shotpram"),
    ],
    "band": [
        ("scene bandphoto", "close vinyl", "row speaker amp", "group fiddle vinyl:deep"),
        ("scene bandphoto", "close turntable:accent vinyl", "flat vinyl*2", "close vinyl:deep"),
        ("scene bandphoto", "flat vinyl", "close amp:deep", "row vinyl:deep speaker"),
        ("scene bandphoto", "close vinyl", "flat fiddle vinyl:deep", "close accordion:deep"),
    ],
    "blog": [
        ("group map:deep hat flask binoculars", "close compass map", "group binoculars flask", "flat hat flask map binoculars",
         "close hat:deep flask"),
        ("group carriage flask binoculars", "flat map compass", "close carriage", "flat map:deep carriage:deep compass",
         "close ferry"),
        ("group flask map binoculars", "close hat compass", "close compass map:deep", "flat flask hat compass",
         "row map binoculars:accent"),
        ("flat wellies hat map:deep compass", "close map:deep flask", "group wellies map", "flat flask hat binoculars",
         "close wellies"),
    ],
    "podcast": [
        ("scene podhosts", "close mic", "flat headphones mixer"),
        ("scene podhosts", "close headphones mic", "group mixer:accent mic"),
        ("scene podhosts", "flat mixer headphones", "close mic:accent"),
        ("scene podhosts", "close headphones:deep", "row mic headphones"),
    ],
    "docs": [
        ("group monitor keyboard succulent", "close keyboard mouse", "flat keyboard mouse succulent"),
        ("row succulent monitor:soft mouse", "close monitor:soft", "group succulent*3"),
        ("group monitor keyboard:bg mouse:bg", "flat keyboard:bg succulent", "close succulent mouse:bg"),
        ("row monitor:soft keyboard", "close monitor", "row succulent monitor mouse"),
    ],
    "wedding": [
        ("group cake flutes", "close rings ringbox"),
        ("group ringbox rings", "close cake"),
        ("row flutes cake gift", "flat ringbox rings"),
        ("flat rings ringbox:deep gift", "close flutes"),
    ],
    "conference": [
        ("scene hall",),
        ("scene logcircle",),
        ("scene suppertable",),
        ("scene belltent",),
    ],
    "comingsoon": [
        ("group books openbook", "close openbook"),
        ("group bookshelf ladder", "close openbook books"),
        ("row cactuspot monstera cactuspot:accent", "close monstera:deep"),
        ("group notepads inkandpen", "flat inkandpen notepads:deep"),
    ],
    "clinic": [
        ("scene dentist",),
        ("scene dentist",),
        ("close tooth paste toothbrush",),
        ("group tooth tumbler:deep",),
    ],
    "spa": [
        ("group bottles pebbles creamjar", "flat scissors comb", "group nailpolish creamjar", "group massagetable spatowels"),
        ("row pebbles bottles:deep creamjar", "group massagetable:accent", "group footbowl pebbles", "group facemask creamjar"),
        ("group bottles scissors comb:accent", "close tintbowl bottles", "flat scissors:deep comb:accent", "row bottles:deep creamjar"),
        ("scene thermalpool", "scene thermalpool:deep", "close saunabucket", "group massagetable:deep"),
    ],
    "fitness": [
        ("group kettlebell dumbbell weights", "close loadedbar", "group plyobox kettlebell", "row dumbbell weights"),
        ("row plyobox kettlebell:accent dumbbell:deep", "close weights", "group dumbbell", "close loadedbar:deep"),
        ("group weights kettlebell plyobox:accent", "flat dumbbell kettlebell", "close plyobox dumbbell", "row kettlebell*3"),
        ("flat dumbbell*2 weights kettlebell", "close kettlebell:accent weights", "row kettlebell plyobox", "row dumbbell*2 weights"),
    ],
    "shop": [
        # hero; home cards (3); products page (6)
        ("scene shelf", "close teapot", "close mug", "close brasslamp",
         "row teapot teapot:deep", "row mug mug:deep mug:soft", "group brasslamp:deep", "close budvase", "close cushion",
         "flat bowls"),
        ("group blanket jug bowls:deep", "close mug", "close bowls", "close blanket",
         "row mug mug:deep", "flat bowls:deep", "close jug", "row blanket:soft", "close teapot:deep", "close cushion:deep"),
        ("group artprint budvase woodbowl", "close ringdish", "close artprint", "close woodbowl",
         "flat ringdish:deep", "row artprint*2", "group woodbowl", "close budvase:deep", "close basket",
         "close woodspoons"),
        ("close casserole skillet oakboard", "close skillet", "flat chefknife", "close oakboard",
         "flat skillet", "close chefknife", "group oakboard", "close casserole", "close woodspoons:deep",
         "row mug:deep mug"),
    ],
    "builder": [
        # hero; the projects gallery
        ("group bricks helmet level", "close extension", "close scaffold", "close timberroom", "close dormer",
         "close kitchenunits", "close staircase"),
        ("group stonecottage helmet:deep trowel", "close stonecottage:deep", "close scaffold:deep", "close sashwindow",
         "close timberroom:deep"),
        ("close dormer helmet", "close dormer:tint", "close kitchenunits", "close staircase:deep", "close kitchenunits:soft",
         "close extension", "close scaffold"),
        ("close heatpump insulation", "close heatpump", "close scaffold:soft", "close sashwindow:deep",
         "close insulation"),
    ],
    "florist": [
        # hero; the home cards (3); the home prose picture
        ("group tulips bouquet daisies", "close bouquet", "close tulips", "close roseposy", "group flowerbuckets"),
        ("row sunflowers tulips bouquet", "close bouquet:deep", "close tulips", "close sunflowers", "close flowerbuckets"),
        ("group dahlias bouquet", "close dahlias", "close daisies", "close flowerbuckets", "row dahlias:deep sunflowers"),
        ("row buttonhole roseposy:bg bouquet:bg", "close bouquet:bg", "flat buttonhole", "row roseposy alliums", "close roseposy:bg"),
    ],
    "charity": [
        ("scene volunteers", "close sapling wateringcan"),
        ("scene volunteers", "close wateringcan seedling"),
        ("scene volunteers", "flat apples"),
        ("scene volunteers", "close seedling"),
    ],
    "church": [
        ("scene chapel",),
        ("group candles window",),
        ("group window bell",),
        ("scene chapel",),
    ],
    "club": [
        ("scene hills",),
        ("group bicycle",),
        ("scene hills:deep",),
        ("group bicycle wheel",),
    ],
    "resume": [
        # Isla's projects page pictures each project: a park model, school grounds drawings, street sketches.
        ("group notebook model glasses", "close model", "flat siteplan", "flat sketchbook"),
        # The others' project cards: a booking app, a game, a tablet study; outdoor maths, mentoring, a
        # competition; a festival stage, a theatre desk, a podcast microphone.
        ("group stickyboard notebook glasses", "close phone", "close gamepad", "close tablet glasses"),
        ("group mathsboard setsquare notebook", "flat compass map", "close notebook glasses", "close trophy"),
        ("group mixer:deep headphones mic", "row speaker amp", "close mixer:deep headphones", "close mic"),
    ],
    "school": [
        ("group globe pencils chalkboard", "close globe", "close palette brushjar", "flat guitar"),
        ("group globe openbook",),
        ("group videocall tablet phone", "close phone tablet", "close padlock", "close videocall"),
        ("row openbook spools pencils", "group openbook books", "close plate cutlery", "close spools"),
    ],
    "estate": [
        # Hero, then the home page's three new listings, then the six on the listings page.
        ("scene street", "close rectory trees", "close cottage trees", "close townhouse",
         "group rectory trees", "group cottage trees", "group townhouse", "close detached trees", "close lodge trees", "group terrace"),
        ("close flats:accent pin trees", "close flats", "close terrace trees", "close semis trees",
         "group flats", "group terrace trees", "group semis trees", "close townhouse", "close detached trees", "close cottage trees"),
        ("scene weald", "close oast trees", "close farmhouse trees", "close barn:soft trees",
         "group oast trees", "group farmhouse", "group barn:soft trees", "close rectory trees", "close cottage trees", "close lodge trees"),
        ("row semis trees semis:accent", "close semis trees", "close flats", "close terrace",
         "group semis trees", "group flats trees", "group terrace trees", "close bungalow trees", "close townhouse", "close detached trees"),
    ],
}

# A hero is rendered in the proportions of the slot its page shows it in (generate --hero-shapes
# writes them), so the camera frames the subject for that slot instead of the page cropping through it.
HERO_SHAPES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hero-shapes.json")
HERO_SIZES = {"3:2": (1600, 1067), "2:1": (1800, 900), "4:5": (1120, 1400), "1:1": (1280, 1280)}
DETAIL = ("4:3", 1200, 900)


def hero_shape(kind, version):
    if not hasattr(hero_shape, "table"):
        with open(HERO_SHAPES, encoding="utf-8") as f:
            hero_shape.table = json.load(f)
    return hero_shape.table.get(kind, [None] * 4)[version - 1] or "3:2"


def slots(kind, version):
    """The pictures planned for one version (from 1): the hero, then as many details as it has cards to fill."""
    count = len(PLAN[kind][version - 1])
    shape = hero_shape(kind, version)
    hero = ("hero", shape) + HERO_SIZES[shape]
    return (hero,) + tuple(("detail%d" % i,) + DETAIL for i in range(1, count))

# The guest rooms build their own walls, window and floor as well.
WHOLE_SCENES |= {"searoom", "gardenroom", "familyroom", "twinroom", "dogroom", "doggarden"}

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
    _, aspect, width, height = planned[index]
    if layout == "row" and width < 1.2 * height:
        layout = "group"  # a row would be a thin band across a square or upright frame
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
    return dict(kind=kind, version=version, slot=slot, aspect=aspect, width=width, height=height,
                layout=layout, wall=wall, floor=floor, roles=roles, props=props, alt=_articles(alt) + ".",
                seed=1000 * version + 17 * index + sum(map(ord, kind)))


# ------------------------------------------------------------------ portraits

PORTRAIT = ("1:1", 320, 320)
CLOTHES = ("accent", "deep", "ink", "muted")


def portrait(kind, version, name, index, look):
    """A team member's or a CV owner's portrait, against the version's wall, dressed in its colours."""
    roles = _roles(look)
    wall = roles[SETS[version - 1][0]]
    clothes = [_contrast(roles[CLOTHES[(index + i) % len(CLOTHES)]], wall, wall, roles) for i in range(2)]
    aspect, width, height = PORTRAIT
    return dict(kind=kind, version=version, slot=faces.slot(name), aspect=aspect, width=width, height=height,
                layout="portrait", wall=wall, floor=wall, roles=roles, props=[], faces=faces.sitting(name, clothes, index),
                alt="A modelled clay figure of %s against a %s wall." % (name, name_of(wall)),
                seed=1000 * version + 7 * index + sum(map(ord, kind)))
