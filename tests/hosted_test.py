"""The site folder on a web server on 127.0.0.1, as a phone at the bench opens
it: installable, working offline after the first visit, replaced by a new
build beside other apps and copies on the same origin, and giving the whole
address of a calculation to print, share and copy; and the bare page served
alone."""

import functools
import http.server
import pathlib
import shutil
import subprocess
import tempfile
import threading
import unittest

import under_test
from browsers import ENGINES, Keys
from page_browser import READY, Results, read_page, script, wait_until
from page_expected import TITLE
from under_test import field_ids

WEB = pathlib.Path(__file__).resolve().parent.parent / "web"
SW_TEMPLATE, SW_SCRIPT = WEB / "sw.js.in", WEB / "service-worker.cmake"
CONTROLLED, OTHER_APP = script("controlled.js"), script("other_app.html")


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


class Hosted(unittest.TestCase, Results):
    """The site folder on a web server, as a phone at the bench opens it: in
    a folder of its own, as on a host that serves other apps beside it."""

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        shutil.copytree(under_test.SITE, self.folder / "uzwojenia")
        self.server = Server(self.folder)
        self.server.start()
        self.engine = ENGINES[under_test.ENGINE]()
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
        self.assert_results_of(read_page(self.browser), answers)

    def test_installable_with_a_valid_manifest(self):
        if under_test.ENGINE != "chromium":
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
        shutil.copytree(under_test.SITE, self.folder / "kopia")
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
        if under_test.ENGINE != "chromium":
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
        self.assertTrue(read_page(self.browser)["stale"])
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
        shutil.copy(under_test.PAGE, self.folder / "sama")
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
