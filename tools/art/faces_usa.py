"""USA style: stars, state initials and American motifs, in red, white and blue.

  0-8   stars 1-9 (blue)
  9-17  state initials NY CA TX FL WA IL OH GA MA (blue, with a red stripe)
  18-26 state initials AZ CO NV OR UT MI PA VA NJ (red, with a blue star)
  27-41 eagle, torch, liberty bell, shield, flag, capitol dome, top hat, baseball,
        football, liberty crown, rocket, fireworks, sheriff badge, cowboy hat, apple
"""

import math

from PIL import ImageDraw

from drawing import rotate_points, star_points

CX, CY = 58, 82
RED, BLUE, NAVY, WHITE = '#c8102e', '#1c3f94', '#0f2350', '#ffffff'
GOLD, BROWN, INK = '#d4a017', '#7a4a1e', '#1a1a24'

STATES_BLUE = ['NY', 'CA', 'TX', 'FL', 'WA', 'IL', 'OH', 'GA', 'MA']
STATES_RED = ['AZ', 'CO', 'NV', 'OR', 'UT', 'MI', 'PA', 'VA', 'NJ']

STAR_LAYOUTS = {
    1: [(CX, CY, 40)],
    2: [(CX, 50, 26), (CX, 114, 26)],
    3: [(30, 40, 22), (CX, 82, 22), (86, 124, 22)],
    4: [(34, 52, 22), (82, 52, 22), (34, 112, 22), (82, 112, 22)],
    5: [(32, 40, 20), (84, 40, 20), (CX, 82, 20), (32, 124, 20), (84, 124, 20)],
    6: [(34, y, 19) for y in (38, 82, 126)] + [(82, y, 19) for y in (38, 82, 126)],
    7: [(CX, 30, 18)] + [(34, y, 18) for y in (70, 104, 138)] + [(82, y, 18) for y in (70, 104, 138)],
    8: [(34, y, 16) for y in (30, 64, 100, 134)] + [(82, y, 16) for y in (30, 64, 100, 134)],
    9: [(x, y, 15.5) for y in (36, 82, 128) for x in (28, 58, 88)],
}


def star(c, x, y, r, colour=BLUE):
    c.polygon(star_points(x, y, r, r * 0.42), fill=colour)


def stars(c, n):
    for x, y, r in STAR_LAYOUTS[n]:
        star(c, x, y, r)


def state(c, code, colour, accent):
    c.text(code, 'sans_black', CX, 84, colour, fit=(92, 56))
    if accent == 'stripe':
        c.rect((18, 118, 98, 126), fill=RED)
        c.rect((18, 132, 98, 140), fill=RED)
    else:
        star(c, CX, 36, 16, BLUE)


def eagle(c):
    # Wings as a broad chevron, then body, head and beak.
    for side in (-1, 1):
        pts = [(CX, 70), (CX + side * 50, 34), (CX + side * 46, 58), (CX + side * 52, 62), (CX + side * 42, 76),
               (CX + side * 46, 84), (CX + side * 30, 92), (CX, 100)]
        c.polygon(pts, fill=BROWN, outline=INK, width=1.5)
    c.polygon([(CX - 14, 96), (CX + 14, 96), (CX + 20, 134), (CX, 126), (CX - 20, 134)], fill=WHITE,
              outline=INK, width=1.5)
    c.ellipse(CX, 86, 15, 22, fill=BROWN, outline=INK, width=1.5)
    c.circle(CX, 56, 13, fill=WHITE, outline=INK, width=1.5)
    c.polygon([(CX + 8, 52), (CX + 22, 60), (CX + 8, 64)], fill=GOLD, outline=INK, width=1.2)
    c.circle(CX + 3, 53, 2.2, fill=INK)


def torch(c):
    c.polygon([(CX - 14, 60), (CX + 14, 60), (CX + 6, 140), (CX - 6, 140)], fill=GOLD, outline=INK, width=1.5)
    c.rect((CX - 18, 56, CX + 18, 66), fill=GOLD, outline=INK, width=1.5)
    c.polygon([(CX - 16, 56), (CX - 10, 30), (CX - 2, 40), (CX + 2, 16), (CX + 8, 36), (CX + 14, 28), (CX + 16, 56)],
              fill='#f26b0f', outline=INK, width=1.5)
    c.polygon([(CX - 8, 56), (CX - 2, 36), (CX + 4, 46), (CX + 8, 56)], fill='#ffd23f')


def bell(c):
    c.rect((CX - 6, 26, CX + 6, 38), fill=BROWN)
    c.polygon([(CX - 16, 40), (CX + 16, 40), (CX + 22, 90), (CX + 40, 120), (CX - 40, 120), (CX - 22, 90)],
              fill='#a0702a', outline=INK, width=2)
    c.rrect((CX - 44, 116, CX + 44, 126), 4, fill='#8a5a1a', outline=INK, width=1.5)
    c.line([(CX + 4, 60), (CX - 4, 80), (CX + 6, 100)], INK, 2.5)
    c.circle(CX, 132, 7, fill=INK)


def shield(c):
    pts = [(CX - 40, 30), (CX + 40, 30), (CX + 40, 90), (CX, 140), (CX - 40, 90)]
    art = c.layer()
    art.rect((CX - 40, 30, CX + 40, 141), fill=WHITE)
    for k in range(0, 7, 2):
        x = CX - 40 + k * 80 / 7.0
        art.rect((x, 62, x + 80 / 7.0, 141), fill=RED)
    art.rect((CX - 40, 30, CX + 40, 62), fill=BLUE)
    for x in (CX - 22, CX, CX + 22):
        star(art, x, 46, 8, WHITE)
    mask = c.new_mask()
    ImageDraw.Draw(mask).polygon(c.pts(pts), fill=255)
    c.fill_mask(mask, art.img)
    c.line(pts + [pts[0]], INK, 2.2)


def flag(c):
    x0, y0, x1, y1 = 14, 44, 102, 112
    h = (y1 - y0) / 7.0
    c.rect((x0, y0, x1, y1), fill=WHITE)
    for k in range(0, 7, 2):
        c.rect((x0, y0 + k * h, x1, y0 + (k + 1) * h), fill=RED)
    c.rect((x0, y0, x0 + 40, y0 + 4 * h), fill=BLUE)
    for i in range(3):
        for j in range(2):
            star(c, x0 + 8 + i * 12, y0 + 10 + j * 18, 5, WHITE)
    c.rect((x0, y0, x1, y1), outline=INK, width=1.5)
    c.line([(x0, y1), (x0, 146)], BROWN, 4)


def dome(c):
    c.rect((CX - 44, 120, CX + 44, 134), fill='#e6e8ee', outline=INK, width=1.5)
    c.rect((CX - 30, 92, CX + 30, 120), fill='#f4f5f9', outline=INK, width=1.5)
    for x in range(-24, 30, 12):
        c.line([(CX + x, 96), (CX + x, 118)], INK, 2)
    pts = [(CX + math.cos(math.radians(a)) * 30, 92 + math.sin(math.radians(a)) * 36) for a in range(180, 361, 10)]
    c.polygon(pts, fill='#f4f5f9', outline=INK, width=1.5)
    c.rect((CX - 5, 48, CX + 5, 58), fill='#f4f5f9', outline=INK, width=1.2)
    star(c, CX, 40, 9, BLUE)


def top_hat(c):
    c.ellipse(CX, 122, 48, 12, fill=NAVY, outline=INK, width=1.5)
    c.polygon([(CX - 30, 122), (CX - 26, 40), (CX + 26, 40), (CX + 30, 122)], fill=NAVY)
    c.rect((CX - 29, 98, CX + 29, 112), fill=RED)
    for x in (CX - 12, CX + 12):
        star(c, x, 70, 8, WHITE)
    c.ellipse(CX, 40, 26, 7, fill='#1b3570', outline=INK, width=1.5)


def baseball(c):
    c.circle(CX, CY, 40, fill=WHITE, outline=INK, width=2.5)
    for side in (-1, 1):
        pts = [(CX + side * (26 - 10 * math.cos(math.radians(a))), CY + 36 * math.sin(math.radians(a)))
               for a in range(-70, 71, 10)]
        c.line(pts, RED, 2.5)
        for x, y in pts[1:-1:2]:
            c.line([(x - 4, y - 2), (x + 4, y + 2)], RED, 1.8)


def football(c):
    pts = [(CX + 46 * math.cos(math.radians(a)), CY + 26 * math.sin(math.radians(a)) *
            (1 - 0.25 * abs(math.cos(math.radians(a))))) for a in range(0, 360, 6)]
    pts = rotate_points(pts, CX, CY, -35)
    c.polygon(pts, fill='#8b4a1c', outline=INK, width=2)
    lace = rotate_points([(CX - 16, CY), (CX + 16, CY)], CX, CY, -35)
    c.line(lace, WHITE, 3)
    for k in range(-2, 3):
        p = rotate_points([(CX + k * 7, CY - 6), (CX + k * 7, CY + 6)], CX, CY, -35)
        c.line(p, WHITE, 2.5)


def crown(c):
    for k in range(7):
        a = -90 + (k - 3) * 24
        tip = (CX + math.cos(math.radians(a)) * 48, 104 + math.sin(math.radians(a)) * 60)
        base_l = (CX + math.cos(math.radians(a - 8)) * 22, 104 + math.sin(math.radians(a - 8)) * 26)
        base_r = (CX + math.cos(math.radians(a + 8)) * 22, 104 + math.sin(math.radians(a + 8)) * 26)
        c.polygon([base_l, tip, base_r], fill='#3fa58c', outline=INK, width=1.5)
    c.rrect((CX - 34, 96, CX + 34, 120), 8, fill='#3fa58c', outline=INK, width=1.5)
    for x in (CX - 18, CX, CX + 18):
        c.rect((x - 5, 102, x + 5, 114), fill='#bfe8dc')


def rocket(c):
    c.polygon([(CX, 22), (CX + 16, 50), (CX + 16, 110), (CX - 16, 110), (CX - 16, 50)], fill=WHITE,
              outline=INK, width=2)
    c.polygon([(CX - 16, 84), (CX - 32, 118), (CX - 16, 110)], fill=RED, outline=INK, width=1.5)
    c.polygon([(CX + 16, 84), (CX + 32, 118), (CX + 16, 110)], fill=RED, outline=INK, width=1.5)
    c.circle(CX, 62, 8, fill=BLUE, outline=INK, width=1.5)
    c.polygon([(CX - 10, 112), (CX, 146), (CX + 10, 112)], fill='#f28a0f')
    c.line([(CX - 16, 96), (CX + 16, 96)], BLUE, 3)


def fireworks(c):
    for (x, y, r, col) in ((44, 58, 30, RED), (80, 100, 26, BLUE), (40, 118, 18, GOLD)):
        for k in range(12):
            a = math.radians(k * 30)
            c.line([(x + math.cos(a) * r * 0.35, y + math.sin(a) * r * 0.35),
                    (x + math.cos(a) * r, y + math.sin(a) * r)], col, 3)
        c.circle(x, y, 3.5, fill=col)


def badge(c):
    pts = star_points(CX, CY, 44, 24, n=6)
    c.polygon(pts, fill=GOLD, outline=INK, width=2)
    for x, y in pts[::2]:
        c.circle(x, y, 5, fill=GOLD, outline=INK, width=1.5)
    c.circle(CX, CY, 18, fill='#f3d36b', outline=INK, width=1.5)
    star(c, CX, CY, 11, RED)


def cowboy_hat(c):
    c.polygon([(CX - 50, 96), (CX - 36, 112), (CX + 36, 112), (CX + 50, 96), (CX + 30, 104), (CX - 30, 104)],
              fill='#9a6a34', outline=INK, width=1.5)
    c.polygon([(CX - 28, 104), (CX - 24, 58), (CX - 8, 52), (CX, 60), (CX + 8, 52), (CX + 24, 58), (CX + 28, 104)],
              fill='#b07a3c', outline=INK, width=1.5)
    c.rect((CX - 27, 90, CX + 27, 98), fill=RED)


def apple(c):
    c.circle(CX - 14, 92, 30, fill=RED)
    c.circle(CX + 14, 92, 30, fill=RED)
    c.ellipse(CX, 110, 34, 22, fill=RED)
    c.line([(CX, 66), (CX + 4, 44)], BROWN, 4)
    c.polygon([(CX + 4, 54), (CX + 26, 40), (CX + 14, 58)], fill='#2e8b3a')
    c.ellipse(CX - 20, 80, 6, 10, fill='#f07a86')


MOTIFS = [eagle, torch, bell, shield, flag, dome, top_hat, baseball, football, crown, rocket, fireworks, badge,
          cowboy_hat, apple]

NAMES = ([('%d stars' % n) for n in range(1, 10)] + STATES_BLUE + STATES_RED +
         [m.__name__.replace('_', ' ') for m in MOTIFS])


def draw(c, face):
    if face < 9:
        stars(c, face + 1)
    elif face < 18:
        state(c, STATES_BLUE[face - 9], BLUE, 'stripe')
    elif face < 27:
        state(c, STATES_RED[face - 18], RED, 'star')
    else:
        MOTIFS[face - 27](c)
