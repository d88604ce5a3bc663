"""Maya style: limestone faces carved with Maya numerals and glyph-like motifs.

  0-19  the Maya numerals 0 to 19 (Noto Sans Mayan Numerals), in jade
  20-41 22 motifs of my own drawing inside a red glyph cartouche:
        sun, moon, wind window, pyramid, serpent, jaguar spots, maize, water,
        star, spiral, eye, skull, feathers, mountain, house, flint, flower,
        rain, hand, crossed bands, calendar wheel, step fret
"""

import math

from drawing import rotate_points

CX, CY = 58, 82
JADE = '#0d5e57'
RED = '#a33a22'
OCHRE = '#b7791f'
DARK = '#2b2118'
LIGHT = '#fbf6ea'


def numeral(c, n):
    glyph = chr(0x1D2E0 + n)
    if n == 0:
        mask = c.text_mask(glyph, 'maya', CX, CY, fit=(88, 60), stroke=0.8)
    elif n == 1:
        mask = c.text_mask(glyph, 'maya', CX, CY, size=150, stroke=1.0)
    elif n < 5:
        # The font spreads 2 to 4 dots over the full width: use all of it.
        mask = c.text_mask(glyph, 'maya', CX, CY, fit=(96, 80), stroke=1.0)
    else:
        mask = c.text_mask(glyph, 'maya', CX, CY, size=118, stroke=0.8)
    # A light lip under the glyph makes it look cut into the stone.
    c.shadow(mask, dx=0.9, dy=1.2, blur=0.6, colour=(255, 252, 240, 200))
    c.fill_mask(mask, JADE)


def cartouche(c):
    c.rrect((12, 20, 104, 144), 16, fill='#e9dcc0', outline=RED, width=4.5)
    for x, y in ((12, 50), (12, 114), (104, 50), (104, 114)):
        c.circle(x, y, 4.5, fill=RED)


def sun(c):
    for k in range(4):
        a = k * 90
        pts = rotate_points([(CX, CY), (CX - 13, CY - 22), (CX, CY - 40), (CX + 13, CY - 22)], CX, CY, a)
        c.polygon(pts, fill=OCHRE, outline=DARK, width=2)
    c.circle(CX, CY, 12, fill=RED, outline=DARK, width=2)


def moon(c):
    pts = []
    for i in range(41):
        a = math.radians(-120 + 240 * i / 40)
        pts.append((CX + math.cos(a) * 36 + 6, CY + math.sin(a) * 36))
    for i in range(41):
        a = math.radians(110 - 220 * i / 40)
        pts.append((CX + math.cos(a) * 26 + 20, CY + math.sin(a) * 30))
    c.polygon(rotate_points(pts, CX, CY, 180), fill=JADE, outline=DARK, width=2)
    c.circle(CX + 10, CY, 4, fill=DARK)


def wind_window(c):
    c.rrect((CX - 34, CY - 34, CX + 34, CY + 34), 10, fill=JADE)
    c.polygon([(CX - 20, CY - 20), (CX + 20, CY - 20), (CX + 20, CY - 8), (CX + 6, CY - 8), (CX + 6, CY + 24),
               (CX - 6, CY + 24), (CX - 6, CY - 8), (CX - 20, CY - 8)], fill=LIGHT)


def pyramid(c):
    for i in range(5):
        w = 40 - i * 7
        y = CY + 40 - i * 12
        c.rect((CX - w, y - 12, CX + w, y), fill=OCHRE if i % 2 == 0 else RED, outline=DARK, width=1.5)
    c.rect((CX - 8, CY - 32, CX + 8, CY - 20), fill=JADE, outline=DARK, width=1.5)
    c.rect((CX - 3, CY + 4, CX + 3, CY + 40), fill=DARK)


def serpent(c):
    pts = [(28, 130), (50, 112), (34, 92), (60, 74), (44, 54), (70, 40)]
    c.line(pts, DARK, 14)
    c.line(pts, JADE, 9)
    c.ellipse(80, 36, 13, 10, fill=JADE, outline=DARK, width=2)
    c.circle(84, 33, 2.5, fill=LIGHT)
    c.line([(92, 38), (100, 44), (96, 46)], RED, 2)


def jaguar(c):
    c.ellipse(CX, CY, 38, 50, fill=OCHRE, outline=DARK, width=2.5)
    for x, y in ((CX - 16, CY - 24), (CX + 14, CY - 20), (CX, CY), (CX - 18, CY + 22), (CX + 16, CY + 24)):
        c.circle(x, y, 9, outline=DARK, width=3)
        c.circle(x, y, 3, fill=DARK)


def maize(c):
    c.polygon([(CX, CY + 50), (CX - 30, CY - 10), (CX - 14, CY + 20)], fill='#3f8f3a', outline=DARK, width=1.5)
    c.polygon([(CX, CY + 50), (CX + 30, CY - 10), (CX + 14, CY + 20)], fill='#3f8f3a', outline=DARK, width=1.5)
    c.ellipse(CX, CY - 6, 16, 40, fill='#f0c23a', outline=DARK, width=2)
    for row in range(7):
        y = CY - 38 + row * 10
        for dx in (-7, 0, 7):
            c.circle(CX + dx, y + (2 if dx == 0 else 0), 2.4, fill=OCHRE)


def water(c):
    for k, y in enumerate((CY - 30, CY, CY + 30)):
        pts = [(22 + i * 3, y + 8 * math.sin(i * 0.5 + k)) for i in range(25)]
        c.line(pts, JADE, 7)


def star(c):
    pts = []
    for i in range(8):
        r = 42 if i % 2 == 0 else 12
        a = math.radians(-90 + i * 45)
        pts.append((CX + math.cos(a) * r, CY + math.sin(a) * r))
    c.polygon(pts, fill=OCHRE, outline=DARK, width=2)
    c.circle(CX, CY, 8, fill=RED)


def spiral(c):
    pts = [(CX + math.cos(t * 0.35) * t * 1.6, CY + math.sin(t * 0.35) * t * 1.6) for t in range(0, 26)]
    c.line(pts, JADE, 8)


def eye(c):
    c.polygon([(CX - 40, CY), (CX - 20, CY - 20), (CX + 20, CY - 20), (CX + 40, CY), (CX + 20, CY + 20),
               (CX - 20, CY + 20)], fill=LIGHT, outline=DARK, width=3)
    c.circle(CX, CY, 14, fill=JADE)
    c.circle(CX, CY, 6, fill=DARK)
    for k in range(4):
        c.line([(CX - 30 + k * 20, CY - 30), (CX - 26 + k * 20, CY - 40)], DARK, 2.5)


def skull(c):
    c.rrect((CX - 32, CY - 40, CX + 32, CY + 22), 26, fill=LIGHT, outline=DARK, width=3)
    c.rrect((CX - 20, CY + 14, CX + 20, CY + 40), 6, fill=LIGHT, outline=DARK, width=3)
    c.circle(CX - 14, CY - 10, 9, fill=DARK)
    c.circle(CX + 14, CY - 10, 9, fill=DARK)
    c.polygon([(CX, CY + 2), (CX - 5, CY + 12), (CX + 5, CY + 12)], fill=DARK)
    for k in range(4):
        c.line([(CX - 12 + k * 8, CY + 22), (CX - 12 + k * 8, CY + 36)], DARK, 2)


def feathers(c):
    for ang, col in ((-25, JADE), (0, '#2f7fa0'), (25, JADE)):
        pts = [(CX, CY + 44), (CX - 10, CY), (CX, CY - 46), (CX + 10, CY)]
        pts = rotate_points(pts, CX, CY + 44, ang)
        c.polygon(pts, fill=col, outline=DARK, width=1.5)
        tip = pts[2]
        c.line([(CX, CY + 44), tip], LIGHT, 1.5)


def mountain(c):
    c.polygon([(18, CY + 40), (CX - 8, CY - 36), (CX, CY - 20), (CX + 8, CY - 36), (98, CY + 40)],
              fill='#6f7f3a', outline=DARK, width=2)
    c.polygon([(CX - 20, CY), (CX - 8, CY - 36), (CX, CY - 20), (CX + 8, CY - 36), (CX + 20, CY)], fill=LIGHT)


def house(c):
    c.polygon([(CX - 42, CY - 4), (CX, CY - 42), (CX + 42, CY - 4)], fill=OCHRE, outline=DARK, width=2)
    c.rect((CX - 32, CY - 4, CX + 32, CY + 40), fill=RED, outline=DARK, width=2)
    c.rrect((CX - 10, CY + 10, CX + 10, CY + 40), 4, fill=DARK)


def flint(c):
    pts = [(CX, CY - 50), (CX + 20, CY - 16), (CX + 14, CY + 20), (CX, CY + 50), (CX - 14, CY + 20),
           (CX - 20, CY - 16)]
    c.polygon(pts, fill='#7a8694', outline=DARK, width=2)
    for y in (-22, 0, 22):
        c.line([(CX - 12, CY + y), (CX + 12, CY + y - 6)], DARK, 2)


def flower(c):
    for k in range(6):
        a = math.radians(k * 60)
        c.ellipse(CX + math.cos(a) * 22, CY + math.sin(a) * 22, 14, 14, fill=RED, outline=DARK, width=1.5)
    c.circle(CX, CY, 13, fill=OCHRE, outline=DARK, width=1.5)


def rain(c):
    for x, y, r in ((CX - 18, CY - 20, 16), (CX + 2, CY - 30, 20), (CX + 22, CY - 18, 15)):
        c.circle(x, y, r, fill='#4d6f8f')
    c.rect((CX - 34, CY - 20, CX + 37, CY - 4), fill='#4d6f8f')
    for x in (CX - 24, CX, CX + 24):
        c.polygon([(x, CY + 6), (x - 7, CY + 24), (x + 7, CY + 24)], fill=JADE)
        c.circle(x, CY + 26, 7, fill=JADE)


def hand(c):
    c.rrect((CX - 24, CY - 4, CX + 22, CY + 42), 12, fill=OCHRE, outline=DARK, width=2)
    for k in range(4):
        x = CX - 20 + k * 12
        c.rrect((x, CY - 40 + abs(k - 1.5) * 6, x + 10, CY + 6), 5, fill=OCHRE, outline=DARK, width=2)
    c.rrect((CX + 16, CY + 4, CX + 40, CY + 16), 6, fill=OCHRE, outline=DARK, width=2)


def crossed_bands(c):
    c.rrect((CX - 36, CY - 36, CX + 36, CY + 36), 6, outline=DARK, width=4)
    c.line([(CX - 28, CY - 28), (CX + 28, CY + 28)], RED, 12)
    c.line([(CX + 28, CY - 28), (CX - 28, CY + 28)], JADE, 12)


def wheel(c):
    c.circle(CX, CY, 40, fill=LIGHT, outline=DARK, width=3)
    c.circle(CX, CY, 26, outline=RED, width=4)
    for k in range(13):
        a = math.radians(k * 360 / 13)
        c.circle(CX + math.cos(a) * 34, CY + math.sin(a) * 34, 3, fill=DARK)
    c.circle(CX, CY, 10, fill=JADE)


def step_fret(c):
    pts = [(CX - 40, CY + 30), (CX - 40, CY - 30), (CX + 30, CY - 30), (CX + 30, CY + 12), (CX - 12, CY + 12),
           (CX - 12, CY - 10), (CX + 10, CY - 10)]
    c.line(pts, RED, 10, round_caps=False)
    c.line([(CX - 40, CY + 30), (CX + 40, CY + 30)], JADE, 10)


MOTIFS = [sun, moon, wind_window, pyramid, serpent, jaguar, maize, water, star, spiral, eye, skull, feathers,
          mountain, house, flint, flower, rain, hand, crossed_bands, wheel, step_fret]

NAMES = [('numeral %d' % n) for n in range(20)] + [m.__name__.replace('_', ' ') for m in MOTIFS]


def draw(c, face):
    if face < 20:
        numeral(c, face)
    else:
        cartouche(c)
        MOTIFS[face - 20](c)
