#!/usr/bin/env python3
"""Writes the knowledge tic-tac-toe question files in data/ from the sources in tools/quiz/.

Run from anywhere (Python 3 standard library only):

    python3 tools/quiz/generate.py          # check the sources, then write the four files
    python3 tools/quiz/generate.py --check  # check, and report whether data/ is up to date

Each source holds four levels, easiest first, each opened by a line "# Level n". Every other
non-blank line that does not start with "#" is one question:

    type|question|correct answer|wrong answer|wrong answer|wrong answer

The type is 1 for a question that needs its choices to make sense ("Which of these..."), else 2.
The written file has one record a line, CR LF, both fields quoted:

    "2Who built the ark?","*Noah*Moses*Abraham*David*"

Levels 1 to 3 each end with the record "END","*END*"; level 4 runs to the end of the file.
The checks refuse British spellings (the program speaks American English) and a question that
names its own answer ("What kind of animal is Donald Duck?"), whole or in part: the same word in
another form ("cookies": Cookie Monster, "deepest": Challenger Deep), a part of a word ("dinosaur":
Dino, "Stone Age": The Flintstones) or a shared start of five letters ("baptized": John the
Baptist, "Americas": Amerigo). A word a wrong answer shares as well gives nothing away. Any two
questions can meet in one game (the computer may select the level of each question, and a board
deals several topics), so a question also may not name the answer of another question of any of
the four files ("What did David use to bring down Goliath?" tells who killed him): it names it
when it holds every word that sets that answer apart from its wrong answers, in any form ("Apollo
11" is set apart by "11"), or one word that alone tells it: a count in digits or in words of the
thing the other question counts ("13 stripes" tells "Thirteen" stripes, not "Five" loaves; a
date's or a year's number counts nothing, nor a count a wrong answer gives too), the answer's
surname as a name ("Washington's army" tells George Washington; "King Henry" no Martin Luther
King Jr.) or the plain word the answer names its thing by ("printer" tells The printing press).
A name the answer goes by alone ("Pooh's friend": Winnie the Pooh), a year of the same thing
("the 1939 film The Wizard of Oz": "In which year was The Wizard of Oz film released?"), a
people's word beside the place asked about ("Italian ... in Venice": Italy) and the other's own
description of its answer ("its largest state" of the United States) tell it too. The players
read the choices as well: a choice names another answer as a count of what that one counts ("The
Ten Plagues"), in full with a word of its question where none of its wrong answers is offered
anywhere ("Lamb Chop" as a dummy: "Which puppet lamb ..."), or by one name of it offered as the
kind of thing the other tells of ("Oliver!" as a musical: Oliver Twist "became a stage musical").
A wrong choice may not pair another answer, whole, one of a list or one name of a person, with a
word that question asks about ("Stonewall Jackson" as a President: "Which Confederate general was
given the nickname Stonewall?"; "Cain and Abel": "Who killed his brother Abel?"), nor offer one
name of a person alone where its own question names whom that one asks about ("Barney" as Fred's
pet: "Fred's best friend"), unless another question ties that word to a wrong answer of the other
as well or the choice offers one of those too ("Cain, Abel and Seth": Seth).
A wrong answer may not be right too where another question of the file tells it: "How many loaves
did Jesus bless to feed a crowd of thousands?" offers "Seven", which a question on the four
thousand would answer, and so would one that asks of "a great crowd". Two questions ask about one
thing when they count one thing ("How many plagues ...") or share two words of what they tell
(Jesus, crucified); the question must then name what sets it apart: another count, a name of its
own against the other's (unless the file ties the two, as Moses to Egypt), another kind of thing
("Which shepherd boy" against "the first king") or a thing of its own ("born" against "grow up");
a verb that tells the deed in other words ("sentenced" against "ordered") sets nothing apart.
These checks find only the shapes of give-away already met; a give-away is a matter of reading.
So every pair of questions of the four files where the text or a choice of one shows the right
answer of the other (whole, one member of a list, one name of a person, the words that set it
apart) is a candidate, and each is read once, both questions whole, as a player who has just met
the one: a give-away is rewritten, and a pair that gives nothing away is recorded in judged.txt, a
line a pair with a few words why. The check, and the writing of the files, fails on a candidate
that is not judged, and on a judged line that matches no pair any more (its question or choice
changed, so the new text is read again). --unjudged prints the pairs still to be read, each as
the line judged.txt will hold, waiting for its why.
CI never runs this tool; its output is committed and checked again by the quiz content test.
"""

import argparse
import functools
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
HERE = ROOT / "tools" / "quiz"
sys.path.insert(0, str(ROOT / "tools"))
from american_english import british_words  # noqa: E402
from word_forms import number, stems  # noqa: E402

# Source, question file and the number of questions each level holds (its capacity).
TOPICS = [
    ("bible.txt", "NTSCTXT.Fil", [60, 59, 59, 60]),
    ("showbiz.txt", "OTTXT.Fil", [37, 37, 37, 38]),
    ("history.txt", "HISTXT.FIL", [44, 65, 45, 49]),
    ("anything.txt", "DCTXT2.Fil", [51, 51, 54, 52]),
]
MAX_ANSWER = 40
# Words too common to give an answer away. A number or an adjective does name one: "feed the five
# thousand" tells "Five" loaves, "a great empire" tells Alexander the Great.
LITTLE_WORDS = {"the", "and", "for", "with", "from", "his", "her", "its", "what"}
MAX_SHOWN = 254  # the question with its answers joined, as shown without choices


def read_levels(source):
    levels = []
    for number, line in enumerate(source.read_text(encoding="ascii").splitlines(), start=1):
        if line.startswith("# Level"):
            levels.append([])
        elif line.strip() and not line.startswith("#"):
            parts = line.split("|")
            levels[-1].append((number, parts))
    return levels


SHORTEST_PART = 4  # a part of a word this long names it ("Fonz" in "Fonzarelli")
SHARED_START = 5  # words that begin with this many letters alike are one word ("Americas", "Amerigo")


@functools.lru_cache(maxsize=None)
def significant_words(text):
    """Words of three letters or more, and numbers ("Apollo 11"). Words joined by hyphens are one
    word: a "daughter-in-law" is no daughter."""
    words = re.findall(r"[a-z]+(?:-[a-z]+)*|\d+", text.lower())
    return frozenset(word for word in words if len(word) >= 3 or word.isdigit()) - LITTLE_WORDS


def related(first, second):
    """Whether two words are one word for a player: a stem of one equals, holds or begins like a
    stem of the other."""
    for one in stems(first):
        for other in stems(second):
            shorter, longer = sorted((one, other), key=len)
            if shorter == longer or (len(shorter) >= SHORTEST_PART and shorter in longer):
                return True
            if len(shorter) >= SHARED_START and one[:SHARED_START] == other[:SHARED_START]:
                return True
    return False


def gives_away(question, answers):
    """Words of the correct answer that a word of the question names, unless that question word
    names a word of a wrong answer too."""
    correct, *wrong = answers
    wrong_words = significant_words(" ".join(wrong))
    named = set()
    for asked in significant_words(question):
        if any(related(asked, word) for word in wrong_words):
            continue
        named |= {word for word in significant_words(correct) if related(asked, word)}
    return named | count_named(question, correct)


# A number in a date or a year counts nothing: "June 6, 1944" tells no "Six".
MONTHS = ("January February March April May June July August September October November "
          "December").split()
YEAR = re.compile(r"1\d{3}|20\d{2}")
# Words after which an answer tells of something else than the thing it names ("The colonies
# THAT founded the nation").
PHRASE_ENDS = {"that", "who", "which", "with", "of", "in", "on", "for", "from", "and", "or", "to",
               "at", "by"}
# Words that end a name without being its surname ("Martin Luther King Jr.").
NAME_SUFFIXES = {"jr", "sr", "i", "ii", "iii"}
# The last words of places, which are no surnames: "Boston Harbor" tells no "Pearl Harbor".
PLACE_WORDS = {"harbor", "hill", "forge", "house", "river", "city", "bay", "island", "lake",
               "mountain", "mount", "street", "park", "field", "hall", "court", "sea", "ocean"}
# Titles before a name: "King Henry VIII" names no "Martin Luther King Jr.".
TITLES = {"King", "Queen", "President", "General", "Saint", "Pope", "Prince", "Princess",
          "Emperor", "Sir", "Lord", "Lady", "Captain", "Doctor"}
# Words that say what a thing is like, not what it is: "the blue whale" is a whale, and "blue
# and yellow" tells nothing of it.
LIKENESS_WORDS = {
    "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "last", "great", "big",
    "small", "little", "large", "tall", "long", "short", "old", "new", "young", "wild", "holy",
    "good", "bad", "best", "famous", "red", "blue", "green", "yellow", "white", "black",
    "brown", "gold", "golden", "silver", "bronze", "purple", "orange", "pink"}
# Words that open an answer which is a clause, not a thing ("Whether dew fell on it alone").
CLAUSE_OPENERS = {"whether", "we", "he", "she", "it", "they", "you", "because", "when", "yes",
                  "no", "by", "in", "on", "to", "for", "from", "with"}


@functools.lru_cache(maxsize=None)
def counted(text, titles=True):
    """(number, the word after it) for each number text gives as a count, in digits ("13
    stripes": ("13", "stripes")); an ordinal's ends in "th" ("the first king": "1th"). Without
    titles, a capitalized number word inside a title counts nothing ("The Four Seasons")."""
    words = re.findall(r"[A-Za-z'-]+|\d[\d,]*", text)
    found = []
    for at, (before, word, after) in enumerate(zip([""] + words, words, words[1:] + [""])):
        if not titles and at and word[0].isupper():
            continue
        value = number(word)
        if value and before not in MONTHS and not YEAR.fullmatch(word.rstrip(",")):
            found.append((value, after.lower()))
    return found


def counts(text):
    """The numbers text gives as counts ("a crowd of thousands": "1000")."""
    return {value for value, _ in counted(text)}


def count_named(question, answer, thing=None):
    """The number a count answer opens with ("Thirteen", "40 days") when the question gives that
    count in either form ("13 stripes"), as a set; "Apollo 13" and "The first day" are no
    counts. With thing, the count the answer gives of thing ("How many loaves ...": loaves):
    the question must count that thing ("five loaves"), as "a coin worth five cents" tells no
    number of loaves. "The Ten Commandments" is a name, no count."""
    words = answer.removeprefix("The ").split()
    if answer.startswith("The ") and len(words) > 1 and words[1][0].isupper():
        return set()
    first = words[0]
    count = number(first)
    if not count or count.endswith("th"):
        return set()
    if any(value == count and (thing is None or stems(after) & stems(thing))
           for value, after in counted(question)):
        return {first.lower()}
    return set()


@functools.lru_cache(maxsize=None)
def surname(answer):
    """The lower-case surname of an answer that is a person's name ("Robert E. Lee": "lee"), or
    None: a name is two words or more, each capitalized, without an article or a comma."""
    words = answer.split()
    if len(words) < 2 or "," in answer or words[0] in ("The", "A", "An"):
        return None
    if not all(word[0].isupper() for word in words if word not in ("of", "the", "de", "von")):
        return None
    if "the" in words:  # "Alexander the Great" goes by his first name
        return words[0].lower()
    names = [word.strip(".").lower() for word in words]
    names = [word for word in names if word not in NAME_SUFFIXES and len(word) > 1]
    if not names or names[-1] in PLACE_WORDS:
        return None
    return names[-1]


def names_gone_by(answer):
    """The lower-case names an answer that is a person's name goes by alone: its surname, and the
    name after "the" in "Winnie the Pooh" ("Pooh's friend" tells Winnie the Pooh); an epithet that
    only tells what one is like ("Alexander the Great") is no name."""
    found = {surname(answer)} - {None}
    words = answer.split()
    if found and len(words) == 3 and words[1] == "the" and words[2].lower() not in LIKENESS_WORDS:
        found.add(words[2].lower())
    return found


def names_as_name(question, name):
    """Whether the question holds name as a name: capitalized, in any form, and not as a title
    before another name ("King Henry")."""
    words = re.findall(r"[A-Za-z']+", question)
    for word, after in zip(words, words[1:] + [""]):
        if not word[0].isupper() or (word in TITLES and after[:1].isupper()):
            continue
        if stems(word.lower()) & stems(name):
            return True
    return False


# The word for a land's people or things, and the land ("Italian": Italy).
DEMONYMS = {
    "american": "america", "african": "africa", "australian": "australia", "brazilian": "brazil",
    "british": "britain", "canadian": "canada", "chinese": "china", "dutch": "holland",
    "egyptian": "egypt", "english": "england", "french": "france", "german": "germany",
    "greek": "greece", "indian": "india", "irish": "ireland", "italian": "italy",
    "japanese": "japan", "mexican": "mexico", "norwegian": "norway", "persian": "persia",
    "peruvian": "peru", "portuguese": "portugal", "roman": "rome", "russian": "russia",
    "scottish": "scotland", "spanish": "spain", "swedish": "sweden", "swiss": "switzerland"}


@functools.lru_cache(maxsize=None)
def key_nouns(answer):
    """The plain words that name the thing an answer is ("The printing press": printing, press),
    up to the first word that tells of something else."""
    words = re.findall(r"[A-Za-z']+", answer)
    if not words or words[0].lower() in CLAUSE_OPENERS:
        return set()
    found = set()
    for word in words:
        if word.lower() in PHRASE_ENDS:
            break
        if word.islower() and len(word) >= 3 and word not in LITTLE_WORDS | LIKENESS_WORDS:
            found.add(word)
    return found


@functools.lru_cache(maxsize=None)
def apart_words(answers):
    """The words of the correct answer that no wrong answer holds in any form."""
    correct, *wrong = answers
    wrong_words = significant_words(" ".join(wrong))
    return {word for word in significant_words(correct)
            if not any(stems(word) & stems(other) for other in wrong_words)}


@functools.lru_cache(maxsize=None)
def openings(text):
    """The starts of five letters or more of the words of text, each a noun that opens a longer
    word holding it ("steam" of "steamboat"); a word joined by hyphens ("daughter-in-law") opens
    with no noun, and a noun shorter than five letters only begins alike ("fat": "father")."""
    return frozenset(word[:size] for word in significant_words(text) if "-" not in word
                     for size in range(SHARED_START, len(word) + 1))


@functools.lru_cache(maxsize=None)
def endings(noun):
    """The parts of noun that a player reads as the thing: five letters or more, where the noun
    ends ("phone" of "telephone", "ship" of "battleship")."""
    return frozenset(noun[at:] for at in range(1, len(noun) - SHARED_START + 1))


def names_answer(question, answers, other_question=None):
    """The words that set the correct answer apart from the wrong ones and that the question names,
    when they tell the answer: all of them in some form, or one that alone tells it: a count in
    either form ("13 stripes": "Thirteen") of what other_question counts, if it says ("How many
    stripes ..."), the answer's surname as a name ("Washington's army": George Washington) or the
    plain word it names a thing by ("printer": The printing press). A plain word that is part of
    a name ("king": Martin Luther King Jr.) tells nothing."""
    correct = answers[0]
    apart = apart_words(tuple(answers))
    if not apart:
        return set()
    asked = forms(question)
    named = {word for word in apart if stems(word) & asked}
    # A count names the answer's count only as a count of the same thing.
    thing = other_question and asked_thing(other_question)
    telling = count_named(question, correct, thing) & apart
    count = correct.removeprefix("The ").split()[0].lower()
    # A year is no count: "the 1939 film The Wizard of Oz" tells "In which year was The Wizard of
    # Oz film released?", where it tells of the same thing; "Common Sense in 1776" tells nothing of
    # the Declaration of Independence.
    if number(count) and count not in telling and not (
            is_year(correct, other_question) and tells_of(question, other_question)):
        named.discard(count)
    if named == apart:
        return apart
    for name in names_gone_by(correct) & apart:
        if names_as_name(question, name):
            telling.add(name)
    # A people's word names its land where the question tells of a name the other question asks
    # about: "Which Italian composer ... in Venice" tells "In which country is Venice?".
    lands = {DEMONYMS[word] for word in significant_words(question) if word in DEMONYMS}
    if lands & apart and names(other_question or "") & forms(question):
        telling |= lands & apart
    for noun in key_nouns(correct) & apart:
        # The noun in another form, opening a longer word ("steamboat": The steam engine) or
        # ending it ("phone": The telephone).
        if stems(noun) & asked or noun in openings(question) or endings(noun) & asked:
            telling.add(noun)
    return telling


def is_year(answer, question):
    """Whether answer is a year that question asks for ("In which year ...": "1939")."""
    return bool(YEAR.fullmatch(answer)) and bool(question) and asked_thing(question) == "year"


def tells_of(text, question):
    """Whether text tells of what question asks about: it holds two words of what question tells
    (Wizard, film), or all of them where it tells of one."""
    told = content_words(question) - kind_words(question)
    shared = {word for word in told if holds(text, word)}
    return len(shared) >= min(2, len(told)) > 0


# The words that make a question a question; they say nothing of what it asks about.
QUESTION_WORDS = {"how", "many", "much", "which", "who", "whom", "whose", "what", "where",
                  "when", "did", "does", "was", "were", "are", "has", "had", "have", "name",
                  "called", "according", "these"}
AUXILIARIES = {"did", "does", "do", "was", "were", "is", "are", "had", "has", "have", "will",
               "would", "can", "could"}
# "How many loaves did", "Which king was": the words between the asking word and the verb, three
# at most ("Which Sesame Street character lives in a trash can" asks for no trash).
ASKING = re.compile(r"\b(?:how many|how much|which|what|whose)\s+((?:[a-z'-]+\s+){0,3}?)"
                    rf"(?:{'|'.join(sorted(AUXILIARIES))})\b")


@functools.lru_cache(maxsize=None)
def asked_thing(question):
    """The thing a question asks for ("How many loaves did ...": loaves; "Which king did ...":
    king), or None ("Who ...", "Which of these ...")."""
    match = ASKING.search(question.lower())
    if match:
        words = match.group(1).split()
    else:
        # "How many loaves fed ...": the word after the asking words, before a verb of its own.
        match = re.search(r"\bhow (?:many|much) ([a-z'-]+)", question.lower())
        words = [match.group(1)] if match else []
    words = [word for word in words if word not in LITTLE_WORDS]
    if not words or words[0] in ("of", "these"):
        return None
    # "How many baskets of scraps": the baskets are asked for.
    ends = [at for at, word in enumerate(words) if word in PHRASE_ENDS]
    return words[ends[0] - 1] if ends else words[-1]


@functools.lru_cache(maxsize=None)
def forms(text):
    """Every form of every significant word of text."""
    return frozenset().union(*(stems(word) for word in significant_words(text)))


def holds(text, word):
    return bool(stems(word) & forms(text))


# Words that count a span or a repeat, not a thing: two questions on "how many days" ask about
# one thing only when they share a word of what happened as well (Jonah's days against Jesus'
# fast ask about two).
COUNTERS = {"day", "days", "night", "nights", "week", "weeks", "month", "months", "year", "years",
            "hour", "hours", "minute", "minutes", "time", "times", "people", "person", "men",
            "women", "children", "miles", "cubits", "pieces", "degrees"}
# Words that say how much of a thing, not what it is ("wrote MANY psalms", "MOST of the psalms").
QUANTIFIERS = {"many", "most", "much", "some", "all", "any", "every", "each", "few"}
# "Who was the first king of Israel": the kind of person a "who" question asks for.
WHO_KIND = re.compile(r"\bwho (?:was|were|is|are) (?:the|a|an) ((?:[a-z'-]+ )*?[a-z'-]+)"
                      r"(?= (?:of|in|at|on|to|for|from|that|who|whom|with|by)\b|[,?])")


def content_words(text):
    """The words of a question that tell what it is about, not that it asks."""
    return {word for word in significant_words(text) - QUESTION_WORDS - AUXILIARIES - QUANTIFIERS
            if not number(word)}


def kind_words(question):
    """The words a question names the kind of thing it asks for by ("Which shepherd boy did ...":
    shepherd, boy; "Who was the first king of Israel": king), or an empty set ("Who ...")."""
    lower = question.lower()
    match = ASKING.search(lower) or WHO_KIND.search(lower)
    if match:
        words = match.group(1).split()
    else:
        # "Which king wrote ...": the word after the asking one, and one more after a capitalized
        # word ("Which Roman governor ordered ...").
        after = re.search(r"\b(?:[Ww]hich|[Ww]hat)\s+([A-Za-z'-]+)(?:\s+([a-z'-]+))?", question)
        words = []
        if after:
            words = [after.group(1).lower()]
            if after.group(1)[0].isupper() and after.group(2):
                words.append(after.group(2))
    return {word for word in words if word not in LITTLE_WORDS | LIKENESS_WORDS | QUANTIFIERS
            and word not in ("of", "these", "a", "an")}


def same_subject(question, other_question, thing):
    """Whether two questions ask about the same thing: a count of one thing ("How many plagues
    ...", "How many loaves ..."), a span or repeat only with a word of what happened besides, or
    any other two words of what they tell (Jesus, crucified)."""
    other_thing = asked_thing(other_question)
    shared = {word for word in content_words(question) if holds(other_question, word)}
    if thing and other_thing and stems(thing) & stems(other_thing):
        return thing not in COUNTERS or bool(
            {word for word in shared if word not in COUNTERS and not stems(word) & stems(thing)})
    return len(shared) >= 2


def answers_alike(other_answer, wrong):
    """Whether another question's answer is the wrong answer, in full or by fewer words
    ("Pilate": Pontius Pilate)."""
    wrong_words = significant_words(wrong)
    if normalised(other_answer) == normalised(wrong):
        return True
    return bool(wrong_words) and all(holds(other_answer, word) for word in wrong_words)


def states(other_question, other_answer, wrong, thing, question):
    """Whether another question, read with its correct answer, tells that wrong is the answer to
    what question asks: it answers wrong to a question on the same thing, or its text gives a
    count wrong of that thing ("washing seven times", "seven loaves")."""
    count = number(wrong)
    if count:
        if thing is None:
            return False
        if number(other_answer) == count and asked_thing(other_question) is not None:
            other_thing = asked_thing(other_question)
            if stems(other_thing) & stems(thing):
                return same_subject(question, other_question, thing)
        return any(value == count and stems(after) & stems(thing)
                   for value, after in counted(other_question))
    return answers_alike(other_answer, wrong) and same_subject(question, other_question, thing)


def names(text):
    """The names a question tells of, lower case: its capitalized words but the first ("Moses",
    "Pharaoh"; "Which" is no name)."""
    words = re.findall(r"[A-Za-z'-]+", text)[1:]
    return {word.lower().removesuffix("'s").rstrip("'") for word in words
            if word[0].isupper() and word.lower() not in LITTLE_WORDS | PHRASE_ENDS | {"a", "an"}}


def linked(name, others, texts):
    """Whether one of texts (the file's other questions, each with its answer) tells of name
    together with one of others: "Who led the Israelites out of Egypt? Moses" ties Moses to
    Egypt."""
    return any(holds(text, name) and any(holds(text, other) for other in others)
               for text in texts)


def tells_apart(question, other_question, other_answer, wrong, texts=()):
    """Whether question names what sets it apart from the other question's news, where both ask
    about the same thing:
    - a count the other does not give ("the five thousand" against "the four thousand"); unless
      it does, it is not apart from another that gives a count ("the four thousand" against "a
      great crowd");
    - a name the other does not tell of, against a name of the other's ("How many sons did David
      have" against Jacob's); a name that another question of the file (texts) ties to the
      other's names tells of the same story ("How many plagues did Moses call down on Pharaoh"
      against "How many plagues struck Egypt"), and nothing sets them apart;
    - another kind of thing than the other asks for ("Which shepherd boy" against "Who was the
      first king"); a kind the other does not name is no news ("Which king wrote many psalms"
      against "Who wrote most of the psalms");
    - words of its own against words of the other's ("In which town was Jesus born" against "did
      Jesus grow up"), but not a word that only tells how a thing was done ("Who sentenced Jesus
      to be crucified" against "Which Roman governor ordered Jesus to be crucified").
    A count answer whose names are tied to the other's names by the file is set apart by a count
    only."""
    own = counts(question)
    if own - counts(other_question) - {number(wrong)}:
        return True
    thing = asked_thing(question)
    for value, after in counted(other_question, titles=False):
        # "a great crowd" may be the four thousand another question counts, where both count one
        # thing or the question names the thing counted ("a crowd of thousands").
        same = thing is not None and asked_thing(other_question) == thing or holds(question, after)
        if same and not value.endswith("th") and value not in own and value != number(wrong):
            return False
    # What the other question tells: its text with its answer ("Naaman" is told by the question
    # that he answers).
    told = other_question + " " + other_answer
    own_names = {name for name in names(question) if not holds(told, name)}
    other_names = {name for name in names(other_question) if not holds(question, name)}
    if own_names and other_names:
        return not (number(wrong) and any(linked(name, other_names, texts) for name in own_names))
    kinds, other_kinds = kind_words(question), kind_words(other_question)
    if kinds and other_kinds and not any(holds(told, word) for word in kinds):
        return True
    own_words = {word for word in content_words(question) - kinds
                 if not holds(told, word) and not how_done(word)}
    other_words = {word for word in content_words(other_question) - other_kinds
                   if not holds(question, word) and not how_done(word)}
    return bool(own_words) and bool(other_words)


def how_done(word):
    """Whether a word only tells how a thing was done, in the past ("sentenced", "ordered",
    "blessed"), which two tellings of one event word alike or not."""
    return len(word) >= 5 and word.endswith("ed")


def stated_elsewhere(entries):
    """(line, wrong answer, line) for every wrong answer that another question of the file tells
    is right."""
    texts = {line: parts[1] + " " + parts[2] for line, parts in entries if len(parts) == 6}
    found = []
    for line, parts in entries:
        if len(parts) != 6:
            continue
        question, thing = parts[1], asked_thing(parts[1])
        for wrong in parts[3:]:
            for other, other_parts in entries:
                if other == line or len(other_parts) != 6:
                    continue
                other_question, other_answer = other_parts[1], other_parts[2]
                if not states(other_question, other_answer, wrong, thing, question):
                    continue
                third = [text for at, text in texts.items() if at not in (line, other)]
                if not tells_apart(question, other_question, other_answer, wrong, third):
                    found.append((line, wrong, other))
    return found


# "Which is the largest state of the United States by area?": the words it describes its answer
# by (largest state) and what that is of (the United States), up to how it is measured.
DESCRIBED = re.compile(r"\b(?:who|which|what) (?:is|was|are|were) the ((?:[a-z'-]+ )+?[a-z'-]+)"
                       r"(?= (?:of|in|at|on|to|for|from|that|who|whom|with)\b)"
                       r"(.*?)(?:\bby\b|[,?]|$)")


@functools.lru_cache(maxsize=None)
def description(question):
    """The words question describes its answer by and the words of what that is of."""
    match = DESCRIBED.search(question.lower())
    return (match.group(1).split(), content_words(match.group(2))) if match else ([], set())


def describes(text, question):
    """The words by which text describes the answer of question as question does, in the same
    order and of the same thing ("its largest state" of the United States: Alaska), or an empty
    set; a description that is of nothing named ("the first woman") tells no one answer."""
    phrase, of = description(question)
    if not of or not all(holds(text, word) for word in of):
        return set()
    words = re.findall(r"[a-z'-]+", text.lower())
    for at in range(len(words) - len(phrase) + 1):
        if all(stems(word) & stems(wanted) for word, wanted in zip(words[at:], phrase)):
            return set(phrase)
    return set()


def choice_names(choice, question, other_parts, lone):
    """The words by which a choice of question names the answer of another question (other_parts),
    read as the players read a choice: as a thing of the kind question asks for. It names it
    - as a count of the thing the other counts ("The Ten Plagues": How many plagues ...);
    - in full, with a word of the other question (a measure is none: "180 degrees" is no angle),
      where the other's answer is lone (none of its wrong answers is offered elsewhere), so that
      it stands out as the one the players have met ("Lamb Chop" as a puppet: "Which puppet lamb
      ...", against Little Lamb and Baa Baa);
    - by one name of a longer name that is not a list, offered as the kind of thing the other
      question tells of ("Oliver!" as a musical: Oliver Twist "became a stage musical").
    A choice that only is the other's answer tells nothing: a writer offered among writers is no
    more the writer of one book than of another."""
    other_question, answers = other_parts[1], tuple(other_parts[2:])
    apart = apart_words(answers)
    if not apart:
        return set()
    thing = asked_thing(other_question)
    if thing and thing not in COUNTERS and number(answers[0].removeprefix("The ").split()[0]):
        counted_here = count_named(choice, answers[0], thing) & apart
        if counted_here:
            return counted_here
    if (lone and any(holds(other_question, word) for word in content_words(choice) - COUNTERS)
            and names_answer(choice, answers, other_question) == apart):
        return apart
    name = one_name(choice)
    if name and name in apart and len(apart) > 1 and is_single_name(answers[0]) and any(
            holds(other_question, kind) for kind in kind_words(question)):
        return {name}
    return set()


@functools.lru_cache(maxsize=None)
def one_name(choice):
    """The lower-case name a choice is, when it is one capitalized word ("Oliver!", "The Qin")."""
    words = [word for word in re.findall(r"[A-Za-z'-]+", choice) if word not in ("The", "A", "An")]
    return words[0].lower() if len(words) == 1 and words[0][0].isupper() else None


def is_single_name(answer):
    """Whether answer is one name of several words ("Oliver Twist"), not a list of names ("James
    and John")."""
    words = [word for word in answer.split() if word not in ("The", "A", "An")]
    return len(words) > 1 and " and " not in answer and "," not in answer


def list_members(answer):
    """The members of an answer that is a list ("Laurel and Hardy": Laurel, Hardy), or none."""
    if " and " not in answer and "," not in answer:
        return []
    return re.split(r",\s*(?:and\s+)?|\s+and\s+", answer)


@functools.lru_cache(maxsize=None)
def name_parts(answer):
    """The lower-case names a person's name is made of ("Thomas Jackson": thomas, jackson), without
    a title before them, initials, suffixes or epithets ("Queen Victoria": victoria, "J. E. B.
    Stuart": stuart, "Herod the Great": herod); none for an answer that is no person's name."""
    if surname(answer) is None:
        return frozenset()
    words = [word.strip(".") for word in answer.split()]
    if words[0] in TITLES:
        words = words[1:]
    return frozenset(word.lower() for word in words if word[0].isupper() and len(word) > 1) - (
        NAME_SUFFIXES | LIKENESS_WORDS)


def answer_shown(choice, answers):
    """The words by which choice shows the correct answer of answers: all the words that set it
    apart, all of one member of a list ("Stan Laurel": Laurel and Hardy) or a name of a person
    ("Stonewall Jackson": Thomas Jackson)."""
    apart = apart_words(answers)
    held = {word for word in apart if stems(word) & forms(choice)}
    if held == apart:
        return held
    for member in list_members(answers[0]):
        words = significant_words(member) & apart
        if words and words <= held:
            return words
    return held & name_parts(answers[0])


@functools.lru_cache(maxsize=None)
def asked_about(question, answers):
    """The words of what question asks about, beside the kind of thing it asks for, that none of
    its choices holds ("Which Confederate general was given the nickname Stonewall?": given,
    nickname, stonewall)."""
    words = content_words(question) - kind_words(question)
    return frozenset(word for word in words if not any(holds(answer, word) for answer in answers))


def pairs_answer(choice, question, other_parts, texts):
    """The words by which a wrong choice of question shows the answer of another question
    (other_parts) paired with a word that question asks about, so that a player who met the
    choice knows the answer: the pair is in the choice ("Stonewall Jackson" as a President: Which
    Confederate general was given the nickname Stonewall? Thomas Jackson; "Cain and Abel": Who
    killed his brother Abel?), or, for one name of a person offered alone, in the choice's own
    question ("Barney" as Fred's pet: Fred's best friend, Barney Rubble). A right answer tells a
    fact of its own, and the facts of one story go together ("Mickey Mouse": Mickey's
    girlfriend); a wrong one is the writer's pick. The word tells the answer apart only where no
    other question of texts ((identity, question with its answer)) ties it to one of the other's
    wrong answers too ("Peter" in a question of Jesus tells no Simon Peter where "Which disciple
    doubted ... Jesus" answers Thomas), and a choice that offers one of those wrong answers as well
    sets nothing apart ("Cain, Abel and Seth": Seth)."""
    other_question, answers = other_parts[1], tuple(other_parts[2:])
    correct, *wrong = answers
    shown = answer_shown(choice, answers)
    if not shown or any(answers_alike(choice, other) for other in wrong):
        return set()
    about = asked_about(other_question, answers)
    paired = {word for word in about if holds(choice, word)}
    if one_name(choice) in name_parts(correct):
        paired |= about & names(question)
    for word in paired:
        if not any(holds(text, word) and any(answers_alike(text, other) for other in wrong)
                   for at, text in texts if at != id(other_parts)):
            return shown
    return set()


def lone_answers(pool):
    """For each question of pool (by identity), the questions whose choices offer one of its wrong
    answers (answers_alike), by identity."""
    by_form, by_text = {}, {}
    for _, parts in pool:
        for choice in parts[2:]:
            by_text.setdefault(normalised(choice), set()).add(id(parts))
            for form in forms(choice):
                by_form.setdefault(form, set()).add(id(parts))
    offering = {}
    for _, parts in pool:
        found = set()
        for wrong in parts[3:]:
            found |= by_text.get(normalised(wrong), set())
            words = significant_words(wrong)
            if words:
                found |= set.intersection(*(
                    set().union(*(by_form.get(stem, set()) for stem in stems(word)))
                    for word in words))
        offering[id(parts)] = found - {id(parts)}
    return offering


def answers_named(entries, others=None):
    """(line, other line, words, by) for every question of entries whose text or one of its
    choices (by says which) names the answer of another question of entries, or with others, of
    a question of others. A game that lets the computer select the level draws from every level,
    and its board holds several topics, so any two questions of the files can meet."""
    whole = [(line, parts) for line, parts in entries if len(parts) == 6]
    answered = whole if others is None else [
        (line, parts) for line, parts in others if len(parts) == 6]
    pool = whole + (answered if others is not None else [])
    offering = lone_answers(pool)
    texts = [(id(parts), parts[1] + " " + parts[2]) for _, parts in pool]
    # The questions whose answer a word in some form may show, by form: a wrong choice is read
    # against those only.
    showing = {}
    for _, parts in answered:
        for form in forms(" ".join(apart_words(tuple(parts[2:])))):
            showing.setdefault(form, set()).add(id(parts))
    found = []
    for line, parts in whole:
        shows = [set().union(*(showing.get(form, ()) for form in forms(choice)))
                 for choice in parts[2:]]
        for other, other_parts in answered:
            if others is None and other == line:
                continue
            question = parts[1]
            named = names_answer(question, other_parts[2:], other_parts[1]) | describes(
                question, other_parts[1])
            if named:
                found.append((line, other, named, "the question"))
            lone = not offering[id(other_parts)]
            for at, choice in enumerate(parts[2:]):
                named = choice_names(choice, question, other_parts, lone)
                if at and id(other_parts) in shows[at]:
                    named |= pairs_answer(choice, question, other_parts, texts)
                if named:
                    found.append((line, other, named, f"the choice {choice!r}"))
    return found


JUDGED = HERE / "judged.txt"
THE_QUESTION = "the question"  # a pair's showing text that is the question itself, not a choice


def candidate_pairs(topics):
    """Every pair of questions of the sources (topics: name: levels) where the question or one of
    the choices of the one shows the right answer of the other, as answer_shown finds it (whole,
    one member of a list, one name of a person, the words that set it apart), by its key
    "name|question|showing texts|other name|other question|other answer" (the texts in order,
    joined by " / ", the question's own as "the question"), with where both stand. No rule narrows
    the list: whether a pair gives an answer away is a matter of reading, so each is read once and
    recorded in judged.txt, or its give-away rewritten."""
    questions = [(name, line, parts) for name, levels in topics.items() for level in levels
                 for line, parts in level if len(parts) == 6]
    # The questions whose answer a word in some form may show, by form: a text is read against
    # those only.
    showing = {}
    for at, (_, _, parts) in enumerate(questions):
        for form in forms(" ".join(apart_words(tuple(parts[2:])))):
            showing.setdefault(form, set()).add(at)
    pairs = {}
    for at, (name, line, parts) in enumerate(questions):
        texts = [(THE_QUESTION, parts[1])] + [(choice, choice) for choice in parts[2:]]
        others = set().union(*(showing.get(form, ()) for _, text in texts
                               for form in forms(text))) - {at}
        for other_at in sorted(others):
            other_name, other_line, other = questions[other_at]
            shown_by = [told for told, text in texts if answer_shown(text, tuple(other[2:]))]
            if shown_by:
                key = "|".join([name, parts[1], " / ".join(shown_by), other_name, other[1],
                                other[2]])
                pairs[key] = f"{name}:{line} shows the answer of {other_name}:{other_line}"
    return pairs


def read_judged(path):
    """The judged pairs of path: key: (line, why); and the faults of lines that are no judged pair
    ("key|why", the key as candidate_pairs writes it, why said in a few words)."""
    judged, found = {}, []
    for number, line in enumerate(path.read_text(encoding="ascii").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        key, _, why = line.rpartition("|")
        if key.count("|") != 5 or not why.strip():
            found.append(f"{path.name}:{number}: not a pair and why it gives nothing away")
        elif key in judged:
            found.append(f"{path.name}:{number}: the same pair as line {judged[key][0]}")
        else:
            judged[key] = (number, why)
    return judged, found


def judging_faults(candidates, judged, name=JUDGED.name):
    """The candidate pairs no one has judged, and the judged lines that match no pair any more (a
    question or choice changed: the new text is read again)."""
    found = [f"{where}, not judged: read both questions whole; rewrite the give-away, or add "
             f"'{key}|why' to {name}" for key, where in candidates.items() if key not in judged]
    found += [f"{name}:{number}: matches no pair any more: {key}"
              for key, (number, _) in judged.items() if key not in candidates]
    return found


def crossing_faults(topics):
    """The questions of one source (topics: name: levels) that name the answer of a question of
    another: one board deals questions of several topics."""
    entries = {name: [entry for level in levels for entry in level]
               for name, levels in topics.items()}
    found = []
    for name, own in entries.items():
        for other_name, other in entries.items():
            if other_name != name:
                found += [f"{name}:{line}: {by} names the answer of {other_name}:{at} "
                          f"{sorted(named)}" for line, at, named, by in answers_named(own, other)]
    return found


def normalised(text):
    return " ".join(text.lower().replace("?", "").split())


def faults(name, levels, capacity):
    found = []
    if len(levels) != len(capacity):
        return [f"{name}: {len(levels)} levels, not {len(capacity)}"]
    seen = {}
    for level, (entries, wanted) in enumerate(zip(levels, capacity), start=1):
        where = f"{name} level {level}"
        if len(entries) != wanted:
            found.append(f"{where}: {len(entries)} questions, not {wanted}")
        plain = 0
        for line, parts in entries:
            at = f"{name}:{line}"
            if len(parts) != 6:
                found.append(f"{at}: {len(parts)} fields, not 6")
                continue
            kind, question, *answers = parts
            if kind not in ("1", "2"):
                found.append(f"{at}: type {kind!r} is not 1 or 2")
            plain += kind == "2"
            text = kind + question + "".join(answers)
            if not text.isascii() or '"' in text or "*" in text or "\t" in text:
                found.append(f"{at}: not plain ASCII, or holds a double quote or asterisk")
            british = british_words(" ".join([question, *answers]))
            if british:
                found.append(f"{at}: British English {british}")
            if question != question.strip() or not question or question == "END":
                found.append(f"{at}: question is empty or padded")
            for answer in answers:
                if not answer or answer != answer.strip() or len(answer) > MAX_ANSWER:
                    found.append(f"{at}: answer {answer!r} empty, padded or over {MAX_ANSWER}")
            if len({a.lower() for a in answers}) != 4:
                found.append(f"{at}: answers not distinct")
            named = gives_away(question, answers)
            if named:
                found.append(f"{at}: the question gives its answer away {named}")
            correct = answers[0].lower()
            for wrong in answers[1:]:
                if wrong.lower().endswith(correct):
                    found.append(f"{at}: wrong answer {wrong!r} ends with the correct one")
            shown = question + "\r" + ", ".join(answers)
            if len(shown) > MAX_SHOWN:
                found.append(f"{at}: {len(shown)} characters shown without choices")
            key = normalised(question)
            if key in seen:
                found.append(f"{at}: the same question as line {seen[key]}")
            seen[key] = line
        if entries and plain * 4 < len(entries):
            found.append(f"{where}: only {plain} of {len(entries)} questions of type 2")
    everything = [entry for entries in levels for entry in entries]
    for line, other, named, by in answers_named(everything):
        found.append(f"{name}:{line}: {by} names the answer of line {other} "
                     f"{sorted(named)}")
    for line, wrong, other in stated_elsewhere(everything):
        found.append(f"{name}:{line}: the wrong answer {wrong!r} is right too, as line {other} "
                     "tells")
    return found


def render(levels):
    lines = []
    for level, entries in enumerate(levels, start=1):
        for _, (kind, question, *answers) in entries:
            lines.append(f'"{kind}{question}","*{"*".join(answers)}*"')
        if level < len(levels):
            lines.append('"END","*END*"')
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing")
    parser.add_argument("--unjudged", action="store_true",
                        help="print the pairs still to be judged, each as a line of judged.txt "
                             "waiting for its why, and write nothing")
    parser.add_argument("topics", nargs="*", help="source names to handle (default: all)")
    args = parser.parse_args()
    topics = {source: read_levels(HERE / source) for source, _, _ in TOPICS}
    candidates = candidate_pairs(topics)
    judged, unreadable = read_judged(JUDGED)
    if args.unjudged:
        print("".join(f"{key}|\n" for key in candidates if key not in judged), end="")
        return 0
    crossing = crossing_faults(topics) + unreadable + judging_faults(candidates, judged)
    for problem in crossing:
        print(problem, file=sys.stderr)
    status = 1 if crossing else 0
    for source, output, capacity in TOPICS:
        if args.topics and source not in args.topics:
            continue
        levels = topics[source]
        problems = faults(source, levels, capacity)
        for problem in problems:
            print(problem, file=sys.stderr)
        if problems or crossing:
            status = 1
            continue
        target = ROOT / "data" / output
        bytes_ = render(levels)
        if args.check:
            if not target.exists() or target.read_bytes() != bytes_:
                print(f"{target} is not up to date", file=sys.stderr)
                status = 1
        else:
            target.write_bytes(bytes_)
            print(f"wrote {target} ({sum(len(e) for e in levels)} questions)")
    return status


if __name__ == "__main__":
    sys.exit(main())
