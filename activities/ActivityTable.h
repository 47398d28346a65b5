// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activities of the program, in one table: what the main menu shows, what the frame creates
// and unloads, and what the benchmarks open all come from here (see "Adding an activity" in
// docs/architecture.md).

#include <QPoint>
#include <QRect>
#include <optional>
#include <utility>
#include <vector>

#include "core/Navigator.h"
#include "language/modPELLAROLANG.h"

class ChildForm;
class QWidget;

// Where and how the main menu shows an activity; rectangles and the corner in twips.
struct MenuEntry {
    const char* button; // objectName of the photo button
    QRect buttonRect;
    const char* label; // objectName of the caption beneath
    QRect labelRect;
    const char* face; // the button's faces ACT_<face>_NORMAL and ACT_<face>_HL
    TextId text; // caption and tooltip
    QPoint frameCorner; // left and top of the blue frame drawn around button and caption
};

struct Activity {
    FormId id; // the form's own id, its object name (`frm<NAME>::kFormId`)
    ChildForm* (*create)(QWidget* frame); // a new, loaded form inside `frame`, not yet shown
    std::optional<MenuEntry> menu; // none for an activity reached from another (the quiz)
    int unloadPlace; // activity forms are unloaded by the frame in the order of this number
};

// The row of lesson view `Form` (a LessonForm with its own `kFormId`): its id and its factory
// come from the class, so the two cannot disagree.
template <class Form> Activity activityOf(std::optional<MenuEntry> menu, int unloadPlace)
{
    return { Form::kFormId, [](QWidget* frame) -> ChildForm* { return new Form(frame); }, std::move(menu),
        unloadPlace };
}

// Every activity, in the menu's order: the program's own, then those added.
const std::vector<Activity>& allActivities();
// The activity shown as form `id`, or nullptr.
const Activity* findActivity(FormId id);
// Adds an activity that is not part of the program's table (a test build's own), before the
// main menu is made. A row whose id the table has already is left out; answers whether it was
// added.
bool addActivity(const Activity& activity);
