"""Writes pictures in the QOI format ("Quite OK Image", qoiformat.org), which the game decodes several
times faster than PNG. Pillow in Debian 12 reads no QOI and writes none, so the few lines of the format
are here. Lossless: the game gets the same pixels as from a PNG of the picture."""

import struct

_END = b'\x00' * 7 + b'\x01'


def encode(img):
    """The QOI bytes of a Pillow picture, as RGBA (4 channels, sRGB)."""
    rgba = img.convert('RGBA')
    width, height = rgba.size
    data = rgba.tobytes()
    out = bytearray(b'qoif' + struct.pack('>IIBB', width, height, 4, 0))
    index = [(0, 0, 0, 0)] * 64
    prev = (0, 0, 0, 255)
    run = 0
    count = width * height
    for i in range(count):
        px = (data[4 * i], data[4 * i + 1], data[4 * i + 2], data[4 * i + 3])
        if px == prev:
            run += 1
            if run == 62 or i == count - 1:
                out.append(0xc0 | (run - 1))
                run = 0
            continue
        if run:
            out.append(0xc0 | (run - 1))
            run = 0
        h = (px[0] * 3 + px[1] * 5 + px[2] * 7 + px[3] * 11) % 64
        if index[h] == px:
            out.append(h)
        else:
            index[h] = px
            if px[3] == prev[3]:
                dr = (px[0] - prev[0] + 128) % 256 - 128
                dg = (px[1] - prev[1] + 128) % 256 - 128
                db = (px[2] - prev[2] + 128) % 256 - 128
                dr_dg, db_dg = dr - dg, db - dg
                if -2 <= dr <= 1 and -2 <= dg <= 1 and -2 <= db <= 1:
                    out.append(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2))
                elif -32 <= dg <= 31 and -8 <= dr_dg <= 7 and -8 <= db_dg <= 7:
                    out += bytes((0x80 | (dg + 32), (dr_dg + 8) << 4 | (db_dg + 8)))
                else:
                    out += bytes((0xfe, px[0], px[1], px[2]))
            else:
                out += bytes((0xff,) + px)
        prev = px
    out += _END
    return bytes(out)


def save(img, path):
    with open(path, 'wb') as f:
        f.write(encode(img))
