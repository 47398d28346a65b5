// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared run-time state of the program, set at start-up and kept for the run.

#include <QString>

class clsREGISTRY;
class clsPRGTXT;
class clsLIBTEXT;
class TranslatedCatalogue;

inline QString WordVariant = QStringLiteral("AMERICAN");
inline QString HelpLanguage = QStringLiteral("ENGLISH");
inline clsREGISTRY* SettingsStore = nullptr;
inline clsPRGTXT* TextCatalogue = nullptr;
// The same catalogue object's translated languages (none when its library has no translations).
inline TranslatedCatalogue* TextTranslations = nullptr;
inline clsLIBTEXT* TextHelper = nullptr;
inline QString InterfaceTexts;
inline qint32 CurrentWordCount = 0;
inline QString SubjectTitle;
inline QString SubjectKey;
inline bool PlayAgain = false;

// What the run keeps that no form or window lives long enough to own, in one place. Start-up
// sets the two languages; the rest starts as here and is kept to the end of the run.
struct RunSession {
    // The interface language given on the command line for this run; empty when none was.
    QString helpLanguageForRun;
    // What the texts follow while no HELP setting is stored: a school's default or English.
    QString helpLanguageFallback = QStringLiteral("ENGLISH");
    // The run has said once that it shows the designed English texts.
    bool designedTextsWarned = false;
    // Right answers in a row in the words quiz, across closing and reopening it and across
    // subjects.
    int wordsQuizRun = 0;
    // Where InterfaceTexts came from: the language and the catalogue objects that gave it. A
    // load of the same language from the same catalogue keeps the list instead of building it
    // again (every text shown loads its language).
    struct {
        QString language;
        const void* catalogue = nullptr;
        const void* translations = nullptr;
    } loadedTexts;
};
inline RunSession Session;

// Root key handle of the per-user settings hive, as the callers pass it.
inline const QString HKEY_CURRENT_USER = QStringLiteral("-2147483647");

// Key under which the two remembered choices are stored.
QString settingsKeyPath();
