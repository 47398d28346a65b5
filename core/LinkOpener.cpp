// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

// Opens a link unless it repeats the last one too soon.
void DesktopLinkOpener::open(const QString& target, const QString&)
{
    if (target == m_lastTarget && m_sinceLast.isValid() && m_sinceLast.elapsed() < kRepeatIgnoredMs)
        return;
    // Ignored repeats don't restart the clock: clicking every 400 ms opens again at 1200 ms.
    m_lastTarget = target;
    m_sinceLast.start();
    const QUrl url = QUrl::fromUserInput(target);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
