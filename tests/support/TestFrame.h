// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main frame for tests of the forms (links the whole program; a model's test does without).

#include "support/TestSupport.h"

class mdiPROGMAIN;

// A shown main frame for tests of the forms; ending the program is only recorded, so the test
// process goes on. With `withMenu` the frame runs its load and shows the main menu.
mdiPROGMAIN* StartTestFrame(bool withMenu = false);
// Deletes the frame and the forms it closed, and puts back the delivered content and the
// sound device.
void EndTestFrame(mdiPROGMAIN*& frame);

// The fixture of the tests of the forms: before each test function a shown main frame (with the
// main menu when the class asks for it) and a sound output that records what was played; after
// it the frame goes with the forms it closed, and the delivered content, the sound device and
// the word set come back. A test class that needs more calls these from its own init/cleanup.
class FrameTest : public QObject {
    Q_OBJECT
protected:
    explicit FrameTest(bool withMenu = false) : m_withMenu(withMenu) {}

    mdiPROGMAIN* m_frame = nullptr;
    RecordingSoundOutput* m_sound = nullptr;

protected slots:
    void init();
    void cleanup();

private:
    bool m_withMenu;
};
