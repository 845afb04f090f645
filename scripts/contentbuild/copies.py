"""The files that the game reads as they are: data and fonts."""

from pathlib import Path

from .build import ContentError, read_json
from .families import FAMILY_SUFFIX

# What lies in these folders is the input of another step.
COMPILED_FOLDERS = {"art", "audio", "levels", "texts"}

FONTS = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf": "fonts-comfortaa",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc": "fonts-wqy-microhei",
}


def copy_data(build):
    for path in build.sources("**/*.json"):
        name = path.relative_to(build.source)
        if name.parts[0] not in COMPILED_FOLDERS and not path.name.endswith(FAMILY_SUFFIX):
            build.attempt(read_json, path)
            build.emit(name.as_posix(), path)


def copy_fonts(build):
    for file, package in FONTS.items():
        path = Path(file)
        if not path.exists():
            raise ContentError(path, f"is missing; install the package {package}")
        build.emit(f"fonts/{path.name}", path)
