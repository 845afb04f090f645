#!/usr/bin/env python3
"""Troubles the real program that shows the game's dialogs, and the processes that it starts to show each one, and the
game goes on without waiting on them. The program stopped, the game still ends in order at a signal to end, ending the
program, and leaves no process behind; stopped on a full disk, a new one asks the close's question. The program killed
while the message of a damaged save shows at launch, a new one shows that message again while the game plays. On a
full disk, the close's question is asked again when the dialog's own process crashes, when the library's process that
draws it crashes, and when the program is killed twice in a row; only after three dialogs in a row went without an
answer does the game give up asking, and close without saving. A dialog's own process or the library's stopped for a
while, at the message that keeps the game from running or at the close's question, the same program ends it and shows
the dialog again; one continued before then is kept. The game killed while its dialogs' process is stopped leaves
nothing behind.

Usage: dialogs_never_hold_up_the_game.py PROGRAM [--window-manager COMMAND], on a display of its own, as root or where
user namespaces may be made. The display is bare unless a window manager is named."""

import argparse
import contextlib
import ctypes
import os
import shlex
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import (GOING, Game, SmallDisk, answer, buttons, in_own_mounts, kill_each, living, no_windows_left,
                     parents_of_all, saved, starts_and_ends, wait_until, watchdog, windows)
from dialogs_go_with_the_game import damaged_save
from dialogs_stay_over_the_game import window_manager
from quit_on_a_full_disk import AGAIN, CHANGE, quit_on_full_disk, shown_last

PROGRAM_NAME = "tessel-dialogs"
ENDED = "The dialogs' process didn't end with its line, so it is ended"
GONE = "The dialogs' process is gone, so what it showed is shown again"
UNANSWERED = "A dialog went without an answer, so what it showed is shown again"
HELD_UP = "The dialogs' process held a dialog up for 5 s, so what it showed is shown again"
STOPPED = "A dialog's process was stopped for 5 s and ended, so what it showed is shown again"
GAVE_UP = "3 dialogs in a row went without an answer, so none can show the player"
CLOSED_UNSAVED = "No question can be shown, so the game closes without saving"
# How long a process that shows a dialog may be stopped before it is ended.
MOST_HELD = 5
# Where the dialogs' process has its end of its line to the game.
PROGRAM_LINE = 3
# How long what the kernel ends with a killed game may take to be seen gone: it goes at once, but a busy machine may be
# slow to read that.
KILLED = 3
PR_SET_CHILD_SUBREAPER = 36

# The processes that the script stopped, which a game that hangs or ends too soon may leave: the script ends them
# itself.
stopped_programs = []


def state(process):
    """Its state as the kernel has it (R, S, T, Z...); nothing once it is gone."""
    with contextlib.suppress(OSError):
        return Path(f"/proc/{process}/stat").read_text().rsplit(")", 1)[1].split()[0]
    return None


def dialogs_programs(game):
    """The game's children that run the program that shows its dialogs, and have not ended."""
    def runs_it(child):
        with contextlib.suppress(OSError):
            return Path(f"/proc/{child}/comm").read_text().strip() == PROGRAM_NAME and state(child) not in ("Z", None)
        return False

    return [child for child, parent in parents_of_all().items() if parent == game.process.pid and runs_it(child)]


def dialogs_program(game):
    """The game's one process that shows its dialogs."""
    def found():
        if game.process.poll() is not None:
            sys.exit(f"{game.text()}\nthe game ended while its dialogs' process was looked for")
        programs = dialogs_programs(game)
        return len(programs) == 1 and programs[0]

    return wait_until(found, "the game's dialogs' process")


def libraries_processes(own):
    """What the desktop's library started from the dialog's own process to draw the dialog: none while it starts, or
    once the dialog's own process is gone."""
    return [child for child, parent in parents_of_all().items() if parent == own]


def viewable(window):
    return "IsViewable" in subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout


class Shown:
    """A dialog on the screen, with the processes that show it: the dialogs' process, the dialog's own, and the
    library's that draws it."""

    def __init__(self, window, count, program, own, library):
        self.window, self.count, self.program, self.own, self.library = window, count, program, own, library

    @staticmethod
    def on_screen(game, count, instead_of=None):
        """The game's dialog once it shows drawn with this many buttons, by processes that are not those of the one
        that it comes instead of, which are gone. By its processes alone: a window of a new connection to the display
        may have the id that one of a closed connection had."""
        def drawn():
            if game.process.poll() is not None:
                sys.exit(f"{game.text()}\nthe game ended where its dialog should show")
            if instead_of and living([instead_of.own, instead_of.library]):
                return None
            own, programs = game.showing(), dialogs_programs(game)
            if len(own) != 1 or len(programs) != 1 or (instead_of and own[0] == instead_of.own):
                return None
            if len(library := libraries_processes(own[0])) != 1:
                return None
            for window in windows()["dialogs"]:
                if viewable(window) and len(buttons(window)) == count:
                    return Shown(window, count, programs[0], own[0], library[0])
            return None

        what = "a dialog" if instead_of is None else "the dialog back on the screen, shown anew"
        return wait_until(drawn, f"{what} with {count} buttons")


def shown_again(game, shown, troubling, words, how):
    """Troubles what shows the dialog: a dialog with the same buttons comes back, shown anew, and the game says these
    words once more. It comes from a new dialogs' process only where the game says that the one before is gone. The
    dialog back, and the time that it took."""
    said = game.text().count(words)
    began = time.monotonic()
    troubling()
    again = Shown.on_screen(game, shown.count, shown)
    took = time.monotonic() - began
    if game.text().count(words) <= said:
        sys.exit(f"{game.text()}\nthe dialog came back when {how}, but the game did not say \"{words}\"")
    if (new := again.program != shown.program) != (words == GONE):
        sys.exit(f"{game.text()}\nthe dialog came back when {how}, from {'a new' if new else 'the same'} dialogs' "
                 "process")
    return again, took


def ended_with_the_program_stopped(program, folder):
    """The game's dialogs' process stopped, a signal to end ends the game in order all the same, which ends that
    process, and leaves none that it started."""
    game = Game(program, Path(folder) / "stopped", folder)
    game.started()
    program_process = dialogs_program(game)
    stopped_programs.append(program_process)
    os.kill(program_process, signal.SIGSTOP)
    wait_until(lambda: state(program_process) == "T", "the stop of the dialogs' process")
    started = game.started_processes()
    began = time.monotonic()
    game.signal(signal.SIGTERM)
    code = game.ended()
    took = time.monotonic() - began
    if code != 0:
        sys.exit(f"{game.text()}\nthe game ended with {code} at a signal with its dialogs' process stopped")
    if not game.says(ENDED):
        sys.exit(f"{game.text()}\nthe game did not say that it ended its stopped dialogs' process")
    wait_until(lambda: not living(started), "the end of the processes that the game started", GOING)
    no_windows_left("after the game ended with its dialogs' process stopped")
    return took


def saves_once_there_is_room(game, disk, shown, before, how):
    """Room made on the disk, the player's try at the close's question saves, and the game ends in order."""
    disk.free()
    answer(shown.window, "Return")
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order once it could save")
    no_windows_left(f"after the game saved with {how}")
    if saved(disk.folder, CHANGE) == before:
        sys.exit(f"{game.text()}\nthe change made on the full disk is not in the save")


def asked_with_the_program_stopped(program, disk, folder):
    """The game's dialogs' process stopped on a full disk, the close's question comes all the same, from a new one
    that the game starts once the stopped one took nothing, and the player's try once there is room saves."""
    before = saved(disk.folder, CHANGE)
    disk.fill()
    game = Game(program, disk.folder, folder)
    game.window()
    game.await_words("the disk is full")
    Shown.on_screen(game, 1)
    stopped = dialogs_program(game)
    stopped_programs.append(stopped)
    os.kill(stopped, signal.SIGSTOP)
    wait_until(lambda: state(stopped) == "T", "the stop of the dialogs' process")
    began = time.monotonic()
    game.signal(signal.SIGTERM)
    game.await_words(HELD_UP)
    shown = Shown.on_screen(game, 2)
    took = time.monotonic() - began
    if shown.program == stopped:
        sys.exit(f"{game.text()}\nthe question came from the stopped dialogs' process")
    saves_once_there_is_room(game, disk, shown, before, "its dialogs' process stopped")
    return took


def damaged_save_told_again(program, folder):
    """The game's dialogs' process killed while the message of a damaged save shows at launch: the game says so, and
    a new process shows the message again."""
    game = Game(program, damaged_save(Path(folder) / "damaged"), folder)
    game.window()
    shown = Shown.on_screen(game, 1)
    told = shown_last(game)
    if "is damaged" not in told or "save.db.damaged" not in told:
        sys.exit(f"{game.text()}\nthe dialog at launch doesn't say that the save is damaged and where it is kept")
    again, took = shown_again(game, shown, lambda: os.kill(shown.program, signal.SIGKILL), GONE,
                              "the dialogs' process was killed")
    if shown_last(game) != told:
        sys.exit(f"{game.text()}\nthe dialog that came back shows something else than the damaged save")
    game.signal(signal.SIGTERM)
    if game.ended() != 0:
        sys.exit(f"{game.text()}\nthe game did not end in order after its message was shown again")
    no_windows_left("after the message of the damaged save was shown again")
    return took


def went_without_an_answer(game):
    """How often the game said that a dialog went without an answer, its own process's or its program's."""
    text = game.text()
    return text.count(UNANSWERED) + text.count(GONE)


def tried_again(game, shown):
    """The player presses Escape at the close's question, which tries again on the full disk, and is asked again: an
    answer, after which the dialogs that went without one count anew. The log may leave out the question asked again,
    where it reads as the one before it."""
    before = went_without_an_answer(game)
    answer(shown.window, "Escape")
    again = Shown.on_screen(game, 2, shown)
    if not game.says(AGAIN) or went_without_an_answer(game) != before:
        sys.exit(f"{game.text()}\nthe question was not asked again as an answer after a try on the full disk")
    return again


def crashed(shown):
    return lambda: os.kill(shown.own, signal.SIGSEGV)


def library_crashed(shown):
    return lambda: os.kill(shown.library, signal.SIGSEGV)


def killed(shown):
    return lambda: os.kill(shown.program, signal.SIGKILL)


def asked_again_at_each_trouble(program, disk, folder):
    """The close's question on the full disk is asked again when the dialog's own process crashes, when the library's
    crashes, and when the dialogs' process is killed twice in a row, each time with the player's try after it. Then
    three crashes in a row of the dialog's own process: the game gives up asking, and closes without saving. How long
    each question took to come back, and the game to end after the last crash."""
    unsaved = saved(disk.folder, CHANGE)
    game = quit_on_full_disk(program, disk, folder)
    shown = Shown.on_screen(game, 2)
    times = {}
    for run in (((crashed, UNANSWERED, "the dialog's own process crashed"),),
                ((library_crashed, UNANSWERED, "the library's process crashed"),),
                ((killed, GONE, "the dialogs' process was killed"),
                 (killed, GONE, "the dialogs' process was killed again, in a row"))):
        for troubles, words, how in run:
            shown, times[how] = shown_again(game, shown, troubles(shown), words, how)
        shown = tried_again(game, shown)
    for crash in (1, 2):
        how = f"the dialog's own process crashed, {crash} in a row"
        shown, times[how] = shown_again(game, shown, crashed(shown), UNANSWERED, how)
    if game.says(CLOSED_UNSAVED):
        sys.exit(f"{game.text()}\nthe game gave up asking before three dialogs in a row went without an answer")
    started = game.started_processes()
    began = time.monotonic()
    crashed(shown)()
    code = game.ended()
    ended = time.monotonic() - began
    if code != 0:
        sys.exit(f"{game.text()}\nthe game ended with {code} after three dialogs in a row went without an answer")
    if not game.says(GAVE_UP) or not game.says(CLOSED_UNSAVED):
        sys.exit(f"{game.text()}\nthe game did not say that it gave up asking and closes without saving")
    wait_until(lambda: not living(started), "the end of the processes that the game started", GOING)
    no_windows_left("after the game gave up asking")
    disk.free()
    if saved(disk.folder, CHANGE) != unsaved:
        sys.exit(f"{game.text()}\na change is in the save that the game closed without")
    return times, ended


def stop(process):
    """Stops the process, once the kernel has it stopped. The script ends it at its end, where nothing else did."""
    stopped_programs.append(process)
    os.kill(process, signal.SIGSTOP)
    wait_until(lambda: state(process) == "T", f"the stop of process {process}")


def stopped_and_answered(shown, key):
    """The dialog's own process stopped, the player presses a key in the dialog, which the library's process takes and
    ends with: the answer waits in the stopped one."""
    def trouble():
        stop(shown.own)
        answer(shown.window, key)

    return trouble


def descriptors(process):
    """What each of the process's descriptors leads to."""
    folder = Path(f"/proc/{process}/fd")
    with contextlib.suppress(OSError):
        return {os.readlink(descriptor) for descriptor in folder.iterdir()}
    return set()


def kept_from_running(folder):
    """A save folder that can't be made, as it would be inside a file: the game can't run, and says so in a dialog
    that it waits for before it ends."""
    inside = Path(folder) / "a file"
    inside.write_text("")
    return inside / "save"


def stopped_at_launch(program, folder):
    """The message that keeps the game from running at launch, its dialog's own process stopped, and the player's
    Return with it: the same dialogs' process ends it once it has been stopped for a while, and shows the message again,
    and the game ends at the player's answer. Neither the dialog's own process nor the library's holds the dialogs'
    process's line to the game, which would outlive that process with them."""
    game = Game(program, kept_from_running(folder), folder)
    shown = Shown.on_screen(game, 1)
    line = os.readlink(f"/proc/{shown.program}/fd/{PROGRAM_LINE}")
    if holding := [process for process in (shown.own, shown.library) if line in descriptors(process)]:
        sys.exit(f"the processes that show a dialog hold the dialogs' process's line {line}: {holding}")
    told = shown_last(game)
    again, took = shown_again(game, shown, stopped_and_answered(shown, "Return"), STOPPED,
                              "the dialog's own process was stopped")
    if shown_last(game) != told:
        sys.exit(f"{game.text()}\nthe dialog that came back shows something else than the message at launch")
    answer(again.window, "Return")
    if game.ended() != 1:
        sys.exit(f"{game.text()}\nthe game did not end with its failure once its message at launch was answered")
    no_windows_left("after the message at launch was answered")
    return took


def stopped_at_the_close(program, disk, folder):
    """The dialog's processes stopped at the close's question on a full disk: the dialog's own process stopped for a
    moment, and continued, is kept; the library's process stopped, the question comes back once that one has been
    stopped for a while, counted from its own stop; the dialog's own process stopped, with the player's Escape waiting
    in it, the question comes back again. Once there is room, the player's try saves, and the game ends. How long each
    question took to come back."""
    before = saved(disk.folder, CHANGE)
    game = quit_on_full_disk(program, disk, folder)
    shown = Shown.on_screen(game, 2)
    # Stopped for 2 s and then running for 2 s, each many times as long as the program takes to look at it; then the
    # library's is stopped, before the stop of the own one would have lasted a while, had that not been continued.
    stop(shown.own)
    time.sleep(2)
    with contextlib.suppress(ProcessLookupError):
        os.kill(shown.own, signal.SIGCONT)
    wait_until(lambda: state(shown.own) != "T", "the dialog's own process continued")
    time.sleep(2)
    if living([shown.own, shown.library]) != [shown.own, shown.library] or game.says(STOPPED):
        sys.exit(f"{game.text()}\nthe dialog's own process was ended though it was continued in time")
    times = {}
    how = "the library's process was stopped, after the dialog's own was continued"
    shown, times[how] = shown_again(game, shown, lambda: stop(shown.library), STOPPED, how)
    if times[how] < MOST_HELD:
        sys.exit(f"{game.text()}\nthe dialog was ended {times[how]:.2f} s after its library's process was stopped")
    how = "the dialog's own process was stopped, and the player pressed Escape"
    shown, times[how] = shown_again(game, shown, stopped_and_answered(shown, "Escape"), STOPPED, how)
    saves_once_there_is_room(game, disk, shown, before, "its dialog's processes stopped")
    return times


@contextlib.contextmanager
def reaper_of_orphans():
    """Within it, the script takes in the orphans of what it started, as a desktop's session may: the processes of a
    dialog then stay in the game's session when their parent is gone, where the kernel would not hang them up. Each
    that ends meanwhile is reaped as it leaves."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit(f"the script can't take in orphans: {os.strerror(ctypes.get_errno())}")
    try:
        yield
    finally:
        libc.prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0)


def killed_with_the_program_stopped(program, folder):
    """The game killed with its dialogs' process stopped, while the message of a damaged save shows, also with the
    dialog's own process stopped, and so under a reaper of orphans in the game's session: nothing of the game's is left,
    neither a process nor a window; the kernel ends it at once. How long each took to go."""
    times = {}
    for how, also_stopped, reaped in (
            ("the dialogs' process stopped", lambda shown: [], contextlib.nullcontext),
            ("the dialogs' process and the dialog's own stopped", lambda shown: [shown.own], contextlib.nullcontext),
            ("the dialogs' process and the dialog's own stopped, under a reaper of orphans", lambda shown: [shown.own],
             reaper_of_orphans)):
        with reaped():
            game = Game(program, damaged_save(Path(folder) / f"killed {len(times) + 1}"), folder)
            game.window()
            shown = Shown.on_screen(game, 1)
            for process in [shown.program, *also_stopped(shown)]:
                stop(process)
            started = [shown.program, shown.own, shown.library]
            began = time.monotonic()
            game.process.kill()
            game.ended()
            wait_until(lambda: not living(started), f"the end of the processes that showed the dialog, {how}", KILLED)
            times[how] = time.monotonic() - began
            for process in started:
                with contextlib.suppress(ChildProcessError):
                    os.waitpid(process, os.WNOHANG)
        no_windows_left(f"after the game was killed with {how}")
    return times


def in_step(step, *arguments):
    """What the step gives; where it fails, the script ends naming it."""
    try:
        return step(*arguments)
    except SystemExit as failure:
        sys.exit(f"{failure.code}\nin the step: {' '.join(step.__doc__.split(':')[0].split('.')[0].split())}")


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--window-manager", metavar="COMMAND", help="none unless named")
    return parser.parse_args()


def main():
    in_own_mounts()
    watchdog(300)
    options = arguments()
    program = options.program
    with tempfile.TemporaryDirectory() as folder:
        disk = SmallDisk(Path(folder) / "save")
        manager = None
        try:
            if options.window_manager:
                with (Path(folder) / "window-manager.log").open("w") as log:
                    manager = window_manager(shlex.split(options.window_manager), log)
            ended = in_step(ended_with_the_program_stopped, program, folder)
            print(f"with its dialogs' process stopped, the game ended in {ended:.2f} s after the signal", flush=True)
            back = in_step(damaged_save_told_again, program, folder)
            print(f"the damaged save's message was back {back:.2f} s after the dialogs' process was killed", flush=True)
            back = in_step(stopped_at_launch, program, folder)
            print(f"the message at launch was back {back:.2f} s after the dialog's own process was stopped", flush=True)
            for how, took in in_step(killed_with_the_program_stopped, program, folder).items():
                print(f"the game killed with {how}, all of it was gone in {took:.2f} s", flush=True)
            starts_and_ends(program, disk.folder, folder, "the first launch")
            asked = in_step(asked_with_the_program_stopped, program, disk, folder)
            print(f"with its dialogs' process stopped, the close's question came {asked:.2f} s after the signal",
                  flush=True)
            times, ended = in_step(asked_again_at_each_trouble, program, disk, folder)
            for how, took in times.items():
                print(f"the close's question was back {took:.2f} s after {how}", flush=True)
            print(f"the game closed without saving {ended:.2f} s after the third crash in a row", flush=True)
            for how, took in in_step(stopped_at_the_close, program, disk, folder).items():
                print(f"the close's question was back {took:.2f} s after {how}", flush=True)
        finally:
            Game.kill_all()
            # Only those still stopped: the number of one that its game ended may be another process's by now.
            kill_each(process for process in stopped_programs if state(process) == "T")
            if manager:
                manager.kill()
                manager.wait()
            disk.remove()
    print("the game ended in order with its dialogs' process stopped, and ended that, or had a new one ask its close's "
          "question on a full disk; a message at launch came back "
          "from a new dialogs' process when that one was killed; the close's question came back when the dialog's own "
          "process or the library's crashed, or the dialogs' process was killed twice in a row, and after three "
          "dialogs in a row without an answer the game closed without saving; a dialog came back when its own process "
          "or the library's was stopped for a while, and not when it was continued before; nothing was left of a "
          "game killed with its dialogs' process stopped")


if __name__ == "__main__":
    main()
