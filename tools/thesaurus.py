"""The words an English thesaurus lists for a word, for the checks that keep a clue from fitting
another answer of its length ("RAPID" is SWIFT and FLEET alike).

It reads the thesaurus of LibreOffice in the MyThes format, which Debian's package mythes-en-us
installs: th_en_US_v2.idx holds a line "word|offset" for each head word, and th_en_US_v2.dat at that
offset a line "word|count" followed by count senses, one a line "(pos)|term|term|...". A term is a
synonym in that sense, or tagged "(similar term)", "(related term)", "(generic term)" (what the
word is a kind of) or "(antonym)".

    from thesaurus import Thesaurus
    thesaurus = Thesaurus()
    thesaurus.senses("creek")  ->  (("noun", {"brook": None, "stream": "generic", ...}), ...)
"""

import functools
import pathlib

from word_forms import stems

FOLDER = pathlib.Path("/usr/share/mythes")
NAME = "th_en_US_v2"
# The tags of a term, as the check names them.
_TAGS = {"(similar term)": "similar", "(related term)": "related", "(generic term)": "generic",
         "(antonym)": "antonym"}
# How many senses of each part of speech a word is taken in.
COMMON = 2


class Missing(RuntimeError):
    """The thesaurus is not installed."""


class Thesaurus:
    def __init__(self, folder=FOLDER):
        self.data = folder / f"{NAME}.dat"
        index = folder / f"{NAME}.idx"
        if not self.data.exists() or not index.exists():
            raise Missing(f"{folder / NAME}.dat and .idx are missing: the clue checks need the "
                          "English thesaurus, apt-get install mythes-en-us")
        self.offset = {}
        with index.open(encoding="utf-8") as lines:
            next(lines)  # the encoding
            next(lines)  # the number of head words
            for line in lines:
                word, _, offset = line.rstrip("\n").rpartition("|")
                self.offset[word] = int(offset)

    @functools.lru_cache(maxsize=None)
    def senses(self, word):
        """The senses of word, or of the first of its stems the thesaurus holds ("rivers":
        "river"), each a dict of its terms in lower case with their tags (None for a synonym).
        A sense in which the word is a name ("Swift": Jonathan Swift) is left out, as a clue in
        capitals never means it. Each sense is (part of speech, terms): "noun", "verb", "adj",
        "adv"."""
        word = word.lower()
        for form in sorted(stems(word), key=lambda form: (form != word, -len(form))):
            if form in self.offset:
                break
        else:
            return ()
        found = []
        with self.data.open("rb") as data:
            data.seek(self.offset[form])
            _, _, count = data.readline().decode("utf-8").rstrip("\n").rpartition("|")
            for _ in range(int(count)):
                pos, *terms = data.readline().decode("utf-8").rstrip("\n").split("|")
                sense = {}
                for term in terms:
                    text, tag = term, None
                    for mark, name in _TAGS.items():
                        if term.endswith(" " + mark):
                            text, tag = term[: -len(mark) - 1], name
                    if tag is None and text.lower() == form and text != form:
                        break  # a name
                    sense.setdefault(text.lower(), tag)
                else:
                    found.append((pos.strip("()"), sense))
        return tuple(found)

    @functools.lru_cache(maxsize=None)
    def common(self, word, count=None):
        """The senses of word that come first for each part of speech: the thesaurus lists the
        senses most often meant first, and a later one ("drink": the sea) is far from what a
        clue means by the word. count: how many of each part of speech (COMMON)."""
        found, seen = [], {}
        for pos, sense in self.senses(word):
            seen[pos] = seen.get(pos, 0) + 1
            if seen[pos] <= (count or COMMON):
                found.append((pos, sense))
        return tuple(found)

    @functools.lru_cache(maxsize=None)
    def shades(self, word):
        """How many adjectives are listed as shades of word, in the sense that has most: a few
        for "fast" (rapid, fleet ...), hundreds for "chromatic" (every color)."""
        return max((sum(tag == "similar" for tag in sense.values())
                    for _, sense in self.senses(word)), default=0)
