"""What the scripts that start the real program on a display of their own share: the game with its log, the windows
on the display, a small disk that can be filled, and a watchdog."""

import contextlib
import ctypes
import fcntl
import math
import os
import re
import signal
import sqlite3
import subprocess
import sys
import threading
import time
from pathlib import Path

TITLE = "Tessel"
# How long a wait for what is bound to happen may take on a machine busy with other work, where each dialog starts
# processes and a connection to the display of its own. Each wait ends as soon as the thing happens; the watchdog
# ends a script that hangs.
PATIENCE = 90
# How long a picture of a window may take before it counts as none: one of a window that went before it was taken
# waits for a window to be chosen by hand.
PICTURE = 5
# The edge of a button in the desktop's dialog, in a colour that nothing else in it has.
BUTTON_EDGE = (140, 135, 129)
# How long what the game ends may take to go from the display: a window that lingers longer is left behind.
GOING = 10
# How long before the watchdog a wait gives up: time enough to say what did not happen and end each game.
LAST_WORDS = 20

# When the watchdog ends the script, if it has one.
script_ends = None


def watchdog(seconds):
    """Ends the script, and with it each game that it started, once it has run this long. Each wait gives up before
    that, in its own words: the watchdog ends only what hangs outside them."""
    global script_ends

    def expired(*_):
        sys.exit(f"the script did not finish in {seconds} s")

    script_ends = time.monotonic() + seconds
    signal.signal(signal.SIGALRM, expired)
    signal.alarm(seconds)


def patience(seconds):
    """How long a wait of so many seconds may take, and how to say it: less where the watchdog would end the script
    before it, so that the wait fails first and says what did not happen."""
    left = math.inf if script_ends is None else script_ends - LAST_WORDS - time.monotonic()
    if left >= seconds:
        return seconds, f"{seconds} s"
    return max(left, 0), f"{max(left, 0):.0f} s, all that the script had left"


def wait_until(condition, what, seconds=PATIENCE):
    """The condition's value, once it has one; ends the script when it has none in time."""
    seconds, said = patience(seconds)
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        if time.monotonic() > deadline:
            sys.exit(f"{what} did not happen in {said}")
        time.sleep(0.05)
    return value


def windows():
    """The game's windows and its dialogs on the display, by id. A dialog is one with no class."""
    # A window that goes while the tree is read fails the reading; a failed reading would show no window at all.
    def listing():
        read = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True)
        return read.returncode == 0 and read.stdout

    tree = wait_until(listing, "a reading of the windows")
    found = re.findall(rf'^\s+(0x[0-9a-f]+) "{TITLE}": \((.*?)\)', tree, re.M)
    return {"games": [id for id, kind in found if kind], "dialogs": [id for id, kind in found if not kind]}


def dialog():
    """The dialog on the display, once it shows and takes keys."""
    def shown():
        for id in windows()["dialogs"]:
            state = subprocess.run(["xwininfo", "-id", id], capture_output=True, text=True).stdout
            if "IsViewable" in state:
                return id
        return None

    return wait_until(shown, "a dialog")


def dialog_with_buttons(count):
    """The dialog on the display, once it shows drawn with this many buttons, and the middles of its buttons."""
    def drawn():
        shown = dialog()
        middles = buttons(shown)
        return len(middles) == count and (shown, middles)

    return wait_until(drawn, f"a dialog with {count} buttons")


def answer(dialog, key):
    """Presses a key in a dialog: Return for its first choice, Escape for the other."""
    if subprocess.run(["xdotool", "key", "--window", dialog, key]).returncode != 0:
        sys.exit(f"the dialog went before it took {key}" if geometry(dialog) is None else f"{key} can't be pressed")


def geometry(window):
    """Left, top, width and height on the screen; nothing once the window is gone."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    found = [re.search(rf"{label}:\s+(-?\d+)", info)
             for label in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    return None if None in found else [int(each[1]) for each in found]


def buttons(window):
    """The middles of the dialog's buttons from left to right, on the screen, as its picture shows them; none once the
    window is gone."""
    try:
        picture = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True,
                                 timeout=PICTURE).stdout
    except subprocess.TimeoutExpired:
        return []
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", picture)
    place = geometry(window)
    if not header or not place:
        return []
    width, height = int(header[1]), int(header[2])
    pixels = picture[header.end():]
    edge = {(index % width, index // width) for index in range(width * height)
            if tuple(pixels[3 * index:3 * index + 3]) == BUTTON_EDGE}
    left, top, _, _ = place
    middles = []
    while edge:
        # Each button's edge is one line around it.
        part, reached = set(), [edge.pop()]
        while reached:
            x, y = reached.pop()
            part.add((x, y))
            for step in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if step in edge:
                    edge.remove(step)
                    reached.append(step)
        xs, ys = [x for x, _ in part], [y for _, y in part]
        middles.append((left + (min(xs) + max(xs)) // 2, top + (min(ys) + max(ys)) // 2))
    return sorted(middles)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def close(window):
    """Asks a window to close, as a window manager does at a click on its close button: with the protocol's message
    that the window takes as its close. The window's id as xwininfo ("0x...") or xdotool (decimal) writes it."""
    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("size", ctypes.c_long * 24)]

    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.restype = ctypes.c_void_p
    # A window that went meanwhile has nothing to close, where the library's own handler would end the script.
    ignored = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
    before = x.XSetErrorHandler(ctypes.cast(ignored, ctypes.c_void_p))
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("the display can't be reached to close a window")
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = int(window, 0)
    event.client.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, event.client.window, 0, 0, ctypes.byref(event))
    x.XCloseDisplay(display)  # which sends it
    x.XSetErrorHandler(before)


def in_own_mounts():
    """Runs this script again in a mount namespace of its own, where it may mount small disks that go with it."""
    if os.environ.get("TESSEL_OWN_MOUNTS"):
        return
    os.environ["TESSEL_OWN_MOUNTS"] = "1"
    user = [] if os.geteuid() == 0 else ["--map-root-user"]
    os.execvp("unshare", ["unshare", "--mount", *user, sys.executable, *sys.argv])


class SmallDisk:
    """A disk of 300 KB at `folder`, which the filler fills up to the last byte."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.folder.mkdir(parents=True)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=300k", "tmpfs", self.folder], check=True)
        self.filler = self.folder / "filler"

    def fill(self):
        with self.filler.open("ab", buffering=0) as filler:
            try:
                while True:
                    filler.write(b"\0" * 4096)
            except OSError:
                pass

    def free(self):
        self.filler.unlink()

    def remove(self):
        subprocess.run(["umount", "--lazy", self.folder], check=False)


def on_save(save):
    """The processes that run on that save, by the folder in their command: a game."""
    def runs_on(process):
        with contextlib.suppress(OSError):
            return str(save).encode() in (process / "cmdline").read_bytes().split(b"\0")
        return False

    return [int(process.name) for process in Path("/proc").iterdir() if process.name.isdigit() and runs_on(process)]


def parents_of_all():
    """Each process's parent, by process."""
    parents = {}
    for process in Path("/proc").iterdir():
        with contextlib.suppress(OSError, ValueError):
            # The name in brackets may hold spaces; the parent comes second after it.
            parents[int(process.name)] = int((process / "stat").read_text().rsplit(")", 1)[1].split()[1])
    return parents


class Game:
    """The real program on a save folder, with its log beside the script's other files."""

    launched = []

    def __init__(self, program, save, logs, piped=False, own_group=False):
        """Piped, its output comes through a pipe, which the script copies to the log until the pipe closes. In a
        group of its own, the group can be killed as one."""
        Game.launched.append(self)
        self.log = Path(logs) / f"game-{len(Game.launched)}.log"
        self.copier = None
        with self.log.open("w") as output:
            self.process = subprocess.Popen([program, "-v", "--save-dir", save],
                                            stdout=subprocess.PIPE if piped else subprocess.DEVNULL,
                                            stderr=subprocess.STDOUT if piped else output, start_new_session=own_group)
        if piped:
            def copy():
                with self.log.open("ab", buffering=0) as log:
                    while chunk := self.process.stdout.read1():
                        log.write(chunk)

            self.copier = threading.Thread(target=copy, daemon=True)
            self.copier.start()

    def text(self):
        return self.log.read_text()

    def says(self, words):
        return words in self.text()

    def await_words(self, words, seconds=PATIENCE):
        """Ends the script, with the log, when the game doesn't say them in time."""
        seconds, said = patience(seconds)
        deadline = time.monotonic() + seconds
        while True:
            # Read after its end, the log has all that it said, also just before it.
            ended = self.process.poll() is not None
            if self.says(words):
                return
            if ended:
                sys.exit(f"{self.text()}\nthe game ended, and did not say \"{words}\"")
            if time.monotonic() > deadline:
                sys.exit(f"{self.text()}\nthe game did not say \"{words}\" in {said}")
            time.sleep(0.05)

    def started(self):
        """Once its window shows and its services have started, and have written what a start writes."""
        self.window()
        self.await_words("The services started")

    def window(self):
        """Its game window, which is the only one on the display."""
        def shown():
            if self.process.poll() is not None:
                sys.exit(f"{self.text()}\nthe game ended before its window showed")
            return windows()["games"]

        return wait_until(shown, "the game's window")[0]

    def signal(self, number):
        self.process.send_signal(number)

    def ended(self, seconds=PATIENCE):
        """Its exit code, once it has ended; ends the script when it doesn't in time."""
        seconds, said = patience(seconds)
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            sys.exit(f"{self.text()}\nthe game did not end in {said}")

    def output_ended(self, seconds=PATIENCE):
        """Ends the script when its pipe is still open after this long: something else holds the game's output."""
        seconds, said = patience(seconds)
        self.copier.join(seconds)
        if self.copier.is_alive():
            sys.exit(f"{self.text()}\nthe game's output did not end in {said} after the game")

    def started_processes(self):
        """The processes that it started, and those that they started: those that show its dialogs."""
        parents = parents_of_all()
        found, reached = [], [self.process.pid]
        while reached:
            parent = reached.pop()
            children = [child for child, of in parents.items() if of == parent]
            found += children
            reached += children
        return sorted(found)

    def showing(self):
        """The processes that the process that shows its dialogs started for the one on the screen; not what the
        desktop's library started in turn to show it."""
        parents = parents_of_all()
        servers = {child for child, of in parents.items() if of == self.process.pid}
        return sorted(child for child, of in parents.items() if of in servers)

    @staticmethod
    def kill_all():
        for game in Game.launched:
            if game.process.poll() is None:
                game.process.kill()
                game.process.wait()


def starts_and_ends(program, save, logs, what):
    """A launch on the save starts, and ends in order at a signal to end; ends the script where it doesn't."""
    game = Game(program, save, logs)
    game.started()
    game.signal(signal.SIGTERM)
    if game.ended() != 0:
        sys.exit(f"{game.text()}\n{what} did not end in order")


def saved(save, key_end):
    """A value of the save whose key ends so, as it is on the disk, with nobody running."""
    with contextlib.closing(sqlite3.connect(Path(save) / "save.db")) as database:
        rows = database.execute("SELECT value FROM state WHERE key LIKE ?", ("%" + key_end,)).fetchall()
    return rows[0][0] if rows else None


def no_windows_left(what):
    """Ends the script if a window of the game is still there after a while for the desktop to catch up."""
    seconds, said = patience(GOING)
    deadline = time.monotonic() + seconds
    while (shown := windows())["games"] or shown["dialogs"]:
        if time.monotonic() > deadline:
            sys.exit(f"{what}, these windows of the game are left after {said}: {shown}")
        time.sleep(0.05)


def kill_each(processes):
    """Kills each of them that is still there: one may have gone by itself meanwhile, as what a killed one started."""
    for process in processes:
        with contextlib.suppress(ProcessLookupError):
            os.kill(process, signal.SIGKILL)


def living(processes):
    """Those of the processes that still run: neither gone nor ended and waiting to be reaped."""
    def runs(process):
        with contextlib.suppress(OSError):
            return Path(f"/proc/{process}/stat").read_text().rsplit(")", 1)[1].split()[0] != "Z"
        return False

    return [process for process in processes if runs(process)]


def holding(folder):
    """The processes that hold a file in the folder, or the folder itself, open."""
    folder = str(Path(folder).resolve())

    def holds(process):
        with contextlib.suppress(OSError):
            for descriptor in (process / "fd").iterdir():
                with contextlib.suppress(OSError):
                    target = os.readlink(descriptor)
                    if target == folder or target.startswith(folder + "/"):
                        return True
        return False

    return [int(process.name) for process in Path("/proc").iterdir() if process.name.isdigit() and holds(process)]


def locked(folder):
    """Whether someone holds the lock that a game takes on its save folder."""
    descriptor = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    try:
        fcntl.flock(descriptor, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return False
    except BlockingIOError:
        return True
    finally:
        os.close(descriptor)
