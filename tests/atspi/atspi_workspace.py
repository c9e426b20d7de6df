# SPDX-License-Identifier: MIT
"""The own-data workspace read from outside, as a screen reader reads it.

Runs the real program (the path in argv[1]) on a small measurement file
named on its command line, in the private accessibility session of
atspi_session.sh under an X server of its own, and reads the workspace over
AT-SPI with pyatspi: the table of measurements as a table with its column
headers and cells, the workspace's buttons by their accessible names, and
the graph of the data as a chart whose three handles are sliders with their
values; then "Show best fit", pressed through its action, and the results it
reads out. The program's settings and data live in a temporary folder,
removed afterwards.

Run with the system's interpreter (/usr/bin/python3), which has Debian's
pyatspi.
"""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pyatspi  # noqa: E402
from atspisession import ProgramTestCase, find, find_all, wait_for  # noqa: E402

PROGRAM = None

ROWS = [("1", "2.1"), ("2", "3.9"), ("3", "6.2"), ("4", "8.1"), ("5", "9.8")]
HEADINGS = ("Current (mA)", "Voltage (V)")
# The roles of the workspace's buttons: push buttons, "Show best fit" a
# checkable one, the options check boxes.
BUTTONS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX)
HANDLE = re.compile(r"(Start|Middle|End) handle at (-?[0-9.]+) mA, (-?[0-9.]+) V\. "
                    r"Slope (-?[0-9.]+) V/mA\. [0-9]+ points? above, [0-9]+ below")


class WorkspaceByScreenReader(ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        env = cls.make_home("plotwise-atspi-workspace-")
        cls.data_file = os.path.join(cls.home, "lab.csv")
        with open(cls.data_file, "w", encoding="utf-8") as data:
            data.write(",".join(HEADINGS) + "\n")
            for row in ROWS:
                data.write(",".join(row) + "\n")
        cls.shown = []
        pyatspi.Registry.registerEventListener(cls.shown.append, "object:state-changed:showing")
        cls.start_program("atspi_workspace", [PROGRAM, cls.data_file], env)
        # No window manager: the window takes the keyboard from the X server
        # (what is read out waits for an active window).
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                 str(cls.program.pid), "--name", "Plotwise"], check=True,
                                capture_output=True, text=True, timeout=60).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.shown.append, "object:state-changed:showing")
        cls.stop_program()

    def table(self):
        return wait_for("the table of measurements", lambda: find(
            self.app, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == "Measurements"
            and n.queryTable().nRows >= len(ROWS)))

    def graph(self):
        return wait_for("the graph of the data", lambda: find(
            self.app, lambda n: n.getRole() == pyatspi.ROLE_CHART
            and n.name == "Graph of your data"))

    def sliders(self, graph):
        return wait_for("the handles", lambda: [
            node for node in find_all(graph, lambda n: n.getRole() == pyatspi.ROLE_SLIDER)
            if HANDLE.match(node.name)])

    def test_1_table_with_headers_and_cells(self):
        table = self.table().queryTable()
        self.assertEqual(table.nColumns, 2)
        for column, heading in enumerate(HEADINGS):
            header = table.getColumnHeader(column)
            self.assertIsNotNone(header, "column %d has no header" % column)
            self.assertEqual(header.name, heading)
        for row, cells in enumerate(ROWS):
            for column, text in enumerate(cells):
                cell = table.getAccessibleAt(row, column)
                self.assertEqual(cell.getRole(), pyatspi.ROLE_TABLE_CELL)
                self.assertEqual(cell.name, text, (row, column))

    def test_2_buttons_by_name(self):
        self.table()
        names = {node.name for node in find_all(
            self.app, lambda n: n.getRole() in BUTTONS)}
        for name in ("Check my scale", "Scale for me", "Show best fit", "through the origin",
                     "Swap axes", "Copy results", "Back to lessons"):
            self.assertIn(name, names)

    def test_3_graph_handles_as_sliders(self):
        graph = self.graph()
        self.assertIn("points above", graph.description)
        sliders = self.sliders(graph)
        self.assertEqual([HANDLE.match(s.name).group(1) for s in sliders],
                         ["Start", "Middle", "End"])
        heights = []
        for slider in sliders:
            match = HANDLE.match(slider.name)
            value = slider.queryValue()
            # The value is the height the name says, in volts, within the
            # vertical axis.
            self.assertAlmostEqual(value.currentValue, float(match.group(3)), delta=0.06)
            self.assertLessEqual(value.minimumValue, value.currentValue)
            self.assertLessEqual(value.currentValue, value.maximumValue)
            heights.append(value.currentValue)
        # The middle handle lies halfway between the ends.
        self.assertAlmostEqual(heights[1], (heights[0] + heights[2]) / 2, delta=0.01)

    def test_4_best_fit_read_out(self):
        graph = self.graph()
        button = wait_for("the Show best fit button", lambda: find(
            self.app, lambda n: n.name == "Show best fit" and n.getRole() in BUTTONS))
        del self.shown[:]
        button.queryAction().doAction(0)
        results = wait_for("the results", lambda: find(
            self.app, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == "Results"
            and "V/mA" in n.queryText().getText(0, -1)))
        text = " ".join(results.queryText().getText(0, -1).split())
        notice = wait_for("the notice of the results", lambda: find(
            graph, lambda n: n.getRole() == pyatspi.ROLE_NOTIFICATION and n.name))
        self.assertEqual(notice.name, text)
        wait_for("the notice shown to the screen reader", lambda: any(
            event.source == notice and event.detail1 == 1 for event in self.shown), timeout=5)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: atspi_workspace.py PROGRAM")
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
