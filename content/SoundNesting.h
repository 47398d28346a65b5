// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How deep handlers nest inside the event runs of sounds, and the bound on it. Every sound lets
// pending events run, so a click given while a handler's sound plays is handled inside that
// handler. A level or two of that is how the program works (a letter chosen while another letter
// is spoken; NEXT clicked again while the page it turned to speaks); but a child hammering a
// button would otherwise nest one handler in the next without end, each with its sounds still to
// come. So once two handlers nest inside sounds, new clicks and key presses for the program's
// windows are dropped while the innermost lets events run; and each event run of a sound takes
// one click or key press at most, dropping the others that were queued while the sound played
// (handled one after another in that run, each would bring its own sounds). A modal dialog
// opened meanwhile runs a loop of its own and takes input as usual.

#include <QObject>
#include <functional>

// Marks one event run of a sound for as long as it lives.
class SoundEventRun {
public:
    SoundEventRun();
    ~SoundEventRun();
    SoundEventRun(const SoundEventRun&) = delete;
    SoundEventRun& operator=(const SoundEventRun&) = delete;
};

// How many event runs of sounds are on the stack now (0 when none).
int soundNestingDepth();
// A number of the innermost event run of a sound, different for every run of the program (0 when
// none runs): what tells whether two presses were handled in one run.
quint64 soundEventRunSerial();

// Runs `then` once no event run of a sound is on the stack: at once when none is, else when the
// last one ends (the nesting announces its return to zero). Nothing runs when `context` is gone
// by then. The handler that played the outermost sound is still on the stack when `then` runs:
// to delete or replace a widget, `then` posts the work (deleteLater, a queued call).
void whenSoundEventRunsEnd(QObject* context, std::function<void()> then);

// A press that is not an input event (a screen reader's press action) counted as one click:
// true when it may be handled now, under the same bound as the clicks and keys (not too deep,
// and in a sound's event run only when that run has taken no other press yet).
bool takeNonInputPress();

// How many event runs of sounds may be on the stack, within one event loop, while user input is
// still handled: one handler nested in another's sounds, and one more in that one's.
constexpr int kMaxSoundEventRunsTakingInput = 2;
