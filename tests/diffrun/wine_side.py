"""The Win32 program under Wine: started per script, driven with xdotool, watched through
the tree reader (a Win32 program in the same Wine session that dumps the window tree) and
through the X server's own pixels."""

import ctypes
import json
import subprocess
import time

from PIL import Image

# The Wine prefix's double-click time (run_diffrun.sh sets it); presses of different
# actions are kept further apart than this.
DOUBLE_CLICK_MS = 250
PRESS_GAP_S = DOUBLE_CLICK_MS / 1000 + 0.1


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XScreen:
    """Reads the root window's pixels straight from the X server (XGetImage)."""

    ZPIXMAP = 2
    ALL_PLANES = 0xFFFFFFFF

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                     ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display")
        self.root = self.x.XDefaultRootWindow(self.display)

    def grab(self, width, height):
        image = self.x.XGetImage(self.display, self.root, 0, 0, width, height,
                                 self.ALL_PLANES, self.ZPIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            info = image.contents
            if info.bits_per_pixel != 32:
                raise RuntimeError("the X screen has %d bits a pixel, not 32" %
                                   info.bits_per_pixel)
            raw = ctypes.string_at(info.data, info.bytes_per_line * height)
            return Image.frombuffer("RGB", (width, height), raw, "raw", "BGRX",
                                    info.bytes_per_line, 1)
        finally:
            self.x.XDestroyImage(image)


class _XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class XPointer:
    """The pointer's shape as the X server shows it (XFixes). Wine makes the standard
    cursors from the X cursor theme, whose names tell them apart."""

    # Observed under Wine 8: the theme's name for each standard cursor it shows.
    SHAPES = {"left_ptr": "IDC_ARROW", "top_left_corner": "IDC_SIZENWSE",
              "top_right_corner": "IDC_SIZENESW", "h_double_arrow": "IDC_SIZEWE",
              "v_double_arrow": "IDC_SIZENS", "fleur": "IDC_SIZEALL"}

    def __init__(self, display, x):
        self.display = display
        self.x = x
        self.xfixes = ctypes.CDLL("libXfixes.so.3")
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_XFixesCursorImage)
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.x.XFree.argtypes = [ctypes.c_void_p]

    def shape(self):
        """The standard cursor's name (IDC_...), the theme's name of another shape, or
        None for the root window's own cursor (no name)."""
        image = self.xfixes.XFixesGetCursorImage(self.display)
        if not image:
            raise RuntimeError("XFixesGetCursorImage failed")
        name = (image.contents.name or b"").decode()
        self.x.XFree(image)
        return self.SHAPES.get(name, name) if name else None


class WineSide:
    def __init__(self, skindemo, tree_reader):
        self.skindemo = skindemo
        self.tree_reader_exe = tree_reader
        self.start_tree_reader()
        self.program = None
        self.last_press = 0.0
        self.screen = XScreen()
        self.pointer = XPointer(self.screen.display, self.screen.x)

    def start_tree_reader(self):
        self.tree_reader = subprocess.Popen(
            ["wine", self.tree_reader_exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def restart(self):
        """After the Wine session lost a process (the server ended under it): both anew."""
        for process in (self.program, self.tree_reader):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        self.program = None
        self.start_tree_reader()

    def ask(self, command):
        try:
            self.tree_reader.stdin.write(command + "\n")
            self.tree_reader.stdin.flush()
        except BrokenPipeError:
            raise RuntimeError("the tree reader ended")
        line = self.tree_reader.stdout.readline()
        if not line:
            raise RuntimeError("the tree reader ended")
        return line.strip()

    def dump(self):
        tree = json.loads(self.ask("dump"))
        tree["cursor_shape"] = self.pointer.shape()
        return tree

    def start(self):
        self.program = subprocess.Popen(["wine", self.skindemo], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.last_press = 0.0

    def running(self):
        return self.program is not None and self.program.poll() is None

    def stop(self):
        if self.running():
            try:
                self.ask("end")
            except RuntimeError:
                pass  # the tree reader is gone; the program goes by signal below
            try:
                self.program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()
        self.program = None

    def close(self):
        self.stop()
        try:
            self.ask("quit")
        except (RuntimeError, BrokenPipeError):
            pass
        self.tree_reader.wait(timeout=10)

    def _xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], check=True)

    def _before_press(self):
        wait = self.last_press + PRESS_GAP_S - time.monotonic()
        if wait > 0:
            time.sleep(wait)

    def play(self, line):
        """Plays one script line; `wait` lines pass (press gaps are kept in real time)."""
        words = line.split()
        op = words[0]
        if op == "move":
            self._xdotool("mousemove", words[1], words[2])
        elif op in ("down", "up", "rdown", "rup"):
            if op in ("down", "rdown"):
                self._before_press()
            self._xdotool("mousedown" if op in ("down", "rdown") else "mouseup",
                          3 if op.startswith("r") else 1)
            self.last_press = time.monotonic()
        elif op in ("click", "dblclick"):
            self._before_press()
            repeat = ["--repeat", 2, "--delay", 40] if op == "dblclick" else []
            self._xdotool("mousemove", words[1], words[2], "click", *repeat, 1)
            self.last_press = time.monotonic()
        elif op == "key":
            self._xdotool("key", words[1])
        elif op != "wait":
            raise ValueError("cannot play %r under Wine" % line)
