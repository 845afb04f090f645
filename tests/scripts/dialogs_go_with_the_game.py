#!/usr/bin/env python3
"""Starts the real program where it has trouble to tell of, and ends it while it tells: the game plays on while a
dialog shows, ends in order at a signal to end, and leaves no window behind, also when it is killed, nor a process or
its output held open when it is killed with its whole group. A refused copy ends with its failure at a signal. What the
save can write is written before the player is told of it. Of two games started at once on a new save, exactly one
plays.

Usage: dialogs_go_with_the_game.py PROGRAM, on a display of its own, as root or where user namespaces may be made."""

import contextlib
import os
import re
import signal
import sqlite3
import sys
import tempfile
from pathlib import Path

from desktop import (Game, SmallDisk, dialog, in_own_mounts, living, no_windows_left, saved, wait_until, watchdog,
                     starts_and_ends, windows)

CHANGE = ".Player_LoginTimes"
PAIRS = 20


def standard_of(process, number):
    """What the process's standard descriptor leads to; nothing once the process is gone."""
    try:
        return os.readlink(f"/proc/{process}/fd/{number}")
    except OSError:
        return None


def damaged_save(folder):
    save = Path(folder)
    save.mkdir(parents=True)
    (save / "save.db").write_bytes(b"not a save at all" * 100)
    return save


def ended_by(program, folder, number, name):
    """A damaged save is reported while the game starts; it goes on, and ends at the signal with its dialog."""
    game = Game(program, damaged_save(Path(folder) / name), folder)
    game.window()
    dialog()
    if not game.says("is damaged"):
        sys.exit(f"{game.text()}\nthe dialog shows something else than the damaged save")
    game.signal(number)
    code = game.ended()
    if number == signal.SIGTERM and code != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order at a signal while a dialog showed")
    no_windows_left(f"after {signal.Signals(number).name} while a dialog showed")


def group_killed(program, folder):
    """The game killed with its whole group while a dialog shows, as the end of a session does: no dialog is left, nor
    any process that showed one, and what reads the game's output sees it end."""
    save = damaged_save(Path(folder) / "group")
    game = Game(program, save, folder, piped=True, own_group=True)
    game.window()
    dialog()
    output = os.readlink(f"/proc/self/fd/{game.process.stdout.fileno()}")
    holding = sorted({process for process in game.started_processes() for standard in range(3)
                      if standard_of(process, standard) == output})
    if holding:
        sys.exit(f"the processes that show the dialogs hold the game's output: {holding}")
    started = game.started_processes()
    os.killpg(game.process.pid, signal.SIGKILL)
    game.ended()
    no_windows_left("after the game's group was killed while a dialog showed")
    wait_until(lambda: not living(started), "the end of the processes that showed the dialog")
    game.output_ended()


def second_copy(program, folder):
    """A second copy on the same save is refused, and its dialog goes with it at a signal to end."""
    save = Path(folder) / "shared"
    first = Game(program, save, folder)
    window = first.window()
    second = Game(program, save, folder)
    second.await_words("is in use")
    dialog()
    second.signal(signal.SIGTERM)
    if (code := second.ended()) != 1:
        sys.exit(f"{second.text()}\nthe refused copy did not end in order at a signal, with its failure: {code}")
    wait_until(lambda: windows() == {"games": [window], "dialogs": []}, "the end of the refused copy's dialog")
    first.signal(signal.SIGTERM)
    if first.ended() != 0:
        sys.exit(f"{first.text()}\nthe first copy did not end in order")
    no_windows_left("after both copies ended")


def written_before_told(program, folder):
    """A change that waits for room is written as soon as there is room, before the player hears of the copy."""
    disk = SmallDisk(Path(folder) / "small")
    try:
        starts_and_ends(program, disk.folder, folder, "the first launch")
        before = saved(disk.folder, CHANGE)
        # Damaged counts, which the game keeps a copy of before it writes anything.
        with contextlib.closing(sqlite3.connect(disk.folder / "save.db")) as database:
            keys = [key for (key,) in database.execute("SELECT key FROM state") if re.search(r"\.[0-9a-f]{32}$", key)]
            database.executemany("UPDATE state SET value = 'damaged' WHERE key = ?", [(key,) for key in keys])
            database.commit()
        disk.fill()
        game = Game(program, disk.folder, folder)
        game.window()
        game.await_words("can't be kept as")
        disk.free()
        game.await_words("the save as it was is kept as")
        dialog()
        game.signal(signal.SIGKILL)
        game.ended()
        no_windows_left("after the game was killed while it told of the copy")
        if saved(disk.folder, CHANGE) == before:
            sys.exit(f"{game.text()}\nthe change that waited for room was not written before the player was told")
    finally:
        Game.kill_all()
        disk.remove()


def outcome(game):
    if game.says("The services started"):
        return "plays"
    return "refused" if game.says("is in use") else None


def started_at_once(program, folder):
    """Two games started at once on a new save: one plays, and the other is refused."""
    for pair in range(PAIRS):
        save = Path(folder) / f"pair-{pair}"
        games = [Game(program, save, folder), Game(program, save, folder)]
        outcomes = sorted(wait_until(lambda: all(map(outcome, games)) and list(map(outcome, games)), "both starts"))
        if outcomes != ["plays", "refused"]:
            sys.exit("\n".join(game.text() for game in games) + f"\nof two starts at once: {outcomes}")
        for game in games:
            game.signal(signal.SIGTERM)
        for game in games:
            game.ended()
        no_windows_left("after two starts at once")


def main():
    in_own_mounts()
    watchdog(300)
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        steps = [(ended_by, signal.SIGTERM, "ended"), (ended_by, signal.SIGKILL, "killed"), (group_killed,),
                 (second_copy,), (written_before_told,), (started_at_once,)]
        try:
            for step, *arguments in steps:
                try:
                    step(program, folder, *arguments)
                except SystemExit as failure:
                    shown = " ".join(str(getattr(argument, "name", argument)) for argument in arguments)
                    sys.exit(f"{failure.code}\nin the step: {step.__doc__.split('.')[0]} {shown}".rstrip())
        finally:
            Game.kill_all()
    print("dialogs let the game play on, went with it at a signal, a kill or a kill of its group, came after the writes, and of two starts "
          "at once one played")


if __name__ == "__main__":
    main()
