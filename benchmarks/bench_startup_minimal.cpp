// The yardstick of bench_startup: a minimal Qt Widgets program that opens one 670 x 560 window
// showing one picture (the menu's background, compiled in) and, like Pellaro, reports the
// monotonic clock once its first frame is on screen, then ends.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
class Window : public QLabel {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, this, [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(nullptr);
            ::_exit(0);
        });
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.setFixedSize(670, 560);
    window.setPixmap(QPixmap(QStringLiteral(":/minimal/MAIN.jpg")));
    window.show();
    return app.exec();
}
