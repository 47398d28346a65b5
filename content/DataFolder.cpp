// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString InstalledDataFolder(const QString& programFolder)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/" PELLARO_DATA_FROM_PROGRAM));
}

QString DataFolderFor(const QString& programFolder)
{
    const QString installed = InstalledDataFolder(programFolder);
    if (QFileInfo(installed + QStringLiteral("/Animations")).isDir())
        return installed;
    return programFolder;
}

QString DataFolder()
{
    return DataFolderFor(QCoreApplication::applicationDirPath());
}
