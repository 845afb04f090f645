#!/usr/bin/env python3
"""Quits the real program with progress that a full disk keeps from the save: before it closes, the game says what is
not saved and why, and saves it once the player has made room and asks it to try again. A question closed without a
button, or a try that fails, asks again, also after a close asked for while the game itself asked; only the player's
"Quit without saving" or a signal to end while it asks ends it without saving. With the process that shows its dialogs
killed, the game asks itself, and shows itself before it ends what it told meanwhile.

Usage: quit_on_a_full_disk.py PROGRAM, on a display of its own, as root or where user namespaces may be made."""

import os
import signal
import sys
import tempfile
from pathlib import Path

from desktop import (Game, SmallDisk, answer, close, dialog, in_own_mounts, no_windows_left, saved, wait_until,
                     watchdog, windows)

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


def asked_again(game, disk, how, answering):
    """The player answers the question so, or closes it: the game asks again. Each dialog shows in a process of its own,
    a copy of the game, also when the game asks itself: a new one is a copy that wasn't there."""
    question = dialog()
    before = set(game.copies(disk.folder))
    answering(question)
    wait_until(lambda: game.process.poll() is not None or set(game.copies(disk.folder)) - before, "an answer")
    if game.process.poll() is not None:
        sys.exit(f"{game.text()}\nthe game ended when {how}, where it should ask again")


def saved_after_trying_again(game, disk, before):
    """The player tries again on the full disk, is asked again, makes room and tries again: it saves and ends."""
    asked_again(game, disk, "the player tried again on the full disk", lambda question: answer(question, "Return"))
    if not game.says(AGAIN):
        sys.exit(f"{game.text()}\nthe question asked again doesn't say that the progress is still not saved")
    disk.free()
    answer(dialog(), "Return")
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order once it could save")
    no_windows_left("after the game saved and closed")
    if saved(disk.folder, CHANGE) == before:
        sys.exit(f"{game.text()}\nthe change made on the full disk is not in the save")


def ended_without_saving(game, disk, unsaved, how):
    """The game ended in order and left no window, and once there is room again the save is as it was."""
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order when {how}")
    no_windows_left(f"after {how}")
    disk.free()
    if saved(disk.folder, CHANGE) != unsaved:
        sys.exit(f"a change is in the save that the game should have ended without when {how}")


def told_while_the_dialogs_were_gone(program, disk, logs):
    """The disk fills up while the process that shows the dialogs is gone, and room is made again before the game is
    closed: it asks nothing, but shows itself what it couldn't show before, and ends once the player has read it."""
    game = Game(program, disk.folder, logs)
    game.started()
    for process in game.copies(disk.folder):
        os.kill(process, signal.SIGKILL)
    wait_until(lambda: not game.copies(disk.folder), "the end of the process that shows the dialogs")
    disk.fill()
    game.await_words("No dialog can show the player")
    disk.free()
    game.signal(signal.SIGTERM)
    wait_until(lambda: game.process.poll() is not None or windows()["dialogs"], "a dialog or the game's end")
    if game.process.poll() is not None:
        sys.exit(f"{game.text()}\nthe game ended without showing what it couldn't show while it ran")
    shown = game.text().split("The player is shown by the game itself")[-1]
    if "the disk is full" not in shown or QUESTION in shown:
        sys.exit(f"{game.text()}\nthe game itself showed something else than what it told while it ran")
    answer(dialog(), "Return")
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order once the player had read what it told")
    no_windows_left("after the player read what the game told")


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
            asked_again(game, disk, "its question was closed", close)
            saved_after_trying_again(game, disk, before)

            before = saved(disk.folder, CHANGE)
            game = quit_on_full_disk(program, disk, folder, dialogs_killed=True)
            if not game.says("The player is shown by the game itself"):
                sys.exit(f"{game.text()}\nthe question was not asked by the game itself")
            asked_again(game, disk, "the question that it asked itself was closed", close)
            saved_after_trying_again(game, disk, before)

            unsaved = saved(disk.folder, CHANGE)
            game = quit_on_full_disk(program, disk, folder, dialogs_killed=True)
            asked_again(game, disk, "it was asked to end while it asked itself, and the player tried again",
                        lambda question: (game.signal(signal.SIGTERM), answer(question, "Return")))
            answer(dialog(), "Escape")
            ended_without_saving(game, disk, unsaved, "the player quit without saving")

            told_while_the_dialogs_were_gone(program, disk, folder)

            unsaved = saved(disk.folder, CHANGE)
            game = quit_on_full_disk(program, disk, folder)
            game.signal(signal.SIGTERM)
            ended_without_saving(game, disk, unsaved, "a signal to end came while the game asked")
        finally:
            Game.kill_all()
            disk.remove()
    print("quitting on a full disk asked, also with the dialogs' process killed, asked again when a question was "
          "closed or a try failed after a close, saved after room was made and the player tried again, and ended "
          "without saving when the player quit so or at a signal; what it told while the dialogs' process was gone it "
          "showed before it ended")


if __name__ == "__main__":
    main()
