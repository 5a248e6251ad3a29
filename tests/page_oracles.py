"""What the page must agree with, found outside the browser.

Independent oracles, which share no code with the page: the console program,
run on the answers (console, console_results); the C library's strtof,
through ctypes, and Python's own arithmetic for the working (as_float,
worked_numbers); and the console's digits written by hand as a Polish reader
writes them (comma). A page whose C++ or script went wrong would not agree
with them.

The page's own rules, built natively from the page's C++ (the page_lines
program, of the gcc preset): what the page says of three answers, word for
word, and what it shows to wind (page_says), and each answer as the page
reads it (page_reads). The browser tests check that the page in a browser
shows what its rules say; tests/page_rules_test.cpp checks the rules."""

import ctypes
import functools
import math
import re
import subprocess

import under_test
from under_test import keys, named_texts


def console(answers):
    """The console program's run with `answers` typed one a line: an
    independent oracle."""
    return _console_run(tuple(answers))


@functools.lru_cache(maxsize=None)
def _console_run(answers):
    """Each set of answers is run once: the console gives the same for the same."""
    typed = "".join(answer + "\n" for answer in answers).encode()
    return subprocess.run([under_test.CONSOLE], input=typed, capture_output=True, timeout=10, check=False)


def console_results(answers):
    """The four numbers the console prints for three answers it takes: an
    independent oracle."""
    run = console(answers)
    assert run.returncode == 0, (answers, run.stderr)
    return [line.rsplit(": ", 1)[1] for line in run.stdout.decode().split("\n")[1:]]


@functools.lru_cache(maxsize=None)
def page_says(answers):
    """What the page's rules, built natively, name for three answers: each
    answer's line ("error-" and its key), the status line, the
    calculation's numbers and what to wind, as the page names them, and
    each answer the page takes as it reads it ("read-" and its key). The
    page's own rules, not an oracle."""
    said = subprocess.run([under_test.PAGE_LINES], input="\0".join(answers).encode(), capture_output=True,
                          timeout=10, check=False)
    assert said.returncode == 0, ("page_lines", answers, said.stderr.decode(errors="replace"))
    return named_texts(said.stdout)


def page_reads(answers):
    """Three answers the page takes, each as the page reads it, written as the
    console program reads a number: "1 000,5" as "1000.5". The page's own
    rule, from page_lines, which checks that the text it gives is the number
    the page read; the console then reads that text independently."""
    said = page_says(tuple(answers))
    for key, answer in zip(keys("questions"), answers):
        assert "read-" + key in said, ("the page takes no number from", answer, said.get("error-" + key))
    return [said["read-" + key] for key in keys("questions")]


SUPERSCRIPTS = str.maketrans("0123456789-", "⁰¹²³⁴⁵⁶⁷⁸⁹⁻")


def comma(number):
    """A number as the page writes it: the program's digits with a decimal
    comma, a whole part of five digits or more in threes with a narrow
    no-break space between them, and a power of ten as a Polish reader
    writes it, "·10⁻²¹". An independent oracle: written here from how a
    Polish reader writes a number, not from the page's code."""
    digits, _, exponent = number.replace(".", ",").partition("e")
    sign, whole, fraction = re.fullmatch(r"(-?)([0-9]*)(.*)", digits).groups()
    if len(whole) >= 5:
        whole = "{:,}".format(int(whole)).replace(",", "\u202f")
    digits = sign + whole + fraction
    return digits + "·10" + str(int(exponent)).translate(SUPERSCRIPTS) if exponent else digits


_C_LIBRARY = ctypes.CDLL(None)
_C_LIBRARY.strtof.restype = ctypes.c_float
_C_LIBRARY.strtof.argtypes = [ctypes.c_char_p, ctypes.c_void_p]


def as_float(answer):
    """An answer's float, rounded once from its text, as the C library's
    strtof does: an independent oracle."""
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
    wire, single precision for the turns), and the console's results. An
    independent oracle: strtof and Python's arithmetic, with the program's
    constants written here again."""
    power, core_area, voltage = (as_float(answer) for answer in answers)
    numbers = dict(zip(keys("questions"), (written(value) for value in (power, core_area, voltage))))
    numbers.update(zip(keys("results"), results))
    for winding, winding_voltage in [("primary", 160.0), ("secondary", voltage)]:
        current = divide(power * 0.9, winding_voltage)
        numbers[winding + "-current"] = written(current)
        numbers[winding + "-wire-area"] = written(current / 5)
    numbers["voltage-ratio"] = written(single(divide(160.0, voltage)))
    return numbers
