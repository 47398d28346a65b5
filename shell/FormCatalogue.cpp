// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FormCatalogue.h"

#include "activities/ActivityTable.h"
#include "core/ChildForm.h"
#include "shell/frmMAINMENU.h"

ChildForm* createChildForm(FormId id, QWidget* frame)
{
    if (id == kMainMenuForm)
        return new frmMAINMENU(frame);
    const Activity* activity = findActivity(id);
    // An id that findActivity does not know gives nullptr, so callers must check the result; the
    // main menu never reaches this lookup.
    return activity ? activity->create(frame) : nullptr;
}
