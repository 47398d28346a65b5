// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's data files (the write-along Animations folder) are found.

#include <QString>

// The installed data folder (share/pellaro) as reached from the program's folder (lib/pellaro).
// Folders have no closing separator, given or answered.
QString installedDataFolder(const QString& programFolder);

// The folder that holds the Animations folder: the installed data folder when it has an
// Animations folder, otherwise the program's folder itself, as in the build tree.
QString dataFolderFor(const QString& programFolder);

// dataFolderFor() the folder of the running program.
QString dataFolder();
