"""Buttons, cards, badges, coins, stars, markers and the level buttons.

Sizes are in display units; every picture ships at two pixels per unit.
"""

import math

from ui_canvas import Grad, UiCanvas, star_points
from ui_icons import padlock
from ui_palette import (BODY_BOTTOM_DARK, BODY_BOTTOM_LIGHT, BODY_LEFT_DARK, BODY_LEFT_LIGHT, BODY_OUTLINE,
                        CREAM_EDGE, GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, GOLD_MID, IVORY, IVORY_DARK, IVORY_LIGHT,
                        JADE_DARK, JADE_LIGHT, JADE_MID)

SLICE = 96          # button and card: 96 x 96 with a 24-unit nine-slice border
SLICE_RADIUS = 19


# -- nine-slice pictures -----------------------------------------------------------

def button():
    """Light, bevelled rounded rectangle meant to be tinted (the tint multiplies it)."""
    c = UiCanvas(SLICE, SLICE)
    box = (3, 2, 93, 92)
    whole = c.mask().rrect(box, SLICE_RADIUS)
    face = c.mask().rrect((3, 2, 93, 87.5), SLICE_RADIUS)
    c.shadow(whole, dy=1.6, blur=1.4, alpha=0.38)
    c.paint(whole.grown(0.9), '#6f7672', opacity=0.55)
    # The lip under the face: the button's thickness.
    c.paint(whole, Grad([(0, '#d2d6d3'), (1, '#a6aca8')], (0, 70, SLICE, 92)))
    c.paint(face, Grad([(0, '#ffffff'), (0.5, '#f4f6f5'), (1, '#e3e7e4')], (0, 2, SLICE, 88)))
    # A bright edge along the top and a soft glow under it.
    top_edge = face.copy().cut(face.moved(0, 1.6))
    c.paint(top_edge, '#ffffff', opacity=0.9)
    glow = c.mask().rrect((9, 6, 87, 30), 12).keep(face)
    c.paint(glow.blurred(3.0), '#ffffff', opacity=0.55)
    return c.final()


def panel():
    """Cream card with a fine border, an inner gold line and a soft shadow."""
    c = UiCanvas(SLICE, SLICE)
    box = (4, 3, 92, 91)
    card = c.mask().rrect(box, SLICE_RADIUS)
    c.shadow(card, dy=2.0, blur=2.0, alpha=0.42)
    c.paint(card.grown(1.0), CREAM_EDGE)
    c.paint(card, Grad([(0, '#fffbf2'), (1, '#fbf0d9')], (0, 3, SLICE, 91)))
    inner = c.mask().rrect((9, 8, 87, 86), SLICE_RADIUS - 5)
    c.paint(inner.copy().cut(inner.shrunk(0.8)), '#e3cf9f', opacity=0.9)
    top_edge = card.copy().cut(card.moved(0, 1.2))
    c.paint(top_edge, '#ffffff', opacity=0.8)
    return c.final()


def badge():
    """Small white round badge for tinting (the new-item mark on a button)."""
    c = UiCanvas(24, 24)
    disc = c.mask().circle(12, 11.5, 10.5)
    c.shadow(disc, dy=1.0, blur=0.9, alpha=0.4)
    c.paint(disc.grown(0.6), '#8c8c8c', opacity=0.6)
    c.paint(disc, Grad([(0, '#ffffff'), (1, '#dadada')], (0, 1, 24, 22)))
    c.paint(c.mask().ellipse(12, 7.5, 6.5, 3.6).blurred(0.6), '#ffffff', opacity=0.8)
    return c.final()


def notification():
    """Red dot with a white rim: the unread mark on the messages button."""
    c = UiCanvas(20, 20)
    rim = c.mask().circle(10, 9.6, 8.9)
    c.shadow(rim, dy=0.8, blur=0.8, alpha=0.45)
    c.paint(rim, '#ffffff')
    dot = c.mask().circle(10, 9.6, 6.9)
    c.paint(dot, Grad([(0, '#ff7565'), (1, '#bf1b16')], (0, 3, 20, 17)))
    c.paint(c.mask().ellipse(9, 6.8, 3.6, 2.0).blurred(0.4), '#ffffff', opacity=0.65)
    return c.final()


# -- markers -----------------------------------------------------------------------

def _marker_disc(c, ring_colour):
    disc = c.mask().circle(32, 31, 27.5)
    c.shadow(disc, dy=1.8, blur=1.6, alpha=0.42)
    c.paint(disc, ring_colour)
    inner = c.mask().circle(32, 31, 23.5)
    c.paint(inner, Grad([(0, '#ffffff'), (1, '#efe7d4')], (0, 8, 64, 55)))
    return inner


def check():
    """Green check mark in a round white badge (owned and chosen)."""
    c = UiCanvas(64, 64)
    _marker_disc(c, Grad([(0, JADE_LIGHT), (1, JADE_DARK)], (0, 4, 64, 59)))
    mark = c.mask().line([(17.5, 32), (28, 42.5), (47, 20.5)], 8.6)
    c.paint(mark.moved(0, 1.2), '#06301f', opacity=0.35)
    c.paint(mark, Grad([(0, '#36b884'), (1, '#0f7047')], (0, 18, 64, 46)))
    return c.final()


def lock_marker():
    """Small gold padlock in a round badge (an item still to buy)."""
    c = UiCanvas(64, 64)
    _marker_disc(c, Grad([(0, '#c9bda6'), (1, '#857761')], (0, 4, 64, 59)))
    lock = padlock(c, cx=32, top=13.5, w=25, h=19.5)
    c.paint(lock.grown(1.4), '#4a300a')
    c.paint(lock, Grad([(0, GOLD_LIGHT), (0.5, GOLD_MID), (1, GOLD_DARK)], (0, 14, 64, 50)))
    return c.final()


# -- coins -------------------------------------------------------------------------

def draw_coin(c, cx, cy, r, shadow=True):
    """An old round coin with a square hole, lit from the upper left."""
    disc = c.mask().circle(cx, cy, r)
    if shadow:
        c.shadow(disc, dy=r * 0.06, blur=r * 0.06, alpha=0.4)
    c.paint(disc, GOLD_EDGE)
    rim = c.mask().circle(cx, cy, r * 0.95)
    c.paint(rim, Grad([(0, '#fff4b8'), (0.5, GOLD_MID), (1, '#b07514')], (cx - r, cy - r, cx + r, cy + r), angle=60))
    face = c.mask().circle(cx, cy, r * 0.78)
    c.paint(face.grown(r * 0.03), '#8a5a10', opacity=0.6)
    c.paint(face, Grad([(0, '#d89a22'), (0.55, '#f4c443'), (1, '#ffe27a')], (cx - r, cy - r, cx + r, cy + r),
                       angle=60))
    h = r * 0.36
    frame = c.mask().rect((cx - h, cy - h, cx + h, cy + h))
    c.paint(frame.grown(r * 0.03), '#8a5a10', opacity=0.55)
    c.paint(frame, Grad([(0, '#fff0a6'), (1, '#c98b1a')], (cx - h, cy - h, cx + h, cy + h), angle=60))
    hole = c.mask().rect((cx - h * 0.58, cy - h * 0.58, cx + h * 0.58, cy + h * 0.58))
    c.paint(hole.grown(r * 0.035), '#6a420a')
    # Glints on the rim.
    glint = c.mask().arc(cx, cy, r * 0.87, 200, 250, r * 0.07)
    c.paint(glint.blurred(r * 0.02), '#ffffff', opacity=0.85)
    c.erase(hole)
    return disc


def coin():
    c = UiCanvas(64, 64)
    draw_coin(c, 32, 31.5, 28.5)
    return c.final()


def _flat_coin(c, cx, cy, rx, ry, thick):
    """A coin lying flat, seen from above at an angle."""
    top = c.mask().ellipse(cx, cy, rx, ry)
    side = c.mask().ellipse(cx, cy + thick, rx, ry).rect((cx - rx, cy, cx + rx, cy + thick))
    whole = top.copy().add(side)
    c.paint(whole.grown(0.9), GOLD_EDGE)
    c.paint(side, Grad([(0, '#8f5c10'), (0.3, '#e3a82c'), (0.7, '#c78a1c'), (1, '#7d4f0d')],
                       (cx - rx, 0, cx + rx, 1), angle=0))
    c.paint(top, Grad([(0, '#fff0a6'), (0.6, GOLD_MID), (1, '#c88a1a')], (cx - rx, cy - ry, cx + rx, cy + ry),
                      angle=20))
    inner = c.mask().ellipse(cx, cy, rx * 0.76, ry * 0.76)
    c.paint(inner.copy().cut(inner.shrunk(0.7)), '#9a6512', opacity=0.7)
    hole = c.mask().poly([(cx - rx * 0.26, cy), (cx, cy - ry * 0.3), (cx + rx * 0.26, cy), (cx, cy + ry * 0.3)])
    c.paint(hole, '#6a420a')


def coins_sprite():
    """A small heap: four coins stacked and one standing in front."""
    c = UiCanvas(64, 64)
    base = c.mask().ellipse(25, 53, 19, 6)
    c.paint(base.blurred(2.0), '#000000', opacity=0.35)
    for i in range(4):
        _flat_coin(c, 24, 46 - i * 6.2, 17, 6.5, 4.5)
    draw_coin(c, 44, 40, 16)
    return c.final()


# -- stars -------------------------------------------------------------------------

def draw_star(c, cx, cy, r, full, outline=None):
    """A rounded five-pointed star; gold and faceted when full, grey when empty."""
    core = c.mask().poly(star_points(cx, cy, r * 0.9, r * 0.41))
    star = core.grown(r * 0.1)
    ow = outline if outline is not None else r * 0.085
    c.shadow(star, dy=r * 0.07, blur=r * 0.07, alpha=0.4)
    if full:
        c.paint(star.grown(ow), '#8f5206')
        c.paint(star, Grad([(0, '#fff6b0'), (0.45, '#ffcf2e'), (1, '#e8900e')], (cx, cy - r, cx, cy + r)))
        # Facets: the left half of every arm a little lighter, the right half a little darker.
        tips = star_points(cx, cy, r * 1.1, r * 0.45)
        for i in range(0, 10, 2):
            tip, left, right = tips[i], tips[(i - 1) % 10], tips[(i + 1) % 10]
            c.paint(c.mask().poly([(cx, cy), left, tip]).keep(star), '#ffffff', opacity=0.22)
            c.paint(c.mask().poly([(cx, cy), tip, right]).keep(star), '#8a4a00', opacity=0.12)
        gloss = c.mask().ellipse(cx - r * 0.15, cy - r * 0.35, r * 0.35, r * 0.2, rot=-20).keep(star)
        c.paint(gloss.blurred(r * 0.05), '#ffffff', opacity=0.6)
    else:
        c.paint(star.grown(ow), '#8d877c')
        c.paint(star, Grad([(0, '#e9e5dc'), (1, '#c3bdb1')], (cx, cy - r, cx, cy + r)))
        c.paint(star.shrunk(r * 0.16).outline(r * 0.05), '#a59f93', opacity=0.7)
    return star


def star_full():
    c = UiCanvas(64, 64)
    draw_star(c, 32, 33.5, 29, True)
    return c.final()


def star_empty():
    c = UiCanvas(64, 64)
    draw_star(c, 32, 33.5, 29, False)
    return c.final()


def rating(n):
    """The level button's rating strip: three small stars, the first n gold."""
    c = UiCanvas(56, 18)
    for i, cx in enumerate((10.5, 28, 45.5)):
        r = 8.6 if i == 1 else 7.9
        draw_star(c, cx, 9.3 if i == 1 else 9.8, r, i < n, outline=0.9)
    return c.final()


# -- level buttons -------------------------------------------------------------------

LEVEL = 60
_FACE = (8, 3, 56, 51)
_DEPTH = 5.0
_R = 7.5


def _tile_button(c, face_stops, rim_light, rim_dark, sides, outline):
    x0, y0, x1, y1 = _FACE
    sweep = c.mask()
    steps = int(_DEPTH * c.s)
    for i in range(steps + 1):
        t = i / c.s
        sweep.rrect((x0 - t, y0 + t, x1 - t, y1 + t), _R)
    c.shadow(sweep, dx=-0.5, dy=1.6, blur=1.5, alpha=0.45)
    left_l, left_d, bot_l, bot_d = sides
    c.paint(sweep, Grad([(0, bot_l), (1, bot_d)], (0, y1 - 4, LEVEL, y1 + _DEPTH)))
    left = sweep.copy().keep(c.mask().poly([(0, 0), (x1 - _DEPTH, y0), (x0, y1), (0, y1 + _DEPTH * 2)]))
    c.paint(left, Grad([(0, left_d), (1, left_l)], (x0 - _DEPTH, 0, x0 + 1, 1), angle=0))
    c.paint(sweep.outline(0.9), outline, opacity=0.8)
    face = c.mask().rrect(_FACE, _R)
    c.paint(face, Grad([(0, rim_light), (1, rim_dark)], _FACE, angle=60))
    inner = c.mask().rrect((x0 + 2, y0 + 2, x1 - 2, y1 - 2), _R - 2)
    c.paint(inner, Grad(face_stops, _FACE, angle=65))
    return face, inner


def level_open():
    """An ivory tile-shaped button; the game writes the level number in the middle."""
    c = UiCanvas(LEVEL, LEVEL)
    face, inner = _tile_button(c, [(0, '#fffcf3'), (0.6, IVORY_LIGHT), (1, IVORY)], '#ffffff', IVORY_DARK,
                               (BODY_LEFT_LIGHT, BODY_LEFT_DARK, BODY_BOTTOM_LIGHT, BODY_BOTTOM_DARK), BODY_OUTLINE)
    x0, y0, x1, y1 = _FACE
    frame = c.mask().rrect((x0 + 4.5, y0 + 4.5, x1 - 4.5, y1 - 4.5), _R - 3.5)
    c.paint(frame.copy().cut(frame.shrunk(1.1)), JADE_MID, opacity=0.55)
    return c.final()


def level_locked():
    """A muted stone tile with a small padlock (no number is drawn on it)."""
    c = UiCanvas(LEVEL, LEVEL)
    _tile_button(c, [(0, '#b3bab4'), (1, '#8f9891')], '#c9cfca', '#727b75',
                 ('#8d9690', '#5f6863', '#7b847e', '#4d5550'), '#26302b')
    lock = padlock(c, cx=32, top=14.5, w=17, h=13)
    c.shadow(lock, dy=0.8, blur=0.6, alpha=0.35)
    c.paint(lock.grown(1.0), '#3c4641', opacity=0.7)
    c.paint(lock, Grad([(0, '#f7f5ef'), (1, '#d6d9d4')], (0, 14, 60, 42)))
    return c.final()


# -- menu button art ----------------------------------------------------------------

def gift():
    """The earn-2000-coins button art: a jade gift box with a gold ribbon and coins."""
    c = UiCanvas(80, 80)
    box = c.mask().rrect((13, 39, 59, 71), 3)
    lid = c.mask().rrect((9, 29, 63, 41), 3)
    loops = c.mask()
    for sgn in (-1, 1):
        loops.ellipse(36 + sgn * 10, 20.5, 11, 6.8, rot=sgn * 26)
    knot = c.mask().circle(36, 26, 4.6)
    shape = box.copy().add(lid).add(loops).add(knot)
    c.shadow(shape, dy=2.0, blur=1.8, alpha=0.45)
    c.paint(shape.grown(1.4), '#0a2f21')
    c.paint(box, Grad([(0, JADE_LIGHT), (1, JADE_DARK)], (13, 39, 59, 71), angle=70))
    c.paint(lid, Grad([(0, '#6ad8ab'), (1, JADE_MID)], (9, 29, 63, 41)))
    c.paint(c.mask().rect((13, 41, 59, 44)), '#06301f', opacity=0.35)    # shade under the lid
    ribbon = c.mask().rect((31.5, 29, 40.5, 71))
    c.paint(ribbon, Grad([(0, '#fff0a0'), (0.5, GOLD_MID), (1, GOLD_DARK)], (31.5, 0, 40.5, 1), angle=0))
    holes = c.mask()
    for sgn in (-1, 1):
        holes.ellipse(36 + sgn * 10.5, 21, 5, 2.6, rot=sgn * 26)
    bow = loops.copy().cut(holes)
    c.paint(bow, Grad([(0, '#fff3b0'), (0.6, GOLD_MID), (1, GOLD_DARK)], (24, 13, 48, 28)))
    c.paint(knot, Grad([(0, '#fff3b0'), (1, '#c98b1a')], (31, 21, 41, 31)))
    # Coins spilling out at the lower right, and one in the air.
    draw_coin(c, 64, 63, 11.5)
    draw_coin(c, 52, 69.5, 9.5)
    draw_coin(c, 67, 22, 8.5)
    _sparkle(c, 56, 10, 4.5)
    _sparkle(c, 74, 38, 3.2)
    return c.final()


def _sparkle(c, cx, cy, r):
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        rr = r if i % 2 == 0 else r * 0.28
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    m = c.mask().poly(pts)
    c.paint(m.grown(0.7), '#7a4c0c', opacity=0.5)
    c.paint(m, '#fffbe0')


def daily():
    """The game-of-the-day button art: a tile-like calendar page with a red header and rings."""
    c = UiCanvas(80, 80)
    x0, y0, x1, y1 = 13, 10, 71, 71
    depth = 5.0
    sweep = c.mask()
    for i in range(int(depth * c.s) + 1):
        t = i / c.s
        sweep.rrect((x0 - t, y0 + t, x1 - t, y1 + t), 8)
    c.shadow(sweep, dy=2.0, blur=1.8, alpha=0.45)
    c.paint(sweep, Grad([(0, BODY_BOTTOM_LIGHT), (1, BODY_BOTTOM_DARK)], (0, y1 - 4, 80, y1 + depth)))
    c.paint(sweep.outline(0.9), BODY_OUTLINE, opacity=0.8)
    page = c.mask().rrect((x0, y0, x1, y1), 8)
    c.paint(page, Grad([(0, '#fffcf3'), (1, IVORY)], (x0, y0, x1, y1), angle=65))
    header = c.mask().rrect((x0, y0, x1, y0 + 17), 8).rect((x0, y0 + 9, x1, y0 + 17)).keep(page)
    c.paint(header, Grad([(0, '#ef5a4c'), (1, '#b3231d')], (0, y0, 1, y0 + 17)))
    c.paint(c.mask().rect((x0, y0 + 17, x1, y0 + 18.2)), '#7a1610', opacity=0.5)
    # Binder rings over the header's top edge.
    for rx in (28, 56):
        ring = c.mask().rrect((rx - 2.6, y0 - 5, rx + 2.6, y0 + 7), 2.6)
        c.paint(ring.grown(0.9), '#2d2a26')
        c.paint(ring, Grad([(0, '#f4f4f2'), (1, '#8f9597')], (rx - 2.6, 0, rx + 2.6, 1), angle=0))
        c.paint(c.mask().circle(rx, y0 + 9.5, 2.2), '#5a120d', opacity=0.8)
    # A faint grid of days with one picked out in gold.
    gx, gy, cell = x0 + 6, y0 + 23, 9.2
    for row in range(4):
        for col in range(5):
            bx, by = gx + col * cell, gy + row * cell
            sq = c.mask().rrect((bx, by, bx + cell - 2.4, by + cell - 2.4), 1.5)
            if (row, col) == (2, 3):
                c.paint(sq.grown(0.5), GOLD_EDGE, opacity=0.7)
                c.paint(sq, Grad([(0, GOLD_LIGHT), (1, GOLD_MID)], (bx, by, bx + cell, by + cell)))
            else:
                c.paint(sq, JADE_MID, opacity=0.22)
    return c.final()


def pieces():
    """name -> shipped picture."""
    return {
        'button': button(),
        'panel': panel(),
        'badge': badge(),
        'notification': notification(),
        'check': check(),
        'lock': lock_marker(),
        'coin': coin(),
        'coins_sprite': coins_sprite(),
        'star_full': star_full(),
        'star_empty': star_empty(),
        'stars0': rating(0),
        'starrating': rating(1),
        'stars2': rating(2),
        'stars3': rating(3),
        'level_locked': level_locked(),
        'level_open': level_open(),
        'gift': gift(),
        'daily': daily(),
    }

