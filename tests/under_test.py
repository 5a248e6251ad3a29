"""What a run of the page's browser tests tests, as web_test.py's command line
gives it: the browser engine, the built page and its site folder, the page's
texts as the calculator named them, the programs the oracles run (the console
program, the table's runner, the page's rules built natively), and the folder
for screenshots. Set once, by configure, before any test runs; the tests read
them as this module's names (under_test.ENGINE)."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web"))
from finish_page import named_texts  # noqa: E402  (the page's own reader of named texts)

ENGINE = PAGE = SITE = CONSOLE = RUNNER = PAGE_LINES = SHOTS = None
TEXTS = {}  # the page's texts, as the calculator names them


def configure(engine, page, site, texts, console, runner, page_lines, shots):
    """Sets what the run tests, from the command line's arguments in order."""
    global ENGINE, PAGE, SITE, CONSOLE, RUNNER, PAGE_LINES, SHOTS
    ENGINE, PAGE, SITE, CONSOLE, RUNNER, PAGE_LINES, SHOTS = engine, page, site, console, runner, page_lines, shots
    TEXTS.update(named_texts(pathlib.Path(texts).read_bytes()))
    pathlib.Path(SHOTS).mkdir(parents=True, exist_ok=True)


def keys(name):
    """A list of keys the calculator names: "questions", "results", "steps"."""
    return TEXTS[name].split(" ")


def field_ids():
    return ["answer-" + key for key in keys("questions")]


def labels():
    return [TEXTS["label-" + key] for key in keys("questions")]


def link_names():
    return [TEXTS["link-" + key] for key in keys("questions")]
