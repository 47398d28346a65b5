// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Looks at files and reads them whole up to a size cap. lookAtFile asks by path alone, while
// readRegularFile opens first and then checks the open descriptor, so type, stamp and bytes belong
// to one file even if the path is replaced meanwhile. Both take their stamp from here, which makes
// the two comparable.
FileStamp stampOf(const struct stat& info)
{
    return FileStamp { info.st_dev, info.st_ino, info.st_size,
        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec };
}

} // namespace

FileLook lookAtFile(const QString& path)
{
    FileLook look;
    struct stat info { };
    // stat follows symbolic links: a link to a regular file counts as regular, a dangling one as
    // missing.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return look;
    look.exists = true;
    look.regular = S_ISREG(info.st_mode);
    look.stamp = stampOf(info);
    return look;
}

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    RegularFileRead read;
    if (path.isEmpty())
        return read;
    // O_NONBLOCK: opening a FIFO with no writer, or a device, must not wait.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        read.result = errno == ENOENT ? RegularFileRead::Result::Missing : RegularFileRead::Result::Unreadable;
        return read;
    }
    // Stands for whatever opens but is no regular file, such as a directory, and for a failed
    // fstat.
    read.result = RegularFileRead::Result::Unreadable;
    struct stat info { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        read.stamp = stampOf(info);
        if (info.st_size > maxBytes) {
            read.result = RegularFileRead::Result::TooLarge;
        } else {
            // The file may grow while it is read: never more than the cap plus one byte.
            QByteArray bytes;
            bytes.reserve(qsizetype(info.st_size) + 1);
            char chunk[65536];
            bool failed = false;
            while (bytes.size() <= maxBytes) {
                // With a cap of 10 and 8 bytes held, this asks for at most 3; an 11th byte proves
                // the file too large.
                const ssize_t n = ::read(fd, chunk, size_t(qMin<qint64>(sizeof chunk, maxBytes + 1 - bytes.size())));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    failed = n < 0;
                    break;
                }
                bytes.append(chunk, n);
            }
            if (failed)
                read.result = RegularFileRead::Result::Unreadable;
            else if (bytes.size() > maxBytes)
                read.result = RegularFileRead::Result::TooLarge;
            else {
                // Filled on success alone, so a failed or oversized read hands back no partial
                // content.
                read.bytes = std::move(bytes);
                read.result = RegularFileRead::Result::Read;
            }
        }
    }
    ::close(fd);
    return read;
}
