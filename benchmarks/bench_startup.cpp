// Start-up time: from starting the process to the main menu's first frame on screen, against a
// minimal Qt Widgets program that opens one 670 x 560 window with one picture, in the same run.
// Both programs report the monotonic clock once their first frame is painted and flushed.
//
// Run on an X display, e.g.:
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bin/bench_startup [runs]

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

qint64 NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from start to first frame, or nothing when the program did not report.
std::optional<double> TimeOneStart(const QString& program, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    const qint64 start = NowNs();
    process.start(program, {});
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const QByteArray out = process.readAllStandardOutput();
    const int at = out.indexOf("first-frame ");
    if (at < 0)
        return std::nullopt;
    const qint64 frame = out.mid(at + 12).trimmed().split('\n').first().toLongLong();
    return (frame - start) / 1e6;
}

double Median(std::vector<double> values)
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
    const QString minimal = dir + QStringLiteral("/bench_startup_minimal");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs a display; run it under xvfb-run\n");
        return 2;
    }

    QTemporaryDir config; // Pellaro runs with an empty settings folder, as on a first start
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("PELLARO_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    // One unmeasured start of each warms the file cache; then the two alternate.
    TimeOneStart(minimal, env);
    TimeOneStart(pellaro, env);
    std::vector<double> minimalTimes, pellaroTimes;
    for (int i = 0; i < runs; ++i) {
        if (auto t = TimeOneStart(minimal, env))
            minimalTimes.push_back(*t);
        if (auto t = TimeOneStart(pellaro, env))
            pellaroTimes.push_back(*t);
    }
    if (minimalTimes.empty() || pellaroTimes.empty()) {
        std::fprintf(stderr, "a program did not report its first frame\n");
        return 1;
    }
    const double m = Median(minimalTimes), p = Median(pellaroTimes);
    std::printf("runs: %zu minimal, %zu Pellaro\n", minimalTimes.size(), pellaroTimes.size());
    std::printf("minimal Qt window, median: %.1f ms (min %.1f, max %.1f)\n", m,
                *std::min_element(minimalTimes.begin(), minimalTimes.end()),
                *std::max_element(minimalTimes.begin(), minimalTimes.end()));
    std::printf("Pellaro main menu, median: %.1f ms (min %.1f, max %.1f)\n", p,
                *std::min_element(pellaroTimes.begin(), pellaroTimes.end()),
                *std::max_element(pellaroTimes.begin(), pellaroTimes.end()));
    std::printf("ratio Pellaro / minimal: %.2f (goal: at most 1.5)\n", p / m);
    return 0;
}
