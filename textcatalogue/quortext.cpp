// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quortext.h"

#include "CatalogueTexts.h"

#include <algorithm>

namespace {

template <typename Column> QString joinColumn(Column column)
{
    QString list = column(kCatalogue.front(), 1);
    for (std::size_t i = 1; i < kCatalogue.size(); ++i)
        list += QLatin1Char('|') + column(kCatalogue[i], int(i + 1));
    return list;
}

// The context all texts share in the translation files; a text's position tells it apart.
constexpr char kContext[] = "Catalogue";

} // namespace

QString prjPELLAROTXT::LanguageEnglish()
{
    m_strLANG = joinColumn([](const CatalogueEntry& e, int) { return QString::fromUtf8(e.english); });
    return m_strLANG;
}

QString prjPELLAROTXT::LanguageKorean()
{
    m_strLANG = joinColumn([](const CatalogueEntry& e, int) { return QString::fromUtf8(e.korean); });
    return m_strLANG;
}

QString prjPELLAROTXT::languageList(const QString& locale)
{
    if (locale != m_locale || !m_translator) {
        auto translator = std::make_unique<QTranslator>();
        // Only plain names: a locale never reaches outside the library's own translations.
        const bool plain = !locale.isEmpty()
            && std::all_of(locale.begin(), locale.end(), [](QChar c) { return c.isLetter() || c == u'_'; });
        if (!plain || !translator->load(QStringLiteral(":/quortext/translations/") + locale + QStringLiteral(".qm")))
            return QString();
        m_translator = std::move(translator);
        m_locale = locale;
    }
    const QTranslator& translator = *m_translator;
    m_strLANG = joinColumn([&translator](const CatalogueEntry& e, int position) {
        const QString text = translator.translate(kContext, e.english, QByteArray::number(position).constData());
        return text.isEmpty() ? QString::fromUtf8(e.english) : text;
    });
    return m_strLANG;
}
