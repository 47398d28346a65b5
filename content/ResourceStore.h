// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Content compiled into the program, found by type name and resource name without regard to
// letter case: resources/<TYPE>/<NAME>[.ext] in the source tree. The build links the files'
// bytes and their index, sorted by key, into the executable (cmake/ContentData.cmake); reading a
// resource is a binary search plus a view of bytes that stay in place for the whole run.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

namespace ResourceStore {

// One delivered file: its key "TYPE/NAME" in capitals, and its bytes.
struct Entry {
    const char* key;
    const char* begin;
    const char* end;
};

// Hands the store the delivered content: `count` entries sorted by key (byte order), which
// must stay valid for the whole run. Called once by the generated content index, before main.
void setDeliveredContent(const Entry* entries, std::size_t count);

// The bytes of the resource, or nothing when there is no such resource.
std::optional<QByteArray> read(const QString& type, const QString& name);

bool exists(const QString& type, const QString& name);

// Upper-case names of every resource of a type, sorted.
QStringList names(const QString& type);

// Replaces what Read answers for one resource: bytes, or std::nullopt to make it missing.
// For fault tests; clearOverrides() puts the delivered content back.
void setOverride(const QString& type, const QString& name, std::optional<QByteArray> bytes);
void clearOverrides();

// Changes whenever an override is set or cleared, so that what was made from a resource can
// be made again.
quint64 generation();

} // namespace ResourceStore
