#!/usr/bin/env python3
"""Milliseconds from the spawn of a program to its first paint, on one monotonic clock.

    first_paint_ms.py SKINSHOT SCRIPT       spawn to the first paint skinshot reports
    first_paint_ms.py --exit PROGRAM [ARG...]   spawn to exit (the reference: /bin/true)

The time is taken just before the program is spawned; skinshot writes the moment of its
first paint (SKINSHOT_FIRST_PAINT_FILE) on the same clock. Exit status 1 when the program
fails or reports no paint.
"""
import os
import sys
import tempfile
import time


def spawn_and_wait(argv, env):
    devnull = os.open(os.devnull, os.O_WRONLY)
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    pid = os.posix_spawn(argv[0], argv, env, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
    _, status = os.waitpid(pid, 0)
    end = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"first_paint_ms: {argv[0]} failed (status {status})")
    return start, end


def main():
    args = sys.argv[1:]
    if len(args) >= 2 and args[0] == "--exit":
        start, end = spawn_and_wait(args[1:], dict(os.environ))
        print(f"{(end - start) / 1e6:.2f}")
        return
    if len(args) != 2:
        sys.exit(__doc__.strip())
    with tempfile.TemporaryDirectory() as work:
        stamp = os.path.join(work, "first_paint")
        start, _ = spawn_and_wait(args, dict(os.environ, SKINSHOT_FIRST_PAINT_FILE=stamp))
        try:
            with open(stamp) as f:
                painted = int(f.read())
        except (OSError, ValueError) as e:
            sys.exit(f"first_paint_ms: no first paint reported: {e}")
    print(f"{(painted - start) / 1e6:.2f}")


if __name__ == "__main__":
    main()
