#!/usr/bin/python3
"""Draws the game's UI pictures into data/ui/.

Buttons, cards and badges (for tinting and nine-slicing), the button icons,
stars, coins, markers, level buttons, the hint hand and its shadow, the two
logos, the tile style and table previews of the customize panel, the menu's
gift and daily-board art, and a review sheet (contact.png).

Sizes are given in display units (about one pixel on a 360 x 640 screen);
every picture ships at two pixels per unit. Drawing is done four times larger
again and shrunk with LANCZOS. Everything comes from vector shapes, the
installed Noto fonts, and, for the logo and the previews, the shipped tile and
table pictures (data/tiles, data/backgrounds), which this tool only reads.
Every run writes the same files. Run with Debian's /usr/bin/python3 (python3-pil).
"""

import argparse
import os
import sys

# Keep the source tree free of __pycache__ folders.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import drawing  # noqa: E402
import ui_contact  # noqa: E402
import ui_hand  # noqa: E402
import ui_icons  # noqa: E402
import ui_logo  # noqa: E402
import ui_pieces  # noqa: E402
import ui_previews  # noqa: E402


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Fully transparent pixels carry no colour, so equal pictures give equal files.
    if img.mode == 'RGBA':
        clear = img.getchannel('A').point(lambda v: 255 if v == 0 else 0)
        img = img.copy()
        img.paste((0, 0, 0, 0), mask=clear)
    img.save(path, 'PNG', optimize=True)


def missing_inputs(data):
    """The shipped pictures the previews and logos are made from, where absent."""
    need = [os.path.join(data, 'tiles', 'body.png')]
    for style, faces in ui_previews.FACES.items():
        need += [os.path.join(data, 'tiles', style, '%d.png' % f) for f in set(faces) | {0}]
    need += [os.path.join(data, 'tiles', 'classic', '%d.png' % f) for f in ui_logo.TILE_FACES]
    need += [os.path.join(data, 'backgrounds', n + '.png') for n in ui_previews.BACKGROUNDS]
    return [p for p in need if not os.path.isfile(p)]


def render_all(data):
    tiles_dir = os.path.join(data, 'tiles')
    bg_dir = os.path.join(data, 'backgrounds')
    pics = {}
    pics.update(ui_pieces.pieces())
    pics.update(ui_icons.icons())
    pics.update(ui_hand.hand_pictures())
    pics.update(ui_logo.logos(tiles_dir))
    pics.update(ui_previews.previews(tiles_dir, bg_dir))
    return pics


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    default_data = os.path.normpath(os.path.join(here, '..', '..', 'data'))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--data', default=default_data,
                    help='data folder: reads tiles/ and backgrounds/, writes ui/ (default: %(default)s)')
    ap.add_argument('--out', help='write the pictures here instead of <data>/ui')
    ap.add_argument('--only', action='append', metavar='NAME',
                    help='write only this picture (repeatable, name without .png); skips the review sheet')
    ap.add_argument('--no-contact', action='store_true', help='skip the review sheet contact.png')
    ap.add_argument('--list', action='store_true', help='print the name and pixel size of every picture, and stop')
    args = ap.parse_args(argv)

    try:
        drawing.check_fonts()
    except drawing.MissingFont as e:
        print('gen_ui: %s' % e, file=sys.stderr)
        return 1
    missing = missing_inputs(args.data)
    if missing:
        print('gen_ui: missing input pictures (run tools/art/gen_tiles.py first): %s' % ', '.join(missing[:5]),
              file=sys.stderr)
        return 1

    pics = render_all(args.data)
    if args.list:
        for name, img in pics.items():
            print('%s.png %dx%d' % (name, img.width, img.height))
        return 0
    if args.only:
        unknown = [n for n in args.only if n not in pics]
        if unknown:
            print('gen_ui: unknown picture(s): %s' % ', '.join(unknown), file=sys.stderr)
            return 2

    out_dir = args.out or os.path.join(args.data, 'ui')
    for name, img in pics.items():
        if args.only and name not in args.only:
            continue
        save_png(img, os.path.join(out_dir, name + '.png'))
    if not args.only and not args.no_contact:
        felt = os.path.join(args.data, 'backgrounds', 'green.png')
        sheet = ui_contact.sheet(pics, Image.open(felt), pics['panel'])
        save_png(sheet, os.path.join(out_dir, 'contact.png'))
    print('gen_ui: %d pictures written to %s' % (len(args.only or pics), out_dir))
    return 0


if __name__ == '__main__':
    sys.exit(main())
