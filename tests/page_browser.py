"""The built page in a browser, as the page's and the hosted site's tests drive
it: the scripts they run in it (in_page/), waiting for it, reading what it
shows, and the check every test of results makes, against the oracles."""

import pathlib
import time

import under_test
from page_expected import drawing
from page_oracles import comma, console_results, page_reads, page_says, worked_numbers
from under_test import keys

IN_PAGE = pathlib.Path(__file__).resolve().parent / "in_page"


def script(name):
    """A script the tests run in the page, from in_page/: the body of a
    function, as browsers.py's run and run_async take it."""
    return (IN_PAGE / name).read_text()


SEEN = script("seen.js")
READ_PAGE = SEEN + script("read_page.js")

# The page has loaded its calculator and takes answers.
READY = "return document.body && document.body.dataset.ready"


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
    return pathlib.Path(under_test.PAGE).resolve().as_uri() + fragment


def read_page(browser):
    """What the page shows, read in one go (in_page/read_page.js)."""
    return browser.run(READ_PAGE, keys("questions"))


def fresh(shown):
    """Whether the page shows results for the answers in its fields: results
    of earlier answers stay, marked as stale."""
    return shown["shown"] and not shown["stale"]


class Results:
    """What every test of results checks."""

    def assert_results_of(self, shown, answers, converter=()):
        """The page shows the results of three answers it takes, every number
        as the console writes it for the answers as the page reads them,
        with a decimal comma; what it winds for them as its rules say, for
        the converter's fields as given (one secondary winding by default)."""
        read = page_reads(answers)
        results = console_results(read)
        self.assertTrue(shown["shown"] and not shown["stale"], answers)
        self.assertEqual(shown["errors"], ["", "", ""], answers)
        self.assertEqual(shown["results"], [comma(number) for number in results], answers)
        numbers = worked_numbers(read, results)
        taken = [numbers[key] for key in keys("questions")]
        self.assertEqual(shown["taken"], [comma(number) for number in taken], answers)
        # What to wind is the native rules' (tested there): here, that the
        # page shows it where it should.
        said = page_says(tuple(answers) + tuple(converter))
        self.assertEqual(shown["drawn"], [" ".join(line.split()) for line in drawing(
            *(comma(number) for number in taken), [comma(number) for number in results[0:2]],
            [comma(number) for number in results[2:4]], said)], answers)
        self.assertEqual(shown["worked"], [[name, comma(numbers[name]) if name in numbers else said[name]]
                                           for name, _ in shown["worked"]], answers)
