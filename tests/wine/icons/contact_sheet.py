#!/usr/bin/python3
"""Writes every bitmap of QlxIcons.dll, enlarged, into one PNG for a person to look at.

usage: contact_sheet.py QlxIcons.dll out.png

Icons appear in resource directory order, 20 to a row, composited over white so that
the graded-alpha icons show their transparent background and shadow.
"""
import os
import struct
import sys
import zlib

from qlxicons_resources import PackedDib, RT_BITMAP, entries_of_type, languages_of, open_library

SCALE = 3
GAP = 4
COLUMNS = 20
CELL = 16 * SCALE + GAP
WHITE = (255, 255, 255)


def over_white(pixel):
    r, g, b, a = pixel
    return tuple((c * a + 255 * (255 - a)) // 255 for c in (r, g, b))


def png_chunk(kind, payload):
    return (struct.pack(">I", len(payload)) + kind + payload
            + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
                  + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def main(dll_path, png_path):
    pe = open_library(dll_path)
    dibs = [PackedDib(languages_of(pe, entry)[0][1]) for entry in entries_of_type(pe, RT_BITMAP)]
    if not dibs:
        sys.exit(f"{dll_path}: no bitmaps")
    lines = (len(dibs) + COLUMNS - 1) // COLUMNS
    sheet = [[WHITE] * (COLUMNS * CELL + GAP) for _ in range(lines * CELL + GAP)]
    for index, dib in enumerate(dibs):
        left = GAP + (index % COLUMNS) * CELL
        top = GAP + (index // COLUMNS) * CELL
        for y, row in enumerate(dib.rows_rgba()):
            for x, pixel in enumerate(row):
                colour = over_white(pixel)
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        sheet[top + y * SCALE + dy][left + x * SCALE + dx] = colour
    os.makedirs(os.path.dirname(os.path.abspath(png_path)), exist_ok=True)
    write_png(png_path, sheet)
    print(f"{len(dibs)} bitmaps -> {png_path}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
