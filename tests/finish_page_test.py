#!/usr/bin/python3
"""What finish_page.py takes of the calculator's module: the page gives it no
imports, so a module with an import section is refused as the page is
built, whatever sections stand before it; the module the build made is
taken.

Usage: finish_page_test.py MODULE.wasm
"""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web"))
import finish_page  # noqa: E402

HEADER = b"\0asm\1\0\0\0"
TYPES = bytes([1, 4, 1, 0x60, 0, 0])  # one type of function, () -> ()
IMPORTS = bytes([2, 9, 1, 3]) + b"env" + bytes([1]) + b"f" + bytes([0, 0])  # env.f of that type
# A custom section of 200 bytes, whose size takes two bytes of LEB128.
LONG_CUSTOM = bytes([0, 0xC8, 0x01, 4]) + b"name" + b"x" * 195
PAGE = "<script>{{{ WEBASSEMBLY }}}</script>"


class Module(unittest.TestCase):
    def test_a_module_that_imports_is_refused(self):
        for module in [HEADER + IMPORTS, HEADER + TYPES + IMPORTS, HEADER + LONG_CUSTOM + TYPES + IMPORTS]:
            with self.subTest(module=module.hex()):
                self.assertTrue(finish_page.has_imports(module))
                with self.assertRaisesRegex(ValueError, "imports"):
                    finish_page.with_module(PAGE, module)

    def test_a_module_that_imports_nothing_is_taken(self):
        for module in [HEADER, HEADER + TYPES, HEADER + LONG_CUSTOM + TYPES, BUILT]:
            with self.subTest(module=module[:16].hex()):
                self.assertFalse(finish_page.has_imports(module))
                self.assertEqual(finish_page.with_module(PAGE, module), "<script>%s</script>" % module.hex())


if __name__ == "__main__":
    BUILT = pathlib.Path(sys.argv[1]).read_bytes()
    unittest.main(argv=sys.argv[:1], verbosity=2)
