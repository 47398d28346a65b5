// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Sounds.h"

#include <QCoreApplication>

#include "content/ResourceStore.h"
#include "content/SoundNesting.h"
#include "content/SoundOutput.h"

namespace {

bool g_muted = false;

// Muted, the sound is skipped but the call lets events run at the same points, so that
// everything after it happens as if it had played.
void playResource(const QString& type, const QString& name)
{
    std::optional<QByteArray> bytes = g_muted ? std::nullopt : ResourceStore::read(type, name);
    letEventsRunAsSoundsDo();
    if (bytes)
        currentSoundOutput().play(type, name, *bytes);
    letEventsRunAsSoundsDo();
}

} // namespace

void letEventsRunAsSoundsDo()
{
    const SoundEventRun run;
    QCoreApplication::processEvents();
}

void setSoundsMuted(bool muted)
{
    g_muted = muted;
}

bool soundsMuted()
{
    return g_muted;
}

void EffectPlay(const QString& name)
{
    letEventsRunAsSoundsDo();
    playResource(QStringLiteral("AUDIO"), name);
}

void LetterSoundPlay(const QString& letter)
{
    letEventsRunAsSoundsDo();
    playResource(QStringLiteral("LETTERS"), letter);
}

void WordSoundPlay(const QString& word)
{
    letEventsRunAsSoundsDo();
    QString name = word;
    name.remove(QLatin1Char(' '));
    letEventsRunAsSoundsDo();
    playResource(QStringLiteral("WORDS"), name);
}

void EffectWin()
{
    EffectPlay(QStringLiteral("WIN"));
}
void EffectBellHigh()
{
    EffectPlay(QStringLiteral("BELLHIGH"));
}
void EffectLoose()
{
    EffectPlay(QStringLiteral("LOOSE"));
}
void EffectClick()
{
    EffectPlay(QStringLiteral("CLICK"));
}
void EffectButton()
{
    EffectPlay(QStringLiteral("BUTTON"));
}
