#!/usr/bin/env python3
"""End-to-end runs of the Windows launcher under Wine on the X display in
$DISPLAY: a temporary program folder, the real exe, xdotool for the person,
and the stand-in editor's record of how it was started.

    launcher-e2e.py <case> <built program folder> <wine loader> <wine prefix> [<installer or helper>]

The loader is wine64 for the x86_64 build; for the i686 build, 32-bit wine,
with this script run inside wine32-session's namespace.

Without a window manager Wine draws no frame: each X window is exactly a
window's client area, so pixels are read in client coordinates."""

import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

CASE, BUILT, WINE, PREFIX = sys.argv[1:5]
# The installer case's installer; the accessible-names case's AccessibleNames.exe.
EXTRA = sys.argv[5] if len(sys.argv) > 5 else None
# No Mono or Gecko prompts, and no menu entries written outside the prefix.
WINE_ENVIRONMENT = {"WINEPREFIX": PREFIX, "WINEDEBUG": "-all",
                    "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=d"}
WELCOME, CHOOSER = "Odrell's Tolvane", "Select Web Site Template"
ACCENT_BLUE, MAROON, WHITE = (0x00, 0x40, 0x80), (0x80, 0x00, 0x00), (0xFF, 0xFF, 0xFF)
BORDER, FOCUS_BORDER, HOVER_BORDER = (0x6B, 0x7F, 0x9A), ACCENT_BLUE, (0x4F, 0x79, 0xAC)
PALE_SELECTION = (0xD6, 0xE2, 0xF0)
PREVIEW_LEFT, PREVIEW_TOP = 448, 162


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def eventually(check, *arguments, timeout=5.0):
    """Runs a check until it passes or the bounded wait is over: the program
    repaints when its messages come round, not at once."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            return check(*arguments)
        except Failure:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


# --- X: pixels and the close box --------------------------------------------

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
display = None


def grab(window, x, y, width, height):
    """The window's pixels as rows of (r, g, b)."""
    image = xlib.XGetImage(display, window, x, y, width, height, 0xFFFFFFFF, 2)
    if not image:
        fail("cannot read the window's pixels")
    info = image.contents
    if info.bits_per_pixel != 32:
        fail("the display is not 24-bit colour")
    size = info.bytes_per_line * info.height
    raw = ctypes.string_at(info.data, size)
    xlib.XDestroyImage(image)
    rows = []
    for row in range(height):
        line = raw[row * info.bytes_per_line:]
        rows.append([(line[4 * i + 2], line[4 * i + 1], line[4 * i]) for i in range(width)])
    return rows


def pixel(window, x, y):
    return grab(window, x, y, 1, 1)[0][0]


def close_box(window):
    """What a window manager's close box sends."""
    event = XClientMessageEvent()
    event.type = 33  # ClientMessage
    event.window = window
    event.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XFlush(display)


# --- the launcher ------------------------------------------------------------

def xdotool(*arguments, check=True):
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=60)
    if check and result.returncode != 0:
        fail("xdotool %s: %s" % (" ".join(arguments), result.stderr.strip()))
    return result.stdout


def find_window(name, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = xdotool("search", "--onlyvisible", "--name", "^%s$" % name, check=False).split()
        if found:
            return int(found[0])
        time.sleep(0.05)
    fail('no window "%s"' % name)


def visible(name):
    return bool(xdotool("search", "--onlyvisible", "--name", "^%s$" % name, check=False).split())


def geometry(window):
    values = {}
    for line in xdotool("getwindowgeometry", "--shell", str(window)).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value)
    return values


def click(window, x, y):
    xdotool("mousemove", "--window", str(window), str(x), str(y), "click", "1")


def key(window, *keys):
    # Keys go to the window under the pointer: put it there first.
    xdotool("mousemove", "--window", str(window), "2", "2")
    xdotool("key", "--delay", "50", *keys)
    time.sleep(0.4)


class Launcher:
    def __init__(self, work, program, directory, environment=None):
        self.record = os.path.join(work, "record")
        env = dict(os.environ, **WINE_ENVIRONMENT, TOLVANE_EDITOR_RECORD="Z:" + self.record.replace("/", "\\"))
        env.update(environment or {})
        # The pointer starts in a corner: where an earlier test left it, it
        # could rest on a button of the new window and light it.
        xdotool("mousemove", "0", "0")
        self.started = time.monotonic()
        self.process = subprocess.Popen([WINE, os.path.join(program, "TolvaneStartup.exe")], cwd=directory,
                                        env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def expect_end(self):
        try:
            status = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("the launcher did not end")
        if status != 0:
            fail("the launcher ended with status %d" % status)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def read_record(self):
        for _ in range(400):
            if os.path.exists(self.record):
                with open(self.record, encoding="utf-8") as record:
                    text = record.read()
                if "\ndirectory " in text:
                    return text.splitlines()[1:]  # the raw command line first
            time.sleep(0.05)
        fail("the editor was not started")

    def expect_record(self, *lines):
        got = self.read_record()
        if got != list(lines):
            fail("the editor was started with %s, expected %s" % (got, list(lines)))

    def expect_no_record(self):
        time.sleep(1.0)
        if os.path.exists(self.record):
            fail("the editor was started: " + open(self.record, encoding="utf-8").read())


def windows_path(path, folder=False):
    text = "Z:" + path.replace("/", "\\")
    return text + "\\" if folder else text


# --- pictures ----------------------------------------------------------------

def write_fixture(path, width, height, seed, grey=False):
    """A pattern that changes in both directions, so a shifted or scaled
    preview cannot pass for the right one; written by cjpeg."""
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            block = ((x // 25) + (y // 25)) % 2 == 0
            pixels += bytes(((x * 255 // width + seed * 60) % 256, (y * 255 // height + seed * 110) % 256,
                             40 + seed * 30 if block else 220))
    ppm = b"P6 %d %d 255\n" % (width, height) + bytes(pixels)
    with open(path, "wb") as out:
        subprocess.run(["cjpeg", "-quality", "95"] + (["-grayscale"] if grey else []), input=ppm, stdout=out,
                       check=True)


def plain_decode(path):
    """libjpeg's own full decode (djpeg: accurate integer transform, block
    smoothing, fancy upsampling, the decoder's defaults) as rows of (r, g, b).
    A grayscale picture is reduced to 236 levels, as the chooser shows it."""
    with open(path, "rb") as jpeg:
        data = jpeg.read()
    grey = b"\xff\xc0\x00\x0b\x08" in data or b"\xff\xc2\x00\x0b\x08" in data  # one component
    options = ["-colors", "236"] if grey else []
    ppm = subprocess.run(["djpeg", "-dct", "int", "-pnm", *options, path], capture_output=True, check=True).stdout
    fields = ppm.split(maxsplit=4)
    width, height, data = int(fields[1]), int(fields[2]), fields[4]
    if fields[0] == b"P5":
        return [[(data[y * width + x],) * 3 for x in range(width)] for y in range(height)]
    return [[tuple(data[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]


def bmp_pixels(path):
    with open(path, "rb") as bmp:
        data = bmp.read()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little")
    height = int.from_bytes(data[22:26], "little", signed=True)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        line = data[offset + source * stride:]
        rows.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)])
    return rows


def check_preview(chooser, fixture):
    want = plain_decode(fixture)
    width, height = min(len(want[0]), 200), min(len(want), 113)
    shown = grab(chooser, PREVIEW_LEFT, PREVIEW_TOP, 200, 113)
    differing = sum(1 for y in range(height) for x in range(width) if shown[y][x] != want[y][x])
    if differing:
        fail("preview of %s: %d of %d pixels differ from a plain decode"
             % (os.path.basename(fixture), differing, width * height))
    # Around a smaller picture the white shape shows.
    outside = [shown[y][x] for y in range(113) for x in range(200) if x >= width or y >= height]
    if any(colour != WHITE for colour in outside):
        fail("not white around the preview of " + os.path.basename(fixture))
    print("preview of %s: %dx%d pixels equal to a plain decode" % (os.path.basename(fixture), width, height))


def count_colour(window, box, colour):
    left, top, width, height = box
    return sum(row.count(colour) for row in grab(window, left, top, width, height))


def check_focus_on(window, focused, others):
    """The skin draws a focused button's border 2 px wide in the accent
    blue, an unfocused one's 1 px wide in grey blue."""
    x, y = BUTTON_POINTS[focused]
    if (pixel(window, x, y), pixel(window, x + 1, y)) != (FOCUS_BORDER, FOCUS_BORDER):
        fail("%s shows no focus" % focused)
    for other in others:
        x, y = BUTTON_POINTS[other]
        if (pixel(window, x, y), pixel(window, x + 1, y)) == (FOCUS_BORDER, FOCUS_BORDER):
            fail("%s shows focus too" % other)
        if pixel(window, x, y) != BORDER:
            fail("%s: border %s" % (other, pixel(window, x, y)))


def expect_preview(chooser, fixture):
    eventually(check_preview, chooser, fixture)


def expect_focus_on(window, focused, others):
    eventually(check_focus_on, window, focused, others)


def expect_pixel(window, x, y, colour, what):
    def check():
        if pixel(window, x, y) != colour:
            fail("%s: %s at %d,%d, expected %s" % (what, pixel(window, x, y), x, y, colour))
    eventually(check)


BUTTON_POINTS = {"welcome Button1": (8, 212), "welcome Button2": (8, 284), "chooser Button1": (432, 308)}


# --- the cases ---------------------------------------------------------------

def make_program(work, folder_names=(), editor=True):
    program = os.path.join(work, *folder_names) if folder_names else os.path.join(work, "program")
    os.makedirs(os.path.join(program, "Templates"))
    shutil.copy(os.path.join(BUILT, "TolvaneStartup.exe"), program)
    if editor:
        shutil.copy(os.path.join(BUILT, "tolvane.exe"), program)
    write_fixture(os.path.join(program, "Templates", "1.jpg"), 320, 180, 1)
    write_fixture(os.path.join(program, "Templates", "2.jpg"), 150, 90, 2)
    write_fixture(os.path.join(program, "Templates", "3.jpg"), 240, 150, 1, grey=True)
    write_fixture(os.path.join(program, "Templates", "108.jpg"), 200, 113, 3)
    return program


def open_chooser(launcher):
    click(find_window(WELCOME), 230, 284)
    chooser = find_window(CHOOSER)
    time.sleep(0.3)
    return chooser


def window_properties(window):
    return subprocess.run(["xprop", "-id", str(window)], capture_output=True, text=True, timeout=30).stdout


def expect_fixed_frame_and_icon(window, width, height):
    """What Wine tells a window manager: a fixed size and the program's icon."""
    properties = window_properties(window)
    for want in ["minimum size: %d by %d" % (width, height), "maximum size: %d by %d" % (width, height),
                 "Icon (16 x 16)", "Icon (32 x 32)"]:
        if want not in properties:
            fail("the window's properties lack \"%s\"" % want)


def expect_centred(window, width, height):
    got = geometry(window)
    if (got["WIDTH"], got["HEIGHT"]) != (width, height):
        fail("client area %dx%d, expected %dx%d" % (got["WIDTH"], got["HEIGHT"], width, height))
    screen = {}
    for line in xdotool("getdisplaygeometry", "--shell").splitlines():
        name, _, value = line.partition("=")
        screen[name] = int(value)
    if abs(2 * got["X"] + width - screen["WIDTH"]) > 2 or abs(2 * got["Y"] + height - screen["HEIGHT"]) > 2:
        fail("not centred: %d,%d" % (got["X"], got["Y"]))


def case_welcome(work):
    program = make_program(work)
    launcher = Launcher(work, program, program)
    welcome = find_window(WELCOME)
    print("start to mapped welcome window: %.2f s" % (time.monotonic() - launcher.started))
    time.sleep(0.5)
    expect_centred(welcome, 470, 331)
    expect_fixed_frame_and_icon(welcome, 470, 331)
    banner = bmp_pixels(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "banner.bmp"))

    def check_pixels():
        shown = grab(welcome, 0, 0, 470, 120)
        differing = sum(1 for y in range(120) for x in range(470) if shown[y][x] != banner[y][x])
        if differing:
            fail("banner: %d pixels differ from the bitmap" % differing)
        for name, box, colour in [("Label1 \"Welcome\"", (8, 128, 80, 18), ACCENT_BLUE),
                                  ("Label2", (8, 152, 350, 16), ACCENT_BLUE),
                                  ("Button1 text", (60, 200, 350, 25), MAROON),
                                  ("Button2 text", (60, 272, 350, 25), MAROON)]:
            if count_colour(welcome, box, colour) < 15:
                fail("%s: too few pixels in %s" % (name, colour))
        for x, y in [(2, 125), (465, 130), (465, 326), (2, 250), (8, 245)]:
            if pixel(welcome, x, y) != WHITE:
                fail("not white at %d,%d: %s" % (x, y, pixel(welcome, x, y)))
    eventually(check_pixels)
    print("welcome window: 470x331 centred, banner equal to its bitmap, texts in their colours")
    # Focus starts on Button1; Tab goes to Button2 and back.
    expect_focus_on(welcome, "welcome Button1", ["welcome Button2"])
    key(welcome, "Tab")
    expect_focus_on(welcome, "welcome Button2", ["welcome Button1"])
    key(welcome, "Tab")
    expect_focus_on(welcome, "welcome Button1", ["welcome Button2"])
    print("focus on Button1, Tab to Button2 and back")
    # The skin lights the button under the mouse, as the Qt skin does.
    xdotool("mousemove", "--window", str(welcome), "230", "300")
    expect_pixel(welcome, 8, 284, HOVER_BORDER, "Button2 under the mouse")
    xdotool("mousemove", "--window", str(welcome), "230", "140")
    expect_pixel(welcome, 8, 284, BORDER, "Button2 after the mouse left")
    close_box(welcome)
    launcher.expect_end()
    launcher.expect_no_record()


def case_new_page(work):
    program = make_program(work)
    elsewhere = os.path.join(work, "elsewhere")
    os.mkdir(elsewhere)
    launcher = Launcher(work, program, elsewhere)
    click(find_window(WELCOME), 230, 212)
    launcher.expect_end()
    launcher.expect_record("arguments 0", "directory " + windows_path(elsewhere))


def case_double_click(work):
    """A double click on a button starts the editor once."""
    program = make_program(work)
    launcher = Launcher(work, program, program)
    welcome = find_window(WELCOME)
    xdotool("mousemove", "--window", str(welcome), "230", "212", "click", "--repeat", "2", "--delay", "40", "1")
    launcher.expect_end()
    launcher.expect_record("arguments 0", "directory " + windows_path(program))
    time.sleep(1.5)
    starts = open(launcher.record, encoding="utf-8").read().count("command-line ")
    if starts != 1:
        fail("the editor was started %d times" % starts)


def case_double_click_template(work):
    """A double click on "Load An Existing Web Site Template": the second click
    lands on the list that has just opened under the pointer, and chooses
    nothing there. Template 1 stays selected and previewed, and is what loads."""
    program = make_program(work)
    write_fixture(os.path.join(program, "Templates", "9.jpg"), 200, 113, 2)
    launcher = Launcher(work, program, program)
    welcome = find_window(WELCOME)
    xdotool("mousemove", "--window", str(welcome), "230", "284", "click", "--repeat", "2", "--delay", "120", "1")
    chooser = find_window(CHOOSER)
    time.sleep(0.8)
    expect_preview(chooser, os.path.join(program, "Templates", "1.jpg"))
    click(chooser, 544, 308)
    launcher.expect_end()
    launcher.expect_record("arguments 1", "argument " + windows_path(os.path.join(program, "Templates", "1", "1.htm")),
                           "directory " + windows_path(program))


def case_new_page_by_keyboard(work):
    program = make_program(work)
    launcher = Launcher(work, program, program)
    key(find_window(WELCOME), "Return")
    launcher.expect_end()
    launcher.expect_record("arguments 0", "directory " + windows_path(program))


def case_template(work):
    program = make_program(work)
    elsewhere = os.path.join(work, "elsewhere")
    os.mkdir(elsewhere)
    launcher = Launcher(work, program, elsewhere)
    welcome = find_window(WELCOME)
    chooser = open_chooser(launcher)
    expect_centred(chooser, 677, 346)
    expect_fixed_frame_and_icon(chooser, 677, 346)
    if visible(WELCOME):
        fail("the welcome window still shows")
    # Owned by the (hidden) welcome window.
    if "WM_TRANSIENT_FOR(WINDOW): window id # 0x%x" % welcome not in window_properties(chooser):
        fail("the chooser is not owned by the welcome window")
    # The list's scroll bar in the skin: its arrows in the accent blue.
    def check_arrows():
        for name, box in [("up", (398, 161, 18, 18)), ("down", (398, 310, 18, 18))]:
            if count_colour(chooser, box, ACCENT_BLUE) < 5:
                fail("the list's %s arrow is not drawn by the skin" % name)
    eventually(check_arrows)
    templates = os.path.join(program, "Templates")
    expect_preview(chooser, os.path.join(templates, "1.jpg"))
    key(chooser, "Down")
    expect_preview(chooser, os.path.join(templates, "2.jpg"))
    key(chooser, "Down")  # grayscale: 236 grey levels through an 8-bit bitmap with its palette
    expect_preview(chooser, os.path.join(templates, "3.jpg"))
    key(chooser, "End")  # the 108th entry is the last
    expect_preview(chooser, os.path.join(templates, "108.jpg"))
    key(chooser, "Up")  # no picture for 107: 108's stays
    expect_preview(chooser, os.path.join(templates, "108.jpg"))
    key(chooser, "Home")
    expect_preview(chooser, os.path.join(templates, "1.jpg"))
    click(chooser, 100, 160 + 16 + 8)  # the second row
    time.sleep(0.4)
    expect_preview(chooser, os.path.join(templates, "2.jpg"))
    # The focused list: a 2-pixel accent frame, the selected row (the second)
    # in the accent. Tab to Load Template: a grey frame, a pale row. And back.
    expect_pixel(chooser, 16, 240, ACCENT_BLUE, "the focused list's frame")
    expect_pixel(chooser, 300, 186, ACCENT_BLUE, "the focused list's selected row")
    key(chooser, "Tab")
    expect_focus_on(chooser, "chooser Button1", [])
    expect_pixel(chooser, 16, 240, BORDER, "the list's frame without focus")
    expect_pixel(chooser, 17, 240, WHITE, "the list's frame without focus")
    expect_pixel(chooser, 300, 186, PALE_SELECTION, "the selected row without focus")
    key(chooser, "Tab")
    expect_pixel(chooser, 432, 308, BORDER, "Load Template after Tab to the list")
    expect_pixel(chooser, 300, 186, ACCENT_BLUE, "the selected row with the focus back")
    click(chooser, 544, 308)
    launcher.expect_end()
    launcher.expect_record("arguments 1", "argument " + windows_path(os.path.join(templates, "2", "2.htm")),
                           "directory " + windows_path(program))


def case_last_template(work):
    program = make_program(work)
    launcher = Launcher(work, program, program)
    chooser = open_chooser(launcher)
    key(chooser, "End")
    key(chooser, "Return")  # nothing: the list has no default action
    if not visible(CHOOSER):
        fail("Enter in the list closed the chooser")
    key(chooser, "Tab", "space")
    launcher.expect_end()
    launcher.expect_record("arguments 1",
                           "argument " + windows_path(os.path.join(program, "Templates", "108", "108.htm")),
                           "directory " + windows_path(program))


def case_hostile_preview(work):
    """Preview files that are no picture, or end inside their header, show
    nothing new: the area stays empty, or the last good preview stays, and
    the chooser goes on working."""
    program = make_program(work)
    templates = os.path.join(program, "Templates")
    with open(os.path.join(templates, "1.jpg"), "rb") as good:
        jpeg = good.read()
    for name, data in [("1.jpg", b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 16),  # a PNG under a .jpg name
                       ("3.jpg", jpeg[:jpeg.index(b"\xff\xdb") + 20]),  # ends inside its first table
                       ("4.jpg", b"")]:
        with open(os.path.join(templates, name), "wb") as out:
            out.write(data)
    launcher = Launcher(work, program, program)
    chooser = open_chooser(launcher)

    def check_empty():
        if count_colour(chooser, (PREVIEW_LEFT, PREVIEW_TOP, 200, 113), WHITE) != 200 * 113:
            fail("the preview area is not empty")
    eventually(check_empty)
    key(chooser, "Down")
    expect_preview(chooser, os.path.join(templates, "2.jpg"))
    key(chooser, "Down", "Down")  # the cut-short file, the empty one
    expect_pixel(chooser, 300, 160 + 3 * 16 + 8, ACCENT_BLUE, "the fourth entry selected")
    time.sleep(1.0)
    check_preview(chooser, os.path.join(templates, "2.jpg"))  # 2's stays
    click(chooser, 544, 308)
    launcher.expect_end()
    launcher.expect_record("arguments 1", "argument " + windows_path(os.path.join(templates, "4", "4.htm")),
                           "directory " + windows_path(program))


def case_close_welcome(work):
    program = make_program(work)
    launcher = Launcher(work, program, program)
    close_box(find_window(WELCOME))
    launcher.expect_end()
    launcher.expect_no_record()


def set_dpi(dpi):
    """The display's dpi as Windows' display settings set it."""
    result = run_wine("reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                      "/d", str(dpi), "/f")
    if result.returncode != 0:
        fail("cannot set the dpi: " + result.stderr)


def case_dpi(work, dpi):
    """The layout scaled in proportion: sizes, places, fonts, the pictures."""
    def scaled(value):
        return (value * dpi + 48) // 96

    program = make_program(work)
    set_dpi(dpi)
    try:
        launcher = Launcher(work, program, program)
        welcome = find_window(WELCOME)
        time.sleep(0.5)
        got = geometry(welcome)
        if (got["WIDTH"], got["HEIGHT"]) != (scaled(470), scaled(331)):
            fail("welcome window %dx%d at %d dpi" % (got["WIDTH"], got["HEIGHT"], dpi))
        def check_welcome():
            # Button1 has the focus: its 2-pixel border at its scaled place.
            x, y = scaled(8), scaled(184 + 28)
            if pixel(welcome, x, y) != FOCUS_BORDER or pixel(welcome, x - 1, y) != WHITE:
                fail("Button1 is not at its scaled place")
            if count_colour(welcome, (scaled(8), scaled(128), scaled(80), scaled(18)), ACCENT_BLUE) < 15:
                fail("no \"Welcome\" in its scaled box")
        eventually(check_welcome)
        click(welcome, scaled(230), scaled(284))
        chooser = find_window(CHOOSER)
        time.sleep(0.5)
        got = geometry(chooser)
        screen_width = int(xdotool("getdisplaygeometry").split()[0])
        # On the screen whatever its size: a chooser wider than the screen
        # keeps its top-left corner, and with it the title bar, there.
        if got["X"] < 0 or got["Y"] < 0:
            fail("chooser at %d,%d at %d dpi" % (got["X"], got["Y"], dpi))
        if scaled(677) <= screen_width and got["X"] + got["WIDTH"] > screen_width:
            fail("chooser at %d,%d, %d wide, crosses the screen's right edge" % (got["X"], got["Y"], got["WIDTH"]))
        # Windows keeps a window no wider than the screen (and its frame).
        if scaled(677) <= screen_width:
            if (got["WIDTH"], got["HEIGHT"]) != (scaled(677), scaled(346)):
                fail("chooser %dx%d at %d dpi" % (got["WIDTH"], got["HEIGHT"], dpi))
            # The preview drawn at the display's scale: 320 x 180 cut to 200 x 113.
            def check_preview_corner():
                if pixel(chooser, scaled(448 + 199) - 1, scaled(162 + 112) - 1) == WHITE:
                    fail("the preview does not fill its scaled area")
            eventually(check_preview_corner)
        elif got["HEIGHT"] != scaled(346):
            fail("chooser %dx%d at %d dpi" % (got["WIDTH"], got["HEIGHT"], dpi))
        close_box(chooser)
        launcher.expect_end()
        print("at %d dpi: welcome %dx%d, chooser %dx%d (the screen is %d wide), controls and preview scaled"
              % (dpi, scaled(470), scaled(331), got["WIDTH"], got["HEIGHT"], screen_width))
    finally:
        set_dpi(96)


def accessible_objects(caption):
    """(what, role, name, description) of the window and each control, as a
    screen reader gets them (MSAA); what: "window", a class, or "entry"
    for a list's selected entry."""
    result = run_wine(EXTRA, caption)
    if result.returncode != 0:
        fail("cannot read the accessible objects of \"%s\": %s" % (caption, result.stdout + result.stderr))
    return [tuple((line.split("\t") + ["", "", ""])[:4]) for line in result.stdout.splitlines() if line]


def case_accessible_names(work):
    """Every control has a name; the list is named by its label, the preview
    and the banner by the layout; the windows read as dialogs with their
    prompt; the preview and the selected entry carry the picture's words."""
    program = make_program(work)
    words = "Template #2: a test pattern of squares and gradients"
    subprocess.run(["wrjpgcom", "-replace", "-comment", words, os.path.join(program, "Templates", "2.jpg")],
                   stdout=open(os.path.join(work, "2.jpg"), "wb"), check=True)
    shutil.move(os.path.join(work, "2.jpg"), os.path.join(program, "Templates", "2.jpg"))
    launcher = Launcher(work, program, program)
    find_window(WELCOME)
    welcome = eventually(accessible_objects, WELCOME)
    expected = [("window", "dialog", WELCOME, "Please select how you would like to proceed further:"),
                ("Static", "Tolvane"), ("Static", "Welcome"),
                ("Static", "Please select how you would like to proceed further:"),
                ("Button", "Create A New, Empty Web Page"), ("Button", "Load An Existing Web Site Template")]
    got = [welcome[0]] + sorted((what, name) for what, _, name, _ in welcome[1:])
    if got != [expected[0]] + sorted(expected[1:]):
        fail("welcome window: %s" % welcome)
    chooser_window = open_chooser(launcher)

    def check_chooser(preview_words):
        chooser = accessible_objects(CHOOSER)
        controls = [(what, name) for what, _, name, _ in chooser if what not in ("window", "entry")]
        if any(not name for _, name in controls) or len(controls) != 6:
            fail("chooser: %s" % chooser)
        for want in [("ListBox", "Select template to use:"), ("Static", "Template preview:"),
                     ("Static", "Tolvane"), ("Button", "Load Template")]:
            if want not in controls:
                fail("chooser has no %s named \"%s\": %s" % (want[0], want[1], chooser))
        if chooser[0][:3] != ("window", "dialog", CHOOSER):
            fail("the chooser does not read as a dialog: %s" % (chooser[0],))
        described = [description for what, _, name, description in chooser if name == "Template preview:"]
        if preview_words not in described:
            fail("the preview is not described as \"%s\": %s" % (preview_words, described))
        if ("entry", "", preview_words, "") not in chooser:
            fail("the selected entry is not named \"%s\": %s" % (preview_words, chooser))
        return chooser

    first = eventually(check_chooser, "Template #1")
    key(chooser_window, "Down")
    second = eventually(check_chooser, words)
    print("accessible objects:\n  %s\n  %s\n  after Down: %s" % (welcome, first, second))
    close_box(chooser_window)
    launcher.expect_end()


def case_escape_chooser(work):
    """Escape closes the chooser as its close box does (a dialog's Escape)."""
    program = make_program(work)
    launcher = Launcher(work, program, program)
    key(open_chooser(launcher), "Escape")
    launcher.expect_end()
    launcher.expect_no_record()


def case_close_chooser(work):
    program = make_program(work)
    launcher = Launcher(work, program, program)
    close_box(open_chooser(launcher))
    launcher.expect_end()
    launcher.expect_no_record()
    if visible(WELCOME):
        fail("the welcome window came back")


def case_missing_editor(work):
    program = make_program(work, editor=False)
    launcher = Launcher(work, program, program)
    click(find_window(WELCOME), 230, 212)
    # A dialog from the shell would keep the launcher running.
    launcher.expect_end()
    launcher.expect_no_record()


def case_folder_in_code_page(work, names, environment):
    program = make_program(work, names)
    launcher = Launcher(work, program, program, environment)
    chooser = open_chooser(launcher)
    expect_preview(chooser, os.path.join(program, "Templates", "1.jpg"))
    click(chooser, 544, 308)
    launcher.expect_end()
    launcher.expect_record("arguments 1",
                           "argument " + windows_path(os.path.join(program, "Templates", "1", "1.htm")),
                           "directory " + windows_path(program))


def case_accented_folder(work):
    case_folder_in_code_page(work, ["Web Sites", "Café à la carte"], {})


def case_double_byte_folder(work):
    locales = PREFIX + "-locale"
    if not os.path.isdir(os.path.join(locales, "ja_JP.UTF-8")):
        print("no ja_JP.UTF-8 locale built: skipped")
        sys.exit(77)
    # 表 and ソ end in the byte 0x5C in code page 932.
    case_folder_in_code_page(work, ["表示", "ソフト"],
                             {"LOCPATH": locales, "LANG": "ja_JP.UTF-8", "LC_ALL": "ja_JP.UTF-8"})


def case_cyrillic_folder(work):
    """Outside code page 1252, wine's code page here (C, POSIX and English locales)."""
    case_folder_in_code_page(work, ["Web Sites", "Привет мир"], {})


def case_devanagari_emoji_folder(work):
    """Outside every ANSI code page."""
    case_folder_in_code_page(work, ["हिन्दी 😀"], {})


def case_long_folder(work):
    """A program folder path of over 300 characters, past the A calls' 260:
    the launcher finds its folder and shows the previews. (Wine starts no
    program from such a folder, so Load Template's start is not asked for.)"""
    program = make_program(work, ["a" * 120, "b" * 120, "Сайт " + "c" * 40])
    if len(windows_path(program)) <= 300:
        fail("the folder path is not over 300 characters")
    launcher = Launcher(work, program, program)
    chooser = open_chooser(launcher)
    expect_preview(chooser, os.path.join(program, "Templates", "1.jpg"))
    key(chooser, "Down")
    expect_preview(chooser, os.path.join(program, "Templates", "2.jpg"))
    close_box(chooser)
    launcher.expect_end()


def case_editor_is_a_folder(work):
    """A folder named like the editor reads as a missing editor: nothing is
    opened, and the launcher ends as it does without an editor."""
    program = make_program(work, editor=False)
    os.mkdir(os.path.join(program, "tolvane.exe"))
    launcher = Launcher(work, program, program)
    click(find_window(WELCOME), 230, 212)
    launcher.expect_end()
    launcher.expect_no_record()


def run_wine(*arguments):
    return subprocess.run([WINE, *arguments], env=dict(os.environ, **WINE_ENVIRONMENT), capture_output=True,
                          text=True, timeout=120, stdin=subprocess.DEVNULL)


def uninstall_entry(root="HKLM"):
    """The uninstall entry's values by name; empty when there is none."""
    result = run_wine("reg", "query", root + "\\" + UNINSTALL_KEY)
    values = {}
    for line in result.stdout.splitlines() if result.returncode == 0 else []:
        fields = line.strip().split(None, 2)
        if len(fields) == 3 and fields[1].startswith("REG_"):
            values[fields[0]] = fields[2]
    return values


UNINSTALL_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\OdrellTolvane"
SHORTCUT_COMMENT = "Create a web page, empty or from one of 108 site templates"


def unix_path(windows):
    """C:\\... in the prefix as a path here."""
    if not windows.upper().startswith("C:\\"):
        fail("not on drive C: " + windows)
    return os.path.join(PREFIX, "drive_c", *windows[3:].split("\\"))


def case_installer_in(work, mode):
    """Silent install for all users or for the current user: the program
    folder, the shortcut, the uninstall entry; the installed launcher starts
    the installed editor; the silent uninstall removes exactly what was
    installed and keeps a file the user changed and one the user added."""
    root = "HKLM" if mode == "/AllUsers" else "HKCU"
    if run_wine(EXTRA, "/S", mode).returncode != 0:
        fail("the silent install failed")
    entry = uninstall_entry(root)
    if not entry:
        fail("no entry in Add/Remove Programs under " + root)
    location = entry["InstallLocation"]
    folder = unix_path(location)
    users = os.path.join(PREFIX, "drive_c", "users")
    if mode == "/AllUsers":
        menu = os.path.join(PREFIX, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
        if not location.startswith("C:\\Program Files"):
            fail("installed for all users in " + location)
    else:
        menu = os.path.join(users, os.path.relpath(folder, users).split(os.sep)[0], "AppData", "Roaming",
                            "Microsoft", "Windows", "Start Menu", "Programs")
        if not folder.startswith(users) or "Programs" not in location:
            fail("installed for the current user in " + location)
    for name in ["TolvaneStartup.exe", "tolvane.exe", "uninstall.exe", "Templates/1.jpg", "Templates/108/108.htm"]:
        if not os.path.isfile(os.path.join(folder, name)):
            fail("not installed: " + name)
    shortcut = os.path.join(menu, "Odrell's Tolvane.lnk")
    if not os.path.isfile(shortcut):
        fail("no Start-menu shortcut in " + menu)
    with open(shortcut, "rb") as link:
        if SHORTCUT_COMMENT.encode("utf-16-le") not in link.read():
            fail("the shortcut has no comment saying what the program does")
    installed_kb = sum(os.path.getsize(os.path.join(path, name)) for path, _, names in os.walk(folder)
                       for name in names if name != "uninstall.exe") / 1024
    wanted = {"DisplayName": "Odrell's Tolvane", "Publisher": "Odrell",
              "DisplayIcon": location + "\\TolvaneStartup.exe,0"}
    for name, value in wanted.items():
        if entry.get(name) != value:
            fail("the uninstall entry's %s is %r, expected %r" % (name, entry.get(name), value))
    for name in ["URLInfoAbout", "HelpLink"]:
        if not entry.get(name, "").startswith("https://"):
            fail("the uninstall entry's %s is %r" % (name, entry.get(name)))
    if not installed_kb <= int(entry.get("EstimatedSize", "0"), 16) <= installed_kb + 1700:
        fail("EstimatedSize %s KB for %d KB of files" % (entry.get("EstimatedSize"), installed_kb))
    print("installed in %s: program folder, shortcut with its comment, uninstall entry %s" % (location, entry))

    # The installed launcher starts, from its own folder as the shortcut does.
    launcher = Launcher(work, folder, folder)
    click(find_window(WELCOME), 230, 212)
    launcher.expect_end()
    launcher.expect_record("arguments 0", "directory " + location)
    print("the installed launcher starts the installed editor")

    # The user saves over one template page and adds a page of their own.
    with open(os.path.join(folder, "Templates", "7", "7.htm"), "a", encoding="utf-8") as page:
        page.write("<!-- changed -->\n")
    with open(os.path.join(folder, "Templates", "mine.htm"), "w", encoding="utf-8") as page:
        page.write("<p>mine</p>\n")
    # The uninstaller copies itself away and returns at once; its copy
    # removes the entry last.
    if run_wine(os.path.join(folder, "uninstall.exe"), "/S", mode).returncode != 0:
        fail("the silent uninstall failed")
    for _ in range(1200):
        if not uninstall_entry(root) and not os.path.exists(os.path.join(folder, "uninstall.exe")):
            break
        time.sleep(0.1)
    if uninstall_entry(root):
        fail("the uninstall entry is left after uninstalling")
    left = sorted(os.path.relpath(os.path.join(path, name), folder) for path, _, names in os.walk(folder)
                  for name in names)
    if left != ["Templates/7/7.htm", "Templates/mine.htm"]:
        fail("left after uninstalling: %s, expected the changed and the added page only" % left[:20])
    if sorted(os.listdir(folder)) != ["Templates"] or sorted(os.listdir(os.path.join(folder, "Templates"))) != ["7", "mine.htm"]:
        fail("folders left after uninstalling: %s" % os.listdir(folder))
    if os.path.exists(shortcut):
        fail("the shortcut is left after uninstalling")
    shutil.rmtree(folder)
    print("uninstalled: all it installed, the changed and the added page kept")


def case_installer(work):
    case_installer_in(work, "/AllUsers")


def case_installer_per_user(work):
    case_installer_in(work, "/CurrentUser")


CASES = {
    "installer": case_installer,
    "installer-per-user": case_installer_per_user,
    "welcome": case_welcome,
    "new-page": case_new_page,
    "new-page-keyboard": case_new_page_by_keyboard,
    "double-click": case_double_click,
    "double-click-template": case_double_click_template,
    "template": case_template,
    "last-template": case_last_template,
    "hostile-preview": case_hostile_preview,
    "close-welcome": case_close_welcome,
    "close-chooser": case_close_chooser,
    "escape-chooser": case_escape_chooser,
    "accessible-names": case_accessible_names,
    "dpi-120": lambda work: case_dpi(work, 120),
    "dpi-144": lambda work: case_dpi(work, 144),
    "dpi-192": lambda work: case_dpi(work, 192),
    "missing-editor": case_missing_editor,
    "accented-folder": case_accented_folder,
    "double-byte-folder": case_double_byte_folder,
    "cyrillic-folder": case_cyrillic_folder,
    "devanagari-emoji-folder": case_devanagari_emoji_folder,
    "long-folder": case_long_folder,
    "editor-is-a-folder": case_editor_is_a_folder,
}


def main():
    global display
    if not os.environ.get("DISPLAY") or subprocess.run(["xdotool", "getdisplaygeometry"],
                                                       capture_output=True).returncode != 0:
        print("no X display: skipped")
        return 77
    display = xlib.XOpenDisplay(None)
    work = tempfile.mkdtemp(prefix="tolvane-e2e-")
    launchers = []
    original = Launcher.__init__

    def tracked(self, *arguments, **keywords):
        original(self, *arguments, **keywords)
        launchers.append(self)
    Launcher.__init__ = tracked
    try:
        CASES[CASE](work)
    except Failure as failure:
        print("FAIL (%s): %s" % (CASE, failure))
        for launcher in launchers:
            status = launcher.process.poll()
            print("  the launcher %s" % ("was still running" if status is None else "had ended with %d" % status))
        return 1
    finally:
        for launcher in launchers:
            launcher.stop()
        # Names hold any bytes: remove through bytes paths.
        shutil.rmtree(os.fsencode(work), ignore_errors=True)
    print("ok (%s)" % CASE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
