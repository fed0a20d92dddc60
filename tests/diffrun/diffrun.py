"""Differential runner: random input scripts played both by the native program (skinshot,
headless) and by the Win32 program under Wine (driven with xdotool), compared after every
line: the window tree and every pixel but text glyphs.

Run inside a Wine session on an X screen (run_diffrun.sh sets one up). Exit status 0 when
every script agreed, 1 when a difference was found, 2 for a bad command line or a
failure of the runner itself.
"""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

import compare
import native_side
import scripts
import wine_side

START_TIMEOUT_S = 90  # the first start of a prefix's server is slow, more so on a loaded machine
STEP_TIMEOUT_S = 20
# A step whose outcome has not changed for this long and still differs is a difference.
SETTLED_S = 5.0
POINTER_PARK = "move 1020 764"


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-", 1)
            seeds += range(int(first), int(last) + 1)
        else:
            seeds.append(int(part))
    return seeds


def generate(seed, native, actions, keys):
    """The script of a seed: actions chosen from the native program's state."""
    generator = scripts.Generator(seed, keys)
    lines = [POINTER_PARK]
    for _ in range(actions):
        tree = native.state_after(lines)
        if tree is None:
            break  # the last action ended the program
        action = generator.next_action(tree)
        if action is None:
            break
        lines += action
    return lines


def key_to_shell(wine, line):
    """Whether a key would reach the shell on Windows rather than the program: Wine keeps a
    minimised window active where Windows activates the shell's (a deliberate difference),
    so such a key is not given to Wine."""
    if not line.startswith("key") or "minimized-window-keeps-activation" not in compare.DELIBERATE:
        return False
    tree = wine.dump()
    for window in tree["windows"]:
        if window["hwnd"] == tree.get("active"):
            return window["minimized"]
    return False


class Difference(Exception):
    pass


def settle(wine, expected, expected_image, timeout, settled=SETTLED_S):
    """Waits until Wine shows the expected state; returns the differences that remain
    once Wine's state has not changed for `settled` seconds (or at the timeout), or
    None."""
    size = tuple(expected["screen"])
    start = time.monotonic()
    last, changed = None, start
    while True:
        actual = wine.dump()
        image = wine.screen.grab(*size)
        fields = compare.tree_differences(expected, actual)
        pixels = compare.pixel_differences(expected_image, image, expected, actual)
        if not fields and not pixels[0]:
            return None
        now = time.monotonic()
        signature = hashlib.sha1(json.dumps(actual["windows"]).encode() +
                                 image.tobytes()).digest()
        if signature != last:
            last, changed = signature, now
        if now - changed > settled or now - start > timeout:
            return fields, pixels, image, actual
        time.sleep(0.03)


def report(seed, lines, step, outcome, expected_image, out_dir, replay_options):
    fields, (count, box, samples), image, actual = outcome
    print("DIFFERENCE seed %d after line %d: %s" % (
        seed, step, lines[step - 1] if step else "(start)"))
    print("  script up to there:")
    for i, line in enumerate(lines[:step], 1):
        print("    %3d  %s" % (i, line))
    for field in fields:
        print("  tree: " + field)
    if count:
        print("  pixels: %d differ, within %s (x, y, native, Wine):" % (count, box))
        for sample in samples:
            print("    %s" % (sample,))
    keep = os.path.join(out_dir, "seed-%d" % seed)
    os.makedirs(keep, exist_ok=True)
    with open(os.path.join(keep, "script.txt"), "w") as f:
        f.write("\n".join(lines[:step]) + "\ndump native.json\nshot native.png\n")
    shutil.copy(expected_image.filename, os.path.join(keep, "native-raw.png"))
    image.save(os.path.join(keep, "wine.png"))
    with open(os.path.join(keep, "wine.json"), "w") as f:
        json.dump(actual, f, indent=1)
    print("  replay: skinshot %s %s" % (" ".join(replay_options),
                                         os.path.join(keep, "script.txt")))
    sys.stdout.flush()


def run_seed(seed, args, native, wine, lines=None):
    if lines is None:
        lines = generate(seed, native, args.actions, args.keys)
    states = native.states_of(lines)
    ended = len(states) < len(lines) + 1
    # A script stopped at a difference may have left the button down.
    subprocess.run(["xdotool", "mouseup", "3", "mouseup", "1"] + POINTER_PARK.replace("move", "mousemove").split(),
                   check=True)
    wine.start()
    try:
        for step, (tree, png) in enumerate(states):
            t = time.monotonic()
            if step:
                if not key_to_shell(wine, lines[step - 1]):
                    wine.play(lines[step - 1])
                if lines[step - 1].startswith("wait"):
                    continue  # changes nothing Wine shows
            with Image.open(png) as shot:
                shot.load()
                # At the start only the timeout counts: nothing changes until the
                # program's window appears.
                outcome = (settle(wine, tree, shot, START_TIMEOUT_S, START_TIMEOUT_S)
                           if step == 0 else settle(wine, tree, shot, STEP_TIMEOUT_S))
                if args.verbose:
                    print("  line %d %-20s %.2f s" % (step, lines[step - 1] if step else "",
                                                     time.monotonic() - t))
                    sys.stdout.flush()
                if outcome:
                    report(seed, lines, step, outcome, shot, args.out, native.options)
                    return False
        if ended:
            # The next line ended the native program; Wine's must end too.
            wine.play(lines[len(states) - 1])
            deadline = time.monotonic() + STEP_TIMEOUT_S
            while wine.running() and time.monotonic() < deadline:
                time.sleep(0.05)
            if wine.running():
                print("DIFFERENCE seed %d after line %d: %s\n  the native program ended, "
                      "Wine's did not" % (seed, len(states), lines[len(states) - 1]))
                return False
        return True
    finally:
        wine.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--skinshot", required=True)
    parser.add_argument("--skindemo", required=True, help="skindemo.exe")
    parser.add_argument("--tree-reader", required=True, help="diffrun_tree_reader.exe")
    parser.add_argument("--base-units", required=True, help="Wine's dialog base units, XxY")
    parser.add_argument("--seeds", default="1-10", help="e.g. 1-200 or 3,7,11")
    parser.add_argument("--actions", type=int, default=10, help="actions a script")
    parser.add_argument("--keys", action="store_true", help="also press Escape, Return, Alt+F4")
    parser.add_argument("--out", default="diffrun-out", help="where differences are kept")
    parser.add_argument("--script", help="play this script (skinshot's language) instead")
    parser.add_argument("--verbose", action="store_true", help="time every step")
    parser.add_argument("--keep-going", action="store_true",
                        help="run every seed even after a difference")
    args = parser.parse_args()
    try:
        seeds = parse_seeds(args.seeds)
    except ValueError:
        parser.error("--seeds wants numbers and ranges, e.g. 1-200 or 3,7,11")

    os.makedirs(args.out, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="diffrun-")
    wine = wine_side.WineSide(args.skindemo, args.tree_reader)
    try:
        probe = wine.dump()
        work = probe["workarea"]
        options = ["--screen", "%dx%d" % tuple(probe["screen"]),
                   "--workarea", ",".join(str(v) for v in work),
                   "--base-units", args.base_units]
        native = native_side.NativeSide(args.skinshot, options, workdir)
        started = time.monotonic()
        failed = []
        given = None
        if args.script:
            with open(args.script) as f:
                given = [line.split("#")[0].strip() for line in f]
            given = [line for line in given if line and line.split()[0] not in ("dump", "shot")]
            seeds = [0]
        lost = 0
        for n, seed in enumerate(seeds, 1):
            t = time.monotonic()
            try:
                ok = run_seed(seed, args, native, wine, given)
            except RuntimeError as error:
                # Not a difference: the Wine session lost a process. Once more, anew.
                print("seed %d: %s; starting the tree reader again" % (seed, error))
                lost += 1
                if lost > 3:
                    raise
                wine.restart()
                ok = run_seed(seed, args, native, wine, given)
            print("seed %d: %s (%.1f s)" % (seed, "same" if ok else "DIFFERENT",
                                            time.monotonic() - t))
            sys.stdout.flush()
            if not ok:
                failed.append(seed)
                if not args.keep_going:
                    break
        print("%d scripts in %.0f s; %d differed%s" % (
            n, time.monotonic() - started, len(failed),
            (": seeds " + " ".join(map(str, failed))) if failed else ""))
        return 1 if failed else 0
    except (native_side.ScriptError, RuntimeError) as error:
        print("diffrun: %s" % error, file=sys.stderr)
        return 2
    finally:
        wine.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
