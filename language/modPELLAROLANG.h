// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Interface texts of the chosen language, fetched by key.

#include <QString>

// The key of one interface text: its position in the text catalogue.
enum class TextId : qint32 {
    SubjectPrompt = 1,
    Animals,
    Colors,
    Fruits,
    GeneralItems,
    MusicalInstruments,
    NaturalEvents,
    Pets,
    Sports,
    Transports,
    Vegetables,
    WordPrompt,
    LinkWordTip,
    WriteAlongPrompt,
    HearSoundsTip,
    Close,
    Ok,
    GoBack,
    GoNext,
    PictureCountTip,
    NextPicturesTip,
    PairsPrompt,
    SeePictureTip,
    Close2,
    NoThankyou,
    YesPlease,
    FillSpacesPrompt,
    LetterPlayTip,
    PictureHelpTip,
    LearnAlphabet,
    LearnWords,
    PicturesAndWords,
    WriteLetters,
    MatchingPair,
    ExitProgram,
    Language,
    About,
    EnglishTypePrompt,
    EnglishWords,
    AmericanWords,
    HelpTypePrompt,
    KoreanHelp,
    EnglishHelp,
    PlayAnimationTip,
    YourTurn,
    SaveFailed,
};

// The text at `position` in the language of the stored HELP setting (read on every call; a
// settings file that cannot be read keeps the last language, and after a failed save the
// run-time HelpLanguage is used); "0" for a position that does not exist. While no whole list
// of the catalogue is at hand (library missing or broken, no language ever fetched) it is the
// designed English text.
QString InterfaceText(qint32 position);
inline QString InterfaceText(TextId id)
{
    return InterfaceText(static_cast<qint32>(id));
}

// Fetches the list of "ENGLISH" or "KOREAN" into InterfaceTexts; any other value keeps it.
void LoadLanguage(const QString& language);
