# SPDX-License-Identifier: MIT
"""The format check (scripts/check-format) on small trees of its own.

Each case lays out a tree in a temporary folder with a copy of Plotwise's
.clang-format and a few .cpp and .h files, and runs the script on it: files as
clang-format lays them out pass, and a file laid out otherwise is named, in
each folder the check covers and only there, without being changed.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(ROOT, "scripts", "check-format")

FORMATTED = """\
#include "twice.h"

int Twice(int nValue)
{
    return nValue * 2;
}
"""
# The same function as the style does not lay it out.
UNFORMATTED = "#include \"twice.h\"\nint Twice(int nValue) {  return nValue*2; }\n"
HEADER = "#pragma once\n\nint Twice(int nValue);\n"

CLANG_FORMAT = shutil.which("clang-format-14") or shutil.which("clang-format")


@unittest.skipUnless(CLANG_FORMAT, "clang-format not found (package clang-format)")
class FormatCheck(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory(prefix="plotwise-format-")
        self.root = self.temp.name
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.root)
        for folder in ("src/lesson", "tests", "bench", "res/tools"):
            self.write(f"{folder}/twice.cpp", FORMATTED)
            self.write(f"{folder}/twice.h", HEADER)

    def tearDown(self):
        self.temp.cleanup()

    def reset(self):
        """A fresh tree, for the next case of a table."""
        self.tearDown()
        self.setUp()

    def write(self, rel, text):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8") as f:
            return f.read()

    def check(self, *args):
        result = subprocess.run([sys.executable, SCRIPT, "--root", self.root, *args],
                                capture_output=True, text=True, timeout=300)
        return result.returncode, result.stdout.splitlines(), result.stderr

    def test_formatted_tree_passes(self):
        code, out, err = self.check()
        self.assertEqual((code, out), (0, []), err)

    def test_unformatted_file_is_named(self):
        for rel in ("src/lesson/twice.cpp", "src/lesson/deeper/more.h", "tests/twice.cpp",
                    "tests/layering/clean/src/main.cpp", "bench/twice.cpp", "res/tools/twice.h"):
            with self.subTest(rel):
                self.reset()
                self.write(rel, UNFORMATTED)
                code, out, err = self.check()
                self.assertEqual(out, [rel])
                self.assertEqual(code, 1)
                self.assertIn("not laid out as .clang-format asks", err)
                # A dry run: the file stays as it was.
                self.assertEqual(self.read(rel), UNFORMATTED)

    def test_every_unformatted_file_named_once(self):
        self.write("tests/twice.cpp", UNFORMATTED)
        self.write("src/lesson/twice.cpp", UNFORMATTED)
        self.write("src/lesson/twice.h", "#pragma once\nint  Twice(int nValue);\n")
        code, out, _ = self.check()
        self.assertEqual(code, 1)
        self.assertEqual(out, ["src/lesson/twice.cpp", "src/lesson/twice.h", "tests/twice.cpp"])

    def test_files_outside_the_checked_ones_are_left_alone(self):
        for rel in ("res/other/twice.cpp", "scripts/twice.cpp", "Data/twice.h",
                    "src/lesson/twice.txt", "src/lesson/twice.py", "twice.cpp"):
            self.write(rel, UNFORMATTED)
        code, out, err = self.check()
        self.assertEqual((code, out), (0, []), err)

    def test_style_is_the_committed_one(self):
        # A line of 80 characters fits Plotwise's limit of 100 but not 60.
        line = "int nLongName = Twice(1) + Twice(2) + Twice(3) + Twice(4) + Twice(5) + Twice(6);"
        self.assertEqual(len(line), 80)
        self.write("src/lesson/long.cpp", f'#include "twice.h"\n\n{line}\n')
        self.assertEqual(self.check()[:2], (0, []))
        style = self.read(".clang-format").replace("ColumnLimit: 100", "ColumnLimit: 60")
        self.assertNotEqual(style, self.read(".clang-format"))
        self.write(".clang-format", style)
        code, out, _ = self.check()
        self.assertEqual((code, out), (1, ["src/lesson/long.cpp"]))

    def test_cannot_run(self):
        cases = {
            "no clang-format": (lambda: None, ["--clang-format", os.path.join(self.root, "none")],
                                "cannot be run"),
            "no .clang-format": (lambda: os.remove(os.path.join(self.root, ".clang-format")), [],
                                 ".clang-format not found"),
            "a broken .clang-format": (lambda: self.write(".clang-format", "ColumnLimit: [\n"),
                                       [], "failed"),
        }
        for name, (breaks, args, words) in cases.items():
            with self.subTest(name):
                self.reset()
                breaks()
                code, out, err = self.check(*args)
                self.assertEqual((code, out), (2, []))
                self.assertIn(words, err)


if __name__ == "__main__":
    unittest.main()
