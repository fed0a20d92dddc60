"""The comparison must see every real difference and no glyph of a different face."""

import copy
import os
import unittest

from PIL import Image, ImageDraw

import compare

FACE, LIGHT, SHADOW = (143, 127, 96), (176, 168, 143), (96, 80, 47)
BAR_FILL, BAR_LIGHT = (64, 47, 15), (183, 183, 223)


def window(text, rect, children=(), wid=0, **states):
    w = {"hwnd": hash((text, tuple(rect))), "owner": None, "class": "#32770", "text": text,
         "id": wid, "style": "0x94000004", "rect": list(rect), "visible": True,
         "enabled": True, "topmost": False, "minimized": False, "children": list(children)}
    w.update(states)
    return w


# A dialog with a caption bar (title "Hello", one caption button) and one flat button.
BUTTON = window("Go", (20, 40, 100, 70), wid=1025)
CLOSE = window("X", (88, 16, 104, 32), wid=1025)
BAR = window("", (15, 15, 105, 33), [CLOSE], wid=1)
TREE = {"screen": [120, 90], "capture": None,
        "windows": [window("Hello", (10, 10, 110, 80), [BUTTON, BAR])]}


def frame(draw, rect, outer, inner, fill):
    left, top, right, bottom = rect
    draw.rectangle((left, top, right - 1, bottom - 1), fill=outer)
    draw.rectangle((left + 1, top + 1, right - 1, bottom - 1), fill=inner)
    draw.rectangle((left + 1, top + 1, right - 2, bottom - 2), fill=fill)


def screen():
    image = Image.new("RGB", (120, 90))
    draw = ImageDraw.Draw(image)
    draw.rectangle((10, 10, 109, 79), fill=FACE)
    frame(draw, BUTTON["rect"], LIGHT, SHADOW, FACE)
    frame(draw, BAR["rect"], SHADOW, BAR_LIGHT, BAR_FILL)
    frame(draw, CLOSE["rect"], LIGHT, SHADOW, FACE)
    return image


class PixelTest(unittest.TestCase):
    def differ(self, changes):
        native, wine = screen(), screen()
        for (x, y), colour in changes:
            wine.putpixel((x, y), colour)
        return compare.pixel_differences(native, wine, TREE)

    def test_glyphs_of_another_face_are_not_differences(self):
        cases = [
            ((19, 19), (0, 0, 0)),  # the bar's title: black copy
            ((20, 20), BAR_LIGHT),  # the bar's title: light copy
            ((45, 50), SHADOW),  # the flat button's shadow copy (origin 24, 7)
            ((91, 18), (0, 0, 0)),  # the caption button's glyph
            ((46, 50), (86, 76, 58)),  # a smoothed edge: face and black
            ((47, 50), (110, 95, 62)),  # ... face, black and shadow
        ]
        for change in cases:
            self.assertEqual(self.differ([change])[0], 0, change)

    def test_everything_else_is_a_difference(self):
        cases = [
            ((10, 10), (143, 127, 97)),  # one unit of blue on the dialog's corner
            ((89, 20), BAR_LIGHT),  # the bar's light colour on the caption button, under
                                    # the bar's title box: the button is what is seen
            ((95, 16), BAR_LIGHT),  # ... and on its top row, above its glyph
            ((88, 16), SHADOW),  # the caption button's frame
            ((16, 25), (0, 0, 0)),  # black just before the title's box
            ((46, 50), (120, 120, 120)),  # no mix of the button's text colours
            ((46, 50), LIGHT),  # a bevel colour inside the button's text box
            ((30, 40), SHADOW),  # the flat button's top frame row, above its text box
        ]
        for change in cases:
            count, box, samples = self.differ([change])
            self.assertEqual(count, 1, change)
            self.assertEqual(samples[0][:2], change[0])

    def test_the_desktop_is_black_on_both(self):
        native = screen()
        native.paste((0, 128, 128), (0, 0, 120, 10))  # the headless desktop colour
        self.assertEqual(compare.pixel_differences(native, screen(), TREE)[0], 0)


class TreeTest(unittest.TestCase):
    def test_fields_owners_and_capture(self):
        main = window("main", (0, 0, 50, 50), [window("c", (5, 5, 10, 10), wid=7)])
        owned = window("owned", (5, 5, 40, 40), owner=main["hwnd"])
        base = {"capture": None, "active": owned["hwnd"], "focus": None, "cursor": [45, 45],
                "cursor_shape": "IDC_ARROW", "windows": [owned, main]}
        self.assertEqual(compare.tree_differences(base, base), [])
        # Over the desktop the shape is not the program's.
        away = dict(base, cursor=[60, 60])
        self.assertEqual(compare.tree_differences(away, dict(away, cursor_shape=None)), [])

        cases = {
            "windows[1] ('main' id 0).enabled": lambda t: t["windows"][1].update(enabled=False),
            "windows[1] ('main' id 0).children[0] ('c' id 7).rect":
                lambda t: t["windows"][1]["children"][0].update(rect=[5, 5, 11, 10]),
            "windows[0].owner": lambda t: t["windows"][0].update(owner=None),
            "capture": lambda t: t.update(capture=t["windows"][1]["children"][0]["hwnd"]),
            "active": lambda t: t.update(active=t["windows"][1]["hwnd"]),
            "focus": lambda t: t.update(focus=t["windows"][1]["children"][0]["hwnd"]),
            "cursor_shape": lambda t: t.update(cursor_shape="IDC_SIZENS"),
            "windows: 2 windows natively, 1 under Wine":
                lambda t: t["windows"][0].update(visible=False),
        }
        for expected, change in cases.items():
            wine = copy.deepcopy(base)
            change(wine)
            found = compare.tree_differences(base, wine)
            self.assertTrue(found and found[0].startswith(expected), (expected, found))

    def test_wine_keeping_a_minimised_window_active_is_deliberate(self):
        def tree(active, minimized):
            w = window("m", (0, 0, 50, 50), [window("c", (5, 5, 10, 10))], minimized=minimized)
            return {"capture": None, "active": w["hwnd"] if active else None,
                    "focus": w["children"][0]["hwnd"] if active else None, "windows": [w]}
        self.assertEqual(compare.tree_differences(tree(False, True), tree(True, True)), [])
        self.assertNotEqual(compare.tree_differences(tree(False, False), tree(True, False)), [])

    def test_a_minimised_window_compares_its_layout_not_its_place(self):
        def minimised(left, top, child_left):
            child = window("c", (child_left, top + 5, child_left + 5, top + 10))
            return {"capture": None, "windows": [
                window("m", (left, top, left + 160, top + 24), [child], minimized=True)]}
        self.assertEqual(compare.tree_differences(minimised(-32000, -32000, -31995),
                                                  minimised(0, 744, 5)), [])
        self.assertNotEqual(compare.tree_differences(minimised(-32000, -32000, -31995),
                                                     minimised(0, 744, 6)), [])


class DeliberateTest(unittest.TestCase):
    def test_every_deliberate_difference_names_its_probe(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        self.assertTrue(compare.DELIBERATE)
        for name, entry in compare.DELIBERATE.items():
            for key in ("windows", "wine", "compared", "probe"):
                self.assertTrue(entry.get(key), (name, key))
            self.assertTrue(os.path.isfile(os.path.join(root, entry["probe"])), name)


if __name__ == "__main__":
    unittest.main()
