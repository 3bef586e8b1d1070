#!/usr/bin/env python3
"""Checks that every source file of the build compiles on its own.

The build compiles its units in batches (unity build): a file that uses a class its batch
neighbours include builds there and fails in a build with -DCMAKE_UNITY_BUILD=OFF. This takes the
build's compile commands, and for every file of a batch runs the batch's command on that file
alone, syntax only (no code is generated, so it costs a fraction of a second build). It prints
the compiler's errors of each file that does not compile and fails when there is one.

Only a file that has neighbours before it in its batch can lean on them: the build itself
compiles the first file of a batch, and every file outside the batches, with nothing before it,
so those are not compiled again. Parsing the headers is nearly all a check's cost; the flags that
only shape the generated code (sanitizers, debug information) cost nothing with no code made.

With --shard I/N it checks the I-th of N shares of those files, one file at a time, so that ctest
can run the shares side by side, each on a core of its own: the N shares hold every file once.

Usage: compile_each_file_alone.py [--shard I/N] BUILD_DIR SOURCE_DIR
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys

INCLUDED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
COMMENTS = re.compile(r"/\*.*?\*/|//[^\n]*", re.DOTALL)


def after_neighbours(batch_file):
    """The files of a batch that come after another; the first has only comments before it."""
    with open(batch_file, encoding="utf-8") as batch:
        text = batch.read()
    included = list(INCLUDED.finditer(text))
    if not included:
        return []
    before = COMMENTS.sub("", text[: included[0].start()]).strip()
    return [found.group(1) for found in (included[1:] if not before else included)]


def syntax_only(arguments, compiled, alone):
    """The command with its output options removed and alone compiled in place of compiled."""
    checked = []
    skip_next = False
    for argument in arguments:
        if skip_next:
            skip_next = False
        elif argument in ("-o", "-MF", "-MT", "-MQ"):
            skip_next = True
        elif argument in ("-c", "-MD", "-MMD"):
            pass
        elif argument == compiled:
            checked.append(alone)
        else:
            checked.append(argument)
    if os.path.basename(checked[0]) == "ccache":
        checked = checked[1:]
    return checked + ["-fsyntax-only"]


def units(build_dir, source_dir):
    """(source file, command, working folder) for every source file of the source tree that comes
    after another in its batch."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    source_dir = os.path.realpath(source_dir)
    for entry in entries:
        compiled = entry["file"]
        if "/Unity/unity_" not in compiled:
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        for source in after_neighbours(compiled):
            if os.path.realpath(source).startswith(source_dir + os.sep):
                yield source, syntax_only(arguments, compiled, source), entry["directory"]


def shard(text):
    """The index and count of a shard "I/N", 1 <= I <= N."""
    index, _, count = text.partition("/")
    if not (index.isdigit() and count.isdigit() and 1 <= int(index) <= int(count)):
        raise argparse.ArgumentTypeError(f"{text} is not I/N with 1 <= I <= N")
    return int(index), int(count)


def main():
    parser = argparse.ArgumentParser(usage=__doc__.splitlines()[-1].removeprefix("Usage: "))
    parser.add_argument("--shard", type=shard, default=(1, 1))
    parser.add_argument("build_dir")
    parser.add_argument("source_dir")
    arguments = parser.parse_args()
    found = units(arguments.build_dir, arguments.source_dir)
    todo = sorted(set((s, tuple(c), d) for s, c, d in found))
    if not todo:
        sys.exit("no source files found in the compile commands")
    # Every N-th file from the I-th: the N shards take each file once.
    index, count = arguments.shard
    mine = todo[index - 1 :: count]
    failed = 0
    for source, command, directory in mine:
        result = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        if result.returncode != 0:
            failed += 1
            print(f"{source} does not compile alone:\n{result.stderr}")
    print(f"{len(mine) - failed} of {len(mine)} source files compile alone (shard {index}/{count})")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
