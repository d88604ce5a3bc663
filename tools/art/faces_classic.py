"""The traditional tile set, drawn with a palette so gold and jade can reuse it.

Face numbers:
  0-8   characters 1-9  (numeral above 萬)
  9-17  bamboo 1-9      (9 is the bird)
  18-26 circles 1-9
  27-30 winds east, south, west, north (東 南 西 北)
  31-33 dragons red 中, green 發, white (blue frame)
  34-37 flowers plum, orchid, chrysanthemum, bamboo (numbered 1-4)
  38-41 seasons spring, summer, autumn, winter (numbered 1-4)
"""

import math

from drawing import FACE_H, FACE_W, rotate_points, shade

CX, CY = FACE_W / 2, FACE_H / 2

CLASSIC = {
    'ink': '#1d1a2a', 'red': '#c8161e', 'green': '#117a35', 'blue': '#1746a0', 'dot_fill': '#fffaf0',
    'bamboo': '#1b8a3c', 'bamboo_light': '#7fd48f', 'outline': '#0c3d1a',
    'plum': '#e0306a', 'orchid': '#8a2fb5', 'chrys': '#f08c00', 'leaf': '#1d8c3a', 'branch': '#6b4423',
    'sun': '#f25c05', 'autumn': '#c2410c', 'winter': '#1e6fd0', 'centre': '#ffd21f',
    'num_flower': '#c8161e', 'num_season': '#1746a0',
}

GOLD = dict(CLASSIC, **{
    'ink': '#24140a', 'red': '#b0101a', 'green': '#0b6a2c', 'blue': '#123a90', 'dot_fill': '#fff6d8',
    'bamboo': '#0f7a32', 'bamboo_light': '#74c985', 'outline': '#07300f', 'winter': '#1553b0',
    'centre': '#fff0a0',
})

# On dark jade the symbols are light, but every group keeps its own hue.
EMERALD = {
    'ink': '#fff8e6', 'red': '#ffc35a', 'green': '#e6fff0', 'blue': '#a8d8ff', 'dot_fill': '#0f6a42',
    'bamboo': '#e8fff0', 'bamboo_light': '#ffffff', 'outline': '#0a3a24',
    'plum': '#ffb3cf', 'orchid': '#e3c4ff', 'chrys': '#ffd27a', 'leaf': '#d8ffe4', 'branch': '#f3dcc0',
    'sun': '#ffd070', 'autumn': '#ffb184', 'winter': '#cfe9ff', 'centre': '#fff3a0',
    'num_flower': '#ffc35a', 'num_season': '#c6e2ff',
}

NUMERALS = '一二三四五六七八九'


# --- characters -------------------------------------------------------------
def characters(c, pal, n):
    c.text(NUMERALS[n - 1], 'cjk_serif', CX, 44, pal['ink'], size=64 if n > 1 else 80)
    c.text('萬', 'cjk_serif', CX, 114, pal['red'], size=72)


# --- bamboo -----------------------------------------------------------------
def stick(c, pal, cx, cy, length, width=12.0, angle=0.0, colour=None):
    colour = colour or pal['bamboo']
    half = length / 2.0 - width / 2.0
    a = math.radians(angle)
    dx, dy = math.sin(a), -math.cos(a)
    p0 = (cx - dx * half, cy - dy * half)
    p1 = (cx + dx * half, cy + dy * half)
    c.line([p0, p1], pal['outline'], width + 2.6)
    c.line([p0, p1], colour, width)
    # Highlight along the stick's left side.
    nx, ny = -dy, dx
    off = width * 0.22
    hl = [(p0[0] - nx * off, p0[1] - ny * off), (p1[0] - nx * off, p1[1] - ny * off)]
    c.line(hl, pal['bamboo_light'], width * 0.22)
    # Nodes: a ring in the middle, narrow ends.
    for t in (0.5,):
        mx, my = p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t
        w = width * 0.62
        c.line([(mx - nx * w, my - ny * w), (mx + nx * w, my + ny * w)], pal['outline'], 2.4)
    for p in (p0, p1):
        c.circle(p[0], p[1], width * 0.2, fill=pal['outline'])


def bird(c, pal):
    """Bamboo 1: a perched bird with a fanned tail."""
    red, green, blue, ink = pal['red'], pal['bamboo'], pal['blue'], pal['outline']
    # Tail feathers fanned down to the lower left.
    for ang, col in ((200, blue), (222, green), (244, blue), (266, green)):
        feather = rotate_points([(54, 92), (46, 110), (54, 150), (62, 110)], 54, 92, ang - 90)
        c.polygon(feather, fill=col, outline=ink, width=1.8)
        fx, fy = feather[2]
        c.circle(fx + (54 - fx) * 0.22, fy + (92 - fy) * 0.22, 4.2, fill=red, outline=ink, width=1.2)
    # Body.
    c.ellipse(62, 78, 24, 18, fill=green, outline=ink, width=2)
    c.ellipse(58, 82, 14, 9, fill=pal['bamboo_light'])
    # Wing.
    c.polygon([(52, 70), (84, 66), (72, 90)], fill=blue, outline=ink, width=1.8)
    # Head, crest, beak and eye.
    c.circle(84, 50, 13, fill=green, outline=ink, width=2)
    c.polygon([(80, 38), (86, 22), (90, 38)], fill=red, outline=ink, width=1.5)
    c.polygon([(95, 46), (108, 52), (95, 56)], fill=pal['centre'], outline=ink, width=1.5)
    c.circle(87, 48, 3.4, fill=ink)
    # Legs on a bamboo perch.
    c.line([(60, 94), (56, 112)], ink, 2.4)
    c.line([(70, 94), (72, 112)], ink, 2.4)
    stick(c, pal, 66, 118, 70, 9, angle=90)


BAMBOO_LAYOUTS = {
    2: [(CX, 52, 0, 52), (CX, 112, 0, 52)],
    3: [(CX, 52, 0, 52), (36, 112, 0, 52), (80, 112, 0, 52)],
    4: [(36, 52, 0, 52), (80, 52, 0, 52), (36, 112, 0, 52), (80, 112, 0, 52)],
    5: [(30, 50, 0, 50), (86, 50, 0, 50), (30, 114, 0, 50), (86, 114, 0, 50), (CX, 82, 0, 50, 'red')],
    6: [(30, 52, 0, 52), (58, 52, 0, 52), (86, 52, 0, 52), (30, 112, 0, 52), (58, 112, 0, 52), (86, 112, 0, 52)],
    7: [(CX, 34, 0, 38, 'red'), (30, 82, 0, 38), (58, 82, 0, 38), (86, 82, 0, 38),
        (30, 128, 0, 38), (58, 128, 0, 38), (86, 128, 0, 38)],
    8: [(24, 52, 0, 52), (46, 52, 18, 54), (70, 52, -18, 54), (92, 52, 0, 52),
        (24, 112, 0, 52), (46, 112, -18, 54), (70, 112, 18, 54), (92, 112, 0, 52)],
    9: [(x, y, 0, 38, 'red' if x == 58 else None) for y in (36, 82, 128) for x in (30, 58, 86)],
}


def bamboo(c, pal, n):
    if n == 1:
        bird(c, pal)
        return
    for item in BAMBOO_LAYOUTS[n]:
        x, y, ang, length = item[:4]
        colour = pal['red'] if len(item) > 4 and item[4] == 'red' else None
        stick(c, pal, x, y, length, 12.5 if n < 9 else 12, ang, colour)


# --- circles ----------------------------------------------------------------
def dot(c, pal, cx, cy, r, colour):
    col = pal[colour]
    c.circle(cx, cy, r, fill=col)
    c.circle(cx, cy, r * 0.74, fill=pal['dot_fill'])
    c.circle(cx, cy, r * 0.56, fill=col)
    c.circle(cx, cy, r * 0.2, fill=pal['dot_fill'])
    # Eight small notches on the ring, as on carved tiles.
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        c.circle(cx + math.cos(a) * r * 0.86, cy + math.sin(a) * r * 0.86, r * 0.075, fill=pal['dot_fill'])


def big_circle(c, pal):
    cx, cy = CX, CY
    c.circle(cx, cy, 46, fill=pal['green'])
    c.circle(cx, cy, 40, fill=pal['dot_fill'])
    for k in range(16):
        a = math.radians(k * 22.5)
        c.circle(cx + math.cos(a) * 33, cy + math.sin(a) * 33, 6.5, fill=pal['blue'])
    c.circle(cx, cy, 24, fill=pal['red'])
    c.circle(cx, cy, 17, fill=pal['dot_fill'])
    c.circle(cx, cy, 11, fill=pal['green'])
    c.circle(cx, cy, 4, fill=pal['dot_fill'])


CIRCLE_LAYOUTS = {
    2: [(CX, 50, 25, 'green'), (CX, 114, 25, 'blue')],
    3: [(30, 36, 21, 'blue'), (CX, 82, 21, 'red'), (86, 128, 21, 'green')],
    4: [(34, 52, 21, 'blue'), (82, 52, 21, 'green'), (34, 112, 21, 'green'), (82, 112, 21, 'blue')],
    5: [(31, 40, 18.5, 'blue'), (85, 40, 18.5, 'green'), (CX, 82, 18.5, 'red'),
        (31, 124, 18.5, 'green'), (85, 124, 18.5, 'blue')],
    6: [(34, 32, 17, 'green'), (82, 32, 17, 'green'), (34, 90, 17, 'red'), (82, 90, 17, 'red'),
        (34, 130, 17, 'red'), (82, 130, 17, 'red')],
    7: [(26, 26, 13.5, 'green'), (CX, 42, 13.5, 'green'), (90, 58, 13.5, 'green'),
        (36, 96, 16.5, 'red'), (80, 96, 16.5, 'red'), (36, 134, 16.5, 'red'), (80, 134, 16.5, 'red')],
    8: [(36, y, 15.5, 'blue') for y in (28, 64, 100, 136)] + [(80, y, 15.5, 'blue') for y in (28, 64, 100, 136)],
    9: [(x, y, 14.2, col) for y, col in ((36, 'blue'), (82, 'red'), (128, 'green')) for x in (28, 58, 88)],
}


def circles(c, pal, n):
    if n == 1:
        big_circle(c, pal)
        return
    for x, y, r, col in CIRCLE_LAYOUTS[n]:
        dot(c, pal, x, y, r, col)


# --- honours ----------------------------------------------------------------
def wind(c, pal, ch):
    c.text(ch, 'cjk_serif', CX, CY, pal['ink'], size=92)


def dragon(c, pal, which):
    if which == 'red':
        c.text('中', 'cjk_serif', CX, CY, pal['red'], size=104)
    elif which == 'green':
        c.text('發', 'cjk_serif', CX, CY, pal['green'], size=94)
    else:
        c.rrect((16, 18, 100, 146), 6, outline=pal['blue'], width=7)
        c.rrect((28, 30, 88, 134), 3, outline=pal['blue'], width=3)


# --- flowers and seasons ----------------------------------------------------
def corner_number(c, pal, n, key):
    c.text(str(n), 'serif_black', 20, 22, pal[key], size=28)


def blossom(c, cx, cy, r, petal, centre, ink, petals=5, rot=-90, petal_r=None):
    petal_r = petal_r or r * 0.5
    for k in range(petals):
        a = math.radians(rot + k * 360.0 / petals)
        c.circle(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55, petal_r, fill=ink)
    for k in range(petals):
        a = math.radians(rot + k * 360.0 / petals)
        c.circle(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55, petal_r - 1.6, fill=petal)
    c.circle(cx, cy, r * 0.26, fill=centre)


def plum(c, pal):
    ink = shade(pal['plum'], 0.5) if pal is not EMERALD else pal['outline']
    c.line([(24, 148), (52, 112), (60, 84), (86, 50)], pal['branch'], 5)
    c.line([(52, 112), (86, 116)], pal['branch'], 3.5)
    blossom(c, 62, 76, 40, pal['plum'], pal['centre'], ink, petal_r=15)
    blossom(c, 86, 118, 22, pal['plum'], pal['centre'], ink, petal_r=8)
    c.circle(90, 44, 6, fill=pal['plum'], outline=ink, width=1.5)


def orchid(c, pal):
    ink = pal['outline']
    leaf = pal['leaf']
    c.line([(30, 150), (40, 120), (58, 96)], leaf, 4)
    c.line([(86, 150), (80, 118), (62, 96)], leaf, 4)
    c.line([(58, 152), (58, 100)], leaf, 4)
    for ang in (-90, -18, 198, 45, 135):
        length = 40 if ang in (-90, -18, 198) else 26
        pts = [(58, 74), (58 + length * 0.5, 74 - 9), (58 + length, 74), (58 + length * 0.5, 74 + 9)]
        pts = rotate_points(pts, 58, 74, ang)
        c.polygon(pts, fill=pal['orchid'], outline=ink, width=1.5)
    c.circle(58, 74, 7, fill=pal['centre'], outline=ink, width=1.2)


def chrysanthemum(c, pal):
    ink = pal['outline']
    c.line([(58, 150), (58, 100)], pal['leaf'], 4.5)
    c.ellipse(42, 130, 13, 6, fill=pal['leaf'])
    c.ellipse(74, 122, 13, 6, fill=pal['leaf'])
    for layer, (r, w, col) in enumerate(((44, 6.5, shade(pal['chrys'], 0.85)), (32, 6, pal['chrys']))):
        for k in range(20):
            a = math.radians(k * 18 + layer * 9)
            p1 = (58 + math.cos(a) * 8, 72 + math.sin(a) * 8)
            p2 = (58 + math.cos(a) * r, 72 + math.sin(a) * r)
            c.line([p1, p2], ink, w + 2)
            c.line([p1, p2], col, w)
    c.circle(58, 72, 10, fill=pal['centre'], outline=ink, width=1.5)


def bamboo_plant(c, pal):
    ink = pal['outline']
    for x0, x1 in ((44, 50), (70, 66)):
        c.line([(x0, 152), (x1, 40)], ink, 9)
        c.line([(x0, 152), (x1, 40)], pal['leaf'], 6.5)
        for t in (0.3, 0.6):
            y = 152 - 112 * t
            x = x0 + (x1 - x0) * t
            c.line([(x - 5, y), (x + 5, y)], ink, 2.2)
    for (x, y, ang) in ((50, 52, -35), (66, 66, 35), (48, 92, -25), (68, 104, 30), (50, 42, -70)):
        pts = [(x, y), (x + 18, y - 6), (x + 38, y), (x + 18, y + 6)]
        if ang < 0:
            pts = [(x - (px - x), py) for px, py in pts]
        pts = rotate_points(pts, x, y, ang)
        c.polygon(pts, fill=pal['leaf'], outline=ink, width=1.5)


def spring(c, pal):
    ink = pal['outline']
    c.ellipse(58, 140, 34, 9, fill=shade(pal['branch'], 1.0))
    c.line([(58, 138), (58, 70)], pal['leaf'], 6)
    for side in (-1, 1):
        pts = [(58, 96), (58 + side * 20, 78), (58 + side * 42, 82), (58 + side * 22, 104)]
        c.polygon(pts, fill=pal['leaf'], outline=ink, width=1.5)
    blossom(c, 58, 56, 30, pal['plum'] if pal is EMERALD else '#f47fb0', pal['centre'], ink, petals=5, petal_r=11)


def summer(c, pal):
    ink = shade(pal['sun'], 0.55) if pal is not EMERALD else pal['outline']
    for k in range(12):
        a = math.radians(k * 30)
        pts = [(58 + math.cos(a - 0.16) * 30, 84 + math.sin(a - 0.16) * 30),
               (58 + math.cos(a) * 50, 84 + math.sin(a) * 50),
               (58 + math.cos(a + 0.16) * 30, 84 + math.sin(a + 0.16) * 30)]
        c.polygon(pts, fill=pal['sun'] if k % 2 == 0 else pal['centre'], outline=ink, width=1.2)
    c.circle(58, 84, 28, fill=pal['sun'], outline=ink, width=2)
    c.circle(58, 84, 19, fill=pal['centre'])


def autumn(c, pal):
    ink = shade(pal['autumn'], 0.5) if pal is not EMERALD else pal['outline']
    # A maple-like leaf: five pointed lobes round a centre, the stem at the bottom.
    cx, cy, big = 58, 88, 50
    pts = []
    for i in range(181):
        t = -math.pi / 2 + 2 * math.pi * i / 180
        u = (t + math.pi / 2) / (2 * math.pi) * 5      # 0 at the top lobe, 1 at the next
        lobe = 1 - 2 * abs(u - round(u))              # triangle wave: pointed tips and notches
        fine = 1 - 2 * abs(u * 4 - round(u * 4))      # small teeth along the edge
        r = big * (0.5 + 0.42 * lobe ** 1.6 + 0.08 * fine)
        if math.sin(t) > 0.8:     # flatten the bottom where the stem joins
            r = min(r, big * 0.32)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    c.polygon(pts, fill=pal['autumn'], outline=ink, width=2)
    c.line([(cx, 150), (cx, cy)], ink, 3)
    for k in range(5):
        t = -math.pi / 2 + k * 2 * math.pi / 5
        c.line([(cx, cy), (cx + big * 0.85 * math.cos(t), cy + big * 0.85 * math.sin(t))], ink, 1.8)


def winter(c, pal):
    col = pal['winter']
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ex, ey = 58 + math.cos(a) * 46, 86 + math.sin(a) * 46
        c.line([(58, 86), (ex, ey)], col, 6)
        for t, length in ((0.55, 14), (0.8, 9)):
            mx, my = 58 + math.cos(a) * 46 * t, 86 + math.sin(a) * 46 * t
            for side in (-1, 1):
                b = a + side * math.radians(50)
                c.line([(mx, my), (mx + math.cos(b) * length, my + math.sin(b) * length)], col, 4)
    c.circle(58, 86, 8, fill=col)


FLOWERS = [plum, orchid, chrysanthemum, bamboo_plant]
SEASONS = [spring, summer, autumn, winter]
WINDS = '東南西北'

NAMES = ([('character %d' % n) for n in range(1, 10)] + [('bamboo %d' % n) for n in range(1, 10)] +
         [('circle %d' % n) for n in range(1, 10)] + ['east wind', 'south wind', 'west wind', 'north wind'] +
         ['red dragon', 'green dragon', 'white dragon'] +
         ['flower 1 plum', 'flower 2 orchid', 'flower 3 chrysanthemum', 'flower 4 bamboo'] +
         ['season 1 spring', 'season 2 summer', 'season 3 autumn', 'season 4 winter'])


def draw(c, face, pal):
    if face < 9:
        characters(c, pal, face + 1)
    elif face < 18:
        bamboo(c, pal, face - 8)
    elif face < 27:
        circles(c, pal, face - 17)
    elif face < 31:
        wind(c, pal, WINDS[face - 27])
    elif face < 34:
        dragon(c, pal, ('red', 'green', 'white')[face - 31])
    elif face < 38:
        FLOWERS[face - 34](c, pal)
        corner_number(c, pal, face - 33, 'num_flower')
    else:
        SEASONS[face - 38](c, pal)
        corner_number(c, pal, face - 37, 'num_season')
