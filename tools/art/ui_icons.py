"""The button icons: 64 x 64 units (shipped 128 x 128), 48 x 48 for the page arrows.

Most icons are a white glyph with a thin dark rim and a soft shadow, so they
read on the felt, on the white marble table and on the cream cards, and so a
colour tint of the picture colours the glyph. The pause panel's four toggles
are round buttons of their own (jade when on, grey and struck through when
off), and the hint bulb and the customize palette carry their own colours:
those sit alone on the table as the two big buttons of the game screen.
"""

import math

from PIL import Image

from ui_canvas import Grad, Mask, UiCanvas, rotate
from ui_palette import (GOLD_DARK, GOLD_LIGHT, INK, JADE_DARK, JADE_LIGHT, JADE_MID, RED, RIM_DARK,
                        WHITE_BOTTOM, WHITE_TOP)

ICON = 64
ARROW = 48


# -- finishing ------------------------------------------------------------------

def white_icon(c, glyph, rim=1.7, shadow=True):
    """White glyph, dark translucent rim, soft shadow."""
    outer = glyph.grown(rim)
    if shadow:
        c.shadow(outer, dy=1.6, blur=1.4, alpha=0.45)
    c.paint(outer, RIM_DARK, opacity=0.62)
    c.paint(glyph, Grad([(0, WHITE_TOP), (1, WHITE_BOTTOM)], _ink_box(glyph)))
    return c


def dark_icon(c, glyph):
    """Dark ink glyph with a faint light edge, for the cream cards."""
    c.shadow(glyph, dy=1.2, blur=1.0, alpha=0.25)
    c.paint(glyph.grown(1.0), '#fffaf0', opacity=0.55)
    c.paint(glyph, Grad([(0, '#4a443c'), (1, INK)], _ink_box(glyph)))
    return c


def _ink_box(mask):
    bb = mask.m.getbbox() or (0, 0, mask.c.size[0], mask.c.size[1])
    s = mask.s
    return (bb[0] / s, bb[1] / s, bb[2] / s, bb[3] / s)


def toggle_disc(c, glyph, on):
    """A round toggle: jade with a gold ring when on, warm grey with a red bar when off."""
    cx = cy = ICON / 2.0
    disc = c.mask().circle(cx, cy, 28.5)
    c.shadow(disc, dy=1.8, blur=1.6, alpha=0.4)
    if on:
        c.paint(disc, Grad([(0, GOLD_LIGHT), (1, GOLD_DARK)], (0, 3, ICON, 61)))
        inner = c.mask().circle(cx, cy, 25.5)
        c.paint(inner, Grad([(0, JADE_LIGHT), (0.55, JADE_MID), (1, JADE_DARK)], (0, 6, ICON, 58)))
    else:
        c.paint(disc, Grad([(0, '#e4ddd0'), (1, '#8f877a')], (0, 3, ICON, 61)))
        inner = c.mask().circle(cx, cy, 25.5)
        c.paint(inner, Grad([(0, '#b9b2a6'), (1, '#7c756b')], (0, 6, ICON, 58)))
    # A soft sheen on the upper half.
    sheen = c.mask().ellipse(cx, cy - 11, 19, 11).keep(inner)
    c.paint(sheen.blurred(1.5), '#ffffff', opacity=0.22)
    c.shadow(glyph, dy=1.2, blur=0.9, alpha=0.45)
    c.paint(glyph, Grad([(0, '#ffffff'), (1, '#e8efe9')], (0, 14, ICON, 50)))
    if not on:
        bar = c.mask().line([(15, 15), (49, 49)], 5.2)
        c.paint(bar.grown(1.6), '#ffffff')
        c.paint(bar, RED)
    return c


# -- glyphs (64 x 64 units) -------------------------------------------------------

def house(c):
    m = c.mask()
    m.rect((41, 11, 48, 26))                               # chimney
    m.rrect((15, 28, 49, 55), 3.5)                         # walls
    m.poly([(32, 6.5), (58.5, 30.5), (5.5, 30.5)])         # roof
    roof_edge = c.mask().line([(8, 30), (32, 9), (56, 30)], 6.5)
    m.add(roof_edge)
    m.rrect((27, 38, 37, 56), 3.5, fill=0)                 # door
    m.rect((15, 55, 49, 58), fill=0)
    return m


def pause_bars(c):
    return c.mask().rrect((16, 12, 27, 52), 3.5).rrect((37, 12, 48, 52), 3.5)


def close_cross(c):
    return c.mask().line([(17, 17), (47, 47)], 8.5).line([(47, 17), (17, 47)], 8.5)


def gear(c):
    cx = cy = 32.0
    m = c.mask().circle(cx, cy, 19)
    for k in range(8):
        tooth = [(-5.4, -16), (5.4, -16), (4.0, -26.5), (-4.0, -26.5)]
        pts = [(cx + x, cy + y) for x, y in tooth]
        m.poly(rotate(pts, cx, cy, k * 45 + 22.5))
    m = m.shrunk(1.0).grown(1.0)   # round the tooth corners a little
    m.circle(cx, cy, 8, fill=0)
    return m


def speech_bubble(c):
    m = c.mask().rrect((7, 11, 57, 45), 13)
    m.poly([(15, 40), (31, 43), (10, 56)])
    for x in (21, 32, 43):
        m.circle(x, 28, 3.6, fill=0)
    return m


def gift_box(c):
    m = c.mask()
    m.rrect((9, 25, 55, 34), 2.5)          # lid
    m.rrect((13, 35, 51, 57), 2.5)         # box
    m.rect((29.5, 24, 34.5, 58), fill=0)   # ribbon gap
    m.rect((9, 33.6, 55, 35.4), fill=0)    # lid seam
    # Bow: two loops with holes.
    for sgn in (-1, 1):
        loop = c.mask().ellipse(32 + sgn * 9, 17, 9.5, 6, rot=sgn * 28)
        loop.ellipse(32 + sgn * 9.5, 17.5, 4.2, 2.2, rot=sgn * 28, fill=0)
        m.add(loop)
    m.circle(32, 21.5, 3.8)
    return m


def share_nodes(c):
    m = c.mask()
    a, b, d = (45, 15), (18, 32), (45, 49)
    m.line([a, b, d], 4.2, caps=False)
    for x, y in (a, b, d):
        m.circle(x, y, 8)
    return m


def play_triangle(c):
    tri = c.mask().poly([(22, 15), (49, 32), (22, 49)])
    return tri.grown(4.0)


def next_arrow(c):
    m = c.mask()
    m.rrect((9, 26, 38, 38), 3)
    head = c.mask().poly([(34, 16), (52, 32), (34, 48)]).grown(3.0)
    m.add(head)
    return m


def restart_arrow(c):
    cx, cy, r = 32.0, 33.5, 16.0
    m = c.mask().arc(cx, cy, r, 2, 262, 7.0)
    end = math.radians(268)
    px, py = cx + r * math.cos(end), cy + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)       # clockwise tangent
    nx, ny = math.cos(end), math.sin(end)        # outward normal
    tip = (px + tx * 13, py + ty * 13)
    b1 = (px + nx * 10.5 - tx * 1, py + ny * 10.5 - ty * 1)
    b2 = (px - nx * 10.5 - tx * 1, py - ny * 10.5 - ty * 1)
    m.add(c.mask().poly([tip, b1, b2]).grown(1.6))
    return m


def padlock(c, cx=32.0, top=8.0, w=36.0, h=27.0, keyhole=True):
    """A padlock whose shackle starts at `top`; body w x h below it."""
    m = c.mask()
    sr = w * 0.31
    scy = top + sr + 1.5
    sw = w * 0.17
    m.arc(cx, scy, sr, 180, 360, sw, caps=False)
    m.line([(cx - sr, scy), (cx - sr, scy + 8)], sw, caps=False)
    m.line([(cx + sr, scy), (cx + sr, scy + 8)], sw, caps=False)
    by = scy + 4
    m.rrect((cx - w / 2, by, cx + w / 2, by + h), w * 0.16)
    if keyhole:
        kx, ky = cx, by + h * 0.42
        m.circle(kx, ky, w * 0.1, fill=0)
        m.poly([(kx - w * 0.05, ky), (kx + w * 0.05, ky), (kx + w * 0.075, ky + h * 0.36),
                (kx - w * 0.075, ky + h * 0.36)], fill=0)
    return m


def speaker(c, dx=0.0):
    m = c.mask()
    m.rrect((12 + dx, 25, 23 + dx, 39), 2)
    m.poly([(20 + dx, 25.5), (33 + dx, 15), (33 + dx, 49), (20 + dx, 38.5)])
    return m.shrunk(0.6).grown(0.6)


def speaker_waves(c):
    m = speaker(c, dx=-1)
    m.arc(33, 32, 8.5, -48, 48, 4.0)
    m.arc(33, 32, 16, -50, 50, 4.0)
    return m


def magnifier(c, plus=True):
    m = c.mask()
    cx, cy, r = 28.0, 28.0, 13.5
    m.ring(cx, cy, r, 5.2)
    m.line([(cx + 11, cy + 11), (49, 49)], 8.0)
    if plus:
        m.line([(cx - 6.5, cy), (cx + 6.5, cy)], 3.8)
        m.line([(cx, cy - 6.5), (cx, cy + 6.5)], 3.8)
    return m


def scale_mask(c, mask, factor, cx=32.0, cy=32.0):
    """The mask scaled about (cx, cy) units (used to fit a glyph into a toggle disc)."""
    s = c.s
    big = mask.m.resize((int(c.size[0] * factor), int(c.size[1] * factor)), Image.BICUBIC)
    out = c.empty()
    out.paste(big, (int(cx * s - cx * s * factor), int(cy * s - cy * s * factor)))
    return Mask(c, out)


# -- own-colour icons -------------------------------------------------------------

def hint_bulb():
    c = UiCanvas(ICON, ICON)
    glass = c.mask().circle(32, 25, 17.5)
    glass.poly([(22, 34), (42, 34), (39.5, 44), (24.5, 44)])
    glass = glass.shrunk(1.2).grown(1.2)
    base = c.mask().rrect((23.5, 43.5, 40.5, 48.5), 2).rrect((24.5, 48, 39.5, 53), 2)
    base.rrect((28, 52, 36, 57.5), 3)
    whole = glass.copy().add(base)
    # Rays behind the bulb.
    rays = c.mask()
    for a in (-150, -115, -90, -65, -30, 180, 0):
        ra = math.radians(a)
        rays.line([(32 + 22 * math.cos(ra), 25 + 22 * math.sin(ra)),
                   (32 + 28 * math.cos(ra), 25 + 28 * math.sin(ra))], 3.6)
    c.shadow(rays.copy().add(whole).grown(1.5), dy=1.6, blur=1.4, alpha=0.4)
    c.paint(rays.grown(1.4), RIM_DARK, opacity=0.55)
    c.paint(rays, '#fff3a6')
    c.paint(whole.grown(1.6), '#3d2a0c', opacity=0.9)
    c.paint(glass, Grad([(0, '#fffbd6'), (0.45, '#ffe25a'), (1, '#f2a91c')], (12, 8, 52, 44), angle=70))
    # Glow in the middle and a highlight.
    c.paint(c.mask().circle(32, 27, 9).blurred(3.0), '#ffffff', opacity=0.55)
    c.paint(c.mask().arc(32, 25, 12.5, 200, 250, 3.2), '#ffffff', opacity=0.9)
    c.paint(base, Grad([(0, '#eef1f3'), (0.5, '#aeb6bd'), (1, '#6d757c')], (23, 0, 41, 0), angle=0))
    grooves = c.mask().rect((24, 47.6, 40, 48.6)).rect((25, 52.2, 39, 53.2))
    c.paint(grooves, '#4f565c', opacity=0.7)
    return c.final()


def customize_palette():
    c = UiCanvas(ICON, ICON)
    board = c.mask().ellipse(29, 33, 24, 19.5, rot=-12)
    board.circle(47, 41, 7.5, fill=0)         # the notch
    board.circle(37.5, 40, 4.0, fill=0)       # thumb hole
    board = board.shrunk(0.8).grown(0.8)
    handle = c.mask().line([(58, 5), (38, 30)], 5.0)
    ferrule = c.mask().line([(40.5, 26.5), (36.5, 31.5)], 6.4, caps=False)
    tip = c.mask().ellipse(33.5, 35.5, 3.6, 6.8, rot=38)
    brush = handle.copy().add(ferrule).add(tip)
    c.shadow(board.copy().add(brush).grown(1.5), dy=1.8, blur=1.5, alpha=0.42)
    c.paint(board.grown(1.6), '#3b2610', opacity=0.9)
    c.paint(board, Grad([(0, '#fff5dc'), (0.6, '#f0d9a8'), (1, '#c9a46a')], (5, 12, 53, 54), angle=70))
    blobs = [((16, 30), 5.2, '#d8342c'), ((24, 20.5), 5.0, '#f2b81e'), ((36.5, 19), 5.0, '#2b7fd0'),
             ((14.5, 42), 5.0, '#1f9a6a'), ((25, 45.5), 4.6, '#8a4cc2')]
    for (x, y), r, col in blobs:
        blob = c.mask().circle(x, y, r)
        c.paint(blob.grown(0.9), '#3b2610', opacity=0.45)
        c.paint(blob, col)
        c.paint(c.mask().circle(x - r * 0.3, y - r * 0.35, r * 0.35), '#ffffff', opacity=0.55)
    c.paint(brush.grown(1.5), '#2e1d0c', opacity=0.9)
    c.paint(handle, Grad([(0, '#e07a3a'), (1, '#9c4418')], (36, 5, 60, 31), angle=0))
    c.paint(ferrule, Grad([(0, '#f2f4f5'), (1, '#8d959c')], (35, 25, 42, 33), angle=0))
    c.paint(tip, '#1f9a6a')
    c.paint(c.mask().ellipse(32.8, 34.5, 1.2, 3.5, rot=38), '#7fe0b4', opacity=0.8)
    return c.final()


# -- the set ------------------------------------------------------------------------

def _white(glyph_fn, size=ICON):
    c = UiCanvas(size, size)
    return white_icon(c, glyph_fn(c)).final()


def _toggle(glyph_fn, on, factor=0.8):
    c = UiCanvas(ICON, ICON)
    g = scale_mask(c, glyph_fn(c), factor)
    return toggle_disc(c, g, on).final()


def home_dark():
    c = UiCanvas(ICON, ICON)
    return dark_icon(c, house(c)).final()


def arrow_glyph(c, direction, bar):
    """A chunky arrow in a 48-unit box; direction +1 right, -1 left; bar draws the end stop."""
    def x(v):
        return v if direction > 0 else ARROW - v
    m = c.mask()
    shaft_end = 27 if bar else 30
    m.line([(x(8), 24), (x(shaft_end), 24)], 8.5)
    head_tip = 35 if bar else 41
    head = c.mask().poly([(x(head_tip - 15), 10), (x(head_tip), 24), (x(head_tip - 15), 38)]).grown(2.6)
    m.add(head)
    if bar:
        x0, x1 = sorted((x(37.5), x(44.5)))
        m.rrect((x0, 9, x1, 39), 2.5)
    return m


def arrow(direction, bar):
    c = UiCanvas(ARROW, ARROW)
    return white_icon(c, arrow_glyph(c, direction, bar), rim=1.5).final()


def icons():
    """name -> shipped picture."""
    return {
        'icon_home': _white(house),
        'icon_home_dark': home_dark(),
        'icon_pause': _white(pause_bars),
        'icon_hint': hint_bulb(),
        'icon_customize': customize_palette(),
        'icon_sound': _toggle(speaker_waves, True),
        'icon_nosound': _toggle(lambda c: speaker(c, dx=5), False),
        'icon_zoom': _toggle(lambda c: magnifier(c, plus=True), True, 0.78),
        'icon_nozoom': _toggle(lambda c: magnifier(c, plus=False), False, 0.78),
        'icon_restart': _white(restart_arrow),
        'icon_next': _white(next_arrow),
        'icon_close': _white(close_cross),
        'icon_settings': _white(gear),
        'icon_messages': _white(speech_bubble),
        'icon_gift': _white(gift_box),
        'icon_share': _white(share_nodes),
        'icon_play': _white(play_triangle),
        'icon_lock': _white(lambda c: padlock(c, top=7, w=38, h=29)),
        'arrow_left': arrow(-1, False),
        'arrow_right': arrow(1, False),
        'arrow_end': arrow(1, True),
        'arrow_begin': arrow(-1, True),
    }
