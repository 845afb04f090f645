"""Rasterises the sprites and packs each folder of art/ into the pages of an atlas."""

import itertools
from collections import namedtuple

from .build import ContentError, run_tool
from .sprites import SpriteLibrary

PAGE_SIDE = 2048
# Each sprite's edge is repeated this far, so that neither filtering nor two mipmap levels reach its neighbour.
PADDING = 4
DESKTOP_ICON = "app/icon"

Placed = namedtuple("Placed", "sprite picture x y")


def rasterise(build, sprite):
    if max(sprite.pixels) + 2 * PADDING > PAGE_SIDE:
        raise ContentError(sprite.path, f"is too large for a page of {PAGE_SIDE} pixels; give it a data-scale")
    return build.cached(sprite.svg, ".png", lambda png: run_tool(["rsvg-convert", "-o", png], sprite.path, sprite.svg))


def pack(pictures):
    """Lays (sprite, picture) pairs out as pages of Placed, tallest first, each in the topmost space that fits."""
    pages = []
    for sprite, picture in sorted(pictures, key=lambda pair: (-pair[0].pixels[1], -pair[0].pixels[0], pair[0].name)):
        width, height = (side + 2 * PADDING for side in sprite.pixels)
        for number in itertools.count():
            if number == len(pages):
                pages.append(([], [(0, 0, PAGE_SIDE, PAGE_SIDE)]))
            placed, spaces = pages[number]
            if space := min((s for s in spaces if s[2] >= width and s[3] >= height), default=None):
                break
        y, x, space_width, space_height = space
        spaces.remove(space)
        spaces += [(y, x + width, space_width - width, height), (y + height, x, space_width, space_height - height)]
        placed.append(Placed(sprite, picture, x + PADDING, y + PADDING))
    return [placed for placed, _ in pages]


def strips(start, length):
    """Along one axis, the padding before a sprite, the sprite and the padding after it: (start, length) of each, and
    (offset, length) of the picture in it. The padding shows the outer half of the edge pixel, stretched."""
    stretched = length * 2 * PADDING
    return [(start - PADDING, PADDING, 0, stretched), (start, length, 0, length),
            (start + length, PADDING, PADDING - stretched, stretched)]


def page_size(page):
    """A multiple of four, so that both mipmap levels halve it exactly."""
    right = max(placed.x + placed.sprite.pixels[0] for placed in page) + PADDING
    bottom = max(placed.y + placed.sprite.pixels[1] for placed in page) + PADDING
    return [side + -side % 4 for side in (right, bottom)]


def page_drawing(page):
    body = []
    for sprite, picture, x, y in page:
        across, down = strips(x, sprite.pixels[0]), strips(y, sprite.pixels[1])
        for (left, width, u, u_length), (top, height, v, v_length) in itertools.product(across, down):
            body.append(f'<svg x="{left}" y="{top}" width="{width}" height="{height}"><image href="{picture.name}" '
                        f'x="{u}" y="{v}" width="{u_length}" height="{v_length}" preserveAspectRatio="none"/></svg>')
    width, height = page_size(page)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(body)}</svg>'.encode()


def draw_page(build, page):
    drawing = page_drawing(page)
    svg = build.cached(drawing, ".svg", lambda path: path.write_bytes(drawing))
    return build.cached(drawing, ".png", lambda png: run_tool(["rsvg-convert", "-o", png, svg], svg))


def build_atlas(build, atlas, pictures):
    index = {"pages": [], "pageSizes": [], "sprites": {}}
    for number, page in enumerate(pack(pictures)):
        index["pages"].append(f"atlases/{atlas}-{number}.png")
        index["pageSizes"].append(page_size(page))
        build.emit(index["pages"][-1], draw_page(build, page))
        for sprite, _, x, y in page:
            index["sprites"][sprite.name.partition("/")[2]] = {
                "page": number, "rect": [x, y, *sprite.pixels], "size": sprite.size, "border": sprite.border}
    build.emit_json(f"atlases/{atlas}.json", index)


def build_atlases(build):
    library = SpriteLibrary(build)

    def picture_of(name):
        sprite = library.sprite(name)
        return sprite, rasterise(build, sprite)

    atlases = {}
    for sprite, picture in filter(None, build.map(picture_of, library.names())):
        atlases.setdefault(sprite.name.partition("/")[0], []).append((sprite, picture))
        if sprite.name == DESKTOP_ICON:
            build.emit("icon.png", picture)
    build.map(lambda atlas: build_atlas(build, atlas, atlases[atlas]), atlases)
