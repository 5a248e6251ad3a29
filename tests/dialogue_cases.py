"""The end-to-end cases of the dialogue, as tests/dialogue_cases.txt writes
them (its first lines describe the format): each a dict of bytes under "in",
"repeat", "out" and "err", with its "name" and "status"."""

import pathlib
import re

FILE = pathlib.Path(__file__).with_name("dialogue_cases.txt")
KEYS = {"case": "name", "in": "in", "repeat": "repeat", "out": "out", "err": "err", "status": "status"}
NAMED = {"n": b"\n", "r": b"\r", "t": b"\t", "v": b"\v", "f": b"\f", "\\": b"\\"}
ESCAPE = re.compile(r"(\\x[0-9A-Fa-f]{2}|\\[nrtvf\\])")


def unescape(value):
    """The bytes a value's C escapes stand for."""
    parts = ESCAPE.split(value)
    if any("\\" in text for text in parts[::2]):
        raise ValueError("a malformed escape in: " + value)
    return b"".join(text.encode() if i % 2 == 0 else
                    bytes([int(text[2:], 16)]) if text[1] == "x" else NAMED[text[1]]
                    for i, text in enumerate(parts))


def read_cases(path=FILE):
    cases = []
    for number, line in enumerate(pathlib.Path(path).read_text().split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        key, separator, value = line.partition(": ")
        key, _, times = key.partition("*") if key.startswith("in*") else (key, "", "1")
        if not separator or key not in KEYS or not times.isdigit():
            raise ValueError("%s:%d: not a known \"key: value\"" % (path, number))
        if key == "case":
            cases.append({"name": value, "in": b"", "repeat": b"", "out": b"", "err": b""})
        elif key == "status":
            cases[-1]["status"] = int(value)
        elif key == "in":
            cases[-1]["in"] += unescape(value) * int(times)
        else:
            cases[-1][KEYS[key]] = unescape(value)
    return cases
