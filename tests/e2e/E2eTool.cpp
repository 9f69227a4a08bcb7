// Helper for the end-to-end script: makes preview fixtures, tells what the
// program's decoder makes of them, reads pixels off an X window and asks a
// window to close as a window manager's close box does; runs a program with an
// environment block that no shell would pass on as it stands (a name twice,
// entries without "=").
//   e2e-tool make <file.jpg> <width> <height> <seed> [progressive]
//   e2e-tool decoded <file.jpg> <x> <y>       prints "r g b"
//   e2e-tool pixel <window-id> <x> <y>         prints "r g b"
//   e2e-tool close <window-id>
//   e2e-tool exec <environment-file> <program> [argument...]
//                                              the file holds NUL-ended entries
#include "PreviewDecoder.h"
#include "TestJpegWriter.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

int Make(const char* path, int width, int height, int seed, bool progressive)
{
    // A pattern that changes in both directions, so a shifted or scaled
    // preview cannot pass for the right one.
    testjpeg::WriteOptions options;
    options.quality = 95;
    options.progressive = progressive;  // read whole before the first row: a slow preview
    options.colourAt = [=](int x, int y) {
        const bool block = ((x / 25) + (y / 25)) % 2 == 0;
        return testjpeg::Colour{(x * 255 / width + seed * 60) % 256, (y * 255 / height + seed * 110) % 256,
                                block ? 40 + seed * 30 : 220};
    };
    return testjpeg::WriteFile(path, testjpeg::WriteJpeg(width, height, options)) ? 0 : 1;
}

int Decoded(const char* path, int x, int y)
{
    const auto bitmap = preview::DecodePreviewFile(path);
    if (!bitmap || x >= bitmap->width || y >= bitmap->height)
        return 1;
    const preview::Rgb p = bitmap->pixel(x, y);
    std::printf("%d %d %d\n", p.red, p.green, p.blue);
    return 0;
}

int Pixel(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 1;
    const unsigned long value = XGetPixel(image, 0, 0);
    std::printf("%lu %lu %lu\n", (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    XDestroyImage(image);
    return 0;
}

int Close(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

int Exec(const char* environmentFile, char** command)
{
    std::ifstream file(environmentFile, std::ios::binary);
    std::string block((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file || (!block.empty() && block.back() != '\0'))
        return 2;
    std::vector<char*> environment;
    for (std::size_t at = 0; at < block.size(); at = block.find('\0', at) + 1)
        environment.push_back(&block[at]);
    environment.push_back(nullptr);
    execve(command[0], command, environment.data());
    std::perror(command[0]);
    return 127;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make" && (argc == 6 || (argc == 7 && std::string(argv[6]) == "progressive")))
        return Make(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), argc == 7);
    if (command == "decoded" && argc == 5)
        return Decoded(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if ((command == "pixel" && argc == 5) || (command == "close" && argc == 3)) {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return 2;
        const Window window = std::strtoul(argv[2], nullptr, 0);
        const int result = command == "close" ? Close(display, window)
                                              : Pixel(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
        XCloseDisplay(display);
        return result;
    }
    if (command == "exec" && argc >= 4)
        return Exec(argv[2], argv + 3);
    std::fprintf(stderr, "usage: e2e-tool make|decoded|pixel|close|exec ...\n");
    return 2;
}
