#!/usr/bin/env python3
"""Starts the real program in a real window and wins level 1 as a player would: by looking, and with the mouse.

Usage: play_level_one.py PROGRAM, on a display of its own."""

import colorsys
import random
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LEVEL_SOURCE = Path(__file__).resolve().parents[2] / "content/levels/001.txt"
HUES = {"Match1": 355, "Match2": 30, "Match3": 52, "Match4": 95, "Match5": 212, "Match6": 275}
CELL, VIEW_HEIGHT = 1.28, 22
SECONDS_ALLOWED = 300
WON, LOST = "AnalyticsLevelFinish(1)", '"level_fail'


def run(*command):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True).stdout


def level_cells():
    rows = LEVEL_SOURCE.read_text().split("[map]")[1].split()
    return [(row, column) for row, line in enumerate(reversed(rows)) for column, cell in enumerate(line) if cell != "0"]


class Window:
    def __init__(self):
        self.id = run("timeout", 60, "xdotool", "search", "--sync", "--onlyvisible", "--name", "Tessel").split()[0].decode()
        self.cells = level_cells()
        self.look()

    def look(self):
        picture = run("import", "-silent", "-window", self.id, "-depth", "8", "ppm:-")
        self.width, self.height = map(int, picture.split()[1:3])
        self.pixels = picture[-self.width * self.height * 3:]

    def point_of(self, cell):
        """The board is centred across the screen, and sits a little low."""
        rows, columns = zip(*self.cells)
        x = cell[1] - (min(columns) + max(columns)) * 0.5
        y = cell[0] - (min(rows) + max(rows)) * 0.675
        scale = CELL * self.height / VIEW_HEIGHT
        return round(self.width / 2 + x * scale), round(self.height / 2 - y * scale)

    def fruit_at(self, cell):
        """Its kind, and how brightly it is lit."""
        x, y = self.point_of(cell)
        starts = [((y + down) * self.width + x + across) * 3 for down in range(0, 12, 2) for across in range(-4, 8, 2)]
        hue, _, light = colorsys.rgb_to_hsv(*(sum(self.pixels[s + channel] for s in starts) for channel in range(3)))
        return min(HUES, key=lambda kind: abs((hue * 360 - HUES[kind] + 180) % 360 - 180)), light

    def drag(self, start, end):
        run("xdotool", "mousemove", "--window", self.id, *self.point_of(start), "mousedown", 1, "sleep", 0.06,
            "mousemove", "--window", self.id, *self.point_of(end), "sleep", 0.06, "mouseup", 1)


def matched(board, cell):
    """How many pieces the lines through a cell would clear."""
    total = 0
    for axis in ((0, 1), (1, 0)):
        length = 1
        for sign in (1, -1):
            step = sign
            while board.get((cell[0] + axis[0] * step, cell[1] + axis[1] * step)) == board[cell]:
                length, step = length + 1, step + sign
        total += length if length >= 3 else 0
    return total


def choose_swap(window, targets):
    """Mostly the swap that clears most targets. Chance and a liking for lit cells get it through a lesson."""
    seen = {cell: window.fruit_at(cell) for cell in window.cells}
    board = {cell: kind for cell, (kind, _) in seen.items()}

    def worth(swap):
        a, b = swap
        after = {**board, a: board[b], b: board[a]}
        cleared = sum(matched(after, cell) * (3 if after[cell] in targets else 1) for cell in swap)
        return (cleared if board[a] != board[b] else 0) * seen[a][1] * seen[b][1] * random.uniform(0.5, 1) + random.random()

    swaps = [(a, b) for a in board for b in ((a[0] + 1, a[1]), (a[0], a[1] + 1)) if b in board]
    return random.sample(max(swaps, key=worth), 2)


def play(program, folder):
    """True for a win and False for a loss; anything else ends the script."""
    log = folder / "log"
    with log.open("w") as output:
        game = subprocess.Popen([program, "-vv", "--save-dir", folder], stderr=output)
    try:
        window, deadline = Window(), time.monotonic() + SECONDS_ALLOWED
        while WON not in (text := log.read_text()) and LOST not in text:
            if game.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"{text}\nlevel 1 did not come to an end")
            window.look()
            window.drag(*choose_swap(window, re.findall(r"(Match\d):", text)))
            time.sleep(0.8)
        game.terminate()
        if game.wait(30) != 0 or re.search("^error", log.read_text(), re.M):
            sys.exit(f"{log.read_text()}\nthe game logged an error or did not end in order")
        return WON in text
    finally:
        game.kill()


def main():
    # The real program takes its seed from the system, so bad luck can lose even level 1.
    for attempt in range(1, 5):
        with tempfile.TemporaryDirectory() as folder:
            if play(sys.argv[1], Path(folder)):
                print(f"level 1 was won in a real window, on attempt {attempt}")
                return
    sys.exit("level 1 was lost every time")


if __name__ == "__main__":
    main()
