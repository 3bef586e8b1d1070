"""The clue checks cover every entry of the clue file, and the committed tables hold its clues."""

import pathlib
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generate as crossword  # noqa: E402
import definition_fit  # noqa: E402
import thesaurus  # noqa: E402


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
            ("SISTER", "A GIRL IN YOUR FAMILY", "says not how the relative is related"),
            ("BROTHER", "A BOY IN YOUR FAMILY", "says not how the relative is related"),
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
        ]
        for answer, clue, usage in cases:
            with self.subTest(answer):
                self.assertIn(usage, crossword.clue_fault(answer, clue) or "")
        for answer, clue in [("GARDEN", "WHERE VEGETABLES GROW"), ("SLICK", "GLOSSY"),
                             ("ROSE", "A THORNY FLOWER IN THE GARDEN"),
                             ("WHEEL", "IT GOES AROUND AND AROUND"), ("ORB", "A ROUND BALL")]:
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
                             ("MOONLIGHT", "THE NIGHT SKY'S GENTLE GLOW")]:
            with self.subTest(answer):
                self.assertIsNone(crossword.clue_fault(answer, clue))

    def test_refuses_a_clue_that_says_only_what_kind_of_thing_its_answer_is(self):
        cases = [
            ("FLY", "A SMALL BUZZING INSECT", "ANT, BEE, BUG"),
            ("OAK", "A TALL SHADE TREE", "ASH, ELM, FIR, YEW"),
            ("MOTEL", "A PLACE TO STAY OVERNIGHT", "HOTEL"),
            ("ARUGULA", "GREEN LEAVES FOR A SALAD", "CABBAGE, LETTUCE, SPINACH"),
            ("GECKO", "A SMALL REPTILE", "COBRA, GATOR, SNAKE, VIPER"),
            ("CABIN", "A PLACE TO LIVE", "CONDO, HOUSE, IGLOO"),
            ("FABLE", "A SHORT TALE", "STORY"),
            ("KITE", "A HUNTING BIRD OF PREY", "ERNE, HAWK"),
            ("PERCH", "A FRESHWATER FISH", "TROUT"),
            ("PEAR", "A SWEET JUICY FRUIT", "KIWI, LIME, PLUM"),
            ("TUBA", "A BAND INSTRUMENT", "DRUM, HARP, HORN, OBOE"),
            ("SATURN", "A PLANET OF THE SOLAR SYSTEM", "URANUS"),
            ("WRENCH", "A HANDY TOOL", "CHISEL, HAMMER, PLIERS, SHOVEL"),
            ("VAN", "A VEHICLE YOU DRIVE", "BUS, CAB, CAR"),
            ("LLAMA", "A FURRY FOUR-LEGGED ANIMAL", "CAMEL, HORSE"),
            ("NIECE", "A GIRL IN YOUR FAMILY", "UNCLE"),
            ("NEPHEW", "A YOUNG RELATIVE", "COUSIN"),
        ]
        for answer, clue, others in cases:
            with self.subTest(answer):
                self.assertIn(f"fits {others}", crossword.clue_fault(answer, clue) or "")
        for answer, clue in [("WASP", "AN INSECT THAT STINGS"), ("OAK", "TREE THAT GROWS ACORNS"),
                             ("MOTEL", "A ROADSIDE PLACE TO STAY"), ("GECKO", "A LIZARD ON WALLS"),
                             ("KALE", "A CURLY LEAFY GREEN"), ("EAGLE", "A BIG BIRD OF PREY"),
                             ("NIECE", "YOUR SIBLING'S DAUGHTER"), ("SAW", "IT HAS TEETH"),
                             ("PEAR", "A FRUIT SHAPED LIKE A BELL"), ("MARS", "THE RED PLANET"),
                             ("LLAMA", "A PACK ANIMAL OF THE ANDES")]:
            with self.subTest(answer):
                self.assertIsNone(crossword.clue_fault(answer, clue))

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

    def test_refuses_a_clue_that_says_no_more_than_the_clue_of_another_answer_of_its_length(self):
        refused = [
            ["TULIP|A SPRING BULB", "DAISY|A SPRING BULB WITH WHITE PETALS"],
            ["CANOE|A SMALL BOAT", "KAYAK|A SMALL BOAT WITH A CLOSED TOP"],
            ["SOLO|A SHORT SONG", "DUET|A SHORT SONG FOR TWO"],
            ["ROBE|A LONG COAT", "CAPE|A LONG COAT WITH NO SLEEVES"],
        ]
        for entries in refused:
            with self.subTest(entries[0]):
                with self.assertRaisesRegex(SystemExit, f"the clue of {entries[0][:4]}"):
                    self.read(entries)
        passed = [
            ["TULIP|A FLOWER OF HOLLAND", "DAISY|A FLOWER WITH WHITE PETALS"],
            ["SOLO|A SONG FOR ONE", "DUET|A SONG FOR TWO"],
            ["STEM|A TALL FLOWER", "DAISY|A TALL FLOWER WITH WHITE PETALS"],  # not of one length
            ["PETAL|A FLOWER'S LEAF", "TULIP|A FLOWER OF HOLLAND"],  # the head is the leaf
            ["CUP|A MUG OR A MEASURE", "TEA|YOU DRINK IT FROM A MUG"],  # no kind of thing
            ["EARTH|OUR PLANET", "VENUS|THE SECOND PLANET"],
            ["OATS|A ___ OF CEREAL", "RICE|A ___ OF CEREAL GRAIN"],
        ]
        for entries in passed:
            with self.subTest(entries[0]):
                self.assertEqual(len(self.read(entries).clue), len(entries))

    def test_refuses_a_clue_the_thesaurus_gives_for_another_answer_of_its_length(self):
        refused = [
            ["SWIFT|RAPID", "FLEET|A NAVY'S SHIPS"],  # both are "fast"
            ["SWIFT|VERY FAST", "FLEET|A NAVY'S SHIPS"],
            ["MERRY|JOVIAL", "JOLLY|FOR HE'S A ___ GOOD FELLOW"],
            ["SUNNY|CHEERFUL", "HAPPY|___ BIRTHDAY"],
            ["BROOK|A SMALL RIVER", "CREEK|UP THE ___ WITHOUT A PADDLE"],  # kinds of stream
            ["BROOK|A LITTLE STREAM", "CREEK|UP THE ___ WITHOUT A PADDLE"],
            ["TOT|A SMALL CHILD", "KID|A YOUNG GOAT"],
            ["TOT|SMALL FRY", "KID|A YOUNG GOAT"],
            ["DAD|FATHER", "POP|A FIZZY DRINK"],
        ]
        for entries in refused:
            answer, clue = entries[0].split("|")
            other = entries[1].split("|")[0]
            with self.subTest(entries[0]):
                with self.assertRaisesRegex(
                        SystemExit, rf"the clue of {answer} \({clue}\) fits {other} too"):
                    self.read(entries)
        passed = [
            ["SWIFT|A BIRD THAT NESTS IN CHIMNEYS", "FLEET|A NAVY'S SHIPS"],
            ["SWIFT|SPEEDY, OR A FAST-FLYING BIRD", "FLEET|A NAVY'S SHIPS"],  # not both
            ["BROOK|BABBLING ___", "CREEK|UP THE ___ WITHOUT A PADDLE"],
            ["CREEK|A SMALL STREAM", "RIVER|THE MISSISSIPPI, FOR ONE"],  # no river is small
            ["EXAM|A BIG TEST", "QUIZ|A SHORT TEST IN CLASS"],
            ["KID|A YOUNG GOAT", "TOT|TATER ___S"],  # another sense of KID
            ["DAD|___ JOKE (A CORNY PUN)", "POP|A FIZZY DRINK"],
            ["ROAM|WANDER FAR AND WIDE", "SWAN|A GRACEFUL WHITE BIRD"],  # in a sense swans have last
        ]
        for entries in passed:
            with self.subTest(entries[0]):
                self.assertEqual(len(self.read(entries).clue), len(entries))

    def test_a_missing_thesaurus_stops_the_check(self):
        with tempfile.TemporaryDirectory() as folder:
            with mock.patch.object(definition_fit, "thesaurus",
                                   lambda: thesaurus.Thesaurus(pathlib.Path(folder))):
                with self.assertRaisesRegex(SystemExit, "apt-get install mythes-en-us"):
                    self.read(["SWIFT|RAPID", "FLEET|A NAVY'S SHIPS"])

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
