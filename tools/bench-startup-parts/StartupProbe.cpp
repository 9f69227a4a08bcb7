// Starts one program on the X display and watches it from outside:
//   startup-probe [options] -- program [arguments...]
//     --face X,Y       a pixel of the first window that is final once painted
//     --click X,Y      then click there (XTest) and watch the next window ...
//     --preview X,Y    ... at this pixel of it
//     --settle MS      a pixel counts as final once unchanged this long (default 1000)
//     --idle           before ending, wait until the program uses no CPU
// Prints key=value lines: times in ms from the fork (or from the click), the
// CPU time and page faults the program spent, peak RSS. Ends the program by
// its pid.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Point {
    int x = -1, y = -1;
    bool set() const { return x >= 0; }
};

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void SleepMs(double ms)
{
    timespec pause{static_cast<time_t>(ms / 1000), static_cast<long>(static_cast<long long>(ms * 1e6) % 1000000000)};
    nanosleep(&pause, nullptr);
}

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

[[noreturn]] void Fail(pid_t child, const char* what)
{
    std::fprintf(stderr, "startup-probe: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

bool Exited(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

// Fields of /proc/<pid>/stat after the command name: minflt is 10, majflt 12,
// utime 14, stime 15 (counted from 1, the pid).
std::optional<long long> StatField(pid_t child, int field)
{
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return std::nullopt;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream rest(line.substr(close + 2));
    std::string value;
    for (int index = 3; rest >> value; ++index) {
        if (index == field)
            return std::atoll(value.c_str());
    }
    return std::nullopt;
}

long long CpuTicks(pid_t child)
{
    return StatField(child, 14).value_or(0) + StatField(child, 15).value_or(0);
}

// CPU time the process has used, in ms (the scheduler's count, in ns).
double CpuMs(pid_t child)
{
    std::ifstream schedstat("/proc/" + std::to_string(child) + "/schedstat");
    long long ns = -1;
    schedstat >> ns;
    return ns / 1e6;
}

long long Faults(pid_t child)
{
    return StatField(child, 10).value_or(-1) + StatField(child, 12).value_or(0);
}

long long StatusKib(pid_t child, const std::string& key)
{
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::atoll(line.c_str() + key.size() + 1);
    }
    return -1;
}

// Waits for the next top-level window other than `except` to map.
Window WaitForMap(Display* display, pid_t child, Window except, double deadline)
{
    const int fd = ConnectionNumber(display);
    while (NowMs() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)
                && !event.xmap.override_redirect && event.xmap.window != except)
                return event.xmap.window;
        }
        if (Exited(child))
            Fail(-1, "the program ended before its window mapped");
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 20000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
    Fail(child, "no window mapped in time");
}

struct Frame {
    double at = 0;  // ms
    double cpuMs = 0;
    long long faults = 0;
};

// Polls one pixel until it has kept its value `settleMs`; returns when that
// final value first appeared, with the program's CPU time and page faults
// read right then.
Frame WaitForFinalPixel(Display* display, pid_t child, Window window, Point point, double settleMs,
                        double deadline)
{
    std::optional<unsigned long> last;
    Frame since;
    while (NowMs() < deadline) {
        const double now = NowMs();
        XImage* image = XGetImage(display, window, point.x, point.y, 1, 1, AllPlanes, ZPixmap);
        std::optional<unsigned long> value;
        if (image) {
            value = XGetPixel(image, 0, 0);
            XDestroyImage(image);
        }
        if (value != last) {
            last = value;
            since = {now, CpuMs(child), Faults(child)};
        } else if (value && now - since.at >= settleMs) {
            return since;
        }
        if (Exited(child))
            Fail(-1, "the program ended while painting");
        SleepMs(1);
    }
    Fail(child, "the pixel never settled");
}

// Returns once a whole second passes without a CPU tick.
void WaitUntilIdle(pid_t child)
{
    for (long long ticks = CpuTicks(child);;) {
        SleepMs(1000);
        const long long now = CpuTicks(child);
        if (now == ticks)
            return;
        ticks = now;
    }
}

Point ParsePoint(const char* text)
{
    Point point;
    if (std::sscanf(text, "%d,%d", &point.x, &point.y) != 2)
        point = {};
    return point;
}

}  // namespace

int main(int argc, char** argv)
{
    Point face, click, preview;
    double settleMs = 1000;
    bool waitIdle = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc && option != "--idle")
            Fail(-1, "option without value");
        if (option == "--face")
            face = ParsePoint(argv[++first]);
        else if (option == "--click")
            click = ParsePoint(argv[++first]);
        else if (option == "--preview")
            preview = ParsePoint(argv[++first]);
        else if (option == "--settle")
            settleMs = std::atof(argv[++first]);
        else if (option == "--idle")
            waitIdle = true;
        else
            Fail(-1, "unknown option");
    }
    if (first >= argc || !face.set() || click.set() != preview.set())
        Fail(-1, "usage: startup-probe --face X,Y [--click X,Y --preview X,Y] [--settle MS] [--idle] -- program");

    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 0; !display && attempt < 50; ++attempt) {
        SleepMs(100);  // a server just started may not accept yet
        display = XOpenDisplay(nullptr);
    }
    if (!display)
        Fail(-1, "no X display");
    XSetErrorHandler(IgnoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double spawn = NowMs();
    const pid_t child = fork();
    if (child < 0)
        Fail(-1, "fork failed");
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::_Exit(127);
    }

    const double timeout = 600e3;
    const Window welcome = WaitForMap(display, child, None, spawn + timeout);
    const double mapped = NowMs();
    const long long faultsAtMap = Faults(child);
    const Frame painted = WaitForFinalPixel(display, child, welcome, face, settleMs, mapped + timeout);
    if (waitIdle)
        WaitUntilIdle(child);
    std::printf("spawn_to_map_ms=%.2f\nspawn_to_paint_ms=%.2f\nfaults_at_map=%lld\npeak_rss_kib=%lld\n"
                "cpu_to_paint_ms=%.2f\n",
                mapped - spawn, painted.at - spawn, faultsAtMap, StatusKib(child, "VmHWM"), painted.cpuMs);

    if (click.set()) {
        int rootX = 0, rootY = 0;
        Window ignored;
        XTranslateCoordinates(display, welcome, root, click.x, click.y, &rootX, &rootY, &ignored);
        XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
        XSync(display, False);
        SleepMs(settleMs);  // hover repaint done before the click
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        const double cpuBeforeClick = CpuMs(child);
        const long long faultsBeforeClick = Faults(child);
        const double clicked = NowMs();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        const Window chooser = WaitForMap(display, child, welcome, clicked + timeout);
        const Frame shown = WaitForFinalPixel(display, child, chooser, preview, settleMs, clicked + timeout);
        std::printf("click_to_preview_ms=%.2f\nclick_cpu_ms=%.2f\nclick_faults=%lld\n", shown.at - clicked,
                    shown.cpuMs - cpuBeforeClick, shown.faults - faultsBeforeClick);
        if (waitIdle)
            WaitUntilIdle(child);
    }

    kill(child, SIGTERM);
    for (int i = 0; i < 600 && !Exited(child); ++i)
        SleepMs(100);
    if (kill(child, 0) == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    XCloseDisplay(display);
    return 0;
}
