#!/usr/bin/python3
"""Draws every tile picture and table background of the game.

Writes, under the data folder:
  tiles/body.png                  the tile block (132 x 180, top surface at x 16..132, y 0..164)
  tiles/<style>/<face>.png        the 42 face pictures of each style (116 x 164)
  tiles/<style>/faces.qoi         the same 42 faces in one picture, the one the game screen reads
  tiles/contact_<style>.png       review sheets at board size (and contact_numbers_grey.png)
  backgrounds/<name>.png          the five table textures (512 x 512)

Everything is drawn from vector shapes and the installed Noto fonts; the output
is the same on every run. Run with Debian's /usr/bin/python3 (python3-pil).
"""

import argparse
import os
import sys

# Keep the source tree free of __pycache__ folders.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import body  # noqa: E402
import contact  # noqa: E402
import drawing  # noqa: E402
import qoi  # noqa: E402
import styles  # noqa: E402
import surfaces  # noqa: E402

FACES = 42

# The faces picture: 7 columns by 6 rows of cells, face n in column n % 7 and row n / 7 from the top; a cell is
# the 116 x 164 face with a 2-pixel border repeating its edge pixels (scenes/tile_pictures.h reads the same).
ATLAS_COLUMNS, ATLAS_ROWS, ATLAS_BORDER = 7, 6, 2


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, 'PNG', optimize=True)


def atlas(faces):
    """The faces in one picture, each with its edge pixels repeated around it."""
    from PIL import Image
    b = ATLAS_BORDER
    fw, fh = faces[0].size
    cw, ch = fw + 2 * b, fh + 2 * b
    sheet = Image.new('RGBA', (ATLAS_COLUMNS * cw, ATLAS_ROWS * ch), (0, 0, 0, 0))
    for n, face in enumerate(faces):
        cell = Image.new('RGBA', (cw, ch), (0, 0, 0, 0))
        cell.paste(face, (b, b))
        cell.paste(face.crop((0, 0, 1, fh)).resize((b, fh), Image.NEAREST), (0, b))
        cell.paste(face.crop((fw - 1, 0, fw, fh)).resize((b, fh), Image.NEAREST), (b + fw, b))
        cell.paste(cell.crop((0, b, cw, b + 1)).resize((cw, b), Image.NEAREST), (0, 0))
        cell.paste(cell.crop((0, b + fh - 1, cw, b + fh)).resize((cw, b), Image.NEAREST), (0, b + fh))
        sheet.paste(cell, ((n % ATLAS_COLUMNS) * cw, (n // ATLAS_COLUMNS) * ch))
    return sheet


def render_style(name):
    draw_face = styles.STYLES[name]
    faces = []
    for face in range(FACES):
        c = surfaces.new_face(name)
        draw_face(c, face)
        faces.append(c.final())
    return faces


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    default_data = os.path.normpath(os.path.join(here, '..', '..', 'data'))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--data', default=default_data, help='data folder to write into (default: %(default)s)')
    ap.add_argument('--style', action='append', choices=sorted(styles.STYLES),
                    help='only this tile style (repeatable); default: all styles, the body and the backgrounds')
    ap.add_argument('--no-contact', action='store_true', help='skip the review contact sheets')
    ap.add_argument('--list', action='store_true', help='print what every face of every style shows, and stop')
    args = ap.parse_args(argv)

    if args.list:
        for name in styles.STYLES:
            for face, label in enumerate(styles.NAMES[name]):
                print('%s %d %s' % (name, face, label))
        return 0

    try:
        drawing.check_fonts()
    except drawing.MissingFont as e:
        print('gen_tiles: %s' % e, file=sys.stderr)
        return 1

    tiles_dir = os.path.join(args.data, 'tiles')
    tile_body = body.make_body()
    only = args.style
    if not only:
        save_png(tile_body, os.path.join(tiles_dir, 'body.png'))
        bg_dir = os.path.join(args.data, 'backgrounds')
        for bg_name, make in backgrounds.BACKGROUNDS.items():
            save_png(make(), os.path.join(bg_dir, bg_name + '.png'))
    felt = backgrounds.BACKGROUNDS['green']()

    for name in (only or list(styles.STYLES)):
        faces = render_style(name)
        for face, img in enumerate(faces):
            save_png(img, os.path.join(tiles_dir, name, '%d.png' % face))
        qoi.save(atlas(faces), os.path.join(tiles_dir, name, 'faces.qoi'))
        if not args.no_contact:
            sheet = contact.sheet(tile_body, faces, felt, name)
            save_png(sheet.convert('RGB'), os.path.join(tiles_dir, 'contact_%s.png' % name))
            if name == 'numbers':
                save_png(contact.desaturated(sheet), os.path.join(tiles_dir, 'contact_numbers_grey.png'))
        print('gen_tiles: %s done' % name)
    return 0


if __name__ == '__main__':
    sys.exit(main())
