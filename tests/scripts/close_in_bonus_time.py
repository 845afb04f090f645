#!/usr/bin/env python3
"""Plays level 1 in a real window until its targets are met, and ends the game in bonus time: by the window's close,
at a signal to end, and by a kill. A close or a signal plays the rest of bonus time out before the game ends, so it
records more cleared than a tap at the close would have; each time the next launch goes on with level 2.

Usage: close_in_bonus_time.py PROGRAM, on a display of its own."""

import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import close, patience, watchdog
from play_level_one import Window, choose_swap

WON, LOST = "Level 1 is won; bonus time follows", '"level_fail'
WON_WINDOW, NEXT_LEVEL = "AnalyticsLevelFinish(1)", "AnalyticsLevelStart(2)"
PLAYED_OUT = "Bonus time of level 1 was played out unseen"
AS_A_TAP = re.compile(r"Level 1 was closed in bonus time, when a tap would record (\d+) points and (\d+) items cleared")
RECORDED = re.compile(r"Level 1 is recorded with (\d+) points and (\d+) items cleared")
INTO_BONUS_TIME = 3  # seconds: the banner is over, and the spare moves are still turning into specials
SECONDS_ALLOWED = 300


def launch(program, save, name):
    """The game on that save, and its log beside it."""
    log = save.with_name(f"{save.name}-{name}.log")
    with log.open("w") as output:
        return subprocess.Popen([program, "-vv", "--save-dir", save], stderr=output), log


def into_bonus_time(program, save):
    """The game on a new save in bonus time, its window and its log; nothing when level 1 was lost or bonus time was
    short."""
    game, log = launch(program, save, "play")
    window, (seconds, said) = Window(), patience(SECONDS_ALLOWED)
    deadline = time.monotonic() + seconds
    while WON not in (text := log.read_text()):
        if LOST in text:
            game.kill()
            game.wait()
            return None
        if game.poll() is not None or time.monotonic() > deadline:
            sys.exit(f"{text}\nlevel 1 did not come to an end in {said}")
        window.look()
        window.drag(*choose_swap(window, re.findall(r"(Match\d):", text)))
        time.sleep(0.8)
    time.sleep(INTO_BONUS_TIME)
    if WON_WINDOW in log.read_text():  # few moves were to spare: this try shows nothing
        game.kill()
        game.wait()
        return None
    return game, window, log


def next_launch_goes_on(program, save):
    """Whether the next launch on that save goes on with level 2, and its log."""
    game, log = launch(program, save, "next")
    try:
        deadline = time.monotonic() + patience(60)[0]
        while NEXT_LEVEL not in log.read_text():
            if game.poll() is not None or time.monotonic() > deadline:
                return False, log
            time.sleep(0.2)
        return True, log
    finally:
        game.terminate()
        game.wait(30)


def recorded_at_the(how, text):
    """What the close or the signal recorded, against what a tap at that moment would have: the rest of bonus time
    clears more. A tap clears nothing, so a close that paid as a tap records only what was cleared before it."""
    tap, recorded = AS_A_TAP.search(text), RECORDED.search(text)
    if not tap or not recorded or PLAYED_OUT not in text:
        sys.exit(f"{text}\nthe {how} did not play the rest of bonus time out and record it")
    (tap_points, tap_cleared), (points, cleared) = map(int, tap.groups()), map(int, recorded.groups())
    if cleared <= tap_cleared:
        sys.exit(f"{text}\nthe {how} recorded {points} points and {cleared} items cleared, where a tap would have "
                 f"recorded {tap_points} points and {tap_cleared} cleared: the rest of bonus time was not played")
    print(f"the {how} recorded {points} points and {cleared} items cleared, where a tap would have recorded "
          f"{tap_points} points and {tap_cleared} cleared")


def ended_in_bonus_time(program, folder, how):
    for attempt in range(1, 5):
        save = folder / f"{how}-{attempt}"
        if playing := into_bonus_time(program, save):
            break
    else:
        sys.exit(f"level 1 was never in bonus time for the {how}")
    game, window, log = playing
    if how == "close":
        close(window.id)
    else:
        game.send_signal(signal.SIGTERM if how == "signal" else signal.SIGKILL)
    code = game.wait(30)
    if how != "kill" and (code != 0 or re.search("^error", log.read_text(), re.M)):
        sys.exit(f"{log.read_text()}\nthe game logged an error or did not end in order at the {how}")
    if how != "kill":
        recorded_at_the(how, log.read_text())

    went_on, log = next_launch_goes_on(program, save)
    if not went_on:
        sys.exit(f"{log.read_text()}\nafter the {how} in bonus time, the next launch did not go on to level 2")


def main():
    watchdog(900)
    for how in ("close", "signal", "kill"):
        with tempfile.TemporaryDirectory() as folder:
            ended_in_bonus_time(sys.argv[1], Path(folder), how)
        print(f"level 1 ended in bonus time by the {how}; the next launch went on to level 2")


if __name__ == "__main__":
    main()
