#!/usr/bin/env python3
"""Builds the game's content from its sources. See docs/content.md."""

import argparse
import sys
from pathlib import Path

from contentbuild import atlases, audio, copies, families, levels, texts
from contentbuild.build import Build

# A step is a function of the Build that hands its results to Build.emit.
STEPS = [
    audio.build_audio,
    copies.copy_data,
    copies.copy_fonts,
    texts.merge_window_texts,
    texts.merge_board_texts,
    atlases.build_atlases,
    families.expand_families,
]
# These read what the others have built.
LATER_STEPS = [levels.convert_levels]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the folder of the sources")
    parser.add_argument("--output", type=Path, required=True, help="receives content/ and content.zip")
    parser.add_argument("--levels-tool", type=Path, help="the tessel-levels program")
    options = parser.parse_args()

    errors = Build(options.source, options.output, options.levels_tool).run(STEPS, LATER_STEPS)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
