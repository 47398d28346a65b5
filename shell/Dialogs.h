// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal dialogs that the main menu opens, owned by `owner`'s window; each returns when its
// dialog has closed.

class QWidget;

// The About box.
void runAboutDialog(QWidget* owner);
// The language dialog (word set and interface language).
void runLanguageDialog(QWidget* owner);
