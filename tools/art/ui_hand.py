"""The menu's hint hand: a cartoon hand pointing up and to the left, and its shadow.

The hand is drawn upright, part by part (each part over its own dark outline,
so the parts stay apart where they overlap), then turned so the finger points
up-left. The shadow is the same silhouette, dark and soft, on a canvas of the
same size so the game can simply offset it.
"""

from PIL import Image

from ui_canvas import Grad, Mask, UiCanvas

W, H = 64, 80
TILT = 24.0     # degrees anticlockwise from upright

SKIN = [(0, '#ffe3c4'), (0.55, '#ffd0a6'), (1, '#eeae7c')]
OUTLINE = '#5a3218'
OUTLINE_W = 1.9


def _parts(c):
    """The hand's parts, back to front, as (mask, paint) pairs; upright, finger tip near the top."""
    finger = c.mask().rrect((25, 6, 37.5, 46), 6.2)
    curled = [c.mask().rrect((33, 33 + 8.3 * i, 51.5 - 1.2 * i, 42.5 + 8.3 * i), 4.6) for i in range(3)]
    palm = c.mask().rrect((19, 36, 50, 66), 10)
    thumb = c.mask().ellipse(26.5, 50, 10.5, 6.2, rot=-38)
    cuff = c.mask().rrect((18, 63, 51, 76), 3.5)
    skin = Grad(SKIN, (18, 6, 52, 66), angle=70)
    cuff_paint = Grad([(0, '#4cc394'), (1, '#0e5a40')], (18, 63, 51, 76))
    return [(finger, skin), (palm, skin)] + [(m, skin) for m in curled] + [(thumb, skin), (cuff, cuff_paint)]


def _upright():
    c = UiCanvas(W, H)
    parts = _parts(c)
    for m, paint in parts:
        c.paint(m.grown(OUTLINE_W), OUTLINE)
        c.paint(m, paint)
    # Nail, knuckle crease and a gold band on the cuff.
    c.paint(c.mask().rrect((27.6, 8.5, 34.9, 16.5), 3.4), '#ffeee6', opacity=0.9)
    c.paint(c.mask().line([(27.5, 30), (34.5, 30)], 1.0), OUTLINE, opacity=0.5)
    c.paint(c.mask().rect((18, 66.5, 51, 69)), '#f2bf3a')
    c.paint(c.mask().ellipse(28.3, 27, 1.4, 8).blurred(0.6).keep(parts[0][0]), '#ffffff', opacity=0.5)
    silhouette = c.empty()
    for m, _ in parts:
        silhouette = Mask(c, silhouette).add(m.grown(OUTLINE_W)).m
    return c, silhouette


def _turn(img, resample=Image.BICUBIC):
    return img.rotate(TILT, resample=resample, center=(img.width * 0.5, img.height * 0.55))


def hand_pictures():
    c, silhouette = _upright()
    c.img = _turn(c.img)
    hand = c.final()

    s = UiCanvas(W, H)
    sil = Mask(s, _turn(silhouette))
    s.paint(sil.blurred(1.6), '#000000', opacity=0.55)
    return {'hand': hand, 'hand_shadow': s.final()}
