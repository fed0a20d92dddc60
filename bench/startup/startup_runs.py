#!/usr/bin/env python3
"""Start-up figures of programs that report their first picture (bench/startup_bench.sh).

    startup_runs.py ROUNDS OUT NAME=PROGRAM [NAME=PROGRAM...]

Runs the programs alternately, ROUNDS times each, on the X server of DISPLAY. Each program
writes "CPU_US MINOR_FAULTS SHARED_OBJECTS" when its first picture has gone to the server
(SKINKIT_FIRST_PICTURE_FILE); then it is sent Escape (xdotool) and waited for. A second run
of each, under LD_DEBUG=statistics, gives the dynamic loader's start-up cycles. Writes one
line per run to OUT/NAME: first_cpu_us first_faults objects exit_cpu_us exit_faults
loader_cycles.
"""
import os
import re
import subprocess
import sys
import tempfile
import time


def wait_for_report(path, pid, timeout_s=20.0):
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        try:
            with open(path) as f:
                text = f.read()
            if text.endswith("\n"):
                return [int(v) for v in text.split()]
        except FileNotFoundError:
            pass
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done:
            sys.exit(f"startup_runs: process {pid} ended before its first picture")
        time.sleep(0.002)
    sys.exit(f"startup_runs: no first picture from process {pid}")


def run(program, work, loader_stats):
    report = os.path.join(work, "report")
    if os.path.exists(report):
        os.unlink(report)
    env = dict(os.environ, SKINKIT_FIRST_PICTURE_FILE=report)
    if loader_stats:
        env.update(LD_DEBUG="statistics", LD_DEBUG_OUTPUT=os.path.join(work, "loader"))
    devnull = os.open(os.devnull, os.O_WRONLY)
    pid = os.posix_spawn(program, [program], env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
    os.close(devnull)
    first = wait_for_report(report, pid)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"startup_runs: {program} failed (status {status})")
    whole = [round((usage.ru_utime + usage.ru_stime) * 1e6), usage.ru_minflt]
    cycles = None
    if loader_stats:
        log = os.path.join(work, f"loader.{pid}")
        with open(log) as f:
            found = re.search(r"total startup time in dynamic loader: (\d+) cycles", f.read())
        os.unlink(log)
        if not found:
            sys.exit(f"startup_runs: no loader statistics from {program}")
        cycles = int(found.group(1))
    return first, whole, cycles


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip())
    rounds, out = int(sys.argv[1]), sys.argv[2]
    programs = [arg.split("=", 1) for arg in sys.argv[3:]]
    # The pointer stays off the windows: no hover painting, the same for every program.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    with tempfile.TemporaryDirectory() as work:
        for round_number in range(rounds + 1):
            for name, program in programs:
                first, whole, _ = run(program, work, loader_stats=False)
                cycles = run(program, work, loader_stats=True)[2]
                if round_number == 0:  # warms the caches, not kept
                    continue
                with open(os.path.join(out, name), "a") as f:
                    print(*first, *whole, cycles, file=f)


if __name__ == "__main__":
    main()
