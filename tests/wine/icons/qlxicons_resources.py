"""Reads QlxIcons.dll's resources back with pefile, for its checks and its contact sheet."""
import struct

import pefile

RT_BITMAP = 2
RT_VERSION = 16
RT_MANIFEST = 24
LANG_EN_US = 1033


def open_library(path):
    return pefile.PE(path)


def resource_types(pe):
    return [entry.id for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries]


def entries_of_type(pe, type_id):
    """Name or id entries of one resource type, in directory order."""
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == type_id:
            return entry.directory.entries
    return []


def entry_key(entry):
    return str(entry.name) if entry.name is not None else entry.id


def languages_of(pe, entry):
    """(language id, data) for each language of one named or numbered resource."""
    return [(lang.id, pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size))
            for lang in entry.directory.entries]


class PackedDib:
    """A BITMAPINFOHEADER and the pixel rows after it, as RT_BITMAP stores them."""

    HEADER = struct.Struct("<IiiHHIIiiII")

    def __init__(self, data):
        (self.header_size, self.width, self.height, self.planes, self.bits_per_pixel,
         self.compression, self.size_image, _, _, self.colours_used,
         self.colours_important) = self.HEADER.unpack_from(data)
        self.data = data

    def stride(self):
        return (self.width * self.bits_per_pixel + 31) // 32 * 4

    def expected_size(self):
        return self.header_size + self.stride() * abs(self.height)

    def rows_rgba(self):
        """Pixel rows top first as lists of (r, g, b, a); 24-bit pixels are opaque."""
        step = self.bits_per_pixel // 8
        rows = []
        for stored in range(abs(self.height)):
            start = self.header_size + stored * self.stride()
            row = []
            for x in range(self.width):
                b, g, r = self.data[start + x * step:start + x * step + 3]
                a = self.data[start + x * step + 3] if step == 4 else 255
                row.append((r, g, b, a))
            rows.append(row)
        return rows[::-1] if self.height > 0 else rows

    def alphas(self):
        return {pixel[3] for row in self.rows_rgba() for pixel in row}
