#!/usr/bin/env python3
"""Kills the real program while its close asks what to do on a full disk, after the process that shows its dialogs was
killed and had to be started again: nothing of the game outlives it, no process holds its save or the save's lock, no
window stays on the display, and the next launch plays. A signal to end at that moment ends the game.

Usage: killed_while_it_asks.py PROGRAM, on a display of its own, as root or where user namespaces may be made."""

import signal
import sys
import tempfile
from pathlib import Path

from desktop import (GOING, Game, SmallDisk, close, dialog, holding, in_own_mounts, kill_each, living, locked,
                     no_windows_left, starts_and_ends, wait_until, watchdog)
from quit_on_a_full_disk import QUESTION


def asking(program, disk, logs):
    """The game on the full disk, with the process that shows its dialogs killed, asked to close: it asks."""
    disk.fill()
    game = Game(program, disk.folder, logs)
    game.window()
    game.await_words("the disk is full")
    dialog()
    started = game.started_processes()
    kill_each(started)
    wait_until(lambda: not living(started), "the end of the processes that show the dialogs")
    close(game.window())
    game.await_words(QUESTION)
    dialog()
    if game.process.poll() is not None:
        sys.exit(f"{game.text()}\nthe game closed without waiting for an answer")
    return game, game.started_processes()


def nothing_left(game, started, disk, how):
    """Once the game is gone, nothing of it is: no process that it started, nothing that holds its save, no window."""
    game.ended()
    wait_until(lambda: not living(started), f"the end of the processes that the game started, after {how}",
               GOING)
    wait_until(lambda: not holding(disk.folder), f"the end of whatever held the save, after {how}", GOING)
    if locked(disk.folder):
        sys.exit(f"{game.text()}\nthe save is still locked after {how}")
    no_windows_left(f"after {how}")


def main():
    in_own_mounts()
    watchdog(300)
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        disk = SmallDisk(Path(folder) / "save")
        try:
            starts_and_ends(program, disk.folder, folder, "the launch on the save")

            game, started = asking(program, disk, folder)
            game.signal(signal.SIGKILL)
            nothing_left(game, started, disk, "a kill while the game asked")
            disk.free()
            starts_and_ends(program, disk.folder, folder, "the launch on the save")

            game, started = asking(program, disk, folder)
            game.signal(signal.SIGTERM)
            game.ended()
            if not game.says("The game closes without saving what it couldn't save"):
                sys.exit(f"{game.text()}\nthe game did not end without saving at a signal while it asked")
            nothing_left(game, started, disk, "a signal to end while the game asked")
            disk.free()
            starts_and_ends(program, disk.folder, folder, "the launch on the save")
        finally:
            Game.kill_all()
            disk.remove()
    print("killed while its close asked, the game left no process, no hold on its save and no window, and the next "
          "launch played; a signal to end while it asked ended it")


if __name__ == "__main__":
    main()
