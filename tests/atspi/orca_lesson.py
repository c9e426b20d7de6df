# SPDX-License-Identifier: MIT
"""A lesson-2 exercise done by ear, with the real screen reader.

Runs Orca and the real program (the path in argv[1]) in the private
accessibility session of atspi_session.sh, under an X server of its own, and
drives the program through the X server with xdotool as a student who hears
only Orca would: Ctrl+2 starts lesson 2, Alt+Right goes forward to the first
exercise (Alt+Left back and forward again), F6 moves between the text and the
graph, 1, 2, 3 and Space choose a handle, the arrow keys move it, and Enter
checks the line. What Orca says is read from its debug output (the lines
"SPEECH OUTPUT: '...'"), always after a mark set before the key, with a
deadline: the screens' titles (as the screen files give them), the handle
chosen and where it is, each move's announcement, and the message dialog's
text (as the dialog itself holds it, read over AT-SPI). The line is then
fitted from the spoken figures alone (the mean squared residual goes down,
or the handle goes back) until the check passes.

Orca, the program and everything they start run in process groups of their
own, stopped by their ids at the end; their homes, settings and the progress
record live in a temporary folder, removed afterwards (orcasession.py). Without Orca the test
says so and is skipped (exit status 77).

Run with the system's interpreter (/usr/bin/python3), which has Debian's
pyatspi.
"""

import os
import re
import sys
import time
import unittest
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orcasession import SPEECH_TIMEOUT, ByEarTestCase, program_argument, xdotool  # noqa: E402

PROGRAM = None
# A safety net for the fitting: moves of one handle in one direction.
MAX_ROUNDS = 12
MAX_MOVES = 120

HANDLE = re.compile(
    r"(Start|Middle|End) handle at (-?[0-9.]+), (-?[0-9.]+)\. Slope (-?[0-9.]+)\. "
    r"([0-9]+) points? above, ([0-9]+) below(?:, ([0-9]+) on the line)?\. "
    r"Mean squared residual ([0-9.]+)\. slider\.$")


class Announcement:
    """A spoken handle announcement, taken apart."""

    def __init__(self, text):
        match = HANDLE.match(text)
        if not match:
            raise AssertionError("not a handle announcement: %r" % text)
        self.text = text
        self.handle = match.group(1)
        self.x = float(match.group(2))
        self.y = float(match.group(3))
        self.slope = float(match.group(4))
        self.above = int(match.group(5))
        self.below = int(match.group(6))
        self.on = int(match.group(7) or 0)
        self.residual = float(match.group(8))


def screen_title(number):
    """The title of screen `number`: the first line of its text, as its file
    in the screen folder beside the program gives it."""
    folder = os.path.join(os.path.dirname(PROGRAM), "Data", "Screens")
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8-sig") as screen:
            lines = screen.read().splitlines()
        if not lines or not lines[0].startswith("Plotwise screen %d (" % number):
            continue
        text = lines[lines.index("!Start") + 1:]
        for line in text:
            title = line.replace("!N", " ").strip()
            if title:
                return title
    raise AssertionError("no screen file for screen %d in %s" % (number, folder))


class LessonByEar(ByEarTestCase):
    @classmethod
    def setUpClass(cls):
        env = cls.make_folder("plotwise-orca-")
        cls.start_session(env, [PROGRAM], "^Plotwise$", lambda text: text == "Plotwise frame.")

    def hear_screen(self, key, screen):
        """Goes to another screen with `key`: the notice of the new screen
        says its title, then its first sentence, then what the graph shows;
        returns the last."""
        title = screen_title(screen)
        mark = self.key(key)
        heard = self.hear("the title %r" % title,
                          lambda text: text.startswith("notification " + title), mark)
        match = re.match(r"notification %s\.? (\S[^.!?]*(?:[.!?]\S[^.!?]*)*[.!?]) "
                         r"(The graph has changed: .+|The graph pane shows .+)\.$"
                         % re.escape(title), heard)
        self.assertIsNotNone(match, heard)
        return match.group(2)

    def quiet_handles(self, mark, quiet=1.5):
        """The handle announcements after `mark`, once a while has passed
        without a new one."""
        count = -1
        deadline = time.monotonic() + SPEECH_TIMEOUT
        while time.monotonic() < deadline:
            self.log.poll()
            spoken = [text for text in self.log.utterances[mark:] if HANDLE.match(text)]
            if len(spoken) == count:
                return spoken
            count = len(spoken)
            time.sleep(quiet)
        raise AssertionError("Orca never fell quiet: %r" % self.log.utterances[mark:])

    def move(self, key, echo=None):
        mark = self.key(key, echo)
        return Announcement(self.hear("a handle after %s" % key,
                                      lambda text: HANDLE.match(text) is not None, mark))

    def dialog_text(self):
        """The text of the message dialog that is open, over AT-SPI."""
        import pyatspi
        warnings.filterwarnings("ignore", category=DeprecationWarning)
        deadline = time.monotonic() + SPEECH_TIMEOUT
        while time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is None or app.get_process_id() != self.program.pid:
                    continue
                dialog = pyatspi.findDescendant(
                    app, lambda n: n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT), True)
                if dialog is None:
                    continue
                # The message is the dialog's description (the text it shows
                # beside its icon).
                if dialog.description:
                    return [dialog.description]
            time.sleep(0.1)
        raise AssertionError("no message dialog on the accessibility bus")

    def check_line(self):
        """Enter checks the line; returns what the message dialog said, after
        checking that it is the dialog's own text, and closes it."""
        mark = self.key("Return", "return ")
        heard = self.hear("the message dialog", lambda text: text.startswith("Message dialog"),
                          mark)
        texts = self.dialog_text()
        for text in texts:
            self.assertIn(" ".join(text.split()), " ".join(heard.split()))
        mark = self.key("Return", "return ")
        return heard, mark

    def descend(self, handle_key, handle, residual):
        """Moves one handle, by ten pixels and then by one, up or down while
        the spoken residual falls; returns the lowest residual heard."""
        chosen = self.move(handle_key, handle_key + " ")
        self.assertEqual(chosen.handle, handle)
        for step in ("shift+", ""):
            for forward, back in (("Up", "Down"), ("Down", "Up")):
                moved = False
                for _ in range(MAX_MOVES):
                    heard = self.move(step + forward)
                    self.assertEqual(heard.handle, handle)
                    if heard.residual < residual:
                        residual = heard.residual
                        moved = True
                        continue
                    residual = self.move(step + back).residual
                    break
                if moved:
                    break
        return residual

    def fit_by_ear(self, residual):
        """Each end in turn up or down while the spoken residual falls, until
        a round of both ends lowers it no more (the two ends' heights then
        give the least-squares line to a pixel); returns the residual."""
        for _ in range(MAX_ROUNDS):
            before = residual
            residual = self.descend("1", "Start", residual)
            residual = self.descend("3", "End", residual)
            if residual >= before:
                break
        return residual

    def mend(self, message, residual):
        """Does what a failed check's message says, then fits by ear again;
        returns the residual."""
        if "too short" in message:
            # Out towards both ends of the horizontal axis, short of the
            # plot's edges, where the first and the last point lie.
            low, high = self.x_axis
            margin = 0.04 * (high - low)
            for key, handle, out in (("1", "Start", "Left"), ("3", "End", "Right")):
                heard = self.move(key, key + " ")
                self.assertEqual(heard.handle, handle)
                for _ in range(MAX_MOVES):
                    if (heard.x <= low + margin) if out == "Left" else (heard.x >= high - margin):
                        break
                    heard = self.move("shift+" + out)
                residual = heard.residual
        else:
            # A slope or a position fault: one nudge the way the message says.
            nudges = (("raise its right end", "3", "Up"), ("lower its right end", "3", "Down"),
                      ("move it down", "2", "Down"), ("move it up", "2", "Up"))
            for words, key, direction in nudges:
                if words in message:
                    self.move(key, key + " ")
                    residual = self.move(direction).residual
                    break
        return self.fit_by_ear(residual)

    def test_lesson_2_exercise_by_ear(self):
        # The lesson's banner, its two examples and the first exercise.
        banner = self.hear_screen("ctrl+2", 15)
        self.assertEqual(banner, "The graph pane shows Lesson 2: Best Fit Line")
        self.hear_screen("alt+Right", 16)
        self.hear_screen("alt+Right", 17)
        exercise = self.hear_screen("alt+Right", 18)
        graph = exercise[len("The graph has changed: "):]
        # Back and forward again.
        self.hear_screen("alt+Left", 17)
        self.assertEqual(self.hear_screen("alt+Right", 18), exercise)

        # F6 to the text and to the graph, whichever has the focus now.
        mark = self.key("F6", "F6 ")
        heard = self.hear("the next pane", lambda text: text.startswith(
            "Lesson text") or text == graph + " chart.", mark)
        if heard.startswith("Lesson text"):
            mark = self.key("F6", "F6 ")
            self.hear("the graph", lambda text: text == graph + " chart.", mark)
        description = self.hear("the graph's description",
                                lambda text: text.startswith("Horizontal axis:"), mark)
        points = int(re.search(r" ([0-9]+) points\.", description).group(1))
        axis = re.match(r"Horizontal axis: .*?, from (-?[0-9.]+) to (-?[0-9.]+)\.", description)
        self.x_axis = (float(axis.group(1)), float(axis.group(2)))

        # The handles: which one, where, and what the line does.
        end = self.move("3", "3 ")
        self.assertEqual(end.handle, "End")
        self.assertEqual(end.above + end.below + end.on, points)
        self.assertIn(" %d points above the line, %d below" % (end.above, end.below), description)
        start = self.move("1", "1 ")
        self.assertEqual(start.handle, "Start")
        self.assertLess(start.x, end.x)
        middle = self.move("space", "space ")
        self.assertEqual(middle.handle, "Middle")
        self.assertAlmostEqual(middle.x, (start.x + end.x) / 2, delta=0.2)
        self.assertEqual(self.move("2", "2 ").handle, "Middle")

        # Each move is spoken: the start handle up by ten pixels, then by one.
        self.move("1", "1 ")
        up = self.move("shift+Up")
        self.assertEqual(up.handle, "Start")
        self.assertGreater(up.y, start.y)
        self.assertLess(up.slope, start.slope)
        down = self.move("Down")
        self.assertLess(down.y, up.y + 1e-9)

        # A run of quick presses is spoken once, at its end, not once a press.
        mark = self.log.mark()
        xdotool("key", "--clearmodifiers", "--delay", "20", *(["Up"] * 8))
        self.hear("the run's end", lambda text: HANDLE.match(text) is not None, mark)
        spoken = self.quiet_handles(mark)
        # A loaded machine may hand the presses on in more than one burst,
        # each spoken once; never one utterance a press.
        self.assertLess(len(spoken), 8, spoken)
        last = Announcement(spoken[-1])
        self.assertEqual(last.handle, "Start")
        self.assertGreater(last.y, down.y)

        # The line as it is fails; the dialog's text is spoken.
        heard, mark = self.check_line()
        self.assertRegex(heard, r"^Message dialog \S")
        self.hear("the handle again", lambda text: HANDLE.match(text) is not None
                  or text.endswith("chart."), mark)

        # Fitting by ear: each end in turn up or down while the spoken
        # residual falls.
        residual = self.fit_by_ear(last.residual)
        self.assertLess(residual, last.residual)

        # The check: "Correct!", then the next screen. A message that says
        # what to change is done as a student who hears it would, and the
        # line checked again (the sixth failure would bring new points).
        title = screen_title(19)
        messages = []
        for _ in range(4):
            mark = self.key("Return", "return ")
            heard = self.hear("the next screen or a message", lambda text: text.startswith(
                "Message dialog") or text.startswith("notification " + title), mark)
            if not heard.startswith("Message dialog"):
                break
            for text in self.dialog_text():
                self.assertIn(" ".join(text.split()), " ".join(heard.split()))
            messages.append(heard)
            passed = "Correct" in heard
            mark = self.key("Return", "return ")
            if passed:
                heard = self.hear("the next screen", lambda text: text.startswith(
                    "notification " + title), mark)
                break
            self.hear("the graph again", lambda text: HANDLE.match(text) is not None
                      or text.endswith("chart."), mark)
            print("orca_lesson: the check said: %s" % heard, file=sys.stderr)
            residual = self.mend(heard, residual)
        self.assertTrue(heard.startswith("notification " + title), (heard, messages))


if __name__ == "__main__":
    PROGRAM = program_argument("orca_lesson")
    unittest.main(verbosity=2)
