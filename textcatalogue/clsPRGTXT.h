// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface between the program and the text catalogue library. The members stand in
// the order of the catalogue's contract: strLANG read, strLANG write, LanguageEnglish,
// LanguageKorean. Each language function returns the 45 texts of its language joined by "|".

#include <QString>
#include <QtPlugin>

class clsPRGTXT {
public:
    virtual ~clsPRGTXT() = default;
    virtual QString strLANG() const = 0;
    virtual void setStrLANG(const QString& value) = 0;
    virtual QString LanguageEnglish() = 0;
    virtual QString LanguageKorean() = 0;
};

#define clsPRGTXT_IID "{9AFEB54C-A48B-4859-A6D6-DF50F98CED56}"
Q_DECLARE_INTERFACE(clsPRGTXT, clsPRGTXT_IID)
