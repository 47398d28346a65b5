// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sequence of saves that settings_writer makes, shared with the test that kills it, so the
// test can tell which whole document a settings file is.
//
// Step s < kFillerCount saves the value "F<s>" (a fixed 200-character text); every later step s
// saves "COUNT" = s. A file written by the writer therefore holds F0..F<k> for some k, and
// COUNT only once all fillers are there; its step is COUNT, or the last filler's number.

#include <QString>

#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"

namespace SettingsSteps {

constexpr int kFillerCount = 150;
inline const QString kKey = QStringLiteral("SOFTWARE\\Pellaro robustness\\writer");

inline QString fillerName(int step)
{
    return QStringLiteral("F%1").arg(step);
}
inline QString fillerText(int step)
{
    return QString(200, QChar(u'a' + step % 26)) + QString::number(step);
}

// Saves step `step`; true when the store wrote it.
inline bool save(clsREGISTRY& store, int step)
{
    if (step < kFillerCount)
        return store.StringSave(HKEY_CURRENT_USER, kKey, fillerName(step), fillerText(step));
    return store.StringSave(HKEY_CURRENT_USER, kKey, QStringLiteral("COUNT"), QString::number(step));
}

// The step of the document in the store's file: -1 for no document, -2 for a document that no
// sequence of whole saves can give (a value missing, wrong or out of order).
inline int stepOfFile(const clsREGISTRY& store)
{
    const QString count = store.StringLoad(HKEY_CURRENT_USER, kKey, QStringLiteral("COUNT"), QString());
    int fillers = 0;
    while (fillers < kFillerCount
        && store.StringLoad(HKEY_CURRENT_USER, kKey, fillerName(fillers), QString()) == fillerText(fillers))
        ++fillers;
    for (int later = fillers; later < kFillerCount; ++later)
        if (!store.StringLoad(HKEY_CURRENT_USER, kKey, fillerName(later), QString()).isNull())
            return -2; // a filler after a missing or wrong one
    if (count.isNull())
        return fillers - 1;
    bool ok = false;
    const int step = count.toInt(&ok);
    return ok && fillers == kFillerCount && step >= kFillerCount ? step : -2;
}

} // namespace SettingsSteps
