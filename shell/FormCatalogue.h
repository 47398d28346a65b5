// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The child forms that the main frame can show, one at a time.

#include "core/Navigator.h"

class ChildForm;
class QWidget;

// A new, loaded form inside `frame`, not yet shown; nullptr when the form cannot be made.
ChildForm* createChildForm(FormId id, QWidget* frame);
