#!/usr/bin/python3
"""The web page in a real browser engine (chromium, firefox or webkit): it
opens the built file from disk, a person's keystrokes go into its fields, and
everything it shows is compared with what the console program prints for the
same answers (the page reads a decimal comma as the point, where the console
refuses it). Then the hosted folder, served from 127.0.0.1: installable,
working offline, and replaced by a new build.

Usage: web_test.py ENGINE PAGE.html SITE_DIR CONSOLE_PROGRAM SCREENSHOT_DIR
"""

import base64
import ctypes
import functools
import math
import http.server
import itertools
import json
import pathlib
import random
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

ENGINE = PAGE = SITE = CONSOLE = SHOTS = None  # set from the command line

# The page names its elements by the calculator's own keys of the questions
# and the results.
QUESTIONS = ["power", "core-area", "secondary-voltage"]
RESULTS = ["primary-wire-thickness", "secondary-wire-thickness", "primary-turns", "secondary-turns"]
FIELDS = ["answer-" + key for key in QUESTIONS]
LONGEST_FIELD = 257  # characters: the longest answer and one more

# What the page shows, read in one go: the results as their rows list them,
# and each number of the working with its name.
READ_PAGE = """
const text = (id) => document.getElementById(id).textContent;
return {
  fields: %(questions)s.map((key) => document.getElementById("answer-" + key).value),
  errors: %(questions)s.map((key) => text("error-" + key)),
  shown: !document.getElementById("results").hidden,
  lines: [...document.querySelectorAll("#results > div")].map((row) =>
    row.querySelector("dt").textContent + row.querySelector("output").value),
  drawing: !document.getElementById("drawing").hidden,
  drawn: [...document.querySelectorAll("#drawing text")].map((line) => line.textContent),
  working: !document.getElementById("working").hidden,
  worked: [...document.querySelectorAll("#working [data-value]")].map((number) =>
    [number.dataset.value, number.textContent]),
};
""" % {"questions": json.dumps(QUESTIONS)}
# The console's hint at a comma; the page, which reads one, does not give it.
COMMA_HINT = " (uzyj kropki dziesietnej)"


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


TITLE = "Uzwojenia transformatora przetwornicy"

# The page has loaded its calculator and takes answers.
READY = "return document.body && document.body.dataset.ready"


def page_url(fragment=""):
    """The built page's address, opened from disk."""
    return pathlib.Path(PAGE).resolve().as_uri() + fragment


def wait_until_ready(browser):
    wait_until(browser, READY)


def console(answers):
    """The console program's run with `answers` typed one a line."""
    typed = "".join(answer + "\n" for answer in answers).encode()
    return subprocess.run([CONSOLE], input=typed, capture_output=True, timeout=10, check=False)


def console_error_line(position, answer):
    """The console's error line for `answer` given to question `position`
    (from 0), or "" when the console takes it as a number."""
    run = console(["1"] * position + [answer])
    asked = run.stdout.decode().count("podaj")
    if run.returncode == 1 and asked == position + 1:
        return run.stderr.decode().rstrip("\n")
    return ""


def console_result_lines(answers):
    """The four result lines the console prints for three good answers."""
    run = console(answers)
    assert run.returncode == 0, run.stderr
    return run.stdout.decode().split("\n")[1:]


def page_reads(answer):
    """An answer as the page reads it: one comma where the point may stand is
    the point, so the answer with its first comma made a point, where the
    console takes that as a number (in range or not), and otherwise the
    answer as it is."""
    pointed = answer.replace(",", ".", 1)
    if pointed == answer or " nie jest liczba" in console_error_line(0, pointed):
        return answer
    return pointed


def page_error_line(position, answer):
    """The page's error line for `answer` to question `position`: the
    console's for the answer as the page reads it, showing what was typed,
    without the comma hint."""
    read = page_reads(answer)
    line = console_error_line(position, read).replace(COMMA_HINT, "")
    return line.replace('"%s"' % read.strip(), '"%s"' % answer.strip())


_C_LIBRARY = ctypes.CDLL(None)
_C_LIBRARY.strtof.restype = ctypes.c_float
_C_LIBRARY.strtof.argtypes = [ctypes.c_char_p, ctypes.c_void_p]


def as_float(answer):
    """An accepted answer's float, rounded once from its text, as strtof does."""
    return float(_C_LIBRARY.strtof(answer.strip().encode(), None))


def single(value):
    """A double rounded to single precision, as C rounds it."""
    return ctypes.c_float(value).value


def written(value):
    """A number as the program writes it: printf's %g, any NaN as "-nan"."""
    return "-nan" if math.isnan(value) else "%g" % value


def drawing(power="", core_area="", voltage="", thicknesses=("", ""), turns=("", "")):
    """The drawing's lines of text, as a person reads them: the power, the
    windings' names, the core's cross-section, then at each winding its
    voltage, its wire's thickness and its turns."""
    return ["P = %s W" % power, "uzw. pierwotne", "uzw. wtórne", "S = %s cm²" % core_area,
            "160 V", "⌀ %s mm" % thicknesses[0], "%s zw." % turns[0],
            "%s V" % voltage, "⌀ %s mm" % thicknesses[1], "%s zw." % turns[1]]


# While an answer is refused, the drawing shows none of the calculation's numbers.
DRAWN_WHEN_REFUSED = drawing()


def drawn_numbers(answers, result_lines):
    """The drawing for three good answers: the answers as taken, and the
    results as the console prints them."""
    values = [line.rsplit(": ", 1)[1] for line in result_lines]
    power, core_area, voltage = (written(as_float(answer)) for answer in answers)
    return drawing(power, core_area, voltage, values[0:2], values[2:4])


def divide(dividend, divisor):
    """IEEE division, which Python refuses by zero."""
    if divisor:
        return dividend / divisor
    if dividend == 0 or math.isnan(dividend):
        return math.nan
    return math.copysign(math.inf, dividend) * math.copysign(1, divisor)


def worked_numbers(answers, result_lines):
    """Each number of the working by its name, worked out here for three
    answers the console takes: the answers as taken, the steps in the
    program's order of arithmetic (a double for each winding's current and
    wire, single precision for the turns), and the console's results."""
    power, core_area, voltage = (as_float(answer) for answer in answers)
    numbers = dict(zip(QUESTIONS, (written(value) for value in (power, core_area, voltage))))
    numbers.update(zip(RESULTS, (line.rsplit(": ", 1)[1] for line in result_lines)))
    for winding, winding_voltage in [("primary", 160.0), ("secondary", voltage)]:
        current = divide(power * 0.9, winding_voltage)
        numbers[winding + "-current"] = written(current)
        numbers[winding + "-wire-area"] = written(current / 5)
    numbers["voltage-ratio"] = written(single(divide(160.0, voltage)))
    return numbers


def fragment(answers):
    """The address fragment that keeps three answers."""
    return "#" + "&".join(key + "=" + urllib.parse.quote(answer, safe="-_.!~*'()")
                          for key, answer in zip(["moc", "przekroj", "napiecie"], answers))


def console_prompts():
    prompts, before = [], ""
    for count in range(3):
        shown = console(["1"] * count).stdout.decode().rstrip("\n")
        prompts.append(shown[len(before):])
        before = shown
    return prompts


def form_cases():
    """The table's cases a person can type into the form, with the three
    answers to type: at least three answers (the console uses nothing that
    follows the third), none endless, each of printable characters. The
    console stops at the first answer it refuses; the table's other answers
    are good, so the page refuses that one field alone."""
    for case in read_cases():
        answers = case["in"].split()  # at the same blanks as the console
        # No more than three fields' worth can be typed: the console's bound
        # on blanks before an answer is not a form's.
        if case["repeat"] or len(answers) < 3 or len(case["in"]) > 4 * LONGEST_FIELD:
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
    # fewer than three answers
    "empty_input", "only_white_space", "input_ends_before_answer_2", "input_ends_before_answer_3",
    # input that never ends
    "endless_zero_bytes", "endless_digits", "endless_blank_lines",
    # more blanks before an answer than three fields hold
    "most_blanks_before_an_answer", "one_blank_too_many_before_an_answer",
}


class Page(unittest.TestCase):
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
        browser.open("about:blank")
        browser.open(page_url(fragment))
        wait_until_ready(browser)

    def open_at(self, fragment, browser=None):
        """Opens the page with `fragment` in its address and reads it."""
        browser = browser or self.browser
        self.open_page(fragment, browser)
        return browser.run(READ_PAGE)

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

    def focused(self):
        return self.browser.run("return document.activeElement.id")

    def type_answers(self, answers):
        """Types each answer and Enter, as a person does: Enter moves on to
        the next field and, after the third, computes."""
        self.browser.run("""
            document.querySelectorAll("input").forEach((field) => { field.value = ""; });
            document.getElementById(arguments[0]).focus();""", FIELDS[0])
        for field, answer in zip(FIELDS, answers):
            self.assertEqual(self.focused(), field)
            self.browser.type(answer + Keys.ENTER)
        return self.browser.run(READ_PAGE)

    def check_against_console(self, answers):
        """Types three answers and compares all the page shows with what the
        console gives for them as the page reads them: its error lines, or
        its results, the drawing and the working."""
        shown = self.type_answers(answers)
        expected_errors = [page_error_line(i, answer) for i, answer in enumerate(answers)]
        self.assertEqual(shown["errors"], expected_errors, answers)
        if any(expected_errors):
            self.assertFalse(shown["shown"] or shown["drawing"] or shown["working"], answers)
            self.assertEqual(shown["drawn"], DRAWN_WHEN_REFUSED, answers)
            self.assertEqual(shown["worked"], [[name, ""] for name, _ in shown["worked"]], answers)
        else:
            read = [page_reads(answer) for answer in answers]
            lines = console_result_lines(read)
            self.assertTrue(shown["shown"] and shown["drawing"] and shown["working"], answers)
            self.assertEqual(shown["lines"], lines, answers)
            self.assertEqual(shown["drawn"], drawn_numbers(read, lines), answers)
            numbers = worked_numbers(read, lines)
            self.assertEqual(shown["worked"], [[name, numbers[name]] for name, _ in shown["worked"]], answers)
        return shown

    def test_labels_are_the_console_prompts_tied_to_their_fields(self):
        labels = self.browser.run(
            'return [...document.querySelectorAll("input")].map((field) => field.labels[0].textContent)')
        self.assertEqual(labels, console_prompts())

    def test_table_cases_that_fit_a_form(self):
        """Each case of the table that a form can hold: where no answer has a
        comma, the page shows what the table says the console prints, and
        otherwise what the console gives for the answers as the page reads
        them. The table's other cases are those listed as not fitting one."""
        typed = set()
        for case, answers in form_cases():
            typed.add(case["name"])
            with self.subTest(case=case["name"]):
                if any("," in answer for answer in answers):
                    self.check_against_console(answers)
                    continue
                shown = self.type_answers(answers)
                errors = ["", "", ""]
                if case["status"] != 0:
                    errors[case["out"].count(b":") - 1] = case["err"].decode().rstrip("\n")
                self.assertEqual(shown["errors"], errors)
                self.assertEqual(shown["shown"], case["status"] == 0)
                self.assertEqual(shown["drawing"], case["status"] == 0)
                self.assertEqual(shown["working"], case["status"] == 0)
                if case["status"] == 0:
                    lines = case["out"].decode().split("\n")[1:]
                    self.assertEqual(shown["lines"], lines)
                    self.assertEqual(shown["drawn"], drawn_numbers(answers, lines))
                    numbers = worked_numbers(answers, lines)
                    self.assertEqual(shown["worked"], [[name, numbers[name]] for name, _ in shown["worked"]])
                else:
                    self.assertEqual(shown["drawn"], DRAWN_WHEN_REFUSED)
        self.assertEqual({case["name"] for case in read_cases()} - typed, CANNOT_FIT_A_FORM)

    def test_answers_only_a_form_holds(self):
        """Blanks around an answer, empty fields and several refused answers
        at once, each field against the console given that answer."""
        cases = [["  100 ", " 10", "12   "], ["", "10", "12"], ["100", "   ", ""],
                 ["12,5", "abc", "1e39"], ["12\u00f3", "10", "12"]]
        for answers in cases:
            with self.subTest(answers=answers):
                self.check_against_console(answers)

    def test_random_answers(self):
        draw = random.Random(20261216)
        junk = ["+", "-", "0", "7", "12", ".", "e", "E", "e-", ",", "x", "inf", "nan", "_", "\""]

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
        for _ in range(50):
            for answer in (number, junk_or_number):
                answers = [blanks_around(answer()) for _ in range(3)]
                with self.subTest(answers=answers):
                    self.check_against_console(answers)

    def test_two_numbers_in_one_field_are_refused(self):
        shown = self.type_answers(["100", "10 20", "12"])
        self.assertEqual(shown["errors"],
                         ["", 'blad: przekroj rdzenia: "10 20" nie jest liczba', ""])
        self.assertFalse(shown["shown"])

    def test_results_follow_later_edits(self):
        self.type_answers(["100", "10", "12"])
        self.browser.run("document.getElementById(arguments[0]).focus()", FIELDS[1])
        self.browser.type(",5")
        shown = self.browser.run(READ_PAGE)
        self.assertEqual(shown["errors"], ["", "", ""])
        self.assertEqual(shown["lines"], console_result_lines(["100", "10.5", "12"]))
        self.browser.type("x")
        shown = self.browser.run(READ_PAGE)
        self.assertEqual(shown["errors"][1], 'blad: przekroj rdzenia: "10,5x" nie jest liczba')
        self.assertFalse(shown["shown"])
        self.browser.type(Keys.BACKSPACE * 3)
        shown = self.browser.run(READ_PAGE)
        self.assertEqual(shown["errors"], ["", "", ""])
        self.assertEqual(shown["lines"], console_result_lines(["100", "10", "12"]))

    def test_a_decimal_comma_reads_as_the_point(self):
        """One comma where the point may stand: the page shows what the console
        shows for the point, writes its numbers with a point and keeps the
        comma in the field. Any other comma is refused, with no hint to use a
        point."""
        for answers, pointed in [(["12,5", ",5", "12,"], ["12.5", ".5", "12."]),
                                 (["1,5e3", "-0,25", "+24,0E-1"], ["1.5e3", "-0.25", "+24.0E-1"])]:
            with self.subTest(answers=answers):
                shown = self.type_answers(answers)
                self.assertEqual(shown["fields"], answers)
                self.assertEqual(shown["errors"], ["", "", ""])
                lines = console_result_lines(pointed)
                self.assertEqual(shown["lines"], lines)
                self.assertEqual(shown["drawn"], drawn_numbers(pointed, lines))
        for answers in [["1,2,3", "1.2,5", "12,5abc"], ["1 000", ",", "1e5,5"]]:
            with self.subTest(answers=answers):
                shown = self.type_answers(answers)
                self.assertEqual(shown["errors"], [
                    'blad: %s: "%s" nie jest liczba' % (name, answer) for name, answer in
                    zip(["moc przetwornicy", "przekroj rdzenia", "napiecie na uzw. wtornym"], answers)])
                self.assertFalse(shown["shown"])

    def test_a_link_with_a_comma_opens_the_same_calculation(self):
        expected = console_result_lines(["100", "12.5", "12"])
        for fragment in ["#moc=100&przekroj=12%2C5&napiecie=12", "#moc=100&przekroj=12,5&napiecie=12"]:
            with self.subTest(fragment=fragment):
                shown = self.open_at(fragment)
                self.assertEqual(shown["fields"], ["100", "12,5", "12"])
                self.assertEqual(shown["lines"], expected)
                self.assertEqual(shown["drawn"][3], "S = 12.5 cm²")

    def test_at_the_bench_with_a_phone(self):
        """Chromium as a phone: 390 by 844, touch, Polish. Each field asks for
        the number keypad, with Enter named for what it does, and nothing that
        changes what is typed; answers typed with commas give the console's
        numbers, and the working, opened with a tap, shows each thickness and
        turn count as the results do."""
        if not hasattr(self.browser, "cdp"):
            self.skipTest("a phone is emulated through Chromium's DevTools")
        self.browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.browser.cdp("Emulation.setLocaleOverride", {"locale": "pl-PL"})
        self.browser.set_viewport(390, 844)
        self.open_page()
        keypad = self.browser.run("""return [...document.querySelectorAll("input")].map((field) =>
            ["inputmode", "enterkeyhint", "autocapitalize", "autocorrect", "autocomplete", "spellcheck"]
              .map((name) => field.getAttribute(name)));""")
        no_changes = ["off", "off", "off", "false"]
        self.assertEqual(keypad, [["decimal", "next"] + no_changes] * 2 + [["decimal", "done"] + no_changes])
        shown = self.check_against_console(["250,5", "12,5", "24,2"])
        summary = self.browser.run("""const summary = document.querySelector("#working summary");
            summary.scrollIntoView({block: "center"});
            const box = summary.getBoundingClientRect();
            return [box.x + box.width / 2, box.y + box.height / 2];""")
        self.browser.cdp("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": summary[0], "y": summary[1]}]})
        self.browser.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        wait_until(self.browser, 'return document.getElementById("working").open')
        results = dict(zip(RESULTS, (line.rsplit(": ", 1)[1] for line in shown["lines"])))
        in_working = [[name, text] for name, text in shown["worked"] if name in results]
        self.assertEqual({name for name, _ in in_working}, set(RESULTS))
        self.assertEqual(in_working, [[name, results[name]] for name, _ in in_working])
        self.browser.screenshot(pathlib.Path(SHOTS) / "working-390x844-phone-light-chromium.png")

    def test_the_working_step_by_step(self):
        """The worked example's working, line by line, as a person reads it."""
        self.type_answers(["100", "10", "12"])
        self.browser.run('document.getElementById("working").open = true')
        lines = self.browser.run("""return [...document.querySelectorAll("#working h2, #working li")]
            .map((line) => line.innerText.replace(/\\s+/g, " ").trim());""")
        self.assertEqual(lines, [
            "uzwojenie pierwotne",
            "prąd: I1 = P × 0.9 ÷ U1 = 100 × 0.9 ÷ 160 = 0.5625 A",
            "przekrój drutu: A1 = I1 ÷ 5 = 0.5625 ÷ 5 = 0.1125 mm²",
            "grubość drutu: d1 = √(4 × A1 ÷ 3.1415) = √(4 × 0.1125 ÷ 3.1415) = 0.378475 mm",
            "liczba zwojów: z1 = 53 ÷ S = 53 ÷ 10 = 5.3",
            "uzwojenie wtórne",
            "prąd: I2 = P × 0.9 ÷ U2 = 100 × 0.9 ÷ 12 = 7.5 A",
            "przekrój drutu: A2 = I2 ÷ 5 = 7.5 ÷ 5 = 1.5 mm²",
            "grubość drutu: d2 = √(4 × A2 ÷ 3.1415) = √(4 × 1.5 ÷ 3.1415) = 1.382 mm",
            "liczba zwojów: z2 = z1 ÷ (U1 ÷ U2) = 5.3 ÷ (160 ÷ 12) = 5.3 ÷ 13.3333 = 0.3975",
        ])
        # Reached from the keyboard: the next stop after the button, opened with Enter.
        self.browser.run('document.getElementById("working").open = false;'
                         ' document.getElementById("compute").focus();')
        self.browser.type(Keys.TAB)
        self.assertEqual(self.browser.run("return document.activeElement.textContent"), "jak to policzono")
        if ENGINE == "firefox":
            self.skipTest("Firefox's driver does not press a summary with keys")
        self.browser.type(Keys.ENTER)
        wait_until(self.browser, 'return document.getElementById("working").open')

    def test_nothing_is_drawn_before_the_first_results(self):
        shown = self.browser.run(READ_PAGE)
        self.assertFalse(shown["drawing"] or shown["working"])
        self.assertEqual(shown["drawn"], DRAWN_WHEN_REFUSED)
        self.assertEqual(self.browser.run("return location.hash"), "")

    def test_a_link_keeps_the_calculation(self):
        """After results the address holds the three answers; opened in a
        new browser, it shows what typing them shows, error lines too."""
        for answers in [["100", "10", "12"], ["1e-40", "0.5", "-12"], ["12,5", "10", 'a"<b>']]:
            with self.subTest(answers=answers):
                shown = self.type_answers(answers)
                link = self.address_once_kept(answers)
                with ENGINES[ENGINE]() as other:
                    other.set_viewport(1280, 800)
                    self.assertEqual(self.open_at(link[link.index("#"):], other), shown)
        self.assertTrue(link.endswith("#moc=12%2C5&przekroj=10&napiecie=a%22%3Cb%3E"), link)

    def test_back_and_forward_move_between_calculations(self):
        self.type_answers(["100", "10", "12"])
        self.address_once_kept(["100", "10", "12"])
        entries = self.browser.run("return history.length")
        self.browser.run("document.getElementById(arguments[0]).focus()", FIELDS[2])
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
            wait_until(self.browser, 'return document.getElementById("%s").value === "%s"' % (FIELDS[2], voltage))
            shown = self.browser.run(READ_PAGE)
            self.assertEqual(shown["lines"], console_result_lines(["100", "10", voltage]), move)
            self.assertEqual(shown["drawn"][7], voltage + " V")

    def test_a_hostile_address_leaves_the_page_working(self):
        """Markup, a megabyte, percent-encoding that does not decode, a NUL:
        each field holds what could be read as text, or nothing."""
        megabyte = "7" * 1000000  # Firefox takes no address over 2^20 characters
        cases = [
            ("#moc=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&przekroj=10&napiecie=12",
             ["<img src=x onerror=alert(1)>", "10", "12"]),
            # Read as far as three fields can hold: the rest is left.
            ("#moc=" + megabyte + "&przekroj=10&napiecie=12", ["7" * 257, "", ""]),
            ("#moc=%E0%A4%A&przekroj=%%&napiecie=12", ["", "", "12"]),
            ("#moc=1%002&przekroj=10&napiecie=12", ["1\x002", "10", "12"]),
            ("#<script>alert(1)</script>", ["", "", ""]),
            # An entry without "=" is no answer, whatever it starts with.
            ("#mocX&przekroj=10&napiecie=12", ["", "10", "12"]),
        ]
        for fragment, fields in cases:
            with self.subTest(fragment=fragment[:60]):
                shown = self.open_at(fragment)
                self.assertEqual(shown["fields"], fields)
                self.assertEqual(self.browser.run("return document.querySelectorAll('img').length"), 0)
                if any(fields):
                    self.assertEqual(shown["errors"],
                                     [console_error_line(i, answer) for i, answer in enumerate(fields)])
                else:
                    self.assertEqual(shown["errors"], ["", "", ""])
                self.assertEqual(self.type_answers(["500", "25", "24"])["lines"],
                                 console_result_lines(["500", "25", "24"]))

    def test_copy_gives_the_results_as_the_console_prints_them(self):
        self.type_answers(["500", "25", "24"])
        printed = "\n".join(console_result_lines(["500", "25", "24"]))
        if hasattr(self.browser, "cdp"):  # a driver that can let the page use the clipboard
            self.browser.cdp("Browser.grantPermissions",
                             {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            self.press("copy")
            wait_until(self.browser, 'return document.getElementById("status").textContent')
            self.assertEqual(self.browser.run_async(
                "navigator.clipboard.readText().then(arguments[0])"), printed)
        # Where the browser refuses the clipboard, the text is selected for copying by hand.
        self.browser.run("navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));")
        self.press("copy")
        selected = wait_until(self.browser, """
            const text = document.getElementById("copy-text");
            return !text.hidden && [text.value, text.selectionStart, text.selectionEnd,
                                    document.activeElement.id];""")
        self.assertEqual(selected, [printed, 0, len(printed), "copy-text"])
        self.assertIn("skopiuj", self.browser.run('return document.getElementById("status").textContent'))

    def test_share_offers_the_link(self):
        self.type_answers(["100", "10", "12"])
        link = self.address_once_kept(["100", "10", "12"])
        self.assertTrue(link.endswith("#moc=100&przekroj=10&napiecie=12"), link)
        # A browser with a share sheet is given the link...
        self.browser.run("window.shared = []; navigator.share = (data) => {"
                         " window.shared.push(data.url); return Promise.resolve(); };")
        self.press("share")
        self.assertEqual(wait_until(self.browser, "return window.shared.length && window.shared"), [link])
        # ...one without copies it.
        self.browser.run("navigator.share = undefined;"
                         " navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));")
        self.press("share")
        self.assertEqual(wait_until(self.browser, """
            const text = document.getElementById("copy-text");
            return !text.hidden && text.value;"""), link)

    def test_prints_on_one_a4_sheet_in_black_on_white(self):
        if not hasattr(self.browser, "cdp"):
            self.skipTest("printed to PDF through Chromium's DevTools")
        self.browser.set_color_scheme("dark")
        try:
            self.type_answers(["100", "10", "12"])
            printed = self.browser.cdp("Page.printToPDF", {"preferCSSPageSize": True})
        finally:
            self.browser.set_color_scheme("light")
        pdf = pathlib.Path(SHOTS) / "printed-a4-chromium.pdf"
        pdf.write_bytes(base64.b64decode(printed["data"]))
        info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r"Pages:\s+1\n")
        self.assertRegex(info, r"Page size:.*\(A4\)")
        text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"],
                              capture_output=True, text=True, check=True).stdout
        words = " ".join(text.split())
        answers = [prompt + " " + answer + " " + unit
                   for prompt, answer, unit in zip(console_prompts(), ["100", "10", "12"], ["W", "cm²", "V"])]
        drawing = ["P = 100 W", "S = 10 cm²", "160 V", "12 V", "⌀ 0.378475 mm", "⌀ 1.382 mm", "5.3 zw.",
                   "0.3975 zw."]
        # The working, closed on the screen, and the link to add to the page's address.
        working = ["jak to policzono", "uzwojenie pierwotne", "= 100 × 0.9 ÷ 160", "= 0.5625 A",
                   "= √(4 × 1.5 ÷ 3.1415)", "= 5.3 ÷ 13.3333", "uzwojenie wtórne"]
        link = ["Aby otworzyć to obliczenie, dopisz to na końcu adresu tej strony: "
                "#moc=100&przekroj=10&napiecie=12"]
        for shown in [TITLE] + answers + console_result_lines(["100", "10", "12"]) + drawing + working + link:
            self.assertIn(shown, words)
        self.assertTrue(words.endswith(link[0]), words[-200:])
        for hidden in ["oblicz", "kopiuj", "drukuj", "blad", "Link do tego obliczenia"]:
            self.assertNotRegex(words, r"\b%s\b" % hidden)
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
            'return [...document.querySelectorAll("label")].map((label) => label.textContent)'),
            console_prompts())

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
        self.assertEqual(self.type_answers(["100", "10", "12"])["lines"],
                         console_result_lines(["100", "10", "12"]))

    def test_the_calculator_imports_nothing(self):
        """The module runs on the browser's WebAssembly alone: the page gives it
        nothing, and it gives the page its memory and the functions it calls."""
        imports, exports = self.browser.run("""
            const module = new WebAssembly.Module(Uint8Array.from(
              document.getElementById("calculator").textContent.match(/../g), (byte) => parseInt(byte, 16)));
            return [WebAssembly.Module.imports(module), WebAssembly.Module.exports(module).map((e) => e.name)];""")
        self.assertEqual(imports, [])
        self.assertLessEqual({"memory", "winding_fields", "winding_calculate", "winding_named_texts"}, set(exports))

    def test_button_computes_from_the_keyboard(self):
        self.browser.run("document.getElementById(arguments[0]).focus()", FIELDS[0])
        self.browser.type("500" + Keys.TAB + "25" + Keys.TAB + "24" + Keys.TAB)
        self.assertEqual(self.focused(), "compute")
        if ENGINE == "firefox":
            # Its remote agent delivers the key events but not a button's
            # default action on them, as Firefox itself does for a person.
            self.skipTest("Firefox's driver does not press buttons with keys")
        self.browser.type(" ")
        # A button acts on the key's release, which some engines handle a task later.
        wait_until(self.browser, 'return !document.getElementById("results").hidden')
        shown = self.browser.run(READ_PAGE)
        self.assertEqual(shown["lines"], console_result_lines(["500", "25", "24"]))

    def test_pasted_megabyte_gets_the_console_length_message(self):
        self.type_answers(["100", "10", "12"])
        pasted = "7" * (1 << 20)
        milliseconds = self.browser.run("""
            const field = document.getElementById(arguments[1]);
            const started = performance.now();
            field.value = arguments[0];
            field.dispatchEvent(new InputEvent("input", {inputType: "insertFromPaste"}));
            return performance.now() - started;
        """, pasted, FIELDS[0])
        shown = self.browser.run(READ_PAGE)
        print("\n%s took %.0f ms over a pasted megabyte" % (ENGINE, milliseconds))
        self.assertEqual(shown["errors"][0], console_error_line(0, pasted))
        self.assertFalse(shown["shown"])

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
        """axe-core at WCAG 2.2 A and AA: the empty form, refused answers and
        results, at phone and desktop size, in light and dark colours."""
        if ENGINE != "chromium":
            self.skipTest("checked in Chromium, which can show both colour schemes")
        states = {"empty form": None, "refused answers": ["12,5x", "", "abc"],
                  "results and the drawing": ["100", "10", "12"],
                  "the working open": ["100", "10", "12"]}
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
                self.browser.run('document.getElementById("working").open = false')
                self.type_answers(["100", "12,5", ""])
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


class Hosted(unittest.TestCase):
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

    def results_for(self, answers):
        self.browser.run("document.getElementById(arguments[0]).focus()", FIELDS[0])
        self.browser.type("".join(answer + Keys.ENTER for answer in answers))
        return self.browser.run(READ_PAGE)["lines"]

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
        self.assertEqual(self.results_for(["500", "25", "24"]), console_result_lines(["500", "25", "24"]))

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
        self.assertEqual(self.results_for(["100", "10", "12"]), console_result_lines(["100", "10", "12"]))

    def test_the_printed_sheet_ends_with_the_whole_address(self):
        if ENGINE != "chromium":
            self.skipTest("print media is emulated through Chromium's DevTools")
        self.open()
        self.results_for(["100", "12,5", "12"])
        self.browser.cdp("Emulation.setEmulatedMedia", {"media": "print"})
        printed = self.browser.run('return document.getElementById("sheet-link").innerText')
        self.assertEqual(printed, "Link do tego obliczenia: " + self.url + "#moc=100&przekroj=12%2C5&napiecie=12")

    def test_the_bare_page_served_alone_asks_for_nothing(self):
        """winding_calculator.html alone on a web server: no manifest, icon
        or worker to ask for, so it asks for nothing but itself."""
        (self.folder / "sama").mkdir()
        shutil.copy(PAGE, self.folder / "sama")
        self.browser.open(self.origin + "sama/winding_calculator.html")
        wait_until_ready(self.browser)
        self.assertEqual(self.results_for(["100", "10", "12"]), console_result_lines(["100", "10", "12"]))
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
    ENGINE, PAGE, SITE, CONSOLE, SHOTS = sys.argv[1:6]
    pathlib.Path(SHOTS).mkdir(parents=True, exist_ok=True)
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)
