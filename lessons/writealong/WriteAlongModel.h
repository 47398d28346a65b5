// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The write-along lesson's state and the animation file paths it shows.

#include <QString>

class WriteAlongModel {
public:
    // `dataFolder` is the folder that holds the Animations folder (see DataFolder()), without a
    // closing separator.
    explicit WriteAlongModel(QString dataFolder) : m_folder(std::move(dataFolder)) { }

    QString CurrentLetter() const { return m_letter; }
    void ChooseLetter(const QString& letter) { m_letter = letter; }

    QString CapitalPicturePath() const { return path(m_letter.toUpper(), QStringLiteral(" ucase chr.gif")); }
    QString SmallPicturePath() const { return path(m_letter.toLower(), QStringLiteral(" lcase chr.gif")); }
    QString CapitalAnimationPath() const { return path(m_letter.toUpper(), QStringLiteral(" - Ucase.gif")); }
    QString SmallAnimationPath() const { return path(m_letter.toLower(), QStringLiteral(" - lcase.gif")); }

private:
    QString path(const QString& letter, const QString& suffix) const
    {
        return m_folder + QStringLiteral("/Animations/") + letter + suffix;
    }

    QString m_folder;
    QString m_letter = QStringLiteral("A");
};
