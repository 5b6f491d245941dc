"""Steps of the real-window tests: an X server of their own, a window
manager, the built zilvan with a home of its own, real keys and clicks
through xdotool, and the saved project read back with zilvan-cli dump.

Every wait is on a condition with a time limit; a step that times out
raises Failure with what it waited for. See README.md beside this file.
"""

import ctypes
import ctypes.util
import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
EXAMPLES = os.path.join(REPO, "data", "examples")
EXAMPLE = os.path.join(EXAMPLES, "worked-example.zlv")

TIMEOUT = 15.0    # seconds for any one condition
POLL = 0.05


class Failure(Exception):
    """A step that did not come about; the runner shows the screen."""


def wait_for(what, condition, timeout=TIMEOUT):
    """The first true value of condition(), polled until timeout."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(POLL)


def check(condition, message):
    if not condition:
        raise Failure(message)


class App:
    """One running zilvan; main is the id of its main window once shown."""

    def __init__(self, proc):
        self.proc = proc
        self.main = None

    def wait_exit(self, timeout=TIMEOUT):
        wait_for("zilvan to end", lambda: self.proc.poll() is not None, timeout)
        return self.proc.returncode

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class Session:
    """An X server on a display it chooses itself (two runs never meet),
    openbox, and a temporary home, config, data and program folder."""

    def __init__(self, bin_dir, name):
        self.bin_dir = os.path.abspath(bin_dir)
        self.name = name
        self.root = tempfile.mkdtemp(prefix="zilvan-window-%s-" % name)
        self.work = self._dir("work")
        self.prog = self._dir("prog")
        self.apps = []
        self._procs = []
        # The program folder: the tables, policy texts and help of the build,
        # copied so that what a test writes there stays in the test.
        for entry in os.listdir(self.bin_dir):
            src = os.path.join(self.bin_dir, entry)
            if entry.endswith((".tbl", ".txt")):
                shutil.copy(src, self.prog)
            elif entry == "help":
                shutil.copytree(src, os.path.join(self.prog, "help"))
        runtime = self._dir("runtime")
        os.chmod(runtime, 0o700)
        self.env = dict(os.environ)
        for var in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.env.pop(var, None)
        self.env.update(HOME=self._dir("home"), XDG_CONFIG_HOME=self._dir("config"),
                        XDG_DATA_HOME=self._dir("data"), XDG_RUNTIME_DIR=runtime,
                        ZILVAN_HOME=self.prog, LC_ALL="C.UTF-8")
        # The program's per-user data folder: recovery files, project locks.
        self.user_data = os.path.join(self.env["XDG_DATA_HOME"], "Vusk", "Zilvan")
        self._start_x()
        self._start_wm()

    def _dir(self, name):
        path = os.path.join(self.root, name)
        os.makedirs(path, exist_ok=True)
        return path

    def _spawn(self, args, **kw):
        proc = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL,
                                stdout=kw.pop("stdout", subprocess.DEVNULL),
                                stderr=kw.pop("stderr", subprocess.DEVNULL), **kw)
        self._procs.append(proc)
        return proc

    def _start_x(self):
        read_end, write_end = os.pipe()
        fixed = os.environ.get("ZILVAN_WINDOW_DISPLAY")
        self._spawn(["Xvfb", *([fixed] if fixed else []), "-displayfd", str(write_end),
                     "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"], pass_fds=[write_end])
        os.close(write_end)
        number = b""
        end = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n"):
            check(time.monotonic() < end, "Xvfb did not start")
            chunk = os.read(read_end, 16)
            check(chunk, "Xvfb ended at start")
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_wm(self):
        ready = os.path.join(self.root, "wm-ready")
        self._spawn(["openbox", "--startup", "touch " + ready])
        wait_for("openbox", lambda: os.path.exists(ready))

    def close(self):
        for app in self.apps:
            app.kill()
        for proc in reversed(self._procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    # ---- projects and the program ----

    def project(self, name="project.zlv", source=EXAMPLE):
        """A copy of a project in the work folder (by default the worked
        example: one page W1), by its path."""
        path = os.path.join(self.work, name)
        shutil.copy(source, path)
        return path

    def start_project(self, name="project.zlv"):
        """zilvan on a copy of the worked example, by the copy's path."""
        path = self.project(name)
        self.start(path, title=re.escape(name) + " - Zilvan")
        return path

    def start(self, *args, title=r"無題 - Zilvan"):
        """zilvan with args; waits until its main window, whose title
        matches title, is shown and active."""
        app = self.launch(*args)
        self.wait_main(app, title)
        return app

    def launch(self, *args):
        """zilvan with args, not waited for: a question may come before
        its main window does (then wait_main once it is answered)."""
        log = open(os.path.join(self.root, "zilvan-%d.log" % len(self.apps)), "w")
        app = App(self._spawn([os.path.join(self.bin_dir, "zilvan"), *args], stdout=log, stderr=log))
        log.close()
        self.apps.append(app)
        return app

    def wait_main(self, app, title):
        """The main window of app, titled title, once it is active; app
        becomes the program the steps use."""
        app.main = self.main = self.wait_active(title, app)

    def cli(self, *args):
        out = subprocess.run([os.path.join(self.bin_dir, "zilvan-cli"), *args], env=self.env,
                             capture_output=True, check=True)
        return out.stdout

    def dump(self, path):
        """The saved project as zilvan-cli dump gives it."""
        return json.loads(self.cli("dump", path, "--data-dir", self.prog))

    def sheet(self, path):
        """The cells of the first page's sheet as zilvan-cli sheet gives them."""
        return json.loads(self.cli("sheet", path, "--data-dir", self.prog))

    # ---- windows ----

    def xdotool(self, *args, check_exit=True):
        out = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if check_exit and out.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), out.stderr.strip()))
        return out.stdout.strip()

    def windows(self):
        """The visible windows as (id, title, geometry)."""
        found = []
        for wid in self.xdotool("search", "--onlyvisible", "--name", ".", check_exit=False).split():
            title = self.xdotool("getwindowname", wid, check_exit=False)
            geometry = self.xdotool("getwindowgeometry", wid, check_exit=False).replace("\n", " ")
            found.append((wid, title, geometry))
        return found

    def active_title(self):
        wid = self.xdotool("getactivewindow", check_exit=False)
        return (wid, self.xdotool("getwindowname", wid, check_exit=False)) if wid else (None, "")

    def wait_active(self, title, app=None):
        """The window whose whole title matches the pattern, once it is
        active; with app, only a window of that program."""
        def active():
            wid, name = self.active_title()
            if not wid or not re.fullmatch(title, name):
                return None
            return wid if app is None or self.xdotool("getwindowpid", wid, check_exit=False) == str(app.proc.pid) else None
        return wait_for("an active window titled " + title, active)

    def wait_gone(self, title):
        wait_for("no window titled " + title,
                 lambda: not any(re.fullmatch(title, name) for _, name, _ in self.windows()))

    def activate_main(self, app=None):
        """The main window active again, as a click on it makes it; with
        app, that program's, and app becomes the program the steps use."""
        if app:
            self.main = app.main
        self.xdotool("windowactivate", "--sync", self.main)
        wait_for("the main window to be active", lambda: self.xdotool("getactivewindow", check_exit=False) == self.main)
        return self.main

    def activate(self, title):
        """The shown window whose whole title matches, active, as a click on it makes it."""
        wid = wait_for("a window titled " + title,
                       lambda: next((w for w, name, _ in self.windows() if re.fullmatch(title, name)), None))
        self.xdotool("windowactivate", "--sync", wid)
        return self.wait_active(title)

    def geometry(self, wid):
        """The window's client area on the screen: x, y, width, height."""
        g = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", wid).splitlines())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def clipboard(self):
        """The text the clipboard holds now."""
        out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env, capture_output=True,
                             text=True, timeout=TIMEOUT)
        return out.stdout if out.returncode == 0 else ""

    def copy(self, *keys):
        """What the keys put on the clipboard (waited for)."""
        marker = "(nothing copied yet)"
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=self.env, input=marker, text=True,
                       timeout=TIMEOUT, check=True)
        wait_for("the clipboard cleared", lambda: self.clipboard() == marker)
        self.key(*keys)
        return wait_for("the keys to copy", lambda: (lambda t: t if t != marker else None)(self.clipboard()))

    def title(self):
        return self.xdotool("getwindowname", self.main)

    def wait_title(self, title):
        wait_for("the main window titled " + title, lambda: re.fullmatch(title, self.title()))

    # ---- keys and the mouse ----

    def key(self, *keys):
        """Keys as X sends them to the active window (xdotool names:
        Tab, shift+Tab, ctrl+s, Return, Escape, Down, F9)."""
        self.xdotool("key", "--delay", "40", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def menu(self, *mnemonics):
        """Alt and the menu's letter, then the letters of its items; each
        popup is waited for before the next letter."""
        shown = self._own_windows()
        self.key("alt+" + mnemonics[0])
        for letter in mnemonics[1:]:
            shown = wait_for("the menu to open", lambda: (lambda now: now if now - shown else None)(self._own_windows()))
            self.key(letter)

    def _own_windows(self):
        return set(self.xdotool("search", "--onlyvisible", "--class", "zilvan", check_exit=False).split())

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def save(self, path):
        """Ctrl+S, and the file written."""
        before = os.stat(path).st_mtime_ns if os.path.exists(path) else 0
        self.key("ctrl+s")
        wait_for("the project to be saved", lambda: os.path.exists(path) and os.stat(path).st_mtime_ns != before)

    # ---- the sheet on the screen ----

    def cell_centre(self, path, nId):
        """The screen point at the centre of input cell nId of the sheet the
        main window shows, for the project saved at path."""
        cells = [c for c in self.sheet(path) if c["id"] == nId]
        check(cells, "no input cell %d" % nId)
        x0, y0, cw, ch = wait_for("the sheet in the main window", self._sheet_grid)
        cell = cells[0]
        return x0 + (cell["x"] * 2 + cell["width"]) * cw // 2, y0 + cell["y"] * ch + ch // 2

    def _sheet_grid(self):
        """The sheet's origin on the screen and its character cell, read
        from the frame lines the window shows: the top line of the first
        row, the line under it, and the right edge of its label (16
        characters wide). None while there is none: a window not painted
        yet is black all over."""
        image = Image.grab(self.env)
        left, top, width, height = self.geometry(self.main)
        right, bottom = left + width, top + height
        for y in range(top, bottom):
            xs = [x for x in range(left, min(right, left + 200)) if image.black(x, y)]
            painted = not all(image.black(x, y) for x in range(left, right))
            if len(xs) >= 120 and xs[-1] - xs[0] == len(xs) - 1 and painted:
                x0, y0 = xs[0], y
                break
        else:
            return None
        # Frame lines run the whole way; a letter's pixels do not. The label's
        # first character is a blank.
        y1 = next(y for y in range(y0 + 2, bottom) if all(image.black(x0 + dx, y) for dx in (1, 3, 5)))
        ch = y1 - y0
        x1 = next(x for x in range(x0 + 2, right) if all(image.black(x, y0 + dy) for dy in (1, ch // 2, ch - 1)))
        return x0, y0, (x1 - x0) // 16, ch

    def geometry(self, wid):
        """Where the inside of a window is on the screen: (left, top, width,
        height), without the frame the window manager draws around it."""
        with _Display(self.env) as display:
            return display.geometry(wid)

    def screenshot(self, path):
        Image.grab(self.env).save_png(path)


class _XImage(ctypes.Structure):
    """The head of libX11's XImage, as far as a picture needs it."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _libx11():
    lib = ctypes.CDLL(ctypes.util.find_library("X11"))
    c_int, c_uint, c_ulong, c_void_p = ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_void_p
    out_int, out_uint, out_ulong = ctypes.POINTER(c_int), ctypes.POINTER(c_uint), ctypes.POINTER(c_ulong)
    for name, result, args in [
            ("XOpenDisplay", c_void_p, [ctypes.c_char_p]),
            ("XCloseDisplay", c_int, [c_void_p]),
            ("XDefaultRootWindow", c_ulong, [c_void_p]),
            ("XGetImage", ctypes.POINTER(_XImage), [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int]),
            ("XDestroyImage", c_int, [ctypes.POINTER(_XImage)]),
            ("XSetErrorHandler", c_void_p, [c_void_p]),
            ("XGetGeometry", c_int, [c_void_p, c_ulong, out_ulong, out_int, out_int, out_uint, out_uint,
                                     out_uint, out_uint]),
            ("XTranslateCoordinates", c_int, [c_void_p, c_ulong, c_ulong, c_int, c_int, out_int, out_int,
                                              out_ulong])]:
        function = getattr(lib, name)
        function.restype, function.argtypes = result, args
    return lib


class _Display:
    """A connection of libX11 to the session's display, for what xdotool
    does not give: the screen's pixels and where a window's inside is."""

    _lib = None
    # A window that is gone gives an X error: the call fails, the test goes on.
    _on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)

    def __init__(self, env):
        if not _Display._lib:
            _Display._lib = _libx11()
            _Display._lib.XSetErrorHandler(ctypes.cast(_Display._on_error, ctypes.c_void_p))
        self.name = env["DISPLAY"].encode()

    def __enter__(self):
        self.display = self._lib.XOpenDisplay(self.name)
        check(self.display, "no X display " + self.name.decode())
        self.root = self._lib.XDefaultRootWindow(self.display)
        return self

    def __exit__(self, *exc):
        self._lib.XCloseDisplay(self.display)

    def geometry(self, wid):
        width, height = self._size(int(wid))
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        check(self._lib.XTranslateCoordinates(self.display, int(wid), self.root, 0, 0, x, y, child),
              "no window %s" % wid)
        return x.value, y.value, width, height

    def image(self):
        """The whole screen as one GetImage of the root window gives it."""
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self._lib.XGetImage(self.display, self.root, 0, 0, *self._size(self.root), all_planes, z_pixmap)
        check(image, "no picture of the screen")
        try:
            head = image.contents
            return Image(head.width, head.height, head.bytes_per_line, head.bits_per_pixel, head.byte_order == 0,
                         (head.red_mask, head.green_mask, head.blue_mask),
                         ctypes.string_at(head.data, head.bytes_per_line * head.height))
        finally:
            self._lib.XDestroyImage(image)

    def _size(self, drawable):
        root, x, y, border, depth = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(), ctypes.c_uint()
        width, height = ctypes.c_uint(), ctypes.c_uint()
        check(self._lib.XGetGeometry(self.display, drawable, root, x, y, width, height, border, depth),
              "no window %s" % drawable)
        return width.value, height.value


class Image:
    """A picture of the whole screen (24 or 32 bits a pixel), as one GetImage
    of the root window gives it. Not xwd: it reads the windows that have a
    colormap of their own (every Qt window) through the lowest of them, and
    a dialog in front of the main window comes out black."""

    def __init__(self, width, height, bytes_per_line, bits_per_pixel, little, masks, pixels):
        check(bits_per_pixel in (24, 32), "the screen has %d bits a pixel" % bits_per_pixel)
        self.width, self.height, self.bytes_per_line = width, height, bytes_per_line
        self.step = bits_per_pixel // 8
        self.little = little
        self.shifts = [(mask, (mask & -mask).bit_length() - 1) for mask in masks]
        self.pixels = pixels

    @classmethod
    def grab(cls, env):
        with _Display(env) as display:
            return display.image()

    def rgb(self, x, y):
        at = y * self.bytes_per_line + x * self.step
        p = int.from_bytes(self.pixels[at:at + self.step], "little" if self.little else "big")
        return tuple((p & mask) >> shift for mask, shift in self.shifts)

    def black(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height and self.rgb(x, y) == (0, 0, 0)

    def save_png(self, path):
        raw = b"".join(b"\0" + bytes(c for x in range(self.width) for c in self.rgb(x, y)) for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
