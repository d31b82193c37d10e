#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a screenshot of the calendar window (xwd's format: a header of
# big-endian 32-bit fields, the window's name, the colour map, the pixels)
# at 96 dpi with square boxes, and prints two words and a row:
#   which way the left and the right arrow of the top bar point ("left right"
#   for "<" on the left and ">" on the right), then the boxes of the first
#   row from left to right, "#" where a day number is drawn, "." where not.
#   calendar_shot.py SHOT.xwd
import struct
import sys

ARROW_TOP, ARROW_SIZE = 6, 19                          # 90 and 285 twips
BOX_LEFT, BOX_TOP, BOX_SIZE, BOX_STEP = 6, 54, 55, 60  # 90, 810, 825, 900 twips


def read_xwd(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields = struct.unpack('>25I', data[:100])
    header_size, width = fields[0], fields[4]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        raise SystemExit('unexpected %d bits per pixel' % bits_per_pixel)
    start = header_size + ncolors * 12
    order = '<' if byte_order == 0 else '>'

    def pixel(x, y):
        offset = start + y * bytes_per_line + x * 4
        return struct.unpack(order + 'I', data[offset:offset + 4])[0] & 0xFFFFFF

    return width, pixel


def ink_rows(pixel, left, top, width, height):
    # The label's own colour is the one at its inner corner; ink is the rest,
    # inside its frame: per row, the mean column of the ink.
    background = pixel(left + 2, top + 2)
    rows = {}
    for y in range(2, height - 2):
        xs = [x for x in range(2, width - 2) if pixel(left + x, top + y) != background]
        if xs:
            rows[y] = sum(xs) / len(xs)
    return rows


def pointing(pixel, left):
    rows = ink_rows(pixel, left, ARROW_TOP, ARROW_SIZE, ARROW_SIZE)
    if len(rows) < 3:
        return 'none'
    ys = sorted(rows)
    # An arrow's point stands out from its two ends.
    return 'right' if rows[ys[len(ys) // 2]] > (rows[ys[0]] + rows[ys[-1]]) / 2 else 'left'


def frame_edge(pixel, xs):
    # The first column along xs where the bar row leaves the window's colour.
    y = ARROW_TOP + ARROW_SIZE // 2
    outside = pixel(xs[0], y)
    return next((x for x in xs if pixel(x, y) != outside), None)


def main():
    width, pixel = read_xwd(sys.argv[1])
    first = frame_edge(pixel, range(0, width // 4))
    last = frame_edge(pixel, range(width - 1, width - width // 4, -1))
    if first is None or last is None:
        raise SystemExit('no arrows in the top bar')
    arrows = [pointing(pixel, first), pointing(pixel, last - ARROW_SIZE + 1)]
    row = ''.join('#' if ink_rows(pixel, BOX_LEFT + column * BOX_STEP, BOX_TOP, BOX_SIZE, BOX_SIZE) else '.'
                  for column in range(7))
    print(' '.join(arrows), row)


main()
