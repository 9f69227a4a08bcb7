#!/usr/bin/python3
"""Runs the real launcher on the X display in $DISPLAY with its own session
bus and accessibility bus, and reads both windows the way a screen reader
does: through AT-SPI. Checks roles, names, descriptions and relations, walks
the keyboard path open, Tab, Space, Down x3, Tab, and measures the contrast of
the list's selected row and of the control borders from screenshots.

    launcher_a11y.py check <built program folder>
    launcher_a11y.py report <program folder with Templates>   (prints each step)

Every process started here is ended by its pid; the temporary folder goes.
"""
import importlib.util
import io
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Failure(Exception):
    pass


def wait_for(what, condition, limit=20.0, pump=None):
    """Polls `condition` until it returns something true; fails after `limit`
    seconds. Only a guard against hanging, never a measure of speed."""
    end = time.monotonic() + limit
    while True:
        if pump:
            pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


class Processes:
    """Every process this run starts, ended by its pid in reverse order of
    start, each gone before the next, so that parents are still there to reap
    their children."""

    def __init__(self):
        self.started = []  # Popen objects (ours to wait for) or pids (started on our behalf)

    def start(self, argv, **kwargs):
        process = subprocess.Popen(argv, **kwargs)
        self.started.append(process)
        return process

    def adopt(self, pid):
        if pid and pid not in self.started:
            self.started.append(pid)

    @staticmethod
    def _alive(pid):
        try:
            with open("/proc/%d/stat" % pid) as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
        except OSError:
            return False

    def _stop_pid(self, pid):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            if not self._alive(pid):
                break
            os.kill(pid, sig)
            end = time.monotonic() + 5
            while self._alive(pid) and time.monotonic() < end:
                time.sleep(0.05)
        # Ended, it waits for its parent (one we stop next) to collect it.
        end = time.monotonic() + 2
        while os.path.exists("/proc/%d" % pid) and time.monotonic() < end:
            time.sleep(0.05)

    def stop_all(self):
        while self.started:
            entry = self.started.pop()
            if isinstance(entry, int):
                self._stop_pid(entry)
                continue
            if entry.poll() is None:
                entry.terminate()
                try:
                    entry.wait(5)
                except subprocess.TimeoutExpired:
                    entry.kill()
                    entry.wait()


def jpeg_with_comment(colour, comment):
    """A flat 200 x 113 picture; `comment` (bytes or None) as its one COM segment."""
    from PIL import Image

    out = io.BytesIO()
    Image.new("RGB", (200, 113), colour).save(out, "JPEG", quality=95)
    data = out.getvalue()
    if comment is None:
        return data
    return data[:2] + b"\xff\xfe" + struct.pack(">H", len(comment) + 2) + comment + data[2:]


# Template number -> (colour, comment). 3 has no file: the preview keeps 2.
FIXTURES = {
    1: ((200, 40, 40), b"Template #1: a bakery's home page with opening hours; warm red colours"),
    2: ((40, 160, 40), None),
    4: ((40, 40, 200), b"Template #4: a photographer's portfolio\x00\x07 with a gallery;\xff blue colours"),
}
EXPECTED_PREVIEW = {
    1: "Template #1: a bakery's home page with opening hours; warm red colours",
    2: "Template #2",
    3: "Template #2",
    4: "Template #4: a photographer's portfolio with a gallery; blue colours",
}


class Session:
    """A session bus, the accessibility bus and its registry."""

    def __init__(self, processes, env):
        self.processes = processes
        self.env = env

    def start(self, work):
        # A session bus of our own that activates nothing: every process on it
        # is one started here.
        config = os.path.join(work, "session.conf")
        with open(config, "w") as out:
            out.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"'
                      ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                      "<busconfig><type>session</type><listen>unix:dir=%s</listen><auth>EXTERNAL</auth>"
                      '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
                      '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>\n' % work)
        bus = self.processes.start(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        # Settings from memory: no dconf service to start behind our back.
        self.processes.start([BUS_LAUNCHER, "--launch-immediately"], env=dict(self.env, GSETTINGS_BACKEND="memory"),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility bus launcher", self._launcher_ready)
        a11y_address = wait_for("the accessibility bus", self._a11y_address)
        # The accessibility bus's own daemon and the registry it activates are
        # not our children: find their pids through the buses themselves.
        self.processes.adopt(self._bus_pid(a11y_address, "org.freedesktop.DBus"))
        # What a screen reader does on start: tell toolkits to expose their trees.
        self._call(["--session", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:IsEnabled", "variant:boolean:true"])
        return a11y_address

    def _launcher_ready(self):
        reply = self._call(["--session", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"])
        return reply is not None and "true" in reply

    def adopt_registry(self, a11y_address):
        self.processes.adopt(wait_for("the registry", lambda: self._bus_pid(a11y_address,
                                                                           "org.a11y.atspi.Registry")))

    def _call(self, arguments):
        result = subprocess.run(["dbus-send", "--print-reply"] + arguments, env=self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        return result.stdout.decode() if result.returncode == 0 else None

    def _a11y_address(self):
        reply = self._call(["--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"])
        if not reply or '"' not in reply:
            return None
        return reply.split('"')[1]

    def _bus_pid(self, address, name):
        reply = self._call(["--bus=" + address, "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name])
        if not reply:
            return None
        return int(reply.split()[-1])


class Reader:
    """What a screen reader sees of one application: its tree and its events."""

    def __init__(self, pid):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.pid = pid
        self.events = []
        self.focus = None  # the source of the last focus event, as a screen reader follows it
        self.listener = pyatspi.Registry
        self.listener.registerEventListener(
            self._heard, "object:state-changed:focused", "object:property-change:accessible-description",
            "object:property-change:accessible-name", "object:active-descendant-changed",
            "object:selection-changed", "window:activate")
        self.app = wait_for("the launcher on the accessibility bus", self._find_app, pump=self.pump)

    def pump(self):
        while self.context.iteration(False):
            pass

    def _find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def _heard(self, event):
        try:
            if event.source.get_process_id() != self.pid:
                return
        except Exception:
            return
        if event.type.startswith("object:state-changed") and not event.detail1:
            return
        if event.type == "object:state-changed:focused":
            self.focus = event.source
        self.events.append("%s on %s" % (event.type.split(":", 1)[1], describe(event.source, brief=True)))

    def take_events(self):
        self.pump()
        heard, self.events = self.events, []
        return heard

    def windows(self):
        self.app.clear_cache()
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def window(self, name):
        for window in self.windows():
            window.clear_cache()
            if window.name == name and window.getState().contains(self.pyatspi.STATE_SHOWING):
                return window
        return None


def walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find(root, predicate):
    for accessible in walk(root):
        accessible.clear_cache()
        if predicate(accessible):
            return accessible
    return None


def named(root, name, role=None):
    return find(root, lambda a: a.name == name and (role is None or a.getRoleName() == role))


def labelled(accessible, label):
    """Whether `accessible` is called `label`, alone or leading its words
    (an entry is named "Template #4: a portfolio..." once its picture is read)."""
    return accessible.name == label or accessible.name.startswith(label + ":")


def entry(root, number):
    return find(root, lambda a: a.getRoleName() == "list item" and labelled(a, "Template #%d" % number))


def relations(accessible):
    result = []
    for relation in accessible.getRelationSet():
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        kind = relation.getRelationType().value_nick
        result.append((kind, [t.name for t in targets if t is not None]))
    return result


def describe(accessible, brief=False):
    accessible.clear_cache()
    text = "%s %r" % (accessible.getRoleName(), accessible.name)
    if accessible.description:
        text += " description=%r" % accessible.description
    if brief:
        return text
    for kind, targets in relations(accessible):
        text += " %s=%r" % (kind, targets)
    return text


def dump(root, depth=0):
    """The tree as text; a list shows its first few entries only."""
    lines = ["  " * depth + describe(root)]
    shown = min(root.childCount, 4) if root.getRoleName() == "list" else root.childCount
    for index in range(shown):
        child = root.getChildAtIndex(index)
        if child is not None:
            lines += dump(child, depth + 1)
    if shown < root.childCount:
        lines.append("  " * (depth + 1) + "... %d entries in all" % root.childCount)
    return lines


def xdotool(*arguments):
    result = subprocess.run(["xdotool"] + list(arguments), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return result.stdout.decode().strip() if result.returncode == 0 else None


def press(pid, key=None):
    """Gives the launcher's visible window the keyboard focus, as a window
    manager does for a new window, then presses `key`."""
    window = (xdotool("search", "--onlyvisible", "--pid", str(pid)) or "").split("\n")[0]
    if window:
        xdotool("windowfocus", "--sync", window)
    if key:
        xdotool("key", key)


def start_launcher(processes, env, program, log):
    return processes.start([os.path.join(program, "TolvaneStartup")], cwd=program, env=env,
                           stdout=subprocess.DEVNULL, stderr=log)


WELCOME = "Odrell's Tolvane"
CHOOSER = "Select Web Site Template"
PROMPT = "Please select how you would like to proceed further:"
LIST_NAME = "Select template to use:"
PREVIEW_NAME = "Template preview:"

# A user choosing a template by keyboard: step, key, what takes the focus.
STEPS = [
    ("open", None, ("push button", "Create A New, Empty Web Page")),
    ("Tab", "Tab", ("push button", "Load An Existing Web Site Template")),
    ("Space", "space", ("list item", "Template #1")),
    ("Down", "Down", ("list item", "Template #2")),
    ("Down", "Down", ("list item", "Template #3")),
    ("Down", "Down", ("list item", "Template #4")),
    ("Tab", "Tab", ("push button", "Load Template")),
]


def luminance(rgb):
    def channel(value):
        value /= 255.0
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    red, green, blue = (channel(v) for v in rgb[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Screen:
    """One screenshot of the whole X display, read in screen coordinates."""

    def __init__(self):
        from PIL import ImageGrab

        self.image = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")

    def pixel(self, x, y):
        return self.image.getpixel((x, y))

    def text_contrast(self, box):
        """Contrast of the text in `box` against its background: the most
        common colour is the background, the colour farthest from it the text."""
        x, y, width, height = box
        region = self.image.crop((x + 2, y + 1, x + width - 2, y + height - 1))
        colours = region.getcolors(region.width * region.height)
        background = max(colours)[1]
        return background, max(contrast(background, c) for _, c in colours)

    def edge_contrast(self, box):
        """The colour of a control's left edge, halfway down, and its contrast
        with the window just outside it."""
        x, y, _, height = box
        edge = self.pixel(x, y + height // 2)
        return edge, contrast(edge, self.pixel(x - 1, y + height // 2))


def extents(accessible):
    import pyatspi

    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def hex_colour(rgb):
    return "#%02X%02X%02X" % tuple(rgb[:3])


class Walk:
    """Walks STEPS, records what the accessibility layer said at each, and
    checks it against what a screen-reader user must hear."""

    def __init__(self, reader, launcher, fixtures):
        self.reader = reader
        self.launcher = launcher
        self.fixtures = fixtures  # the pictures are FIXTURES, so their words are known
        self.lines = []
        self.failures = []
        self.figures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)

    def run(self):
        reader = self.reader
        for index, (title, key, (role, name)) in enumerate(STEPS):
            press(self.launcher.pid, key)

            def arrived():
                focus = reader.focus
                return focus is not None and focus.getRoleName() == role and labelled(focus, name)

            try:
                wait_for("focus on %s %r after %s" % (role, name, title), arrived, limit=15, pump=reader.pump)
            except Failure as failure:
                self.expect(False, str(failure))
            time.sleep(0.3)  # the events that follow the focus; a pause, not a measure
            events = reader.take_events()
            self.lines.append("== %s" % title)
            self.lines.append("   focus: %s" % (describe(reader.focus) if reader.focus else "none"))
            self.lines += ["   event: %s" % event for event in events]
            getattr(self, "after_" + title.lower())(index, events)
        for failure in self.failures:
            self.lines.append("FAIL: " + failure)
        return not self.failures

    def after_open(self, index, events):
        window = self.reader.window(WELCOME)
        self.expect(window is not None, "no welcome window")
        if window is None:
            return
        self.lines += dump(window)
        self.expect(window.getRoleName() in ("dialog", "frame"), "welcome window is a %s" % window.getRoleName())
        self.expect(window.description == PROMPT, "welcome window's description is %r" % window.description)
        banner = find(window, lambda a: a.getRoleName() == "image")
        self.expect(banner is not None and banner.name == "Tolvane", "the banner is not named Tolvane")
        for accessible in walk(window):
            self.expect(accessible.getRoleName() == "filler" or accessible.name,
                        "unnamed %s in the welcome window" % accessible.getRoleName())
        # The unfocused button's edge against the white window.
        button = named(window, STEPS[1][2][1], "push button")
        colour, ratio = Screen().edge_contrast(extents(button))
        self.figures.append("welcome button border (unfocused) %s: %.2f:1" % (hex_colour(colour), ratio))
        self.expect(ratio >= 3.0, "welcome button border %.2f:1, below 3:1" % ratio)

    def after_tab(self, index, events):
        if index == len(STEPS) - 1:
            self.measure_list("unfocused")

    def after_space(self, index, events):
        chooser = self.reader.window(CHOOSER)
        self.expect(chooser is not None, "no chooser")
        if chooser is None:
            return
        self.lines += dump(chooser)
        self.expect(chooser.getRoleName() == "dialog", "chooser is a %s" % chooser.getRoleName())
        templates = find(chooser, lambda a: a.getRoleName() == "list")
        self.expect(templates is not None and templates.name == LIST_NAME,
                    "list is named %r" % (templates.name if templates else None))
        if templates is not None:
            # Qt 6.4's list reports no relations of its own; its label's
            # label-for below is what ties the two together.
            self.expect(templates.childCount == 108, "list has %d entries" % templates.childCount)
        for name in (LIST_NAME, PREVIEW_NAME):
            label = named(chooser, name, "label")
            self.expect(label is not None and ("label-for", [name]) in relations(label), "%r labels nothing" % name)
        preview = named(chooser, PREVIEW_NAME, "image")
        self.expect(preview is not None and ("labelled-by", [PREVIEW_NAME]) in relations(preview),
                    "the preview is not labelled by its label")
        # A reader says what got the focus last: the list, then its entry.
        focus = [e for e in events if e.startswith("state-changed:focused")]
        self.expect(len(focus) >= 2 and focus[-2] == "state-changed:focused on list %r" % LIST_NAME
                    and focus[-1].startswith("state-changed:focused on list item") and "Template #1" in focus[-1],
                    "entering the list did not announce the list, then Template #1: %s" % focus)
        self.check_preview(1, events)

    def after_down(self, index, events):
        number = int(STEPS[index][2][1].rsplit("#", 1)[1])
        self.check_preview(number, events)
        if number == 4:
            self.measure_list("focused")

    def check_preview(self, number, events):
        chooser = self.reader.window(CHOOSER)
        if chooser is None:
            return
        preview = named(chooser, PREVIEW_NAME, "image")
        self.expect(preview is not None, "no image named %r" % PREVIEW_NAME)
        if preview is None or not self.fixtures:
            return
        want = EXPECTED_PREVIEW[number]
        self.expect(preview.description == want,
                    "Template #%d: preview described as %r, not %r" % (number, preview.description, want))
        # The focused entry's name is what a screen reader reads as the
        # selection moves: it carries the picture's words.
        selected = entry(chooser, number)
        entry_want = want if number in FIXTURES else "Template #%d" % number
        self.expect(selected is not None and selected.name == entry_want,
                    "entry %d is named %r" % (number, selected.name if selected else None))
        told = any(e.startswith("property-change:accessible-description on image") for e in events)
        changed = number == 1 or EXPECTED_PREVIEW[number] != EXPECTED_PREVIEW[number - 1]
        self.expect(told == changed, "Template #%d: description change %s" %
                    (number, "not told" if changed else "told though nothing changed"))

    def measure_list(self, state):
        chooser = self.reader.window(CHOOSER)
        if chooser is None:
            return
        screen = Screen()
        templates = find(chooser, lambda a: a.getRoleName() == "list")
        background, ratio = screen.text_contrast(extents(entry(chooser, 4)))
        self.figures.append("selected row, list %s: text on %s %.2f:1" % (state, hex_colour(background), ratio))
        self.expect(ratio >= 4.5, "selected row text, list %s: %.2f:1, below 4.5:1" % (state, ratio))
        frame, frame_ratio = screen.edge_contrast(extents(templates))
        self.figures.append("list frame, %s: %s %.2f:1" % (state, hex_colour(frame), frame_ratio))
        self.expect(frame_ratio >= 3.0, "list frame, %s: %.2f:1, below 3:1" % (state, frame_ratio))
        self.frames = getattr(self, "frames", []) + [(frame, background)]
        if len(self.frames) == 2:
            self.expect(self.frames[0] != self.frames[1], "the list looks the same with and without focus")
        if state == "focused":
            button = named(chooser, "Load Template", "push button")
            colour, ratio = screen.edge_contrast(extents(button))
            self.figures.append("chooser button border (unfocused) %s: %.2f:1" % (hex_colour(colour), ratio))
            self.expect(ratio >= 3.0, "chooser button border %.2f:1, below 3:1" % ratio)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("check", "report"):
        print(__doc__)
        return 2
    mode, built = sys.argv[1], os.path.abspath(sys.argv[2])
    if not os.environ.get("DISPLAY") or xdotool("getdisplaygeometry") is None:
        print("no X display: skipped")
        return SKIP
    if not os.access(BUS_LAUNCHER, os.X_OK):
        print("no AT-SPI bus launcher: skipped")
        return SKIP
    for module in ("pyatspi", "PIL"):
        if importlib.util.find_spec(module) is None:
            print("no %s module: skipped" % module)
            return SKIP

    processes = Processes()
    log = None
    work = tempfile.mkdtemp(prefix="tolvane-a11y-")
    try:
        env = dict(os.environ)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env["XDG_RUNTIME_DIR"] = work
        os.environ["XDG_RUNTIME_DIR"] = work
        session = Session(processes, env)
        a11y_address = session.start(work)
        if mode == "report":
            program = built
        else:
            program = os.path.join(work, "program")
            os.makedirs(os.path.join(program, "Templates"))
            for name in ("TolvaneStartup", "tolvane.exe"):
                shutil.copy2(os.path.join(built, name), program)
            for number, (colour, comment) in FIXTURES.items():
                with open(os.path.join(program, "Templates", "%d.jpg" % number), "wb") as picture:
                    picture.write(jpeg_with_comment(colour, comment))
        env["TOLVANE_EDITOR_RECORD"] = os.path.join(work, "record")
        log = open(os.path.join(work, "launcher.log"), "wb")
        launcher = start_launcher(processes, env, program, log)
        reader = Reader(launcher.pid)
        session.adopt_registry(a11y_address)
        wait_for("the welcome window", lambda: reader.window(WELCOME), pump=reader.pump)
        steps = Walk(reader, launcher, fixtures=mode == "check")
        passed = steps.run()
        print("\n".join(steps.lines + ["== contrast"] + ["   " + f for f in steps.figures]))
        return 0 if passed or mode == "report" else 1
    except Failure as failure:
        print("FAIL: %s" % failure)
        if log is not None:
            log.flush()
            with open(log.name, "rb") as lines:
                print("launcher's own output:\n" + lines.read().decode(errors="replace"))
        return 1
    finally:
        processes.stop_all()
        if log is not None:
            log.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
