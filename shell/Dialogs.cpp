// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Dialogs.h"

#include "language/frmLANGUAGE.h"
#include "shell/RunOptions.h"
#include "shell/frmABOUTPELLARO.h"

void runAboutDialog(QWidget* owner)
{
    frmABOUTPELLARO about(owner);
    about.exec();
}

void runLanguageDialog(QWidget* owner)
{
    frmLANGUAGE language(owner);
    if (currentRunOptions().lockLanguage)
        language.lockChoices();
    // exec() runs its own event loop and returns only once the dialog has closed, so the choices
    // have to be locked before it.
    language.exec();
}
