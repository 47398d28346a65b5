// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Joins a fixed relative path to the program's folder, and settles on the result only if it holds
// Animations on disk.
QString installedDataFolder(const QString& programFolder)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/" PELLARO_DATA_FROM_PROGRAM));
}

QString dataFolderFor(const QString& programFolder)
{
    const QString installed = installedDataFolder(programFolder);
    // isDir() is false for a missing path and for a plain file alike.
    if (QFileInfo(installed + QStringLiteral("/Animations")).isDir())
        return installed;
    return programFolder;
}

QString dataFolder()
{
    return dataFolderFor(QCoreApplication::applicationDirPath());
}
