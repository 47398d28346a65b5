// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main frame for tests of the forms (links the whole program; a model's test does without).

#include "support/TestSupport.h"

class mdiPROGMAIN;

// A shown main frame for tests of the forms; ending the program is only recorded, so the test
// process goes on. With `withMenu` the frame runs its load and shows the main menu.
mdiPROGMAIN* startTestFrame(bool withMenu = false);
// Deletes the frame and the forms it closed, and puts back the delivered content and the
// sound device.
void endTestFrame(mdiPROGMAIN*& frame);

// The fixture of the tests of the forms: before each test function a shown main frame (with the
// main menu when the class asks for it), a sound output that records what was played and a
// count of the times the program would have ended; after it the frame goes with the forms it
// closed, and the delivered content, the sound device, the word set, the run's options and the
// sound switched on come back. A test class that needs more calls these from its own
// init/cleanup.
class FrameTest : public QObject {
    Q_OBJECT
protected:
    explicit FrameTest(bool withMenu = false) : m_withMenu(withMenu) { }

    // Ends the frame and starts a new one, as init() does: for a test that changes what a frame
    // reads as it is made (the run's options).
    void restartFrame();

    mdiPROGMAIN* m_frame = nullptr;
    RecordingSoundOutput* m_sound = nullptr;
    int m_programEnds = 0; // how often the frame ended the program since the frame was started

protected slots:
    void init();
    void cleanup();

private:
    void startFrame();

    bool m_withMenu;
};
