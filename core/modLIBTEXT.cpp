// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modLIBTEXT.h"

// Builds the version line and fills the shared texts, which stay empty until SharedTextInit runs;
// call it before settingsKeyPath or InternetLinkRun reads them.
QString formatVersionText(int major, int minor, int revision)
{
    return QStringLiteral("Version: %1.%2.%3")
        .arg(major)
        .arg(minor, 3, 10, QLatin1Char('0'))
        .arg(revision, 3, 10, QLatin1Char('0'));
}

void SharedTextInit()
{
    ProgramTitle = QStringLiteral("Pellaro");
    // ProgramTitle must be set by now; the closing backslash lets settingsKeyPath append its key
    // name directly.
    SettingsRoot = QStringLiteral("SOFTWARE\\") + QStringLiteral(PELLARO_COMPANY) + QLatin1Char('\\') + ProgramTitle
        + QLatin1Char('\\');
    VersionText = formatVersionText(PELLARO_VERSION_MAJOR, PELLARO_VERSION_MINOR, PELLARO_VERSION_PATCH);
    LinkTypeWeb = QStringLiteral("http://");
    LinkTypeFile = QStringLiteral("file://");
    LinkOperationOpen = QStringLiteral("OPEN");
}
