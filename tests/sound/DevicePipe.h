// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's disk audio driver writes every byte handed to the device into a file. Tests point that
// file at a named pipe read by a thread of their own, which gathers all that the device was
// given, sound after sound, in order (the device is opened anew for every sound, so a plain file
// would keep only the last one). Two sounds that overlapped would have their bytes interleaved.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <atomic>
#include <thread>

#include "WavImage.h"

// Reads the device's pipe, gathering every byte written to it and counting the openings of the
// device. While held, it stops reading, as a device that no longer takes samples.
class DevicePipe {
public:
    explicit DevicePipe(const QString& path);
    ~DevicePipe();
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
    void readUntilStopped();

    QByteArray m_path;
    std::thread m_reader;
    mutable QMutex m_mutex;
    QByteArray m_heard;
    std::atomic<int> m_opened { 0 };
    std::atomic<bool> m_held { false };
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_finished { false };
};

// True when `heard` is the sounds' samples, each whole, one after the other, with nothing but
// silence around them (a device may start with a silent buffer and pads its last one).
bool holdsInOrder(const QByteArray& heard, const QList<WavImage>& sounds);
