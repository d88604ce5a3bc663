"""Pirates style: 42 motifs of the high seas on old parchment.

Most motifs are glyphs of Noto Sans Symbols / Symbols 2, each given its own
colour and a dark ink edge; six are drawn as vectors (compass rose, treasure
chest, spyglass, tricorn hat, cannon, message in a bottle).
"""

import math

from drawing import rotate_points, star_points

CX, CY = 58, 84
INK = '#2a1a0c'

# (name, glyph or drawing, font, colour)
GLYPHS = [
    ('skull and bones', '☠', 'symbols2', '#1a1a1a'),
    ('anchor', '⚓', 'symbols', '#1b3a6b'),
    ('ship wheel', '☸', 'symbols', '#7a4a1c'),
    ('crossed swords', '⚔', 'symbols', '#5a6470'),
    ('sailing ship', '⛵', 'symbols', '#1f5fa8'),
    ('map', '🗺', 'symbols2', '#3f7a2c'),
    ('money bag', '💰', 'symbols2', '#a87a1c'),
    ('doubloon', '🪙', 'symbols2', '#d4a017'),
    ('old key', '🗝', 'symbols2', '#9a6b12'),
    ('parrot', '🐦', 'symbols2', '#1f9a3c'),
    ('fish', '🐟', 'symbols2', '#167a8a'),
    ('black flag', '⚑', 'symbols', '#111111'),
    ('bomb', '💣', 'symbols2', '#3a2a5a'),
    ('dagger', '🗡', 'symbols2', '#6a2020'),
    ('shield', '🛡', 'symbols2', '#b02020'),
    ('barrel', '🛢', 'symbols2', '#8a5a2a'),
    ('hook', '🪝', 'symbols2', '#4a5a66'),
    ('rope knot', '🪢', 'symbols2', '#a07a40'),
    ('axe', '🪓', 'symbols2', '#5a3a1a'),
    ('ladder', '🪜', 'symbols2', '#8a6a2a'),
    ('hourglass', '⌛', 'symbols2', '#b0701a'),
    ('padlock', '🔒', 'symbols2', '#6a6a6a'),
    ('island', '🏝', 'symbols2', '#2f8a5a'),
    ('storm', '🌪', 'symbols2', '#4a5a7a'),
    ('candle', '🕯', 'symbols2', '#c8501a'),
    ('spider', '🕷', 'symbols2', '#2a2a2a'),
    ('eye', '👁', 'symbols2', '#2a5aa0'),
    ('moon', '☽', 'symbols', '#c8a020'),
    ('star', '★', 'symbols2', '#e0a000'),
    ('pickaxe', '⛏', 'symbols2', '#5a4a3a'),
    ('sun', '☀', 'symbols2', '#e06a00'),
    ('lightning', '⚡', 'symbols2', '#d0b000'),
    ('grog', '🍸', 'symbols2', '#a02a6a'),
    ('clock', '🕰', 'symbols2', '#6a3a1a'),
    ('quill', '🪶', 'symbols2', '#3a3a8a'),
    ('ship cat', '🐈', 'symbols2', '#4a2a1a'),
]


# Glyphs whose strokes are too thin for a small tile get thickened.
THICKEN = {'🪢': 1.6, '🪙': 0.8, '🪝': 0.6}


def glyph(c, ch, font_key, colour):
    mask = c.text_mask(ch, font_key, CX, CY, fit=(84, 96), stroke=THICKEN.get(ch, 0.0))
    c.shadow(mask, dx=1.0, dy=1.4, blur=1.0, colour=(60, 35, 10, 90))
    c.fill_mask(mask, colour)


def compass(c):
    c.circle(CX, CY, 42, fill='#f6e9c8', outline=INK, width=3)
    c.circle(CX, CY, 34, outline='#8a6a32', width=1.5)
    for k, (r, col) in enumerate(((40, '#b02020'), (40, INK), (40, INK), (40, INK))):
        pts = [(CX, CY - r), (CX + 7, CY), (CX, CY + 0), (CX - 7, CY)]
        c.polygon(rotate_points(pts, CX, CY, k * 90), fill=col)
    for k in range(4):
        pts = [(CX, CY - 26), (CX + 5, CY), (CX - 5, CY)]
        c.polygon(rotate_points(pts, CX, CY, 45 + k * 90), fill='#8a6a32')
    c.circle(CX, CY, 4, fill='#d4a017')


def chest(c):
    c.rrect((CX - 42, CY - 4, CX + 42, CY + 38), 4, fill='#8a5424', outline=INK, width=2.5)
    pts = [(CX - 42, CY - 4)] + [(CX + 42 * math.cos(math.radians(a)), CY - 4 - 26 * math.sin(math.radians(a)))
                                 for a in range(180, -1, -15)]
    c.polygon(pts, fill='#a0642a', outline=INK, width=2.5)
    for x in (CX - 28, CX + 28):
        c.line([(x, CY - 27), (x, CY + 38)], '#d4a017', 5, round_caps=False)
    c.rrect((CX - 8, CY - 10, CX + 8, CY + 10), 2, fill='#d4a017', outline=INK, width=1.5)
    for k in range(5):
        c.circle(CX - 20 + k * 10, CY - 22 + (k % 2) * 4, 5, fill='#f3c531', outline=INK, width=1)


def spyglass(c):
    pts = [(22, 124), (94, 46)]
    c.line(pts, INK, 22)
    c.line(pts, '#a07a3a', 18)
    c.line([(22, 124), (44, 100)], '#5a3a1a', 14)
    c.line([(70, 72), (94, 46)], '#d4a017', 20)
    for t in (0.38, 0.62):
        x, y = 22 + 72 * t, 124 - 78 * t
        c.line([(x - 8, y - 8), (x + 8, y + 8)], INK, 3)


def tricorn(c):
    c.polygon([(CX - 50, 100), (CX - 30, 62), (CX, 52), (CX + 30, 62), (CX + 50, 100), (CX, 88)],
              fill='#1e1e1e', outline=INK, width=2)
    c.line([(CX - 48, 98), (CX, 86), (CX + 48, 98)], '#d4a017', 3.5)
    c.polygon(star_points(CX, 70, 12, 5), fill='#f2f2f2')


def cannon(c):
    barrel = rotate_points([(20, 70), (88, 60), (92, 60), (92, 86), (88, 86), (20, 84)], 56, 76, -18)
    c.polygon(barrel, fill='#3a3a44', outline=INK, width=2)
    c.circle(44, 104, 20, fill='#7a4a1c', outline=INK, width=2.5)
    c.circle(44, 104, 6, fill=INK)
    for k in range(3):
        c.circle(78 + k * 10 - (k // 2) * 15, 128 - (k // 2) * 10, 6, fill='#222222')


def bottle(c):
    body = [(CX - 18, 140), (CX + 18, 140), (CX + 18, 66), (CX + 7, 50), (CX + 7, 28), (CX - 7, 28),
            (CX - 7, 50), (CX - 18, 66)]
    c.polygon(rotate_points(body, CX, CY, 30), fill='#4aa07a', outline=INK, width=2)
    scroll = rotate_points([(CX - 10, 118), (CX + 10, 118), (CX + 10, 74), (CX - 10, 74)], CX, CY, 30)
    c.polygon(scroll, fill='#f6e9c8', outline=INK, width=1.2)
    cork = rotate_points([(CX - 6, 28), (CX + 6, 28), (CX + 6, 18), (CX - 6, 18)], CX, CY, 30)
    c.polygon(cork, fill='#a07a3a', outline=INK, width=1.2)


VECTORS = [('compass rose', compass), ('treasure chest', chest), ('spyglass', spyglass),
           ('tricorn hat', tricorn), ('cannon', cannon), ('message in a bottle', bottle)]

NAMES = [g[0] for g in GLYPHS] + [v[0] for v in VECTORS]


def draw(c, face):
    if face < len(GLYPHS):
        _, ch, font_key, colour = GLYPHS[face]
        glyph(c, ch, font_key, colour)
    else:
        VECTORS[face - len(GLYPHS)][1](c)
