// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/activity/sample/frmLESSSAMPLE.h"

#include "controls/FormKit.h"
#include "controls/picbtn.h"

// Lays out the lesson in twips and hands the button's click to exitLesson(). The test finds both
// controls by their object names and checks the caption's fixed text, so these must change
// together.
frmLESSSAMPLE::frmLESSSAMPLE(QWidget* frame) : LessonForm(frame, kFormId, 10020, 8235)
{
    LabelStyle style;
    style.pointSize = 20;
    m_caption = new PLabel(this, QStringLiteral("lblSAMPLE"), twRect(600, 600, 6000, 600), QStringLiteral("Sample"),
        style);
    m_exitButton = new picbtn(this, QStringLiteral("btnpEXIT"), twRect(8400, 7500, 1110, 330));
    m_exitButton->SetCAPTION(QStringLiteral("Close"));
    connect(m_exitButton, &picbtn::Click, this, [this] { exitLesson(); });
}
