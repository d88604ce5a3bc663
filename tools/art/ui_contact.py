"""Review sheet of the UI pictures at display size (one unit = one pixel).

The left half is the green table, the right half a cream card (the card
picture itself, nine-sliced), so every picture is seen on both grounds it
meets in the game. Under the plain pictures a few samples show them in use:
the button nine-sliced and tinted, the card sliced to a panel, the level
buttons with a number and a rating, the badge tinted red.
"""

from PIL import Image, ImageDraw

from drawing import font
from ui_canvas import OUT

HALF_W = 600
CELL = 86
LABEL = 12


def display(img):
    """The picture at display size."""
    return img.resize((max(1, round(img.width / OUT)), max(1, round(img.height / OUT))), Image.LANCZOS)


def nine_slice(img, border, size):
    """Stretches a picture to `size` keeping `border` pixels at each edge unscaled."""
    w, h = img.size
    tw, th = size
    b = border
    out = Image.new('RGBA', (tw, th), (0, 0, 0, 0))
    xs = [(0, b, 0, b), (b, w - b, b, tw - b), (w - b, w, tw - b, tw)]
    ys = [(0, b, 0, b), (b, h - b, b, th - b), (h - b, h, th - b, th)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if dx1 <= dx0 or dy1 <= dy0:
                continue
            part = img.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.LANCZOS)
            out.alpha_composite(part, (dx0, dy0))
    return out


def tinted(img, colour):
    """Multiplies the picture's colour by a tint, as the game's image colour does."""
    r, g, b, a = img.split()
    r = r.point(lambda v: v * colour[0] // 255)
    g = g.point(lambda v: v * colour[1] // 255)
    b = b.point(lambda v: v * colour[2] // 255)
    return Image.merge('RGBA', (r, g, b, a))


def _samples(pics, ink):
    """Pictures in use, drawn on a transparent strip of HALF_W x 250."""
    strip = Image.new('RGBA', (HALF_W, 250), (0, 0, 0, 0))
    d = ImageDraw.Draw(strip)
    f = font('sans_bold', 15)
    small = font('sans_bold', 10)
    # Buttons: 48 display units tall, sliced with the 24-unit border at display size.
    tints = [((49, 112, 92), 'Resume'), ((250, 199, 64), 'Coins x3'), ((115, 107, 97), 'Quit'),
             ((255, 255, 255), 'Plain')]
    btn = display(pics['button'])
    for i, (tint, text) in enumerate(tints):
        x, y = 10 + (i % 2) * 150, 8 + (i // 2) * 56
        b = tinted(nine_slice(btn, 24, (140, 48)), tint)
        strip.alpha_composite(b, (x, y))
        d.text((x + 70, y + 22), text, font=f, fill=(255, 255, 255, 255) if i < 3 else (41, 36, 31, 255),
               anchor='mm')
    # A small card.
    card = nine_slice(display(pics['panel']), 24, (140, 110))
    strip.alpha_composite(card, (310, 8))
    strip.alpha_composite(display(pics['icon_close']).resize((30, 30), Image.LANCZOS).convert('RGBA'), (412, 14))
    d.text((380, 60), 'card', font=f, fill=(41, 36, 31, 255), anchor='mm')
    # Level buttons with a number and a rating, and a locked one.
    lo = display(pics['level_open'])
    for i, (n, stars) in enumerate(((1, 'stars3'), (2, 'stars2'), (3, 'starrating'), (4, None))):
        x, y = 10 + i * 66, 126
        strip.alpha_composite(lo, (x, y))
        d.text((x + 32, y + 26), str(n), font=font('sans_black', 22), fill=(41, 36, 31, 255), anchor='mm')
        if stars:
            strip.alpha_composite(display(pics[stars]), (x + 2, y + 44))
    strip.alpha_composite(display(pics['level_locked']), (10 + 4 * 66, 126))
    # Badges and markers on a preview, as on the customize panel.
    for i, (name, marker) in enumerate((('preview_classic', 'check'), ('preview_gold', 'lock'))):
        x, y = 360 + i * 64, 126
        strip.alpha_composite(display(pics[name]), (x, y))
        strip.alpha_composite(display(pics[marker]).resize((20, 20), Image.LANCZOS), (x + 37, y))
        d.text((x + 27, y + 68), '200,000' if marker == 'lock' else '', font=small, fill=ink, anchor='mm')
    red_badge = tinted(display(pics['badge']), (199, 56, 51))
    strip.alpha_composite(red_badge.resize((22, 22), Image.LANCZOS), (500, 14))
    d.text((511, 24), '!', font=font('sans_bold', 14), fill=(255, 255, 255, 255), anchor='mm')
    return strip


def _flow(pics, width):
    """Places the pictures left to right in rows; returns [(name, x, y)] and the height used."""
    placed, x, y, row_h = [], 0, 0, 0
    for name, img in pics.items():
        w = max(CELL, display(img).width + 10)
        h = display(img).height + LABEL + 12
        if x and x + w > width:
            x, y, row_h = 0, y + row_h, 0
        placed.append((name, x + w // 2, y))
        x += w
        row_h = max(row_h, h)
    return placed, y + row_h


def sheet(pics, felt, card):
    placed, grid_h = _flow(pics, HALF_W - 16)
    h = 36 + grid_h + 250
    out = Image.new('RGBA', (2 * HALF_W, h), (0, 0, 0, 255))
    out.paste(felt.convert('RGBA').resize((HALF_W, h), Image.BILINEAR), (0, 0))
    out.paste((236, 224, 196, 255), (HALF_W, 0, 2 * HALF_W, h))
    out.alpha_composite(nine_slice(display(card), 24, (HALF_W - 8, h - 8)), (HALF_W + 4, 4))
    d = ImageDraw.Draw(out)
    label = font('sans_bold', 9)
    d.text((10, 8), 'data/ui on the table', font=font('sans_bold', 13), fill=(255, 255, 255, 255))
    d.text((HALF_W + 16, 12), 'data/ui on the card', font=font('sans_bold', 13), fill=(41, 36, 31, 255))
    for x0, ink in ((8, (255, 255, 255, 235)), (HALF_W + 14, (41, 36, 31, 255))):
        for name, cx, y in placed:
            img = display(pics[name])
            out.alpha_composite(img, (x0 + cx - img.width // 2, 34 + y))
            d.text((x0 + cx, 34 + y + img.height + 2), name, font=label, fill=ink, anchor='mt')
        out.alpha_composite(_samples(pics, ink), (x0 - 4, 36 + grid_h))
    return out.convert('RGB')
