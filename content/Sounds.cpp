#include "content/Sounds.h"

#include <QCoreApplication>

#include "content/ResourceStore.h"
#include "content/SoundNesting.h"
#include "content/SoundOutput.h"

namespace {

void letEventsRun()
{
    const SoundEventRun run;
    QCoreApplication::processEvents();
}

void playResource(const QString& type, const QString& name)
{
    std::optional<QByteArray> bytes = ResourceStore::Read(type, name);
    letEventsRun();
    if (bytes)
        CurrentSoundOutput().play(type, name, *bytes);
    letEventsRun();
}

} // namespace

bool SoundLettingEventsRun()
{
    return SoundNestingDepth() > 0;
}

void EffectPlay(const QString& name)
{
    letEventsRun();
    playResource(QStringLiteral("AUDIO"), name);
}

void LetterSoundPlay(const QString& letter)
{
    letEventsRun();
    playResource(QStringLiteral("LETTERS"), letter);
}

void WordSoundPlay(const QString& word)
{
    letEventsRun();
    QString name = word;
    name.remove(QLatin1Char(' '));
    letEventsRun();
    playResource(QStringLiteral("WORDS"), name);
}

void EffectWin() { EffectPlay(QStringLiteral("WIN")); }
void EffectBellHigh() { EffectPlay(QStringLiteral("BELLHIGH")); }
void EffectLoose() { EffectPlay(QStringLiteral("LOOSE")); }
void EffectClick() { EffectPlay(QStringLiteral("CLICK")); }
void EffectButton() { EffectPlay(QStringLiteral("BUTTON")); }
