#!/usr/bin/env python3
"""Packs a folder into a .zip that depends on nothing but its files' names,
bytes and modes: members sorted by name, every time SOURCE_DATE_EPOCH (in
UTC), and no extra fields (libarchive's carry each file's change time).

Usage: zip-sorted.py OUT.zip FOLDER
"""

import os
import pathlib
import sys
import time
import zipfile


def main():
    out, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    when = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    files = sorted(path for path in folder.rglob("*") if path.is_file())
    with zipfile.ZipFile(out, "w") as archive:
        for path in files:
            member = zipfile.ZipInfo(path.relative_to(folder).as_posix(), date_time=when)
            member.external_attr = (path.stat().st_mode & 0o777 | 0o100000) << 16
            member.create_system = 3  # Unix, so that the modes mean what they say
            member.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(member, path.read_bytes(), compresslevel=9)


if __name__ == "__main__":
    main()
