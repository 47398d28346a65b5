// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Dialogs.h"

#include "language/frmLANGUAGE.h"
#include "shell/RunOptions.h"
#include "shell/frmABOUTPELLARO.h"

void RunAboutDialog(QWidget* owner)
{
    frmABOUTPELLARO about(owner);
    about.exec();
}

void RunLanguageDialog(QWidget* owner)
{
    frmLANGUAGE language(owner);
    if (CurrentRunOptions().lockLanguage)
        language.lockChoices();
    language.exec();
}
