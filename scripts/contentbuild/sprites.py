"""Turns the SVG sources, with their variants, loops, shared definitions and uses of one another, into plain SVG."""

import itertools
import re
import xml.etree.ElementTree as xml
from collections import namedtuple

from .build import ContentError
from .expressions import FUNCTIONS, evaluate, repeat, substitute

DEFINITIONS = "defs.svg"
REFERENCE = re.compile(r"(?<=url\(#)[^)]+")
ROOT_ONLY = {"width", "height", "viewBox", "data-border", "data-scale", "data-variants"}

# `size` and `border` are nominal; `pixels` is the size in the atlas.
Sprite = namedtuple("Sprite", "name path svg size pixels border")
Variant = namedtuple("Variant", "path root variables")


def parse(path):
    try:
        root = xml.parse(path).getroot()
    except xml.ParseError as error:
        raise ContentError(path, error) from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.items()}
        if element.tag == "feDropShadow":
            raise ContentError(path, 'rsvg-convert drops feDropShadow; use filter="url(#drop)"')
    return root


def variables_of_variants(root):
    axes = [axis.partition("=") for axis in root.get("data-variants", "").split()]
    choices = [[(name, int(value) if value.isdecimal() else value) for value in values.split(",")]
               for name, _, values in axes]
    return map(dict, itertools.product(*choices))


def expand(element, scope):
    """The copies of an element that its data-for and data-if ask for, with every {expression} worked out."""
    loop = element.get("data-for")
    for inner in repeat(loop, scope) if loop else [scope]:
        if evaluate(element.get("data-if", "True"), inner):
            copy = xml.Element(element.tag, {key: substitute(value, inner) for key, value in element.items()
                                             if key not in ("data-for", "data-if")})
            copy.text = element.text if element.tag == "style" else substitute(element.text, inner)
            copy.tail = element.tail
            copy.extend([made for child in element for made in expand(child, inner)])
            yield copy


def references(root):
    for element in root.iter():
        for key, value in element.items():
            yield from [value[1:]] if key == "href" and value.startswith("#") else REFERENCE.findall(value)


def prefix_ids(root, prefix):
    for element in root.iter():
        for key, value in element.items():
            if key == "id":
                element.set(key, prefix + value)
            elif key == "href" and value.startswith("#"):
                element.set(key, f"#{prefix}{value[1:]}")
            else:
                element.set(key, REFERENCE.sub(lambda match: prefix + match[0], value))


def view_box(root):
    box = root.get("viewBox") or f"0 0 {root.attrib['width']} {root.attrib['height']}"
    return [float(number) for number in box.replace(",", " ").split()]


class SpriteLibrary:
    """All sprites below art/, by their names "<atlas>/<name>"."""

    def __init__(self, build):
        self._art = build.source / "art"
        self._variants = {}
        self._definitions = {}
        for path in build.sources("art/**/*.svg"):
            build.attempt(self._add, path)

    def names(self):
        return list(self._variants)

    def sprite(self, name):
        path = self._variants[name].path
        try:
            root = self._drawing(name, ())
            box = view_box(root)
            size = [round(float(root.get(side, default))) for side, default in zip(("width", "height"), box[2:])]
            pixels = [max(1, round(side * float(root.get("data-scale", 1)))) for side in size]
            left, top, right, bottom = (int(side) for side in root.get("data-border", "0 0 0 0").split())
        except (KeyError, ValueError) as error:
            raise ContentError(path, f"the root needs a size in pixels, and a border four numbers: {error}") from error
        root.attrib.update(xmlns="http://www.w3.org/2000/svg", viewBox=" ".join(map(str, box)),
                           width=str(pixels[0]), height=str(pixels[1]), preserveAspectRatio="none")
        return Sprite(name, path, xml.tostring(root), size, pixels, [left, top, right, bottom])

    def _add(self, path):
        root = parse(path)
        if path.name == DEFINITIONS:
            self._definitions[path.parent] = {child.get("id"): child for child in root.iter() if child.get("id")}
            return
        if path.parent == self._art:
            raise ContentError(path, "a sprite belongs in the folder of an atlas")
        stem = path.relative_to(self._art).with_suffix("").as_posix()
        for variables in variables_of_variants(root):
            name = "_".join([stem, *map(str, variables.values())])
            if name in self._variants:
                raise ContentError(path, f'"{name}" is also made by {self._variants[name].path}')
            self._variants[name] = Variant(path, root, variables)

    def _drawing(self, name, users):
        """The self-contained tree of a sprite; `users` are the sprites that are waiting for it."""
        path, source, variables = self._variants[name]
        if name in users:
            raise ContentError(path, f'"{name}" uses itself')
        shared = {}
        for folder in reversed(path.parents):
            shared |= self._definitions.get(folder, {})

        def stop(share):
            def colour(gradient):
                stops = shared[gradient]
                return stops[int(share * (len(stops) - 1))].get("stop-color")
            return colour

        scope = FUNCTIONS | {"light": stop(0), "mid": stop(0.5), "dark": stop(1)} | variables
        try:
            root = next(expand(source, scope))
            definitions = xml.SubElement(root, "defs")
            while missing := set(references(root)) - {element.get("id") for element in root.iter()}:
                if min(missing) not in shared:
                    raise LookupError(f'nothing has the id "{min(missing)}"')
                definitions.append(next(expand(shared[min(missing)], scope)))
        except Exception as error:  # An author's expression can raise anything.
            raise ContentError(path, f"{type(error).__name__}: {error}") from error
        self._embed_used_sprites(root, definitions, path, (*users, name))
        return root

    def _embed_used_sprites(self, root, definitions, path, users):
        ids = {}
        for use in list(root.iter("use")):
            name = use.get("href", "#")
            if name.startswith("#"):
                continue
            if name not in self._variants:
                raise ContentError(path, f'there is no sprite "{name}"')
            if name not in ids:
                ids[name] = f"sprite{len(ids)}"
                used = self._drawing(name, users)
                prefix_ids(used, ids[name] + "-")
                left, top, width, _ = view_box(used)
                zoom = float(used.get("width", width)) / width
                group = xml.SubElement(definitions, "g", {k: v for k, v in used.items() if k not in ROOT_ONLY})
                group.attrib.update(id=ids[name], transform=f"scale({zoom}) translate({-left} {-top})")
                group.extend(used)
            use.set("href", "#" + ids[name])
