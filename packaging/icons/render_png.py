#!/usr/bin/env python3
"""Remakes packaging/icons/png/: each program's SVG icon drawn at the sizes the programs carry,
for desktops whose Qt cannot draw SVG. Draws with librsvg and cairo (Debian's librsvg2-2 and
libcairo2), which the desktop's own icon rendering uses too.

Cairo's PNG writer predicts each row from its neighbours (PNG's row filters), which a reader
undoes byte by byte. Every program reads all its sizes as it starts, so optipng (Debian's
optipng) stores the rows again unfiltered, keeping 8-bit RGBA: the same pixels, in smaller files
for these flat pictures, read with less work.

    python3 packaging/icons/render_png.py
"""
import ctypes
import pathlib
import subprocess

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
        subprocess.run(["optipng", "-quiet", "-f0", "-nc", "-nb", "-strip", "all", str(out)],
                       check=True)
        cairo.cairo_destroy(context)
        cairo.cairo_surface_destroy(surface)
