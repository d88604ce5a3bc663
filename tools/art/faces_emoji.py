"""Emoji style: twelve smiley faces of my own drawing and thirty objects.

The objects are the monochrome symbol glyphs of Noto Sans Symbols / Symbols 2
(no colour emoji font is used), filled with a colour of their own and edged in
dark ink so they read like emoji on a small tile.
"""

import math

from drawing import dilate

CX, CY = 58, 82
INK = '#2b2118'
YELLOW, YELLOW_DARK = '#ffd43b', '#f2a900'

OBJECTS = [
    ('sun', '☀', '#ff8a00'), ('cloud', '☁', '#7f9bb8'), ('umbrella', '☂', '#8e3fc8'),
    ('snowman', '☃', '#3d8ed8'), ('lightning', '⚡', '#ffb000'), ('snowflake', '❄', '#1fb5d8'),
    ('star', '★', '#f5b800'), ('heart', '♥', '#e8243c'), ('coffee', '☕', '#8a5226'),
    ('football', '⚽', '#303030'), ('aeroplane', '✈', '#2f6fd0'), ('hourglass', '⌛', '#d08a1c'),
    ('telephone', '☎', '#d83030'), ('scissors', '✂', '#7a8290'), ('envelope', '✉', '#3f7fd8'),
    ('music', '♫', '#b03fc0'), ('cat', '🐈', '#e07a1c'), ('dog', '🐕', '#9a6232'),
    ('fish', '🐟', '#1aa0a0'), ('bird', '🐦', '#2f8fe0'), ('alien', '👽', '#3fb83f'),
    ('graduation cap', '🎓', '#2a3a6a'), ('headphones', '🎧', '#d0307a'), ('game pad', '🎮', '#5a5f6a'),
    ('trophy', '🏆', '#e0a800'), ('globe', '🌍', '#1f8acf'), ('chili', '🌶', '#e0301c'),
    ('planet', '🪐', '#8a5ad0'), ('potted plant', '🪴', '#2f9a4a'), ('bicycle', '🚲', '#d0502a'),
]
OBJECT_FONT = {'♫': 'symbols'}

FACE_NAMES = ['smile', 'grin', 'wink', 'sad', 'surprised', 'sunglasses', 'heart eyes', 'tongue', 'angry',
              'sleepy', 'neutral', 'laughing']
NAMES = [n + ' face' for n in FACE_NAMES] + [o[0] for o in OBJECTS]


def head(c, fill=YELLOW, edge=YELLOW_DARK):
    c.circle(CX, CY, 46, fill=INK)
    c.circle(CX, CY, 43.5, fill=edge)
    c.circle(CX - 3, CY - 4, 39, fill=fill)


def eyes(c, kind='dot'):
    for side in (-1, 1):
        x = CX + side * 16
        if kind == 'dot':
            c.ellipse(x, CY - 12, 5.5, 8, fill=INK)
        elif kind == 'closed':
            c.arc(x, CY - 8, 8, 200, 340, INK, 3.5)
        elif kind == 'happy':
            c.arc(x, CY - 14, 8, 20, 160, INK, 3.5)
        elif kind == 'big':
            c.circle(x, CY - 12, 9, fill='#ffffff', outline=INK, width=2.5)
            c.circle(x, CY - 11, 4.5, fill=INK)


def smile_mouth(c, width=24, depth=16, thick=4.5):
    c.arc(CX, CY + 6, width, 25, 155, INK, thick)


def open_mouth(c, tongue=False):
    pts = [(CX - 26, CY + 6)] + [(CX + 26 * math.cos(math.radians(a)), CY + 6 + 22 * math.sin(math.radians(a)))
                                 for a in range(0, 181, 10)]
    pts = [(CX + 26, CY + 6)] + pts[1:]
    c.polygon(pts, fill=INK)
    if tongue:
        c.ellipse(CX, CY + 22, 11, 8, fill='#ef5a6f')
    else:
        c.polygon([(CX - 22, CY + 8), (CX + 22, CY + 8), (CX + 19, CY + 14), (CX - 19, CY + 14)], fill='#ffffff')


def heart(c, x, y, r, colour):
    c.circle(x - r * 0.5, y - r * 0.2, r * 0.55, fill=colour)
    c.circle(x + r * 0.5, y - r * 0.2, r * 0.55, fill=colour)
    c.polygon([(x - r * 1.02, y), (x + r * 1.02, y), (x, y + r * 1.05)], fill=colour)


def smiley(c, kind):
    if kind == 'angry':
        head(c, '#ff7a45', '#d8401c')
    else:
        head(c)
    if kind == 'smile':
        eyes(c)
        smile_mouth(c)
    elif kind == 'grin':
        eyes(c)
        open_mouth(c)
    elif kind == 'wink':
        c.ellipse(CX - 16, CY - 12, 5.5, 8, fill=INK)
        c.line([(CX + 8, CY - 12), (CX + 24, CY - 12)], INK, 4)
        smile_mouth(c)
    elif kind == 'sad':
        eyes(c)
        c.arc(CX, CY + 34, 20, 220, 320, INK, 4.5)
        c.ellipse(CX + 22, CY + 2, 4, 7, fill='#4aa8ff')
    elif kind == 'surprised':
        eyes(c, 'big')
        c.ellipse(CX, CY + 18, 9, 12, fill=INK)
    elif kind == 'sunglasses':
        c.line([(CX - 34, CY - 14), (CX + 34, CY - 14)], INK, 4)
        for side in (-1, 1):
            c.rrect((CX + side * 17 - 14, CY - 18, CX + side * 17 + 14, CY), 6, fill=INK)
        smile_mouth(c)
    elif kind == 'heart eyes':
        for side in (-1, 1):
            heart(c, CX + side * 16, CY - 12, 11, '#e8243c')
        open_mouth(c)
    elif kind == 'tongue':
        eyes(c, 'happy')
        open_mouth(c, tongue=True)
    elif kind == 'angry':
        eyes(c)
        for side in (-1, 1):
            c.line([(CX + side * 6, CY - 20), (CX + side * 26, CY - 28)], INK, 4.5)
        c.arc(CX, CY + 32, 18, 220, 320, INK, 4.5)
    elif kind == 'sleepy':
        eyes(c, 'closed')
        c.ellipse(CX, CY + 20, 6, 7, fill=INK)
        c.text('z', 'sans_black', CX + 36, CY - 36, '#3d6fd8', size=24)
        c.text('z', 'sans_black', CX + 46, CY - 50, '#3d6fd8', size=17)
    elif kind == 'neutral':
        eyes(c)
        c.line([(CX - 18, CY + 18), (CX + 18, CY + 18)], INK, 4.5)
    elif kind == 'laughing':
        eyes(c, 'happy')
        open_mouth(c)
        for side in (-1, 1):
            c.ellipse(CX + side * 36, CY - 2, 6, 9, fill='#4aa8ff')


def obj(c, ch, colour):
    mask = c.text_mask(ch, OBJECT_FONT.get(ch, 'symbols2'), CX, CY, fit=(88, 96))
    c.fill_mask(dilate(mask, 1.3 * c.s), INK)
    c.fill_mask(mask, colour)


def draw(c, face):
    if face < len(FACE_NAMES):
        smiley(c, FACE_NAMES[face])
    else:
        _, ch, colour = OBJECTS[face - len(FACE_NAMES)]
        obj(c, ch, colour)
