#!/usr/bin/python3
"""The table's Python reader (the web page's tests read the table with it)
against the same fixture of malformed lines as its C++ reader: each line, in
a case of its own, is refused with a message naming it; the table itself is
read whole."""

import pathlib
import unittest

from dialogue_cases import read_cases

FIXTURE = pathlib.Path(__file__).with_name("malformed_table_lines.txt")


class Reader(unittest.TestCase):
    def test_refuses_each_malformed_line_naming_it(self):
        lines = [line for line in FIXTURE.read_text().split("\n") if line and not line.startswith("#")]
        self.assertTrue(lines, FIXTURE)
        for line in lines:
            with self.subTest(line=line):
                with self.assertRaisesRegex(ValueError, "^table:3: "):
                    read_cases(text="case: malformed\nstatus: 0\n" + line + "\n")

    def test_reads_the_table(self):
        names = [case["name"] for case in read_cases()]
        self.assertIn("worked_example_100_10_12", names)
        self.assertEqual(len(names), len(set(names)))


if __name__ == "__main__":
    unittest.main(verbosity=2)
