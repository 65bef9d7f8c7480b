// What xdotool cannot do on a display without a window manager: read a pixel, and ask a window to close.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Prints red, green and blue in decimal, taking them from bits 16 to 23, 8 to 15 and 0 to 7:
// 0xFF8000 gives "255 128 0". Returns false without an image or when printing fails.
bool PrintPixel(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return std::printf("%lu %lu %lu\n", (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff) > 0;
}

/// Sends what a window manager sends for its close button.
bool Close(Display* display, Window window) {
    // Format 32 makes the data an array of longs, the first of which names the request.
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32,
                             .data = {.l = {long(XInternAtom(display, "WM_DELETE_WINDOW", False))}}}};
    // With no event mask, the event goes to the client that created the window.
    return XSendEvent(display, window, False, NoEventMask, &event) != 0;
}

} // namespace

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    // Closing the display also flushes the queued event, so it has to happen before the program
    // exits.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (display && words.size() == 4 && words[0] == "pixel") {
        // WINDOW has to be decimal, as stoul reads base 10 here.
        return PrintPixel(display.get(), std::stoul(words[1]), std::stoi(words[2]), std::stoi(words[3])) ? 0 : 1;
    }
    if (display && words.size() == 2 && words[0] == "close") {
        return Close(display.get(), std::stoul(words[1])) ? 0 : 1;
    }
    std::fputs("Usage, on an X display: window_probe pixel WINDOW X Y | close WINDOW\n", stderr);
    return 2;
}
