#!/usr/bin/python3
"""The web page's weight and speed: its size as served compressed (gzip -9),
and where those bytes go (its WebAssembly, its script, the page itself), and
the time from opening it in headless Chromium to the first results (the
worked example 100, 10, 12 computed and shown), against a floor page: the
same HTML and CSS whose few lines of plain script show four fixed numbers,
with no WebAssembly. The two are loaded in turn, in the same browser, after
one uncounted load of each (the browser's first starts its processes), each
page paired with the floor loaded right after it: at a desktop's CPU and at
one slowed four times (DevTools' CPU throttling), the medians of at least 15
loads each, the median of the pairs' differences, and the ratio of the
medians are printed. Builds nothing.

Fails only when the page is over its size budget; times are only printed,
as a machine's load moves them.

Usage: bench/web_page.py PATH/TO/winding_calculator.html [RUNS]
"""

import gzip
import pathlib
import re
import statistics
import sys
import tempfile

from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path[:0] = [str(ROOT / "tests"), str(ROOT / "web")]
from headless_chromium import HeadlessChromium  # noqa: E402
from finish_page import SCRIPT, finished  # noqa: E402

SIZE_BUDGET = 18000  # bytes, gzip -9
LEAST_RUNS = 15
# A desktop's CPU, and one four times slower, as a modest phone's (DevTools' throttling).
CPU_RATES = (1, 4)

# Runs in the opened page: when it became ready (its "ready" mark, in ms since
# navigation), and how long the worked example then takes to compute and show.
FIRST_RESULTS = """
const ready = performance.getEntriesByName("ready")[0].startTime;
const started = performance.now();
const fields = document.querySelectorAll("#questions input");
["100", "10", "12"].forEach((answer, i) => { fields[i].value = answer; });
document.getElementById("questions").requestSubmit();
if (document.getElementById("results").hidden) throw new Error("no results");
return {ready: ready, results: ready + performance.now() - started};
"""

# The floor page's whole script: the rows of results, and their numbers.
FLOOR_SCRIPT = """<script>
document.getElementById("answers").disabled = false;
document.getElementById("questions").addEventListener("submit", (event) => {
  event.preventDefault();
  document.getElementById("results").innerHTML = ["0.378475", "1.382", "5.3", "0.3975"]
    .map((value) => "<div><dt>wynik: </dt><dd><output>" + value + "</output></dd></div>").join("");
  document.getElementById("results").hidden = false;
});
document.body.dataset.ready = "true";
performance.mark("ready");
</script>
</body>"""


def gzip_size(text):
    return len(gzip.compress(text.encode(), 9))


MODULE = re.compile(r'<script type="application/wasm" id="calculator">([0-9a-f]*)</script>')


def parts(page_html):
    """The page in three parts: its WebAssembly (in hexadecimal), its
    scripts, and the rest: the HTML and the style."""
    return {"WebAssembly": MODULE.search(page_html).group(1),
            "script": "".join(SCRIPT.findall(page_html)),
            "page (HTML and style)": SCRIPT.sub("", MODULE.sub("", page_html))}


def floor_page(page_html):
    """The page with the floor's script in place of its own, allowed by its
    Content-Security-Policy as the page's own are."""
    without_scripts = re.sub(r"<script[^>]*>.*?</script>\s*", "", page_html, flags=re.S)
    return finished(without_scripts.replace("</body>", FLOOR_SCRIPT, 1))


def open_and_compute(browser, url):
    browser.get(url)
    WebDriverWait(browser, 10).until(lambda b: b.execute_script("return document.body.dataset.ready"))
    return browser.execute_script(FIRST_RESULTS)


def summary(name, values):
    return "%s, median of %d: %.1f ms (min %.1f, max %.1f)" % (
        name, len(values), statistics.median(values), min(values), max(values))


def report(rate, pairs):
    """The medians of one CPU speed's loads, and of the pairs' differences."""
    cpu = "a desktop's CPU" if rate == 1 else "the CPU slowed %d times" % rate
    print("at %s:" % cpu)
    print("  " + summary("page, opening to ready", [page["ready"] for page, _ in pairs]))
    results = {"page": [page["results"] for page, _ in pairs],
               "floor": [floor["results"] for _, floor in pairs]}
    print("  " + summary("page, opening to first results", results["page"]))
    print("  " + summary("floor page, opening to first results", results["floor"]))
    differences = [page - floor for page, floor in zip(results["page"], results["floor"])]
    print("  first results, page minus the floor loaded after it: median %.1f ms "
          "(quartiles %.1f and %.1f)" % ((statistics.median(differences),)
                                         + tuple(statistics.quantiles(differences, n=4)[0::2])))
    ratio = statistics.median(results["page"]) / statistics.median(results["floor"])
    print("  first results, page over floor: %.2f" % ratio)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    if runs < LEAST_RUNS:
        sys.exit("at least %d runs give a median worth comparing" % LEAST_RUNS)
    raw = page.read_bytes()
    compressed = len(gzip.compress(raw, 9))
    print("page: %d bytes, %d bytes gzip -9 (budget %d)" % (len(raw), compressed, SIZE_BUDGET))
    for name, text in parts(raw.decode()).items():
        size = "%d bytes of module as %d" % (len(text) // 2, len(text)) if name == "WebAssembly" \
            else "%d" % len(text.encode())
        print("  %s: %s bytes, %d bytes gzip -9 on its own" % (name, size, gzip_size(text)))

    with tempfile.TemporaryDirectory() as folder:
        floor = pathlib.Path(folder) / "floor.html"
        floor.write_text(floor_page(raw.decode()))
        with HeadlessChromium() as browser:
            for path in (page, floor):
                open_and_compute(browser, path.as_uri())
            for rate in CPU_RATES:
                browser.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
                # Each page is paired with the floor loaded right after it, so
                # that what slows the machine for a moment weighs on both.
                pairs = [[open_and_compute(browser, path.as_uri()) for path in (page, floor)]
                         for _ in range(runs)]
                report(rate, pairs)

    if compressed > SIZE_BUDGET:
        print("the page is over its size budget")
        sys.exit(1)


if __name__ == "__main__":
    main()
