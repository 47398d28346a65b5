// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's second interface, beside clsPRGTXT: the interface texts of the languages that
// come from translation files (translations/<locale>.ts, built into the library). clsPRGTXT and
// its two columns, English and Korean, stay exactly as they are.

#include <QString>
#include <QtPlugin>

class TranslatedCatalogue {
public:
    virtual ~TranslatedCatalogue() = default;
    // The texts of the translation `locale` ("ja", "pt_BR") in catalogue order, joined by "|"
    // like the lists of clsPRGTXT; a text the translation lacks is the English text. Empty when
    // the library holds no translation of that name.
    virtual QString languageList(const QString& locale) = 0;
};

#define TranslatedCatalogue_IID "example.quorvel.Pellaro.TranslatedCatalogue/1"
Q_DECLARE_INTERFACE(TranslatedCatalogue, TranslatedCatalogue_IID)
