"""The end-to-end cases of the dialogue (tests/dialogue_cases.txt), as the
table's one reader, the C++ runner's, reads them: it lists them as JSON
(dialogue_tests --list-cases), and a malformed table stops it, naming the
line. Each case is a dict: "name", "status", and the bytes under "in",
"repeat", "out" and "err"."""

import json
import pathlib
import subprocess

FILE = pathlib.Path(__file__).with_name("dialogue_cases.txt")
BYTES = ("in", "repeat", "out", "err")


def read_cases(runner):
    """The table's cases, as the runner at `runner` reads them."""
    listed = subprocess.run([runner, "--list-cases", str(FILE)], capture_output=True, check=False)
    if listed.returncode != 0:
        raise RuntimeError("%s --list-cases: %s" % (runner, listed.stderr.decode(errors="replace")))
    return [{key: value.encode("latin-1") if key in BYTES else value for key, value in case.items()}
            for case in json.loads(listed.stdout)]
