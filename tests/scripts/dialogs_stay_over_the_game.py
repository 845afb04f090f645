#!/usr/bin/env python3
"""Under a window manager, a click on the game's window leaves the game's dialog over it, where a click on its button
answers it: a message while the game plays, and the close's question on a full disk, asked by the process that shows
the dialogs and by a new one started when that one is killed.

Usage: dialogs_stay_over_the_game.py PROGRAM [WINDOW MANAGER...], on a display of its own, as root or where user
namespaces may be made. The window manager is openbox unless one is named."""

import re
import select
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from desktop import (PATIENCE, Game, SmallDisk, buttons, click, dialog, geometry, in_own_mounts, no_windows_left,
                     patience, saved, starts_and_ends, wait_until, watchdog, windows)
from dialogs_go_with_the_game import damaged_save
from quit_on_a_full_disk import AGAIN, CHANGE, quit_on_full_disk

def root_property(name):
    return subprocess.run(["xprop", "-root", name], capture_output=True, text=True).stdout


def ids(text):
    return [int(id, 16) for id in re.findall(r"0x[0-9a-f]+", text)]


def window_manager(command, log):
    """Starts it, and waits until it manages the display."""
    manager = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
    wait_until(lambda: ids(root_property("_NET_SUPPORTING_WM_CHECK")) or manager.poll() is not None,
               "the window manager's start")
    if manager.poll() is not None:
        sys.exit(f"the window manager {command} ended at its start")
    return manager


def owner(window):
    """The window that the desktop has it belong to, if any."""
    read = subprocess.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], capture_output=True, text=True).stdout
    return next(iter(ids(read)), None)


def shown_with(game, count):
    """The game's own dialog, once it shows drawn with this many buttons, and the middles of its buttons."""
    window = int(game.window(), 16)

    def drawn():
        shown = dialog()
        if owner(shown) != window:
            return None
        middles = buttons(shown)
        return len(middles) == count and (shown, middles)

    return wait_until(drawn, f"a dialog of the game's window with {count} buttons")


def stays_over(game, shown):
    """A click on the game's window, away from the dialog, leaves the dialog over it as the window manager restacks
    them."""
    window = game.window()
    places = geometry(window), geometry(shown)
    if None in places:
        sys.exit(f"{game.text()}\nthe game's window or its dialog went before the click on the window")
    (left, top, width, height), (_, dialog_top, _, _) = places
    with subprocess.Popen(["xprop", "-root", "-spy", "_NET_CLIENT_LIST_STACKING"], stdout=subprocess.PIPE,
                          text=True) as spy:
        spy.stdout.readline()  # as it was
        click(left + width // 2, top + min(height // 10, dialog_top - top - 5))
        seconds, said = patience(PATIENCE)
        restacked = select.select([spy.stdout], [], [], seconds)[0]
        stacking = spy.stdout.readline() if restacked else ""
        spy.kill()
    if not restacked:
        sys.exit(f"{game.text()}\nthe window manager restacked nothing in {said} after a click on the game's window")
    order = ids(stacking)
    if int(shown, 16) not in order or order.index(int(shown, 16)) < order.index(int(window, 16)):
        sys.exit(f"{game.text()}\nthe game's window came over its dialog at a click: {stacking}")


def message(program, folder):
    """A message of a damaged save stays over the game, and its OK closes it while the game plays on."""
    game = Game(program, damaged_save(Path(folder) / "damaged"), folder)
    game.window()
    shown, [ok] = shown_with(game, 1)
    stays_over(game, shown)
    click(*ok)
    window = game.window()
    wait_until(lambda: windows() == {"games": [window], "dialogs": []}, "the end of the message at a click on its OK")
    game.signal(signal.SIGTERM)
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order after its message was closed")


def question(program, disk, folder, dialogs_killed):
    """The close's question stays over the game, and its "Try again" tries again, and saves once there is room."""
    before = saved(disk.folder, CHANGE)
    game = quit_on_full_disk(program, disk, folder, dialogs_killed)
    shown, [again, _] = shown_with(game, 2)
    stays_over(game, shown)
    click(*again)
    # Said once the dialog that was answered is gone.
    game.await_words(AGAIN)
    disk.free()
    shown, [again, _] = shown_with(game, 2)
    click(*again)
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order once it could save")
    no_windows_left("after the game saved and closed")
    if saved(disk.folder, CHANGE) == before:
        sys.exit(f"{game.text()}\nthe change made on the full disk is not in the save")
    if dialogs_killed != game.says("The dialogs' process is gone"):
        sys.exit(f"{game.text()}\nthe question was not asked by a new process for the dialogs")


def main():
    in_own_mounts()
    watchdog(300)
    program, manager = sys.argv[1], sys.argv[2:] or ["openbox"]
    with tempfile.TemporaryDirectory() as folder:
        disk = SmallDisk(Path(folder) / "save")
        with (Path(folder) / "window-manager.log").open("w") as log:
            manager = window_manager(manager, log)
        try:
            message(program, folder)
            starts_and_ends(program, disk.folder, folder, "the first launch")
            for dialogs_killed in (False, True):
                question(program, disk, folder, dialogs_killed)
        finally:
            Game.kill_all()
            manager.kill()
            manager.wait()
            disk.remove()
    print("under a window manager, a message and the close's question, also asked after the dialogs' process was killed, "
          "stayed over the game at a click on it, and a click on a button answered each")


if __name__ == "__main__":
    main()
