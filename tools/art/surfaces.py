"""The top surface of a tile: each style's material, with a bevelled rim.

A surface is drawn on a fresh Canvas before the symbol. The rim is lighter at
the top and left and darker at the bottom and right, so the face reads as a
slightly domed block lit from the upper left, like the body's side edges.
"""

import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

from drawing import FACE_H, FACE_W, Canvas, gradient, rgb, shade

RADIUS = 11
RIM = 3.0


def value_noise(size, cell, seed, octaves=3):
    """Smooth deterministic noise, stretched to the full 0..255 range.

    Random cells blown up bicubically, one layer per octave (each half the
    cell size and of smaller weight), blended as a weighted mean.
    """
    w, h = size
    rng = random.Random(seed)
    out = None
    weight_sum = 0.0
    for o in range(octaves):
        c = max(2, cell >> o)
        cw, ch = w // c + 3, h // c + 3
        small = Image.frombytes('L', (cw, ch), rng.randbytes(cw * ch))
        big = small.resize((cw * c, ch * c), Image.BICUBIC).crop((c, c, c + w, c + h))
        weight = 1.0 / (o + 1)
        weight_sum += weight
        out = big if out is None else Image.blend(out, big, weight / weight_sum)
    return ImageOps.autocontrast(out, cutoff=0.5)


def _surface_masks(c):
    full = c.new_mask()
    d = ImageDraw.Draw(full)
    d.rounded_rectangle(c.box((0, 0, FACE_W, FACE_H)), radius=RADIUS * c.s, fill=255)
    light = c.new_mask()
    ImageDraw.Draw(light).rounded_rectangle(c.box((0, 0, FACE_W - 1.6, FACE_H - 1.6)),
                                            radius=RADIUS * c.s, fill=255)
    inner = c.new_mask()
    ImageDraw.Draw(inner).rounded_rectangle(c.box((RIM, RIM, FACE_W - RIM, FACE_H - RIM)),
                                            radius=(RADIUS - RIM) * c.s, fill=255)
    return full, ImageChops.multiply(full, light), inner


def surface(stops, angle=70, rim_light=None, rim_dark=None, texture=None, frame=None):
    """A Canvas holding the bare top surface.

    stops/angle: the main gradient; rim_light/rim_dark: bevel colours (derived
    from the gradient when omitted); texture(canvas, inner_mask): extra
    material detail; frame: (inset, colour, width) thin decorative line.
    """
    c = Canvas()
    full, light, inner = _surface_masks(c)
    first = rgb(stops[0][1])
    last = rgb(stops[-1][1])
    c.fill_mask(full, rim_dark or shade(last, 0.72))
    c.fill_mask(light, rim_light or shade(first, 1.35))
    c.fill_mask(inner, gradient(c.img.size, stops, angle))
    if texture is not None:
        texture(c, inner)
    # Soft inner shading along the lower right edge gives the face some volume.
    edge = ImageChops.subtract(inner, ImageChops.offset(inner, -int(2.5 * c.s), -int(2.5 * c.s)))
    edge = edge.filter(ImageFilter.GaussianBlur(2 * c.s))
    c.fill_mask(ImageChops.multiply(edge, inner).point(lambda v: v // 3), (0, 0, 0, 255))
    if frame is not None:
        inset, colour, width = frame
        c.rrect((inset, inset, FACE_W - inset, FACE_H - inset), RADIUS - inset / 2.5,
                outline=colour, width=width)
    return c


def _jade_veins(c, inner):
    n = value_noise(c.img.size, 96, seed=7)
    veins = n.point(lambda v: 255 if abs(v - 128) < 5 else 0).filter(ImageFilter.GaussianBlur(2.5 * c.s))
    c.fill_mask(ImageChops.multiply(veins, inner), (190, 255, 215, 255), opacity=0.35)
    clouds = value_noise(c.img.size, 160, seed=11, octaves=2)
    c.fill_mask(ImageChops.multiply(clouds.point(lambda v: max(0, v - 120)), inner), (10, 60, 35, 255), opacity=0.5)


def _gold_sheen(c, inner):
    # A diagonal glossy band, as on polished metal.
    band = gradient(c.img.size, [(0, (255, 255, 255, 0)), (0.38, (255, 255, 255, 0)),
                                 (0.46, (255, 250, 220, 150)), (0.54, (255, 255, 255, 0)),
                                 (1, (255, 255, 255, 0))], 55)
    c.fill_mask(inner, band)


def _fibres(seed, colour, opacity):
    def tex(c, inner):
        rng = random.Random(seed)
        m = c.new_mask()
        d = ImageDraw.Draw(m)
        for _ in range(70):
            y = rng.uniform(0, c.img.size[1])
            x0 = rng.uniform(-50, c.img.size[0])
            d.line([(x0, y), (x0 + rng.uniform(60, 300), y + rng.uniform(-3, 3))], fill=rng.randint(90, 255),
                   width=rng.randint(2, 5))
        m = m.filter(ImageFilter.GaussianBlur(1.2 * c.s))
        c.fill_mask(ImageChops.multiply(m, inner), colour, opacity)
    return tex


def _marble(seed, colour, opacity):
    def tex(c, inner):
        n = value_noise(c.img.size, 120, seed=seed)
        veins = n.point(lambda v: 255 if abs(v - 128) < 4 else 0).filter(ImageFilter.GaussianBlur(1.5 * c.s))
        c.fill_mask(ImageChops.multiply(veins, inner), colour, opacity)
    return tex


# Each style's material. The faces are multiplied by 0.5 grey on blocked tiles,
# so every surface stays light (or, for jade, its symbols do).
MATERIALS = {
    'classic': lambda: surface([(0, '#fffdf4'), (0.55, '#f6efdc'), (1, '#e9dfc4')], 70),
    'gold': lambda: surface([(0, '#fff6c8'), (0.3, '#f3d577'), (0.62, '#e0b445'), (0.85, '#f4d67e'),
                             (1, '#c8962e')], 62, rim_light='#fff8d8', rim_dark='#9c6f1c', texture=_gold_sheen),
    'emerald': lambda: surface([(0, '#46c68b'), (0.5, '#239664'), (1, '#127047')], 70,
                               rim_light='#8ee6b9', rim_dark='#0a4a2d', texture=_jade_veins),
    'numbers': lambda: surface([(0, '#ffffff'), (1, '#e8edf3')], 80, rim_light='#ffffff', rim_dark='#aab4c0'),
    'egypt': lambda: surface([(0, '#f8ebc4'), (1, '#e4cb8e')], 75, rim_light='#fff6dc', rim_dark='#b08a48',
                             texture=_fibres(3, (150, 110, 50, 255), 0.18)),
    'maya': lambda: surface([(0, '#eee8d8'), (1, '#d3c8ab')], 75, rim_light='#fbf8ef', rim_dark='#9c8f70',
                            texture=_marble(5, (120, 110, 90, 255), 0.25)),
    'usa': lambda: surface([(0, '#ffffff'), (1, '#eef0f6')], 75, rim_light='#ffffff', rim_dark='#9aa3b8',
                           frame=(5.5, '#1c3a7a', 1.2)),
    'casino': lambda: surface([(0, '#ffffff'), (1, '#f1efe8')], 75, rim_light='#ffffff', rim_dark='#a09a8a',
                              frame=(6, '#b8963a', 1.3)),
    'pirates': lambda: surface([(0, '#f3e2b5'), (0.6, '#e8d09a'), (1, '#d6b676')], 70, rim_light='#fff1cc',
                               rim_dark='#8a6a32', texture=_fibres(9, (120, 80, 30, 255), 0.22)),
    'emoji': lambda: surface([(0, '#ffffff'), (1, '#eef2fb')], 80, rim_light='#ffffff', rim_dark='#a8b0c8'),
    'flags': lambda: surface([(0, '#fbfbfb'), (1, '#e6e8ea')], 80, rim_light='#ffffff', rim_dark='#9ea4aa'),
}


def new_face(style):
    return MATERIALS[style]()
