// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/modPELLAROLANG.h"

#include <QGuiApplication>
#include <QtGlobal>

#include "CatalogueTexts.h"
#include "TranslatedCatalogue.h"
#include "clsPRGTXT.h"
#include "core/HelpLanguages.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "language/Fonts.h"
#include "language/clsLIBTEXT.h"

namespace {

constexpr qint32 kTextCount = qint32(kCatalogue.size());

// A list holds every text of the catalogue: one separator fewer than texts.
bool isWholeList(const QString& list)
{
    return list.count(QLatin1Char('|')) == kTextCount - 1;
}

// Without a usable catalogue the controls show the English captions they were designed with;
// the learner sees words, not "0". Said once per run.
QString designedText(qint32 position)
{
    if (!Session.designedTextsWarned) {
        Session.designedTextsWarned = true;
        qWarning("Pellaro: no whole list of interface texts from the text library; showing the designed English texts");
    }
    if (position < 1 || position > kTextCount)
        return QStringLiteral("0");
    return QString::fromUtf8(kCatalogue[std::size_t(position - 1)].english);
}

} // namespace

void LoadLanguage(const QString& language)
{
    const HelpLanguageInfo* info = findHelpLanguage(language);
    if (!info || !TextCatalogue)
        return;
    auto& loaded = Session.loadedTexts;
    const bool kept = loaded.language == language && loaded.catalogue == TextCatalogue
        && loaded.translations == TextTranslations && isWholeList(InterfaceTexts);
    QString list;
    if (kept)
        list = InterfaceTexts;
    else if (language == QLatin1String("ENGLISH"))
        list = TextCatalogue->LanguageEnglish();
    else if (language == QLatin1String("KOREAN"))
        list = TextCatalogue->LanguageKorean();
    else if (TextTranslations)
        list = TextTranslations->languageList(QLatin1String(info->locale));
    // A translation the library does not hold keeps the list in use, as an unknown value does.
    if (!info->locale[0] || isWholeList(list)) {
        registerLanguageFont(*info);
        InterfaceTexts = list;
        loaded = { language, TextCatalogue, TextTranslations };
        if (QGuiApplication::layoutDirection() != info->direction)
            QGuiApplication::setLayoutDirection(info->direction);
    }
}

void setHelpLanguageFallback(const QString& language)
{
    Session.helpLanguageFallback = language.isEmpty() ? QStringLiteral("ENGLISH") : language;
}

void setHelpLanguageForRun(const QString& language)
{
    Session.helpLanguageForRun = language;
}

namespace {

// The language the texts follow: the one given on the command line for this run, until the
// learner confirms a choice; otherwise the stored HELP setting, or, with none stored, the
// default set at start-up (a school's or English). A settings file that cannot be read gives no
// language, so the last list stays in use; once a save has failed, the stored setting no longer
// says what the learner chose, and the run-time choice stands for it.
QString languageToShow()
{
    if (!Session.helpLanguageForRun.isEmpty())
        return Session.helpLanguageForRun;
    if (!SettingsStore)
        return QString();
    if (SettingsStore->saveFailed())
        return HelpLanguage;
    return SettingsStore
        ->stringLoadChecked(HKEY_CURRENT_USER, settingsKeyPath(), QStringLiteral("HELP"), Session.helpLanguageFallback)
        .value_or(QString());
}

} // namespace

QString InterfaceText(qint32 position)
{
    LoadLanguage(languageToShow());
    if (!isWholeList(InterfaceTexts))
        return designedText(position);
    const clsLIBTEXT fallbackHelper; // holds nothing; stands in before start-up has made one
    const clsLIBTEXT& helper = TextHelper ? *TextHelper : fallbackHelper;
    return helper.StringPiece(InterfaceTexts, QStringLiteral("|"), position);
}
