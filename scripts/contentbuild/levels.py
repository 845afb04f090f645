"""Converts the levels' sources into level files and the table of their star scores."""

import tempfile
from pathlib import Path

from .build import run_tool


def convert_levels(build):
    sources = build.sources("levels/*.txt")
    if not sources or not build.levels_tool:
        return
    with tempfile.TemporaryDirectory() as name:
        made = Path(name)
        command = [build.levels_tool, "--content", build.output / "content", "convert", *sources]
        command += ["--output", made / "levels", "--table", made / "tables/LevelData.json"]
        build.attempt(run_tool, command, build.source / "levels")
        for path in made.glob("*/*"):
            build.emit(path.relative_to(made).as_posix(), path)
