# SPDX-License-Identifier: MIT
"""The layering check (scripts/check-layers) on small trees of its own.

Each case copies the clean tree beside this file (tests/layering/clean/, whose
includes keep to its layers) into a temporary folder, adds one fault and runs
the script on the copy: the clean tree passes, and each fault fails with the
file, the line and the words that name it. The last cases run the script on
Plotwise's own README and src/, and on the list of a library's sources as
CMake writes it.
"""

import importlib.machinery
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(ROOT, "scripts", "check-layers")
CLEAN = os.path.join(HERE, "clean")

# The core of the clean tree; view.* and app/ are its UI.
CORE = ["resource.h", "platform/format.h", "platform/format.cpp", "lesson/document.h",
        "lesson/document.cpp", "graph/geometry.h", "graph/geometry.cpp"]


def run(*args):
    result = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True,
                            timeout=120)
    return result.returncode, result.stdout.splitlines(), result.stderr


class TreeCase(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory(prefix="plotwise-layers-")
        self.root = os.path.join(self.temp.name, "tree")
        shutil.copytree(CLEAN, self.root)

    def tearDown(self):
        self.temp.cleanup()

    def reset(self):
        """The clean tree again, for the next case of a table."""
        shutil.rmtree(self.root)
        shutil.copytree(CLEAN, self.root)

    def path(self, rel):
        return os.path.join(self.root, rel)

    def append(self, rel, text):
        """Adds text at the end of a file of the tree (made if missing) and
        returns the number of the first line added."""
        full = self.path(rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        lines = 0
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                lines = len(f.read().splitlines())
        with open(full, "a", encoding="utf-8") as f:
            f.write(text)
        return lines + 1

    def write_core_list(self, entries):
        path = os.path.join(self.temp.name, "core-sources.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(";".join(entries))
        return path

    def check(self, *args):
        return run("--root", self.root, *args)


class CleanTree(TreeCase):
    def test_clean_tree_passes(self):
        self.assertEqual(self.check(), (0, [], ""))

    def test_clean_tree_passes_with_core_list(self):
        # Relative entries, absolute ones and a generated file outside src/.
        entries = CORE[:4] + [self.path("src/" + rel) for rel in CORE[4:]]
        entries.append(os.path.join(self.temp.name, "build", "core_autogen", "mocs_compilation.cpp"))
        self.assertEqual(self.check("--core-sources", self.write_core_list(entries)), (0, [], ""))

    def test_relative_entries_start_from_core_base(self):
        entries = ["src/" + rel for rel in CORE]
        listed = self.write_core_list(entries)
        self.assertEqual(self.check("--core-sources", listed, "--core-base", self.root),
                         (0, [], ""))
        # Taken from src/ by default, the same entries name no file: the rule
        # cannot be checked and the script says so.
        code, out, err = self.check("--core-sources", listed)
        self.assertEqual((code, out), (2, []))
        self.assertIn("names src/resource.h, which is not a file", err)

    def test_list_without_sources_of_src(self):
        listed = self.write_core_list([os.path.join(self.temp.name, "build", "mocs.cpp")])
        code, out, err = self.check("--core-sources", listed)
        self.assertEqual((code, out), (2, []))
        self.assertIn("names no file of", err)


class Offences(TreeCase):
    def test_offences(self):
        # (what is added: file, text; the lines expected, with {n} the number
        # of the first line added)
        cases = {
            "upward include": (
                "src/lesson/document.cpp", '#include "graph/view.h"\n',
                ["src/lesson/document.cpp:{n}: folder lesson includes folder graph, "
                 "which is above it (graph/view.h)"]),
            "upward include through ..": (
                "src/platform/format.cpp", '#include "../app/frame.h"\n',
                ["src/platform/format.cpp:{n}: folder platform includes folder app, "
                 "which is above it (../app/frame.h)"]),
            "upward include with blanks after #": (
                "src/graph/geometry.h", '#  include "app/frame.h"\n',
                ["src/graph/geometry.h:{n}: folder graph includes folder app, "
                 "which is above it (app/frame.h)"]),
            "the top file included": (
                "src/app/frame.h", '#include "main.cpp"\n',
                ["src/app/frame.h:{n}: folder app includes src/main.cpp, "
                 "which is above it (main.cpp)"]),
            "a file at the top of src/ named in the table": (
                "src/resource.h", '#include "lesson/document.h"\n',
                ["src/resource.h:{n}: src/resource.h includes folder lesson, "
                 "which is above it (lesson/document.h)"]),
            "a file at the top of src/ not named goes with the lowest layer": (
                "src/version.h", '#include "graph/geometry.h"\n',
                ["src/version.h:{n}: src/version.h includes folder graph, "
                 "which is above it (graph/geometry.h)"]),
            "an include from a folder not in the table": (
                "src/graph/view.cpp", '#include "widgets/button.h"\n',
                ["src/graph/view.cpp:{n}: folder graph includes folder widgets, "
                 "which is not in the layers table (widgets/button.h)"]),
            "a file in a folder not in the table": (
                "src/widgets/button.h", '#include "platform/format.h"\n',
                ["src/widgets/button.h:1: folder widgets is not in the layers table of README.md"]),
            "a folder named only in a later table": (
                "src/notalayer/extra.cpp", "int nExtra;\n",
                ["src/notalayer/extra.cpp:1: folder notalayer is not in the layers table of "
                 "README.md"]),
            "an include after a block comment closed on its line": (
                "src/platform/format.h", '/* once */ int nOnce;\n#include "lesson/document.h"\n',
                ["src/platform/format.h:{m}: folder platform includes folder lesson, "
                 "which is above it (lesson/document.h)"]),
        }
        for name, (rel, text, expected) in cases.items():
            with self.subTest(name):
                self.reset()
                n = self.append(rel, text)
                code, out, err = self.check()
                self.assertEqual(out, [line.format(n=n, m=n + 1) for line in expected])
                self.assertEqual(code, 1)
                self.assertIn("break the layers", err)

    def test_each_offence_on_its_own_line(self):
        first = self.append("src/platform/format.cpp", '#include "lesson/document.h"\n')
        self.append("src/platform/format.cpp", '#include "graph/view.h"\n')
        code, out, _ = self.check()
        self.assertEqual(code, 1)
        self.assertEqual(out, [
            f"src/platform/format.cpp:{first}: folder platform includes folder lesson, "
            "which is above it (lesson/document.h)",
            f"src/platform/format.cpp:{first + 1}: folder platform includes folder graph, "
            "which is above it (graph/view.h)"])

    def test_includes_that_are_not_offences(self):
        cases = {
            "same folder, by its name alone": ("src/graph/geometry.cpp", '#include "geometry.h"\n'),
            "a lower folder": ("src/app/frame.h", '#include "lesson/document.h"\n'),
            "a commented line": ("src/platform/format.h", '// #include "app/frame.h"\n'),
            "a system header": ("src/platform/format.h", "#include <app/frame.h>\n"),
            "a generated file beside its source": ("src/lesson/document.cpp",
                                                   '#include "document.moc"\n'),
        }
        for name, (rel, text) in cases.items():
            with self.subTest(name):
                self.reset()
                self.append(rel, text)
                self.assertEqual(self.check(), (0, [], ""))

    def test_order_comes_from_the_table(self):
        readme = self.path("README.md")
        with open(readme, encoding="utf-8") as f:
            text = f.read()
        lesson = "| `src/lesson/` | core | the document |\n"
        graph = "| `src/graph/` | core, UI | geometry; the view |\n"
        self.assertIn(lesson + graph, text)
        with open(readme, "w", encoding="utf-8") as f:
            f.write(text.replace(lesson + graph, graph + lesson))
        code, out, _ = self.check()
        self.assertEqual(code, 1)
        self.assertEqual(out, [
            "src/graph/geometry.h:3: folder graph includes folder lesson, "
            "which is above it (lesson/document.h)",
            "src/graph/view.cpp:3: folder graph includes folder lesson, "
            "which is above it (../lesson/document.h)"])


class CoreRule(TreeCase):
    def test_core_file_including_a_ui_file(self):
        listed = self.write_core_list(CORE)
        n = self.append("src/graph/geometry.cpp", '#include "view.h"\n')
        code, out, _ = self.check("--core-sources", listed)
        self.assertEqual(code, 1)
        self.assertEqual(out, [f"src/graph/geometry.cpp:{n}: a core file includes view.h, "
                               "which is not in the core library"])
        # Without the list the rule is not checked, and the layers allow it.
        self.assertEqual(self.check(), (0, [], ""))

    def test_core_header_left_out_of_the_list(self):
        # A header of a lower layer the list forgot counts as outside the core.
        listed = self.write_core_list([rel for rel in CORE if rel != "platform/format.h"])
        code, out, _ = self.check("--core-sources", listed)
        self.assertEqual(code, 1)
        self.assertEqual(out, [
            "src/lesson/document.h:3: a core file includes platform/format.h, "
            "which is not in the core library",
            "src/platform/format.cpp:1: a core file includes platform/format.h, "
            "which is not in the core library"])

    def test_core_file_including_a_ui_module_header(self):
        listed = self.write_core_list(CORE)
        n = self.append("src/graph/geometry.cpp", "#include <QtWidgets/QWidget>\n")
        m = self.append("src/lesson/document.h", "#  include <QtPrintSupport/qprinter.h>\n")
        code, out, _ = self.check("--core-sources", listed)
        self.assertEqual(code, 1)
        self.assertEqual(out, [
            f"src/graph/geometry.cpp:{n}: a core file includes <QtWidgets/QWidget>, "
            "of a Qt module the core does not link",
            f"src/lesson/document.h:{m}: a core file includes <QtPrintSupport/qprinter.h>, "
            "of a Qt module the core does not link"])
        # The modules the core links, and a UI file, are fine.
        self.reset()
        self.append("src/graph/geometry.cpp", "#include <QtGui/QPainter>\n")
        self.append("src/graph/view.cpp", "#include <QtWidgets/QWidget>\n")
        self.assertEqual(self.check("--core-sources", self.write_core_list(CORE)), (0, [], ""))

    def test_ui_file_may_include_anything_below(self):
        listed = self.write_core_list(CORE)
        self.append("src/graph/view.cpp", '#include "platform/format.h"\n')
        self.assertEqual(self.check("--core-sources", listed), (0, [], ""))

    def test_newline_separated_list(self):
        path = os.path.join(self.temp.name, "core-lines.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(CORE) + "\n")
        n = self.append("src/lesson/document.cpp", '#include "app/frame.h"\n')
        code, out, _ = self.check("--core-sources", path)
        self.assertEqual(code, 1)
        self.assertEqual(out, [
            f"src/lesson/document.cpp:{n}: folder lesson includes folder app, "
            "which is above it (app/frame.h)",
            f"src/lesson/document.cpp:{n}: a core file includes app/frame.h, "
            "which is not in the core library"])


class BadSetup(TreeCase):
    def rewrite_readme(self, old, new):
        readme = self.path("README.md")
        with open(readme, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(old, text)
        with open(readme, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))

    def test_setup_errors(self):
        # (what breaks, the words of the error)
        cases = {
            "no marker": (lambda: self.rewrite_readme("<!-- layers table -->\n", ""),
                          "no line <!-- layers table -->"),
            "no table after the marker": (
                lambda: self.rewrite_readme("<!-- layers table -->\n",
                                            "<!-- layers table -->\nSome words.\n"),
                "no table rows naming src/ folders"),
            "a folder twice": (
                lambda: self.rewrite_readme("| `src/app/` | UI |", "| `src/lesson/` | UI |"),
                "`src/lesson/` is in the table twice"),
            "a path deeper than a folder": (
                lambda: self.rewrite_readme("`src/app/`", "`src/app/frames/`"),
                "is neither a folder of src/ nor a file at its top"),
            "no README": (lambda: os.remove(self.path("README.md")), "cannot be read"),
        }
        for name, (breaks, words) in cases.items():
            with self.subTest(name):
                self.reset()
                breaks()
                code, out, err = self.check()
                self.assertEqual((code, out), (2, []))
                self.assertIn(words, err)

    def test_missing_core_list(self):
        code, out, err = self.check("--core-sources", os.path.join(self.temp.name, "none.txt"))
        self.assertEqual((code, out), (2, []))
        self.assertIn("the list of core sources cannot be read", err)


class PlotwiseTree(unittest.TestCase):
    def test_table_names_exactly_the_folders_of_src(self):
        # Whatever the includes of today, every folder of src/ has its row and
        # every row its folder.
        code, out, err = run("--root", ROOT)
        self.assertIn(code, (0, 1), err)
        self.assertEqual([line for line in out if "not in the layers table" in line], [])
        loader = importlib.machinery.SourceFileLoader("check_layers", SCRIPT)
        module = importlib.util.module_from_spec(
            importlib.util.spec_from_loader("check_layers", loader))
        loader.exec_module(module)
        folders, files = module.read_layers(os.path.join(ROOT, "README.md"))
        src = os.path.join(ROOT, "src")
        on_disk = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
        self.assertEqual(sorted(folders), on_disk)
        for name in files:
            self.assertTrue(os.path.isfile(os.path.join(src, name)), name)
        # main.cpp starts the application: nothing may include it.
        self.assertGreater(files["main.cpp"], max(folders.values()))


class ListFromCMake(TreeCase):
    """The list as file(GENERATE) writes a library's SOURCES: sources added in
    the library's own folder stay relative to it, those added from a folder
    below are absolute."""

    def test_generated_list(self):
        cmake = os.environ.get("PLOTWISE_CMAKE") or shutil.which("cmake")
        if not cmake:
            self.skipTest("cmake not found")
        with open(self.path("src/CMakeLists.txt"), "w", encoding="utf-8") as f:
            f.write(textwrap.dedent("""\
                add_library(core STATIC resource.h)
                add_subdirectory(platform)
                add_subdirectory(lesson)
                add_subdirectory(graph)
                file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/core-sources.txt"
                    CONTENT "$<TARGET_PROPERTY:core,SOURCES>")
                file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/core-base.txt"
                    CONTENT "$<TARGET_PROPERTY:core,SOURCE_DIR>")
                """))
        for folder, names in (("platform", "format.cpp format.h"),
                              ("lesson", "document.cpp document.h"),
                              ("graph", "geometry.cpp geometry.h")):
            with open(self.path(f"src/{folder}/CMakeLists.txt"), "w", encoding="utf-8") as f:
                f.write(f"target_sources(core PRIVATE {names})\n")
        with open(self.path("CMakeLists.txt"), "w", encoding="utf-8") as f:
            f.write("cmake_minimum_required(VERSION 3.25)\nproject(LayersList CXX)\n"
                    "add_subdirectory(src)\n")
        build = os.path.join(self.temp.name, "build")
        configured = subprocess.run([cmake, "-S", self.root, "-B", build], capture_output=True,
                                    text=True, timeout=300)
        self.assertEqual(configured.returncode, 0, configured.stdout + configured.stderr)
        listed = os.path.join(build, "core-sources.txt")
        with open(os.path.join(build, "core-base.txt"), encoding="utf-8") as f:
            base = f.read()
        self.assertEqual(self.check("--core-sources", listed, "--core-base", base), (0, [], ""))
        n = self.append("src/graph/geometry.cpp", '#include "view.h"\n')
        code, out, _ = self.check("--core-sources", listed, "--core-base", base)
        self.assertEqual(code, 1)
        self.assertEqual(out, [f"src/graph/geometry.cpp:{n}: a core file includes view.h, "
                               "which is not in the core library"])


if __name__ == "__main__":
    unittest.main()
