"""The programs' icons for the desktop's hicolor theme: a jade tile-table square with a gold rim
and the game's tiles on it, drawn from the shipped tile pictures (which this module only reads).

Tesselane shows one upright tile of the red dragon, Dunmere two tiles side by side (the wide
board of the landscape build). The small sizes drop the rim and turn nothing, so the tiles stay
readable at 16 pixels.
"""

import os

from PIL import Image, ImageDraw, ImageFilter

from ui_logo import tile_block

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
BIG = 1024  # drawn at this size, shrunk to each


def _rounded(size, radius, fill):
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((0, 0, size - 1, size - 1), radius=radius, fill=fill)
    return img


def _ground(size, rim):
    """The jade square, lighter at the top, inside a gold rim on the large sizes."""
    radius = round(size * 0.2)
    out = _rounded(size, radius, (242, 191, 58, 255)) if rim else Image.new('RGBA', (size, size), (0, 0, 0, 0))
    inner = size - 2 * rim
    light = Image.new('RGBA', (inner, inner))
    top, bottom = (46, 160, 112), (9, 74, 50)
    d = ImageDraw.Draw(light)
    for y in range(inner):
        t = y / max(1, inner - 1)
        d.line([(0, y), (inner, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    out.paste(light, (rim, rim), _rounded(inner, max(1, radius - rim), (255, 255, 255, 255)))
    return out


def _tile(tiles_dir, face, height, angle):
    block = tile_block(tiles_dir, 'classic', face)
    pad = 40
    padded = Image.new('RGBA', (block.width + 2 * pad, block.height + 2 * pad), (0, 0, 0, 0))
    shadow = Image.new('RGBA', padded.size, (0, 0, 0, 0))
    sh = Image.new('RGBA', block.size, (0, 0, 0, 0))
    sh.putalpha(block.getchannel('A').point(lambda v: v * 140 // 255))
    shadow.alpha_composite(sh, (pad + 6, pad + 10))
    padded.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(8)))
    padded.alpha_composite(block, (pad, pad))
    if angle:
        padded = padded.rotate(angle, resample=Image.BICUBIC, expand=True)
    k = height / block.height
    return padded.resize((round(padded.width * k), round(padded.height * k)), Image.LANCZOS)


def _centred(dst, img, cx, cy):
    dst.alpha_composite(img, (round(cx - img.width / 2), round(cy - img.height / 2)))


def icon(tiles_dir, wide, size):
    small = size <= 32
    big = BIG
    out = _ground(big, 0 if small else round(big * 0.035))
    if wide:
        h = big * (0.52 if small else 0.46)
        for face, dx, angle in ((32, -0.19, 0 if small else 6), (31, 0.19, 0 if small else -6)):
            _centred(out, _tile(tiles_dir, face, h, angle), big * (0.5 + dx), big * 0.5)
    else:
        _centred(out, _tile(tiles_dir, 31, big * (0.74 if small else 0.64), 0 if small else -8), big * 0.5, big * 0.5)
    return out.resize((size, size), Image.LANCZOS)


def icons(data):
    """Every icon, by its path under data/icons/: <size>/<program>.png."""
    tiles_dir = os.path.join(data, 'tiles')
    out = {}
    for size in SIZES:
        out['%d/tesselane' % size] = icon(tiles_dir, False, size)
        out['%d/dunmere' % size] = icon(tiles_dir, True, size)
    return out
