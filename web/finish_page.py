#!/usr/bin/python3
"""Finishes the page: writes into it the texts that never change, as the
calculator names them (from page_texts.cjs), each in place of its name in
triple braces ({{{ prompt-power }}}), and its WebAssembly module, adds
the hosted part, when given, before </head>, then lets the page's inline
scripts, and no others, run under its Content-Security-Policy: their SHA-256
hashes go after its script-src, in place of any that were there.

The page is written with LF line ends whatever the template's were, since a
browser hashes a script after turning its line ends into LF.

Usage: finish_page.py PAGE MODULE.wasm TEXTS OUTPUT [HOSTED_PART]
"""

import base64
import hashlib
import html
import pathlib
import re
import sys

MODULE_PLACE = "{{{ WEBASSEMBLY }}}"
SCRIPT = re.compile(r"<script>(.*?)</script>", re.S)
SCRIPT_SOURCES = re.compile(r'(http-equiv="Content-Security-Policy"\s+content="[^"]*script-src )'
                            r"(?:'sha256-[A-Za-z0-9+/=]+' )*")
NAMED_PLACE = re.compile(r"\{\{\{ ([a-z-]+) \}\}\}")
QUESTION_FIELD = re.compile(r'<input [^>]*\bid="answer-([^"]+)"')


def named_texts(data):
    """Named texts as the calculator writes them: a name and its text, each
    ended by a NUL."""
    parts = data.decode().split("\0")[:-1]
    return dict(zip(parts[0::2], parts[1::2]))


def with_texts(page, texts):
    """The page with each named place holding its text. Its fields must stand
    in the order the calculator asks the questions, which is how the page
    passes them."""
    if QUESTION_FIELD.findall(page) != texts["questions"].split(" "):
        raise ValueError("the fields are not in the order of the questions: %s" % texts["questions"])

    def text_for(place):
        if place.group(1) not in texts:
            raise ValueError("the calculator names no text %s" % place.group(1))
        return html.escape(texts[place.group(1)])
    return NAMED_PLACE.sub(text_for, page)


def with_module(page, module):
    """The module in hexadecimal, which compresses well and which browsers
    decode natively."""
    if page.count(MODULE_PLACE) != 1:
        raise ValueError("the page has no single %s for the module" % MODULE_PLACE)
    return page.replace(MODULE_PLACE, module.hex())


def with_lf(text):
    return text.replace("\r\n", "\n").replace("\r", "\n")


def finished(page, hosted=None):
    if hosted is not None:
        if "</head>" not in page:
            raise ValueError("the page has no </head> for the hosted part")
        page = page.replace("</head>", hosted + "</head>", 1)
    hashes = " ".join("'sha256-%s'" % base64.b64encode(hashlib.sha256(script.encode()).digest()).decode()
                      for script in SCRIPT.findall(page))
    page, found = SCRIPT_SOURCES.subn(lambda match: match.group(1) + hashes + " ", page, count=1)
    if found != 1:
        raise ValueError("the page's Content-Security-Policy has no script-src")
    return page


def read(path):
    return with_lf(pathlib.Path(path).read_bytes().decode())


def main():
    page_path, module_path, texts_path, output = sys.argv[1:5]
    hosted = read(sys.argv[5]) if len(sys.argv) > 5 else None
    try:
        page = with_texts(read(page_path), named_texts(pathlib.Path(texts_path).read_bytes()))
        page = with_module(page, pathlib.Path(module_path).read_bytes())
        pathlib.Path(output).write_bytes(finished(page, hosted).encode())
    except ValueError as problem:
        sys.exit("finish_page.py: %s: %s" % (page_path, problem))


if __name__ == "__main__":
    main()
