#pragma once
// Playing the program's sounds. Each call blocks until its sound has ended and lets pending
// interface events run before and after, so handlers may be re-entered at those points.

#include <QString>

void EffectPlay(const QString& name);      // an "AUDIO" resource
void LetterSoundPlay(const QString& letter); // a "LETTERS" resource, "A" to "Z"
void WordSoundPlay(const QString& word);    // a word as displayed; blanks are removed

void EffectWin();
void EffectBellHigh();
void EffectLoose();
void EffectClick();
void EffectButton();
