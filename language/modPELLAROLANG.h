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
    // Added after the catalogue's first texts; position 46 belongs to the interface-language work.
    PictureToName = 47, // the accessible name of a photo whose word the learner is to find
    CardPlace, // "Card %1 of %2": a match-pairs card by its place in reading order
    SoundOffTip, // the mute mark's tooltip
    SoundOff, // the mute mark's accessible name
    SoundOffLockedTip, // the mute mark's tooltip when the sound is kept off for the run
    TracePrompt, // the write-along prompt while the child traces
    YourTurnCapital, // accessible names of the two "Your turn" buttons
    YourTurnSmall,
    PlayCapital, // accessible names of the two play buttons
    PlaySmall,
    TracingArea, // "Tracing area, stroke %1 of %2": the tracing surface
    SayWordAgain, // the alphabet lesson's speaker button
    GuidedStrokeTip, // the tracing surface's description: Enter draws the next stroke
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
