// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a form moves the program to another screen without knowing the frame that shows it.
// The frame implements this and registers itself for the run; forms, dialogs and lessons only
// ever see this interface.

#include "core/FormId.h"

class ChildForm;
class QWidget;

class Navigator {
public:
    virtual ~Navigator() = default;
    // Closes the form shown now (it is deleted once its handlers have returned) and shows a
    // freshly created form `id` in its place.
    virtual void showForm(FormId id) = 0;
    // The form shown now, or nullptr.
    virtual ChildForm* currentForm() const = 0;
    // The window that owns the modal dialogs of the run.
    virtual QWidget* dialogOwner() = 0;
};

// The navigator of this run, or nullptr while no frame exists.
Navigator* currentNavigator();
// Registers (or, with nullptr, removes) the navigator of this run.
void setCurrentNavigator(Navigator* navigator);

// Shows form `id` through the navigator of this run; does nothing without one.
void showChildForm(FormId id);
