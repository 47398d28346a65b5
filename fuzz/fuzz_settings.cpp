// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store reading any file: the input is the whole settings file. Whatever it
// holds, a lookup answers the stored string (254 characters at most) or the default, and
// reading never changes the file.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzCheck.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Quorvel Software Dev.\\Pellaro\\frmPROGMENUMAINDETAILS");
const QString kDefault = QStringLiteral("(no value)");

QString settingsFile()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/pellaro-fuzz-XXXXXX"));
    return dir.filePath(QStringLiteral("settings.json"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(bytes), qsizetype(size));
    {
        QFile file(settingsFile());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(content) == content.size());
    }
    const clsREGISTRY store(settingsFile());
    for (const char* name : { "HELP", "LANGUAGE", "help", "" }) {
        const QString value = store.StringLoad(HKEY_CURRENT_USER, kKey, QString::fromLatin1(name), kDefault);
        FUZZ_CHECK(value == kDefault || value.size() <= clsREGISTRY::kMaxValueLength);
    }
    store.StringLoad(QString(), QString(), QString(), kDefault);
    QFile file(settingsFile());
    FUZZ_CHECK(file.open(QIODevice::ReadOnly) && file.readAll() == content);
    return 0;
}
