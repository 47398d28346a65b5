// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program on the X server of this test (run under xvfb-run), checks that its
// window appears with the fixed client size of 670 x 560 (times QT_SCALE_FACTOR when set), centred, and that the window
// manager hints forbid resizing; then asks the window to close as a window manager's close box does (WM_DELETE_WINDOW)
// and checks that the program exits with code 0.
//
// Usage: xvfb_window_check <path of the pellaro program>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <optional>

#include "support/XWindows.h"

namespace {

// The result is the exit code for failure, so that main() can report and leave in a single return
// statement.
int fail(const char* message)
{
    std::fprintf(stderr, "FAIL: %s\n", message);
    return 1;
}

QString windowName(Display* display, Window window)
{
    char* name = nullptr;
    // Xlib allocates the name, so it is copied into the QString and then released with XFree. A
    // window without a name gives an empty string, which never matches the title looked for.
    if (XFetchName(display, window, &name) && name) {
        QString result = QString::fromUtf8(name);
        XFree(name);
        return result;
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return fail("no program given");

    // An empty settings directory keeps the user's own stored choices out of the run. It is
    // removed when main() returns, so it lasts as long as the program needs it.
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // Forces the X11 platform, since the checks below can only find an X window, and a desktop
    // session might select another one. The dummy audio driver makes a sound device unnecessary.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QString::fromLocal8Bit(argv[1]), {});
    if (!program.waitForStarted(10000))
        return fail("the program did not start");

    Display* display = openWatchingDisplay();
    if (!display)
        return fail("no X display");

    const double scale =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    // The expected size is rounded to whole pixels: a factor of 1.25 gives 837.5 x 700, hence 838
    // x 700.
    const int width = qRound(670 * scale), height = qRound(560 * scale);

    std::optional<Window> window;
    QElapsedTimer clock;
    clock.start();
    // The window appears some time after the process starts, so it is looked for every 50 ms, for
    // 30 seconds at most.
    while (!window && clock.elapsed() < 30000 && program.state() == QProcess::Running) {
        QThread::msleep(50);
        window = findMappedWindow(display, [display](Window candidate, const XWindowAttributes&) {
            return windowName(display, candidate) == QStringLiteral("Pellaro");
        });
    }
    if (!window)
        return fail("no window titled Pellaro appeared");
    QThread::msleep(300); // let the menu finish painting

    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, *window, &attributes))
        return fail("the window went away");
    std::printf("window %dx%d at %d,%d on a %dx%d screen\n", attributes.width, attributes.height, attributes.x,
        attributes.y, WidthOfScreen(attributes.screen), HeightOfScreen(attributes.screen));
    if (attributes.width != width || attributes.height != height)
        return fail("the window does not have the fixed size");
    // On a 1280 x 1024 screen at scale 1 the window belongs at 305, 232. Two pixels of difference
    // are allowed for rounding. The position counts from the parent window, so this holds while
    // the parent is the root window.
    const int centreX = (WidthOfScreen(attributes.screen) - width) / 2;
    const int centreY = (HeightOfScreen(attributes.screen) - height) / 2;
    if (qAbs(attributes.x - centreX) > 2 || qAbs(attributes.y - centreY) > 2)
        return fail("the window is not centred");

    XSizeHints hints {};
    long supplied = 0;
    if (!XGetWMNormalHints(display, *window, &hints, &supplied))
        return fail("no size hints");
    // The flags are tested first because a size in the hints means something only when its flag is
    // set. Equal minimum and maximum sizes are what tell a window manager not to offer resizing.
    if (!(hints.flags & PMinSize) || !(hints.flags & PMaxSize) || hints.min_width != width || hints.max_width != width
        || hints.min_height != height || hints.max_height != height)
        return fail("the size hints do not fix the window's size");

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = protocols;
    // Format 32 means the data is read as longs: the first names the protocol, the second is the
    // time stamp.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window, which is the program under test.
    XSendEvent(display, *window, False, NoEventMask, &event);
    // XSendEvent only queues the request. Nothing after it talks to the server before the wait, so
    // without the flush the program might never get the message.
    XFlush(display);

    if (!program.waitForFinished(15000))
        return fail("the program did not end after its window was closed");
    XCloseDisplay(display);
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (program.exitStatus() != QProcess::NormalExit)
        return fail("the program crashed");
    std::printf("exit code %d\n", program.exitCode());
    if (program.exitCode() != 0)
        return fail("the program's exit code is not 0");
    std::printf("PASS\n");
    return 0;
}
