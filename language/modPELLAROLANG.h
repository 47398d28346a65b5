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
    SaveFailed, // the language dialog's line when the choices could not be saved
    PictureToName, // the accessible name of a photo whose word the learner is to find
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

// The text at `position` in the interface language: the one given on the command line for this
// run until the learner confirms a choice, else the stored HELP setting (read on every call), or,
// while none is stored, the default set at start-up. A settings file that cannot be read keeps
// the last language, and after a failed save the run-time HelpLanguage is used. "0" for a
// position that does not exist. While no whole list of the catalogue is at hand (library
// missing or broken, no language ever fetched) it is the designed English text.
QString InterfaceText(qint32 position);
inline QString InterfaceText(TextId id)
{
    return InterfaceText(static_cast<qint32>(id));
}

// Fetches the list of a language of the table (core/HelpLanguages.h) into InterfaceTexts,
// registers its font and sets the direction its texts run in; any other value, and a language
// whose translation the library lacks, keeps the list in use.
void LoadLanguage(const QString& language);

// What the texts follow while no HELP setting is stored: a school's default, or "ENGLISH" when
// `language` is empty. Set at start-up.
void setHelpLanguageFallback(const QString& language);

// The language given on the command line: the texts follow it for this run, whatever is stored,
// until the learner confirms a choice in the language dialog (which passes an empty value).
void setHelpLanguageForRun(const QString& language);
