"""Whether a definition (a crossword clue, a scrambler hint) fits its answer alone: a player who
reads "AN INSECT" for three letters may write BEE, ANT or BUG, and each is right.

    from definition_fit import bare_kind, kind_clash, covers
    bare_kind("A COLOR")  ->  True
    kind_clash("BUG", "AN INSECT")  ->  ("an insect", ["ANT", "BEE", "FLY"])
    kind_clash("BEE", "INSECT THAT MAKES HONEY")  ->  None
    kind_clash("SISTER", "A GIRL IN YOUR FAMILY")  ->  ("a relative", ["COUSIN", ...])
    covers("A TALE", "A TALE WITH A MORAL")  ->  True   (STORY's clue fits FABLE)

A definition fits another answer of its length in two ways. It says no more than the kind of thing
its answer is, when the kind has members of that length (KINDS lists the kinds the word lists
hold, with the words that only say a thing is of the kind). Or it says no more than the
definition of another answer: a kind of thing ("a tale") whose every word the other definition
holds, round the same head ("a tale with a moral").
"""

import re

from word_forms import stems

# The words for one relative, which a definition tells apart from the others only by a relation.
_RELATIVES = (
    "AUNT BROTHER COUSIN DAD DAUGHTER FATHER GRANDCHILD GRANDDAUGHTER GRANDFATHER GRANDMA "
    "GRANDMOTHER GRANDPA GRANDSON MOM MOTHER NEPHEW NIECE PARENT SIBLING SISTER SON UNCLE")
# The relations a definition places a relative by ("your parent's sister", "a child's mom").
_RELATION = re.compile(
    r"\b(?:grand)?(?:parent|mother|father|mom|dad|son|daughter|child|children|sibling|sister|"
    r"brother|aunt|uncle|niece|nephew)(?:s|'s|s')?\b", re.IGNORECASE)
RELATIVE = "a relative"
# Kinds of thing, each with its members and the words that say no more than that a thing is of
# the kind: "a tool for cutting wood" fits a saw and an axe alike, "a big reptile of Florida" an
# alligator and a crocodile.
KINDS = {
    "an insect": (
        "ANT BEE BUG FLY GNAT FLEA MOTH WASP LOUSE BEETLE HORNET CICADA CRICKET LADYBUG "
        "TERMITE MOSQUITO BUTTERFLY DRAGONFLY GRASSHOPPER",
        "insect insects bug bugs small tiny little crawling creeping flying creature critter "
        "garden buzzing"),
    "a tool for cutting wood": (
        "SAW AXE ADZE HATCHET CHAINSAW",
        "tool tools cutting cut cuts chopping chop chops wood wooden tree trees log logs "
        "lumber sharp blade handle"),
    "a leafy vegetable": (
        "KALE CHARD CABBAGE LETTUCE SPINACH ARUGULA COLLARDS",
        "leafy leaf leaves green greens vegetable vegetables veggie salad salads healthy dark "
        "eat"),
    "a reptile": (
        "ASP BOA CROC GATOR SNAKE GECKO COBRA VIPER CAIMAN IGUANA LIZARD TURTLE PYTHON TORTOISE "
        "ALLIGATOR CROCODILE",
        "reptile reptiles big large huge small little long strong scaly scales cold-blooded "
        "jaws teeth tail snout swamp swamps river rivers water florida dangerous"),
    "a home": (
        "HUT HOME HOUSE CABIN LODGE IGLOO TEPEE CONDO SHACK COTTAGE MANSION BUNGALOW APARTMENT",
        "home homes house houses dwelling place live lives living building shelter family "
        "families"),
    "a royal home": (
        "CASTLE PALACE",
        "king king's queen queen's royal royals home house big grand large"),
    "a place to stay": (
        "INN HOTEL MOTEL LODGE HOSTEL RESORT",
        "place stay staying sleep night nights overnight trip trips travel traveler travelers "
        "room rooms"),
    "a story": (
        "TALE EPIC MYTH SAGA YARN FABLE STORY LEGEND",
        "tale tales story stories told tell telling long short old account"),
    "a tree": (
        "ASH ELM FIR OAK YEW PINE TEAK BIRCH CEDAR MAPLE SPRUCE WILLOW",
        "tree trees tall big shade evergreen leafy wood wooden forest"),
    "a bird": (
        "EMU JAY OWL AUK HAWK KITE GULL TERN WREN CROW DOVE LARK SWAN EAGLE ROBIN HERON",
        "bird birds sea seabird big small little large tiny flying feathered water"),
    "a bird of prey": (
        "OWL ERNE HAWK KITE EAGLE OSPREY FALCON CONDOR VULTURE",
        "bird birds prey big large hunting hunts sharp claws talons beak hooked"),
    "a fish": (
        "COD EEL BASS CARP PIKE TUNA SOLE PERCH TROUT SALMON",
        "fish fishes freshwater saltwater sea river lake swimming small big"),
    "a pet": (
        "CAT DOG PUP FISH BIRD PUPPY KITTEN PARROT RABBIT GERBIL HAMSTER GOLDFISH",
        "pet pets animal animals furry small little cute family home house kept"),
    "a farm animal": (
        "OX COW PIG HEN EWE RAM GOAT BULL DUCK LAMB MULE SHEEP HORSE GOOSE DONKEY ROOSTER",
        "farm farms animal animals barn barnyard livestock big small"),
    "a fruit": (
        "FIG LIME PEAR PLUM KIWI APPLE GRAPE LEMON MANGO PEACH MELON BERRY CHERRY BANANA ORANGE",
        "fruit fruits sweet juicy ripe fresh tree trees eat snack round healthy"),
    "a flower": (
        "ROSE LILY IRIS DAISY TULIP PANSY POPPY LILAC ORCHID VIOLET DAFFODIL SUNFLOWER",
        "flower flowers bloom blooms blossom blossoms pretty garden plant colorful spring "
        "fragrant"),
    "a musical instrument": (
        "DRUM HARP HORN OBOE TUBA BANJO CELLO FLUTE ORGAN PIANO BUGLE VIOLIN GUITAR TRUMPET",
        "instrument instruments musical music play played playing band orchestra"),
    "a planet": (
        "MARS EARTH VENUS SATURN URANUS JUPITER MERCURY NEPTUNE",
        "planet planets solar system sun orbits heavenly body"),
    "a metal": (
        "TIN IRON GOLD LEAD ZINC BRASS STEEL COPPER SILVER NICKEL",
        "metal metals shiny hard element"),
    "a gem": (
        "JADE OPAL RUBY PEARL TOPAZ GARNET DIAMOND EMERALD SAPPHIRE",
        "gem gems gemstone gemstones jewel jewels precious stone stones sparkling shiny"),
    "a tool": (
        "AXE HOE SAW RAKE DRILL LEVEL PLANE HAMMER CHISEL PLIERS SHOVEL WRENCH SCREWDRIVER",
        "tool tools hand handy workshop useful garage shed box toolbox"),
    "a vehicle": (
        "BUS CAB CAR VAN JEEP TAXI TRAIN TRUCK PLANE TRAM WAGON",
        "vehicle vehicles ride rides riding drive driving road roads travel transport wheels "
        "motor"),
    "an animal": (
        "APE BAT CAT COW DOG ELK FOX PIG RAT YAK BEAR DEER GOAT LION LYNX MOLE MULE PUMA SEAL "
        "WOLF CAMEL HORSE HYENA LLAMA MOOSE MOUSE OTTER RHINO SHEEP SKUNK TIGER ZEBRA BADGER "
        "BEAVER DONKEY FERRET JAGUAR MONKEY RABBIT WALRUS GORILLA LEOPARD RACCOON SQUIRREL",
        "animal animals creature creatures critter critters beast beasts wild living mammal "
        "mammals furry big small four-legged"),
    "an herb": (
        "DILL MINT SAGE BASIL THYME CHIVES PARSLEY OREGANO ROSEMARY",
        "herb herbs kitchen cooking fresh green leafy garden dried"),
}
# Little words, which tell nothing of a thing.
_LITTLE = {"a", "an", "the", "of", "for", "with", "and", "or", "to", "in", "on", "at", "by",
           "it", "that", "which", "who", "is", "are", "its", "you", "your", "can"}
# Words after which a definition tells of something else than its head ("a tool FOR cutting").
_HEAD_ENDS = {"that", "which", "who", "with", "for", "of", "in", "on", "to", "from", "by", "at",
              "and", "or", "you", "it"}
# Words that open a definition which is no kind of thing ("YOU SLEEP IN IT", "NOT OLD").
_NOT_A_THING = {"you", "it", "he", "she", "they", "we", "what", "where", "when", "how", "not",
                "opposite", "so", "by", "of", "under", "to", "very", "your", "our", "my", "his",
                "her", "its", "their", "this"}


def _words(text):
    return re.findall(r"[a-z0-9'-]+", text.lower())


def _same(word, others):
    return any(stems(word) & stems(other) for other in others)


def _says_only(kind, definition):
    words = _words(definition)
    if kind == RELATIVE:
        return not _RELATION.search(definition)
    describing = KINDS[kind][1].split()
    return all(_same(word, describing) for word in words if word not in _LITTLE)


def _members(kind):
    return (_RELATIVES if kind == RELATIVE else KINDS[kind][0]).split()


def kind_clash(word, definition):
    """(kind, other members of word's length) when definition says no more than the kind of thing
    word is and the kind has other members of that length; else None."""
    word = word.upper()
    for kind in [RELATIVE, *KINDS]:
        members = _members(kind)
        if word not in members or not _says_only(kind, definition):
            continue
        others = sorted(m for m in members if m != word and len(m) == len(word))
        if others:
            return kind, others
    return None


# Words that make a kind of two words ("A BODY PART", "A KIND OF FISH").
_PARTITIVE = {"part", "parts", "kind", "kinds", "type", "types", "sort", "sorts", "piece",
              "pieces", "member", "thing", "things"}


def bare_kind(definition):
    """Whether definition only names a kind: an article and one word ("A COLOR", "A SPORT", "AN
    INSECT", "A COUCH"), or a kind of two words ("A BODY PART", "A KIND OF FISH"). It says
    nothing that sets its answer apart from the other things that word names."""
    words = _words(definition)
    if "_" in definition or not words or words[0] not in ("a", "an"):
        return False
    if len(words) == 4 and words[1] in _PARTITIVE and words[2] == "of":  # "A KIND OF FISH"
        return True
    return len(words) == 2 or (len(words) == 3 and words[2] in _PARTITIVE)


def _head(words):
    """The word a definition of a thing names it by ("a leafy green VEGETABLE"), or None."""
    if not words or words[0] in _NOT_A_THING:
        return None
    if words[0] in ("a", "an", "the"):
        words = words[1:]
    head = None
    for word in words:
        if word in _HEAD_ENDS:
            break
        head = word
    return head


def covers(definition, other):
    """Whether definition, a kind of thing ("a tale"), says no more than other does of the same
    kind ("a tale with a moral"), so that it fits other's answer too. A definition with a blank
    ("___") names its answer by the words around it and fits no other."""
    words, other_words = _words(definition), _words(other)
    if "_" in definition + other or not words or words[0] not in ("a", "an"):
        return False
    head, other_head = _head(words), _head(other_words)
    if head is None or other_head is None or not _same(head, [other_head]):
        return False
    return all(_same(word, other_words) for word in words if word not in _LITTLE)
