// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of test_mainmenu: opens the frame, a modal dialog over it and, inside the dialog's
// loop, a playing sound during which the frame is closed with the program's own ending. The
// process must end there with exit code 0; the lines after the dialog never run.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>

#include "content/Sounds.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestSupport.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initialiseSharedState();
    SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), QStringLiteral("HELP"), QStringLiteral("KOREAN"));
    auto* frame = new mdiPROGMAIN();
    frame->load();
    auto* recorder = installRecordingSound();
    recorder->duringPlay = [frame](const QString&) {
        std::printf("closing\n");
        frame->close();
        std::printf("close returned\n");
    };
    QDialog dialog(frame);
    dialog.setObjectName(QStringLiteral("frmMSGCRECT"));
    QTimer::singleShot(0, &dialog, [] { EffectWin(); });
    dialog.exec();
    std::printf("dialog returned\n");
    return 3;
}
