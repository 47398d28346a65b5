// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file from outside the program (settings, animations) that may be anything: a FIFO
// nobody writes, a device that never ends, a huge file. Only a regular file is read, without
// blocking on the open, and never more than the cap plus one byte.

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// What identifies one version of a file: a file replaced, grown or touched has another stamp.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// Whether `path` (following links) exists, is a regular file, and its stamp.
struct FileLook {
    bool exists = false;
    bool regular = false;
    FileStamp stamp;
};
FileLook lookAtFile(const QString& path);

struct RegularFileRead {
    enum class Result { Missing, Unreadable, TooLarge, Read };
    Result result = Result::Missing;
    QByteArray bytes; // when Read
    FileStamp stamp; // of the file opened, when Read or TooLarge
};

// Reads the whole of `path` when it is a regular file of at most `maxBytes` bytes. A path that
// does not exist is Missing; a folder, FIFO, socket, device, or a file that cannot be opened or
// read is Unreadable; a larger file is TooLarge.
RegularFileRead readRegularFile(const QString& path, qint64 maxBytes);
