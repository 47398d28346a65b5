// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quortext.h"

#include "CatalogueTexts.h"

namespace {

template <typename Column> QString joinColumn(Column column)
{
    QString list = QString::fromUtf8(column(kCatalogue.front()));
    for (std::size_t i = 1; i < kCatalogue.size(); ++i)
        list += QLatin1Char('|') + QString::fromUtf8(column(kCatalogue[i]));
    return list;
}

} // namespace

QString prjPELLAROTXT::LanguageEnglish()
{
    m_strLANG = joinColumn([](const CatalogueEntry& e) { return e.english; });
    return m_strLANG;
}

QString prjPELLAROTXT::LanguageKorean()
{
    m_strLANG = joinColumn([](const CatalogueEntry& e) { return e.korean; });
    return m_strLANG;
}
