// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// prjPELLAROTXT.clsPRGTXT: builds the "|"-joined list of one language's interface texts, from
// its own English and Korean columns or from a translation built into the library.

#include "TranslatedCatalogue.h"
#include "clsPRGTXT.h"
#include <QObject>
#include <QTranslator>
#include <memory>

class prjPELLAROTXT : public QObject, public clsPRGTXT, public TranslatedCatalogue {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID clsPRGTXT_IID)
    Q_INTERFACES(clsPRGTXT TranslatedCatalogue)
public:
    QString strLANG() const override { return m_strLANG; }
    void setStrLANG(const QString& value) override { m_strLANG = value; }
    QString LanguageEnglish() override;
    QString LanguageKorean() override;
    QString languageList(const QString& locale) override;

private:
    QString m_strLANG;
    // The translation last asked for, kept: the program asks for the same list at every lookup.
    QString m_locale;
    std::unique_ptr<QTranslator> m_translator;
};
