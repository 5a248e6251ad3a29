#!/usr/bin/python3
"""The web page's weight and speed: its size as served compressed (gzip -9),
and the time from opening it in headless Chromium to the first results
(the worked example 100, 10, 12 computed and shown). Builds nothing.

Usage: bench/web_page.py PATH/TO/winding_calculator.html [RUNS]
"""

import gzip
import pathlib
import statistics
import sys

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests"))
from headless_chromium import HeadlessChromium  # noqa: E402

# Runs in the opened page: when it became ready (its "ready" mark, in ms since
# navigation), and how long the worked example then takes to compute and show.
FIRST_RESULTS = """
const ready = performance.getEntriesByName("ready")[0].startTime;
const started = performance.now();
["100", "10", "12"].forEach((answer, i) => { document.getElementById("answer-" + i).value = answer; });
document.getElementById("questions").requestSubmit();
if (document.getElementById("results").hidden) throw new Error("no results");
return {ready: ready, results: ready + performance.now() - started};
"""


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    raw = page.read_bytes()
    print("page: %d bytes, %d bytes gzip -9" % (len(raw), len(gzip.compress(raw, 9))))

    ready, results = [], []
    with HeadlessChromium() as browser:
        for _ in range(runs):
            browser.get(page.as_uri())
            WebDriverWait(browser, 10).until(
                lambda b: b.execute_script("return document.body.dataset.ready"))
            times = browser.execute_script(FIRST_RESULTS)
            ready.append(times["ready"])
            results.append(times["results"])
    print("opening to ready, median of %d: %.1f ms (min %.1f, max %.1f)"
          % (runs, statistics.median(ready), min(ready), max(ready)))
    print("opening to first results, median of %d: %.1f ms (min %.1f, max %.1f)"
          % (runs, statistics.median(results), min(results), max(results)))


if __name__ == "__main__":
    main()
