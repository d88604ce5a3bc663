"""Customize panel previews, made from the shipped tile and table pictures.

preview_<style>: 54 x 60 units (108 x 120 px), a little pyramid of three
tiles of that style: two on the table and one a floor up, laid over their
join half a tile higher, drawn in the board's order (lower floor first, right
to left) with the same floor offset the board uses.

bg_<name>: 54 x 60 units, a rounded swatch cut from the table texture with a
thin frame and a sheen.
"""

import os

from PIL import Image, ImageFilter

from ui_canvas import OUT, Grad, Mask, UiCanvas

PREVIEW_W, PREVIEW_H = 54, 60
STYLES = ('classic', 'gold', 'egypt', 'usa', 'maya', 'numbers', 'casino', 'pirates', 'emerald', 'emoji', 'flags')
BACKGROUNDS = ('green', 'red', 'wood', 'blue', 'white')

# (lower left, lower right, upper) face of every style: the upper one shows whole, so it is the most telling.
FACES = {
    'classic': (22, 9, 31),
    'gold': (18, 27, 32),
    'egypt': (32, 18, 9),
    'usa': (9, 27, 31),
    'maya': (31, 24, 23),
    'numbers': (13, 18, 4),
    'casino': (8, 38, 0),
    'pirates': (9, 37, 0),
    'emerald': (22, 9, 31),
    'emoji': (5, 19, 0),
    'flags': (9, 20, 0),
}

FACE_W_PX = 48.0          # shipped pixels across one tile face in the preview
FLOOR_DX, FLOOR_DY = 0.3 / 2.9, 0.5 / 4.1   # floor offset as a share of the face width / height, as on the board


def _block(tiles_dir, style, face, k):
    body = Image.open(os.path.join(tiles_dir, 'body.png')).convert('RGBA')
    top = Image.open(os.path.join(tiles_dir, style, '%d.png' % face)).convert('RGBA')
    block = body.copy()
    block.alpha_composite(top, (body.width - top.width, 0))
    return block.resize((round(block.width * k), round(block.height * k)), Image.LANCZOS), top.width, body.width


def preview(tiles_dir, style):
    w, h = PREVIEW_W * OUT, PREVIEW_H * OUT
    out = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    face_src_w = Image.open(os.path.join(tiles_dir, style, '0.png')).width
    k = FACE_W_PX / face_src_w
    lower_left, lower_right, upper = FACES[style]
    a, _, _ = _block(tiles_dir, style, lower_left, k)
    b, _, _ = _block(tiles_dir, style, lower_right, k)
    u, _, _ = _block(tiles_dir, style, upper, k)
    face_w = FACE_W_PX
    face_h = face_w * 164.0 / 116.0
    depth = a.width - face_w
    dx, dy = round(FLOOR_DX * face_w), round(FLOOR_DY * face_h)
    total_w = depth + 2 * face_w + dx
    x0 = round((w - total_w) / 2)
    y_low = h - a.height - 1
    y_up = round(y_low - face_h / 2 - dy)
    # Soft shadow of the whole group on the table.
    shadow = Image.new('L', (w, h), 0)
    for img, x, y in ((b, x0 + face_w, y_low), (a, x0, y_low), (u, x0 + face_w / 2 + dx, y_up)):
        shadow.paste(img.getchannel('A'), (round(x) + 2, round(y) + 3), img.getchannel('A'))
    shadow = shadow.filter(ImageFilter.GaussianBlur(3)).point(lambda v: v * 110 // 255)
    out.alpha_composite(Image.merge('RGBA', (shadow.point(lambda v: 0),) * 3 + (shadow,)))
    # Lower floor right to left, then the upper tile.
    out.alpha_composite(b, (round(x0 + face_w), y_low))
    out.alpha_composite(a, (x0, y_low))
    out.alpha_composite(u, (round(x0 + face_w / 2 + dx), y_up))
    return out


def background_swatch(bg_dir, name):
    c = UiCanvas(PREVIEW_W, PREVIEW_H)
    src = Image.open(os.path.join(bg_dir, name + '.png')).convert('RGBA')
    # A quarter of the texture, so the grain and the planks keep their size on screen.
    crop_w = src.width * 0.5
    crop_h = crop_w * PREVIEW_H / PREVIEW_W
    left, top = (src.width - crop_w) / 2, (src.height - crop_h) / 2
    patch = src.crop((round(left), round(top), round(left + crop_w), round(top + crop_h)))
    patch = patch.resize(c.size, Image.BICUBIC)
    box = (2.5, 2, PREVIEW_W - 2.5, PREVIEW_H - 3)
    shape = c.mask().rrect(box, 9)
    c.shadow(shape, dy=1.4, blur=1.3, alpha=0.45)
    c.paint(shape.grown(1.4), '#3b2d1c', opacity=0.85)
    c.paint(shape, patch)
    # Frame: a thin light line just inside the edge, and light from the top.
    ring = shape.copy().cut(shape.shrunk(1.2))
    c.paint(ring, '#ffffff', opacity=0.35)
    sheen = Mask(c, shape.m.copy()).keep(c.mask().rrect((0, 0, PREVIEW_W, 24), 0))
    c.paint(sheen, Grad([(0, '#ffffff'), (1, (255, 255, 255, 0))], (0, 2, PREVIEW_W, 26)), opacity=0.22)
    return c.final()


def previews(tiles_dir, bg_dir):
    out = {}
    for style in STYLES:
        out['preview_' + style] = preview(tiles_dir, style)
    for name in BACKGROUNDS:
        out['bg_' + name] = background_swatch(bg_dir, name)
    return out

