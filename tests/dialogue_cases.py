"""The end-to-end cases of the dialogue, as tests/dialogue_cases.txt writes
them (its first lines describe the format): each a dict of bytes under "in",
"repeat", "out" and "err", with its "name" and "status". A malformed table
is refused with a ValueError naming its line, as tests/dialogue_cases.cpp
refuses it."""

import pathlib
import re

FILE = pathlib.Path(__file__).with_name("dialogue_cases.txt")
KEYS = {"case": "name", "in": "in", "repeat": "repeat", "out": "out", "err": "err", "status": "status"}
NAMED = {"n": b"\n", "r": b"\r", "t": b"\t", "v": b"\v", "f": b"\f", "\\": b"\\"}
ESCAPE = re.compile(r"(\\x[0-9A-Fa-f]{2}|\\[nrtvf\\])")
COUNT = re.compile(r"[0-9]{1,7}")  # "in*N": no sign, no other base, nothing after
STATUS = re.compile(r"[0-9]{1,3}")
HIGHEST_STATUS = 255


def unescape(value):
    """The bytes a value's C escapes stand for."""
    parts = ESCAPE.split(value)
    if any("\\" in text for text in parts[::2]):
        raise ValueError("a malformed escape")
    return b"".join(text.encode() if i % 2 == 0 else
                    bytes([int(text[2:], 16)]) if text[1] == "x" else NAMED[text[1]]
                    for i, text in enumerate(parts))


def read_line(cases, line):
    """Adds what one "key: value" line says to the cases."""
    key, separator, value = line.partition(": ")
    key, _, times = key.partition("*") if key.startswith("in*") else (key, "", "1")
    if not separator or key not in KEYS or not COUNT.fullmatch(times):
        raise ValueError("an unknown key or a malformed count")
    if key == "case":
        cases.append({"name": value, "in": b"", "repeat": b"", "out": b"", "err": b""})
        return
    if key == "status":
        if not STATUS.fullmatch(value) or int(value) > HIGHEST_STATUS:
            raise ValueError("a status not from 0 to %d" % HIGHEST_STATUS)
        cases[-1]["status"] = int(value)
    elif key == "in":
        cases[-1]["in"] += unescape(value) * int(times)
    else:
        cases[-1][KEYS[key]] = unescape(value)


def read_cases(path=FILE, text=None):
    """The cases of the table at `path`, or of the table `text`."""
    cases = []
    in_case = False  # a blank line ends a case
    lines = (pathlib.Path(path).read_text() if text is None else text).split("\n")
    for number, line in enumerate(lines, 1):
        if not line:
            in_case = False
            continue
        if line.startswith("#"):
            continue
        try:
            if not line.startswith("case: ") and not in_case:
                raise ValueError("a line outside a case")
            read_line(cases, line)
            in_case = True
        except ValueError as problem:
            raise ValueError("%s:%d: %s: %s" % (path if text is None else "table", number, problem, line))
    for case in cases:
        if "status" not in case:
            raise ValueError("case %s has no status" % case["name"])
    return cases
