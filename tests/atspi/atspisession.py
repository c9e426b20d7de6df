# SPDX-License-Identifier: MIT
"""The real program on the accessibility bus, for the tests that read it over
AT-SPI with pyatspi.

A test class derived from ProgramTestCase starts the program in the private
accessibility session of atspi_session.sh (its settings and data in a
temporary folder, removed afterwards), waits until it is on the bus, and
stops it at the end. The helpers poll the tree, which may change under the
test, with a deadline, letting GLib deliver the events meanwhile.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0
# How many times the program is started when it ends at once.
STARTS = 3
# pyatspi's own calls of older Atspi functions.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree may be changing under us
            last_error = error
        pump_events(0.05)
    raise AssertionError("timed out waiting for %s (last error: %s)" % (what, last_error))


def pump_events(seconds):
    """Lets GLib deliver AT-SPI events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def find_all(root, predicate):
    return pyatspi.findAllDescendants(root, predicate)


class ProgramTestCase(unittest.TestCase):
    """The program for the tests of a class, found on the accessibility bus
    as cls.app."""

    program = None
    home = None
    app = None

    @classmethod
    def make_home(cls, prefix):
        """The temporary folder for the program's settings and data; returns
        the environment the program runs in."""
        cls.home = tempfile.mkdtemp(prefix=prefix)
        return dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                    XDG_DATA_HOME=cls.home, XDG_CONFIG_HOME=cls.home)

    @classmethod
    def start_program(cls, name, command, env):
        """Starts the program and waits until it is on the accessibility bus.

        On a loaded machine the program has now and then found no X server
        at the display xvfb-run gave it, although the server was there
        moments later: a program that ends at once is started again, a few
        times, before the test gives up (`name` says whose attempts these
        are)."""
        for attempt in range(STARTS):
            cls.program = subprocess.Popen(command, env=env)
            try:
                cls.app = wait_for("the program on the accessibility bus",
                                   lambda: cls.find_app() or cls.program.poll() is not None)
            except Exception:
                cls.stop_program()
                raise
            if cls.program.poll() is None:
                break
            print("%s: the program ended at start (status %d), attempt %d of %d"
                  % (name, cls.program.returncode, attempt + 1, STARTS), file=sys.stderr)
            time.sleep(1)
        if cls.program.poll() is not None:
            cls.stop_program()
            raise AssertionError("the program did not start")
        cls.app = wait_for("the program on the accessibility bus", cls.find_app)

    @classmethod
    def stop_program(cls):
        cls.program.terminate()
        try:
            cls.program.wait(10)
        except subprocess.TimeoutExpired:
            cls.program.kill()
            cls.program.wait()
        shutil.rmtree(cls.home, ignore_errors=True)

    @classmethod
    def find_app(cls):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == cls.program.pid:
                return app
        return None
