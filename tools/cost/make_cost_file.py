#!/usr/bin/env python3
"""Writes data/Cost1.Fil from prices.txt: 105 unquoted numbers, item after item, seven to a line.

Every price is checked before anything is written: it is a number of dollars, with its cents
after a point ("0.07", "4800"), above zero, and no price is more than MAX_CHANGE times or less
than a MAX_CHANGE-th of the price five years before it, which no item's history ever did (the
largest change, gasoline from 1915 to 1920, is two and a half times); a wider jump is a slip of
the pen ("3.00" for "0.30").

    python3 tools/cost/make_cost_file.py          # check, then write the file
    python3 tools/cost/make_cost_file.py --check  # check, and compare with the file
"""
import argparse
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from generated_file import write_or_compare  # noqa: E402

SOURCE = HERE / "prices.txt"
OUTPUT = HERE.parent.parent / "data" / "Cost1.Fil"
YEARS = list(range(1900, 2001, 5))
PRICE = re.compile(r"\d+(?:\.\d\d)?")
MAX_CHANGE = 3
ITEMS = 5  # gas, milk, bread, a new auto, a new home: the chart's five rows


def read_items(text, name=SOURCE.name):
    """The items of a price file as [(name, [(year, price text)])], and the faults found."""
    items, faults = [], []
    for number, line in enumerate(text.splitlines(), start=1):
        line = line.strip()
        where = f"{name}:{number}"
        if not line or line.startswith("#"):
            continue
        if line.startswith("item:"):
            items.append((line[5:].split("|")[0].strip(), []))
            continue
        fields = line.split()
        if not items or len(fields) != 2 or not fields[0].isdigit():
            faults.append(f"{where}: expected a line 'YEAR PRICE' under an 'item:' line")
            continue
        year, price = int(fields[0]), fields[1]
        if not PRICE.fullmatch(price) or float(price) <= 0:
            faults.append(f"{where}: {price!r} is no price: a number of dollars above zero, "
                          "its cents after a point (0.07, 4800)")
            continue
        items[-1][1].append((year, price))
    return items, faults


def history_faults(items):
    """The items without the years 1900 to 2000 every five years, and the prices that change more
    than MAX_CHANGE times from the year before."""
    faults = [] if len(items) == ITEMS else [f"{len(items)} items, not {ITEMS}"]
    for item, prices in items:
        if [year for year, _ in prices] != YEARS:
            faults.append(f"{item}: every item needs the years 1900 to 2000 every 5 years")
            continue
        for (year, before), (later, price) in zip(prices, prices[1:]):
            change = float(price) / float(before)
            if not 1 / MAX_CHANGE <= change <= MAX_CHANGE:
                faults.append(f"{item}: {price} in {later} is {change:.3g} times {before} in "
                              f"{year}; no five years of history changed a price more than "
                              f"{MAX_CHANGE} times")
    return faults


def render(items):
    fields = [price for _, prices in items for _, price in prices]
    lines = [",".join(fields[i:i + 7]) for i in range(0, len(fields), 7)]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing")
    arguments = parser.parse_args()
    items, faults = read_items(SOURCE.read_text(encoding="ascii"))
    faults = faults or history_faults(items)
    if faults:
        sys.exit("\n".join(faults))
    write_or_compare(OUTPUT, render(items), arguments.check)


if __name__ == "__main__":
    main()
