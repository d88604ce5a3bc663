"""Numbers style: for players who do not read Chinese, and readable without colour.

Each face is a large digit or letter plus a shape; the shape tells the suit
and the digit the rank, so colour is only a help. The faces mirror the classic
numbering:
  0-8   triangle suit 1-9   (characters)
  9-17  square suit 1-9     (bamboo)
  18-26 circle suit 1-9     (circles)
  27-30 winds E S W N, with an arrow pointing that way
  31-33 dragons: R in a filled hexagon, G in a hexagon ring, an empty double hexagon
  34-37 flower 1-4 (a five-petal flower), 38-41 season 1-4 (a sun)
"""

import math

from drawing import regular_polygon

CX = 58
INK = '#15171c'
RED, GREEN, BLUE = '#d12a2a', '#1b8c3e', '#1f5fc4'
TEAL, PURPLE, ORANGE = '#0f6b78', '#7b2fa8', '#e07000'


def big_label(c, text, y=50, size=82):
    c.text(text, 'sans_black', CX, y, INK, size=size)


def triangle(c, cx, cy, r, colour):
    c.polygon(regular_polygon(cx, cy + r * 0.18, r * 1.12, 3), fill=colour)


def square(c, cx, cy, r, colour):
    c.rrect((cx - r * 0.86, cy - r * 0.86, cx + r * 0.86, cy + r * 0.86), 3, fill=colour)


def disc(c, cx, cy, r, colour):
    c.circle(cx, cy, r, fill=colour)


def arrow(c, cx, cy, direction, colour):
    # Pointing up, then turned: E 90, S 180, W 270 degrees clockwise.
    pts = [(0, -28), (22, -2), (9, -2), (9, 26), (-9, 26), (-9, -2), (-22, -2)]
    a = math.radians({'N': 0, 'E': 90, 'S': 180, 'W': 270}[direction])
    ca, sa = math.cos(a), math.sin(a)
    c.polygon([(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in pts], fill=colour)


def hexagon(c, cx, cy, r, fill=None, outline=None, width=0):
    pts = regular_polygon(cx, cy, r, 6, rot=0)
    c.polygon(pts, fill=fill)
    if outline:
        c.line(pts + [pts[0]], outline, width)


def flower(c, cx, cy, r, colour):
    for k in range(5):
        a = math.radians(-90 + k * 72)
        c.circle(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55, r * 0.45, fill=colour)
    c.circle(cx, cy, r * 0.3, fill='#ffffff')
    c.circle(cx, cy, r * 0.2, fill=colour)


def sun(c, cx, cy, r, colour):
    for k in range(8):
        a = math.radians(k * 45)
        tip = (cx + math.cos(a) * r, cy + math.sin(a) * r)
        left = (cx + math.cos(a - 0.32) * r * 0.58, cy + math.sin(a - 0.32) * r * 0.58)
        right = (cx + math.cos(a + 0.32) * r * 0.58, cy + math.sin(a + 0.32) * r * 0.58)
        c.polygon([left, tip, right], fill=colour)
    c.circle(cx, cy, r * 0.5, fill=colour)


SUITS = [(triangle, RED), (square, GREEN), (disc, BLUE)]
WINDS = 'ESWN'

NAMES = ([('triangle %d' % n) for n in range(1, 10)] + [('square %d' % n) for n in range(1, 10)] +
         [('circle %d' % n) for n in range(1, 10)] + ['wind E', 'wind S', 'wind W', 'wind N'] +
         ['dragon R', 'dragon G', 'dragon blank'] + [('flower %d' % n) for n in range(1, 5)] +
         [('season %d' % n) for n in range(1, 5)])


def draw(c, face):
    if face < 27:
        shape, colour = SUITS[face // 9]
        big_label(c, str(face % 9 + 1))
        shape(c, CX, 120, 27, colour)
    elif face < 31:
        d = WINDS[face - 27]
        big_label(c, d, size=78)
        arrow(c, CX, 120, d, TEAL)
    elif face == 31:
        hexagon(c, CX, 82, 46, fill=RED)
        c.text('R', 'sans_black', CX, 82, '#ffffff', size=62)
    elif face == 32:
        hexagon(c, CX, 82, 46, outline=GREEN, width=9)
        c.text('G', 'sans_black', CX, 82, INK, size=58)
    elif face == 33:
        hexagon(c, CX, 82, 46, outline=BLUE, width=6)
        hexagon(c, CX, 82, 30, outline=BLUE, width=4)
    elif face < 38:
        big_label(c, str(face - 33))
        flower(c, CX, 120, 31, PURPLE)
    else:
        big_label(c, str(face - 37))
        sun(c, CX, 120, 33, ORANGE)
