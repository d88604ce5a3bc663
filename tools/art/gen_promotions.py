#!/usr/bin/python3
"""Draws the desktop build's house promotions into data/promotions/.

For each build (portrait/, landscape/): card_1 (the other build), card_2 (the board of the day),
card_3 (the tile styles), each a full-screen card that the interstitial shows and the rewarded
video plays one after another, and banner, the strip at the foot of the game screen. They are
made from the shipped tile, table and UI pictures (run gen_tiles.py and gen_ui.py first), which
this tool only reads. Every run writes the same files. Run with Debian's /usr/bin/python3.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import drawing  # noqa: E402
import promo_cards  # noqa: E402
from gen_ui import save_png  # noqa: E402


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    default_data = os.path.normpath(os.path.join(here, '..', '..', 'data'))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--data', default=default_data,
                    help='data folder: reads tiles/, backgrounds/ and ui/, writes promotions/ (default: %(default)s)')
    ap.add_argument('--out', help='write the pictures here instead of <data>/promotions')
    args = ap.parse_args(argv)
    try:
        drawing.check_fonts()
    except drawing.MissingFont as e:
        print('gen_promotions: %s' % e, file=sys.stderr)
        return 1
    for need in (('ui', 'logo.png'), ('ui', 'logo_dunmere.png'), ('ui', 'coin.png'), ('ui', 'icon_customize.png'),
                 ('backgrounds', 'green.png'), ('tiles', 'body.png')):
        if not os.path.isfile(os.path.join(args.data, *need)):
            print('gen_promotions: missing %s (run gen_tiles.py and gen_ui.py first)' % os.path.join(*need),
                  file=sys.stderr)
            return 1
    out_dir = args.out or os.path.join(args.data, 'promotions')
    pics = promo_cards.promotions(args.data)
    for name, img in pics.items():
        save_png(img, os.path.join(out_dir, name + '.png'))
    print('gen_promotions: %d pictures written to %s' % (len(pics), out_dir))
    return 0


if __name__ == '__main__':
    sys.exit(main())
