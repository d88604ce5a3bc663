"""House promotion cards of the desktop build: full-screen cards, their banner strips, drawn from
the shipped tile, table and UI pictures (which this module only reads) and a few vector shapes.

Every picture is composed at its shipped size (two pixels per display unit). A card carries no
words: the product names are the logos' own, and the rest is pictures and digits.
"""

import math
import os

from PIL import Image, ImageDraw, ImageFilter

from ui_canvas import OUT, Grad, UiCanvas
from ui_logo import tile_block
from ui_palette import GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, GOLD_MID, JADE_DARK, JADE_MID

# Card sizes in display units: a tall card for the portrait build, a wide one for the landscape build.
PORTRAIT_CARD = (270, 420)
LANDSCAPE_CARD = (640, 360)
PORTRAIT_BANNER = (320, 50)
LANDSCAPE_BANNER = (480, 50)

STYLE_FAN = (('classic', 31), ('gold', 32), ('egypt', 32), ('emoji', 5), ('pirates', 9), ('maya', 31))


class Art:
    """The shipped pictures a card is made from, read once."""

    def __init__(self, data):
        self.data = data
        self._cache = {}

    def picture(self, *parts):
        path = os.path.join(self.data, *parts)
        if path not in self._cache:
            self._cache[path] = Image.open(path).convert('RGBA')
        return self._cache[path]

    def tile(self, style, face, height_px, angle=0.0, shadow=True):
        """A tile block (body and face) of the given height in pixels, turned by `angle` degrees."""
        block = tile_block(os.path.join(self.data, 'tiles'), style, face)
        pad = 28
        padded = Image.new('RGBA', (block.width + 2 * pad, block.height + 2 * pad), (0, 0, 0, 0))
        if shadow:
            sh = Image.new('RGBA', block.size, (0, 0, 0, 0))
            sh.putalpha(block.getchannel('A').point(lambda v: v * 120 // 255))
            layer = Image.new('RGBA', padded.size, (0, 0, 0, 0))
            layer.alpha_composite(sh, (pad + 5, pad + 9))
            padded.alpha_composite(layer.filter(ImageFilter.GaussianBlur(7)))
        padded.alpha_composite(block, (pad, pad))
        if angle:
            padded = padded.rotate(angle, resample=Image.BICUBIC, expand=True)
        k = height_px / block.height
        return padded.resize((max(1, round(padded.width * k)), max(1, round(padded.height * k))), Image.LANCZOS)


def scaled(img, width=None, height=None):
    k = (width / img.width) if width else (height / img.height)
    return img.resize((max(1, round(img.width * k)), max(1, round(img.height * k))), Image.LANCZOS)


def paste_centred(dst, img, cx, cy):
    dst.alpha_composite(img, (round(cx - img.width / 2), round(cy - img.height / 2)))


def card_ground(art, w, h, radius=18):
    """The card: the felt of the green table under a soft light, a gold rim and rounded corners."""
    c = UiCanvas(w, h)
    shape = c.mask().rrect((0, 0, w, h), radius)
    felt = art.picture('backgrounds', 'green.png').convert('RGB')
    tiled = Image.new('RGB', c.size)
    for y in range(0, c.size[1], felt.height):
        for x in range(0, c.size[0], felt.width):
            tiled.paste(felt, (x, y))
    c.paint(shape, tiled.convert('RGBA'))
    # Light from the top, dark at the foot.
    c.paint(shape, Grad([(0, (255, 255, 255, 60)), (0.45, (255, 255, 255, 0)), (1, (0, 0, 0, 110))], (0, 0, w, h)))
    rim = shape.copy().cut(c.mask().rrect((3, 3, w - 3, h - 3), radius - 3))
    c.paint(rim, Grad([(0, GOLD_LIGHT), (0.5, GOLD_MID), (1, GOLD_DARK)], (0, 0, w, h)))
    return c.final()


def halo(size_px, colour=(255, 236, 170), alpha=150):
    """A soft round glow of light behind a picture."""
    img = Image.new('RGBA', (size_px, size_px), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((size_px * 0.2, size_px * 0.2, size_px * 0.8, size_px * 0.8), fill=colour + (alpha,))
    return img.filter(ImageFilter.GaussianBlur(size_px * 0.12))


def play_pill(w, h):
    """The gold 'play' button of a card: a rounded pill with a jade play triangle."""
    c = UiCanvas(w, h)
    body = c.mask().rrect((1, 1, w - 1, h - 1), (h - 2) / 2)
    c.shadow(body, dy=1.6, blur=1.6, alpha=0.5)
    c.paint(body, Grad([(0, GOLD_EDGE), (1, GOLD_DARK)], (0, 0, w, h)))
    face = c.mask().rrect((2.5, 2, w - 2.5, h - 4), (h - 6) / 2)
    c.paint(face, Grad([(0, GOLD_LIGHT), (0.55, GOLD_MID), (1, '#d89a22')], (0, 2, w, h - 4)))
    s = h * 0.3
    cx, cy = w / 2 + s * 0.2, (h - 3) / 2
    tri = c.mask().poly([(cx - s * 0.8, cy - s), (cx + s, cy), (cx - s * 0.8, cy + s)]).grown(1.2)
    c.paint(tri, Grad([(0, JADE_MID), (1, JADE_DARK)], (0, 0, w, h)))
    return c.final()


def device(w, h, landscape):
    """A phone (or, turned, a tablet) frame with its screen: (frame picture, screen box in px)."""
    c = UiCanvas(w, h)
    r = min(w, h) * 0.12
    body = c.mask().rrect((0, 0, w, h), r)
    c.shadow(body, dy=3, blur=3, alpha=0.55)
    c.paint(body, Grad([(0, '#3a3f3c'), (1, '#121413')], (0, 0, w, h)))
    inset = min(w, h) * 0.06
    screen = (inset, inset * 1.6, w - inset, h - inset * 1.6) if not landscape else \
        (inset * 1.6, inset, w - inset * 1.6, h - inset)
    c.paint(c.mask().rrect(screen, r * 0.35), '#0e4a33')
    return c.final(), tuple(round(v * OUT) for v in screen)


def mini_board(art, rows, cols, tile_h_px, faces, style='classic'):
    """A small board of tiles as the game draws it (right to left, top to bottom, floors in turn),
    with a second floor on its middle, cropped to its tiles."""
    tile_w = tile_h_px * 132 / 180
    step_x, step_y = tile_w - tile_h_px * 16 / 180, tile_h_px - tile_h_px * 16 / 180
    pad = round(28 * tile_h_px / 180)
    img = Image.new('RGBA', (round((cols + 1) * step_x + 2 * pad), round((rows + 1) * step_y + 2 * pad)), (0, 0, 0, 0))
    spots = [(r, c, 0) for r in range(rows) for c in range(cols)]
    spots += [(r + 0.5, c + 0.5, 1) for r in range(rows - 1) for c in range(1, cols - 2)]
    for k, (r, c, f) in enumerate(sorted(spots, key=lambda s: (s[2], s[0], -s[1]))):
        t = art.tile(style, faces[k % len(faces)], tile_h_px, shadow=f > 0)
        x = round(c * step_x + f * tile_w * 0.1)
        y = round(r * step_y - f * tile_h_px * 0.12 + step_y * 0.2)
        img.alpha_composite(t, (x, y))
    return img.crop(img.getbbox())


def calendar(w, h, day):
    """A tear-off calendar page with the day's number."""
    c = UiCanvas(w, h)
    page = c.mask().rrect((0, 0, w, h), 8)
    c.shadow(page, dy=2.5, blur=2.5, alpha=0.5)
    c.paint(page, '#fbf7ec')
    band = c.mask().rrect((0, 0, w, h * 0.28), 8).add(c.mask().rect((0, h * 0.15, w, h * 0.28)))
    c.paint(band, Grad([(0, '#e0473f'), (1, '#b22a24')], (0, 0, w, h * 0.28)))
    for x in (w * 0.3, w * 0.7):
        c.paint(c.mask().circle(x, h * 0.06, w * 0.045), '#6b1713')
    c.paint(c.mask().text(str(day), 'serif_black', w / 2, h * 0.64, fit=(w * 0.62, h * 0.5)), '#29241f')
    return c.final()


def coin_pile(art, width_px):
    coin = art.picture('ui', 'coin.png')
    cw = width_px * 0.42
    img = Image.new('RGBA', (round(width_px), round(width_px * 0.8)), (0, 0, 0, 0))
    for i, (dx, dy) in enumerate(((0.05, 0.42), (0.5, 0.42), (0.28, 0.12), (0.72, 0.12))):
        img.alpha_composite(scaled(coin, width=cw), (round(dx * width_px * 0.62), round(dy * width_px)))
    return img


# -- the cards ---------------------------------------------------------------------------

def _layout(portrait):
    w, h = PORTRAIT_CARD if portrait else LANDSCAPE_CARD
    return w * OUT, h * OUT


def card_other_build(art, portrait):
    """The other build: its logo over its board on its kind of screen."""
    W, H = _layout(portrait)
    img = card_ground(art, W // OUT, H // OUT)
    logo = art.picture('ui', 'logo_dunmere.png' if portrait else 'logo.png')
    faces = (27, 9, 18, 31, 3, 22, 32, 12, 28, 5, 33, 20)
    if portrait:
        paste_centred(img, halo(W), W / 2, H * 0.2)
        paste_centred(img, scaled(logo, width=W * 0.88), W / 2, H * 0.17)
        frame, screen = device(230, 150, landscape=True)
        fx, fy = round(W / 2 - frame.width / 2), round(H * 0.56 - frame.height / 2)
        img.alpha_composite(frame, (fx, fy))
        board = mini_board(art, 3, 7, 30 * OUT * 0.62, faces)
        sx0, sy0, sx1, sy1 = screen
        paste_centred(img, scaled(board, width=(sx1 - sx0) * 0.86), fx + (sx0 + sx1) / 2, fy + (sy0 + sy1) / 2)
        paste_centred(img, play_pill(120, 44), W / 2, H * 0.86)
    else:
        paste_centred(img, halo(round(H * 1.1)), W * 0.68, H * 0.36)
        paste_centred(img, scaled(logo, width=W * 0.5), W * 0.68, H * 0.33)
        frame, screen = device(150, 280, landscape=False)
        fx, fy = round(W * 0.24 - frame.width / 2), round(H / 2 - frame.height / 2)
        img.alpha_composite(frame, (fx, fy))
        board = mini_board(art, 6, 3, 30 * OUT * 0.62, faces)
        sx0, sy0, sx1, sy1 = screen
        paste_centred(img, scaled(board, height=(sy1 - sy0) * 0.86), fx + (sx0 + sx1) / 2, fy + (sy0 + sy1) / 2)
        paste_centred(img, play_pill(150, 50), W * 0.68, H * 0.74)
    return img


def card_daily(art, portrait):
    """The board of the day: a calendar page, gold tiles and the day's coins."""
    W, H = _layout(portrait)
    img = card_ground(art, W // OUT, H // OUT)
    logo = art.picture('ui', 'logo.png' if portrait else 'logo_dunmere.png')
    if portrait:
        paste_centred(img, scaled(logo, width=W * 0.7), W / 2, H * 0.12)
        paste_centred(img, halo(round(W * 1.1)), W / 2, H * 0.47)
        paste_centred(img, calendar(120, 130, 7), W * 0.36, H * 0.42)
        for (dx, dy, face, angle) in ((0.62, 0.5, 32, -12), (0.74, 0.44, 31, -4)):
            paste_centred(img, art.tile('gold', face, 96 * OUT * 0.62 * 1.4, angle), W * dx, H * dy)
        paste_centred(img, coin_pile(art, W * 0.38), W * 0.5, H * 0.66)
        paste_centred(img, play_pill(120, 44), W / 2, H * 0.86)
    else:
        paste_centred(img, halo(round(H * 1.2)), W * 0.3, H * 0.48)
        paste_centred(img, calendar(130, 140, 7), W * 0.2, H * 0.46)
        for (dx, dy, face, angle) in ((0.37, 0.5, 32, -12), (0.46, 0.44, 31, -4)):
            paste_centred(img, art.tile('gold', face, 100 * OUT * 0.9, angle), W * dx, H * dy)
        paste_centred(img, coin_pile(art, W * 0.16), W * 0.3, H * 0.78)
        paste_centred(img, scaled(logo, width=W * 0.42), W * 0.74, H * 0.36)
        paste_centred(img, play_pill(150, 50), W * 0.74, H * 0.72)
    return img


def card_styles(art, portrait):
    """The tile styles: a fan of tiles of six styles over the customize palette."""
    W, H = _layout(portrait)
    img = card_ground(art, W // OUT, H // OUT)
    logo = art.picture('ui', 'logo.png' if portrait else 'logo_dunmere.png')
    palette = art.picture('ui', 'icon_customize.png')

    def fan(cx, cy, radius, tile_h):
        n = len(STYLE_FAN)
        for i, (style, face) in enumerate(STYLE_FAN):
            a = -32 + 64 * i / (n - 1)
            x = cx + radius * math.sin(math.radians(a))
            y = cy - radius * math.cos(math.radians(a)) + radius
            paste_centred(img, art.tile(style, face, tile_h, -a), x, y)

    if portrait:
        paste_centred(img, scaled(logo, width=W * 0.7), W / 2, H * 0.12)
        paste_centred(img, halo(round(W * 1.2)), W / 2, H * 0.5)
        fan(W / 2, H * 0.36, W * 0.34, 84 * OUT * 0.62 * 1.5)
        paste_centred(img, scaled(palette, width=W * 0.3), W / 2, H * 0.66)
        paste_centred(img, play_pill(120, 44), W / 2, H * 0.86)
    else:
        paste_centred(img, halo(round(H * 1.2)), W * 0.32, H * 0.5)
        fan(W * 0.32, H * 0.22, H * 0.42, 90 * OUT * 0.9)
        paste_centred(img, scaled(palette, width=W * 0.12), W * 0.32, H * 0.78)
        paste_centred(img, scaled(logo, width=W * 0.42), W * 0.74, H * 0.36)
        paste_centred(img, play_pill(150, 50), W * 0.74, H * 0.72)
    return img


def banner(art, portrait):
    """The strip: the other build's logo, three tiles and the play button."""
    w, h = PORTRAIT_BANNER if portrait else LANDSCAPE_BANNER
    W, H = w * OUT, h * OUT
    img = card_ground(art, w, h, radius=6)
    logo = art.picture('ui', 'logo_dunmere.png' if portrait else 'logo.png')
    paste_centred(img, scaled(logo, height=H * 0.92), W * 0.3, H / 2)
    for i, face in enumerate((27, 31, 32)):
        paste_centred(img, art.tile('classic', face, H * 0.74, (i - 1) * 8), W * (0.6 + 0.075 * i), H * 0.5)
    pill = play_pill(60, 30)
    paste_centred(img, pill, W - pill.width / 2 - 8 * OUT, H / 2)
    return img


def promotions(data):
    """Every picture, by its path under data/promotions/."""
    art = Art(data)
    out = {}
    for portrait, folder in ((True, 'portrait'), (False, 'landscape')):
        out[folder + '/card_1'] = card_other_build(art, portrait)
        out[folder + '/card_2'] = card_daily(art, portrait)
        out[folder + '/card_3'] = card_styles(art, portrait)
        out[folder + '/banner'] = banner(art, portrait)
    return out
