#!/usr/bin/python3
"""Finishes the page emcc wrote: adds the hosted part, when given, before
</head>, then lets the page's inline scripts, and no others, run under its
Content-Security-Policy: their SHA-256 hashes go after its script-src, in
place of any that were there.

Usage: finish_page.py EMCC_PAGE OUTPUT [HOSTED_PART]
"""

import base64
import hashlib
import pathlib
import re
import sys

SCRIPT = re.compile(r"<script>(.*?)</script>", re.S)
SCRIPT_SOURCES = re.compile(r'(http-equiv="Content-Security-Policy"\s+content="[^"]*script-src )'
                            r"(?:'sha256-[A-Za-z0-9+/=]+' )*")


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


def main():
    page = pathlib.Path(sys.argv[1]).read_bytes().decode()
    hosted = pathlib.Path(sys.argv[3]).read_bytes().decode() if len(sys.argv) > 3 else None
    try:
        pathlib.Path(sys.argv[2]).write_bytes(finished(page, hosted).encode())
    except ValueError as problem:
        sys.exit("finish_page.py: %s: %s" % (sys.argv[1], problem))


if __name__ == "__main__":
    main()
