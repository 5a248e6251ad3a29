#!/usr/bin/python3
"""The web page in a real browser engine (chromium, firefox or webkit): it
opens the built file from disk, a person's keystrokes go into its fields, and
every number it shows is compared with what the console program prints for
the same answers, the page's decimal comma read as the point. The page speaks
its own Polish: its lines are those its rules, built natively (PAGE_LINES),
say, word for word; its names and limits are those the calculator wrote into
it (the page's texts). Then the hosted folder, served from 127.0.0.1:
installable, working offline, and replaced by a new build.

Usage: web_test.py ENGINE PAGE.html SITE_DIR TEXTS CONSOLE_PROGRAM TABLE_RUNNER PAGE_LINES SCREENSHOT_DIR
"""

import ctypes
import functools
import http.server
import itertools
import json
import math
import pathlib
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from browsers import ENGINES, Keys
from dialogue_cases import read_cases

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web"))
from finish_page import named_texts  # noqa: E402

ENGINE = PAGE = SITE = CONSOLE = RUNNER = PAGE_LINES = SHOTS = None  # set from the command line
TEXTS = {}  # the page's texts, as the calculator names them


def keys(name):
    """A list of keys the calculator names: "questions", "results", "steps"."""
    return TEXTS[name].split(" ")


def field_ids():
    return ["answer-" + key for key in keys("questions")]


def labels():
    return [TEXTS["label-" + key] for key in keys("questions")]


def link_names():
    return [TEXTS["link-" + key] for key in keys("questions")]


# The text of an element as a person sees it: what is hidden, and what only
# a screen reader hears, left out. As set, its spaces that break as one
# space and those that do not kept; as seen, every run of spaces a space.
# (Where spaces do not break is checked on its own.)
SEEN = """
const typeset = (element) => {
  let text = "";
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  while (walker.nextNode()) {
    if (!walker.currentNode.parentElement.closest("[hidden], .spoken")) text += walker.currentNode.data;
  }
  return text.replace(/[ \\t\\n\\r\\f]+/g, " ").trim();
};
const seen = (element) => typeset(element).replace(/\\s+/g, " ");
"""

# What the page shows, read in one go: each field, its line and whether it is
# marked invalid, the status line, whether the calculation is shown and
# stale, the results' numbers, the answers as taken, the drawing's lines,
# each row of what to wind and each of its notes shown, and each number of
# the working with its name. Its argument: the questions' keys.
READ_PAGE = SEEN + """
const byId = (id) => document.getElementById(id);
const calculation = byId("calculation");
return {
  fields: arguments[0].map((key) => byId("answer-" + key).value),
  errors: arguments[0].map((key) => byId("error-" + key).textContent),
  invalid: arguments[0].map((key) => byId("answer-" + key).getAttribute("aria-invalid") === "true"),
  status: byId("status").textContent,
  shown: !calculation.hidden,
  stale: calculation.classList.contains("stale"),
  results: [...document.querySelectorAll("#results [data-value]")].map((number) => number.textContent),
  taken: [...document.querySelectorAll(".taken")].map((number) => number.textContent),
  drawn: [...calculation.querySelectorAll("figure p")].flatMap((lines) =>
    lines.innerText.split("\\n").map((line) => line.replace(/\\s+/g, " "))),
  wound: [...document.querySelectorAll("#to-wind dl div:not([hidden]), #to-wind .note[data-if]:not([hidden])")]
    .map((line) =>
    line.matches("div") ? [...line.children].map(seen).join(" ") : seen(line)),
  worked: [...document.querySelectorAll("#working [data-value]")].map((number) =>
    [number.dataset.value, number.textContent]),
};
"""

# The page has loaded its calculator and takes answers.
READY = "return document.body && document.body.dataset.ready"

TITLE = "Uzwojenia transformatora przetwornicy"

# Every change of what a live region says, as a screen reader hears it; an
# output element is one, of role status.
LISTEN = """
window.announced = [];
document.querySelectorAll('[role="status"], [role="alert"], [aria-live], output').forEach((region) =>
  new MutationObserver(() => {
    if (region.textContent) window.announced.push(region.textContent);
  }).observe(region, {childList: true, characterData: true, subtree: true}));
"""
ANNOUNCED = "return new Promise((done) => setTimeout(() => done(window.announced), 50)).then(arguments[0])"


def wait_until(browser, body, seconds=10):
    """Waits until the function body `body` returns something true in the page."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = browser.run(body)
        except Exception:  # any error: the page is still loading
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError("the page never got to: " + body)
        time.sleep(0.05)


def page_url(fragment=""):
    """The built page's address, opened from disk."""
    return pathlib.Path(PAGE).resolve().as_uri() + fragment


def console(answers):
    """The console program's run with `answers` typed one a line."""
    return _console_run(tuple(answers))


@functools.lru_cache(maxsize=None)
def _console_run(answers):
    """Each set of answers is run once: the console gives the same for the same."""
    typed = "".join(answer + "\n" for answer in answers).encode()
    return subprocess.run([CONSOLE], input=typed, capture_output=True, timeout=10, check=False)


@functools.lru_cache(maxsize=None)
def page_says(answers):
    """What the page's rules, built natively, name for three answers: each
    answer's line ("error-" and its key), and the calculation's numbers."""
    said = subprocess.run([PAGE_LINES], input="\0".join(answers).encode(), capture_output=True,
                          timeout=10, check=True)
    return named_texts(said.stdout)


def console_results(answers):
    """The four numbers the console prints for three answers it takes."""
    run = console(answers)
    assert run.returncode == 0, (answers, run.stderr)
    return [line.rsplit(": ", 1)[1] for line in run.stdout.decode().split("\n")[1:]]


def console_takes(answer):
    """Whether the console takes `answer` as a number (in range or not)."""
    run = console([answer, "1", "1"])
    return run.returncode == 0 or " jest poza zakresem" in run.stderr.decode()


SUPERSCRIPTS = str.maketrans("0123456789-", "⁰¹²³⁴⁵⁶⁷⁸⁹⁻")


def comma(number):
    """A number as the page writes it: the program's digits with a decimal
    comma, a whole part of five digits or more in threes with a narrow
    no-break space between them, and a power of ten as a Polish reader
    writes it, "·10⁻²¹"."""
    digits, _, exponent = number.replace(".", ",").partition("e")
    sign, whole, fraction = re.fullmatch(r"(-?)([0-9]*)(.*)", digits).groups()
    if len(whole) >= 5:
        whole = "{:,}".format(int(whole)).replace(",", "\u202f")
    digits = sign + whole + fraction
    return digits + "·10" + str(int(exponent)).translate(SUPERSCRIPTS) if exponent else digits


# Digits grouped by threes, as a Polish hand or locale writes them.
GROUPED = re.compile(r"([+-]?[0-9]{1,3})((?:[ \u00a0\u2007\u2009\u202f][0-9]{3})+)(?![0-9])(.*)")


def page_reads(answer):
    """An answer as the page reads it: without the spaces between groups of
    three digits of its whole part, and one comma where the point may stand
    is the point, so the answer with its first comma made a point, where the
    console takes that as a number, and otherwise the answer as it is."""
    answer = answer.strip()
    grouped = GROUPED.fullmatch(answer)
    if grouped:
        answer = grouped.group(1) + re.sub(r"[^0-9]", "", grouped.group(2)) + grouped.group(3)
    pointed = answer.replace(",", ".", 1)
    return pointed if pointed != answer and console_takes(pointed) else answer


_C_LIBRARY = ctypes.CDLL(None)
_C_LIBRARY.strtof.restype = ctypes.c_float
_C_LIBRARY.strtof.argtypes = [ctypes.c_char_p, ctypes.c_void_p]


def as_float(answer):
    """An answer's float, rounded once from its text, as strtof does."""
    return float(_C_LIBRARY.strtof(answer.strip().encode(), None))


def single(value):
    """A double rounded to single precision, as C rounds it."""
    return ctypes.c_float(value).value


def written(value):
    """A number as the program writes it: printf's %g, any NaN as "-nan"."""
    return "-nan" if math.isnan(value) else "%g" % value


def divide(dividend, divisor):
    """IEEE division, which Python refuses by zero."""
    if divisor:
        return dividend / divisor
    if dividend == 0 or math.isnan(dividend):
        return math.nan
    return math.copysign(math.inf, dividend) * math.copysign(1, divisor)


def worked_numbers(answers, results):
    """Each number of the working by its name, as the console writes it, for
    three answers the console takes: the answers as taken, the steps in the
    program's order of arithmetic (a double for each winding's current and
    wire, single precision for the turns), and the console's results."""
    power, core_area, voltage = (as_float(answer) for answer in answers)
    numbers = dict(zip(keys("questions"), (written(value) for value in (power, core_area, voltage))))
    numbers.update(zip(keys("results"), results))
    for winding, winding_voltage in [("primary", 160.0), ("secondary", voltage)]:
        current = divide(power * 0.9, winding_voltage)
        numbers[winding + "-current"] = written(current)
        numbers[winding + "-wire-area"] = written(current / 5)
    numbers["voltage-ratio"] = written(single(divide(160.0, voltage)))
    return numbers


def drawing(power, core_area, voltage, thicknesses, turns, said):
    """The drawing's lines of text, as a person reads them: the power above
    it, at each winding its voltage, its wire's thickness and its turns, each
    with what to wind (as the page's rules, built natively, `said`), and the
    core's cross-section below it."""
    def wire(winding):
        name = winding + "-wire"
        return said[name] + " mm" if name in said else "poza szeregiem"
    return ["P = %s W" % power,
            "U₁ = 160 V", "d₁ = %s mm → %s" % (thicknesses[0], wire("primary")),
            "z₁ = %s zw. → %s zw." % (turns[0], said["advised-primary-turns"]),
            "U₂ = %s V → %s V" % (voltage, said["advised-secondary-voltage"]),
            "d₂ = %s mm → %s" % (thicknesses[1], wire("secondary")),
            "z₂ = %s zw. → %s zw." % (turns[1], said["advised-secondary-turns"]),
            "S = %s cm²" % core_area]


def fragment(answers):
    """The address fragment that keeps three answers, as the page writes it."""
    return "#" + "&".join(name + "=" + urllib.parse.quote(answer, safe="-_.!~*'(),")
                          for name, answer in zip(link_names(), answers))


# A one-letter word, and "np.", keep the word after them on their line.
HINT = " Wpisz samą liczbę, bez jednostki i\u00a0spacji."
IN_WORDS = " Wpisz liczbę cyframi, np.\u00a0%s."


def assumptions():
    """What the page says it assumes, before any answer, in its own words,
    with the calculator's constants: what 160 V is and where it is not."""
    return ("Strona zakłada stałe napięcie uzwojenia pierwotnego, U₁ = {primary-voltage} V: mniej więcej połowę "
            "wyprostowanego napięcia sieci 230 V (230 V × √2 ÷ 2 ≈ 163 V), czyli tyle, ile dostaje uzwojenie "
            "pierwotne przetwornicy w układzie półmostka zasilanej z sieci. Pełny mostek, przetwornica "
            "przepustowa lub zaporowa na tej samej sieci mają na uzwojeniu pierwotnym około 325 V: przy tych "
            "zwojach strumień w rdzeniu byłby dwa razy większy i rdzeń by się nasycił. Przy innym zasilaniu, "
            "np. z akumulatora 12 V, uzwojenie do niego podłączone nie jest tym uzwojeniem pierwotnym. "
            + assumed()).format_map(TEXTS)


def assumed():
    """The same in one line, as the printed sheet and the copy give it."""
    return ("Założenia: U₁ = {primary-voltage} V, prąd uzwojenia = moc × {power-scale} ÷ jego napięcie, gęstość "
            "prądu {current-density} A/mm², z₁ = {turns-constant} ÷ S (S: przekrój rdzenia w cm²).").format_map(TEXTS)


# A few calculations at the bench, and what the page says to wind for each:
# each winding's whole turns and wire from the series, the voltage that the
# whole turns give the secondary and how far over the one asked, a closer
# pair of turns where that is more than 5 %, then the notes shown: what a
# closer pair costs, less than one turn, no wire.
PRIMARY, SECONDARY, VOLTAGE, CLOSER = ("Uzwojenie pierwotne", "Uzwojenie wtórne", "Napięcie z tych zwojów",
                                       "Bliższa para zwojów")
FLUX = ("Więcej zwojów pierwotnych zmniejsza strumień w rdzeniu, ale nawinięte tym samym drutem zajmą więcej "
        "miejsca w oknie, a straty w miedzi wzrosną.")
LARGE_CORE = " To ponad dwa razy więcej zwojów pierwotnych: rdzeń jest duży jak na tak niskie napięcie."
CLOSER_NOTE = "Bliższa para daje napięcie bliżej %s V. " + FLUX
BELOW_ONE = ("Uzwojenie wtórne wychodzi mniej niż jeden zwój (%s zw.), a nawija się całe zwoje, liczone z całych "
             "zwojów pierwotnego: %s zw. przy %s zw. pierwotnego.")
BENCH = {
    # The worked example: 6 and 1 turns give 26,7 V; 13 and 1, 12,3 V.
    ("100", "10", "12"): ([
        (PRIMARY, "6 zw., drut 0,400 mm"), (SECONDARY, "1 zw., drut 1,400 mm"),
        (VOLTAGE, "26,7 V, o 122 % więcej niż 12 V"), (CLOSER, "13 zw. i 1 zw.: 12,3 V, o 3 % więcej")], [
        CLOSER_NOTE % 12 + LARGE_CORE, BELOW_ONE % ("0,3975", 1, 6)]),
    ("250,5", "6,25", "12"): ([
        (PRIMARY, "9 zw., drut 0,600 mm"), (SECONDARY, "1 zw., drut 2,240 mm"),
        (VOLTAGE, "17,8 V, o 48 % więcej niż 12 V"), (CLOSER, "13 zw. i 1 zw.: 12,3 V, o 3 % więcej")], [
        CLOSER_NOTE % 12, BELOW_ONE % ("0,636", 1, 9)]),
    ("500", "25,0", "24"): ([
        (PRIMARY, "3 zw., drut 0,850 mm"), (SECONDARY, "1 zw., drut 2,240 mm"),
        (VOLTAGE, "53,3 V, o 122 % więcej niż 24 V"), (CLOSER, "13 zw. i 2 zw.: 24,6 V, o 3 % więcej")], [
        CLOSER_NOTE % 24 + LARGE_CORE, BELOW_ONE % ("0,318", 1, 3)]),
    ("60", "1,2", "5"): ([
        (PRIMARY, "45 zw., drut 0,300 mm"), (SECONDARY, "2 zw., drut 1,700 mm"),
        (VOLTAGE, "7,11 V, o 42 % więcej niż 5 V"), (CLOSER, "61 zw. i 2 zw.: 5,25 V, o 5 % więcej")], [
        CLOSER_NOTE % 5]),
    # The secondary from the whole primary, 2 turns, not the exact 1,5: 160 V.
    ("100", "35,3333", "100"): ([
        (PRIMARY, "2 zw., drut 0,400 mm"), (SECONDARY, "2 zw., drut 0,500 mm"),
        (VOLTAGE, "160 V, o 60 % więcej niż 100 V"), (CLOSER, "8 zw. i 5 zw.: 100 V")], [
        CLOSER_NOTE % 100 + LARGE_CORE, BELOW_ONE % ("0,937501", 2, 2)]),
    # 53 ÷ 5,3 is 10 turns, not 11.
    ("1000", "5,3", "230"): ([
        (PRIMARY, "10 zw., drut 1,250 mm"), (SECONDARY, "15 zw., drut 1,000 mm"),
        (VOLTAGE, "240 V, o 4 % więcej niż 230 V")], []),
    # 67 and 6 turns give 14,3 V, under 1 % over 14,27 V.
    ("100", "0,8", "14,27"): ([
        (PRIMARY, "67 zw., drut 0,400 mm"), (SECONDARY, "6 zw., drut 1,320 mm"),
        (VOLTAGE, "14,3 V, o mniej niż 1 % więcej niż 14,27 V")], []),
    ("1e-39", "1", "1"): ([
        (PRIMARY, "53 zw., drut cieńszy niż 0,020 mm"), (SECONDARY, "1 zw., drut cieńszy niż 0,020 mm"),
        (VOLTAGE, "3,02 V, o 202 % więcej niż 1 V"), (CLOSER, "152 zw. i 1 zw.: 1,05 V, o 5 % więcej")], [
        CLOSER_NOTE % 1 + LARGE_CORE, BELOW_ONE % ("0,33125", 1, 53),
        "Tak cienkiego drutu nie ma w szeregu: sprawdź moc i napięcie."]),
    ("3e38", "1e-6", "1"): ([
        (PRIMARY, "5,3·10⁷ zw., drut grubszy niż 5,000 mm"), (SECONDARY, "331 250 zw., drut grubszy niż 5,000 mm"),
        (VOLTAGE, "1 V, tyle, ile podano")], [
        "Tak grubego drutu nie ma w szeregu: nawiń kilka cieńszych równolegle."]),
}


def wound(answers):
    """What the page shows to wind for a calculation of BENCH, line by line."""
    rows, notes = BENCH[tuple(answers)]
    return [name + " " + line for name, line in rows] + notes


# Where a line may break that Polish typesetting does not let it: between a
# number and its unit, and after a one-letter word.
BAD_BREAK = re.compile(r"[0-9] (?:W|V|A|mm²?|cm²|zw\.|%)(?![\w.])|(?<![\w.])[zwioau] ")


def breaks_badly(text):
    """Each place in `text` where a line may break badly, with what is around it."""
    return [text[max(0, bad.start() - 20):bad.end() + 20] for bad in BAD_BREAK.finditer(text)]


# Each word of the page's text (two letters or more) that is broken across
# lines: its letters on more than one line.
BROKEN_WORDS = """
const broken = [];
const walker = document.createTreeWalker(document.querySelector("main"), NodeFilter.SHOW_TEXT);
while (walker.nextNode()) {
  const node = walker.currentNode;
  if (node.parentElement.closest("[hidden], .spoken, .error")) continue;
  for (const word of node.data.matchAll(/\\p{L}{2,}/gu)) {
    const range = document.createRange();
    range.setStart(node, word.index);
    range.setEnd(node, word.index + word[0].length);
    if (new Set([...range.getClientRects()].map((box) => Math.round(box.top))).size > 1) broken.push(word[0]);
  }
}
return broken;
"""


def words_of(pdf):
    """A printed sheet's words, from its PDF bytes, one space between each;
    a word hyphenated at a line's end (U+2010, where the engine hyphenates
    Polish) whole."""
    text = subprocess.run(["pdftotext", "-layout", "-", "-"], input=pdf, capture_output=True,
                          check=True).stdout.decode()
    return " ".join(re.sub("\u2010\\s*\n\\s*", "", text).split())


def fresh(shown):
    """Whether the page shows results for the answers in its fields: results
    of earlier answers stay, marked as stale."""
    return shown["shown"] and not shown["stale"]


def form_cases():
    """The table's cases a person can type into the form, with the three
    answers to type: at least three answers (the console uses nothing that
    follows the third), none endless, each of printable characters."""
    for case in read_cases(RUNNER):
        answers = case["in"].split()  # at the same blanks as the console
        # No more than three fields' worth can be typed: the console's bound
        # on blanks before an answer is not a form's.
        if case["repeat"] or len(answers) < 3 or len(case["in"]) > 4 * int(TEXTS["field-length"]):
            continue
        try:
            typed = [answer.decode() for answer in answers[:3]]
        except UnicodeDecodeError:
            continue
        if all(answer.isprintable() for answer in typed):
            yield case, typed


# The table's cases that no form holds, each for its reason.
CANNOT_FIT_A_FORM = {
    # control bytes, which a person cannot type into a field
    "control_bytes_and_quotes_at_1", "control_bytes_and_quotes_at_2", "control_bytes_and_quotes_at_3",
    "longest_too_long_line", "longest_not_a_number_line",
    # fewer than three answers
    "empty_input", "only_white_space", "input_ends_before_answer_2", "input_ends_before_answer_3",
    # input that never ends
    "endless_zero_bytes", "endless_digits", "endless_blank_lines",
    # more blanks before an answer than three fields hold
    "most_blanks_before_an_answer", "one_blank_too_many_before_an_answer",
}


class Results:
    """What every test of results checks."""

    def assert_results_of(self, shown, answers):
        """The page shows the results of three answers it takes, every number
        as the console writes it for the answers as the page reads them,
        with a decimal comma."""
        read = [page_reads(answer) for answer in answers]
        results = console_results(read)
        self.assertTrue(shown["shown"] and not shown["stale"], answers)
        self.assertEqual(shown["errors"], ["", "", ""], answers)
        self.assertEqual(shown["results"], [comma(number) for number in results], answers)
        numbers = worked_numbers(read, results)
        taken = [numbers[key] for key in keys("questions")]
        self.assertEqual(shown["taken"], [comma(number) for number in taken], answers)
        # What to wind is the native rules' (tested there): here, that the
        # page shows it where it should.
        said = page_says(tuple(answers))
        self.assertEqual(shown["drawn"], [" ".join(line.split()) for line in drawing(
            *(comma(number) for number in taken), [comma(number) for number in results[0:2]],
            [comma(number) for number in results[2:4]], said)], answers)
        self.assertEqual(shown["worked"], [[name, comma(numbers[name]) if name in numbers else said[name]]
                                           for name, _ in shown["worked"]], answers)


class Page(unittest.TestCase, Results):
    def setUp(self):
        # A browser of its own for each test, as WebKit's page process does
        # not always live through a whole suite.
        self.engine = ENGINES[ENGINE]()
        self.browser = self.engine.__enter__()
        self.browser.set_viewport(1280, 800)
        self.open_page()

    def tearDown(self):
        self.engine.__exit__(None, None, None)

    def open_page(self, fragment="", browser=None):
        browser = browser or self.browser
        # From the page itself, an address that differs only in its fragment
        # loads nothing: the page would still be "ready" before it read the
        # new fragment. A blank page between makes each opening a whole load.
        # It is left only once it has kept its last calculation in its
        # address, a frame after it: in Firefox, that late pushState can
        # cancel the load of the blank page, and the page's own address then
        # opens as a mere fragment, with no load to wait for.
        browser.run_async("requestAnimationFrame(() => setTimeout(arguments[0]))")
        browser.open("about:blank")
        browser.open(page_url(fragment))
        wait_until(browser, READY)

    def read(self, browser=None):
        return (browser or self.browser).run(READ_PAGE, keys("questions"))

    def open_at(self, fragment, browser=None):
        """Opens the page with `fragment` in its address and reads it."""
        self.open_page(fragment, browser)
        return self.read(browser)

    def press(self, button):
        """Presses a button from the keyboard, as a person does; Firefox's
        driver does not press buttons with keys, so there it is clicked."""
        if ENGINE == "firefox":
            self.browser.run("document.getElementById(arguments[0]).click()", button)
        else:
            self.browser.run("document.getElementById(arguments[0]).focus()", button)
            self.browser.type(Keys.ENTER)

    def address_once_kept(self, answers):
        """The page's address, once it holds `answers`: it follows them as
        soon as the results are on the screen."""
        wait_until(self.browser, "return location.hash === %s" % json.dumps(fragment(answers)))
        return self.browser.run("return location.href")

    def select_field(self, i):
        """Puts the cursor in the i-th field with its text selected, so that
        what is typed next replaces it."""
        self.browser.run("const field = document.getElementById(arguments[0]); field.focus(); field.select();",
                         field_ids()[i])

    def focused(self):
        return self.browser.run("return document.activeElement.id")

    def type_answers(self, answers):
        """Types each answer and Enter, as a person does: Enter moves on to
        the next field and, after the third, computes."""
        self.browser.run("""
            document.querySelectorAll("input").forEach((field) => { field.value = ""; });
            document.getElementById(arguments[0]).focus();""", field_ids()[0])
        for field, answer in zip(field_ids(), answers):
            self.assertEqual(self.focused(), field)
            self.browser.type(answer + Keys.ENTER)
        return self.read()

    def set_answers(self, answers):
        """Puts answers a keyboard cannot type into the fields, as a paste
        does, and asks for results."""
        self.browser.run("""
            document.querySelectorAll("input").forEach((field, i) => {
              field.value = arguments[0][i];
              field.dispatchEvent(new InputEvent("input", {inputType: "insertFromPaste"}));
            });
            document.getElementById("questions").requestSubmit();""", answers)
        return self.read()

    def check_against_console(self, answers):
        """Types three answers and checks what the page makes of them: the
        line under each field that its rules say (tested natively, word for
        word), and otherwise the results, the console's for the answers as
        the page reads them."""
        shown = self.type_answers(answers)
        said = page_says(tuple(answers))
        expected = [said["error-" + key] for key in keys("questions")]
        if any(expected):
            self.assertEqual(shown["errors"], expected, answers)
            self.assertFalse(fresh(shown), answers)
            return shown
        self.assert_results_of(shown, answers)
        return shown

    def spoken(self):
        """What a screen reader is given to read, in Chromium's accessibility
        tree: the text of every node not ignored, and the name of every
        picture, in order."""
        self.browser.cdp("Accessibility.enable")
        nodes = {node["nodeId"]: node for node in self.browser.cdp("Accessibility.getFullAXTree")["nodes"]}
        heard = []

        def read(node):
            if not node["ignored"] and node["role"]["value"] in ("StaticText", "image"):
                heard.append(node["name"]["value"])
            for child in node.get("childIds", []):
                read(nodes[child])
        read(next(node for node in nodes.values() if "parentId" not in node))
        return " ".join(heard)

    def test_every_stale_part_says_so(self):
        """Results gone stale say so where a screen reader lands on them, as
        the strike-through does not: the headings, each result and row of
        what to wind, each note and the drawing."""
        marks = """return [...document.querySelectorAll("#calculation h2, #calculation dd:not([hidden] *),"
            + " #to-wind p:has([data-value]):not([hidden]), figure")].map((part) => {
              const mark = part.querySelector(".stale-mark");
              return mark !== null && getComputedStyle(mark).display !== "none"; });"""
        self.type_answers(["100", "10", "12"])
        self.assertEqual(set(self.browser.run(marks)), {False})
        self.select_field(1)
        self.browser.type("x")
        self.assertTrue(self.read()["stale"])
        stale = self.browser.run(marks)
        self.assertGreaterEqual(len(stale), 15)
        self.assertEqual(set(stale), {True})
        # What stays true whatever the answers is neither struck nor said to be stale.
        self.assertEqual(self.browser.run("""const note = [...document.querySelectorAll("#to-wind .note")].at(-1);
            return [note.textContent.startsWith("Średnica drutu"), getComputedStyle(note).textDecorationLine,
                    note.querySelector(".stale-mark")];"""), [True, "none", None])
        if hasattr(self.browser, "cdp"):
            heard = " ".join(self.spoken().split())
            for part in ["nieaktualne: Wyniki", "nieaktualne: 0,378475", "nieaktualne: Do nawinięcia",
                         "nieaktualne: 6", "nieaktualne: Bliższa para daje", "nieaktualne: Przy 6",
                         "nieaktualne: Transformator"]:
                self.assertIn(part, heard)

    def test_names_say_their_units_in_words(self):
        """A field's name is its label and its unit as Polish speaks it ("W"
        read as a symbol would be the word "w"); so is each result's and each
        row's of what to wind. The symbols seen after the numbers are hidden
        from a screen reader, and the drawing's numbers are not read a second
        time: it is told what the drawing shows, once."""
        spoken_units = [TEXTS["spoken-unit-" + key] for key in keys("questions")]
        self.assertEqual(spoken_units, ["w watach", "w centymetrach kwadratowych", "w woltach"])
        names = [label + " " + unit for label, unit in zip(labels(), spoken_units)]
        self.assertEqual(self.browser.run("""return [...document.querySelectorAll("input")].map((field) =>
            field.labels[0].textContent);"""), names)
        self.type_answers(["100", "10", "12"])
        # Every symbol after a number in the fields, the results and what to
        # wind, and every line of the drawing, is hidden from a screen reader.
        unread = self.browser.run("""
            const texts = [];
            for (const part of document.querySelectorAll(".entry, #results dd, #to-wind dd, figure p")) {
              const walker = document.createTreeWalker(part, NodeFilter.SHOW_TEXT);
              while (walker.nextNode()) {
                const text = walker.currentNode.data.trim();
                if (/^(W|cm²|V|mm|zw\\.)$/.test(text) || part.matches("figure p"))
                  texts.push([text, walker.currentNode.parentElement.closest('[aria-hidden="true"]') !== null]);
              }
            }
            return texts;""")
        self.assertGreater(len(unread), 20)
        self.assertEqual([text for text, hidden in unread if not hidden], [])
        if not hasattr(self.browser, "cdp"):
            self.skipTest("the accessibility tree is read through Chromium's DevTools")
        for field, name in zip(field_ids(), names):
            node = self.browser.cdp("DOM.querySelector", {
                "nodeId": self.browser.cdp("DOM.getDocument")["root"]["nodeId"], "selector": "#" + field})
            tree = self.browser.cdp("Accessibility.getPartialAXTree",
                                    {"nodeId": node["nodeId"], "fetchRelatives": False})
            self.assertEqual(tree["nodes"][0]["name"]["value"], name)
        heard = " ".join(self.spoken().split())
        for said in ["Średnica drutu uzwojenia pierwotnego w milimetrach 0,378475 Średnica",
                     "Liczba zwojów uzwojenia pierwotnego 5,3 Liczba",
                     "Uzwojenie pierwotne : zwoje i drut w milimetrach 6 , drut 0,400",
                     "Napięcie z tych zwojów w woltach 26,7 , o 122 % więcej niż 12",
                     "Transformator: uzwojenie pierwotne po lewej"]:
            self.assertIn(said, heard)
        for unsaid in ["d₁", "P = 100", "0,378475 mm", "5,3 zw."]:
            self.assertNotIn(unsaid, heard)

    def test_table_cases_that_fit_a_form(self):
        """Each case of the table that a form can hold, against the console;
        the table's other cases are those listed as not fitting one."""
        typed = set()
        for case, answers in form_cases():
            typed.add(case["name"])
            with self.subTest(case=case["name"]):
                self.check_against_console(answers)
        self.assertEqual({case["name"] for case in read_cases(RUNNER)} - typed, CANNOT_FIT_A_FORM)

    def test_a_calculation_typed_with_commas(self):
        """Every number the page shows, read with its comma as the point, is
        the console's for the answers written with a point."""
        for answers in [["250,5", "12,5", "24,2"], ["12,5", ",5", "12,"], ["1,5e3", "0,25", "+24,0E-1"]]:
            with self.subTest(answers=answers):
                shown = self.type_answers(answers)
                self.assertEqual(shown["fields"], answers)
                self.assert_results_of(shown, answers)
        shown = self.type_answers(["250,5", "12,5", "24,2"])
        self.assertEqual(shown["results"][0], "0,59902")
        self.assertIn(["power", "250,5"], shown["worked"])

    def test_lines_a_person_can_act_on(self):
        """Each line stands under its field, which is marked invalid, as the
        page's rules say it (tested natively, word for word). Here what the
        browser adds: characters beyond its own 16 bits passed whole, a
        letter and its combining mark counted as the one character a person
        sees, but never more characters than were typed (a musical note that
        Unicode composes of three), no limit of the field's own on what a
        paste holds, and a field read whole or refused as too long, whatever
        its spaces."""
        longest = int(TEXTS["longest-answer"])
        too_long = "„%s…” ma ponad %d znaków."
        cases = [
            (["", "12 V", "1\U000e0041"],
             ["Podaj moc przetwornicy.", "Przekrój rdzenia: „12 V” nie jest liczbą." + HINT,
              "Napięcie uzwojenia wtórnego: „1[U+E0041]” nie jest liczbą." + HINT]),
            (["a\u0328" * longest, "a\u0328" * (longest + 1), "😀" * 300],
             ["Moc przetwornicy: „%s…” nie jest liczbą." % ("ą" * 40) + IN_WORDS % TEXTS["example-power"],
              "Przekrój rdzenia: " + too_long % ("ą" * 40, longest),
              "Napięcie uzwojenia wtórnego: " + too_long % ("😀" * 40, longest)]),
            (["100" + " " * 1025 + "W", "\U0001d160" * 100, "\U0001d160" * (longest + 1)],
             ["Moc przetwornicy: " + too_long % ("100", longest),
              "Przekrój rdzenia: „%s…” nie jest liczbą." % ("\U0001d160" * 40) + IN_WORDS % TEXTS["example-core-area"],
              "Napięcie uzwojenia wtórnego: " + too_long % ("\U0001d160" * 40, longest)]),
        ]
        for answers, lines in cases:
            with self.subTest(answers=[answer[:20] for answer in answers]):
                shown = self.set_answers(answers)
                self.assertEqual(shown["fields"], answers)
                self.assertEqual(shown["errors"], lines)
                self.assertEqual(shown["invalid"], [bool(line) for line in lines])
                self.assertFalse(fresh(shown))
        # Spaces before an answer, more than a field's part of the buffer
        # holds, are no part of it: 100 W.
        self.assert_results_of(self.set_answers([" " * 1100 + "100", "10", "12"]), ["100", "10", "12"])

    def test_only_what_can_be_computed(self):
        """Zero and negative answers are refused, and so is an answer with
        which a result would be infinite or not a number: never inf or nan."""
        positive = "wartość musi być większa od zera."
        beyond = "z\u00a0tą wartością wynik wychodzi poza zakres obliczeń."
        cases = [
            (["-100", "0", "-0"], [positive] * 3),
            (["0,0", "-1e-50", "+0e5"], [positive] * 3),
            (["1e38", "1e-40", "1e-40"], ["", beyond, beyond]),
            (["100", "1e-30", "1e30"], ["", beyond, beyond]),
            (["1e-50", "1e39", "12"], ["„1e-50” to liczba za mała do obliczeń.",
                                       "„1e39” to liczba za duża do obliczeń.", ""]),
        ]
        for answers, lines in cases:
            with self.subTest(answers=answers):
                shown = self.type_answers(answers)
                self.assertEqual(shown["errors"], [label + ": " + line if line else ""
                                                   for label, line in zip(labels(), lines)])
                self.assertFalse(fresh(shown))
        # Mending one answer so that every result is a number again takes
        # away the line of the other it was out of range with.
        self.type_answers(["100", "1e-30", "1e30"])
        self.select_field(2)
        self.browser.type("12")
        shown = self.read()
        self.assertEqual([shown["errors"], shown["invalid"]], [["", "", ""], [False, False, False]])
        self.assert_results_of(shown, ["100", "1e-30", "12"])
        # The largest answers that still give numbers.
        self.assert_results_of(self.type_answers(["3.4e38", "1e-36", "100"]), ["3.4e38", "1e-36", "100"])

    def test_random_answers(self):
        draw = random.Random(20261216)
        junk = ["+", "-", "0", "7", "12", ".", "e", "E", "e-", ",", "x", "inf", "nan", "_", "\"", " V", "W"]

        def number():
            text = draw.choice(["", "", "+", "-"]) + str(draw.randint(0, 10 ** draw.randint(0, 9)))
            if draw.random() < 0.5:
                text += draw.choice(".,") + str(draw.randint(0, 99999))
            if draw.random() < 0.3:
                text += draw.choice("eE") + draw.choice(["", "+", "-"]) + str(draw.randint(0, 45))
            return text

        def junk_or_number():
            if draw.random() < 0.75:
                return number()
            return "".join(draw.choice(junk) for _ in range(draw.randint(1, 5)))

        def blanks_around(text):
            return draw.choice(["", " "]) + text + draw.choice(["", "  "])

        # Numbers alone, which mostly give results, then numbers and junk.
        for _ in range(40):
            for answer in (number, junk_or_number):
                answers = [blanks_around(answer()) for _ in range(3)]
                with self.subTest(answers=answers):
                    self.check_against_console(answers)

    def test_lines_wait_for_the_calculation_and_results_stay(self):
        """Typing shows no new line and announces nothing: a line shows when
        results are asked for. Once shown, results follow the answers, and
        while the answers give none they stay, marked as stale."""
        self.type_answers(["100", "10", "12"])
        self.browser.run(LISTEN)
        self.select_field(1)
        self.browser.type(Keys.BACKSPACE)
        shown = self.read()
        self.assertEqual(shown["errors"], ["", "", ""])
        self.assertTrue(shown["shown"] and shown["stale"])
        self.assertEqual(shown["results"], [comma(number) for number in console_results(["100", "10", "12"])])
        for key in ["1", "e"]:
            self.browser.type(key)
            shown = self.read()
            self.assertEqual(shown["errors"], ["", "", ""])
        self.assertTrue(shown["stale"])
        self.browser.type("1")
        self.assert_results_of(self.read(), ["100", "1e1", "12"])
        self.browser.type("x")
        self.assertEqual(self.browser.run_async(ANNOUNCED), [])
        # Asked for: the line, and one announcement, which names the field
        # and says its line, as the page's rules say it.
        self.browser.type(Keys.TAB + Keys.ENTER)
        shown = self.read()
        line = "Przekrój rdzenia: „1e1x” nie jest liczbą." + HINT
        self.assertEqual(shown["errors"][1], line)
        self.assertTrue(shown["shown"] and shown["stale"])
        self.assertEqual(page_says(("100", "1e1x", "12"))["status"], "Nie obliczono. " + line)
        self.assertEqual(self.browser.run_async(ANNOUNCED), ["Nie obliczono. " + line])
        self.assertEqual(self.focused(), field_ids()[1])
        # Mending it takes its line away, and the next results announce once.
        self.browser.type(Keys.BACKSPACE)
        self.assertEqual(self.read()["errors"], ["", "", ""])
        self.browser.type(Keys.TAB + Keys.ENTER)
        self.assertEqual(self.browser.run_async(ANNOUNCED), ["Nie obliczono. " + line, "Obliczono wyniki."])
        # With more than one answer refused, the first is said with its line,
        # and the other fields by name.
        self.browser.run("window.announced = [];")
        self.type_answers(["", "12 V", "abc"])
        said = page_says(("", "12 V", "abc"))["status"]
        self.assertEqual(said, "Nie obliczono. Podaj moc przetwornicy. Do poprawienia także: „Przekrój rdzenia” "
                               "i\u00a0„Napięcie uzwojenia wtórnego”.")
        self.assertEqual(self.browser.run_async(ANNOUNCED), [said])
        self.assertEqual(self.browser.run(
            'return document.querySelectorAll(\'[role="alert"]:not(#failure), [aria-live="assertive"]\').length'), 0)

    def test_a_link_with_a_point_a_comma_or_an_escape(self):
        """Every link made so far opens the same calculation, and a link made
        now keeps a comma as a comma."""
        for link in ["#moc=100&przekroj=12.5&napiecie=12", "#moc=100&przekroj=12,5&napiecie=12",
                     "#moc=100&przekroj=12%2C5&napiecie=12"]:
            with self.subTest(link=link):
                shown = self.open_at(link)
                self.assertEqual(shown["fields"], ["100", "12.5" if "." in link else "12,5", "12"])
                self.assert_results_of(shown, ["100", "12.5", "12"])
                self.assertEqual(shown["status"], "", "a link opens without a word")
        # Spaces around an answer are not kept.
        self.type_answers([" 250,5", "12,5 ", " 24,2 "])
        self.assertTrue(self.address_once_kept(["250,5", "12,5", "24,2"]).endswith(
            "#moc=250,5&przekroj=12,5&napiecie=24,2"))

    def wound_in_view(self):
        """Waits until what to wind, its rows, is wholly in the viewport (to a
        pixel: a scroll lands on whole pixels, a layout on fractions)."""
        wait_until(self.browser, """const box = document.querySelector("#to-wind dl").getBoundingClientRect();
            return box.top >= 0 && box.bottom <= innerHeight + 1;""")

    def tap(self, selector):
        """A finger's tap on the middle of an element, brought into view."""
        point = self.browser.run("""const target = document.querySelector(arguments[0]);
            target.scrollIntoView({block: "nearest"});
            const box = target.getBoundingClientRect();
            return [box.x + box.width / 2, box.y + box.height / 2];""", selector)
        self.browser.cdp("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": point[0], "y": point[1]}]})
        self.browser.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def test_at_the_bench_with_a_phone(self):
        """Chromium as a phone: 360 by 740, touch, Polish. Each field asks for
        the number keypad, with Enter named for what it does, and nothing that
        changes what is typed; answers typed with commas give the console's
        numbers, and after a tap on "Oblicz" what to wind is in view without
        scrolling; so it is above the keypad after Enter. The working, opened
        with a tap, shows each thickness and turn count as the results do."""
        if not hasattr(self.browser, "cdp"):
            self.skipTest("a phone is emulated through Chromium's DevTools")
        self.browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.browser.cdp("Emulation.setLocaleOverride", {"locale": "pl-PL"})
        self.browser.set_viewport(360, 740)
        self.open_page()
        keypad = self.browser.run("""return [...document.querySelectorAll("input")].map((field) =>
            ["inputmode", "enterkeyhint", "autocapitalize", "autocorrect", "autocomplete", "spellcheck"]
              .map((name) => field.getAttribute(name)));""")
        no_changes = ["off", "off", "off", "false"]
        self.assertEqual(keypad, [["decimal", "next"] + no_changes] * 2 + [["decimal", "done"] + no_changes])
        self.browser.run("document.getElementById(arguments[0]).focus()", field_ids()[0])
        self.browser.type("250,5" + Keys.ENTER + "12,5" + Keys.ENTER + "24,2")
        self.tap("#questions button")
        self.wound_in_view()
        shown = self.read()
        self.assert_results_of(shown, ["250,5", "12,5", "24,2"])
        self.browser.screenshot(pathlib.Path(SHOTS) / "to-wind-360x740-phone-light-chromium.png")
        # Above the keypad, after Enter on the last answer.
        self.browser.set_viewport(360, 400)
        self.type_answers(["100", "10", "12"])
        self.wound_in_view()
        self.browser.screenshot(pathlib.Path(SHOTS) / "to-wind-360x400-keypad-light-chromium.png")
        shown = self.type_answers(["250,5", "12,5", "24,2"])
        self.tap("#working summary")
        wait_until(self.browser, 'return document.getElementById("working").open')
        in_working = [[name, text] for name, text in shown["worked"] if name in keys("results")]
        self.assertEqual({name for name, _ in in_working}, set(keys("results")))
        results = dict(zip(keys("results"), shown["results"]))
        self.assertEqual(in_working, [[name, results[name]] for name, _ in in_working])
        self.browser.screenshot(pathlib.Path(SHOTS) / "working-360x400-phone-light-chromium.png")
        # Where the clipboard is refused, a touch screen is told how to copy.
        self.copied_by_hand()
        self.assertTrue(self.browser.run('return document.getElementById("done").textContent')
                        .endswith("przytrzymaj go palcem i\u00a0wybierz „Kopiuj”."))

    def test_the_working_step_by_step(self):
        """The worked example's working, line by line, as a person reads it."""
        self.type_answers(["100", "10", "12"])
        self.browser.run('document.getElementById("working").open = true')
        lines = self.browser.run("""return [...document.querySelectorAll("#working h2, #working li")]
            .map((line) => line.innerText.replace(/\\s+/g, " ").trim());""")
        # Each constant with its unit and its role; the wire's cross-section
        # is q, not to be taken for amperes.
        self.assertEqual(lines, [
            "Uzwojenie pierwotne",
            "Prąd (z mocy × 0,9): I₁ = P × 0,9 ÷ U₁ = 100 W × 0,9 ÷ 160 V = 0,5625 A",
            "Przekrój drutu, przy gęstości prądu 5 A/mm²: q₁ = I₁ ÷ 5 A/mm² = 0,5625 A ÷ 5 A/mm² = 0,1125 mm²",
            "Średnica drutu, z π = 3,1415: d₁ = √(4 × q₁ ÷ 3,1415) = √(4 × 0,1125 mm² ÷ 3,1415) = 0,378475 mm",
            "Liczba zwojów, ze stałą 53 zw.·cm²: z₁ = 53 zw.·cm² ÷ S = 53 zw.·cm² ÷ 10 cm² = 5,3 zw.",
            "Do nawinięcia, w górę do całych: z₁ = 5,3 zw. → 6 zw.",
            "Uzwojenie wtórne",
            "Prąd (z mocy × 0,9): I₂ = P × 0,9 ÷ U₂ = 100 W × 0,9 ÷ 12 V = 7,5 A",
            "Przekrój drutu, przy gęstości prądu 5 A/mm²: q₂ = I₂ ÷ 5 A/mm² = 7,5 A ÷ 5 A/mm² = 1,5 mm²",
            "Średnica drutu, z π = 3,1415: d₂ = √(4 × q₂ ÷ 3,1415) = √(4 × 1,5 mm² ÷ 3,1415) = 1,382 mm",
            "Liczba zwojów: z₂ = z₁ ÷ (U₁ ÷ U₂) = 5,3 zw. ÷ (160 V ÷ 12 V) = 5,3 zw. ÷ 13,3333 = 0,3975 zw.",
            # The secondary's whole turns from the primary's whole turns, and
            # the voltage they give.
            "Do nawinięcia, z całych zwojów pierwotnego, w górę do całych: z₂ = 6 zw. × 12 V ÷ 160 V = 0,45 → 1 zw.",
            "Napięcie, jakie dają: U = 160 V × 1 zw. ÷ 6 zw. = 26,7 V",
        ])
        # Reached from the keyboard: the next stop after the button, opened with Enter.
        self.browser.run('document.getElementById("working").open = false;'
                         ' document.querySelector("#questions button").focus();')
        self.browser.type(Keys.TAB)
        self.assertEqual(self.browser.run("return document.activeElement.textContent"), "Jak to policzono")
        if ENGINE == "firefox":
            self.skipTest("Firefox's driver does not press a summary with keys")
        self.browser.type(Keys.ENTER)
        wait_until(self.browser, 'return document.getElementById("working").open')

    def test_nothing_is_shown_before_the_first_results(self):
        shown = self.read()
        self.assertFalse(shown["shown"])
        self.assertEqual(shown["status"], "")
        self.assertEqual(self.browser.run("return location.hash"), "")

    def test_a_link_keeps_the_calculation_shown(self):
        """After results the address holds the answers of the calculation
        shown; opened in a new browser, it shows the same, and says nothing of
        it, as no button was pressed. An answer typed since that gives no
        results leaves it as it is, so that a link shared from the browser's
        own menu is what is on the screen, as "Udostępnij link" gives."""
        for answers in [["100", "10", "12"], ["12,5", "10", "1 000"]]:
            with self.subTest(answers=answers):
                shown = self.type_answers(answers)
                link = self.address_once_kept(answers)
                with ENGINES[ENGINE]() as other:
                    other.set_viewport(1280, 800)
                    opened = self.open_at(link[link.index("#"):], other)
                self.assertEqual(opened.pop("status"), "")
                del shown["status"]
                self.assertEqual(opened, shown)
        self.assertTrue(link.endswith("#moc=12,5&przekroj=10&napiecie=1%20000"), link)
        # "300" edited to "300a": the address keeps the calculation for 300.
        self.type_answers(["300", "10", "12"])
        kept = self.address_once_kept(["300", "10", "12"])
        self.select_field(0)
        self.browser.type("300a")
        self.assertTrue(self.read()["stale"])
        time.sleep(0.3)
        self.assertEqual(self.browser.run("return location.href"), kept)
        # Refused when asked for, too.
        self.browser.type(Keys.TAB + Keys.TAB + Keys.ENTER)
        self.assertTrue(self.read()["errors"][0])
        time.sleep(0.3)
        self.assertEqual(self.browser.run("return location.href"), kept)

    def test_back_and_forward_move_between_calculations(self):
        self.type_answers(["100", "10", "12"])
        self.address_once_kept(["100", "10", "12"])
        entries = self.browser.run("return history.length")
        self.browser.run("document.getElementById(arguments[0]).focus()", field_ids()[2])
        for key in [Keys.BACKSPACE, Keys.BACKSPACE, "2", "4"]:
            self.browser.type(key)
            time.sleep(0.1)
        # The address follows each change, in one new entry for them all.
        self.address_once_kept(["100", "10", "24"])
        self.assertEqual(self.browser.run("return history.length"), entries + 1)
        self.browser.type(Keys.ENTER)
        time.sleep(0.2)
        self.assertEqual(self.browser.run("return history.length"), entries + 1)
        for move, voltage in [("back", "12"), ("forward", "24")]:
            self.browser.run("history.%s()" % move)
            wait_until(self.browser, 'return document.getElementById("%s").value === "%s"'
                       % (field_ids()[2], voltage))
            self.assert_results_of(self.read(), ["100", "10", voltage])

    def test_a_damaged_link_is_said_to_be_damaged(self):
        """Markup, a megabyte, escapes that do not decode, a NUL, names
        unknown or repeated: each field holds what could be read, as text,
        the page says the link is damaged where it is, and computes after."""
        damaged = "Link jest uszkodzony: w\u00a0polach jest to, co dało się z\u00a0niego odczytać."
        megabyte = "7" * 1000000  # Firefox takes no address over 2^20 characters
        cases = [
            ("#moc=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&przekroj=10&napiecie=12",
             ["<img src=x onerror=alert(1)>", "10", "12"], ""),
            ("#moc=" + megabyte + "&przekroj=10&napiecie=12", ["7" * 257, "", ""], damaged),
            ("#moc=%E0%A4%A&przekroj=%%&napiecie=12", ["%E0%A4%A", "%%", "12"], damaged),
            ("#moc=1%002&przekroj=10&napiecie=12", ["1\x002", "10", "12"], ""),
            ("#<script>alert(1)</script>", ["", "", ""], "Link jest uszkodzony: nie dało się z\u00a0niego nic odczytać."),
            ("#mocX&przekroj=10&napiecie=12&moc=5", ["5", "10", "12"], damaged),
            ("#moc=100&przekroj=10&napiecie=12&przekroj=20&inne=1", ["100", "10", "12"], damaged),
            ("#moc=" + "1" * 256 + "%F0%9F%98%80&przekroj=10&napiecie=12", ["1" * 256 + "😀", "10", "12"], ""),
            ("#moc=" + "%F0%9F%98%80" * 300, ["😀" * 257, "", ""], damaged),
            ("#moc=%F0%9F%98&przekroj=%ED%A0%BD&napiecie=12", ["%F0%9F%98", "%ED%A0%BD", "12"], damaged),
            # Empty entries are nothing, not damage.
            ("#moc=100&&przekroj=10&napiecie=12&", ["100", "10", "12"], ""),
        ]
        for link, fields, status in cases:
            with self.subTest(link=link[:60]):
                shown = self.open_at(link)
                self.assertEqual(shown["fields"], fields)
                self.assertEqual(self.browser.run("return document.querySelectorAll('img').length"), 0)
                # A link that is not damaged opens without a word; a damaged
                # one says so first, before what came of the calculation.
                if status and any(fields):
                    self.assertEqual(shown["status"][:len(status) + 1], status + " ")
                else:
                    self.assertEqual(shown["status"], status)
                self.assertEqual(self.browser.run('return document.getElementById("failure").textContent'), "")
                self.assert_results_of(self.type_answers(["500", "25", "24"]), ["500", "25", "24"])
        # An address emptied of its fragment is the page as first opened.
        self.browser.run('location.hash = ""')
        wait_until(self.browser, 'return document.getElementById("calculation").hidden')
        shown = self.read()
        self.assertEqual([shown["fields"], shown["errors"], shown["status"]], [["", "", ""], ["", "", ""], ""])

    def test_any_address_opens_the_page(self):
        """Generated addresses: random bytes, escapes broken and whole, halves
        of surrogate pairs, at and around the cut of a field and of the whole
        address, and kilobytes of emoji, opened afresh or arriving by
        hashchange. Each time the page becomes ready and still computes."""
        draw = random.Random(20261217 + len(ENGINE))
        longest = int(TEXTS["field-length"])
        pieces = [lambda: "%%%02X" % draw.randrange(256), lambda: "%", lambda: "%G1", lambda: "%E2%82",
                  lambda: "%ED%A0%BD", lambda: "%F0%9F%98%80", lambda: "😀", lambda: "ą", lambda: "&",
                  lambda: "=", lambda: "#", lambda: "%00", lambda: draw.choice(link_names()) + "=",
                  lambda: "x=", lambda: str(draw.randrange(1000)), lambda: ",", lambda: "%2C", lambda: " "]

        def answer():
            kind = draw.random()
            if kind < 0.3:  # at and around the cut of a field
                return "1" * (longest - 1 - draw.randrange(3)) + draw.choice(["%F0%9F%98%80", "😀", "ą", "%C4"])
            if kind < 0.4:  # kilobytes
                return draw.choice(["%F0%9F%98%80", "😀", "ą", "7"]) * draw.randrange(1000, 3000)
            return "".join(draw.choice(pieces)() for _ in range(draw.randrange(12)))

        runs = 40 if ENGINE == "chromium" else 16
        for run in range(runs):
            address = "#" + "&".join(draw.choice(link_names() + ["x"]) + "=" + answer()
                                      for _ in range(draw.randrange(5)))
            with self.subTest(address=address[:80]):
                if run % 2 == 0:
                    self.open_page(address)
                else:
                    self.browser.run("location.hash = arguments[0]", address)
                    time.sleep(0.1)
                wait_until(self.browser, READY)
                self.assertEqual(self.browser.run('return document.getElementById("failure").textContent'), "")
                self.assert_results_of(self.type_answers(["500", "25", "24"]), ["500", "25", "24"])

    def copied_by_hand(self, button="copy"):
        """Where the browser refuses the page the clipboard, what a press of
        `button` selects for copying by hand: the text, where its selection
        starts and ends, and what has the focus."""
        self.browser.run("navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));")
        self.press(button)
        return wait_until(self.browser, """
            const text = document.getElementById("copy-text");
            return !text.hidden && [text.value, text.selectionStart, text.selectionEnd,
                                    document.activeElement.id];""")

    def copied(self, answers):
        """The text the page copies of a calculation of BENCH, a line each:
        the page's title, the answers as taken and the results with their
        units, what to wind and every line under it as the page shows them,
        and what the page assumes, in one line. Each line's spaces, no-break
        ones too, as one space."""
        read = [page_reads(answer) for answer in answers]
        results = [comma(number) for number in console_results(read)]
        numbers = worked_numbers(read, console_results(read))
        taken = [comma(numbers[key]) for key in keys("questions")]
        units = [TEXTS["unit-" + key] for key in keys("questions")]
        names = ["Średnica drutu uzwojenia pierwotnego", "Średnica drutu uzwojenia wtórnego",
                 "Liczba zwojów uzwojenia pierwotnego", "Liczba zwojów uzwojenia wtórnego"]
        rows, notes = BENCH[tuple(answers)]
        under = self.browser.run(SEEN + """return [...document.querySelectorAll("#to-wind p")]
            .filter((line) => !line.hidden).map(seen);""")
        for note in notes:
            self.assertIn(note, under)
        lines = ([TITLE] + ["%s: %s %s" % each for each in zip(labels(), taken, units)]
                 + ["%s: %s %s" % each for each in zip(names, results, ["mm", "mm", "zw.", "zw."])]
                 + ["Do nawinięcia:"] + ["%s: %s" % row for row in rows] + under + [assumed()])
        return [" ".join(line.split()) for line in lines]

    def test_copy_gives_the_answers_and_results_with_their_units(self):
        """For a post: the title, the answers, results and what to wind with
        their units, the assumptions last; a number keeps its unit and a
        one-letter word the word after it on their line, as on the page."""
        self.type_answers(["500", "25,0", "24"])
        copied = self.copied(["500", "25,0", "24"])
        if hasattr(self.browser, "cdp"):  # a driver that can let the page use the clipboard
            self.browser.cdp("Browser.grantPermissions",
                             {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            self.press("copy")
            wait_until(self.browser, 'return document.getElementById("done").textContent')
            text = self.browser.run_async("navigator.clipboard.readText().then(arguments[0])")
            self.assertEqual([" ".join(line.split()) for line in text.split("\n")], copied)
            self.assertEqual(breaks_badly(text), [])
        # Where the browser refuses the clipboard, the text is selected for copying by hand.
        text, start, end, focused = self.copied_by_hand()
        self.assertEqual([" ".join(line.split()) for line in text.split("\n")], copied)
        self.assertEqual([start, end, focused], [0, len(text), "copy-text"])
        self.assertTrue(self.browser.run('return document.getElementById("done").textContent')
                        .endswith("skopiuj go klawiszami Ctrl+C."))

    def printed_words(self):
        """The printed sheet's words, where this engine's driver can print."""
        pdf = self.browser.print_pdf()
        return None if pdf is None else words_of(pdf)

    def test_at_the_bench_what_to_wind(self):
        """Before any answer, the page says what it assumes. For each bench
        calculation it shows, copies and prints the console's numbers, its
        powers of ten as a Polish reader writes them, and what to wind: whole
        turns, wires from the series, and a plain line where there is none or
        less than a turn would do."""
        self.assertEqual(" ".join(self.browser.run(
            'return document.getElementById("assumptions").innerText').split()), assumptions())
        for answers in BENCH:
            with self.subTest(answers=answers):
                shown = self.type_answers(list(answers))
                self.assert_results_of(shown, list(answers))
                self.assertEqual(shown["wound"], wound(answers))
                self.assertEqual([" ".join(line.split()) for line in self.copied_by_hand()[0].split("\n")],
                                 self.copied(list(answers)))
                words = self.printed_words()
                if words is not None:  # WebKitGTK's driver cannot print
                    for line in [assumed(), "Do nawinięcia", "Emalia nie izoluje od sieci"] + wound(answers):
                        self.assertIn(line, words)
                    for hidden in ["cieńszy niż", "grubszy niż", "mniej niż jeden zwój"]:
                        self.assertEqual(hidden in words, any(hidden in line for line in wound(answers)))

    def test_only_a_press_of_the_button_is_announced(self):
        """Results and the answers as taken are no live regions: typing, which
        the results follow, announces nothing, and each press of the compute
        button announces once."""
        self.browser.run(LISTEN)
        self.type_answers(["100", "10", "12"])
        self.assertEqual(self.browser.run_async(ANNOUNCED), ["Obliczono wyniki."])
        self.browser.type(Keys.BACKSPACE + "5")
        self.assertFalse(self.read()["stale"])
        self.assertEqual(self.browser.run_async(ANNOUNCED), ["Obliczono wyniki."])
        self.browser.type(Keys.ENTER)
        self.assertEqual(self.browser.run_async(ANNOUNCED), ["Obliczono wyniki."] * 2)
        self.assertEqual(self.browser.run("return document.querySelectorAll('output, [aria-live]').length"), 0)

    def test_at_320_pixels_with_text_at_200_percent(self):
        """A phone's narrowest page with the browser's text made twice as
        large: nothing scrolls sideways, no word of the page's is broken
        across lines (with hyphenation off, which only engines with Polish
        dictionaries do), no number parts from its unit and no one-letter word
        from the next, the drawing's labels grow with the text, and every
        button and the working's toggle stay at least 44 pixels each way;
        stale results strike out the drawing's and the notes too."""
        label = 'return parseFloat(getComputedStyle(document.querySelector("figure p")).fontSize)'
        touch = """return [...document.querySelectorAll("button, summary")].map((target) => {
            const box = target.getBoundingClientRect();
            return [target.textContent, Math.round(box.width), Math.round(box.height)]; });"""
        self.assertEqual(self.browser.run("""return [document.documentElement.lang,
            getComputedStyle(document.querySelector("main")).hyphens]"""), ["pl", "auto"])
        self.type_answers(["3e38", "1e-6", "1"])
        normal = self.browser.run(label)
        for name, width, height in self.browser.run(touch):
            self.assertGreaterEqual(min(width, height), 44, name)
        try:
            self.browser.set_viewport(320, 640)
            self.browser.run('document.documentElement.style.fontSize = "200%";'
                             ' document.querySelector("main").style.hyphens = "manual";'
                             ' document.getElementById("working").open = true;')
            self.assertEqual(self.browser.run(label), 2 * normal)
            for answers in [["100", "10", "12"], ["1e-39", "1", "1"], ["500", "0,001", "24"],
                            ["3e38", "1e-6", "1"], ["12v", "abc", "-1"], ["1e-39", "12 V", "😀" * 41]]:
                with self.subTest(answers=answers):
                    self.set_answers(answers)
                    self.assertLessEqual(self.browser.run("return document.documentElement.scrollWidth"),
                                         self.browser.run("return innerWidth"))
                    self.assertEqual(self.browser.run(BROKEN_WORDS), [])
                    if " " not in "".join(answers):  # a space typed is quoted as typed
                        self.assertEqual(breaks_badly(self.browser.run(
                            SEEN + 'return typeset(document.querySelector("main"));')), [])
            for name, width, height in self.browser.run(touch):
                self.assertGreaterEqual(min(width, height), 44, name)
            self.assertTrue(self.read()["stale"])
            for part in ["figure p", "#to-wind .note"]:
                self.assertIn("line-through", self.browser.run(
                    "return getComputedStyle(document.querySelector(arguments[0])).textDecorationLine", part))
            self.browser.run('document.querySelector("main").style.hyphens = ""; scrollTo(0, 0)')
            shown = self.browser.run("return [innerWidth, innerHeight]")
            self.browser.screenshot(pathlib.Path(SHOTS) / ("text-200-%dx%d-%s.png" % (shown[0], shown[1], ENGINE)))
            self.set_answers(["100", "10", "12"])
            self.browser.run('document.getElementById("to-wind").scrollIntoView()')
            self.browser.screenshot(pathlib.Path(SHOTS) / ("text-200-to-wind-%dx%d-%s.png" % (*shown, ENGINE)))
        finally:
            self.browser.run('document.documentElement.style.fontSize = ""')
            self.browser.set_viewport(1280, 800)

    def test_share_from_a_file_gives_what_the_sheet_says(self):
        """Opened as a file, the page has no address anyone else can open: it
        gives the part after "#", with the line that says where to add it,
        for the calculation shown, not for an answer typed since."""
        self.type_answers(["100", "10", "12,5"])
        self.address_once_kept(["100", "10", "12,5"])
        self.select_field(2)
        self.browser.type("x")
        self.assertTrue(self.read()["stale"])
        self.browser.run("navigator.share = () => Promise.reject(new Error('not for a file'));")
        self.assertEqual(
            self.copied_by_hand("share")[0],
            "Aby wrócić do tego obliczenia, otwórz w\u00a0przeglądarce plik winding_calculator.html i\u00a0dopisz "
            "na końcu jego adresu: #moc=100&przekroj=10&napiecie=12,5")

    def test_prints_on_one_a4_sheet_in_black_on_white(self):
        if not hasattr(self.browser, "cdp"):
            self.skipTest("printed to PDF through Chromium's DevTools")
        self.browser.set_color_scheme("dark")
        try:
            self.type_answers(["100", "1e1", "12.0"])
            printed = self.browser.print_pdf()
        finally:
            self.browser.set_color_scheme("light")
        pdf = pathlib.Path(SHOTS) / "printed-a4-chromium.pdf"
        pdf.write_bytes(printed)
        info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r"Pages:\s+1\n")
        self.assertRegex(info, r"Page size:.*\(A4\)")
        words = words_of(printed)
        # The answers as the calculation took them, each with its unit.
        answers = ["Moc przetwornicy 100 W", "Przekrój rdzenia 10 cm²", "Napięcie uzwojenia wtórnego 12 V"]
        results = ["Średnica drutu uzwojenia pierwotnego 0,378475 mm", "Średnica drutu uzwojenia wtórnego 1,382 mm",
                   "Liczba zwojów uzwojenia pierwotnego 5,3 zw.", "Liczba zwojów uzwojenia wtórnego 0,3975 zw."]
        # What the page assumes, in one line, and what to wind, with the
        # wire's bare copper and the insulation from the mains.
        assumed_and_wound = [assumed(), "Do nawinięcia"] + wound(("100", "10", "12")) + [
            "Średnica drutu to średnica gołej miedzi, bez emalii", "Emalia nie izoluje od sieci"]
        drawn = drawing("100", "10", "12", ["0,378475", "1,382"], ["5,3", "0,3975"], page_says(("100", "1e1", "12.0")))
        # The working, closed on the screen, and the link to add to the page's address.
        working = ["Jak to policzono", "Uzwojenie pierwotne", "= 100 W × 0,9 ÷ 160 V", "= 0,5625 A",
                   "= √(4 × 1,5 mm² ÷ 3,1415)", "= 5,3 zw. ÷ 13,3333", "Uzwojenie wtórne"]
        link = ["Aby wrócić do tego obliczenia, otwórz w przeglądarce plik winding_calculator.html i dopisz na końcu "
                "jego adresu: #moc=100&przekroj=1e1&napiecie=12.0"]
        for shown in [TITLE] + answers + results + assumed_and_wound + drawn + working + link:
            self.assertIn(shown, words)
        self.assertTrue(words.endswith(link[0]), words[-200:])
        for hidden in ["Oblicz", "Kopiuj", "Drukuj", "Obliczono", "Link do tego obliczenia", "1e1", "12.0",
                       "w milimetrach", "nieaktualne"]:
            self.assertNotRegex(words, r"(^|\s)%s\b" % hidden)
        # With an answer refused since, the sheet is still the calculation
        # shown: its answers, results and link, and no line of the refusal.
        self.browser.run("document.getElementById(arguments[0]).focus()", field_ids()[2])
        self.browser.type(" V" + Keys.ENTER)
        self.assertTrue(self.read()["stale"])
        again = self.printed_words()
        for shown in answers + results + assumed_and_wound + drawn + link:
            self.assertIn(shown, again)
        for hidden in ["nie jest liczbą", "Nie obliczono", "wcześniejszych"]:
            self.assertNotIn(hidden, again)
        # A picture of the sheet, for people to look at; every pixel grey.
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", str(pdf), str(pdf.with_suffix(""))],
                       check=True)
        pixels = subprocess.run(["pdftoppm", "-r", "30", "-singlefile", str(pdf)],
                                capture_output=True, check=True).stdout
        body = pixels.split(b"\n", 3)[3]  # after P6, the size and the maximum
        colours = {tuple(body[i:i + 3]) for i in range(0, len(body), 3)}
        self.assertLessEqual(max(max(c) - min(c) for c in colours), 8)

    def test_without_webassembly_it_says_it_cannot_start(self):
        if not hasattr(self.browser, "cdp"):
            self.skipTest("needs a script to run before the page's own")
        self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        self.browser.open(page_url())
        failure = wait_until(self.browser, """
            const failure = document.getElementById("failure");
            return failure.textContent && [failure.getAttribute("role"), failure.textContent];""")
        self.assertEqual(failure[0], "alert")
        self.assertIn("nie może się uruchomić", failure[1])
        self.assertIn("WebAssembly", failure[1])
        self.assertTrue(self.browser.run('return document.getElementById("answers").disabled'))
        self.assertFalse(self.browser.run("return document.body.dataset.ready"))
        # The questions are still there to read: the page carries them from its start.
        self.assertEqual(self.browser.run(
            SEEN + 'return [...document.querySelectorAll("label")].map(seen)'), labels())

    def test_a_fault_while_starting_is_not_blamed_on_webassembly(self):
        if not hasattr(self.browser, "cdp"):
            self.skipTest("needs a script to run before the page's own")
        # The page's last step of starting, enabling the form, fails.
        self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(HTMLFieldSetElement.prototype, "disabled", {
              set() { throw new Error("usterka przy starcie"); }, configurable: true});"""})
        self.browser.open(page_url())
        failure = wait_until(self.browser, 'return document.getElementById("failure").textContent')
        self.assertIn("Coś poszło nie tak", failure)
        self.assertNotIn("WebAssembly", failure)
        logged = [entry["message"] for entry in self.browser.console_errors()]
        self.assertTrue(any("usterka przy starcie" in message for message in logged), logged)

    def test_only_its_own_scripts_run(self):
        """The Content-Security-Policy names each inline script of the page by
        its hash and allows no other: a script added to the page does not run.
        (The module's bytes stand in a script element too, which is data, not
        a script that runs.)"""
        policy = self.browser.run("""return document.querySelector(
            'meta[http-equiv="Content-Security-Policy"]').content""")
        sources = next(part for part in policy.split(";") if part.strip().startswith("script-src")).split()
        scripts = self.browser.run("return [...document.scripts].filter((script) => !script.type).length")
        self.assertEqual(len([source for source in sources if source.startswith("'sha256-")]), scripts)
        self.assertNotIn("'unsafe-inline'", sources)
        self.browser.run("""const added = document.createElement("script");
            added.textContent = "window.added = true;";
            document.body.append(added);""")
        self.assertFalse(self.browser.run("return window.added === true"))
        self.assert_results_of(self.type_answers(["100", "10", "12"]), ["100", "10", "12"])

    def test_the_calculator_imports_nothing(self):
        """The module runs on the browser's WebAssembly alone: the page gives it
        nothing, and it gives the page its memory and the functions it calls."""
        imports, exports = self.browser.run("""
            const module = new WebAssembly.Module(Uint8Array.from(
              document.getElementById("calculator").textContent.match(/../g), (byte) => parseInt(byte, 16)));
            return [WebAssembly.Module.imports(module), WebAssembly.Module.exports(module).map((e) => e.name)];""")
        self.assertEqual(imports, [])
        self.assertLessEqual({"memory", "winding_fields", "winding_field_bytes", "winding_calculate",
                              "winding_named_texts"}, set(exports))

    def test_button_computes_from_the_keyboard(self):
        self.browser.run("document.getElementById(arguments[0]).focus()", field_ids()[0])
        self.browser.type("500" + Keys.TAB + "25" + Keys.TAB + "24" + Keys.TAB)
        self.assertEqual(self.browser.run("return document.activeElement.textContent"), "Oblicz")
        if ENGINE == "firefox":
            # Its remote agent delivers the key events but not a button's
            # default action on them, as Firefox itself does for a person.
            self.skipTest("Firefox's driver does not press buttons with keys")
        self.browser.type(" ")
        # A button acts on the key's release, which some engines handle a task later.
        wait_until(self.browser, 'return !document.getElementById("calculation").hidden')
        self.assert_results_of(self.read(), ["500", "25", "24"])

    def test_pasted_megabyte_is_too_long(self):
        self.type_answers(["100", "10", "12"])
        pasted = "7" * (1 << 20)
        milliseconds = self.browser.run("""
            const field = document.getElementById(arguments[1]);
            const started = performance.now();
            field.value = arguments[0];
            field.dispatchEvent(new InputEvent("input", {inputType: "insertFromPaste"}));
            document.getElementById("questions").requestSubmit();
            return performance.now() - started;
        """, pasted, field_ids()[0])
        shown = self.read()
        print("\n%s took %.0f ms over a pasted megabyte" % (ENGINE, milliseconds))
        self.assertEqual(shown["errors"][0], "Moc przetwornicy: „%s…” ma ponad %s znaków."
                         % ("7" * 40, TEXTS["longest-answer"]))
        self.assertTrue(shown["stale"])

    def test_opened_from_a_file_it_reports_no_error(self):
        if not hasattr(self.browser, "console_errors"):
            self.skipTest("this driver does not show the page's console")
        self.type_answers(["100", "10", "12"])
        self.assertEqual(self.browser.console_errors(), [])
        self.assertFalse(self.browser.run("return navigator.serviceWorker?.controller ?? null"))

    def test_nothing_is_loaded_from_elsewhere(self):
        loaded = self.browser.run(
            "return performance.getEntriesByType('resource').map((entry) => entry.name)")
        self.assertEqual([name for name in loaded if not name.startswith("data:")], [])
        linked = self.browser.run(
            "return [...document.querySelectorAll('[src], [href]')].map((e) => e.outerHTML)")
        self.assertEqual(linked, [])

    def test_no_accessibility_violations(self):
        """axe-core at WCAG 2.2 A and AA: the empty form, refused answers,
        results, the working open, stale results and text to copy by hand, at
        phone and desktop size, in light and dark colours."""
        if ENGINE != "chromium":
            self.skipTest("checked in Chromium, which can show both colour schemes")
        self.assertTrue(AXE.exists(), "axe-core is not installed: npm ci --prefix tests")
        states = {"empty form": None, "refused answers": ["12,5x", "", "-1"],
                  "results and the drawing": ["100", "10", "12"],
                  "the working open": ["100", "10", "12"], "stale results": ["100", "10", "12"]}
        try:
            for width, height in [(360, 640), (1280, 800)]:
                self.browser.set_viewport(width, height)
                for scheme in ["light", "dark"]:
                    self.browser.set_color_scheme(scheme)
                    for state, answers in states.items():
                        self.open_page()
                        if answers:
                            self.type_answers(answers)
                        if state == "the working open":
                            self.browser.run('document.getElementById("working").open = true')
                        if state == "stale results":
                            self.browser.type(Keys.BACKSPACE * 2 + "x" + Keys.ENTER)
                        if state == "results and the drawing" and scheme == "dark":
                            # and the results selected for copying by hand
                            self.browser.run("navigator.clipboard.writeText = () => Promise.reject();"
                                             ' document.getElementById("copy").click();')
                            wait_until(self.browser, 'return !document.getElementById("copy-text").hidden')
                        with self.subTest(size=(width, height), scheme=scheme, state=state):
                            self.browser.run(AXE.read_text())
                            self.assertEqual(self.browser.run_async(RUN_AXE), [])
        finally:
            self.browser.set_color_scheme("light")
            self.browser.set_viewport(1280, 800)

    def test_screenshots_at_phone_and_desktop_width(self):
        try:
            for (width, height), scheme in itertools.product([(360, 640), (1280, 800)], ["light", "dark"]):
                if not self.browser.set_color_scheme(scheme):
                    continue
                self.browser.set_viewport(width, height)
                self.type_answers(["100", "10", "12"])
                self.assertLessEqual(self.browser.run("return document.documentElement.scrollWidth"),
                                     self.browser.run("return innerWidth"))
                # Named by the size laid out: WebKit's window cannot be as narrow as a phone.
                shown = self.browser.run("return [innerWidth, innerHeight]")
                shot = "%%s-%dx%d-%s-%s.png" % (shown[0], shown[1], scheme, ENGINE)
                self.browser.screenshot(pathlib.Path(SHOTS) / (shot % "results"))
                self.browser.run('document.getElementById("actions").scrollIntoView({block: "end"})')
                self.browser.screenshot(pathlib.Path(SHOTS) / (shot % "drawing"))
                self.browser.run('const working = document.getElementById("working");'
                                 ' working.open = true; working.scrollIntoView();')
                self.assertLessEqual(self.browser.run("return document.documentElement.scrollWidth"),
                                     self.browser.run("return innerWidth"))
                self.browser.screenshot(pathlib.Path(SHOTS) / (shot % "working"))
                self.browser.run('document.getElementById("working").open = false; scrollTo(0, 0)')
                self.browser.run("document.getElementById(arguments[0]).focus()", field_ids()[1])
                self.browser.type(Keys.BACKSPACE + " V" + Keys.TAB + Keys.ENTER)
                self.browser.run("scrollTo(0, 0)")
                self.browser.screenshot(pathlib.Path(SHOTS) / (shot % "stale"))
                self.type_answers(["-100", "12 V", ""])
                self.browser.screenshot(pathlib.Path(SHOTS) / (shot % "errors"))
        finally:
            self.browser.set_color_scheme("light")
            self.browser.set_viewport(1280, 800)


class Server:
    """A static web server for a folder, on 127.0.0.1, started and stopped
    at will; it keeps its port, so the page keeps its origin, and notes the
    path of every request."""

    def __init__(self, folder):
        self.requested = []
        self.handler = functools.partial(Quiet, self.requested, directory=str(folder))
        self.port = 0
        self.httpd = None

    def start(self):
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), self.handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.httpd = None


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def __init__(self, requested, *args, **kwargs):
        self.requested = requested
        super().__init__(*args, **kwargs)

    def do_GET(self):
        self.requested.append(self.path)
        super().do_GET()

    def log_message(self, *args):
        pass


# Waits for the service worker to control the page, then lists the caches.
CONTROLLED = """
const done = arguments[arguments.length - 1];
const check = () => navigator.serviceWorker.controller
  ? caches.keys().then(done) : setTimeout(check, 50);
check();
"""


# Another app on the same origin, which keeps a cache of its own.
OTHER_APP = """<!doctype html><title>inna aplikacja</title><script>
caches.open("inna-aplikacja").then((cache) => cache.put("dane", new Response("dane")))
  .then(() => { document.title = "zapisane"; });
</script>"""


class Hosted(unittest.TestCase, Results):
    """The site folder on a web server, as a phone at the bench opens it: in
    a folder of its own, as on a host that serves other apps beside it."""

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        shutil.copytree(SITE, self.folder / "uzwojenia")
        self.server = Server(self.folder)
        self.server.start()
        self.engine = ENGINES[ENGINE]()
        self.browser = self.engine.__enter__()
        self.origin = "http://127.0.0.1:%d/" % self.server.port
        self.url = self.origin + "uzwojenia/"

    def tearDown(self):
        self.engine.__exit__(None, None, None)
        if self.server.httpd:
            self.server.stop()
        shutil.rmtree(self.folder)

    def open(self, until=READY, url=None):
        """Opens the site, waits for `until` and for the service worker to
        control the page, and returns the names of the caches."""
        self.browser.open(url or self.url)
        wait_until(self.browser, until, 20)
        return self.browser.run_async(CONTROLLED)

    def check_results_for(self, answers):
        self.browser.run("document.getElementById(arguments[0]).focus()", field_ids()[0])
        self.browser.type("".join(answer + Keys.ENTER for answer in answers))
        self.assert_results_of(self.browser.run(READ_PAGE, keys("questions")), answers)

    def test_installable_with_a_valid_manifest(self):
        if ENGINE != "chromium":
            self.skipTest("only Chromium's driver reports installability")
        self.open()
        manifest = self.browser.cdp("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        self.assertIn('"display": "standalone"', manifest["data"])
        installability = self.browser.cdp("Page.getInstallabilityErrors")
        self.assertEqual(installability["installabilityErrors"], [])

    def test_works_offline_after_the_first_visit(self):
        self.open()
        self.server.stop()
        caches = self.open()
        self.assertEqual(len(caches), 1)
        self.check_results_for(["500", "25", "24"])

    def test_a_new_build_replaces_its_own_kept_copy_and_nothing_else(self):
        """Beside it on the origin: another app with a cache of its own, and
        another copy of the page in another folder. A new build of this copy
        deletes this copy's old cache, and theirs are still there."""
        (self.folder / "inna").mkdir()
        (self.folder / "inna" / "index.html").write_text(OTHER_APP)
        shutil.copytree(SITE, self.folder / "kopia")
        self.browser.open(self.origin + "inna/")
        wait_until(self.browser, 'return document.title === "zapisane"', 20)
        neighbours = set(self.open(url=self.origin + "kopia/"))
        old = set(self.open()) - neighbours
        self.assertEqual(len(old), 1, old)

        page = self.folder / "uzwojenia" / "index.html"
        page.write_text(page.read_text().replace("<title>", "<!-- nowa wersja --><title>", 1))
        subprocess.run(["cmake", "-DSITE=%s" % page.parent, "-DTEMPLATE=%s" % SW_TEMPLATE,
                        "-P", str(SW_SCRIPT)], check=True)
        caches = set(self.open(until='return document.head.innerHTML.includes("nowa wersja")'
                                     ' && document.body.dataset.ready'))
        self.assertEqual(len(neighbours), 2, neighbours)  # the other app's and the copy's
        self.assertLessEqual(neighbours, caches)
        self.assertFalse(old & caches, "the old cache of this copy is still there")
        self.assertEqual(len(caches - neighbours), 1, caches)
        self.check_results_for(["100", "10", "12"])

    def test_the_printed_sheet_ends_with_the_whole_address(self):
        if ENGINE != "chromium":
            self.skipTest("print media is emulated through Chromium's DevTools")
        self.open()
        self.check_results_for(["100", "12,5", "12"])
        self.browser.cdp("Emulation.setEmulatedMedia", {"media": "print"})
        printed = self.browser.run('return document.getElementById("sheet-link").innerText')
        self.assertEqual(printed, "Link do tego obliczenia: " + self.url + "#moc=100&przekroj=12,5&napiecie=12")

    def test_share_gives_the_calculation_shown(self):
        """On the web, the share sheet gets the whole address of the
        calculation on the screen; results gone stale since are not shared."""
        self.open()
        self.check_results_for(["100", "10", "12"])
        self.browser.run("const field = document.getElementById(arguments[0]); field.focus(); field.select();",
                         field_ids()[2])
        self.browser.type("x")
        self.assertTrue(self.browser.run(READ_PAGE, keys("questions"))["stale"])
        self.browser.run("navigator.share = (shared) => { window.shared = shared.url; return Promise.resolve(); };")
        self.browser.run('document.getElementById("share").click()')
        self.assertEqual(wait_until(self.browser, "return window.shared"),
                         self.url + "#moc=100&przekroj=10&napiecie=12")

    def test_the_copy_starts_with_the_title_and_the_link(self):
        """On a web host, the copied text carries the link to the calculation,
        under the page's title."""
        self.open()
        self.check_results_for(["100", "10", "12"])
        self.browser.run("navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));")
        self.browser.run('document.getElementById("copy").click()')
        copied = wait_until(self.browser, 'const text = document.getElementById("copy-text");'
                                          ' return !text.hidden && text.value')
        self.assertEqual(copied.split("\n")[:3], [TITLE, self.url + "#moc=100&przekroj=10&napiecie=12",
                                                   "Moc przetwornicy: 100\u00a0W"])

    def test_the_bare_page_served_alone_asks_for_nothing(self):
        """winding_calculator.html alone on a web server: no manifest, icon
        or worker to ask for, so it asks for nothing but itself."""
        (self.folder / "sama").mkdir()
        shutil.copy(PAGE, self.folder / "sama")
        self.browser.open(self.origin + "sama/winding_calculator.html")
        wait_until(self.browser, READY)
        self.check_results_for(["100", "10", "12"])
        self.assertEqual(self.browser.run_async(
            "navigator.serviceWorker.getRegistrations().then((found) => arguments[0](found.length))"), 0)
        # A browser looks for /favicon.ico of its own accord, page or not.
        asked = [path for path in self.server.requested if path != "/favicon.ico"]
        self.assertEqual(asked, ["/sama/winding_calculator.html"])
        if hasattr(self.browser, "console_errors"):
            errors = [entry for entry in self.browser.console_errors() if "/favicon.ico" not in entry["message"]]
            self.assertEqual(errors, [])


WEB = pathlib.Path(__file__).resolve().parent.parent / "web"
AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"
# Every violation at WCAG 2.2 levels A and AA, with the elements it was found on.
RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: "tag",
                             values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa"]}})
  .then((found) => done(found.violations.map((violation) =>
    violation.id + ": " + violation.nodes.map((node) => node.target.join(" ")).join(", "))));
"""
SW_TEMPLATE, SW_SCRIPT = WEB / "sw.js.in", WEB / "service-worker.cmake"

if __name__ == "__main__":
    ENGINE, PAGE, SITE, texts, CONSOLE, RUNNER, PAGE_LINES, SHOTS = sys.argv[1:9]
    TEXTS.update(named_texts(pathlib.Path(texts).read_bytes()))
    pathlib.Path(SHOTS).mkdir(parents=True, exist_ok=True)
    unittest.main(argv=sys.argv[:1] + sys.argv[9:], verbosity=2)
