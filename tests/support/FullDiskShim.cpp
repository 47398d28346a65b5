// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a test (LD_PRELOAD) to make a disk look full: while PELLARO_FULL_DISK_DIR names
// a folder, write() and fsync() on a file in that folder fail with ENOSPC, as on a full file
// system. PELLARO_FULL_DISK_AT=fsync lets the writes through and fails only fsync(), as when the
// data is turned away only once it is flushed. Tests find out whether the shim is loaded by
// looking up PellaroFullDiskShimLoaded.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

bool onFullDisk(int fd, const char* stage)
{
    const char* folder = std::getenv("PELLARO_FULL_DISK_DIR");
    if (!folder || !*folder)
        return false;
    const char* at = std::getenv("PELLARO_FULL_DISK_AT");
    if (std::strcmp(at && *at ? at : "write", stage) != 0 && std::strcmp(stage, "fsync") != 0)
        return false;
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    const size_t length = std::strlen(folder);
    return std::strncmp(path, folder, length) == 0 && path[length] == '/';
}

template <typename F> F next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int PellaroFullDiskShimLoaded = 1;

ssize_t write(int fd, const void* data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (onFullDisk(fd, "write")) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, data, size);
}

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    if (onFullDisk(fd, "fsync")) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd);
}

} // extern "C"
