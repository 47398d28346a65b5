// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FormCatalogue.h"

#include "core/ChildForm.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "lessons/pairs/frmLESSPAIR.h"
#include "lessons/picandwords/frmLESSPCWD.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "lessons/wordsquiz/frmLESSWRDS.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/frmMAINMENU.h"

ChildForm* CreateChildForm(FormId id, QWidget* frame)
{
    switch (id) {
    case FormId::Alphabet:
        return new frmLESSALPH(frame);
    case FormId::MainMenu:
        return new frmMAINMENU(frame);
    case FormId::WordsMenu:
        return new frmLESSWRDM(frame);
    case FormId::WordsQuiz:
        return new frmLESSWRDS(frame);
    case FormId::PicturesAndWords:
        return new frmLESSPCWD(frame);
    case FormId::Pairs:
        return new frmLESSPAIR(frame);
    case FormId::WriteAlong:
        return new frmLESSWRIT(frame);
    }
    return nullptr;
}
