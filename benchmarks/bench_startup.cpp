// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: from starting the process to the main menu's first frame on screen, against a
// minimal Qt Widgets program that opens one 670 x 560 window with one picture, in the same run.
// Both are timed from outside, the same way: an X probe waits for the program's window to be
// mapped and to show a picture (many colours where an unpainted window shows its background's
// one or two), then the program is ended.
//
// Run on an X display, e.g.:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bin/bench_startup [runs [pellaro's arguments]]
// (for instance "21 --help-language ja" for the start-up with Japanese help texts).

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "support/XWindows.h"

namespace {

qint64 nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// True once the window shows a picture: a grid of samples holds many colours.
bool showsPicture(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    QSet<unsigned long> colours;
    for (int y = 8; y < attributes.height; y += attributes.height / 8)
        for (int x = 8; x < attributes.width; x += attributes.width / 8)
            colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    return colours.size() >= 8;
}

// Milliseconds from start to the first frame on screen, or nothing when no window showed one.
std::optional<double> timeOneStart(
    Display* display, const QString& program, const QProcessEnvironment& env, const QStringList& arguments = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    const qint64 start = nowNs();
    process.start(program, arguments);
    std::optional<double> result;
    while (!result && process.state() != QProcess::NotRunning && nowNs() - start < 10000000000LL) {
        if (const std::optional<Window> window = FindMappedWindow(
                display, [](Window, const XWindowAttributes& attributes) { return attributes.width >= 600; }))
            if (showsPicture(display, *window))
                result = (nowNs() - start) / 1e6;
        if (!result)
            QThread::usleep(500);
    }
    process.kill();
    process.waitForFinished();
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString pellaro = dir + QStringLiteral("/pellaro");
    const QString minimal = dir + QStringLiteral("/bench_minimal");
    const QStringList pellaroArguments = app.arguments().mid(2);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs a display; run it under xvfb-run\n");
        return 2;
    }

    QTemporaryDir config; // Pellaro runs with an empty settings folder, as on a first start
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_startup cannot open the X display\n");
        return 2;
    }

    // One unmeasured start of each warms the file cache; then the two alternate.
    timeOneStart(display, minimal, env);
    timeOneStart(display, pellaro, env, pellaroArguments);
    std::vector<double> minimalTimes, pellaroTimes;
    for (int i = 0; i < runs; ++i) {
        if (auto t = timeOneStart(display, minimal, env))
            minimalTimes.push_back(*t);
        if (auto t = timeOneStart(display, pellaro, env, pellaroArguments))
            pellaroTimes.push_back(*t);
    }
    if (minimalTimes.empty() || pellaroTimes.empty()) {
        std::fprintf(stderr, "a program showed no first frame\n");
        return 1;
    }
    const double m = median(minimalTimes), p = median(pellaroTimes);
    std::printf("runs: %zu minimal, %zu Pellaro\n", minimalTimes.size(), pellaroTimes.size());
    std::printf("minimal Qt window, median: %.1f ms (min %.1f, max %.1f)\n", m,
        *std::min_element(minimalTimes.begin(), minimalTimes.end()),
        *std::max_element(minimalTimes.begin(), minimalTimes.end()));
    std::printf("Pellaro main menu, median: %.1f ms (min %.1f, max %.1f)\n", p,
        *std::min_element(pellaroTimes.begin(), pellaroTimes.end()),
        *std::max_element(pellaroTimes.begin(), pellaroTimes.end()));
    std::printf("ratio Pellaro / minimal: %.2f (goal: at most 1.2)\n", p / m);
    XCloseDisplay(display);
    return 0;
}
