"""Compares what the two programs show: the window tree field by field, and every pixel
but those of text glyphs.

The two systems draw text in different faces, so the glyphs are left out of the pixel
comparison, by one rule for both sides: the boxes where the kit may draw text come from
the window tree by the kit's own layout rules (a box counts only where its window is the
one seen, so a caption button over the caption bar's title is compared as a caption
button), and within a box only the pixels that show a text colour on either side are
left out. Both draw text without smoothing, in black and one scheme colour for the copy
one pixel off (shadow on buttons, light on the caption bar): every other pixel of a box,
the face and the frame, is compared.
"""

import json
import os

from PIL import Image, ImageChops, ImageDraw

CAPTION_BAR_ID = 1
# The scheme table's light and shadow columns: the colours of the text's copy.
SCHEME_LIGHT = [(208, 127, 127), (143, 199, 160), (127, 207, 207), (176, 168, 143),
                (183, 195, 195), (183, 183, 223)]
SCHEME_SHADOW = [(143, 39, 32), (48, 112, 64), (16, 127, 112), (96, 80, 47), (91, 115, 115),
                 (99, 99, 155)]
# Values of the glyph-box mask: which text colours a box may show.
BUTTON_TEXT, BAR_TEXT = 1, 2
TEXT_COLOURS = {BUTTON_TEXT: [(0, 0, 0)] + SCHEME_SHADOW, BAR_TEXT: [(0, 0, 0)] + SCHEME_LIGHT}
# A glyph box: up to this many pixels a character across and this many down, from the
# text origin, plus 2 for the shadow copy drawn 1 or 2 pixels right of and below it.
GLYPH_WIDTH = 14
GLYPH_HEIGHT = 16
COPY_OFFSET = 2

# Where Wine deviates from Windows' documented behaviour and the emulation follows Windows:
# each entry says what is left out of the comparison and names the probe that shows it.
DELIBERATE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                               "deliberate_differences.json")
with open(DELIBERATE_FILE) as _f:
    DELIBERATE = json.load(_f)
TREE_FIELDS = ("class", "text", "id", "style", "rect", "visible", "enabled", "topmost",
               "minimized")


def _owner_index(tree, window):
    handles = [w["hwnd"] for w in tree["windows"]]
    return handles.index(window["owner"]) if window["owner"] in handles else None


def _path_of(tree, field):
    """The window a field names (capture, active, focus) as a path of indexes into the
    tree, or None."""
    def walk(windows, path):
        for i, w in enumerate(windows):
            if w["hwnd"] == tree.get(field):
                return path + [i]
            found = walk(w["children"], path + [i])
            if found:
                return found
        return None
    return walk(tree["windows"], []) if tree.get(field) is not None else None


def _relative(rect, origin):
    return [rect[0] - origin[0], rect[1] - origin[1], rect[2] - origin[0], rect[3] - origin[1]]


def _compare_windows(expected, actual, where, out, e_origin=None, a_origin=None):
    """Children compare by their place in their top-level window: a minimised window
    stands elsewhere on the two systems (DELIBERATE) but keeps its layout."""
    if len(expected) != len(actual):
        out.append("%s: %d windows natively, %d under Wine (%s / %s)" % (
            where, len(expected), len(actual),
            [w["text"] for w in expected], [w["text"] for w in actual]))
        return
    for i, (e, a) in enumerate(zip(expected, actual)):
        name = "%s[%d] (%r id %d)" % (where, i, e["text"], e["id"])
        for field in TREE_FIELDS:
            ev, av = e[field], a[field]
            if field == "rect":
                if e_origin is None:
                    if (e["minimized"] and a["minimized"] and
                            "minimized-window-place" in DELIBERATE):
                        continue
                else:
                    ev, av = _relative(ev, e_origin), _relative(av, a_origin)
            if ev != av:
                out.append("%s.%s: native %s, Wine %s" % (name, field, ev, av))
        _compare_windows(e["children"], a["children"], name + ".children", out,
                         e_origin or e["rect"][:2], a_origin or a["rect"][:2])


def tree_differences(expected, actual, visible_only=True):
    """Differences between two dumps as readable lines (empty when they agree). Handles
    differ between the systems; owners and the capture compare by place in the tree."""
    if visible_only:
        expected = dict(expected, windows=[w for w in expected["windows"] if w["visible"]])
        actual = dict(actual, windows=[w for w in actual["windows"] if w["visible"]])
    out = []
    _compare_windows(expected["windows"], actual["windows"], "windows", out)
    if out:
        return out
    for i, (e, a) in enumerate(zip(expected["windows"], actual["windows"])):
        if _owner_index(expected, e) != _owner_index(actual, a):
            out.append("windows[%d].owner: native window %s, Wine window %s" % (
                i, _owner_index(expected, e), _owner_index(actual, a)))
    fields = ["capture"]
    if not _minimised_kept_active(expected, actual):
        fields += ["active", "focus"]
    for field in fields:
        if _path_of(expected, field) != _path_of(actual, field):
            out.append("%s: native %s, Wine %s" % (field, _path_of(expected, field),
                                                   _path_of(actual, field)))
    if _pointer_over_program(expected) and expected.get("cursor_shape") != actual.get(
            "cursor_shape", expected.get("cursor_shape")):
        out.append("cursor_shape: native %s, Wine %s" % (expected.get("cursor_shape"),
                                                         actual.get("cursor_shape")))
    return out


def _minimised_kept_active(expected, actual):
    """Wine keeps a minimised window active where Windows has nothing left active."""
    path = _path_of(actual, "active")
    return ("minimized-window-keeps-activation" in DELIBERATE and expected.get("active") is None
            and path is not None and actual["windows"][path[0]]["minimized"])


def _pointer_over_program(tree):
    """Whether the program decides the pointer's shape: it holds the capture or the pointer
    is over one of its windows (elsewhere the shape is the desktop's)."""
    if tree.get("capture") is not None:
        return True
    point = tree.get("cursor")
    return point is not None and any(
        w["rect"][0] <= point[0] < w["rect"][2] and w["rect"][1] <= point[1] < w["rect"][3]
        for w in tree["windows"] if w["visible"] and not w["minimized"])


def _text_boxes(window, kind, dialog_text):
    """Client-relative boxes where a window of this kind draws text."""
    left, top, right, bottom = window["rect"]
    cx, cy = right - left, bottom - top
    if kind == "bar":
        if cx <= cy:
            return []  # vertical bars carry no title
        origin, chars = (2, 2), len(dialog_text)
    elif kind == "caption button":
        origin, chars = (2, 1), len(window["text"])
    elif kind == "button":
        chars = len(window["text"])
        x = cx // 2 - 4 * chars - 8
        origin = (x if x >= 0 else 12, cy // 2 - 8)
    else:
        return []
    if not chars:
        return []
    return [(origin[0], origin[1], origin[0] + chars * GLYPH_WIDTH + COPY_OFFSET + 1,
             origin[1] + GLYPH_HEIGHT + COPY_OFFSET + 1)]


def _clip(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def _fill(draw, rect, value):
    if rect[0] < rect[2] and rect[1] < rect[3]:
        draw.rectangle((rect[0], rect[1], rect[2] - 1, rect[3] - 1), fill=value)


def _child_kind(kind, child):
    if kind == "dialog":
        return "bar" if child["id"] == CAPTION_BAR_ID else "button"
    return "caption button" if kind == "bar" else "other"


def _nonzero(image):
    """White where any band of an RGB image is non-zero (exact: no luminance rounding)."""
    r, g, b = image.split()
    return ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 255 if v else 0)


def _paint(draw, window, kind, dialog_text, clip):
    """Paints a window's glyph boxes over what lies below it, then its children."""
    rect = _clip(window["rect"], clip)
    _fill(draw, rect, 0)
    left, top = window["rect"][0], window["rect"][1]
    value = BAR_TEXT if kind == "bar" else BUTTON_TEXT
    for box in _text_boxes(window, kind, dialog_text):
        _fill(draw, _clip((box[0] + left, box[1] + top, box[2] + left, box[3] + top), rect),
              value)
    for child in reversed(window["children"]):  # the bottom child first
        if child["visible"]:
            _paint(draw, child, _child_kind(kind, child), dialog_text, rect)


_glyph_masks = {}


def glyph_mask(tree, size):
    """Where a text glyph may be seen: in a glyph box of the window seen there (BUTTON_TEXT
    or BAR_TEXT, 0 elsewhere), painted bottom to top as the window system stacks them."""
    key = (json.dumps(tree["windows"]), tuple(size))
    if key not in _glyph_masks:
        if len(_glyph_masks) > 64:
            _glyph_masks.clear()
        mask = Image.new("L", size, 0)
        draw = ImageDraw.Draw(mask)
        screen = (0, 0) + tuple(size)
        for window in reversed(tree["windows"]):  # the bottom window first
            if window["visible"] and not window["minimized"]:
                _paint(draw, window, "dialog", window["text"], screen)
        _glyph_masks[key] = mask
    return _glyph_masks[key]


# How far (per channel) a smoothed glyph pixel may lie off the exact mix of its colours.
MIX_TOLERANCE = 4


def _mix_distance(pixel, background, colour):
    """How far `pixel` lies from the nearest mix of background, black and colour (the
    triangle of their colours), per channel."""
    a = [-v for v in background]
    b = [c - v for c, v in zip(colour, background)]
    d = [p - v for p, v in zip(pixel, background)]
    aa, bb = sum(x * x for x in a), sum(x * x for x in b)
    ab = sum(x * y for x, y in zip(a, b))
    det = aa * bb - ab * ab
    if det == 0:
        return max(abs(x) for x in d)
    s = max(0.0, (sum(x * y for x, y in zip(a, d)) * bb - sum(x * y for x, y in zip(b, d)) * ab) / det)
    t = max(0.0, (sum(x * y for x, y in zip(b, d)) * aa - sum(x * y for x, y in zip(a, d)) * ab) / det)
    if s + t > 1:
        s, t = s / (s + t), t / (s + t)
    return max(abs(v + s * x + t * y - p) for v, x, y, p in zip(background, a, b, pixel))


def is_glyph(kind, native, wine):
    """Whether a pixel that differs inside a glyph box is text: the native side draws its
    text unsmoothed, in exact text colours; Wine smooths, so its glyph pixels mix the
    background (what the native side shows there) with black and the copy's colour."""
    colours = TEXT_COLOURS[kind]
    if native in colours:
        return True
    return any(_mix_distance(wine, native, c) <= MIX_TOLERANCE for c in colours[1:])


def _drop_glyphs(diff, boxes, native, wine):
    """Clears the pixels of `diff` that are glyphs by is_glyph."""
    box = ImageChops.multiply(diff, boxes.point(lambda v: 255 if v else 0)).getbbox()
    if not box:
        return
    width = box[2] - box[0]
    flags = diff.crop(box).getdata()
    kinds = boxes.crop(box).getdata()
    ours, theirs = native.crop(box).getdata(), wine.crop(box).getdata()
    data = diff.load()
    for i, flag in enumerate(flags):
        if flag and kinds[i] and is_glyph(kinds[i], ours[i], theirs[i]):
            data[box[0] + i % width, box[1] + i // width] = 0


def desktop_mask(tree, size):
    """White where no top-level window is seen."""
    mask = Image.new("L", size, 255)
    draw = ImageDraw.Draw(mask)
    for window in tree["windows"]:
        if window["visible"] and not window["minimized"]:
            _fill(draw, window["rect"], 0)
    return mask


def minimized_mask(tree, size):
    """White over the minimised top-level windows of a tree."""
    mask = Image.new("L", size, 0)
    draw = ImageDraw.Draw(mask)
    for window in tree["windows"]:
        if window["visible"] and window["minimized"]:
            _fill(draw, window["rect"], 255)
    return mask


def pixel_differences(native, wine, tree, wine_tree=None, limit=12):
    """(count, bounding box, up to `limit` samples (x, y, native rgb, wine rgb)) of the
    pixels that differ, text glyphs left out. The native screen's desktop colour stands
    for the bare X root, which is black."""
    native = native.convert("RGB")
    wine = wine.convert("RGB")
    if native.size != wine.size:
        return 1, None, [("size", native.size, wine.size)]
    native = native.copy()
    native.paste((0, 0, 0), mask=desktop_mask(tree, native.size))
    diff = _nonzero(ImageChops.difference(native, wine))
    _drop_glyphs(diff, glyph_mask(tree, native.size), native, wine)
    if wine_tree is not None and "minimized-window-place" in DELIBERATE:
        diff.paste(0, mask=minimized_mask(wine_tree, native.size))
    box = diff.getbbox()
    if not box:
        return 0, None, []
    count = diff.histogram()[255]
    samples = []
    data = diff.load()
    for y in range(box[1], box[3]):
        for x in range(box[0], box[2]):
            if data[x, y]:
                samples.append((x, y, native.getpixel((x, y)), wine.getpixel((x, y))))
                if len(samples) >= limit:
                    return count, box, samples
    return count, box, samples
