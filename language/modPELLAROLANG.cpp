#include "language/modPELLAROLANG.h"

#include "app/clsREGISTRY.h"
#include "app/modPROGMAIN.h"
#include "clsPRGTXT.h"
#include "language/clsLIBTEXT.h"

void LoadLanguage(const QString& language)
{
    if (!TextCatalogue)
        return;
    if (language == QLatin1String("ENGLISH"))
        InterfaceTexts = TextCatalogue->LanguageEnglish();
    else if (language == QLatin1String("KOREAN"))
        InterfaceTexts = TextCatalogue->LanguageKorean();
}

namespace {

// The language the texts follow: the stored HELP setting. A settings file that cannot be read
// gives no language, so the last list stays in use; once a save has failed, the stored setting
// no longer says what the learner chose, and the run-time choice stands for it.
QString LanguageToShow()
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
    LoadLanguage(LanguageToShow());
    static const clsLIBTEXT fallbackHelper;
    const clsLIBTEXT& helper = TextHelper ? *TextHelper : fallbackHelper;
    return helper.StringPiece(InterfaceTexts, QStringLiteral("|"), position);
}
