"""The clue checks cover every entry of the clue file, and the committed tables hold its clues."""

import pathlib
import sys
import tempfile
import unittest
from types import SimpleNamespace

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generate as crossword  # noqa: E402


class Checks(unittest.TestCase):
    def test_the_tables_hold_the_clues_of_the_clue_file(self):
        vocabulary = crossword.Vocabulary(crossword.CLUE_FILE)
        for level, path in crossword.OUTPUT.items():
            entries = crossword.TABLE_ENTRY.findall(path.read_text())
            with self.subTest(level=level):
                self.assertGreater(len(entries), 100)
                for _, answer, clue, _ in entries:
                    self.assertEqual(clue.replace('\\"', '"'), vocabulary.clue.get(answer), answer)

    def test_refuses_british_english_and_half_a_family(self):
        cases = [
            ("COD", "FISH OFTEN FRIED WITH CHIPS", "British English ['WITH CHIPS']"),
            ("VACATION", "A HOLIDAY TRIP", "British English ['HOLIDAY TRIP']"),
            ("OATS", "PORRIDGE GRAIN", "British English ['PORRIDGE GRAIN']"),
            ("TYRE", "IT HOLDS THE AIR OF A WHEEL", "British English ['TYRE']"),
            ("CINEMA", "A MOVIE HOUSE", "British sense, a movie theater"),
            ("HOLIDAY", "A BREAK FROM WORK OR SCHOOL", "British sense, time off"),
            ("AUNT", "YOUR MOTHER'S SISTER", "names MOTHER'S but not the other side"),
            ("NIECE", "YOUR SISTER'S DAUGHTER", "names SISTER'S but not the other side"),
            ("COUSIN", "YOUR AUNT'S CHILD", "names AUNT'S but not the other side"),
            ("DILL", "A HERB FOR PICKLES", "British English ['A HERB']"),
            ("TIN", "A METAL CAN", "British sense, a can"),
        ]
        for answer, clue, fault in cases:
            with self.subTest(answer):
                self.assertIn(fault, crossword.clue_fault(answer, clue) or "")

    def test_lets_american_clues_and_whole_families_stand(self):
        cases = [
            ("HOLIDAY", "THANKSGIVING OR THE FOURTH OF JULY"),
            ("EVE", "THE NIGHT BEFORE A HOLIDAY"),
            ("CINEMA", "FILMMAKING AS AN ART"),
            ("CHIPS", "POTATO ___ AND DIP"),
            ("GRANDCHILD", "A SON'S OR DAUGHTER'S KID"),
            ("UNCLE", "YOUR PARENT'S BROTHER"),
            ("DILL", "AN HERB FOR PICKLES"),
            ("TIN", "A SOFT SILVERY METAL"),
            ("TIN", "A COOKIE ___ OR A MUFFIN ___"),
            ("SISTER", "SHE HAS THE SAME PARENTS AS YOU"),
            ("MOTHER", "A CHILD'S MOM"),
            ("CHILD", "A BOY OR A GIRL"),
            ("KIN", "RELATIVES"),
        ]
        for answer, clue in cases:
            with self.subTest(answer):
                self.assertIsNone(crossword.clue_fault(answer, clue))

    def test_refuses_british_usage_in_a_clue(self):
        cases = [
            ("PATIO", "A PAVED SPOT IN THE BACK GARDEN", "BACK GARDEN"),
            ("HEDGE", "BUSHES ROUND THE GARDEN", "ROUND THE GARDEN"),
            ("HAMMOCK", "A SWINGING CAMP BED", "CAMP BED"),
            ("MAGAZINE", "A WEEKLY GLOSSY", "WEEKLY GLOSSY"),
            ("STROLLER", "A PUSHCHAIR", "PUSHCHAIR"),
            ("LOT", "A CAR PARK", "CAR PARK"),
            ("TOP", "IT GOES ROUND AND ROUND", "GOES ROUND"),
            ("NIGHTMARE", "WHAT YOU DREAMT IN A FRIGHT", "DREAMT"),
            ("QUILT", "A COSY BED COVER", "COSY"),
            ("DRILL", "PRACTISE OVER AND OVER", "PRACTISE"),
            ("RAINOUT", "A GAME CANCELLED BY WEATHER", "CANCELLED"),
            ("COTTON", "A SOFT PLANT FIBRE", "FIBRE"),
            ("NURSE", "SHE CARES FOR YOU IN HOSPITAL", "IN HOSPITAL"),
            ("PICNIC", "AN OUTING AT THE WEEKEND", "AT THE WEEKEND"),
        ]
        for answer, clue, usage in cases:
            with self.subTest(answer):
                self.assertIn(usage, crossword.clue_fault(answer, clue) or "")
        for answer, clue in [("GARDEN", "WHERE VEGETABLES GROW"), ("SLICK", "GLOSSY"),
                             ("ROSE", "A THORNY FLOWER IN THE GARDEN"),
                             ("WHEEL", "IT GOES AROUND AND AROUND"), ("ORB", "A ROUND BALL"),
                             ("NURSE", "SHE CARES FOR YOU IN THE HOSPITAL"),
                             ("PICNIC", "A WEEKEND OUTING"),
                             ("RAIN", "IT MAY CAUSE A CANCELLATION"),
                             ("DRILL", "PRACTICE OVER AND OVER"), ("QUILT", "A COZY BED COVER")]:
            with self.subTest(answer):
                self.assertIsNone(crossword.clue_fault(answer, clue))

    def test_refuses_a_clue_that_holds_its_answer_or_a_part_of_it(self):
        cases = [
            ("SUNFLOWER", "A TALL YELLOW FLOWER", "FLOWER"),  # a word it ends with
            ("RAINBOW", "AN ARC OF COLORS AFTER RAIN", "RAIN"),  # a word it begins with
            ("FOOTPRINT", "A MARK LEFT BY FEET", "FEET"),  # another form of a part
            ("DISHWASHER", "IT WASHES PLATES", "WASHES"),  # a part inside it
            ("SUNGLASSES", "DARK GLASS FOR YOUR EYES", "GLASS"),
            ("OWL", "A BIRD THAT HOWLS", "HOWLS"),  # the answer inside a word
            ("ICE", "FROZEN WATER, NICE AND COLD", "NICE"),
            ("BEDROOM", "A ROOM FOR SLEEPING", "ROOM"),
            ("SIDEWALK", "A PATH BESIDE THE STREET", "BESIDE"),  # a half ending a longer word
            ("BLUEBIRD", "A SMALL SONGBIRD", "SONGBIRD"),
            ("VOLCANIC", "OF A VOLCANO", "VOLCANO"),  # a shared root
            ("POLAR", "OF THE NORTH OR SOUTH POLE", "POLE"),  # a root an ending was added to
            ("HAPPINESS", "BEING HAPPY", "HAPPY"),
            ("MICE", "MORE THAN ONE MOUSE", "MOUSE"),  # an irregular plural's singular
            ("GEESE", "A FLOCK OF GOOSE KIN", "GOOSE"),
        ]
        for answer, clue, part in cases:
            with self.subTest(answer):
                self.assertIn(f"holds its answer or a part of it ({part})",
                              crossword.clue_fault(answer, clue) or "")
        for answer, clue in [("CARPET", "A SOFT FLOOR COVERING"), ("KITTEN", "A BABY CAT"),
                             ("BUTTERFLY", "A PRETTY INSECT WITH BIG WINGS"),
                             ("SNOWMAN", "IT MELTS WHEN THE SUN COMES OUT"),
                             ("HAND", "YOU WAVE IT AND CLAP WITH IT"), ("ME", "COME WITH ___"),
                             ("SEVEN", "DAYS IN A WEEK"), ("FATHER", "A CHILD'S DAD"),
                             # Letters alike that are no half nor root of the answer.
                             ("SHARK", "A FISH WITH SHARP TEETH"), ("DAD", "FATHER"),
                             ("CAMPING", "SLEEPING IN TENTS"), ("TOGETHER", "WITH EACH OTHER"),
                             ("SUNDAY", "IT COMES JUST BEFORE MONDAY"),
                             ("MOONLIGHT", "THE NIGHT SKY'S GENTLE GLOW"),
                             # A short word an adjective's ending only looks added to.
                             ("CANAL", "BOATS CAN PASS ALONG IT")]:
            with self.subTest(answer):
                self.assertIsNone(crossword.clue_fault(answer, clue))

    def test_lets_a_clue_that_another_answer_of_its_length_fits_stand(self):
        # The crossing letters decide between FLY and BEE, as in every crossword.
        for answer, clue in [("FLY", "A SMALL BUZZING INSECT"), ("FABLE", "A SHORT TALE"),
                             ("NIECE", "A GIRL IN YOUR FAMILY"), ("NEAT", "TIDY"),
                             ("SWIFT", "RAPID"), ("BROOK", "A SMALL RIVER")]:
            with self.subTest(answer):
                self.assertIsNone(crossword.clue_fault(answer, clue))
        entries = ["NEAT|TIDY", "GOOD|NOT BAD", "TRIM|NEAT AND SLIM", "STORY|A SHORT TALE",
                   "FABLE|A TALE WITH A MORAL", "SWIFT|RAPID", "FLEET|A NAVY'S SHIPS"]
        self.assertEqual(len(self.read(entries).clue), len(entries))

    def test_refuses_a_clue_that_only_names_a_kind_of_thing(self):
        for answer, clue in [("TAN", "A COLOR"), ("MAY", "A MONTH"), ("KNEE", "A BODY PART"),
                             ("GOLF", "A SPORT"), ("SOFA", "A COUCH"), ("OPAL", "A GEMSTONE"),
                             ("EEL", "AN ANIMAL"), ("TROUT", "A KIND OF FISH")]:
            with self.subTest(clue):
                self.assertIn("only names a kind of thing",
                              crossword.clue_fault(answer, clue) or "")
        for answer, clue in [("TAN", "A LIGHT BROWN COLOR"), ("MAY", "THE MONTH AFTER APRIL"),
                             ("KNEE", "THE JOINT IN THE MIDDLE OF A LEG"),
                             ("SOFA", "A COUCH IN THE LIVING ROOM"), ("TOT", "TATER ___S"),
                             ("EARTH", "THE THIRD PLANET FROM THE SUN")]:
            with self.subTest(clue):
                self.assertIsNone(crossword.clue_fault(answer, clue))

    @staticmethod
    def read(entries):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "clues.txt"
            path.write_text("[level 1]\n" + "".join(f"{entry}\n" for entry in entries))
            return crossword.Vocabulary(path)

    def test_refuses_two_answers_with_one_clue(self):
        with self.assertRaisesRegex(SystemExit, "RAILROAD has the clue of RAILWAY"):
            self.read(["RAILWAY|TRAIN TRACKS", "RAILROAD|TRAIN TRACKS"])
        vocabulary = self.read(["RAILWAY|A COG ___ CLIMBS PIKES PEAK", "RAILROAD|TRAIN TRACKS"])
        self.assertEqual(vocabulary.clue["RAILROAD"], "TRAIN TRACKS")

    def test_a_clue_naming_another_answer_of_its_grid_in_any_form_gives_it_away(self):
        refused = [
            ("HAY", "DRIED GRASS FOR HORSES", "HORSE"),  # a plural
            ("BEAN", "JACK CLIMBED ITS STALK", "CLIMB"),  # a past tense
            ("RYE", "GRAIN USED IN DARK BREAD", "USE"),  # a past tense in -d
            ("KNOT", "WHAT A TIED BOW MAKES", "TIE"),
            ("TROPHY", "A CUP FOR THE WINNER", "WIN"),  # a doubled letter and an ending
            ("TUB", "A BATH___", "BATHROBE"),  # a half of a compound
            ("SCISSORS", "THEY CUT PAPER", "HAIRCUT"),
            ("SAW", "A TOOTHED TOOL", "TOOTHBRUSH"),
        ]
        passed = [
            # Letters that only look alike.
            ("MARKET", "A PLACE TO BUY FOOD", "ACE"),
            ("PLATFORM", "WHERE YOU WAIT FOR A TRAIN", "RAIN"),
            ("SKYSCRAPER", "A VERY TALL BUILDING", "EVERY"),
            ("BANJO", "A ROUND-BODIED STRING INSTRUMENT", "STRENGTH"),
            ("ENGINEER", "ONE WHO DESIGNS MACHINES", "TROMBONE"),
            ("TUSK", "AN ELEPHANT'S LONG TOOTH", "ANT"),
            ("SPOON", "EAT SOUP WITH IT", "MEAT"),
            # Words that only look like a past tense in -d.
            ("ACORN", "AN OAK TREE'S SEED", "SEE"),
            ("BARN", "A BIG FARM SHED", "SHE"),
        ]
        for answer, clue, other in refused + passed:
            with self.subTest(f"{answer}: {clue} beside {other}"):
                vocabulary = SimpleNamespace(clue={answer: clue, other: "SOMETHING ELSE"})
                self.assertEqual(crossword.gives_away([answer, other], vocabulary),
                                 (answer, clue, other) in refused)

    def test_mending_a_clue_keeps_every_committed_grid(self):
        vocabulary = crossword.Vocabulary(crossword.CLUE_FILE)
        uses = {}
        for level, path in crossword.OUTPUT.items():
            kept = crossword.committed_puzzles(level, vocabulary, uses)
            with self.subTest(level=level):
                self.assertEqual(sorted(kept), list(range(1, crossword.PUZZLES_PER_LEVEL + 1)))
                puzzles = [kept[number] for number in sorted(kept)]
                self.assertEqual(crossword.write_level(level, puzzles), path.read_text())
        # A puzzle whose answer left the clue file, or whose clue names another of its answers,
        # is filled anew.
        first = crossword.committed_puzzles(1, vocabulary, {})[1]
        answer = first["across"][0][1]
        del vocabulary.clue[answer]
        self.assertNotIn(1, crossword.committed_puzzles(1, vocabulary, {}))
        vocabulary.clue[answer] = f"NOT {first['down'][0][1]}"
        self.assertNotIn(1, crossword.committed_puzzles(1, vocabulary, {}))


if __name__ == "__main__":
    unittest.main()
