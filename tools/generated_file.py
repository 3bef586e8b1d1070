"""The end of a content generator's run: the checked content is written to its file, or with
--check only compared with it.

    from generated_file import write_or_compare
    write_or_compare(OUTPUT, content, arguments.check)
"""

import sys


def write_or_compare(path, content, check):
    """Writes content to path, or with check ends the run with a message when path differs."""
    if not check:
        path.write_bytes(content)
    elif not path.exists() or path.read_bytes() != content:
        sys.exit(f"{path} is not up to date")
