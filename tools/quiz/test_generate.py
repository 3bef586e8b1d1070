"""The question checks refuse a question that gives its answer away, whole or in part."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generate as quiz  # noqa: E402


def stated(questions):
    """(line, wrong answer) for each wrong answer of the questions ("question|right|wrong|...",
    numbered from 1) that another of them tells is right."""
    entries = [(line, ["2", *question.split("|")]) for line, question in
               enumerate(questions, start=1)]
    return [(line, wrong) for line, wrong, _ in quiz.stated_elsewhere(entries)]


SISTER_OF_MOSES = (74, ["2", "Who was the sister of Moses?", "Miriam", "Martha", "Deborah",
                        "Hannah"])


class Checks(unittest.TestCase):
    def assert_refused_and_passed(self, refused, passed):
        """Each (questions, (line, wrong answer)) of refused is refused; passed ones are not."""
        for questions, fault in refused:
            with self.subTest(questions[-1]):
                self.assertIn(fault, stated(questions))
        for questions in passed:
            with self.subTest(questions[-1]):
                self.assertEqual(stated(questions), [])

    def test_the_shipped_sources_pass_and_the_files_are_current(self):
        topics = {source: quiz.read_levels(quiz.HERE / source) for source, _, _ in quiz.TOPICS}
        for source, output, capacity in quiz.TOPICS:
            with self.subTest(source):
                levels = topics[source]
                self.assertEqual(quiz.faults(source, levels, capacity), [])
                self.assertEqual((quiz.ROOT / "data" / output).read_bytes(), quiz.render(levels))
        self.assertEqual(quiz.crossing_faults(topics), [])
        judged, unreadable = quiz.read_judged(quiz.JUDGED)
        self.assertEqual(unreadable, [])
        self.assertEqual(quiz.judging_faults(quiz.candidate_pairs(topics), judged), [])

    def test_a_question_naming_its_answer_in_any_form_gives_it_away(self):
        cases = [
            ("What kind of animal is Donald Duck?", "A duck", {"duck"}),
            ("Which Sesame Street character loves cookies?", "Cookie Monster", {"cookie"}),
            ("Which film features toys that come to life?", "Toy Story", {"toy"}),
            ("What was the nickname of Arthur Fonzarelli?", "The Fonz", {"fonz"}),
            ("What is the name of the Flintstones' pet dinosaur?", "Dino", {"dino"}),
            ("What is the deepest known point in the oceans?", "The Challenger Deep", {"deep"}),
            ("Who baptized Jesus?", "John the Baptist", {"baptist"}),
            ("Which family lives in the Stone Age town of Bedrock?", "The Flintstones",
             {"flintstones"}),
            ("After which explorer were the Americas named?", "Amerigo Vespucci", {"amerigo"}),
            ("At which courthouse did Lee surrender?", "Appomattox Court House",
             {"court", "house"}),
            ("Which berries grow on a blueberry bush?", "Blueberries", {"blueberries"}),
            ("How many loaves did Jesus use to feed the five thousand?", "Five", {"five"}),
            ("How many tribes came from the 12 sons of Jacob?", "Twelve", {"twelve"}),
            ("How many days are in the 7-day week?", "7", {"7"}),
            ("Which Macedonian king built a great empire as far as India?", "Alexander the Great",
             {"great"}),
        ]
        for question, correct, named in cases:
            with self.subTest(question):
                answers = [correct, "Big Bird", "Grover", "Oscar the Grouch"]
                self.assertEqual(quiz.gives_away(question, answers), named)

    def test_words_that_only_look_alike_or_that_a_wrong_answer_shares_give_nothing_away(self):
        cases = [
            # A short word inside a longer one is no part of it.
            ("Which hero is known as the Man of Steel?", ["Superman", "Batman", "Aquaman", "Thor"]),
            ("Who wore a red cap?", ["Captain Hook", "Peter Pan", "Wendy", "Tinker Bell"]),
            # Every choice holds the word, so it points at none of them.
            ("Which river flows through Egypt?", ["The Nile River", "The Amazon River",
                                                  "The Congo River", "The Niger River"]),
            ("Which ocean lies between Africa and Australia?", ["The Indian", "The Pacific",
                                                                "The Arctic", "The Atlantic"]),
        ]
        for question, answers in cases:
            with self.subTest(question):
                self.assertEqual(quiz.gives_away(question, answers), set())

    def test_a_question_naming_the_answer_of_another_gives_it_away(self):
        cases = [
            ("What do the thirteen stripes on the American flag stand for?",
             ["Thirteen", "Fifty", "Twelve", "Seven"], {"thirteen"}),
            ("Which Shoshone woman was an interpreter for Lewis and Clark's expedition?",
             ["Lewis and Clark", "Marquette and Joliet", "Stanley and Livingstone",
              "Burke and Wills"], {"lewis", "clark"}),
            ("What was the name of the Apollo 11 lunar module?",
             ["Apollo 11", "Apollo 13", "Apollo 8", "Apollo 1"], {"11"}),
            ("What did David use to bring down Goliath?", ["David", "Saul", "Samson", "Jonathan"],
             {"david"}),
            ("In which town was the wedding where Jesus turned water into wine?",
             ["Wine", "Milk", "Oil", "Honey"], {"wine"}),
            ("Who led the Israelites around the walls of Jericho?",
             ["Jericho", "Babylon", "Nineveh", "Damascus"], {"jericho"}),
            ("What was the name of Hagar's son?", ["Hagar", "Bilhah", "Zilpah", "Keturah"],
             {"hagar"}),
            ("What did Rahab hang from her window as a sign?",
             ["Rahab", "Deborah", "Jael", "Delilah"], {"rahab"}),
            ("What is the name of the donkey who is Winnie the Pooh's friend?",
             ["Winnie the Pooh", "Paddington", "Yogi Bear", "Baloo"], {"winnie", "pooh"}),
            ("What is the name of the yodeling cowgirl toy in Toy Story 2?",
             ["Toy Story", "Cars", "Up", "Monsters, Inc."], {"toy", "story"}),
            ("In Fantasia, which character plays the Sorcerer's Apprentice?",
             ["Fantasia", "Pinocchio", "Dumbo", "Bambi"], {"fantasia"}),
        ]
        for question, answers, named in cases:
            with self.subTest(question):
                self.assertEqual(quiz.names_answer(question, answers), named)

    def test_a_question_naming_a_word_of_another_answer_only_gives_nothing_away(self):
        cases = [
            # One word of a longer answer.
            ("Which English king was forced to accept the Magna Carta in 1215?",
             ["Martin Luther King Jr.", "John F. Kennedy", "Malcolm X", "Jesse Jackson"]),
            # A part of a word, and a word that only begins alike.
            ("In Star Trek, what is the name of the starship?",
             ["Ringo Starr", "Paul McCartney", "John Lennon", "George Harrison"]),
            ("In which year did Constantinople fall to the Ottoman Turks?",
             ["Otto von Bismarck", "Kaiser Wilhelm I", "Frederick the Great", "Hindenburg"]),
            # A word every choice holds, and another number.
            ("Which Apollo mission returned safely after an explosion?",
             ["Apollo 11", "Apollo 13", "Apollo 8", "Apollo 1"]),
        ]
        for question, answers in cases:
            with self.subTest(question):
                self.assertEqual(quiz.names_answer(question, answers), set())

    def test_a_surname_a_count_in_either_form_or_the_key_noun_alone_gives_another_answer_away(self):
        cases = [
            # A surname named as a name, in any form.
            ("Which ship did Columbus sail in 1492?",
             ["Christopher Columbus", "Ferdinand Magellan", "Vasco da Gama", "John Cabot"],
             {"columbus"}),
            ("What did Edison's lab in Menlo Park make first?",
             ["Thomas Edison", "Nikola Tesla", "Henry Ford", "Samuel Morse"], {"edison"}),
            ("Where did General Custer make his last stand?",
             ["George Armstrong Custer", "Sitting Bull", "Crazy Horse", "Red Cloud"], {"custer"}),
            # A count, in digits or in words, against a count answer.
            ("Which of these men signed the 27 amendments?", ["Twenty-seven", "Ten", "Twelve",
                                                               "Nineteen"], {"twenty-seven"}),
            ("What happened to the 12 spies Moses sent?", ["Twelve", "Ten", "Seven", "Forty"],
             {"twelve"}),
            ("Which ship carried forty passengers?", ["40", "12", "70", "100"], {"40"}),
            ("What did the 10 scouts report?", ["Ten spies", "Twelve spies", "Two spies",
                                                 "Seven spies"], {"ten"}),
            # The plain word the answer names its thing by, in another form.
            ("Which Scot first showed a working television picture?",
             ["The telephone", "The televisions", "The radio", "The phonograph"], set()),
            ("Which painter made the Sistine Chapel ceiling?",
             ["The painting", "The sculpture", "The poem", "The song"], {"painting"}),
            ("Who sailed the first steamboat up the Hudson?",
             ["The steam engine", "The spinning jenny", "The cotton gin", "The telegraph"],
             {"steam"}),
            # A part of the noun a player reads as the thing.
            ("In which film does a boy help a little alien phone home?",
             ["The telephone", "The radio", "The telegraph", "The television"], {"telephone"}),
        ]
        for question, answers, named in cases:
            with self.subTest(question):
                self.assertEqual(quiz.names_answer(question, answers), named)

    def test_a_title_a_place_a_date_or_a_likeness_gives_no_answer_away(self):
        cases = [
            # A title before a name is no surname, nor the last word of a place, nor an epithet.
            ("What did Queen Victoria's husband bring to Britain?",
             ["Ellery Queen", "Agatha Christie", "Sherlock Holmes", "Hercule Poirot"]),
            ("Which city lies on Chesapeake Bay?",
             ["Hudson Bay", "Baffin Island", "James River", "Lake Erie"]),
            ("What did the Great Wall of China keep out?",
             ["Peter the Great", "Ivan the Terrible", "Catherine the Great", "Nicholas II"]),
            # A number in a date or a year counts nothing.
            ("What happened on July 4, 1776?", ["Four", "Seven", "Ten", "Two"]),
            ("What was founded in 1212?", ["Twelve", "Seven", "Ten", "Two"]),
            # A count every choice gives tells none of them.
            ("What is ten times ten?", ["The Ten Commandments", "The Ten Plagues", "A psalm",
                                        "The tribes"]),
            # A title is no count: "The Ten Commandments" is a name.
            ("What is ten times ten?", ["The Ten Commandments", "A map of the promised land",
                                        "A psalm", "The tribes"]),
            # A number inside a name is no count: "the original thirteen" tells no Apollo 13.
            ("Which state joined after the original thirteen?", ["Apollo 13", "Apollo 11",
                                                                 "Apollo 8", "Apollo 1"]),
            # A likeness word, a word joined by hyphens and a clause answer name no thing.
            ("Which color is the White House?", ["The great white shark", "The tiger shark",
                                                  "The bull shark", "The nurse shark"]),
            ("Who was Ruth's mother-in-law?", ["His mother", "His aunt", "His sister",
                                               "His wife"]),
            ("What did Noah send out after the flood?", ["When the flood ended", "He built",
                                                         "He sailed", "He wept"]),
        ]
        for question, answers in cases:
            with self.subTest(question):
                self.assertEqual(quiz.names_answer(question, answers), set())

    def test_a_wrong_answer_that_another_question_tells_is_right_is_refused(self):
        refused = [
            # Another question answers the same count for the same thing, told more closely.
            (["How many loaves did Jesus use to feed the four thousand?|Seven|Five|Two|Three",
              "How many loaves did Jesus bless to feed a crowd of thousands?|Five|Two|Seven|Ten"],
             (2, "Seven")),
            (["How many days did the Israelites march around Jericho?|Seven|Six|Ten|Three",
              "How many days did the Israelites march?|Forty|Seven|Ten|Twelve"], (2, "Seven")),
            # Another question's text gives the count with the thing.
            (["Which commander was healed by washing seven times in the Jordan?|Naaman|Hazael|"
              "Rezin|Omri",
              "How many times did Naaman wash in the Jordan?|Ten|Seven|Three|Twelve"],
             (2, "Seven")),
            # Another question answers the name the question asks for.
            (["Who was the first king of Israel, anointed by Samuel?|Saul|David|Solomon|Ahab",
              "Which king did Samuel anoint?|David|Saul|Solomon|Ahab"], (2, "Saul")),
            (["Which river did Washington cross on Christmas night?|The Delaware|The Hudson|"
              "The Potomac|The James",
              "Which river did Washington cross?|The Potomac|The Delaware|The Hudson|The James"],
             (2, "The Delaware")),
        ]
        passed = [
            # The question names its own count, or its own case.
            ["How many loaves did Jesus use to feed the four thousand?|Seven|Five|Two|Three",
             "How many loaves fed the crowd of five thousand men?|Five|Two|Seven|Ten"],
            ["Who was the first king of Israel, anointed by Samuel?|Saul|David|Solomon|Ahab",
             "Which shepherd boy did Samuel anoint as king?|David|Saul|Solomon|Ahab"],
            # The other question tells of another thing, or gives its number of something else.
            ["How many fish did the boy bring?|Two|Five|Three|One",
             "How many loaves did the boy bring?|Five|Two|Seven|Ten"],
            ["Which book of the Bible has 150 songs?|Psalms|Proverbs|Job|Ruth",
             "What is the first book of the Bible?|Genesis|Exodus|Psalms|Job"],
            ["Who played Mary Poppins in the 1964 film?|Julie Andrews|Doris Day|Judy Garland|"
             "Audrey Hepburn",
             "In which film does Julie Andrews play a governess in Austria?|The Sound of Music|"
             "Mary Poppins|Cabaret|Oliver!"],
        ]
        self.assert_refused_and_passed(refused, passed)
        four = (8, ["2", "How many loaves fed the four thousand?", "Seven", "Five", "Two", "Ten"])
        crowd = (30, ["2", "How many loaves fed a crowd of thousands?", "Five", "Two", "Seven",
                      "Ten"])
        self.assertEqual(quiz.faults("bible.txt", [[four], [crowd]], [1, 1]),
                         ["bible.txt:30: the wrong answer 'Seven' is right too, as line 8 tells"])

    def test_a_reworded_question_is_told_apart_only_by_what_sets_its_answer_apart(self):
        refused = [
            # Words of its own that another crowd may fit too, against a crowd counted.
            (["How many loaves did Jesus use to feed the four thousand?|Seven|Five|Two|Three",
              "How many loaves did Jesus bless to feed a great crowd?|Five|Two|Seven|Ten"],
             (2, "Seven")),
            (["How many baskets of leftovers were gathered after the five thousand ate?|Twelve|"
              "Seven|Five|Three",
              "How many baskets of scraps did the disciples pick up after the meal?|Seven|"
              "Twelve|Two|Ten"], (2, "Twelve")),
            # Names that the file ties to the other's: Moses and Pharaoh belong to Egypt.
            (["How many plagues struck Egypt?|Ten|Seven|Twelve|Four",
              "Who led the Israelites out of Egypt?|Moses|Joshua|Aaron|Jacob",
              "Which ruler of Egypt would not let the Israelites go?|Pharaoh|Herod|Caesar|Saul",
              "How many plagues did Moses call down on Pharaoh?|Nine|Ten|Seven|Twelve"],
             (4, "Ten")),
            # A wrong answer that is part of the other's answer, told by another verb.
            (["Which Roman governor ordered Jesus to be crucified?|Pontius Pilate|Herod|"
              "Caesar Augustus|Felix",
              "Who sentenced Jesus to be crucified?|Caiaphas|Pilate|Herod|Annas"], (2, "Pilate")),
            # A kind the other question does not name is no news.
            (["Who wrote most of the Psalms?|David|Solomon|Moses|Asaph",
              "Which king wrote many psalms?|Solomon|David|Saul|Ahab"], (2, "David")),
        ]
        passed = [
            # Spans of days in two stories; sons of two fathers.
            ["How many days did the Israelites march around Jericho?|Seven|Six|Ten|Three",
             "How many days did Jesus fast in the desert?|Forty|Seven|Three|Twelve"],
            ["How many sons did Jacob have?|Twelve|Ten|Seven|Three",
             "How many sons were born to David in Hebron?|Six|Twelve|Ten|Two"],
            # Each counts its own crowd.
            ["How many baskets of leftovers were gathered after the five thousand ate?|Twelve|"
             "Seven|Five|Three",
             "How many baskets were filled after the four thousand ate?|Seven|Twelve|Two|Ten"],
            # Questions on other deeds, and siblings that differ by a thing of their own.
            ["Which Roman governor ordered Jesus to be crucified?|Pontius Pilate|Herod|"
             "Caesar Augustus|Felix",
             "Who betrayed Jesus with a kiss?|Judas Iscariot|Peter|Pilate|Barabbas"],
            ["Who wrote most of the Psalms?|David|Solomon|Moses|Asaph",
             "Which king built the first temple in Jerusalem?|Solomon|David|Saul|Ahab"],
            ["How many legs does an insect have?|Six|Eight|Four|Ten",
             "How many legs does a spider have?|Eight|Six|Ten|Four"],
            ["What is the chemical symbol for gold?|Au|Ag|Go|Gd",
             "What is the chemical symbol for silver?|Ag|Au|Si|Sv"],
            # A number in a title counts nothing.
            ["Which actor played Moses in the 1956 film The Ten Commandments?|Charlton Heston|"
             "Yul Brynner|Burt Lancaster|Kirk Douglas",
             "Which actor won an Academy Award as the king of Siam in a 1956 film?|Yul Brynner|"
             "Charlton Heston|Rex Harrison|Omar Sharif"],
        ]
        self.assert_refused_and_passed(refused, passed)

    def test_questions_of_every_level_are_checked_question_by_answer(self):
        david = (8, ["2", "Who killed the giant Goliath?", "David", "Saul", "Samson", "Jonathan"])
        sling = (9, ["2", "What did David use to bring down Goliath?", "A sling and a stone",
                     "A spear", "A bow and arrow", "A sword"])
        # The computer may select each question's level, so questions of two levels meet too.
        for levels, capacity in (([[david, sling]], [2]), ([[david], [sling]], [1, 1])):
            with self.subTest(levels=len(levels)):
                self.assertEqual(
                    quiz.faults("bible.txt", levels, capacity),
                    ["bible.txt:9: the question names the answer of line 8 ['david']"])

    def test_questions_of_two_topics_are_checked_question_by_answer(self):
        # One board deals questions of several topics.
        frog = (6, ["2", "Which Muppet pig loves the frog?", "Miss Piggy", "Babe", "Wilbur",
                    "Peppa"])
        tadpole = (49, ["2", "What do tadpoles grow into?", "Frogs", "Fish", "Snakes",
                        "Lizards"])
        self.assertEqual(
            quiz.crossing_faults({"showbiz.txt": [[frog]], "anything.txt": [[tadpole]]}),
            ["showbiz.txt:6: the question names the answer of anything.txt:49 ['frogs']"])

    def test_a_year_a_name_gone_by_a_people_or_a_description_gives_another_answer_away(self):
        oz = ["In which year was The Wizard of Oz film released?", "1939", "1929", "1949", "1959"]
        pooh = ["Which bear is the best friend of Piglet and Christopher Robin?",
                "Winnie the Pooh", "Paddington", "Yogi Bear", "Baloo"]
        venice = ["In which country is the city of Venice, with its canals?", "Italy", "France",
                  "Greece", "Spain"]
        largest = ["Which is the largest state of the United States by area?", "Alaska",
                   "Texas", "California", "Montana"]
        refused = [
            ("What shoes does Dorothy wear in the 1939 film The Wizard of Oz?", oz, {"1939"}),
            ("What is the name of Pooh's gloomy friend who loses his tail?", pooh, {"pooh"}),
            ("Which Italian composer taught music at a girls' orphanage in Venice?", venice,
             {"italy"}),
            ("From which country did the United States buy its largest state in 1867?", largest,
             {"largest", "state"}),
        ]
        passed = [
            # A year of something else, a name gone by of another, a people away from the place
            # asked about, and a description of another thing or of nothing named.
            ("Who hosted The Twilight Zone in 1939?", oz),
            ("What did the 1939 film Gone with the Wind win?", oz),
            ("Which bear lives in the Jellystone Park?", pooh),
            ("What did the Great Wall of China keep out?",
             ["Who built a great empire?", "Alexander the Great", "Herod", "Cyrus", "Darius"]),
            ("Which Italian sailed to America in 1492?", venice),
            ("Which is the largest state by population?", largest),
            ("Which state of Europe is the largest by area?", largest),
            ("What did God make the first woman from?",
             ["Who was the first woman?", "Eve", "Sarah", "Mary", "Ruth"]),
        ]
        for question, (other, *answers), named in refused:
            with self.subTest(question):
                self.assertEqual(quiz.names_answer(question, answers, other)
                                 | quiz.describes(question, other), named)
        for question, (other, *answers) in passed:
            with self.subTest(question):
                self.assertEqual(quiz.names_answer(question, answers, other)
                                 | quiz.describes(question, other), set())

    def test_a_choice_shown_on_the_panel_gives_another_answer_away(self):
        def named(question, other):
            """The choices of question (question|right|wrong|wrong|wrong) that name the answer of
            other, with the words they name it by."""
            entries = [(1, ["2", *question.split("|")]), (2, ["2", *other.split("|")])]
            return {by: words for line, _, words, by in quiz.answers_named(entries) if line == 1}

        refused = [
            # A count of the thing the other counts.
            ("What was written on the tablets?|The Ten Commandments|The Ten Plagues|A psalm|"
             "A map", "How many plagues did God send on Egypt?|Ten|Seven|Twelve|Four",
             {"the choice 'The Ten Plagues'": {"ten"}}),
            # The other's answer with a word of its question, its wrong answers offered nowhere.
            ("Which dummy was Edgar Bergen's partner?|Charlie McCarthy|Howdy Doody|Lamb Chop|"
             "Knucklehead", "Which puppet lamb did Shari Lewis work with?|Lamb Chop|Little Lamb|"
             "Baa Baa|Mary's Lamb", {"the choice 'Lamb Chop'": {"chop"}}),
            # One name of the other's answer, offered as the kind of thing the other tells of.
            ("Which musical tells of Eliza Doolittle?|My Fair Lady|Oliver!|Annie|Mary Poppins",
             "Which novel about an orphan boy became a stage musical in 1960?|Oliver Twist|"
             "David Copperfield|Great Expectations|Hard Times",
             {"the choice 'Oliver!'": {"oliver"}}),
        ]
        passed = [
            # A count of something else, in a measure every choice gives.
            ("At what temperature does water boil?|212 degrees|100 degrees|180 degrees|"
             "32 degrees", "How many degrees do the angles of a triangle add up to?|180|360|90|"
             "270"),
            # The other's answer offered beside its wrong answers, or without a word of it.
            ("Which war was fought between the North and the South?|The Civil War|"
             "The War of 1812|The Korean War|The Gulf War",
             "In which war did British troops burn the White House?|The War of 1812|"
             "The Civil War|The Korean War|The Gulf War"),
            ("Who wrote Romeo and Juliet?|William Shakespeare|Mark Twain|Charles Dickens|"
             "Jane Austen", "Who wrote The Adventures of Tom Sawyer?|Mark Twain|Bret Harte|"
             "Jack London|Herman Melville"),
            # One name of another's answer, offered as something else, or a member of a list.
            ("Who denied Jesus three times?|Simon Peter|John|Judas|Thomas",
             "Who was the first American to orbit the Earth?|John Glenn|Alan Shepard|"
             "Neil Armstrong|Gus Grissom"),
            ("Who was the first Christian martyr?|Stephen|James|Philip|Barnabas",
             "Which brothers did Jesus call the Sons of Thunder?|James and John|"
             "Peter and Andrew|Philip and Nathanael|Thomas and Matthew"),
        ]
        for question, other, found in refused:
            with self.subTest(question):
                self.assertEqual(named(question, other), found)
        for question, other in passed:
            with self.subTest(question):
                self.assertEqual(named(question, other), {})

    def test_a_wrong_choice_pairing_another_answer_with_what_it_asks_about_gives_it_away(self):
        def entry(line, question):
            return (line, ["2", *question.split("|")])

        def shown(*questions):
            """The choices of the first question (question|right|wrong|wrong|wrong) that name the
            answer of another, with the line of that one."""
            entries = [entry(line, question) for line, question in enumerate(questions, start=1)]
            return {(by, other) for line, other, _, by in quiz.answers_named(entries)
                    if line == 1}

        stonewall = ("Which Confederate general was given the nickname Stonewall?|Thomas Jackson|"
                     "James Longstreet|J. E. B. Stuart|Braxton Bragg")
        abel = "Who killed his brother Abel?|Cain|Seth|Enoch|Lamech"
        fred = ("What was the name of Fred's best friend and neighbor in Bedrock?|Barney Rubble|"
                "George Jetson|Yogi Bear|Huckleberry Hound")
        thunder = ("Which brothers did Jesus call the Sons of Thunder?|James and John|"
                   "Peter and Andrew|Bartholomew and Thaddaeus|Thomas and Matthew")
        twins = ("Who were the twin sons of Isaac?|Jacob and Esau|{}|Dan and Naphtali|"
                 "Peter and Andrew")
        wall = ("In which city was the wall that divided East and West, opened in 1989?|Berlin|"
                "Moscow|Vienna|Prague")
        # Questions that offer a wrong answer of another (Vienna, Seth, Rahab), as the files do:
        # where none of them is offered anywhere, a choice that shows the answer is refused
        # already.
        vienna = "In which city is the Prado art museum?|Madrid|Paris|Florence|Vienna"
        seth = "Who was the first man God made?|Adam|Abel|Noah|Seth"
        rahab = "Who hid the Israelite spies on her roof?|Rahab|Deborah|Jael|Delilah"
        refused = [
            # The other's answer, whole, with the name it asks about.
            (["Who was the President of the Confederate States?|Jefferson Davis|Robert E. Lee|"
              "Alexander Stephens|Stonewall Jackson", stonewall], "Stonewall Jackson"),
            (["Which wall, thousands of miles long, kept northern raiders out of an Asian "
              "empire?|The Great Wall of China|Hadrian's Wall|The Berlin Wall|The Wailing Wall",
              wall, vienna], "The Berlin Wall"),
            ([twins.format("Cain and Abel"), abel, seth], "Cain and Abel"),
            (["Which two sisters of Bethany welcomed Jesus into their home?|Mary and Martha|"
              "Ruth and Naomi|Leah and Rachel|Anna and Elizabeth",
              "Who was the faithful daughter-in-law of Naomi?|Ruth|Orpah|Esther|Rahab", rahab],
             "Ruth and Naomi"),
            (["Which brothers did Jesus call the Sons of Thunder?|James and John|"
              "Peter and Andrew|Philip and Nathanael|Thomas and Matthew",
              "Which disciple brought Nathanael to Jesus?|Philip|Andrew|Peter|John"],
             "Philip and Nathanael"),
            # One of a list with a name the other asks about.
            (["Which famous silent film star played the Little Tramp?|Charlie Chaplin|"
              "Buster Keaton|Harold Lloyd|Stan Laurel",
              "Which comedy pair were the thin Stan and the stout Oliver?|Laurel and Hardy|"
              "Abbott and Costello|Martin and Lewis|The Marx Brothers"], "Stan Laurel"),
            ([twins.format("Moses and Aaron"),
              "Who held up the arms of Moses during the battle with Amalek?|Aaron and Hur|"
              "Joshua and Caleb|Eleazar and Phinehas|Nadab and Abihu"], "Moses and Aaron"),
            # One name of a person alone, where its question names whom the other asks about.
            (["What is the name of Fred and Wilma's pet, who greets Fred like an excited puppy?|"
              "Dino|Rex|Spike|Barney", fred], "Barney"),
        ]
        passed = [
            # A choice that offers a wrong answer of the other as well sets nothing apart.
            ["Who were the three sons who went into the ark with their father?|"
             "Shem, Ham and Japheth|Cain, Abel and Seth|Jacob, Esau and Lot|Peter, James and John",
             abel],
            # The other's answer, or a name of it, without a word that question asks about; the
            # kind of thing it asks for is no such word.
            ["Who were the three sons who went into the ark with their father?|"
             "Shem, Ham and Japheth|Cain, Abel and Seth|Jacob, Esau and Lot|Peter, James and John",
             thunder],
            ["Which President freed the slaves with the Emancipation Proclamation?|"
             "Abraham Lincoln|George Washington|Ulysses S. Grant|Andrew Jackson", stonewall],
            ["Which wall, thousands of miles long, kept northern raiders out of an Asian "
             "empire?|The Great Wall of China|Hadrian's Wall|The Berlin Wall|The Wailing Wall",
             "What is the capital of Germany?|Berlin|Munich|Hamburg|Vienna"],
            ["Which queen came from far away to test Solomon with hard questions?|"
             "The Queen of Sheba|Queen Esther|Queen Jezebel|Queen Vashti",
             "Which wicked queen was the wife of King Ahab?|Jezebel|Athaliah|Vashti|Delilah"],
            # A right answer tells a fact of its own.
            ["Which Disney character plays the Sorcerer's Apprentice in a 1940 film?|"
             "Mickey Mouse|Donald Duck|Goofy|Pluto",
             "Who is Mickey's girlfriend in the Disney cartoons?|Minnie Mouse|Daisy Duck|"
             "Clarabelle Cow|Betty Boop"],
            # The other's answer whole, offered among its kind by a question of the same story.
            ["Who was the President of the Confederate States?|Jefferson Davis|Robert E. Lee|"
             "Alexander Stephens|Braxton Bragg",
             "Which general led the Confederate Army of Northern Virginia?|Robert E. Lee|"
             "Ulysses S. Grant|William T. Sherman|George McClellan"],
            # One name alone in a question of another story, or of a name that another question
            # ties to a wrong answer of the other as well (Jesus to Thomas).
            ["What is the name of Dorothy's little pet in The Wizard of Oz?|Toto|Lassie|Rover|"
             "Barney", fred],
            ["Who was the first to see Jesus after he rose?|Mary Magdalene|Peter|Salome|Joanna",
             "Who denied Jesus three times before the rooster crowed?|Simon Peter|John|Judas|"
             "Thomas",
             "Which disciple doubted until he saw Jesus' wounds?|Thomas|Philip|Andrew|"
             "Bartholomew"],
        ]
        for questions, choice in refused:
            with self.subTest(choice):
                self.assertEqual(shown(*questions), {(f"the choice {choice!r}", 2)})
        for questions in passed:
            with self.subTest(questions[0]):
                self.assertEqual(shown(*questions), set())
        # A name of a person is one of the names it is made of, not its title or an epithet.
        for answer, parts in [("Thomas Jackson", {"thomas", "jackson"}),
                              ("Martin Luther King Jr.", {"martin", "luther", "king"}),
                              ("Queen Victoria", {"victoria"}), ("J. E. B. Stuart", {"stuart"}),
                              ("Herod the Great", {"herod"}), ("Laurel and Hardy", set()),
                              ("The Great Wall of China", set())]:
            with self.subTest(answer):
                self.assertEqual(quiz.name_parts(answer), parts)
        # One board deals questions of several topics.
        self.assertEqual(
            quiz.crossing_faults({
                "bible.txt": [[entry(4, seth), entry(66, twins.format("Cain and Abel"))]],
                "anything.txt": [[entry(23, abel)]]}),
            ["bible.txt:66: the choice 'Cain and Abel' names the answer of anything.txt:23 "
             "['cain']"])

    def test_a_count_tells_another_count_only_of_the_same_thing(self):
        loaves = "How many loaves did Jesus bless to feed the crowd?"
        cases = [
            ("Which coin is worth five cents?", set()),
            ("Which two cities were destroyed by fire from heaven?", set()),
            ("What did the boy bring besides five loaves?", {"five"}),
            ("Who blessed the 5 loaves?", {"five"}),
        ]
        for question, named in cases:
            with self.subTest(question):
                self.assertEqual(quiz.names_answer(question, ["Five", "Two", "Seven", "Ten"],
                                                   loaves), named)

    def test_a_number_reads_the_same_in_digits_and_in_words(self):
        for word, value in [("thirteen", "13"), ("twenty-seven", "27"), ("twenty-first", "21th"),
                            ("first", "1th"), ("1st", "1th"), ("thousands", "1000"),
                            ("one", None), ("Twenty-one", None)]:
            with self.subTest(word):
                self.assertEqual(quiz.number(word), value)

    def test_every_pair_where_one_shows_the_others_answer_is_a_candidate(self):
        sister = SISTER_OF_MOSES
        zebedee = (9, ["2", "Which brothers were the sons of Zebedee?", "James and John",
                       "Cain and Abel", "Jacob and Esau", "Moses and Aaron"])
        jackson = (5, ["2", "Which general was nicknamed Stonewall?", "Thomas Jackson",
                       "Robert E. Lee", "Ulysses S. Grant", "William Sherman"])
        # (a question meeting the three, the texts of it that show one's answer, whose answer)
        cases = [
            (["2", "Who found the baby Moses?", "Pharaoh's daughter", "Miriam", "Zipporah",
              "Moses' aunt"], "Miriam", sister),
            (["2", "Who was the wife of Moses?", "Zipporah", "Miriam", "Jochebed", "Elisheba"],
             "Miriam", sister),
            (["2", "Which disciple wrote the fourth Gospel?", "John", "Luke", "Mark", "Matthew"],
             "John", zebedee),
            (["2", "Which President followed Lincoln?", "Andrew Johnson", "Stonewall Jackson",
              "Grant", "Hayes"], "Stonewall Jackson", jackson),
            (["2", "What did Miriam play as she sang?", "A tambourine", "A harp", "A flute",
              "A drum"], "the question", sister),
        ]
        for parts, shown_by, (line, other) in cases:
            with self.subTest(parts[1]):
                pairs = quiz.candidate_pairs({"bible.txt": [[(1, parts), (line, other)]]})
                shown = {key: where for key, where in pairs.items()
                         if where.startswith("bible.txt:1 ")}
                self.assertEqual(shown, {
                    f"bible.txt|{parts[1]}|{shown_by}|bible.txt|{other[1]}|{other[2]}":
                    f"bible.txt:1 shows the answer of bible.txt:{line}"})
        # Words of the answer that a wrong answer has too show nothing: "Moses" of Moses and
        # Aaron is no answer of a question on Moses' sister.
        self.assertEqual(quiz.candidate_pairs({"bible.txt": [[(1, zebedee[1]), sister]]}), {})

    def test_a_pair_ships_only_when_judged_and_a_changed_text_is_judged_again(self):
        sister = SISTER_OF_MOSES
        finder = ["2", "Who found the baby Moses?", "Pharaoh's daughter", "Dinah", "Zipporah",
                  "Moses' aunt"]
        key = ("bible.txt|Who found the baby Moses?|Miriam|bible.txt|Who was the sister of "
               "Moses?|Miriam")
        judged_file = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory())) / "j.txt"

        def faults(choices, judged_lines):
            judged_file.write_text("# judged\n\n" + "".join(f"{line}\n" for line in judged_lines))
            judged, unreadable = quiz.read_judged(judged_file)
            parts = finder[:3] + choices
            topics = {"bible.txt": [[(73, parts)], [sister]]}
            return unreadable + quiz.judging_faults(quiz.candidate_pairs(topics), judged, "j.txt")

        showing, nothing = ["Miriam", "Zipporah", "Moses' aunt"], finder[3:]
        unjudged = [f"bible.txt:73 shows the answer of bible.txt:74, not judged: read both "
                    f"questions whole; rewrite the give-away, or add '{key}|why' to j.txt"]
        self.assertEqual(faults(nothing, []), [])
        self.assertEqual(faults(showing, []), unjudged)
        self.assertEqual(faults(showing, [f"{key}|one of three women of the story"]), [])
        self.assertEqual(faults(nothing, [f"{key}|one of three women of the story"]),
                         [f"j.txt:3: matches no pair any more: {key}"])
        for line in (key, f"{key}| ", "bible.txt|why"):
            with self.subTest(line):
                self.assertEqual(
                    faults(showing, [line])[0],
                    "j.txt:3: not a pair and why it gives nothing away")
        self.assertEqual(faults(showing, [f"{key}|a", f"{key}|b"]),
                         ["j.txt:4: the same pair as line 3"])

    def test_faults_name_the_line_and_the_kind(self):
        levels = [[(3, ["2", "What pulls things towards the Earth?", "Gravity", "Magnetism",
                        "Friction", "Heat"]),
                   (4, ["2", "Which toys come to life?", "Toy Story", "Cars", "Up", "Antz"])]]
        found = quiz.faults("anything.txt", levels, [2])
        self.assertEqual(len(found), 2, found)
        self.assertIn("anything.txt:3: British English ['towards']", found)
        self.assertIn("anything.txt:4: the question gives its answer away {'toy'}", found)


if __name__ == "__main__":
    unittest.main()
