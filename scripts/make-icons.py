#!/usr/bin/env python3
"""Writes the application's simple icons and splash picture (plain PNG, no
imaging library needed). Run from the repository root; the PNGs are
committed, so this only needs to run again when a picture changes."""
import struct, zlib, os

def png(path, w, h, pixel):
    rows = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(data)

T = (0, 0, 0, 0)
def shape(colour, inside):
    return lambda x, y: colour + (255,) if inside(x, y) else T

# New Session: a white sheet with a dark outline and a folded corner, and a
# gold sparkle on it; clear on a light or a dark tool bar.
def new_session(x, y):
    dx, dy = abs(x - 21), abs(y - 23)
    star = 2 * min(dx, dy) + max(dx, dy)
    if star <= 8:
        return (120, 70, 0, 255) if star >= 7 else (255, 190, 20, 255)
    inside = 5 <= x <= 24 and 2 <= y <= 29 and (x - 17) <= (y - 2)
    if not inside:
        return T
    fold = x > 17 and y < 9 and (x - 17) < (y - 2) - 1
    edge = x in (5, 24) or y in (2, 29) or (x - 17) == (y - 2) or (x - 17) == (y - 2) - 1
    if edge or (x == 17 and y <= 9) or (y == 9 and x >= 17):
        return (50, 60, 80, 255)
    if fold:
        return (200, 205, 215, 255)
    return (250, 250, 250, 255)

S = 32
icons = {
    'logo': shape((30, 110, 200), lambda x, y: (x - 16) ** 2 + (y - 16) ** 2 < 196 and not (10 < x < 22 and 10 < y < 22 and abs((x - 10) - (22 - y)) > 2)),
    'new': lambda x, y: new_session(x, y),
    'open': shape((220, 170, 40), lambda x, y: 3 <= x <= 28 and 9 <= y <= 26 and not (x > 14 and y < 12)),
    'save': shape((60, 90, 160), lambda x, y: 4 <= x <= 27 and 4 <= y <= 27 and not (9 <= x <= 22 and 6 <= y <= 13)),
    'addDvr': shape((40, 160, 60), lambda x, y: (13 <= x <= 18 and 4 <= y <= 27) or (4 <= x <= 27 and 13 <= y <= 18)),
    'removeDvr': shape((200, 50, 40), lambda x, y: 4 <= x <= 27 and 13 <= y <= 18),
    'settings': shape((120, 120, 120), lambda x, y: 64 < (x - 16) ** 2 + (y - 16) ** 2 < 169 or (x - 16) ** 2 + (y - 16) ** 2 < 16),
    'showSelected': shape((30, 130, 200), lambda x, y: 4 <= x <= 27 and 4 <= y <= 27 and (x < 15 and y < 15)),
    'showAll': shape((30, 130, 200), lambda x, y: 4 <= x <= 27 and 4 <= y <= 27 and x not in (15, 16) and y not in (15, 16)),
    'sequenceLayout': shape((150, 60, 170), lambda x, y: 6 <= x <= 25 and abs(y - 16) <= (x - 6) // 2 and x < 16 + 10),
    'sequenceAll': shape((150, 60, 170), lambda x, y: (4 <= x <= 16 and abs(y - 16) <= (x - 4)) or (16 <= x <= 28 and abs(y - 16) <= (x - 16))),
    'pbtool': shape((40, 150, 120), lambda x, y: 8 <= x <= 26 and abs(y - 16) <= (x - 8) * 10 // 18),
    'backup': shape((90, 90, 200), lambda x, y: (13 <= x <= 18 and 3 <= y <= 18) or (abs(x - 16) <= 22 - y and 16 <= y <= 22) or (4 <= x <= 27 and 25 <= y <= 28)),
}
out = os.path.join('resources', 'app')
os.makedirs(out, exist_ok=True)
for name, pix in icons.items():
    png(os.path.join(out, name + '.png'), S, S, pix)

def splash(x, y):
    w, h = 480, 270
    r = int(20 + 40 * y / h); g = int(60 + 60 * y / h); b = int(120 + 100 * x / w)
    inside = (x - 240) ** 2 + (y - 125) ** 2 < 70 ** 2 and not (200 < x < 280 and 95 < y < 155 and abs((x - 200) - (155 - y) * 80 // 60) > 10)
    return (240, 240, 255, 255) if inside else (r, g, b, 255)
# The backup download window's row buttons (24x24).
R = 24
def ring_arrow(x, y):
    d = (x - 12) ** 2 + (y - 12) ** 2
    ring = 36 <= d <= 81 and not (x >= 12 and y < 8)
    head = 12 <= x <= 17 and 1 <= y <= 10 and abs(y - 5) <= (x - 12)
    return ring or head
row_icons = {
    'pauseDownload': shape((60, 90, 160), lambda x, y: 4 <= y <= 19 and (6 <= x <= 9 or 14 <= x <= 17)),
    'resumeDownload': shape((40, 150, 60), lambda x, y: 6 <= x <= 19 and abs(y - 12) <= (x - 6) * 8 // 13),
    'cancelDownload': shape((200, 50, 40), lambda x, y: 4 <= x <= 19 and 4 <= y <= 19 and (abs(x - y) <= 1 or abs(x + y - 23) <= 1)),
    'reloadDownload': shape((30, 130, 200), ring_arrow),
}
for name, pix in row_icons.items():
    png(os.path.join(out, name + '.png'), R, R, pix)

# The playback tool bar's single steps and snapshot (24x24, black like its
# other transport pictures).
K = (0, 0, 0)
def camera(x, y):
    d = (x - 12) ** 2 + (y - 13) ** 2
    body = 2 <= x <= 21 and 7 <= y <= 19
    top = 8 <= x <= 15 and 4 <= y <= 6
    return (top or body) and not (9 <= d <= 20)
bar_icons = {
    # a bar, then a triangle pointing back
    'rewss': shape(K, lambda x, y: (4 <= x <= 6 and 5 <= y <= 19) or (8 <= x <= 19 and abs(y - 12) <= (x - 8) * 7 // 11)),
    # a triangle pointing forward, then a bar
    'ffss': shape(K, lambda x, y: (17 <= x <= 19 and 5 <= y <= 19) or (4 <= x <= 15 and abs(y - 12) <= (15 - x) * 7 // 11)),
    'snapshot': shape(K, camera),
}
for name, pix in bar_icons.items():
    png(os.path.join(out, name + '.png'), R, R, pix)

png(os.path.join(out, 'splash.png'), 480, 270, splash)
