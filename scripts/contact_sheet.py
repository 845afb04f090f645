#!/usr/bin/env python3
"""Draws sprites side by side with their names into one PNG, straight from their sources."""

import argparse
import fnmatch
import sys
import tempfile
from pathlib import Path

from contentbuild.atlases import rasterise
from contentbuild.build import Build, ContentError, run_tool
from contentbuild.sprites import SpriteLibrary

MARGIN = 12
CAPTION = 20


def draw_sheet(build, sprites, options):
    cell, columns = options.cell, min(options.columns, len(sprites))
    pitch_x, pitch_y = cell + MARGIN, cell + MARGIN + CAPTION
    body = []
    for index, (sprite, picture) in enumerate(zip(sprites, build.map(lambda s: rasterise(build, s), sprites))):
        zoom = min(1, cell / max(sprite.size))
        width, height = (side * zoom for side in sprite.size)
        x, y = (MARGIN + index % columns * pitch_x + cell / 2, MARGIN + index // columns * pitch_y + cell / 2)
        if picture:
            body.append(f'<image href="{picture.name}" x="{x - width / 2}" y="{y - height / 2}" '
                        f'width="{width}" height="{height}"/>')
        body.append(f'<text x="{x}" y="{y + cell / 2 + 16}">{sprite.name.split("/", 1)[1]}</text>')
    rows = -(-len(sprites) // columns)
    sheet = build.cache / "sheet.svg"
    sheet.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{MARGIN + columns * pitch_x}" '
                     f'height="{MARGIN + rows * pitch_y}" font-family="Comfortaa" font-size="12" fill="#fff" '
                     f'text-anchor="middle">{"".join(body)}</svg>')
    run_tool(["rsvg-convert", "-b", options.background, "-o", options.png, sheet], options.png)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("png", type=Path, help="the picture to write")
    parser.add_argument("patterns", nargs="+", help="an atlas, or sprite names such as 'items/crate*'")
    parser.add_argument("--cell", type=int, default=128, help="larger sprites are shrunk to this size")
    parser.add_argument("--columns", type=int, default=12)
    parser.add_argument("--background", default="#34508f")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        build = Build(Path(__file__).resolve().parent.parent / "content", Path(folder))
        library = SpriteLibrary(build)
        names = [name for pattern in options.patterns
                 for name in fnmatch.filter(library.names(), pattern if "/" in pattern else pattern + "/*")]
        sprites = [sprite for sprite in build.map(library.sprite, names) if sprite]
        if sprites:
            build.attempt(draw_sheet, build, sprites, options)
        else:
            build.errors.append(ContentError(options.png, "no sprite matches"))
    for error in build.errors:
        print(error, file=sys.stderr)
    return 1 if build.errors else 0


if __name__ == "__main__":
    sys.exit(main())
