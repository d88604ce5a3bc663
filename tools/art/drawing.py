"""Supersampled drawing helpers shared by every tile style.

Everything is drawn in "face units" (a tile face is 116 x 164 units, one unit
is one pixel of the shipped picture) on a canvas SCALE times larger, and shrunk
with LANCZOS at the end, which gives clean anti-aliased edges without any
anti-aliasing support in ImageDraw itself.
"""

import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SCALE = 4
FACE_W, FACE_H = 116, 164

_NOTO = '/usr/share/fonts/truetype/noto/'
_NOTO_CJK = '/usr/share/fonts/opentype/noto/'

# Every font the art uses: all of them ship with Debian's fonts-noto-core,
# fonts-noto-cjk and fonts-noto-extra (tools/install-deps).
FONT_FILES = {
    'cjk_serif': (_NOTO_CJK + 'NotoSerifCJK-Bold.ttc', 3),   # Traditional Chinese face
    'cjk_sans': (_NOTO_CJK + 'NotoSansCJK-Bold.ttc', 3),
    'sans_black': (_NOTO + 'NotoSans-Black.ttf', 0),
    'sans_bold': (_NOTO + 'NotoSans-Bold.ttf', 0),
    'sans_cond': (_NOTO + 'NotoSans-CondensedBlack.ttf', 0),
    'serif_black': (_NOTO + 'NotoSerif-Black.ttf', 0),
    'serif_bold': (_NOTO + 'NotoSerif-Bold.ttf', 0),
    'symbols': (_NOTO + 'NotoSansSymbols-Bold.ttf', 0),
    'symbols2': (_NOTO + 'NotoSansSymbols2-Regular.ttf', 0),
    'egypt': (_NOTO + 'NotoSansEgyptianHieroglyphs-Regular.ttf', 0),
    'maya': (_NOTO + 'NotoSansMayanNumerals-Regular.ttf', 0),
}

_font_cache = {}


class MissingFont(RuntimeError):
    pass


def font(key, px):
    """The font `key` at `px` canvas pixels."""
    px = max(1, int(round(px)))
    cached = _font_cache.get((key, px))
    if cached is None:
        path, index = FONT_FILES[key]
        if not os.path.exists(path):
            raise MissingFont('font file %s is missing (run tools/install-deps)' % path)
        cached = ImageFont.truetype(path, px, index=index)
        _font_cache[(key, px)] = cached
    return cached


def check_fonts():
    for key in FONT_FILES:
        font(key, 10)


def rgb(colour):
    """'#rrggbb' or an (r, g, b[, a]) tuple as an RGBA tuple."""
    if isinstance(colour, str):
        c = colour.lstrip('#')
        return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), 255)
    if len(colour) == 3:
        return tuple(colour) + (255,)
    return tuple(colour)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1, towards white) colour."""
    c = rgb(colour)
    if factor <= 1:
        return (int(c[0] * factor), int(c[1] * factor), int(c[2] * factor), c[3])
    return mix(c, '#ffffff', min(1.0, factor - 1))


def gradient(size, stops, angle_deg=90):
    """RGBA image filled with a linear gradient.

    `stops` is a list of (position 0..1, colour); the angle is measured from
    the x axis, 90 meaning top to bottom.
    """
    w, h = size
    # A 1-pixel-wide ramp, stretched and rotated, is much faster than per-pixel work.
    n = 256
    ramp = Image.new('RGBA', (n, 1))
    px = ramp.load()
    stops = [(p, rgb(c)) for p, c in stops]
    for i in range(n):
        t = i / (n - 1)
        for k in range(len(stops) - 1):
            p0, c0 = stops[k]
            p1, c1 = stops[k + 1]
            if t <= p1 or k == len(stops) - 2:
                u = 0.0 if p1 == p0 else min(1.0, max(0.0, (t - p0) / (p1 - p0)))
                px[i, 0] = mix(c0, c1, u)
                break
    # The ramp spans exactly the picture's extent along the gradient direction.
    a = math.radians(angle_deg)
    extent = max(2, int(math.ceil(abs(w * math.cos(a)) + abs(h * math.sin(a)))))
    diag = int(math.ceil(math.hypot(w, h))) + 4
    band = Image.new('RGBA', (diag, diag), px[0, 0])
    band.paste(Image.new('RGBA', ((diag - extent) // 2 + 1, diag), px[n - 1, 0]), (diag - (diag - extent) // 2 - 1, 0))
    band.paste(ramp.resize((extent, diag), Image.BILINEAR), ((diag - extent) // 2, 0))
    band = band.rotate(-angle_deg, resample=Image.BICUBIC, expand=False)
    left = (diag - w) // 2
    top = (diag - h) // 2
    return band.crop((left, top, left + w, top + h))


class Canvas:
    """An RGBA picture drawn in face units at SCALE times the final size."""

    def __init__(self, w=FACE_W, h=FACE_H, scale=SCALE):
        self.w, self.h, self.s = w, h, scale
        self.img = Image.new('RGBA', (w * scale, h * scale), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    # -- coordinates -------------------------------------------------------
    def p(self, v):
        return v * self.s

    def pts(self, points):
        return [(x * self.s, y * self.s) for x, y in points]

    def box(self, b):
        return [b[0] * self.s, b[1] * self.s, b[2] * self.s - 1, b[3] * self.s - 1]

    def new_mask(self):
        return Image.new('L', self.img.size, 0)

    # -- compositing -------------------------------------------------------
    def fill_mask(self, mask, paint, opacity=1.0):
        """Paints a colour or an RGBA image through an 'L' mask."""
        if not isinstance(paint, Image.Image):
            paint = Image.new('RGBA', self.img.size, rgb(paint))
        if opacity < 1.0 or paint.getchannel('A').getextrema() != (255, 255):
            alpha = ImageChops.multiply(mask, paint.getchannel('A'))
            if opacity < 1.0:
                alpha = alpha.point(lambda v: int(v * opacity))
        else:
            alpha = mask
        layer = paint.copy()
        layer.putalpha(alpha)
        self.img.alpha_composite(layer)

    def layer(self):
        """A blank canvas of the same size to draw a group on."""
        return Canvas(self.w, self.h, self.s)

    def paste(self, other, opacity=1.0):
        src = other.img
        if opacity < 1.0:
            src = src.copy()
            src.putalpha(src.getchannel('A').point(lambda v: int(v * opacity)))
        self.img.alpha_composite(src)

    def shadow(self, mask, dx=1.2, dy=1.6, blur=1.5, colour=(0, 0, 0, 110)):
        """Soft drop shadow of a shape mask, drawn before the shape itself."""
        off = ImageChops.offset(mask, int(dx * self.s), int(dy * self.s))
        off = off.filter(ImageFilter.GaussianBlur(blur * self.s))
        c = rgb(colour)
        self.fill_mask(off.point(lambda v: v * c[3] // 255), c[:3] + (255,))

    # -- shapes ------------------------------------------------------------
    def rrect(self, b, r, fill=None, outline=None, width=0):
        self.draw.rounded_rectangle(self.box(b), radius=r * self.s, fill=_c(fill),
                                    outline=_c(outline), width=int(width * self.s))

    def rect(self, b, fill=None, outline=None, width=0):
        self.draw.rectangle(self.box(b), fill=_c(fill), outline=_c(outline), width=int(width * self.s))

    def ellipse(self, cx, cy, rx, ry=None, fill=None, outline=None, width=0):
        ry = rx if ry is None else ry
        self.draw.ellipse([(cx - rx) * self.s, (cy - ry) * self.s, (cx + rx) * self.s, (cy + ry) * self.s],
                          fill=_c(fill), outline=_c(outline), width=int(width * self.s))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def polygon(self, points, fill=None, outline=None, width=0):
        if fill is not None:
            self.draw.polygon(self.pts(points), fill=_c(fill))
        if outline is not None and width > 0:
            self.line(list(points) + [points[0]], outline, width)

    def line(self, points, fill, width, round_caps=True):
        pts = self.pts(points)
        w = int(round(width * self.s))
        self.draw.line(pts, fill=_c(fill), width=w, joint='curve')
        if round_caps and w > 2:
            r = w / 2.0
            for x, y in (pts[0], pts[-1]):
                self.draw.ellipse([x - r, y - r, x + r, y + r], fill=_c(fill))

    def arc(self, cx, cy, r, start, end, fill, width):
        """Arc of a circle, angles in degrees clockwise from +x, with round caps."""
        steps = max(8, int(abs(end - start) / 4))
        pts = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        self.line(pts, fill, width)

    # -- text --------------------------------------------------------------
    def text_mask(self, text, font_key, cx, cy, size=None, fit=None, stroke=0.0):
        """'L' mask of a glyph run centred by its ink on (cx, cy).

        Either `size` (em in units) or `fit` (width, height in units: the ink is
        scaled to fit) is given. `stroke` thickens thin glyphs by that many units.
        """
        s = self.s
        sw = int(round(stroke * s))
        if size is None:
            ink = _ink(text, font_key, 200 * s, 0)
            fw, fh = fit
            fw -= 2 * stroke
            fh -= 2 * stroke
            size = 200 * min(fw * s / ink.width, fh * s / ink.height)
        ink = _ink(text, font_key, size * s, sw)
        mask = self.new_mask()
        mask.paste(ink, (int(round(cx * s - ink.width / 2.0)), int(round(cy * s - ink.height / 2.0))))
        return mask

    def text(self, text, font_key, cx, cy, fill, size=None, fit=None, stroke=0.0, outline=None,
             outline_width=0.0, shadow=None):
        mask = self.text_mask(text, font_key, cx, cy, size=size, fit=fit, stroke=stroke)
        if shadow:
            self.shadow(mask, *shadow)
        if outline is not None and outline_width > 0:
            self.fill_mask(dilate(mask, outline_width * self.s), outline)
        self.fill_mask(mask, fill)
        return mask

    # -- finishing ---------------------------------------------------------
    def final(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def _ink(text, font_key, px, stroke_px):
    """The glyph run rendered at px, cropped to its ink."""
    f = font(font_key, px)
    l, t, r, b = f.getbbox(text, anchor='ls', stroke_width=stroke_px)
    pad = 4 + stroke_px
    img = Image.new('L', (int(r - l) + 2 * pad, int(b - t) + 2 * pad), 0)
    ImageDraw.Draw(img).text((pad - l, pad - t), text, font=f, fill=255, anchor='ls',
                             stroke_width=stroke_px, stroke_fill=255)
    bb = img.getbbox()
    return img.crop(bb) if bb else img


def _c(colour):
    return None if colour is None else rgb(colour)


def dilate(mask, px):
    """Grows a mask by about px canvas pixels (a round-ish max filter)."""
    px = int(round(px))
    out = mask
    while px > 0:
        step = min(px, 3)
        out = out.filter(ImageFilter.MaxFilter(2 * step + 1))
        px -= step
    return out


def erode(mask, px):
    px = int(round(px))
    out = mask
    while px > 0:
        step = min(px, 3)
        out = out.filter(ImageFilter.MinFilter(2 * step + 1))
        px -= step
    return out


def star_points(cx, cy, r_out, r_in=None, n=5, rot=-90):
    r_in = r_out * 0.4 if r_in is None else r_in
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_polygon(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def rotate_points(points, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]
