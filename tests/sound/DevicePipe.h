#pragma once
// SDL's disk audio driver writes every byte handed to the device into a file; made a named pipe,
// it is read here by a thread that gathers all that the device was given, sound after sound, in
// order.

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Reads the device's pipe, gathering every byte written to it and counting the openings of the
// device. While held, it stops reading, as a device that no longer takes samples.
class DevicePipe {
public:
    explicit DevicePipe(const QString& path) : m_path(path.toLocal8Bit())
    {
        mkfifo(m_path.constData(), 0600);
        m_reader = std::thread([this] { readRecordings(); });
    }
    ~DevicePipe()
    {
        m_held = false;
        m_stop = true;
        // Wake the reader where it waits for the device to open.
        while (!m_finished) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_reader.join();
        ::unlink(m_path.constData());
    }
    QByteArray heard() const
    {
        QMutexLocker lock(&m_mutex);
        return m_heard;
    }
    int opened() const { return m_opened; }
    void hold(bool held) { m_held = held; }

private:
    void readRecordings()
    {
        readUntilStopped();
        m_finished = true;
    }
    void readUntilStopped()
    {
        while (!m_stop) {
            const int fd = ::open(m_path.constData(), O_RDONLY);
            if (fd < 0)
                return;
            ++m_opened;
            char buffer[8192];
            for (;;) {
                if (m_held) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                QMutexLocker lock(&m_mutex);
                m_heard.append(buffer, n);
            }
            ::close(fd);
        }
    }

    QByteArray m_path;
    std::thread m_reader;
    mutable QMutex m_mutex;
    QByteArray m_heard;
    std::atomic<int> m_opened{0};
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
};
