#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures from one description each.

Every picture is a list of shapes in a 0..1 square. The same list gives the
16-colour pictures the program shows (palette indexes as C source, compiled
in and shown without an image decoder) (one pixel sampled at each pixel's
centre, so edges stay sharp at 1x and 2x), the icons of the desktop theme
(smoothed at the larger sizes) and a scalable SVG.

Run it after changing a picture: python3 resources/draw.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The classic 16-colour palette.
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GRAY = (
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128))
SILVER, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = (
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255))
PALETTE = [BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GRAY,
           SILVER, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE]


def poly(colour, *points, scale=24.0):
    return ('poly', colour, [(x / scale, y / scale) for x, y in points])


def line(colour, width, *points, scale=24.0):
    return ('line', colour, width / scale, [(x / scale, y / scale) for x, y in points])


def ellipse(colour, cx, cy, rx, ry, scale=24.0):
    return ('ellipse', colour, (cx / scale, cy / scale, rx / scale, ry / scale))


def rect(colour, x, y, w, h, scale=24.0):
    return poly(colour, (x, y), (x + w, y), (x + w, y + h), (x, y + h), scale=scale)


# A paint pot tipped to the right, its mouth up-left, teal paint running
# down its left side into a puddle.
PAINT_POT = [
    rect(SILVER, 0, 0, 24, 24),
    line(BLACK, 1.2, (8.5, 8.0), (11.0, 2.5), (17.5, 5.0), (18.5, 9.5)),   # handle
    poly(GRAY, (6.5, 9.5), (14.0, 4.0), (20.5, 12.5), (13.0, 18.0)),      # body
    poly(WHITE, (8.0, 10.0), (14.0, 5.6), (15.6, 7.8), (9.6, 12.2)),      # light side
    line(BLACK, 1.0, (6.5, 9.5), (14.0, 4.0), (20.5, 12.5), (13.0, 18.0), (6.5, 9.5)),
    ellipse(TEAL, 10.2, 6.8, 4.6, 1.6),                                   # paint at the mouth
    poly(TEAL, (4.0, 8.0), (7.6, 7.2), (7.0, 12.0), (6.4, 17.5), (4.6, 17.5), (3.6, 12.0)),
    ellipse(TEAL, 5.3, 19.0, 3.6, 1.9),                                   # puddle
    ellipse(AQUA, 4.6, 10.5, 0.55, 1.6),                                  # gloss on the stream
]


def arc(colour, width, cx, cy, radius, degrees, steps=8, scale=24.0):
    """A line along a circle, from -degrees to +degrees about its right."""
    points = [(cx + radius * math.cos(math.radians(a)), cy + radius * math.sin(math.radians(a)))
              for a in (-degrees + 2 * degrees * k / steps for k in range(steps + 1))]
    return line(colour, width, *points, scale=scale)


# A loudspeaker facing right, two waves of sound before it.
LOUDSPEAKER = [
    rect(SILVER, 0, 0, 24, 24),
    rect(BLACK, 2.0, 9.0, 4.0, 6.0),                                      # magnet
    poly(BLACK, (5.5, 9.0), (11.5, 4.0), (11.5, 20.0), (5.5, 15.0)),      # cone
    arc(NAVY, 1.6, 13.0, 12.0, 4.0, 38),                                  # near wave
    arc(NAVY, 1.6, 13.0, 12.0, 8.0, 38),                                  # far wave
]


def grid_picture(columns, rows, coloured, paint, scale=32.0):
    """A rectangle of square cells, the first `coloured` of them painted."""
    cell = 28.0 / max(columns, rows)
    left = (32.0 - cell * columns) / 2
    top = (32.0 - cell * rows) / 2
    shapes = [rect(BLACK, left - 1, top - 1, cell * columns + 2, cell * rows + 2, scale=scale)]
    for r in range(rows):
        for c in range(columns):
            n = r * columns + c
            shapes.append(rect(paint if n < coloured else WHITE,
                               left + c * cell + 0.5, top + r * cell + 0.5,
                               cell - 1.0, cell - 1.0, scale=scale))
    return shapes


# The window: three quarters of a 4 x 3 rectangle coloured.
WINDOW_ICON = grid_picture(4, 3, 9, TEAL)

# The program: a 4 x 4 rectangle half coloured, with the paint pot over it.
PROGRAM_ICON = grid_picture(4, 4, 8, TEAL) + [
    poly(GRAY, (14, 19), (22, 13), (29, 22), (21, 28), scale=32.0),
    line(BLACK, 1.2, (14, 19), (22, 13), (29, 22), (21, 28), (14, 19), scale=32.0),
    poly(YELLOW, (11, 18), (15, 17.5), (14, 25), (12, 25), scale=32.0),
    ellipse(YELLOW, 13, 27, 3.2, 1.6, scale=32.0),
]


def _inside_poly(x, y, pts):
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def _near_polyline(x, y, half, pts):
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x - ax - t * dx, y - ay - t * dy) <= half:
            return True
    return False


def _colour_at(shapes, x, y):
    colour = None
    for kind, c, *rest in shapes:
        if kind == 'poly':
            hit = _inside_poly(x, y, rest[0])
        elif kind == 'line':
            hit = _near_polyline(x, y, rest[0] / 2, rest[1])
        else:
            cx, cy, rx, ry = rest[0]
            hit = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0
        if hit:
            colour = c
    return colour


def render(shapes, size, samples=1):
    """Rows of RGBA pixels; samples > 1 smooths the edges."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    c = _colour_at(shapes, x, y)
                    if c is not None:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 255
            n = samples * samples
            if acc[3]:
                covered = acc[3] // 255
                row.append((acc[0] // covered, acc[1] // covered, acc[2] // covered, acc[3] // n))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def write_png(path, rows):
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)
    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data))
    size = len(rows)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def write_indexed(path, name, rows):
    """The picture as C source: palette indexes, one byte a pixel, and the
    16-colour palette with one more entry, 16, for a transparent pixel. The
    program wraps the bytes in an image as they are: nothing to decode."""
    size = len(rows)
    out = ['// SPDX-License-Identifier: GPL-3.0-or-later',
           '// Drawn by draw.py: %d x %d pixels, indexes into the 16-colour palette' % (size, size),
           '// (16: transparent).',
           'alignas(4) static const unsigned char %s[] = {' % name]
    for row in rows:
        out.append('    ' + ', '.join('%2d' % (PALETTE.index(px[:3]) if px[3] == 255 else 16)
                                    for px in row) + ',')
    out.append('};')
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')


def write_svg(path, shapes):
    def hexc(c):
        return '#%02x%02x%02x' % c
    out = ['<!-- SPDX-License-Identifier: GPL-3.0-or-later -->',
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 1 1">']
    for kind, c, *rest in shapes:
        if kind == 'poly':
            pts = ' '.join('%.4f,%.4f' % p for p in rest[0])
            out.append('<polygon points="%s" fill="%s"/>' % (pts, hexc(c)))
        elif kind == 'line':
            pts = ' '.join('%.4f,%.4f' % p for p in rest[1])
            out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%.4f" '
                       'stroke-linejoin="round" stroke-linecap="round"/>' % (pts, hexc(c), rest[0]))
        else:
            cx, cy, rx, ry = rest[0]
            out.append('<ellipse cx="%.4f" cy="%.4f" rx="%.4f" ry="%.4f" fill="%s"/>'
                       % (cx, cy, rx, ry, hexc(c)))
    out.append('</svg>')
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')


def main():
    os.makedirs(os.path.join(HERE, 'glyphs'), exist_ok=True)
    os.makedirs(os.path.join(HERE, 'icons'), exist_ok=True)
    os.makedirs(os.path.join(HERE, 'hicolor'), exist_ok=True)
    write_indexed(os.path.join(HERE, 'glyphs', 'paintpot.inc'), 'paintpot24', render(PAINT_POT, 24))
    write_indexed(os.path.join(HERE, 'glyphs', 'paintpot@2x.inc'), 'paintpot48', render(PAINT_POT, 48))
    write_indexed(os.path.join(HERE, 'glyphs', 'loudspeaker.inc'), 'loudspeaker24', render(LOUDSPEAKER, 24))
    write_indexed(os.path.join(HERE, 'glyphs', 'loudspeaker@2x.inc'), 'loudspeaker48', render(LOUDSPEAKER, 48))
    for name, picture in (('window', WINDOW_ICON), ('program', PROGRAM_ICON)):
        write_indexed(os.path.join(HERE, 'icons', name + '.inc'), name + '32', render(picture, 32))
        write_indexed(os.path.join(HERE, 'icons', name + '@2x.inc'), name + '64', render(picture, 64))
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        write_png(os.path.join(HERE, 'hicolor', '%d.png' % size),
                  render(PROGRAM_ICON, size, samples=1 if size <= 32 else 4))
    write_svg(os.path.join(HERE, 'hicolor', 'scalable.svg'), PROGRAM_ICON)


if __name__ == '__main__':
    main()
