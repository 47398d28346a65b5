// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Navigator.h"

namespace {
// Holds the one registered navigator without owning it, so it must be unregistered before it is
// destroyed.
Navigator* g_navigator = nullptr;
}

Navigator* currentNavigator()
{
    return g_navigator;
}

void setCurrentNavigator(Navigator* navigator)
{
    g_navigator = navigator;
}

void showChildForm(FormId id)
{
    if (g_navigator)
        g_navigator->showForm(id);
}
