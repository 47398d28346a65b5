// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the program's window on the X server, for the checks and benchmarks that watch the
// real program from outside.

#include <X11/Xlib.h>
#include <functional>
#include <optional>

// Opens the display for a watcher that outlives the windows it looks at: a window that goes away
// between being listed and being looked at (a program ended, a tooltip closed) makes the server
// answer with an error, which by default ends the watcher; here the call fails instead, and its
// result says so.
inline Display* openWatchingDisplay()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return XOpenDisplay(nullptr);
}

// The first viewable top-level window that `wanted` accepts.
inline std::optional<Window> findMappedWindow(
    Display* display, const std::function<bool(Window, const XWindowAttributes&)>& wanted)
{
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && wanted(children[i], attributes))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}
