"""The price checks refuse what is no price and a jump no item's history had."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_cost_file as cost  # noqa: E402

# One item's history, gently rising, written as prices.txt writes it.
PRICES = ["0.10", "0.11", "0.12", "0.15", "0.20", "0.22", "0.25", "0.25", "0.27", "0.30", "0.33",
          "0.36", "0.40", "0.45", "0.55", "0.70", "1.00", "1.20", "1.30", "1.40", "1.50"]


def source(prices=PRICES, items=cost.ITEMS):
    block = "".join(f"{year} {price}\n" for year, price in zip(cost.YEARS, prices))
    return "# prices\n" + "".join(f"item: Item {n} | a source\n{block}" for n in range(items))


def faults(text):
    items, found = cost.read_items(text, "prices.txt")
    return found or cost.history_faults(items)


class Checks(unittest.TestCase):
    def test_the_shipped_prices_pass_and_the_file_is_current(self):
        items, found = cost.read_items(cost.SOURCE.read_text(encoding="ascii"))
        self.assertEqual(found + cost.history_faults(items), [])
        self.assertEqual(cost.OUTPUT.read_bytes(), cost.render(items))

    def test_refuses_what_is_no_price(self):
        for price in ["abc", "-0.30", "0", "0.00", "1,200", "1e3", "2.5", "$4.00", "0.3O", ".50",
                      "nan"]:
            with self.subTest(price):
                prices = PRICES[:6] + [price] + PRICES[7:]
                self.assertEqual(faults(source(prices, items=1)), [
                    f"prices.txt:9: {price!r} is no price: a number of dollars above zero, its "
                    "cents after a point (0.07, 4800)"])

    def test_refuses_a_jump_no_history_had(self):
        cases = [
            (16, "3.00", "3.00 in 1980 is 4.29 times 0.70 in 1975"),  # a point slipped
            (4, "1.50", "1.50 in 1920 is 10 times 0.15 in 1915"),  # tenfold in five years
            (10, "0.05", "0.05 in 1950 is 0.167 times 0.30 in 1945"),  # a fall to a fifth
            (20, "150", "150 in 2000 is 107 times 1.40 in 1995"),  # cents written as dollars
        ]
        for at, price, fault in cases:
            with self.subTest(price):
                prices = list(PRICES)
                prices[at] = price
                found = faults(source(prices))
                self.assertTrue(any(fault in f for f in found), found)

    def test_lets_history_s_own_jumps_and_falls_stand(self):
        # Gasoline two and a half times from 1915 to 1920, a new auto halved from 1910 to 1915.
        rising = PRICES[:4] + ["0.37"] + PRICES[5:]
        falling = PRICES[:3] + ["0.07"] + PRICES[4:]
        for prices in (rising, falling, [str(500 + 100 * n) for n in range(21)]):
            with self.subTest(prices):
                self.assertEqual(faults(source(prices)), [])

    def test_refuses_a_file_that_does_not_fill_the_chart(self):
        self.assertIn("4 items, not 5", faults(source(items=4)))
        self.assertIn("Item 0: every item needs the years 1900 to 2000 every 5 years",
                      faults(source(PRICES[:20])))
        self.assertIn("prices.txt:2: expected a line 'YEAR PRICE' under an 'item:' line",
                      faults("# prices\n1900 0.10\n"))
        self.assertIn("prices.txt:3: expected a line 'YEAR PRICE' under an 'item:' line",
                      faults("item: Gas | a source\n1900 0.10\nnineteen-five 0.11\n"))


if __name__ == "__main__":
    unittest.main()
