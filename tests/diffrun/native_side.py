"""The native program: skinshot runs a script headless and dumps what it shows."""

import json
import os
import subprocess

# skinshot's message when the program ended before the script did.
PROGRAM_ENDED = "not run: the program ended before the script"


class ScriptError(Exception):
    pass


class NativeSide:
    def __init__(self, skinshot, options, workdir):
        self.skinshot = skinshot
        self.options = options
        self.workdir = workdir

    def _run(self, lines):
        script = os.path.join(self.workdir, "native-script.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        done = subprocess.run([self.skinshot] + self.options + [script], cwd=self.workdir,
                              capture_output=True, text=True)
        if done.returncode == 2 or (done.returncode == 1 and PROGRAM_ENDED not in done.stderr):
            raise ScriptError("skinshot failed (%d): %s" % (done.returncode, done.stderr.strip()))
        return done.returncode == 0

    def state_after(self, lines):
        """The window tree after the lines, or None when the program ended on the way."""
        path = os.path.join(self.workdir, "state.json")
        if os.path.exists(path):
            os.remove(path)
        if not self._run(lines + ["dump state.json"]):
            return None
        with open(path) as f:
            return json.load(f)

    def states_of(self, lines):
        """(tree, screenshot path) before the first line and after each line, as far as
        the program ran; the list ends early when the program ended."""
        for name in os.listdir(self.workdir):
            if name.startswith("state-"):
                os.remove(os.path.join(self.workdir, name))
        script = []
        for i in range(len(lines) + 1):
            if i:
                script.append(lines[i - 1])
            script += ["dump state-%d.json" % i, "shot state-%d.png" % i]
        self._run(script)
        states = []
        for i in range(len(lines) + 1):
            tree = os.path.join(self.workdir, "state-%d.json" % i)
            if not os.path.exists(tree):
                break
            with open(tree) as f:
                states.append((json.load(f), os.path.join(self.workdir, "state-%d.png" % i)))
        return states
