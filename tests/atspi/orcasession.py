# SPDX-License-Identifier: MIT
"""Orca and the program in a private session, for the tests by ear.

A test class derived from ByEarTestCase starts Orca (its debug output read as
it comes, without speech synthesis) and the real program in the private
accessibility session of atspi_session.sh, under an X server of its own,
focuses the program's window and waits until Orca names it. The student's
keys go through the X server with xdotool; what Orca says is read after a mark
set before each key, with a deadline. Orca and the program run in process
groups of their own, stopped by their ids at the end; their homes and settings
live in a temporary folder, removed afterwards.
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SKIPPED = 77
# Deadlines for what a loaded two-core machine takes: Orca's start, the
# program's, and one utterance.
START_TIMEOUT = 90.0
SPEECH_TIMEOUT = 30.0


class SpeechLog:
    """The utterances of Orca's debug output, read as it comes.

    Orca writes its debug file through a buffer that is flushed only now and
    then, so that the last utterance could wait there until the next key. It
    is given its terminal instead (a pseudo-terminal of the test's), where its
    writes are line-buffered, and a thread of the test reads it as it comes.
    """

    ENTRY = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.S)

    def __init__(self):
        self.master, self.terminal = pty.openpty()
        self.lock = threading.Lock()
        self.received = []
        self.pending = ""
        self.utterances = []
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            with self.lock:
                self.received.append(data)

    def close(self):
        for fd in (self.terminal, self.master):
            try:
                os.close(fd)
            except OSError:
                pass

    def poll(self):
        with self.lock:
            data = b"".join(self.received)
            self.received = []
        self.pending += data.decode("utf-8", "replace").replace("\r\n", "\n")
        end = 0
        for match in self.ENTRY.finditer(self.pending):
            self.utterances.append(match.group(1))
            end = match.end()
        # What follows the last whole entry may be the start of the next.
        self.pending = self.pending[end:][-200000:]

    def mark(self):
        self.poll()
        return len(self.utterances)

    def wait(self, what, predicate, after, timeout=SPEECH_TIMEOUT):
        """The index and text of the first utterance after `after` that the
        predicate accepts; fails after the deadline, naming what was said."""
        deadline = time.monotonic() + timeout
        while True:
            self.poll()
            for index in range(after, len(self.utterances)):
                if predicate(self.utterances[index]):
                    return index, self.utterances[index]
            if time.monotonic() > deadline:
                raise AssertionError("Orca did not say %s; it said %r" % (
                    what, self.utterances[after:]))
            time.sleep(0.05)


def stop_group(process):
    """Stops a process started in a session of its own, with everything it
    started there, by its process group id."""
    if process is None or process.poll() is not None and not group_alive(process.pid):
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and group_alive(process.pid):
            try:
                process.wait(0.1)
            except subprocess.TimeoutExpired:
                pass
        if not group_alive(process.pid):
            break
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        pass


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + list(arguments), check=True, capture_output=True,
                          text=True, timeout=60).stdout.strip()


def program_argument(name):
    """The program's path, taken off the command line (unittest reads the
    rest); without Orca, says so and leaves with SKIPPED. `name` is the
    test's."""
    if len(sys.argv) < 2:
        sys.exit("usage: %s.py PROGRAM" % name)
    program = sys.argv.pop(1)
    if shutil.which("orca") is None:
        print("%s: skipped: the screen reader Orca is not installed "
              "(Debian package orca; scripts/test.sh installs it)" % name)
        sys.exit(SKIPPED)
    return program


class ByEarTestCase(unittest.TestCase):
    """Orca and the program for the tests of a class; the keys and the
    speech."""

    orca = None
    program = None
    folder = None
    log = None

    @classmethod
    def make_folder(cls, prefix):
        """The temporary folder with the homes and settings; returns the
        environment that Orca and the program run in."""
        cls.folder = tempfile.mkdtemp(prefix=prefix)
        home = os.path.join(cls.folder, "home")
        config = os.path.join(cls.folder, "config")
        runtime = os.path.join(cls.folder, "runtime")
        data = os.path.join(cls.folder, "data")
        for path in (home, config, runtime, data):
            os.makedirs(path)
        os.chmod(runtime, 0o700)
        # No speech synthesis: Orca's speech client would start a speech
        # server of the user's (which outlives the test); a spawn command that
        # fails at once leaves Orca without one, and its debug file still
        # holds every utterance.
        return dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                    XDG_DATA_HOME=data, XDG_CACHE_HOME=os.path.join(cls.folder, "cache"),
                    SPEECHD_CMD="/bin/false")

    @classmethod
    def start_session(cls, env, command, window_name, frame):
        """Starts Orca, then the program (`command`); focuses its window
        (found by the name pattern `window_name`) and waits until Orca says
        what `frame` accepts. Stops everything when one of these fails."""
        cls.log = SpeechLog()
        try:
            cls.start_orca(env)
            program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                               QT_QPA_PLATFORM="xcb")
            mark = cls.log.mark()
            cls.program = subprocess.Popen(command, env=program_env, start_new_session=True)
            window = xdotool("search", "--sync", "--onlyvisible", "--pid",
                             str(cls.program.pid), "--name", window_name).split()[0]
            # No window manager: the window takes the focus from the X server.
            xdotool("windowfocus", "--sync", window)
            cls.log.wait("the window", frame, mark, START_TIMEOUT)
        except Exception:
            cls.stop()
            raise

    @classmethod
    def start_orca(cls, env):
        """Starts Orca and waits until it says it is on. Orca runs once per
        user: while another one runs (another test's), it leaves at once, and
        is started again until the deadline."""
        deadline = time.monotonic() + START_TIMEOUT
        while True:
            mark = cls.log.mark()
            cls.orca = subprocess.Popen(
                ["orca", "--debug-file", "/dev/stdout"], env=env, start_new_session=True,
                stdin=subprocess.DEVNULL, stdout=cls.log.terminal, stderr=subprocess.DEVNULL)
            while time.monotonic() < deadline and cls.orca.poll() is None:
                cls.log.poll()
                if "Screen reader on." in cls.log.utterances[mark:]:
                    return
                time.sleep(0.05)
            if time.monotonic() >= deadline:
                raise AssertionError("Orca did not start: it said %r" % cls.log.utterances)
            stop_group(cls.orca)
            time.sleep(1)

    @classmethod
    def tearDownClass(cls):
        cls.stop()

    @classmethod
    def stop(cls):
        stop_group(cls.program)
        stop_group(cls.orca)
        if cls.log is not None:
            cls.log.close()
        if cls.folder is not None:
            shutil.rmtree(cls.folder, ignore_errors=True)

    # What the student does and hears.

    def key(self, key, echo=None):
        """Presses a key; returns the mark after which its effect is spoken
        (after its echo, when Orca echoes it)."""
        mark = self.log.mark()
        xdotool("key", "--clearmodifiers", key)
        if echo is None:
            return mark
        index, _ = self.log.wait("the echo %r of %s" % (echo, key),
                                 lambda text: text == echo, mark)
        return index + 1

    def hear(self, what, predicate, after):
        return self.log.wait(what, predicate, after)[1]
