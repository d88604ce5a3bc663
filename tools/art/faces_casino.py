"""Casino style: playing cards, dice and chips.

  0-7   spades A K Q J 10 9 8 7      8-15  hearts A K Q J 10 9 8 7
  16-23 diamonds A K Q J 10 9 8 7    24-31 clubs A K Q J 10 9 8 7
  32-37 dice 1-6                     38-41 chips 5, 10, 25, 100

A four-colour deck (black spades, red hearts, blue diamonds, green clubs) keeps
the suits apart on small tiles; the suit glyphs come from Noto Sans Symbols 2.
"""

import math

CX = 58
RANKS = ['A', 'K', 'Q', 'J', '10', '9', '8', '7']
SUITS = [('♠', '#141414', 'spades'), ('♥', '#d0101c', 'hearts'), ('♦', '#1656c8', 'diamonds'),
         ('♣', '#13843a', 'clubs')]
CHIPS = [('5', '#c81e1e'), ('10', '#1e50b4'), ('25', '#168a3c'), ('100', '#1c1c1c')]

NAMES = ([('%s of %s' % (r, s[2])) for s in SUITS for r in RANKS] + [('die %d' % n) for n in range(1, 7)] +
         [('chip %s' % v) for v, _ in CHIPS])

PIPS = {
    1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def card(c, rank, suit):
    glyph, colour, _ = suit
    if rank == '10':
        c.text('10', 'sans_cond', CX, 48, colour, size=70)
    else:
        c.text(rank, 'serif_black', CX, 48, colour, size=74)
    c.text(glyph, 'symbols2', CX, 118, colour, fit=(62, 56))


def die(c, n):
    x0, y0, x1, y1 = 18, 42, 98, 122
    c.rrect((x0 + 3, y0 + 4, x1 + 3, y1 + 4), 14, fill='#8c8470')
    c.rrect((x0, y0, x1, y1), 14, fill='#fdfcf7', outline='#3a3a3a', width=2.2)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    colour = '#d0101c' if n == 1 else '#1a1a1a'
    r = 12 if n == 1 else 8.2
    for px, py in PIPS[n]:
        c.circle(cx + px * 22, cy + py * 22, r, fill=colour)


def chip(c, value, colour):
    cy = 82
    c.circle(CX, cy, 46, fill=colour, outline='#111111', width=1.5)
    for k in range(8):
        a = k * 45
        pts = [(-6, -46), (6, -46), (5, -34), (-5, -34)]
        ra = math.radians(a)
        ca, sa = math.cos(ra), math.sin(ra)
        c.polygon([(CX + x * ca - y * sa, cy + x * sa + y * ca) for x, y in pts], fill='#ffffff')
    c.circle(CX, cy, 30, fill='#ffffff')
    c.circle(CX, cy, 26, outline=colour, width=2)
    c.text(value, 'sans_cond', CX, cy, colour, fit=(40, 26) if len(value) > 2 else (36, 30))


def draw(c, face):
    if face < 32:
        card(c, RANKS[face % 8], SUITS[face // 8])
    elif face < 38:
        die(c, face - 31)
    else:
        chip(c, *CHIPS[face - 38])
