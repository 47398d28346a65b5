// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The pipe is made before the reader tries to open it. The thread starts in the body, once all
// members exist, including the flags declared after it.
DevicePipe::DevicePipe(const QString& path) : m_path(path.toLocal8Bit())
{
    mkfifo(m_path.constData(), 0600);
    m_reader = std::thread([this] { readRecordings(); });
}

DevicePipe::~DevicePipe()
{
    // A held reader loops without looking at m_stop, so the hold is released first.
    m_held = false;
    m_stop = true;
    // Wake the reader where it waits for the device to open.
    while (!m_finished) {
        // A non-blocking open for writing succeeds only while a reader has the pipe open or waits
        // to, and never blocks here.
        const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_reader.join();
    ::unlink(m_path.constData());
}

void DevicePipe::readUntilStopped()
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
            // Zero means that the last writer has closed the pipe, so this recording is over.
            if (n <= 0)
                break;
            QMutexLocker lock(&m_mutex);
            m_heard.append(buffer, n);
        }
        ::close(fd);
    }
}

bool holdsInOrder(const QByteArray& heard, const QList<WavImage>& sounds)
{
    qsizetype from = 0;
    for (const WavImage& sound : sounds) {
        if (!sound.valid)
            return false;
        // With silence 0 and samples 7 9, heard 0 0 7 9 0 matches at 2; bytes 0 to 1 and the tail
        // from 4 must be silent.
        const qsizetype at = heard.indexOf(sound.samples, from);
        if (at < 0)
            return false;
        for (qsizetype i = from; i < at; ++i) {
            if (heard[i] != sound.silenceByte())
                return false;
        }
        from = at + sound.samples.size();
    }
    for (qsizetype i = from; i < heard.size(); ++i) {
        if (heard[i] != sounds.last().silenceByte())
            return false;
    }
    return true;
}
