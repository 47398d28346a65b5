// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the program's sounds. Each call blocks until its sound has ended, so sounds played one
// after another follow in order and never overlap. A missing resource, data that cannot be played
// or a sound device that cannot be opened means silence, and the call returns at once.
//
// Every call lets pending interface events run before and after its sound, so any handler may
// run inside it: see "Re-entrancy" in docs/architecture.md for what a caller must do.

#include <QString>

void EffectPlay(const QString& name); // an "AUDIO" resource
void LetterSoundPlay(const QString& letter); // a "LETTERS" resource, "A" to "Z"
void WordSoundPlay(const QString& word); // a word as displayed; blanks are removed

// The fixed effects: the right answer, ten right answers in a row, a wrong answer, a card turned
// up, a right letter chosen.
void EffectWin();
void EffectBellHigh();
void EffectLoose();
void EffectClick();
void EffectButton();

// Muted, every call above returns without a sound, at once, letting events run as it would have.
void setSoundsMuted(bool muted);
bool soundsMuted();

// Lets pending events run as a sound call does before and after its sound, counted in the same
// nesting (see SoundNesting.h): for a caller that must see what waiting clicks do before it plays.
void letEventsRunAsSoundsDo();

// Whether a sound call is letting events run now, and a notice when none is: SoundNesting.h.
