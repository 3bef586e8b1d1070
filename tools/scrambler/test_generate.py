"""The word checks refuse a hint that gives its word away in any form, or that gives a word only
half its meaning."""

import collections
import pathlib
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generate as scrambler  # noqa: E402
import definition_fit  # noqa: E402
import thesaurus  # noqa: E402


class Checks(unittest.TestCase):
    @unittest.skipUnless(scrambler.WORD_LIST.exists(), "needs the wamerican word list")
    def test_the_shipped_words_pass_and_the_file_is_current(self):
        levels = scrambler.read_levels()
        self.assertEqual(scrambler.faults(levels, scrambler.anagram_index()), [])
        self.assertEqual(scrambler.OUTPUT.read_bytes(), scrambler.render(levels))

    def test_a_hint_naming_its_word_or_a_part_of_it_in_any_form_gives_it_away(self):
        cases = [
            ("HOMEWORK", "Work you take home from school"),
            ("HOMEWORK", "School works to do after supper"),
            ("TOOTHBRUSH", "Clean your teeth with it"),
            ("GRANDMOTHER", "Your mom's or dad's mom"),
            ("GRANDFATHER", "Your mom's or dad's dad"),
            ("FOOTBALL", "Kick it with your feet"),
            ("CUPCAKE", "A little cake baked in a paper cup"),
            # A part inside the word, not at its start or end.
            ("DISHWASHER", "It washes the plates after supper"),
            ("SUNGLASSES", "Dark glass that shades your eyes"),
            ("STRAWBERRY", "A red fruit grown in rows of straw"),
            ("CATERPILLAR", "It crawls, eats leaves and never takes a pill"),
            # The word inside a word of the hint.
            ("OWL", "A bird that howls at night"),
            ("ARM", "You use it on the farm"),
        ]
        for word, hint in cases:
            with self.subTest(word=word, hint=hint):
                self.assertTrue(scrambler.gives_away(word, hint))

    def test_a_hint_with_no_part_of_its_word_gives_nothing_away(self):
        cases = [
            ("TOOTHBRUSH", "Scrub your smile with it twice a day"),
            ("GRANDMOTHER", "She is a parent of your parent"),
            ("HAND", "You wave it and clap with it"),  # "and" is too little to count
            ("CARPET", "A soft floor covering for a room"),
            ("SNOWMAN", "It melts when the sun comes out now"),  # "now" is too short inside
            ("PINEAPPLE", "A spiky fruit with a crown of leaves"),
            ("MOTHER", "She is your mom"),  # another word for the whole word
        ]
        for word, hint in cases:
            with self.subTest(word=word, hint=hint):
                self.assertFalse(scrambler.gives_away(word, hint))

    def test_refuses_a_hint_that_says_only_the_kind_of_thing_as_the_crossword_does(self):
        levels = [[("CUP", "You drink hot tea from this")] for _ in scrambler.CAPACITY]
        levels[0] += [("GNAT", "A tiny flying insect"), ("KITE", "A bird of prey"),
                      ("WASP", "An insect that stings")]
        levels[1] += [("NIECE", "A girl in your family"), ("MOTEL", "A place to stay the night"),
                      ("UNCLE", "Your mom's or dad's brother")]
        levels[2] += [("SPRUCE", "A tall tree"), ("PYTHON", "A long reptile that squeezes")]
        levels[3] += [("CABBAGE", "A leafy green vegetable"), ("NEPHEW", "A boy in your family")]
        levels[4] += [("SEPTEMBER", "A month"), ("DECEMBER", "The month of Christmas")]
        found = scrambler.faults(levels, collections.defaultdict(set))
        refused = {fault.split(":")[0] for fault in found
                   if "the hint says only" in fault or "only names a kind" in fault}
        self.assertEqual(refused, {"GNAT", "KITE", "NIECE", "MOTEL", "SPRUCE", "CABBAGE",
                                   "NEPHEW", "SEPTEMBER"})

    def test_refuses_a_hint_that_the_thesaurus_gives_for_another_word_of_its_length(self):
        levels = [[("CUP", "You drink hot tea from this")] for _ in scrambler.CAPACITY]
        levels[0] += [("TOT", "A small child"), ("KID", "A young goat")]
        levels[1] += [("MERRY", "Jovial"), ("JOLLY", "For he's a ___ good fellow"),
                      ("SWIFT", "Very fast"), ("FLEET", "A navy's ships"),
                      ("HAPPY", "How you feel on your birthday"), ("BROOK", "A small river"),
                      ("CREEK", "Up the ___ without a paddle")]
        found = scrambler.faults(levels, collections.defaultdict(set))
        refused = {fault for fault in found if "by the thesaurus" in fault}
        self.assertEqual(refused, {"MERRY: the hint fits JOLLY too, by the thesaurus",
                                   "TOT: the hint fits KID too, by the thesaurus",
                                   "SWIFT: the hint fits FLEET too, by the thesaurus",
                                   "BROOK: the hint fits CREEK too, by the thesaurus"})

    def test_a_missing_thesaurus_stops_the_check(self):
        levels = [[("SWIFT", "Rapid"), ("FLEET", "A navy's ships")] for _ in scrambler.CAPACITY]
        with tempfile.TemporaryDirectory() as folder:
            with mock.patch.object(definition_fit, "thesaurus",
                                   lambda: thesaurus.Thesaurus(pathlib.Path(folder))):
                with self.assertRaisesRegex(thesaurus.Missing, "apt-get install mythes-en-us"):
                    scrambler.faults(levels, collections.defaultdict(set))

    def test_refuses_a_hint_of_one_side_of_the_family_or_of_a_british_sense(self):
        levels = [[("CUP", "You drink hot tea from this")] for _ in scrambler.CAPACITY]
        levels[0].append(("AUNT", "Your mother's sister"))
        levels[0].append(("NIECE", "Your brother's or sister's girl"))
        levels[5].append(("HOLIDAY", "A break from work or school"))
        levels[2].append(("HEDGE", "Bushes in a row along the front garden"))
        levels[2].append(("RAKE", "Gather the leaves in the yard with it"))
        found = scrambler.faults(levels, collections.defaultdict(set))
        self.assertIn("AUNT: the hint names mother's but not the other side", found)
        self.assertIn("HOLIDAY: the hint gives its British sense, time off", found)
        self.assertIn("HEDGE: British English in the hint ['front garden']", found)
        self.assertFalse([fault for fault in found if "RAKE" in fault and "British" in fault])
        self.assertFalse([fault for fault in found if fault.startswith("NIECE")], found)


if __name__ == "__main__":
    unittest.main()
