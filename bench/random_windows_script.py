#!/usr/bin/env python3
"""Writes a skinshot script that opens and closes COUNT random windows of the demo.

The demo's random numbers repeat from run to run, so each window comes out where it did
last time: the script is found by replaying it step by step and reading each new window's
close button from a window-tree dump.
Usage: random_windows_script.py SKINSHOT COUNT OUT [SCREEN_LINE]
SCREEN_LINE (e.g. "screen 1920 1080") goes first in the script."""
import json
import os
import subprocess
import sys
import tempfile

OPEN_RANDOM_WINDOW = "click 250 252"  # the test dialog's "Create Random Colored Window"
ID_CAPTION_CLOSE = 1025


def close_button(window):
    for child in window["children"]:
        if child["id"] == ID_CAPTION_CLOSE:
            return child["rect"]
        found = close_button(child)
        if found:
            return found
    return None


def main():
    skinshot, count, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    lines = sys.argv[4:5]
    with tempfile.TemporaryDirectory() as tmp:
        dump = os.path.join(tmp, "tree.json")
        for n in range(count):
            lines.append(OPEN_RANDOM_WINDOW)
            script = "\n".join(lines + [f"dump {dump}"]) + "\n"
            subprocess.run([skinshot, "-"], input=script.encode(), check=True)
            with open(dump) as f:
                top = json.load(f)["windows"][0]
            rect = close_button(top)
            if rect is None:
                sys.exit(f"random window {n + 1} has no close button")
            lines.append(f"click {(rect[0] + rect[2]) // 2} {(rect[1] + rect[3]) // 2}")
    with open(out + ".new", "w") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(out + ".new", out)


main()
