"""Table textures shown behind the board (512 x 512, stretched over the view).

All of them are calm and mid-to-low in contrast so the tiles stand out.
"""

import math
import random

from PIL import Image, ImageChops, ImageFilter

from drawing import gradient, rgb
from surfaces import value_noise

SIZE = 512


def _tint(noise, dark, light):
    """Maps a grey noise image onto the range dark..light."""
    d, l = rgb(dark), rgb(light)
    lut = []
    for ch in range(3):
        lut += [int(d[ch] + (l[ch] - d[ch]) * v / 255) for v in range(256)]
    return noise.convert('RGB').point(lut)


def _vignette(img, strength):
    # Darker towards the corners: radial ramp, squared for a soft centre.
    ramp = Image.radial_gradient('L').resize((SIZE, SIZE), Image.BILINEAR)
    ramp = ramp.point(lambda v: int(255 * min(1.0, (v / 180.0)) ** 2 * strength))
    black = Image.new('RGB', (SIZE, SIZE), (0, 0, 0))
    return Image.composite(black, img, ramp)


def _grain(seed, amount):
    rng = random.Random(seed)
    n = Image.frombytes('L', (SIZE, SIZE), rng.randbytes(SIZE * SIZE))
    return n.filter(ImageFilter.GaussianBlur(0.6)).point(lambda v: int(128 + (v - 128) * amount))


def felt(dark, light, seed):
    def make():
        clouds = value_noise((SIZE, SIZE), 128, seed, octaves=3)
        clouds = clouds.point(lambda v: int(128 + (v - 128) * 0.6))
        mixed = ImageChops.blend(clouds, _grain(seed + 1, 1.6), 0.45)
        img = _tint(mixed, dark, light)
        return _vignette(img, 0.55)
    return make


def _streaks(seed):
    """Fine grain: noise cells long along the planks and thin across them."""
    rng = random.Random(seed)
    cw, ch = SIZE // 48 + 2, SIZE // 2
    small = Image.frombytes('L', (cw, ch), rng.randbytes(cw * ch))
    return small.resize((cw * 48, SIZE), Image.BICUBIC).crop((0, 0, SIZE, SIZE))


def wood():
    rng = random.Random(21)
    warp = value_noise((SIZE, SIZE), 128, 23, octaves=2).load()
    img = Image.new('RGB', (SIZE, SIZE))
    px = img.load()
    planks = 4
    ph = SIZE // planks
    offsets = [rng.uniform(0, 1000) for _ in range(planks)]
    tones = [rng.uniform(0.9, 1.05) for _ in range(planks)]
    knots = [(rng.uniform(0, SIZE), rng.uniform(20, ph - 20), rng.uniform(8, 14)) for _ in range(planks)]
    base = (150, 96, 56)
    for y in range(SIZE):
        p = y // ph
        yy = y % ph
        off = offsets[p]
        kx, ky, kr = knots[p]
        for x in range(SIZE):
            # Long rings, warped by smooth noise; a knot bends the rings round it.
            dx, dy = x - kx, yy - ky
            knot = kr * kr * 5 / (dx * dx * 0.25 + dy * dy * 4 + kr * kr)
            v = (yy * 0.16 + 2.2 * math.sin(x * 0.006 + off) + (warp[x, y] - 128) * 0.05 + knot)
            ring = (0.5 + 0.5 * math.sin(v * 1.7)) ** 4
            t = tones[p] * (0.84 + 0.16 * (1 - ring))
            if yy < 2:
                t *= 0.5   # the gap between planks
            elif yy < 4:
                t *= 0.85
            px[x, y] = (int(base[0] * t), int(base[1] * t), int(base[2] * t))
    streaks = _streaks(22).point(lambda v: 200 + v * 55 // 255)
    img = ImageChops.multiply(img, Image.merge('RGB', [streaks] * 3))
    return _vignette(img, 0.4)


def marble():
    n = value_noise((SIZE, SIZE), 160, 31, octaves=4)
    fine = n.point(lambda v: 255 if abs(v - 128) < 2 else 0).filter(ImageFilter.GaussianBlur(1.2))
    broad = n.point(lambda v: 255 if abs(v - 128) < 9 else 0).filter(ImageFilter.GaussianBlur(7))
    base = _tint(value_noise((SIZE, SIZE), 200, 33, octaves=2).point(lambda v: int(128 + (v - 128) * 0.5)),
                 '#dcdee3', '#f7f7f9')
    grey = Image.new('RGB', (SIZE, SIZE), (160, 166, 178))
    img = Image.composite(grey, base, broad.point(lambda v: v // 7))
    img = Image.composite(grey, img, fine.point(lambda v: v * 2 // 5))
    return _vignette(img, 0.16)


def blue():
    img = felt('#0c2f5c', '#2a5c96', 41)()
    sheen = gradient((SIZE, SIZE), [(0, (255, 255, 255, 30)), (0.6, (255, 255, 255, 0)), (1, (0, 0, 0, 0))], 110)
    out = img.convert('RGBA')
    out.alpha_composite(sheen)
    return out.convert('RGB')


def editor_blue():
    """The editor's backdrop: a drafting-table blue, lighter in the middle where the grid lies."""
    img = felt('#0e2a4e', '#245089', 57)()
    glow = Image.radial_gradient('L').resize((SIZE, SIZE), Image.BILINEAR).point(lambda v: int(max(0, 150 - v) * 0.22))
    light = Image.new('RGB', (SIZE, SIZE), (120, 170, 225))
    return Image.composite(light, img, glow)


BACKGROUNDS = {
    'green': felt('#0d4a26', '#2b7a45', 11),
    'red': felt('#4f0c12', '#8f2430', 13),
    'wood': wood,
    'blue': blue,
    'white': marble,
    'editor_blue': editor_blue,
}
