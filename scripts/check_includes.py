#!/usr/bin/env python3
"""Fails when an include points the wrong way, or a library's header is seen outside the engine."""

import re
import sys
from pathlib import Path

META = ["shell", "economy", "screens", "activities"]
WINDOWLESS_ENGINE = ["engine/core", "engine/assets", "engine/scene"]

# What each folder may include, folders and single headers. The first folder that a file lies in decides.
MAY_INCLUDE = {
    **{folder: WINDOWLESS_ENGINE for folder in WINDOWLESS_ENGINE},
    "engine": ["engine"],
    "board/model/level": ["engine/core", "board/model/level"],
    "board": ["engine", "board"],
    "tools": [*WINDOWLESS_ENGINE, "board/model/level", "tools"],
    **{folder: ["engine", "board", *META] for folder in META},
    # The program that shows the game's dialogs sees only their wire and the desktop's names of windows.
    "app/dialogs": ["app/dialogs", "engine/render/DialogWire.h", "engine/render/backend/DesktopWindow.h"],
    "app": ["engine", "board", *META, "app"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.M)


def faults_of(name, text):
    allowed = next(places for folder, places in MAY_INCLUDE.items() if name.startswith(folder + "/"))
    # The program that shows the game's dialogs is all platform code, and knows nothing else of the game's.
    may_see_libraries = name.startswith(("engine/", "app/dialogs/")) or name.endswith("/main.cpp")
    for quote, header in INCLUDE.findall(text):
        if quote == '"' and not any(header == place or header.startswith(place + "/") for place in allowed):
            yield f"may not include {header}"
        # The standard library's headers are the ones without an extension.
        elif quote == "<" and "." in header and not may_see_libraries:
            yield f"may not see the library header {header}"


def main():
    source = Path(__file__).resolve().parent.parent / "src"
    faults = [
        f"{path}: error: {fault}"
        for path in sorted(source.rglob("*"))
        if path.suffix in (".h", ".cpp")
        for fault in faults_of(path.relative_to(source).as_posix(), path.read_text("utf-8"))
    ]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
