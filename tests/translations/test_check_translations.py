# SPDX-License-Identifier: MIT
"""The translation check (scripts/check-translations) on small trees of its own.

Each case writes a few .cpp and .h files under src/ of a temporary folder and
runs the script on it: texts passed through tr() and translate() pass, and
what lupdate warns about, or a text put on the screen as a bare literal, is
named by file and line.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(ROOT, "scripts", "check-translations")


def find_lupdate():
    try:
        bins = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_BINS"], capture_output=True,
                              text=True, timeout=60).stdout.strip()
    except OSError:
        bins = ""
    if bins and os.path.isfile(os.path.join(bins, "lupdate")):
        return os.path.join(bins, "lupdate")
    return shutil.which("lupdate-qt6") or shutil.which("lupdate")


LUPDATE = find_lupdate()

HEADER = """\
#pragma once

#include <QCoreApplication>
#include <QWidget>

class Pane : public QWidget
{
    Q_OBJECT

public:
    explicit Pane(QWidget *parent = nullptr);
};

class Record
{
    Q_DECLARE_TR_FUNCTIONS(Record)

public:
    QString reason() const;
};
"""
# Every kind of text the house writes, each as it should be.
CLEAN = """\
#include "pane/pane.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct Words
{
    Q_DECLARE_TR_FUNCTIONS(Words)
};

const char kHeading[] = QT_TRANSLATE_NOOP("Words", "Heading");

} // namespace

Pane::Pane(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Pane"));
    auto *label = new QLabel(Words::tr(kHeading), this);
    label->setObjectName(QStringLiteral("headingLabel"));
    auto *button = new QPushButton(tr("&Go on"), this);
    button->setObjectName(u"goOnButton"_s);
    button->setToolTip(QCoreApplication::translate("Words", "Goes on to %1").arg(1));
    // button->setText(QStringLiteral("Not code"));
    /* label->setText(u"Nor this"_s); */
    label->setText(QStringLiteral("<a href=\\"mailto:%1\\">%1</a>").arg(QString()));
    label->setAccessibleName(QStringLiteral(", "));
}

QString Record::reason() const
{
    return tr("it is not a record");
}
"""

# The start of a member function of the pane, whose body is the case's line.
MEMBER = '#include "pane/pane.h"\n\nvoid Pane::more()\n{\n'


@unittest.skipUnless(LUPDATE, "lupdate not found (package qt6-l10n-tools)")
class TranslationCheck(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory(prefix="plotwise-translations-")
        self.root = self.temp.name
        self.write("src/pane/pane.h", HEADER)
        self.write("src/pane/pane.cpp", CLEAN)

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

    def check(self, *args):
        result = subprocess.run([sys.executable, SCRIPT, "--root", self.root, *args],
                                capture_output=True, text=True, timeout=300)
        return result.returncode, result.stdout.splitlines(), result.stderr

    def test_clean_tree_passes(self):
        code, out, err = self.check()
        self.assertEqual((code, out), (0, []), err)

    def test_lupdate_warnings_are_named(self):
        cases = {
            "tr in a class without Q_OBJECT": (
                "#include <QObject>\n\nclass CQuiet : public QObject\n{\npublic:\n"
                "    QString Text() const { return tr(\"Quiet\"); }\n};\n",
                "src/pane/quiet.h:6: Class 'CQuiet' lacks Q_OBJECT macro"),
            "tr with no class": (
                "#include <QObject>\n\nQString Loose()\n{\n    return tr(\"Loose\");\n}\n",
                "src/pane/quiet.h:5: tr() cannot be called without context"),
        }
        for name, (text, warning) in cases.items():
            with self.subTest(name):
                self.reset()
                self.write("src/pane/quiet.h", text)
                code, out, err = self.check()
                self.assertEqual(out, [warning])
                self.assertEqual(code, 1)
                self.assertIn("lupdate warns", err)

    def test_texts_shown_without_tr_are_named(self):
        cases = {
            "a label's text": ('    label->setText(QStringLiteral("Hello"));\n', 1, "Hello"),
            "a window title": ('    setWindowTitle(u"My pane"_s);\n', 1, "My pane"),
            "a message's text": ('    QMessageBox::warning(this, tr("Pane"),\n'
                                 '        QStringLiteral("It went wrong."));\n', 2,
                                 "It went wrong."),
            "a button over lines": ('    box.addButton(\n        u"Save"_s, QMessageBox::AcceptRole);\n',
                                    2, "Save"),
            "a message box as a variable": ('    QMessageBox box(QMessageBox::Question, u"Plotwise"_s,\n'
                                            '        tr("Save?"), QMessageBox::NoButton, this);\n',
                                            1, "Plotwise"),
            "a new label": ('    new QLabel(QLatin1String("Name:"), this);\n', 1, "Name:"),
            "an axis title": ('    axes.SetTitle(QStringLiteral("Heating Curve"));\n', 1,
                              "Heating Curve"),
        }
        for name, (code_line, lines, words) in cases.items():
            with self.subTest(name):
                self.reset()
                self.write("src/pane/more.cpp", MEMBER + code_line + "}\n")
                code, out, err = self.check()
                self.assertEqual(out, [f'src/pane/more.cpp:{4 + lines}: "{words}" is shown '
                                       'without tr()'])
                self.assertEqual(code, 1)
                self.assertIn("must pass through tr()", err)
                # The same text through tr() passes.
                self.reset()
                translated = code_line.replace('QStringLiteral("', 'tr("').replace(
                    'QLatin1String("', 'tr("').replace('u"', 'tr("').replace('"_s', '")')
                self.write("src/pane/more.cpp", MEMBER + translated + "}\n")
                self.assertEqual(self.check()[1], [], translated)

    def test_files_outside_src_are_left_alone(self):
        for rel in ("tests/tst_pane.cpp", "bench/bench_pane.cpp", "res/tools/draw.cpp"):
            self.write(rel, 'void F() { label->setText(QStringLiteral("Hello")); }\n')
        self.write("src/pane/notes.txt", 'label->setText(QStringLiteral("Hello"));\n')
        code, out, err = self.check()
        self.assertEqual((code, out), (0, []), err)

    def test_cannot_run(self):
        code, out, err = self.check("--lupdate", os.path.join(self.root, "none"))
        self.assertEqual((code, out), (2, []))
        self.assertIn("cannot be run", err)
        shutil.rmtree(os.path.join(self.root, "src"))
        code, out, err = self.check()
        self.assertEqual((code, out), (2, []))
        self.assertIn("no .cpp or .h", err)


if __name__ == "__main__":
    unittest.main()
