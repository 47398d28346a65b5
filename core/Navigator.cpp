// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Navigator.h"

namespace {
Navigator* g_navigator = nullptr;
}

Navigator* CurrentNavigator()
{
    return g_navigator;
}

void SetCurrentNavigator(Navigator* navigator)
{
    g_navigator = navigator;
}

void ShowChildForm(FormId id)
{
    if (g_navigator)
        g_navigator->showForm(id);
}
