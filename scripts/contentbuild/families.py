"""Writes out the templates that are described by the family, such as one for each colour and number of lives."""

from .build import ContentError, read_json
from .expressions import FUNCTIONS, evaluate, repeat, substitute

FAMILY_SUFFIX = ".family.json"
COLOURS = list(enumerate(["red", "orange", "yellow", "green", "blue", "purple"], start=1))


def fill(value, scope):
    if isinstance(value, dict):
        return {substitute(key, scope): fill(member, scope) for key, member in value.items()}
    if isinstance(value, list):
        return [fill(entry, scope) for entry in value]
    if isinstance(value, str):
        return evaluate(value[2:], scope) if value.startswith("= ") else substitute(value, scope)
    return value


def members(path):
    """The (name, template) pairs of a family."""
    found = []
    for number, group in enumerate(read_json(path), start=1):
        try:
            scopes = [FUNCTIONS | {"COLOURS": COLOURS}]
            for loop in group.get("for", []):
                scopes = [inner for scope in scopes for inner in repeat(loop, scope)]
            found += [member for scope in scopes for member in fill(group["files"], scope).items()]
        except Exception as error:  # An author's expression can raise anything.
            raise ContentError(path, f"group {number}: {type(error).__name__}: {error}") from error
    return found


def expand_families(build):
    for path in build.sources(f"**/*{FAMILY_SUFFIX}"):
        folder = path.parent.relative_to(build.source).as_posix()
        for name, template in build.attempt(members, path) or []:
            build.emit_json(f"{folder}/{name}.json", template)
