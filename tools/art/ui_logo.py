"""The game logo: the title in gold Noto Serif Black letters with a jade edge,
over a fan of three tiles taken from the classic tile pictures; and the emblem,
the fan alone, over which the menu writes the title in the player's language.

The logos are 280 x 110 units (shipped 560 x 220) on a transparent ground; the
emblem is the logo's top 280 x 56 units (shipped 560 x 112).
"""

import os

from PIL import Image, ImageFilter

from ui_canvas import OUT, Grad, UiCanvas

LOGO_W, LOGO_H = 280, 110
EMBLEM_H = 56                      # the fan's band at the top of the logo
TILE_FACES = (27, 31, 32)          # east wind, red dragon, green dragon
TILE_H = 46.0                      # height of one tile block, units


def tile_block(tiles_dir, style, face):
    """The full tile picture: the body with the face on its top surface (132 x 180)."""
    body = Image.open(os.path.join(tiles_dir, 'body.png')).convert('RGBA')
    top = Image.open(os.path.join(tiles_dir, style, '%d.png' % face)).convert('RGBA')
    block = body.copy()
    block.alpha_composite(top, (body.width - top.width, 0))
    return block


def _tile_fan(tiles_dir):
    """The three tiles, turned and placed, at shipped resolution."""
    layer = Image.new('RGBA', (LOGO_W * OUT, LOGO_H * OUT), (0, 0, 0, 0))
    # left, right, then the middle one in front
    placements = [(TILE_FACES[0], 111, 25, 13), (TILE_FACES[2], 169, 25, -13), (TILE_FACES[1], 140, 22.5, 0)]
    for face, cx, cy, angle in placements:
        block = tile_block(tiles_dir, 'classic', face)
        # Pad first so the turn keeps the soft edges, then shrink to size.
        pad = 24
        padded = Image.new('RGBA', (block.width + 2 * pad, block.height + 2 * pad), (0, 0, 0, 0))
        shadow = Image.new('RGBA', padded.size, (0, 0, 0, 0))
        sh = Image.new('RGBA', block.size, (0, 0, 0, 120))
        sh.putalpha(block.getchannel('A').point(lambda v: v * 110 // 255))
        shadow.alpha_composite(sh, (pad + 4, pad + 8))
        shadow = shadow.filter(ImageFilter.GaussianBlur(6))
        padded.alpha_composite(shadow)
        padded.alpha_composite(block, (pad, pad))
        turned = padded.rotate(angle, resample=Image.BICUBIC, expand=True)
        k = TILE_H * OUT / block.height
        small = turned.resize((max(1, round(turned.width * k)), max(1, round(turned.height * k))), Image.LANCZOS)
        layer.alpha_composite(small, (round(cx * OUT - small.width / 2), round(cy * OUT - small.height / 2)))
    return layer


def _lettering(title):
    c = UiCanvas(LOGO_W, LOGO_H)
    word = c.mask().text(title, 'serif_black', LOGO_W / 2.0, 78, fit=(262, 46))
    jade = word.grown(3.0)
    rim = jade.grown(2.4)
    c.shadow(rim, dy=2.6, blur=2.2, alpha=0.55)
    c.paint(rim, Grad([(0, '#fffaf0'), (1, '#f0dfb6')], (0, 50, LOGO_W, 106)))
    c.paint(jade, Grad([(0, '#17704f'), (1, '#0a3a29')], (0, 50, LOGO_W, 106)))
    c.paint(word, Grad([(0, '#fff7c4'), (0.42, '#ffd84e'), (0.6, '#f2b22a'), (1, '#c27a10')], (0, 55, LOGO_W, 101)))
    # A light edge along the top of every letter.
    edge = word.copy().cut(word.moved(0, 1.3))
    c.paint(edge, '#ffffff', opacity=0.75)
    return c.final()


def logo(tiles_dir, title):
    out = _tile_fan(tiles_dir)
    out.alpha_composite(_lettering(title))
    return out


def emblem(tiles_dir):
    return _tile_fan(tiles_dir).crop((0, 0, LOGO_W * OUT, EMBLEM_H * OUT))


def logos(tiles_dir):
    return {'logo': logo(tiles_dir, 'Tesselane'), 'logo_dunmere': logo(tiles_dir, 'Dunmere'),
            'emblem': emblem(tiles_dir)}
