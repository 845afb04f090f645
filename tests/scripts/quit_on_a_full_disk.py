#!/usr/bin/env python3
"""Quits the real program with progress that a full disk keeps from the save: before it closes, the game says what is
not saved and why, and saves it once the player has made room and asks it to try again. At a signal to end while it
asks, it ends without. With the process that shows its dialogs killed, the game asks itself.

Usage: quit_on_a_full_disk.py PROGRAM, on a display of its own, as root or where user namespaces may be made."""

import os
import signal
import sys
import tempfile
from pathlib import Path

from desktop import Game, SmallDisk, answer, dialog, in_own_mounts, no_windows_left, saved, wait_until, watchdog

# Every launch counts itself in the save: the change that the full disk holds back.
CHANGE = ".Player_LoginTimes"
QUESTION = "Your progress since saving stopped is not saved"
AGAIN = "Your progress since saving stopped is still not saved"


def quit_on_full_disk(program, disk, logs, dialogs_killed=False):
    """Starts the game on the full disk, and quits it: it asks."""
    disk.fill()
    game = Game(program, disk.folder, logs)
    game.window()
    game.await_words("the disk is full")
    if dialogs_killed:
        dialog()
        for process in game.copies(disk.folder):
            os.kill(process, signal.SIGKILL)
        wait_until(lambda: not game.copies(disk.folder), "the end of the processes that show the dialogs")
    game.signal(signal.SIGTERM)
    game.await_words(QUESTION)
    words = game.text().split(QUESTION)[-1]
    if "the disk is full" not in words or "try again" not in words:
        sys.exit(f"{game.text()}\nthe question doesn't say why, or what the player can do")
    if game.process.poll() is not None:
        sys.exit("the game closed without waiting for an answer")
    return game


def saved_after_trying_again(game, disk, before):
    """The player tries again on the full disk, is asked again, makes room and tries again: it saves and ends."""
    answer(dialog(), "Return")
    game.await_words(AGAIN)  # The disk is full still.
    disk.free()
    answer(dialog(), "Return")
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order once it could save")
    no_windows_left("after the game saved and closed")
    if saved(disk.folder, CHANGE) == before:
        sys.exit(f"{game.text()}\nthe change made on the full disk is not in the save")


def main():
    in_own_mounts()
    watchdog(300)
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        disk = SmallDisk(Path(folder) / "save")
        try:
            first = Game(program, disk.folder, folder)
            first.started()
            first.signal(signal.SIGTERM)
            if first.ended() != 0:
                sys.exit(f"{first.text()}\nthe first launch did not end in order")
            before = saved(disk.folder, CHANGE)

            game = quit_on_full_disk(program, disk, folder)
            saved_after_trying_again(game, disk, before)

            before = saved(disk.folder, CHANGE)
            game = quit_on_full_disk(program, disk, folder, dialogs_killed=True)
            if not game.says("The player is shown by the game itself"):
                sys.exit(f"{game.text()}\nthe question was not asked by the game itself")
            saved_after_trying_again(game, disk, before)

            unsaved = saved(disk.folder, CHANGE)
            game = quit_on_full_disk(program, disk, folder)
            game.signal(signal.SIGTERM)
            if game.ended() != 0:
                sys.exit(f"{game.text()}\nthe game did not end in order at a signal while it asked")
            no_windows_left("after a signal to end while the game asked")
            disk.free()
            if saved(disk.folder, CHANGE) != unsaved:
                sys.exit("a change is in the save that the full disk should have kept out")
        finally:
            Game.kill_all()
            disk.remove()
    print("quitting on a full disk asked, also with the dialogs' process killed, saved after room was made and the player "
          "tried again, and ended at a signal")


if __name__ == "__main__":
    main()
