"""Random input scripts in skinshot's language, one action at a time.

Each action is chosen from the window tree the program shows after the actions before it
(read from skinshot's dump), so presses land where things happen: the seven buttons, the
caption buttons, caption bars, the bands and corners of the sizing frame. A script is
fully determined by its seed and the native program's behaviour.
"""

import random

FLAT_BUTTON_IDS = range(1025, 1032)
CAPTION_BAR_ID = 1
CLOSE_ID = 1025  # caption button ids, as the bar numbers them
MINIMIZE_ID = 1027
# Before every press, so no two presses of different actions make a double-click.
PAUSE = "wait 600"


def shown(tree):
    return [w for w in tree["windows"] if w["visible"]]


def caption_bar(window):
    for child in window["children"]:
        if child["id"] == CAPTION_BAR_ID and child["children"]:
            return child
    # A bar without buttons is still a bar: the first child of id 1.
    for child in window["children"]:
        if child["id"] == CAPTION_BAR_ID:
            return child
    return None


def inside(rng, rect, margin=2):
    left, top, right, bottom = rect
    if right - left <= 2 * margin or bottom - top <= 2 * margin:
        margin = 0
    return (rng.randrange(left + margin, max(left + margin + 1, right - margin)),
            rng.randrange(top + margin, max(top + margin + 1, bottom - margin)))


def contains(rect, point):
    return rect[0] <= point[0] < rect[2] and rect[1] <= point[1] < rect[3]


def bar_point(rng, window):
    """A point on the caption bar that is not on one of its buttons, or None."""
    bar = caption_bar(window)
    if not bar:
        return None
    for _ in range(20):
        p = inside(rng, bar["rect"], 1)
        if not any(contains(b["rect"], p) for b in bar["children"]):
            return p
    return None


def frame_point(rng, window):
    """A point in one of the sizing frame's bands or corners (6 or 7 pixels deep)."""
    left, top, right, bottom = window["rect"]
    depth = rng.randrange(0, 6)
    along_x = rng.choice([left + rng.randrange(0, 20), right - 1 - rng.randrange(0, 19),
                          rng.randrange(left, right)])
    along_y = rng.choice([top + rng.randrange(0, 20), bottom - 1 - rng.randrange(0, 19),
                          rng.randrange(top, bottom)])
    edge = rng.choice(["top", "bottom", "left", "right"])
    if edge == "top":
        return along_x, top + depth
    if edge == "bottom":
        return along_x, bottom - 1 - depth
    if edge == "left":
        return left + depth, along_y
    return right - 1 - depth, along_y


KEYS = ["Escape", "Return", "alt+F4"]


def click_lines(point):
    """A click as separate lines, so each of its events is compared on its own (Wine
    takes a move and a press that reach it together in an order of its own)."""
    return [PAUSE, "move %d %d" % point, "down", "up"]


def drag_lines(rng, start, screen):
    """Press at start, move through one to three points, release."""
    lines = [PAUSE, "move %d %d" % start, "down"]
    x, y = start
    for _ in range(rng.randrange(1, 4)):
        reach = rng.choice([4, 20, 80, 250])
        x = min(max(x + rng.randrange(-reach, reach + 1), 0), screen[0] - 1)
        y = min(max(y + rng.randrange(-reach, reach + 1), 0), screen[1] - 1)
        lines.append("move %d %d" % (x, y))
    lines.append("up")
    return lines


def right_click_lines(point):
    return [PAUSE, "move %d %d" % point, "rdown", "rup"]


def key_while_held_lines(rng, start, screen):
    """Press, maybe move, press a key with the button still down, then release: a key
    may close the window that holds the capture."""
    lines = [PAUSE, "move %d %d" % start, "down"]
    if rng.random() < 0.6:
        reach = rng.choice([4, 40, 200])
        lines.append("move %d %d" % (start[0] + rng.randrange(-reach, reach + 1),
                                     start[1] + rng.randrange(-reach, reach + 1)))
    lines += ["key " + rng.choice(KEYS), "up"]
    return lines


def press_elsewhere_lines(start, end):
    """Pressed on one window and released over another."""
    return [PAUSE, "move %d %d" % start, "down", "move %d %d" % end, "up"]


class Generator:
    """Chooses actions with a seeded generator of its own."""

    def __init__(self, seed, keys=False):
        self.rng = random.Random(seed)
        self.keys = keys

    def next_action(self, tree):
        """Script lines of one action, or None when nothing is left to do (the program
        has no window that takes input)."""
        rng = self.rng
        windows = shown(tree)
        active = [w for w in windows if w["enabled"] and not w["minimized"]]
        if not active:
            return None
        screen = tree["screen"]
        # Mostly the window that takes input; now and then another one.
        target = active[0] if rng.random() < 0.85 else rng.choice(windows)
        main = windows[-1] if windows else None
        for w in windows:
            if w["owner"] is None:
                main = w
        choices = []

        def add(weight, make):
            choices.append((weight, make))

        flat = [c for c in (main["children"] if main else [])
                if c["id"] in FLAT_BUTTON_IDS and c["id"] != CAPTION_BAR_ID]
        if flat:
            add(6, lambda: click_lines(inside(rng, rng.choice(flat)["rect"])))
            add(1, lambda: ["move %d %d" % inside(rng, rng.choice(flat)["rect"], 0)])
        bar = caption_bar(target)
        buttons = bar["children"] if bar else []
        # Closing the main window ends the program: rarely, and it ends the script.
        safe = [b for b in buttons if target["owner"] is not None or b["id"] != CLOSE_ID]
        if safe:
            add(5, lambda: click_lines(inside(rng, rng.choice(safe)["rect"])))
            add(1, lambda: ["move %d %d" % inside(rng, rng.choice(safe)["rect"], 0)])
        press = bar_point(rng, target)
        if press:
            add(4, lambda: drag_lines(rng, press, screen))
            add(2, lambda: ["dblclick %d %d" % press])
        add(5, lambda: drag_lines(rng, frame_point(rng, target), screen))
        add(1, lambda: click_lines(inside(rng, target["rect"])))
        # Pressed on one thing and released over another: a flat button, a caption
        # button, a caption bar or anywhere in another window.
        targets = [c["rect"] for c in flat] + [b["rect"] for b in buttons]
        targets += [w["rect"] for w in windows if not w["minimized"]]
        if len(targets) > 1:
            def elsewhere():
                first, second = rng.sample(targets, 2)
                return press_elsewhere_lines(inside(rng, first), inside(rng, second))
            add(2, elsewhere)
        add(2, lambda: right_click_lines(inside(rng, rng.choice(targets) if targets
                                                else target["rect"])))
        if self.keys:
            add(2, lambda: ["key " + rng.choice(KEYS)])
            held = [inside(rng, rng.choice(targets))] if targets else []
            if press:
                held.append(press)
            held.append(frame_point(rng, target))
            add(2, lambda: key_while_held_lines(rng, rng.choice(held), screen))
            minimize = [b for b in buttons if b["id"] == MINIMIZE_ID]
            if minimize:
                add(1, lambda: click_lines(inside(rng, minimize[0]["rect"])) +
                    ["key " + rng.choice(KEYS)])

        total = sum(weight for weight, _ in choices)
        for _ in range(10):
            pick = rng.uniform(0, total)
            for weight, make in choices:
                pick -= weight
                if pick <= 0:
                    break
            lines = [on_screen(line, screen) for line in make()]
            if not presses_on_desktop(lines, windows):
                break
        return lines


def presses_on_desktop(lines, windows):
    """Whether a press lands on no window. Under X the press grabs the pointer for the
    root window, so Wine sees none of the moves until the release: a difference of the
    X server, not of the window system, that such scripts would only find again."""
    point = None
    for line in lines:
        words = line.split()
        if words[0] in ("move", "dblclick"):
            point = (int(words[1]), int(words[2]))
        if words[0] in ("down", "rdown", "dblclick") and point is not None:
            if not any(contains(w["rect"], point) for w in windows if not w["minimized"]):
                return True
    return False


def on_screen(line, screen):
    """The line with its point moved onto the screen: windows may reach past its edges,
    the pointer may not."""
    words = line.split()
    if len(words) != 3:
        return line
    x = min(max(int(words[1]), 0), screen[0] - 1)
    y = min(max(int(words[2]), 0), screen[1] - 1)
    return "%s %d %d" % (words[0], x, y)

