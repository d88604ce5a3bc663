"""The tile block seen from above: top surface plus its thickness.

The picture is 132 x 180. The top surface is the 116 x 164 rectangle at the top
right (x 16..132, y 0..164); the face picture is drawn over it. The block's
thickness shows along the left and bottom, because a tile one floor up sits up
and to the right of the one below, so the lower-left edge reads as depth.
"""

from PIL import Image, ImageChops, ImageDraw

from drawing import FACE_H, FACE_W, Canvas, erode, gradient, rgb
from surfaces import RADIUS

DEPTH = 16
BODY_W, BODY_H = FACE_W + DEPTH, FACE_H + DEPTH


def _swept(c, depth_from, depth_to):
    """Mask of the top rectangle moved down-left by every depth in depth_from..depth_to (units)."""
    mask = c.new_mask()
    d = ImageDraw.Draw(mask)
    for i in range(int(depth_from * c.s), int(depth_to * c.s) + 1):
        t = i / c.s
        d.rounded_rectangle(c.box((DEPTH - t, t, BODY_W - t, FACE_H + t)), radius=RADIUS * c.s, fill=255)
    return mask


def make_body():
    c = Canvas(BODY_W, BODY_H)
    s = c.s
    sweep = _swept(c, 0, DEPTH)
    top = _swept(c, 0, 0)

    # The left side is lit a little, the bottom side faces away from the light.
    left = gradient(c.img.size, [(0, '#b9a47a'), (DEPTH / BODY_W, '#efe2c2'), (1, '#efe2c2')], angle_deg=0)
    bottom = gradient(c.img.size, [(0, '#d8c7a0'), (FACE_H / BODY_H, '#d8c7a0'), (1, '#8f7a52')], angle_deg=90)
    # Pixels with x + y >= 180 (the line through the lower-left corners) belong to the bottom side.
    diag = c.new_mask()
    ImageDraw.Draw(diag).polygon(c.pts([(BODY_W, BODY_H - BODY_W), (BODY_W, BODY_H), (0, BODY_H)]), fill=255)
    c.fill_mask(sweep, Image.composite(bottom, left, diag))

    # The outer part of the thickness is a darker layer, like the back of a real tile,
    # with a thin seam where the two layers meet.
    split = DEPTH * 0.55
    near = _swept(c, 0, split)
    c.fill_mask(ImageChops.subtract(sweep, near), (120, 92, 50, 255), opacity=0.35)
    seam = ImageChops.subtract(ImageChops.subtract(near, erode(near, 0.8 * s)), top)
    c.fill_mask(seam, (110, 85, 45, 255), opacity=0.6)

    # The top rim under the face (the face covers it).
    c.fill_mask(top, rgb('#f4ecd6'))
    # Thin dark outline round the whole block.
    outline = ImageChops.subtract(sweep, erode(sweep, 1.1 * s))
    c.fill_mask(outline, (60, 45, 25, 255), opacity=0.85)
    return c.final()
