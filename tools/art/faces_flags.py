"""Flags style: 42 national flags of simple geometry, drawn as vectors.

Each face shows the flag in a thin frame with its three-letter code below, so
look-alike tricolours (Ireland and Italy, Romania and Mali) still part at a
glance.
"""

from PIL import ImageDraw

from drawing import star_points

X0, Y0, X1, Y1 = 8, 24, 108, 91
W, H = X1 - X0, Y1 - Y0
WHITE = '#ffffff'


class Flag:
    """Draws on a layer in flag coordinates (u, v in 0..1 across the flag)."""

    def __init__(self, c):
        self.c = c
        self.layer = c.layer()

    def xy(self, u, v):
        return (X0 + u * W, Y0 + v * H)

    def rect(self, u0, v0, u1, v1, colour):
        x0, y0 = self.xy(u0, v0)
        x1, y1 = self.xy(u1, v1)
        self.layer.rect((x0, y0, x1, y1), fill=colour)

    def poly(self, pts, colour):
        self.layer.polygon([self.xy(u, v) for u, v in pts], fill=colour)

    def disc(self, u, v, r, colour):
        x, y = self.xy(u, v)
        self.layer.circle(x, y, r * H, fill=colour)

    def star(self, u, v, r, colour):
        x, y = self.xy(u, v)
        self.layer.polygon(star_points(x, y, r * H, r * H * 0.382), fill=colour)

    def line(self, u0, v0, u1, v1, width, colour):
        self.layer.line([self.xy(u0, v0), self.xy(u1, v1)], colour, width * H, round_caps=False)

    def finish(self):
        c = self.c
        mask = c.new_mask()
        ImageDraw.Draw(mask).rectangle(c.box((X0, Y0, X1, Y1)), fill=255)
        c.shadow(mask, dx=1.2, dy=1.6, blur=1.4, colour=(0, 0, 0, 90))
        c.fill_mask(mask, self.layer.img)
        c.rect((X0, Y0, X1, Y1), outline='#3a3f46', width=1.3)


def vertical(*colours):
    def paint(f):
        n = len(colours)
        for i, col in enumerate(colours):
            f.rect(i / n, 0, (i + 1) / n, 1, col)
    return paint


def horizontal(*colours, weights=None):
    def paint(f):
        ws = weights or [1] * len(colours)
        total = float(sum(ws))
        v = 0.0
        for col, w in zip(colours, ws):
            f.rect(0, v, 1, v + w / total, col)
            v += w / total
    return paint


def nordic(field, cross, inner=None):
    def paint(f):
        f.rect(0, 0, 1, 1, field)
        # Bar thicknesses are fractions of the height; across the width they are scaled by H / W.
        cu, t, ti = 0.375, 0.25, 0.13
        f.rect(cu - t / 2 * H / W, 0, cu + t / 2 * H / W, 1, cross)
        f.rect(0, 0.5 - t / 2, 1, 0.5 + t / 2, cross)
        if inner:
            f.rect(cu - ti / 2 * H / W, 0, cu + ti / 2 * H / W, 1, inner)
            f.rect(0, 0.5 - ti / 2, 1, 0.5 + ti / 2, inner)
    return paint


def disc_flag(field, colour, u=0.5):
    def paint(f):
        f.rect(0, 0, 1, 1, field)
        f.disc(u, 0.5, 0.3, colour)
    return paint


def switzerland(f):
    f.rect(0, 0, 1, 1, '#da291c')
    f.rect(0.44, 0.18, 0.56, 0.82, WHITE)
    f.rect(0.32, 0.41, 0.68, 0.59, WHITE)


def greece(f):
    blue = '#0d5eaf'
    for i in range(9):
        f.rect(0, i / 9, 1, (i + 1) / 9, blue if i % 2 == 0 else WHITE)
    f.rect(0, 0, 0.37, 5 / 9, blue)
    f.rect(0.148, 0, 0.222, 5 / 9, WHITE)
    f.rect(0, 2 / 9, 0.37, 3 / 9, WHITE)


def czechia(f):
    f.rect(0, 0, 1, 0.5, WHITE)
    f.rect(0, 0.5, 1, 1, '#d7141a')
    f.poly([(0, 0), (0.5, 0.5), (0, 1)], '#11457e')


def jamaica(f):
    f.rect(0, 0, 1, 1, '#009b3a')
    f.poly([(0, 0), (0.5, 0.5), (0, 1)], '#000000')
    f.poly([(1, 0), (0.5, 0.5), (1, 1)], '#000000')
    f.line(0, 0, 1, 1, 0.16, '#fed100')
    f.line(0, 1, 1, 0, 0.16, '#fed100')


def england(f):
    f.rect(0, 0, 1, 1, WHITE)
    f.rect(0.44, 0, 0.56, 1, '#ce1124')
    f.rect(0, 0.41, 1, 0.59, '#ce1124')


def scotland(f):
    f.rect(0, 0, 1, 1, '#005eb8')
    f.line(0, 0, 1, 1, 0.2, WHITE)
    f.line(0, 1, 1, 0, 0.2, WHITE)


def star_flag(field, colour, r=0.3):
    def paint(f):
        f.rect(0, 0, 1, 1, field)
        f.star(0.5, 0.52, r, colour)
    return paint


def turkey(f):
    f.rect(0, 0, 1, 1, '#e30a17')
    f.disc(0.4, 0.5, 0.25, WHITE)
    f.disc(0.44, 0.5, 0.2, '#e30a17')
    f.star(0.6, 0.5, 0.12, WHITE)


def brazil(f):
    f.rect(0, 0, 1, 1, '#009c3b')
    f.poly([(0.08, 0.5), (0.5, 0.1), (0.92, 0.5), (0.5, 0.9)], '#ffdf00')
    f.disc(0.5, 0.5, 0.24, '#002776')
    f.line(0.36, 0.47, 0.64, 0.55, 0.05, WHITE)


def chile(f):
    f.rect(0, 0, 1, 0.5, WHITE)
    f.rect(0, 0.5, 1, 1, '#d52b1e')
    f.rect(0, 0, 1 / 3, 0.5, '#0039a6')
    f.star(1 / 6, 0.25, 0.14, WHITE)


def cuba(f):
    for i in range(5):
        f.rect(0, i / 5, 1, (i + 1) / 5, '#002a8f' if i % 2 == 0 else WHITE)
    f.poly([(0, 0), (0.43, 0.5), (0, 1)], '#cf142b')
    f.star(0.15, 0.5, 0.13, WHITE)


def united_kingdom(f):
    f.rect(0, 0, 1, 1, '#012169')
    f.line(0, 0, 1, 1, 0.2, WHITE)
    f.line(0, 1, 1, 0, 0.2, WHITE)
    f.line(0, 0, 1, 1, 0.07, '#c8102e')
    f.line(0, 1, 1, 0, 0.07, '#c8102e')
    f.rect(0.42, 0, 0.58, 1, WHITE)
    f.rect(0, 0.36, 1, 0.64, WHITE)
    f.rect(0.45, 0, 0.55, 1, '#c8102e')
    f.rect(0, 0.41, 1, 0.59, '#c8102e')


def usa(f):
    for i in range(13):
        f.rect(0, i / 13, 1, (i + 1) / 13, '#b22234' if i % 2 == 0 else WHITE)
    f.rect(0, 0, 0.42, 7 / 13, '#3c3b6e')
    for j in range(4):
        for i in range(5):
            f.disc(0.045 + i * 0.08 + (j % 2) * 0.04, 0.07 + j * 0.13, 0.028, WHITE)


def thailand(f):
    horizontal('#a51931', WHITE, '#2d2a4a', WHITE, '#a51931', weights=[1, 1, 2, 1, 1])(f)


FLAGS = [
    ('FRA', vertical('#0055a4', WHITE, '#ef4135')),
    ('ITA', vertical('#009246', WHITE, '#ce2b37')),
    ('IRL', vertical('#169b62', WHITE, '#ff883e')),
    ('BEL', vertical('#000000', '#fdda24', '#ef3340')),
    ('ROU', vertical('#002b7f', '#fcd116', '#ce1126')),
    ('MLI', vertical('#14b53a', '#fcd116', '#ce1126')),
    ('NGA', vertical('#008751', WHITE, '#008751')),
    ('PER', vertical('#d91023', WHITE, '#d91023')),
    ('DEU', horizontal('#000000', '#dd0000', '#ffce00')),
    ('NLD', horizontal('#ae1c28', WHITE, '#21468b')),
    ('RUS', horizontal(WHITE, '#0039a6', '#d52b1e')),
    ('AUT', horizontal('#ed2939', WHITE, '#ed2939')),
    ('HUN', horizontal('#ce2939', WHITE, '#477050')),
    ('BGR', horizontal(WHITE, '#00966e', '#d62612')),
    ('EST', horizontal('#0072ce', '#000000', WHITE)),
    ('LTU', horizontal('#fdb913', '#006a44', '#c1272d')),
    ('UKR', horizontal('#0057b7', '#ffd700')),
    ('POL', horizontal(WHITE, '#dc143c')),
    ('ARM', horizontal('#d90012', '#0033a0', '#f2a800')),
    ('COL', horizontal('#fcd116', '#003893', '#ce1126', weights=[2, 1, 1])),
    ('SWE', nordic('#006aa7', '#fecc00')),
    ('DNK', nordic('#c8102e', WHITE)),
    ('NOR', nordic('#ba0c2f', WHITE, '#00205b')),
    ('FIN', nordic(WHITE, '#003580')),
    ('ISL', nordic('#02529c', WHITE, '#dc1e35')),
    ('JPN', disc_flag(WHITE, '#bc002d')),
    ('BGD', disc_flag('#006a4e', '#f42a41', u=0.45)),
    ('CHE', switzerland),
    ('GRC', greece),
    ('THA', thailand),
    ('CZE', czechia),
    ('JAM', jamaica),
    ('ENG', england),
    ('SCO', scotland),
    ('VNM', star_flag('#da251d', '#ffff00')),
    ('SOM', star_flag('#4189dd', WHITE)),
    ('TUR', turkey),
    ('BRA', brazil),
    ('CHL', chile),
    ('CUB', cuba),
    ('GBR', united_kingdom),
    ('USA', usa),
]

NAMES = [code for code, _ in FLAGS]


def draw(c, face):
    code, paint = FLAGS[face]
    f = Flag(c)
    paint(f)
    f.finish()
    c.text(code, 'sans_black', 58, 124, '#20242a', size=32)
