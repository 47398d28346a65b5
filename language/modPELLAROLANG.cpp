#include "language/modPELLAROLANG.h"

#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "clsPRGTXT.h"
#include "language/Fonts.h"
#include "language/clsLIBTEXT.h"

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

QString InterfaceText(qint32 position)
{
    const QString stored = SettingsStore
        ? SettingsStore->StringLoad(HKEY_CURRENT_USER, SettingsKeyPath(), QStringLiteral("HELP"),
                                    QStringLiteral("ENGLISH"))
        : QString();
    LoadLanguage(stored);
    static const clsLIBTEXT fallbackHelper;
    const clsLIBTEXT& helper = TextHelper ? *TextHelper : fallbackHelper;
    return helper.StringPiece(InterfaceTexts, QStringLiteral("|"), position);
}
