#!/usr/bin/env python3
"""Quits the real program with progress that a full disk keeps from the save: before it closes, the game says what is
not saved and why, once, and saves it once the player has made room and asks it to try again. A close of the game's
window or of the question while it asks, the question's window or its process ended, Escape, or a try that fails,
asks again; only the player's "Quit without saving" or a signal to end while it asks ends it without saving. It is so
also with the process that shows its dialogs killed, where a new one asks, and shows what the gone one showed; what is
told while the dialogs' process is gone a new one shows while the game plays.

Usage: quit_on_a_full_disk.py PROGRAM, on a display of its own, as root or where user namespaces may be made."""

import re
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from desktop import (Game, SmallDisk, answer, click, close, dialog, dialog_with_buttons, in_own_mounts, kill_each,
                     living, no_windows_left, saved, starts_and_ends, wait_until, watchdog, windows)

# Every launch counts itself in the save: the change that the full disk holds back.
CHANGE = ".Player_LoginTimes"
QUESTION = "Your progress since saving stopped is not saved"
AGAIN = "Your progress since saving stopped is still not saved"


LOG_LINE = re.compile(r"^(debug|info|warning|error): ", re.M)


def shown_last(game):
    """The text of the newest dialog, as the log has it."""
    shown = game.text().split("The player is shown: ")[-1]
    return LOG_LINE.split(shown, 1)[0]


def dialogs_killed(game):
    """Kills the process that shows the dialogs, with the one that shows a dialog."""
    started = game.started_processes()
    kill_each(started)
    wait_until(lambda: not living(started), "the end of the processes that show the dialogs")


def showing_killed(game):
    """Kills the process that shows the dialog on the screen, and only it."""
    kill_each(wait_until(game.showing, "a dialog's own process"))


def quit_on_full_disk(program, disk, logs, killed=False):
    """Starts the game on the full disk, and quits it: it asks, and says once why."""
    disk.fill()
    game = Game(program, disk.folder, logs)
    game.window()
    game.await_words("the disk is full")
    dialog()
    if killed:
        dialogs_killed(game)
    game.signal(signal.SIGTERM)
    game.await_words(QUESTION)
    words = shown_last(game)
    if words.count("the disk is full") != 1 or "try again" not in words:
        sys.exit(f"{game.text()}\nthe question doesn't say why once, or what the player can do: {words}")
    if killed and not game.says("The dialogs' process is gone"):
        sys.exit(f"{game.text()}\nthe question was not asked by a new process for the dialogs")
    if game.process.poll() is not None:
        sys.exit("the game closed without waiting for an answer")
    return game


def asked_again(game, how, answering):
    """The player answers the question so, or closes it: the game asks again. Each dialog shows in a process of its own,
    which the dialogs' process starts: a new one is a process that wasn't there."""
    question = dialog()
    before = set(game.started_processes())
    answering(question)
    wait_until(lambda: game.process.poll() is not None or set(game.started_processes()) - before, "an answer")
    if game.process.poll() is not None:
        sys.exit(f"{game.text()}\nthe game ended when {how}, where it should ask again")


def asked_again_at_each_close(game):
    """A close of the game's window or of the question, the question's window destroyed, Escape, or the process that
    shows the question killed, asks again."""
    asked_again(game, "its window was closed", lambda question: close(game.window()))
    asked_again(game, "its question was closed", close)
    asked_again(game, "its question's window was destroyed",
                lambda question: subprocess.run(["xdotool", "windowclose", question], check=True))
    asked_again(game, "the player pressed Escape", lambda question: answer(question, "Escape"))
    asked_again(game, "the process that showed its question was killed", lambda question: showing_killed(game))
    if game.says("The game closes without saving"):
        sys.exit(f"{game.text()}\nthe game gave up what it couldn't save")


def saved_after_trying_again(game, disk, before):
    """The player tries again on the full disk, is asked again, makes room and tries again: it saves and ends."""
    asked_again(game, "the player tried again on the full disk", lambda question: answer(question, "Return"))
    if not game.says(AGAIN):
        sys.exit(f"{game.text()}\nthe question asked again doesn't say that the progress is still not saved")
    disk.free()
    answer(dialog(), "Return")
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order once it could save")
    no_windows_left("after the game saved and closed")
    if saved(disk.folder, CHANGE) == before:
        sys.exit(f"{game.text()}\nthe change made on the full disk is not in the save")


def quit_without_saving(game):
    """A click on the question's "Quit without saving"."""
    _, [_, give_up] = dialog_with_buttons(2)
    click(*give_up)


def ended_without_saving(game, disk, unsaved, how):
    """The game ended in order and left no window, and once there is room again the save is as it was."""
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order when {how}")
    if not game.says("The game closes without saving what it couldn't save"):
        sys.exit(f"{game.text()}\nthe game did not say that it ends without saving when {how}")
    no_windows_left(f"after {how}")
    disk.free()
    if saved(disk.folder, CHANGE) != unsaved:
        sys.exit(f"a change is in the save that the game should have ended without when {how}")


def told_while_the_dialogs_were_gone(program, disk, logs):
    """The disk fills up while the process that shows the dialogs is gone: a new one shows it while the game plays."""
    game = Game(program, disk.folder, logs)
    game.started()
    dialogs_killed(game)
    disk.fill()
    game.await_words("the disk is full")
    dialog()
    if "the disk is full" not in shown_last(game) or game.process.poll() is not None:
        sys.exit(f"{game.text()}\nthe dialog shows something else than what the game told")
    disk.free()
    answer(dialog(), "Return")
    wait_until(lambda: not windows()["dialogs"], "the end of the dialog at its OK")
    game.signal(signal.SIGTERM)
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
            starts_and_ends(program, disk.folder, folder, "the first launch")

            for killed in (False, True):
                before = saved(disk.folder, CHANGE)
                game = quit_on_full_disk(program, disk, folder, killed)
                asked_again_at_each_close(game)
                saved_after_trying_again(game, disk, before)

                unsaved = saved(disk.folder, CHANGE)
                game = quit_on_full_disk(program, disk, folder, killed)
                quit_without_saving(game)
                ended_without_saving(game, disk, unsaved, "the player quit without saving")

                unsaved = saved(disk.folder, CHANGE)
                game = quit_on_full_disk(program, disk, folder, killed)
                game.signal(signal.SIGTERM)
                ended_without_saving(game, disk, unsaved, "a signal to end came while the game asked")

            told_while_the_dialogs_were_gone(program, disk, folder)
        finally:
            Game.kill_all()
            disk.remove()
    print("quitting on a full disk asked, saying once why, also with the dialogs' process killed; a close of the window "
          "or of the question, its window or its process ended, Escape, or a failed try asked again; it saved after "
          "room was made and the player tried again, and ended without saving when the player quit so or at a signal; "
          "what it told while the dialogs' process was gone a new one showed")


if __name__ == "__main__":
    main()
