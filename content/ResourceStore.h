#pragma once
// Content compiled into the program, found by type name and resource name without regard to
// letter case: resources/<TYPE>/<NAME>[.ext] in the source tree. The index is built once, on
// first use; reading a resource is a lookup plus a copy of its bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace ResourceStore {

// The bytes of the resource, or nothing when there is no such resource.
std::optional<QByteArray> Read(const QString& type, const QString& name);

bool Exists(const QString& type, const QString& name);

// Upper-case names of every resource of a type, sorted.
QStringList Names(const QString& type);

// Replaces what Read answers for one resource: bytes, or std::nullopt to make it missing.
// For fault tests; ClearOverrides() puts the delivered content back.
void SetOverride(const QString& type, const QString& name, std::optional<QByteArray> bytes);
void ClearOverrides();

// Changes whenever an override is set or cleared, so that what was made from a resource can
// be made again.
quint64 Generation();

} // namespace ResourceStore
