# SPDX-License-Identifier: MIT
"""The program read from outside, as a screen reader reads it.

Runs the real program (the path in argv[1]) in the private accessibility
session of atspi_session.sh, under an X server of its own, and reads its
accessibility tree over AT-SPI with pyatspi: the named graph pane and its
description on the welcome screen and on a line exercise, the description
after the student's line is dragged by the mouse (xdotool drives the real
pointer) and the event that announced it, the table of the points, and the
named axis boxes of the first scaling exercise, and the residual plot of the
fifth lesson with its pattern dialog, opened by a real click and closed by
the Esc key. The program keeps its progress
in a temporary folder, removed afterwards.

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


def do_action(node):
    action = node.queryAction()
    if action.nActions < 1:
        raise AssertionError("%s %r offers no action" % (node.getRoleName(), node.name))
    action.doAction(0)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


NUMBER = r"(-?[0-9.]+(?:e[-+][0-9]+)?)"


def axis_range(description, axis):
    match = re.search(axis + r" axis: [^.]*?, from " + NUMBER + " to " + NUMBER + r"\.", description)
    if not match:
        raise AssertionError("no %s range in %r" % (axis.lower(), description))
    return float(match.group(1)), float(match.group(2))


def student_line(description):
    match = re.search(r"Your line from \(" + NUMBER + ", " + NUMBER + r"\) to \(" + NUMBER + ", "
                      + NUMBER + r"\), slope ", description)
    if not match:
        raise AssertionError("no line in %r" % description)
    return tuple(float(match.group(i)) for i in range(1, 5))


class ScreenReaderView(ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        env = cls.make_home("plotwise-atspi-")
        cls.events = []
        pyatspi.Registry.registerEventListener(
            cls.events.append, "object:property-change:accessible-description")
        cls.start_program("atspi_graph", [PROGRAM], env)

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(
            cls.events.append, "object:property-change:accessible-description")
        cls.stop_program()

    def graph_pane(self):
        return wait_for("the graph pane",
                        lambda: find(self.app, lambda n: n.getRole() == pyatspi.ROLE_CHART))

    def go_to_lesson(self, number):
        item = wait_for("the Lessons menu's item %d" % number, lambda: find(
            self.app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM
            and n.name.startswith("%d " % number)))
        do_action(item)

    def forward(self, times):
        button = find(self.app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and n.name == "Forward >")
        self.assertIsNotNone(button, "no button named 'Forward >'")
        for _ in range(times):
            pane = self.graph_pane()
            before = pane.description
            do_action(button)
            wait_for("the next screen", lambda: self.graph_pane().description != before)

    def test_1_welcome_screen(self):
        pane = self.graph_pane()
        wait_for("the welcome banner", lambda: pane.description == "Welcome to Plotwise")
        self.assertEqual(pane.name, "Graph")
        text = find(self.app, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == "Lesson text")
        self.assertIsNotNone(text, "no text named 'Lesson text'")
        self.assertGreater(text.queryText().characterCount, 0)
        self.assertIsNotNone(find(self.app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                  and n.name == "< Back"))

    def test_2_line_exercise_and_drag(self):
        self.go_to_lesson(2)
        wait_for("lesson 2", lambda: self.graph_pane().description == "Lesson 2: Best Fit Line")
        self.forward(3)  # examples 16 and 17, then the exercise 18
        pane = self.graph_pane()
        description = pane.description
        self.assertNotEqual(pane.name, "Graph", "the exercise's graph has a title")
        x_min, x_max = axis_range(description, "Horizontal")
        y_min, y_max = axis_range(description, "Vertical")
        x1, y1, x2, y2 = student_line(description)
        count = int(re.search(r" ([0-9]+) points\.", description).group(1))

        # The points, as a table beside the chart's picture: one row a point.
        table = find(pane, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
        self.assertIsNotNone(table, "no table of points in the graph pane")
        self.assertEqual(table.name, "Points")
        cells = table.queryTable()
        self.assertEqual(cells.nRows, count)
        self.assertEqual(cells.nColumns, 2)
        for row in range(count):
            x = float(cells.getAccessibleAt(row, 0).name)
            y = float(cells.getAccessibleAt(row, 1).name)
            self.assertTrue(x_min <= x <= x_max and y_min <= y <= y_max, (x, y))

        # The table covers the plot area: the end handle's place on the screen.
        left, top, width, height = extents(table)
        self.assertGreater(width, 100)
        self.assertGreater(height, 100)
        end_x = left + (x2 - x_min) / (x_max - x_min) * width
        end_y = top + height - (y2 - y_min) / (y_max - y_min) * height
        target_x, target_y = round(end_x - 30), round(end_y - 40)
        self.assertTrue(left < target_x < left + width and top < target_y < top + height)

        del self.events[:]
        subprocess.run(["xdotool", "mousemove", str(round(end_x)), str(round(end_y)),
                        "mousedown", "1"], check=True)
        for step in range(1, 6):
            subprocess.run(["xdotool", "mousemove", str(round(end_x - 6 * step)),
                            str(round(end_y - 8 * step))], check=True)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)

        moved = wait_for("the moved line's description",
                         lambda: pane.description if pane.description != description else None)
        mx1, my1, mx2, my2 = student_line(moved)
        self.assertEqual((mx1, my1), (x1, y1), "the start stays where it was")
        # The new end lies where the pointer let go, to a pixel or two.
        pixel_x = (x_max - x_min) / width
        pixel_y = (y_max - y_min) / height
        self.assertAlmostEqual(mx2, x2 - 30 * pixel_x, delta=3 * pixel_x)
        self.assertAlmostEqual(my2, y2 + 40 * pixel_y, delta=3 * pixel_y)
        # And the screen reader was told.
        wait_for("a description-change event of the graph pane",
                 lambda: any(event.source == pane for event in self.events), timeout=5)

    def test_3_scaling_exercise_boxes(self):
        self.go_to_lesson(1)
        wait_for("lesson 1", lambda: self.graph_pane().description == "Lesson 1: Scaling")
        self.forward(3)  # examples 2 and 3, then the exercise 4
        pane = self.graph_pane()
        self.assertIn("its scale values to be typed into the", pane.description)
        boxes = wait_for("the axis boxes", lambda: find_all(
            pane, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name.endswith(" value")))
        names = [box.name for box in boxes]
        self.assertEqual(len(names), len(set(names)), names)
        for name in ("vertical axis, top value", "vertical axis, second value",
                     "vertical axis, bottom value", "horizontal axis, left value",
                     "horizontal axis, second value", "horizontal axis, right value"):
            self.assertIn(name, names)
        # Each box lies on the screen, inside the pane.
        left, top, width, height = extents(pane)
        for box in boxes:
            x, y, w, h = extents(box)
            self.assertTrue(left <= x and x + w <= left + width and top <= y
                            and y + h <= top + height, (box.name, (x, y, w, h)))

    def test_4_residual_plot_and_its_dialog(self):
        self.go_to_lesson(5)
        wait_for("lesson 5", lambda: self.graph_pane().description
                 == "Lesson 5: How Good Is the Line?")
        self.forward(3)  # examples 46 and 47, then the exercise 48
        pane = self.graph_pane()
        description = pane.description
        self.assertEqual(pane.name, "Residual Plot")
        self.assertIn("Vertical axis: Residual (mm), from -4 to 4.", description)
        self.assertIn("A residual plot: each point is a measured value minus its least-squares "
                      "line's value, against x; the zero line runs across at 0.", description)
        table = find(pane, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
        self.assertIsNotNone(table, "no table of points in the graph pane")
        cells = table.queryTable()
        self.assertEqual(cells.nRows, 12)
        for row in range(cells.nRows):
            self.assertTrue(-4 <= float(cells.getAccessibleAt(row, 1).name) <= 4)

        # Forward, clicked for real, asks for the pattern in a dialog whose
        # choices a screen reader names; Esc closes it and nothing is graded.
        button = find(self.app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and n.name == "Forward >")
        x, y, w, h = extents(button)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                       check=True)
        dialog = wait_for("the Residual Pattern dialog", lambda: find(
            self.app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG
            and n.name == "Residual Pattern"))
        self.assertIn("Which pattern does this residual plot show?", dialog.description)
        radios = wait_for("the pattern choices", lambda: find_all(
            dialog, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON))
        self.assertEqual([radio.name for radio in radios],
                         ["A random band", "A curve", "A trend", "A lone outlier"])
        for radio in radios:
            self.assertEqual(radio.description, "Pattern")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_for("the dialog to close", lambda: find(
            self.app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG
            and n.name == "Residual Pattern") is None)
        self.assertEqual(self.graph_pane().name, "Residual Plot")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: atspi_graph.py PROGRAM")
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
