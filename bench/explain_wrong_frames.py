#!/usr/bin/env python3
"""Tells what the wrong frames frame_watch kept show, against the pictures it learnt.

    bench/explain_wrong_frames.py [--desktop RRGGBB] DIR...

DIR is what frame_watch --save wrote: size-N.ppm, the settled screen at size N, and
wrong-K.ppm, the frames that were none of them. For each wrong frame this looks for one
program picture, of size A, shown whole or in part in the rectangle of another size B
with the desktop all around: the compositor's picture of a window of one size drawn in
the place and shape of another. Prints a line per frame:

    wrong-3.ppm: size 12's picture in size 14's rectangle, at its own origin (desktop ...)
    wrong-4.ppm: unexplained (the window's area is 600x300 at 20,100)

and, per directory, how many were explained so.
"""
import os
import re
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not fields:
        raise ValueError(f"{path}: not a binary PPM with 8-bit samples")
    width, height = int(fields.group(1)), int(fields.group(2))
    pixels = data[fields.end():]
    if len(pixels) != width * height * 3:
        raise ValueError(f"{path}: {len(pixels)} bytes of pixels, not {width * height * 3}")
    rows = [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]
    return width, rows


def window_box(width, rows, desktop):
    """(left, top, right, bottom) of everything that is not desktop, or None."""
    left, top, right, bottom = width, len(rows), 0, 0
    plain = desktop * width
    for y, row in enumerate(rows):
        if row == plain:
            continue
        top, bottom = min(top, y), y + 1
        xs = [x for x in range(width) if row[x * 3:x * 3 + 3] != desktop]
        left, right = min(left, xs[0]), max(right, xs[-1] + 1)
    return (left, top, right, bottom) if bottom else None


def shows(frame_rows, width, box, picture_rows, picture_box, origin, desktop, beyond):
    """The frame is the picture placed at `origin` and cut to `box`, `beyond` where the box
    reaches past the picture, and the desktop outside the box."""
    l, t, r, b = box
    pl, pt, pr, pb = picture_box
    ox, oy = origin
    for y in range(len(frame_rows)):
        if y < t or y >= b:
            expected = desktop * width
        else:
            sy = y - oy + pt
            xs = min(max(l, ox), r)
            xe = max(xs, min(r, ox + pr - pl)) if pt <= sy < pb else xs
            row = picture_rows[sy] if xe > xs else b""
            expected = (desktop * l + beyond * (xs - l) +
                        row[(xs - ox + pl) * 3:(xe - ox + pl) * 3] + beyond * (r - xe) +
                        desktop * (width - r))
        if frame_rows[y] != expected:
            return False
    return True


def explain(directory, desktop):
    sizes = {}
    for name in os.listdir(directory):
        m = re.fullmatch(r"size-(\d+)\.ppm", name)
        if m:
            width, rows = read_ppm(os.path.join(directory, name))
            sizes[int(m.group(1))] = (rows, window_box(width, rows, desktop))
    wrong = sorted((n for n in os.listdir(directory) if re.fullmatch(r"wrong-\d+\.ppm", n)),
                   key=lambda n: int(n[6:-4]))
    explained = 0
    for name in wrong:
        width, rows = read_ppm(os.path.join(directory, name))
        box = window_box(width, rows, desktop)
        found = None
        if box:
            shape = next((n for n, (_, b) in sizes.items() if b == box), None)
            found = next(((a, shape, origin_name, beyond_name)
                          for a, (picture, picture_box) in sorted(sizes.items())
                          for origin_name, origin in (("its own", picture_box[:2]),
                                                      ("the rectangle's", box[:2]))
                          for beyond_name, beyond in (("desktop", desktop),
                                                      ("black", b"\0\0\0"))
                          if shows(rows, width, box, picture, picture_box, origin, desktop,
                                   beyond)), None)
        if found:
            explained += 1
            a, shape, origin_name, beyond_name = found
            where = f"size {shape}'s rectangle" if shape is not None else f"the rectangle {box}"
            print(f"{directory}/{name}: size {a}'s picture in {where}, at {origin_name} origin"
                  f" ({beyond_name} where the rectangle reaches past the picture)")
        else:
            print(f"{directory}/{name}: unexplained (the window's area is {box})")
    print(f"{directory}: {explained} of {len(wrong)} wrong frames are one size's picture "
          "in another's rectangle")


def main(argv):
    desktop = bytes.fromhex("3060a0")
    args = argv[1:]
    if len(args) >= 2 and args[0] == "--desktop":
        if not re.fullmatch(r"[0-9a-fA-F]{6}", args[1]):
            print(f"explain_wrong_frames.py: bad colour {args[1]}", file=sys.stderr)
            return 2
        desktop = bytes.fromhex(args[1])
        args = args[2:]
    if not args:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    for directory in args:
        try:
            explain(directory, desktop)
        except (OSError, ValueError) as error:
            print(f"explain_wrong_frames.py: {error}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
