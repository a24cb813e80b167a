#!/usr/bin/env python3
# Writes the seeds of the REXPaint reader's fuzzing (tests/fuzz/xp-corpus/): small images of the format, made
# here from nothing but their description, so that the fuzzer starts from inputs that inflate.
import gzip
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'xp-corpus')
TRANSPARENT = (255, 0, 255)


def layer(width, height, cell):
    out = struct.pack('<ii', width, height)
    for x in range(width):
        for y in range(height):
            code, fg, bg = cell(x, y)
            out += struct.pack('<I', code) + bytes(fg) + bytes(bg)
    return out


def contents(layers):
    return struct.pack('<ii', -1, len(layers)) + b''.join(layers)


def member(data, flags=0, extra=b''):
    header = b'\x1f\x8b\x08' + bytes([flags]) + b'\x00\x00\x00\x00\x00\x03' + extra
    body = zlib.compressobj(9, zlib.DEFLATED, -15)
    stream = body.compress(data) + body.flush()
    return header + stream + struct.pack('<II', zlib.crc32(data), len(data))


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as out:
        out.write(data)


bottom = layer(4, 3, lambda x, y: (0xB0 + x, (200, 10, 20), (90, 90, 90)))
top = layer(4, 3, lambda x, y: (ord('@'), (250, 240, 0), (0, 0, 0) if x == y else TRANSPARENT))
two = contents([bottom, top])
write('two-layers.xp', gzip.compress(two, mtime=0))
write('header-fields.xp', member(two, 0x1E, b'\x02\x00AB' + b'art.xp\x00' + b'comment\x00') )
write('one-cell.xp', member(contents([layer(1, 1, lambda x, y: (3, (255, 0, 0), (0, 0, 255)))])))
write('cut-short.xp', gzip.compress(two, mtime=0)[:40])
write('zero-layers.xp', member(contents([])))
