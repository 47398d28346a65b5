// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modPROGMAIN.h"

#include "core/modLIBTEXT.h"

QString settingsKeyPath()
{
    return SettingsRoot + QStringLiteral("frmPROGMENUMAINDETAILS");
}
