#!/usr/bin/env python3
"""Compares raw RGB pictures (8 bits a channel, rows end to end) of one window.

  scaled_pictures.py equal A B W H          A and B (W x H) are the same
  scaled_pictures.py differ A B W H         A and B differ somewhere
  scaled_pictures.py doubled BASE SCALED W H S MASK_BASE MASK_SCALED
        SCALED (W*S x H*S) is BASE (W x H) with every pixel an S x S square, except
        where MASK_SCALED differs from MASK_BASE so enlarged (the text of the two
        scales); the mask must stay a small part of the picture.
"""
import sys


def read(path, width, height):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) != width * height * 3:
        raise SystemExit("%s: %d bytes, expected %d x %d x 3" % (path, len(data), width, height))
    return data


def pixel(data, width, x, y):
    i = (y * width + x) * 3
    return data[i:i + 3]


def main(argv):
    what = argv[1] if len(argv) > 1 else ""
    if what in ("equal", "differ") and len(argv) == 6:
        w, h = int(argv[4]), int(argv[5])
        a, b = read(argv[2], w, h), read(argv[3], w, h)
        differing = sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
        if what == "equal" and differing:
            first = next(i // 3 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
            print("%d pixels differ, the first at (%d, %d): %s against %s" %
                  (differing, first % w, first // w, a[first * 3:first * 3 + 3].hex(),
                   b[first * 3:first * 3 + 3].hex()), file=sys.stderr)
            return 1
        if what == "differ" and not differing:
            print("the pictures are the same", file=sys.stderr)
            return 1
        return 0
    if what == "doubled" and len(argv) == 9:
        w, h, s = int(argv[4]), int(argv[5]), int(argv[6])
        base, scaled = read(argv[2], w, h), read(argv[3], w * s, h * s)
        mask_base, mask_scaled = read(argv[7], w, h), read(argv[8], w * s, h * s)
        masked = differing = 0
        first = None
        for y in range(h * s):
            for x in range(w * s):
                want = pixel(base, w, x // s, y // s)
                if pixel(mask_scaled, w * s, x, y) != pixel(mask_base, w, x // s, y // s):
                    masked += 1
                    continue
                got = pixel(scaled, w * s, x, y)
                if got != want:
                    differing += 1
                    if first is None:
                        first = (x, y, got.hex(), want.hex())
        total = w * s * h * s
        if masked > total // 5:
            print("the text mask covers %d of %d pixels" % (masked, total), file=sys.stderr)
            return 1
        if differing:
            print("%d pixels outside text are not the doubled picture's, the first at (%d, %d): "
                  "%s, expected %s" % ((differing,) + first), file=sys.stderr)
            return 1
        print("doubled outside text: %d pixels compared, %d masked" % (total - masked, masked))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
