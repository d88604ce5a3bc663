"""Egypt style: hieroglyphs on papyrus, grouped in six colour bands of seven.

  0-6   people and gods (red)       7-13  body parts (orange)
  14-20 mammals (green)             21-27 birds and a feather (blue)
  28-34 reptiles, fish, insects, plants (teal)
  35-41 sky, land, house and symbols (purple)

Signs come from Noto Sans Egyptian Hieroglyphs; its outlines are thin, so
they are thickened to read at board size.
"""

from drawing import FACE_H, FACE_W, shade

GROUPS = [
    ('#b3261e', [(0x13000, 'seated man'), (0x13010, 'kneeling man'), (0x13020, 'man praising'),
                 (0x13040, 'mummy on a bier'), (0x13050, 'seated woman'), (0x13062, 'jackal-headed god'),
                 (0x1306B, 'god with a feather')]),
    ('#c05f00', [(0x13076, 'head'), (0x13079, 'eye'), (0x13080, 'eye of Horus'), (0x13088, 'ear'),
                 (0x1308F, 'mouth with teeth'), (0x130BB, 'walking legs'), (0x130C0, 'leg')]),
    ('#2e7d32', [(0x130D2, 'bull'), (0x130D7, 'calf'), (0x130E0, 'seated jackal'), (0x130ED, 'lying lion'),
                 (0x130F0, 'elephant'), (0x130F2, 'oryx'), (0x130F9, 'hare')]),
    ('#1f4fa0', [(0x1313F, 'vulture'), (0x13184, 'feather'), (0x13146, 'falcon on a perch'), (0x13153, 'owl'),
                 (0x13171, 'quail chick'), (0x13177, 'duck'), (0x13180, 'ibis head')]),
    ('#00796b', [(0x13188, 'lizard'), (0x13191, 'viper'), (0x13193, 'cobra'), (0x1319B, 'fish'),
                 (0x131A3, 'scarab'), (0x131BC, 'lotus'), (0x131C0, 'papyrus clump')]),
    ('#6a2c91', [(0x131F3, 'sun'), (0x131FC, 'star'), (0x13209, 'hills'), (0x13216, 'water'),
                 (0x13250, 'house'), (0x132BD, 'djed pillar'), (0x132F9, 'ankh')]),
]

SIGNS = [(colour, cp) for colour, signs in GROUPS for cp, _ in signs]
NAMES = ['%s (U+%X)' % (name, cp) for _, signs in GROUPS for cp, name in signs]


def band(c, y0, y1, colour):
    c.rect((6, y0, FACE_W - 6, y1), fill=colour)
    # A frieze of small blocks, as on painted walls.
    for k in range(7):
        x = 10 + k * 14.3
        c.rect((x, y0 + 2.2, x + 7, y1 - 2.2), fill=shade(colour, 1.55))


def draw(c, face):
    colour, cp = SIGNS[face]
    band(c, 7, 17, colour)
    band(c, FACE_H - 17, FACE_H - 7, colour)
    c.text(chr(cp), 'egypt', FACE_W / 2, FACE_H / 2, shade(colour, 0.62), fit=(96, 118), stroke=1.7)
