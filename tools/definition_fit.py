"""Whether a definition (a crossword clue, a scrambler hint) fits its answer alone: a player who
reads "AN INSECT" for three letters may write BEE, ANT or BUG, and each is right.

    from definition_fit import bare_kind, kind_clash, synonym_clash
    bare_kind("A COLOR")  ->  True
    kind_clash("BUG", "AN INSECT")  ->  ("an insect", ["ANT", "BEE", "FLY"])
    kind_clash("BEE", "INSECT THAT MAKES HONEY")  ->  None
    kind_clash("SISTER", "A GIRL IN YOUR FAMILY")  ->  ("a relative", ["COUSIN", ...])
    synonym_clash("SWIFT", "RAPID", ["FLEET", ...])  ->  "FLEET"

A definition fits another answer of its length when it says no more than the kind of thing its
answer is, and the kind has members of that length (KINDS lists the kinds the word lists hold,
with the words that only say a thing is of the kind), or when the thesaurus gives it for the
other answer too. The scrambler refuses such a hint, as its player types the word with no
crossing letters to decide; a crossword clue only has to say more than a bare kind.
"""

import functools
import re

from thesaurus import Thesaurus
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
    if "_" in definition:
        return None  # a blank names its answer by the words around it ("___ JOKE": DAD)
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


# ---------------------------------------------------------------------------------------------
# Other answers the thesaurus gives for a definition

# Words of size or degree: "a SMALL river" or "a LIGHT fog" says how much of a thing, not which
# thing, so it sets no answer apart from a like one (CREEK and BROOK, HAZE and MIST).
_DEGREE = {"small", "little", "tiny", "wee", "big", "large", "huge", "giant", "great", "light",
           "slight", "mild", "faint", "heavy", "strong", "weak", "very", "really", "quite",
           "extremely", "rather", "somewhat"}
# Words of degree that may open a definition ("VERY FAST"), which names its thing after them.
_INTENSIFIERS = {"very", "really", "quite", "extremely", "rather", "somewhat", "so"}
# A definition of two words or fewer is one name of its answer ("CHEERFUL", "VERY FAST").
_SHORT = 2


def _parts(definition):
    """The definitions a clue joins ("SPEEDY, OR A FAST-FLYING BIRD"), each as the words that
    name the thing (its head last) and the words that tell more of it; None when one of them is
    no definition of a thing (a blank, "YOU SLEEP IN IT", "NOT OLD"), as then the clue is met by
    its answer only through that one."""
    if "_" in definition:
        return None
    found = []
    for part in re.split(r",|\bor\b", definition.lower()):
        words = _words(part)
        noun = bool(words) and words[0] in ("a", "an", "the")
        while len(words) > 1 and (words[0] in _INTENSIFIERS or words[0] in ("a", "an", "the")):
            words = words[1:]
        naming = []
        for word in words:
            if word in _HEAD_ENDS:
                break
            naming.append(word)
        if not naming or words[0] in _NOT_A_THING:
            return None
        more = [word for word in words[len(naming):] if word not in _LITTLE]
        modifiers = [word for word in _words(part) if word in _DEGREE] + naming[:-1]
        found.append((naming, modifiers, more, noun))
    return found


def _synonyms(word, sense):
    """The word and the words its sense gives for it: synonyms, similar and related terms."""
    return {word} | {term for term, tag in sense.items() if tag in (None, "similar", "related")}


def _kinds(sense):
    return {term for term, tag in sense.items() if tag == "generic"}


# An adjective with more shades than this names a broad quality ("chromatic": every color), and
# two of its shades ("brown", "red") mean different things.
_MOST_SHADES = 60


def _shade_of(thesaurus, sense):
    """The one adjective a sense is listed as a shade of ("rapid": fast), or None."""
    similar = [term for term, tag in sense.items() if tag == "similar"]
    if len(similar) == 1 and thesaurus.shades(similar[0]) <= _MOST_SHADES:
        return similar[0]
    return None


def _in_sense(thesaurus, head, pos, sense, word, senses, kind, listed=True):
    """Whether word, in one of senses (its own), is meant by head in one sense of head's: either
    lists the other ("cheerful": glad), or both are shades of one adjective ("rapid" and "fleet",
    each only "fast"), or, if kind, word is a noun listed as a kind of it ("A SMALL CHILD":
    tot). Two words that only share a synonym
    may mean it in two senses ("tidy" and "good" are both "neat"). Unless listed, head's sense
    listing word is not enough, and word's own senses must list head: "wander" lists "swan", but
    in a sense of "swan" that comes last."""
    if listed and word in _synonyms(head, sense):
        return True
    shade = _shade_of(thesaurus, sense)
    for word_pos, word_sense in senses:
        if word_pos != pos:
            continue
        if (head in _synonyms(word, word_sense)
                or (kind and pos == "noun" and head in _kinds(word_sense))
                or (shade and shade == _shade_of(thesaurus, word_sense))):
            return True
    return False


def _heads_fit(thesaurus, head, noun, bare, answer, other):
    """Whether head, in one of its senses, means both answer and other, the other in its first
    sense: a player fills a grid with the sense a word has first, not with "doll" for a girl.
    Other, as a kind of head, is met only by a bare head: "A SMALL STREAM" is no river. Or head
    and other each list the other, whatever answer is ("JOVIAL": MERRY). A head after an article
    is a noun, and is taken only in its senses as a noun."""
    answer_senses, other_senses = thesaurus.common(answer), thesaurus.common(other, 1)
    for pos, sense in thesaurus.common(head):
        if noun and pos != "noun":
            continue
        meets_other = _in_sense(thesaurus, head, pos, sense, other, other_senses, bare,
                                listed=False)
        if meets_other and (other in _synonyms(head, sense) or _in_sense(
                thesaurus, head, pos, sense, answer, answer_senses, True)):
            return True
    return False


def _answer_fits(thesaurus, head, noun, answer, other):
    """Whether other is a synonym of answer in a sense that head tells of: head is listed in that
    sense, or is a kind of the same things as answer is in it ("A SMALL RIVER" tells of BROOK as
    a stream, the sense in which it is a creek)."""
    other_senses = thesaurus.common(other, 1)
    for pos, sense in thesaurus.common(answer, 1):
        if (noun and pos != "noun") or sense.get(other, "") not in (None, "similar"):
            continue
        if not any(other_pos == pos and answer in _synonyms(other, other_sense)
                   for other_pos, other_sense in other_senses):
            continue  # not in the sense other has first ("roam": swan)
        kinds = _kinds(sense)
        if head in _synonyms(answer, sense) | kinds or any(
                kinds and _kinds(head_sense) == kinds
                for head_pos, head_sense in thesaurus.common(head) if head_pos == pos):
            return True
    return False


def _names(thesaurus, word, other):
    """Whether the thesaurus lists word for other, or other for word, in any of their first
    senses."""
    return any(other in _synonyms(word, sense) for _, sense in thesaurus.common(word)) or any(
        word in _synonyms(other, sense) for _, sense in thesaurus.common(other))


@functools.lru_cache(maxsize=None)
def thesaurus():
    """The English thesaurus, read once; thesaurus.Missing when it is not installed."""
    return Thesaurus()


def synonym_clash(answer, definition, others):
    """The first of others (answers of answer's length) that definition fits as well as it fits
    answer, by the thesaurus; else None.

    A definition fits another answer when its head ("A SMALL RIVER": river) or, for a definition
    of one or two words, the whole of it ("SMALL FRY") means the other answer in the sense in
    which it means its own, or the other answer is a synonym of its own in the sense the head
    tells of ("A SMALL RIVER": BROOK and CREEK); and it holds nothing else that sets its answer
    apart: only words of size or degree, or words the thesaurus gives for the other too. A head
    means a word when one lists the other ("CHEERFUL": GLAD) or both are shades of one adjective
    ("RAPID" and FLEET, both only "fast"), or, when the head stands alone, the word is a kind of
    it ("STREAM": CREEK; "A SMALL STREAM" is no river). A clue of a blank or of no thing ("YOU
    SLEEP IN IT") fits its answer alone; one that joins two definitions ("SPEEDY, OR A
    FAST-FLYING BIRD") fits another answer only if both do. thesaurus.Missing when the
    thesaurus is not installed.
    """
    parts = _parts(definition)
    if not parts:
        return None
    words = thesaurus()
    answer_word = answer.lower()
    for other in others:
        other_word = other.lower()
        if other_word == answer_word or re.search(rf"\b{other_word}\b", definition.lower()):
            continue
        for naming, modifiers, more, noun in parts:
            phrase = " ".join(naming)
            if len(naming) <= _SHORT and words.senses(phrase):
                head, rest = phrase, [word for word in modifiers if word not in naming] + more
            else:
                head, rest = naming[-1], modifiers + more
            fits = (_heads_fit(words, head, noun, not rest, answer_word, other_word)
                    or _answer_fits(words, head, noun, answer_word, other_word))
            if not fits or not all(word in _DEGREE or _names(words, word, other_word)
                                   for word in rest):
                break
        else:
            return other
    return None
