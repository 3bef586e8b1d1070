"""The forms of a word a player reads as that word, for the checks that keep a question or a hint
from giving its answer away.

    from word_forms import stems, names_part
    stems("cookies")  ->  {"cookies", "cookie", "cooki", "cooky"}
    stems("teeth")  ->  {"teeth", "tooth"}
    number("thirteen")  ->  "13"
    names_part("NEVER", "NOT EVER")  ->  "ever"
    names_part("SIDEWALK", "A PATH BESIDE THE STREET")  ->  "beside"
    names_form("WIN", "A CUP FOR THE WINNER")  ->  "winner"
    names_form("BATHTUB", "A BATH___")  ->  "bath"
"""

import functools
import re

# Endings stripped to find a word's stems ("cookies", "baptized", "deepest", "mom's"). A past
# tense of a verb that ends in "e" adds only "d" ("used": use, "freed": free); these words only
# look like one ("seed" is no "see" done).
_ENDINGS = ("'s", "ies", "es", "s", "ed", "ing", "est", "er")
_NO_PAST_TENSE = {"seed", "feed", "need", "weed", "deed", "reed", "heed", "shed"}
# Words that name another word without spelling it: irregular plurals, and the everyday names of
# mother and father ("teeth": TOOTHBRUSH, "mom": GRANDMOTHER).
_OTHER_FORMS = {
    "teeth": "tooth", "feet": "foot", "geese": "goose", "mice": "mouse", "men": "man",
    "women": "woman", "children": "child", "mom": "mother", "dad": "father",
}
# The everyday names among them are other words for the whole answer ("A CHILD'S MOM": MOTHER),
# as any definition is; only inside a longer answer do they name a part of it.
_OTHER_WORDS = {"mom", "dad"}
# A number reads the same in digits and in words: "13 stripes" tells "Thirteen", "the first"
# tells "1st". "One" is left out, as it is more often a pronoun ("which one") than a count.
_NUMBER_WORDS = (
    "two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
    "sixteen seventeen eighteen nineteen twenty").split()
_NUMBERS = {word: str(value) for value, word in enumerate(_NUMBER_WORDS, start=2)}
_ORDINALS = (
    "first second third fourth fifth sixth seventh eighth ninth tenth eleventh twelfth "
    "thirteenth").split()
_NUMBERS.update({word: f"{value}th" for value, word in enumerate(_ORDINALS, start=1)})
_NUMBERS.update({"thirty": "30", "forty": "40", "fifty": "50", "sixty": "60", "seventy": "70",
                 "eighty": "80", "ninety": "90", "hundred": "100", "thousand": "1000"})


@functools.lru_cache(maxsize=None)
def stems(word):
    """The lower-case word, its stems of three letters or more and the words it names."""
    found = {word}
    for ending in _ENDINGS:
        if word.endswith(ending) and len(word) - len(ending) >= 3:
            found.add(word[: -len(ending)])
    if word.endswith("ies"):
        found.add(word[:-3] + "y")
    if word.endswith("ed") and len(word) >= 4 and word not in _NO_PAST_TENSE:
        found.add(word[:-1])
    return frozenset(found | {_OTHER_FORMS[stem] for stem in found if stem in _OTHER_FORMS})


@functools.lru_cache(maxsize=None)
def number(word):
    """The digits of a number written in digits or in words ("thirteen", "thousands": "1000"), an
    ordinal's with "th" ("first", "1st": "1th"), or None."""
    word = word.lower().replace(",", "")
    tens, _, units = word.partition("-")
    if units and number(tens) and number(units):  # "twenty-seven", "twenty-first"
        value = int(number(tens)) + int(number(units).removesuffix("th"))
        return f"{value}th" if number(units).endswith("th") else str(value)
    if word.isdigit():
        return word.lstrip("0") or "0"
    ordinal = re.fullmatch(r"(\d+)(?:st|nd|rd|th)", word)
    if ordinal:
        return f"{int(ordinal.group(1))}th"
    for stem in stems(word):
        if stem in _NUMBERS:
            return _NUMBERS[stem]
    return None


# The shortest part of an answer that a definition may not name inside the answer, and at its
# start or end: SNOWMAN is not given away by "now", NEVER is by "ever", TEAMWORK by "work".
_INSIDE = 4
_EDGE = 3
# Little words a definition may hold although the answer holds them (HAND and "and").
_LITTLE_WORDS = {"and", "her", "the", "you", "for", "one", "our", "are", "not", "can", "all"}


# Words that begin with this many letters alike share their root (VOLCANIC: "volcano",
# HAPPINESS: "happy", read as "happi").
_ROOT = 5


# Endings that make an adjective of a noun (POLAR of "pole", COASTAL of "coast", ATOMIC of
# "atom"); the noun may have lost a final vowel to them. A root of three letters counts only
# with that vowel ("pole": POLAR): "can" of CANAL and "pet" of PETAL only look alike.
_ADJECTIVE_ENDINGS = ("ical", "ar", "al", "ic", "ous", "ish")
_LOST_VOWELS = ("e", "o", "a", "y")


def _shares_root(answer, word):
    """Whether word shares the root of answer: its first _ROOT letters, a final "y" read as "i",
    or the whole of a shorter root that an adjective's ending was added to ("pole": POLAR)."""
    if len(word) >= _ROOT:
        read = word[:-1] + "i" if word.endswith("y") else word
        if answer[:_ROOT] == read[:_ROOT]:
            return True
    for ending in _ADJECTIVE_ENDINGS:
        root = answer.removesuffix(ending)
        if root == answer or len(root) < 3:
            continue
        if (len(root) >= _INSIDE and word == root) or (
                word.endswith(_LOST_VOWELS) and word[:-1] == root):
            return True
    return False


def _holds_part(answer, word):
    """Whether a longer word opens or ends with a part of answer that makes a word with the rest
    of it (a compound's half): SIDEWALK's "side" ends "beside", BLUEBIRD's "bird" ends
    "songbird". The part and the rest of answer are _INSIDE and three letters or more, with an
    ending taken off first (CAMPING is CAMP: no "ping" of "sleeping"), and the rest of word two
    letters or more (TOGETHER's "ther" is no part of "other")."""
    base = min(stems(answer), key=len) if answer not in _OTHER_FORMS else answer
    for size in range(_INSIDE, len(base) - 2):
        for part in (base[:size], base[-size:]):
            if len(word) - len(part) >= 2 and (word.startswith(part) or word.endswith(part)):
                return True
    return False


def names_part(answer, definition):
    """The word of definition that names answer or a part of it in any form ("NOT EVER" names
    NEVER by "ever", "TEETH" names TOOTHBRUSH, "MOUSE" names MICE, "BESIDE" names SIDEWALK,
    "VOLCANO" names VOLCANIC), or None."""
    answer = answer.lower()
    words = re.findall(r"[a-z']+", definition.lower())
    for word in words:
        if word == answer or (len(answer) >= _EDGE and answer in word):
            return word
        # The same word in another form ("mouse": MICE); the everyday "mom" is another word for
        # MOTHER, not a form of it, either way round ("FATHER": DAD).
        if answer not in _OTHER_WORDS and word not in _OTHER_WORDS and stems(word) & stems(answer):
            return word
        if _holds_part(answer, word) or _shares_root(answer, word):
            return word
    for word in words:
        if word in _LITTLE_WORDS:
            continue
        for stem in stems(word):
            if len(stem) < _EDGE or (word in _OTHER_WORDS and stem == answer):
                continue
            at_edge = answer.startswith(stem) or answer.endswith(stem)
            if (at_edge and stem != answer) or (len(stem) >= _INSIDE and stem in answer):
                return word
    return None


# The least the rest of a compound holds besides the word a definition names of it (BATH and "tub"
# of BATHTUB); a shorter rest is a letter or two that only look alike ("ace" of "place").
_REST = 3


def _forms(word):
    """The stems of word, with a doubled last letter of a stem made single ("winn" of "winner":
    "win")."""
    found = set(stems(word))
    return found | {stem[:-1] for stem in found
                    if stem != word and len(stem) >= 4 and stem[-1] == stem[-2]}


def names_form(answer, definition):
    """The word of definition that is answer in another form ("horses": HORSE, "climbed": CLIMB,
    "winner": WIN) or one half of answer, a compound ("bath" and "tub": BATHTUB, "cut": HAIRCUT),
    or None. Letters that only look alike name nothing: "place" holds no ACE, "train" no RAIN,
    "very" is no half of EVERY."""
    answer = answer.lower()
    answer_forms = _forms(answer)
    for word in re.findall(r"[a-z']+", definition.lower()):
        forms = _forms(word)
        if forms & answer_forms:
            return word
        # A half is the word itself, or a stem of four letters or more ("toothed": TOOTHBRUSH;
        # "str" of "string" is no half of STRENGTH), never a little word ("one": TROMBONE).
        halves = {form for form in forms if len(form) >= _INSIDE} | (
            {word} if len(word) >= _EDGE and word not in _LITTLE_WORDS else set())
        for half in halves:
            if len(answer) - len(half) >= _REST and (answer.startswith(half)
                                                     or answer.endswith(half)):
                return word
    return None
