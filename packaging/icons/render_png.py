#!/usr/bin/env python3
"""Remakes packaging/icons/png/: each program's SVG icon drawn at the sizes the programs carry,
for desktops whose Qt cannot draw SVG. Draws with librsvg and cairo (Debian's librsvg2-2 and
libcairo2), which the desktop's own icon rendering uses too.

Cairo's PNG writer predicts each row from its neighbours (PNG's row filters), which a reader
undoes byte by byte. Every program reads all its sizes as it starts, so the rows are written
again unfiltered: the same pixels, in smaller files for these flat pictures, read with less work.

    python3 packaging/icons/render_png.py
"""
import ctypes
import pathlib
import struct
import zlib

SIZES = (16, 32, 48, 64, 128)
PROGRAMS = ("quadcheck", "rowsort", "sumtable")
DESIGNED = 48  # the SVGs are drawn on a 48 x 48 view box
CAIRO_FORMAT_ARGB32 = 0

rsvg = ctypes.CDLL("librsvg-2.so.2")
cairo = ctypes.CDLL("libcairo.so.2")
rsvg.rsvg_handle_new_from_file.restype = ctypes.c_void_p
rsvg.rsvg_handle_new_from_file.argtypes = (ctypes.c_char_p, ctypes.c_void_p)
rsvg.rsvg_handle_render_cairo.argtypes = (ctypes.c_void_p, ctypes.c_void_p)
cairo.cairo_image_surface_create.restype = ctypes.c_void_p
cairo.cairo_image_surface_create.argtypes = (ctypes.c_int, ctypes.c_int, ctypes.c_int)
cairo.cairo_create.restype = ctypes.c_void_p
cairo.cairo_create.argtypes = (ctypes.c_void_p,)
cairo.cairo_scale.argtypes = (ctypes.c_void_p, ctypes.c_double, ctypes.c_double)
cairo.cairo_surface_write_to_png.argtypes = (ctypes.c_void_p, ctypes.c_char_p)
cairo.cairo_destroy.argtypes = (ctypes.c_void_p,)
cairo.cairo_surface_destroy.argtypes = (ctypes.c_void_p,)



def png_chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        yield kind, data[at + 8 : at + 8 + length]
        at += 12 + length


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def write_unfiltered(path):
    """Rewrites the 8-bit RGBA PNG at path with every row unfiltered, and no other chunks."""
    data = path.read_bytes()
    chunks = list(png_chunks(data))
    header = next(body for kind, body in chunks if kind == b"IHDR")
    width, height, depth, colour = struct.unpack(">IIBB", header[:10])
    if (depth, colour) != (8, 6):
        raise SystemExit(f"{path}: not 8-bit RGBA")
    packed = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * 4
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind, row = packed[start], bytearray(packed[start + 1 : start + 1 + stride])
        for x in range(stride):
            a = row[x - 4] if x >= 4 else 0
            b = previous[x]
            c = previous[x - 4] if x >= 4 else 0
            row[x] = (row[x] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        rows.append(b"\0" + row)
        previous = row
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + png_chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
        + png_chunk(b"IEND", b"")
    )


icons = pathlib.Path(__file__).resolve().parent
for program in PROGRAMS:
    handle = rsvg.rsvg_handle_new_from_file(str(icons / f"{program}.svg").encode(), None)
    if not handle:
        raise SystemExit(f"cannot read {program}.svg")
    for size in SIZES:
        surface = cairo.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size)
        context = cairo.cairo_create(surface)
        cairo.cairo_scale(context, size / DESIGNED, size / DESIGNED)
        if not rsvg.rsvg_handle_render_cairo(handle, context):
            raise SystemExit(f"cannot draw {program}.svg")
        out = icons / "png" / f"{program}-{size}.png"
        if cairo.cairo_surface_write_to_png(surface, str(out).encode()) != 0:
            raise SystemExit(f"cannot write {out}")
        write_unfiltered(out)
        cairo.cairo_destroy(context)
        cairo.cairo_surface_destroy(surface)
