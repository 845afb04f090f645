#!/usr/bin/env python3
"""Closes the real program's window in level 1's bonus time again and again, under a window manager and, if asked,
on a machine kept busy on every core, and counts the closes that were taken: the game ended in order within the bound,
said so in its log, and the next launch went on with level 2. Of each close that was not taken it keeps the logs and
tells what the display showed at that moment. It fails unless every close was taken.

Usage: close_often_in_bonus_time.py PROGRAM [--times N] [--busy K] [--bound SECONDS] [--keep FOLDER]
                                    [--window-manager COMMAND], on a display of its own."""

import argparse
import contextlib
import ctypes
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from close_in_bonus_time import into_bonus_time, next_launch_goes_on
from desktop import TITLE, close, on_save, watchdog
from dialogs_stay_over_the_game import window_manager

QUIT = "正常退出"
# The longest that one close with its two launches may take on a busy machine, for the watchdog.
ROUND_SECONDS = 600


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--times", type=int, default=20, help="closes to make (20)")
    parser.add_argument("--busy", type=int, default=0, metavar="K",
                        help="busy processes for each core while the script runs (none)")
    parser.add_argument("--bound", type=float, default=60, metavar="SECONDS",
                        help="how long the game may take to end after the close (60)")
    parser.add_argument("--keep", type=Path, metavar="FOLDER", help="keep the logs of every close here")
    parser.add_argument("--window-manager", default="openbox", metavar="COMMAND", help="openbox unless named")
    return parser.parse_args()


def end_with_parent():
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Load:
    """Processes that spin on every core until the script's time is up, and end with the script however it ends."""

    def __init__(self, per_core, seconds):
        spin = f"import time\nend = time.monotonic() + {seconds}\nwhile time.monotonic() < end: pass"
        self.processes = [subprocess.Popen([sys.executable, "-c", spin], preexec_fn=end_with_parent)
                          for _ in range(per_core * os.cpu_count())]

    def end(self):
        for process in self.processes:
            process.kill()
        for process in self.processes:
            process.wait()


def named_windows():
    """The windows on the display that bear the game's title, in the tree's lines."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return "\n".join(line for line in tree.splitlines() if f'"{TITLE}"' in line)


def owner_of(window):
    """The process that says it has the window, if one does."""
    said = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], capture_output=True, text=True).stdout
    return int(found[1]) if (found := re.search(r"= (\d+)", said)) else None


def closed_in_bonus_time(program, save, bound):
    """Plays level 1 on a new save into bonus time and closes the window. What was wrong, if the close was not taken,
    and what the display showed at the close; nothing when level 1 gave no bonus time."""
    for attempt in range(1, 5):
        tried = save.with_name(f"{save.name}-{attempt}")
        try:
            if playing := into_bonus_time(program, tried):
                break
        except subprocess.CalledProcessError as failure:
            # The desktop's tools fail now and then where a window goes while they read the windows.
            print(f"{tried.name}: this try was given up, as {shlex.join(failure.cmd)} failed", flush=True)
            for process in on_save(tried):
                with contextlib.suppress(ProcessLookupError):
                    os.kill(process, signal.SIGKILL)
    else:
        return None
    game, window, log = playing
    owner = owner_of(window.id)
    seen = (f"closed {int(window.id, 0):#x}, a window of {'the game' if owner == game.pid else owner}, with these "
            f"windows named {TITLE}:\n{named_windows()}")
    close(window.id)
    try:
        code = game.wait(bound)
    except subprocess.TimeoutExpired:
        close(window.id)
        try:
            game.wait(bound)
            again = "a second close ended it"
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            again = "nor did a second close"
        return f"the game did not end in {bound:g} s; {again}", seen
    text = log.read_text()
    if code != 0:
        return f"the game ended with {code}", seen
    if QUIT not in text:
        return "the game ended without its quit line", seen
    if re.search("^error", text, re.M):
        return "the game logged an error", seen
    went_on, _ = next_launch_goes_on(program, tried)
    return (None if went_on else "the next launch did not go on to level 2"), seen


def main():
    options = arguments()
    watchdog(ROUND_SECONDS * options.times)
    taken, lost = 0, []
    folder = Path(tempfile.mkdtemp(prefix="closes-"))
    busy = Load(options.busy, ROUND_SECONDS * options.times) if options.busy else None
    try:
        with (folder / "window-manager.log").open("w") as log:
            manager = window_manager(shlex.split(options.window_manager), log)
        try:
            for number in range(1, options.times + 1):
                outcome = closed_in_bonus_time(options.program, folder / f"close-{number}", options.bound)
                if outcome is None:
                    print(f"close {number}: level 1 gave no bonus time", flush=True)
                    continue
                wrong, seen = outcome
                load = f"load {os.getloadavg()[0]:.0f}"
                if wrong:
                    lost.append(number)
                    print(f"close {number} was not taken ({load}): {wrong}\n{seen}", flush=True)
                    for play in sorted(folder.glob(f"close-{number}-*-play.log")):
                        print(f"--- the end of {play.name}\n" + "\n".join(play.read_text().splitlines()[-15:]))
                else:
                    taken += 1
                    print(f"close {number} was taken ({load})", flush=True)
        finally:
            manager.kill()
            manager.wait()
    finally:
        if busy:
            busy.end()
        if options.keep:
            shutil.copytree(folder, options.keep, dirs_exist_ok=True)
        shutil.rmtree(folder, ignore_errors=True)
    beside = f", beside {options.busy} busy processes for each core" if options.busy else ""
    print(f"{taken} of {taken + len(lost)} closes in bonus time were taken{beside}" +
          (f"; not taken: {lost}" if lost else ""))
    if lost:
        sys.exit(1)


if __name__ == "__main__":
    main()
