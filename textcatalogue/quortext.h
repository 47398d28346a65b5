// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// prjPELLAROTXT.clsPRGTXT: builds the "|"-joined list of one language's interface texts.

#include "clsPRGTXT.h"
#include <QObject>

class prjPELLAROTXT : public QObject, public clsPRGTXT {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID clsPRGTXT_IID)
    Q_INTERFACES(clsPRGTXT)
public:
    QString strLANG() const override { return m_strLANG; }
    void setStrLANG(const QString& value) override { m_strLANG = value; }
    QString LanguageEnglish() override;
    QString LanguageKorean() override;

private:
    QString m_strLANG;
};
