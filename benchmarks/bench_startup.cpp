// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: from starting the process to the main menu's first frame on screen, against a
// minimal Qt Widgets program that opens one 670 x 560 window with the same picture, the two
// started in turn in the same run. Both are timed from outside, the same way: an X probe notes
// when the program's window is mapped and when it shows a picture (many colours where an
// unpainted window shows its background's one or two); then the program is ended.
//
// At the first frame it also reads, from /proc/<pid>, the program's resident memory (VmRSS of
// status) and the shared libraries it has mapped: the distinct files named *.so or *.so.<n> in
// its maps, counted as
//   grep -oE '/[^ ]+\.so(\.[0-9]+)*$' /proc/<pid>/maps | sort -u | wc -l
// The load average before and after the run is printed with the figures, and whether the session
// names a bus (the time to the first frame differs with it; run it under dbus-run-session to
// measure as on a desktop).
//
// Run on an X display, e.g.:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bin/bench_startup [runs [program ...]]
// Programs named after the number of runs are timed instead of this build's Pellaro, each
// against the same yardstick in the same turns (two builds compared: name both).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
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

// True once the window shows a picture: a grid of samples holds many colours. The samples are
// read a row at a time, eight rows of one pixel: reading the whole window (1.5 MB) at every look
// kept the X server, which the program being timed waits on, busy with the probe.
bool showsPicture(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width < 16 || attributes.height < 16)
        return false;
    QSet<unsigned long> colours;
    for (int y = 8; y < attributes.height; y += attributes.height / 8) {
        XImage* row = XGetImage(display, window, 0, y, attributes.width, 1, AllPlanes, ZPixmap);
        if (!row)
            return false;
        for (int x = 8; x < attributes.width; x += attributes.width / 8)
            colours.insert(XGetPixel(row, x, 0));
        XDestroyImage(row);
    }
    return colours.size() >= 8;
}

struct Start {
    double mappedMs = 0; // the window mapped
    double paintedMs = 0; // the window shows a picture
    qint64 residentKb = 0; // at the first frame
    int libraries = 0; // shared libraries mapped at the first frame
};

qint64 residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

int mappedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression library(QStringLiteral("(/\\S+\\.so(\\.[0-9]+)*)$"));
    QSet<QString> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = library.match(QString::fromLocal8Bit(line));
        if (match.hasMatch())
            files.insert(match.captured(1));
    }
    return int(files.size());
}

// The times from start to the window's map and to its first frame, or nothing when no window
// showed one.
std::optional<Start> timeOneStart(Display* display, const QString& program, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    const qint64 start = nowNs();
    process.start(program, {});
    std::optional<Start> result;
    Start seen;
    while (!result && process.state() != QProcess::NotRunning && nowNs() - start < 10000000000LL) {
        if (const std::optional<Window> window = findMappedWindow(
                display, [](Window, const XWindowAttributes& attributes) { return attributes.width >= 600; })) {
            if (seen.mappedMs == 0)
                seen.mappedMs = (nowNs() - start) / 1e6;
            if (showsPicture(display, *window)) {
                seen.paintedMs = (nowNs() - start) / 1e6;
                seen.residentKb = residentKb(process.processId());
                seen.libraries = mappedLibraries(process.processId());
                result = seen;
            }
        }
        if (!result)
            QThread::usleep(500);
    }
    process.kill();
    process.waitForFinished();
    return result;
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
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
    // The yardstick first, then the programs to time against it: this build's Pellaro, or the
    // executables named after the number of runs (another build's, to compare two builds).
    const QString dir = QCoreApplication::applicationDirPath();
    QStringList programs { dir + QStringLiteral("/bench_minimal") };
    for (int i = 2; i < argc; ++i)
        programs << QString::fromLocal8Bit(argv[i]);
    if (programs.size() == 1)
        programs << dir + QStringLiteral("/pellaro");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs a display; run it under xvfb-run\n");
        return 2;
    }

    QTemporaryDir config; // Pellaro runs with an empty settings folder, as on a first start
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Display* display = openWatchingDisplay();
    if (!display) {
        std::fprintf(stderr, "bench_startup cannot open the X display\n");
        return 2;
    }

    // One unmeasured start of each warms the file cache; then they take turns.
    const QByteArray loadBefore = loadAverage();
    for (const QString& program : programs)
        timeOneStart(display, program, env);
    std::vector<std::vector<Start>> starts(programs.size());
    for (int i = 0; i < runs; ++i)
        for (qsizetype p = 0; p < programs.size(); ++p)
            if (auto s = timeOneStart(display, programs[p], env))
                starts[p].push_back(*s);
    for (qsizetype p = 0; p < programs.size(); ++p)
        if (starts[p].empty()) {
            std::fprintf(stderr, "%s showed no first frame\n", qPrintable(programs[p]));
            return 1;
        }
    auto column = [](const std::vector<Start>& runsOfOne, auto field) {
        std::vector<double> values;
        for (const Start& s : runsOfOne)
            values.push_back(double(s.*field));
        return values;
    };
    std::printf("runs: %d of each, taking turns; load average before: %s\n", runs, loadBefore.constData());
    // Qt's screen-reader bridge connects to the session bus before the first frame, and how long
    // that takes depends on whether the session names one (a desktop does; a bare virtual X
    // server does not, and then the bus library looks for one): the ratio differs between them.
    std::printf("session bus: %s\n",
        qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ? "none named (DBUS_SESSION_BUS_ADDRESS unset)"
                                                                : "named (DBUS_SESSION_BUS_ADDRESS set)");
    double yardstick = 0;
    for (qsizetype p = 0; p < programs.size(); ++p) {
        const std::vector<double> painted = column(starts[p], &Start::paintedMs);
        const double firstFrame = median(painted);
        if (p == 0)
            yardstick = firstFrame;
        std::printf("%s, median of %zu: mapped %.1f ms, first frame %.1f ms (min %.1f, max %.1f), %.1f MB resident, "
                    "%.0f shared libraries mapped",
            qPrintable(QFileInfo(programs[p]).absoluteFilePath()), painted.size(),
            median(column(starts[p], &Start::mappedMs)), firstFrame, *std::min_element(painted.begin(), painted.end()),
            *std::max_element(painted.begin(), painted.end()), median(column(starts[p], &Start::residentKb)) / 1024.0,
            median(column(starts[p], &Start::libraries)));
        if (p > 0)
            std::printf("; ratio to the minimal window %.2f (goal: at most 1.1)", firstFrame / yardstick);
        std::printf("\n");
    }
    std::printf("load average after: %s\n", loadAverage().constData());
    XCloseDisplay(display);
    return 0;
}
