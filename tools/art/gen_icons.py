#!/usr/bin/python3
"""Draws the programs' desktop icons into data/icons/<size>/{tesselane,dunmere}.png, the sizes of
the hicolor icon theme (16 to 512 pixels), from the shipped tile pictures (run gen_tiles.py first),
which this tool only reads. Every run writes the same files. Run with Debian's /usr/bin/python3.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import app_icons  # noqa: E402
from gen_ui import save_png  # noqa: E402


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    default_data = os.path.normpath(os.path.join(here, '..', '..', 'data'))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--data', default=default_data,
                    help='data folder: reads tiles/, writes icons/ (default: %(default)s)')
    ap.add_argument('--out', help='write the icons here instead of <data>/icons')
    args = ap.parse_args(argv)
    if not os.path.isfile(os.path.join(args.data, 'tiles', 'body.png')):
        print('gen_icons: missing tiles/body.png (run gen_tiles.py first)', file=sys.stderr)
        return 1
    out_dir = args.out or os.path.join(args.data, 'icons')
    pics = app_icons.icons(args.data)
    for name, img in pics.items():
        save_png(img, os.path.join(out_dir, name + '.png'))
    print('gen_icons: %d icons written to %s' % (len(pics), out_dir))
    return 0


if __name__ == '__main__':
    sys.exit(main())
