"""Review sheets: every face of a style at the size it has on the board.

On a phone a tile face is shown about 36 x 50 pixels, so that is the size the
faces must read at. Every third tile is tinted like a blocked tile, and a small
stack at the end shows how the body's side edges read between floors.
"""

from PIL import Image, ImageDraw, ImageOps

from drawing import FACE_W, font

BOARD_SCALE = 36.0 / FACE_W
COLS = 7
CELL_W, CELL_H = 48, 70
BLOCKED_TINT = 0.5


def tinted(face, factor):
    r, g, b, a = face.split()
    r, g, b = (ch.point(lambda v: int(v * factor)) for ch in (r, g, b))
    return Image.merge('RGBA', (r, g, b, a))


def board_tile(body, face, blocked):
    bw = round(body.width * BOARD_SCALE)
    bh = round(body.height * BOARD_SCALE)
    small_body = body.resize((bw, bh), Image.LANCZOS)
    fw = round(face.width * BOARD_SCALE)
    fh = round(face.height * BOARD_SCALE)
    small_face = face.resize((fw, fh), Image.LANCZOS)
    if blocked:
        small_face = tinted(small_face, BLOCKED_TINT)
    tile = small_body.copy()
    tile.alpha_composite(small_face, (bw - fw, 0))
    return tile


def sheet(body, faces, background, title):
    rows = (len(faces) + COLS - 1) // COLS
    w = COLS * CELL_W + 16
    h = rows * CELL_H + 30 + 96
    bg = background.resize((w, h), Image.BILINEAR).convert('RGBA')
    d = ImageDraw.Draw(bg)
    label = font('sans_bold', 9)
    d.text((8, 4), title, font=font('sans_bold', 12), fill=(255, 255, 255, 255))
    for i, face in enumerate(faces):
        x = 8 + (i % COLS) * CELL_W
        y = 22 + (i // COLS) * CELL_H
        tile = board_tile(body, face, blocked=(i % 3 == 2))
        bg.alpha_composite(tile, (x, y))
        d.text((x + 20, y + tile.height + 1), str(i), font=label, fill=(255, 255, 255, 230), anchor='mt')
    # A little stack: a row of three on the table and two tiles one floor up,
    # drawn floor by floor, right to left within a floor, as the board draws them.
    base_y = 22 + rows * CELL_H + 20
    pitch_x = round(FACE_W * BOARD_SCALE)
    step_x, step_y = round(0.3 / 2.9 * pitch_x), round(0.5 / 4.1 * 50)
    floors = [[0, 1, 2], [0.5, 1.5]]
    for f, cols in enumerate(floors):
        for k, col in enumerate(reversed(cols)):
            face = faces[(f * 5 + k * 7) % len(faces)]
            tile = board_tile(body, face, blocked=(f == 0))
            bg.alpha_composite(tile, (int(20 + col * pitch_x + f * step_x), int(base_y - f * step_y)))
    return bg


def desaturated(img):
    grey = ImageOps.grayscale(img.convert('RGB'))
    return grey.convert('RGB')
