// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/modPELLAROLANG.h"

#include <QtGlobal>

#include "CatalogueTexts.h"
#include "clsPRGTXT.h"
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
    static bool warned = false;
    if (!warned) {
        warned = true;
        qWarning("Pellaro: no whole list of interface texts from the text library; showing the designed English texts");
    }
    if (position < 1 || position > kTextCount)
        return QStringLiteral("0");
    return QString::fromUtf8(kCatalogue[std::size_t(position - 1)].english);
}

} // namespace

void LoadLanguage(const QString& language)
{
    if (!TextCatalogue)
        return;
    if (language == QLatin1String("ENGLISH"))
        InterfaceTexts = TextCatalogue->LanguageEnglish();
    else if (language == QLatin1String("KOREAN")) {
        RegisterHangulFont();
        InterfaceTexts = TextCatalogue->LanguageKorean();
    }
}

namespace {

// The language the texts follow: the stored HELP setting. A settings file that cannot be read
// gives no language, so the last list stays in use; once a save has failed, the stored setting
// no longer says what the learner chose, and the run-time choice stands for it.
QString languageToShow()
{
    if (!SettingsStore)
        return QString();
    if (SettingsStore->SaveFailed())
        return HelpLanguage;
    return SettingsStore
        ->StringLoadChecked(HKEY_CURRENT_USER, SettingsKeyPath(), QStringLiteral("HELP"), QStringLiteral("ENGLISH"))
        .value_or(QString());
}

} // namespace

QString InterfaceText(qint32 position)
{
    LoadLanguage(languageToShow());
    if (!isWholeList(InterfaceTexts))
        return designedText(position);
    static const clsLIBTEXT fallbackHelper;
    const clsLIBTEXT& helper = TextHelper ? *TextHelper : fallbackHelper;
    return helper.StringPiece(InterfaceTexts, QStringLiteral("|"), position);
}
