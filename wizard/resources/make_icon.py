#!/usr/bin/env python3
"""Draws the installer's program icon (16, 32 and 48 pixels) and writes it as an .ico file.

Usage: make_icon.py OUTPUT.ico
The drawing matches the pages' pictures: a blue disc with a light ring and a drafting
square with its diagonal.
"""
import math
import struct
import sys


def pixel(size, x, y):
    """BGRA of one pixel of the icon at the given size."""
    centre = (size - 1) / 2
    radius = size * 0.47
    distance = math.hypot(x - centre, y - centre)
    alpha = max(0.0, min(1.0, radius - distance + 0.5))
    if alpha == 0:
        return (0, 0, 0, 0)
    blue, green, red = 166, 84, 0
    ring = abs(distance - size * 0.30)
    if ring < max(1.0, size / 24):
        blue, green, red = 255, 245, 235
    half = size * 0.22
    inside = abs(x - centre) <= half and abs(y - centre) <= half
    edge = inside and (abs(abs(x - centre) - half) < 0.75 or abs(abs(y - centre) - half) < 0.75)
    diagonal = inside and abs((x - centre) + (y - centre)) < 0.75
    if edge or diagonal:
        blue, green, red = 60, 200, 255
    return (blue, green, red, int(alpha * 255))


def image(size):
    """One icon image: BITMAPINFOHEADER, bottom-up 32-bit pixels, AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in reversed(range(size)):
        rows.append(b"".join(bytes(pixel(size, x, y)) for x in range(size)))
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)
    return header + b"".join(rows) + mask


def main():
    sizes = (16, 32, 48)
    images = [image(size) for size in sizes]
    offset = 6 + 16 * len(sizes)
    directory = b""
    for size, data in zip(sizes, images):
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(sys.argv[1], "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(sizes)) + directory + b"".join(images))


if __name__ == "__main__":
    main()
