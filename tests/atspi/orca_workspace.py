# SPDX-License-Identifier: MIT
"""The own-data workspace by ear, with the real screen reader.

Runs Orca and the real program (the path in argv[1]) in the private
accessibility session of atspi_session.sh, under an X server of its own, the
program started on a small measurement file named on its command line. A
lesson's key (Ctrl+1) leaves the workspace and Ctrl+D enters it again, as a
student who hears only Orca would, driving the program with xdotool: Orca
names the table of measurements and its size, a cell when the arrow keys
move in it, and the column's header with the cell when the column changes; F6 goes to the graph, 3 chooses the end handle and
Shift+Up moves it, each spoken with the handle's place in the data's units;
Enter asks for "Show best fit" first; Tab reaches "Scale for me" and Space
presses it, and its steps are read out as the results give them (read over
AT-SPI), as is the fit after "Show best fit"; back in the graph, Enter reads
out how the line compares with it.

What Orca says is read from its debug output after a mark set before each
key, with a deadline, by the helpers of orcasession.py. Orca and the program
run in process groups of their own, stopped by their ids at the end; their
homes, settings and the file live in a temporary folder, removed
afterwards. Without Orca the test says so and is skipped (exit status 77).

Run with the system's interpreter (/usr/bin/python3), which has Debian's
pyatspi.
"""

import os
import re
import sys
import unittest
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orcasession import ByEarTestCase, program_argument  # noqa: E402

PROGRAM = None
ROWS = [("1", "2.1"), ("2", "3.9"), ("3", "6.2"), ("4", "8.1"), ("5", "9.8")]
# Tab presses that may lie between the graph and "Show best fit".
MAX_TABS = 20

HANDLE = re.compile(
    r"(Start|Middle|End) handle at (-?[0-9.]+) mA, (-?[0-9.]+) V\. Slope (-?[0-9.]+) V/mA\. "
    r"([0-9]+) points? above, ([0-9]+) below(?:, ([0-9]+) on the line)?\. "
    r"Mean squared residual ([0-9.]+)\. slider")


def spoken(text):
    """A text as Orca's output gives it: blanks run together."""
    return " ".join(text.split())


class WorkspaceByEar(ByEarTestCase):
    @classmethod
    def setUpClass(cls):
        env = cls.make_folder("plotwise-orca-workspace-")
        cls.data_file = os.path.join(cls.folder, "lab.csv")
        with open(cls.data_file, "w", encoding="utf-8") as table:
            table.write("Current (mA),Voltage (V)\n")
            for row in ROWS:
                table.write(",".join(row) + "\n")
        cls.start_session(env, [PROGRAM, cls.data_file], "Plotwise",
                          lambda text: text.endswith("Plotwise frame."))

    def handle(self, key, echo=None):
        mark = self.key(key, echo)
        return HANDLE.match(self.hear("a handle after %s" % key,
                                      lambda text: HANDLE.match(text) is not None, mark))

    def results_text(self):
        """The workspace's results as the pane shows them, over AT-SPI."""
        import pyatspi
        warnings.filterwarnings("ignore", category=DeprecationWarning)
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != self.program.pid:
                continue
            results = pyatspi.findDescendant(
                app, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == "Results", True)
            if results is not None:
                return results.queryText().getText(0, -1)
        raise AssertionError("no results on the accessibility bus")

    def press_button(self, name):
        """Tab until the button `name` has the focus, then Space; returns the
        notification it brings, without its role's word."""
        for _ in range(MAX_TABS):
            mark = self.key("Tab", "tab ")
            heard = self.hear("the next control", lambda text: text != "layered pane", mark)
            if heard.startswith(name + " "):
                break
        else:
            self.fail("Tab never reached %s" % name)
        mark = self.key("space", "space ")
        heard = self.hear("what %s says" % name, lambda text: text.startswith("notification "),
                          mark)
        return heard[len("notification "):]

    def test_workspace_by_ear(self):
        # Out of the workspace by a lesson's key, and in again by Ctrl+D.
        mark = self.key("ctrl+1")
        self.hear("the lesson", lambda text: text.startswith("notification Lesson 1"), mark)
        mark = self.key("ctrl+d")
        self.hear("the table", lambda text: text == "Measurements.", mark)
        self.hear("the table's size", lambda text: text == "table with %d rows 2 columns."
                  % (len(ROWS) + 1), mark)
        # A cell of the second row, when the arrow moves down into it.
        mark = self.key("Down")
        self.hear("a cell of the second row",
                  lambda text: text.rstrip(".") in ROWS[1], mark)
        # Across the row: the second column's header with the cell.
        self.key("Home")
        mark = self.key("End")
        self.hear("the second column's header", lambda text: text
                  == "Voltage (V) column header %s." % ROWS[1][1], mark)

        # The graph, its end handle and a move of it.
        mark = self.key("F6", "F6 ")
        self.hear("the graph", lambda text: text == "Graph of your data chart.", mark)
        end = self.handle("3", "3 ")
        self.assertEqual(end.group(1), "End")
        self.assertEqual(int(end.group(5)) + int(end.group(6)) + int(end.group(7) or 0),
                         len(ROWS))
        up = self.handle("shift+Up")
        self.assertEqual(up.group(1), "End")
        self.assertGreater(float(up.group(3)), float(end.group(3)))
        self.assertGreater(float(up.group(4)), float(end.group(4)))

        # Enter before the fit asks for it.
        mark = self.key("Return", "return ")
        self.hear("the request for the fit", lambda text: text == 'notification To compare '
                  'your line with the best fit line, press "Show best fit" first.', mark)

        # Tab on to "Scale for me" and Space: the steps it took, read out as
        # the results show them; then on to "Show best fit": the fit.
        heard = self.press_button("Scale for me")
        self.assertIn(heard, spoken(self.results_text()))
        heard = self.press_button("Show best fit")
        self.assertIn("V/mA", heard)
        self.assertTrue(spoken(self.results_text()).endswith(heard), heard)

        # Back in the graph, Enter compares the line with the fit.
        mark = self.key("F6", "F6 ")
        self.hear("the graph", lambda text: text == "Graph of your data chart.", mark)
        mark = self.key("Return", "return ")
        heard = self.hear("the comparison", lambda text: text.startswith("notification "), mark)
        self.assertIn(heard[len("notification "):], spoken(self.results_text()))


if __name__ == "__main__":
    PROGRAM = program_argument("orca_workspace")
    unittest.main(verbosity=2)
