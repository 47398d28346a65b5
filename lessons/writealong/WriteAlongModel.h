// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The write-along lesson's state and the animation file paths it shows.

#include <QString>

class WriteAlongModel {
public:
    // `dataFolder` is the folder that holds the Animations folder (see dataFolder()), without a
    // closing separator.
    explicit WriteAlongModel(QString dataFolder) : m_folder(std::move(dataFolder)) { }

    QString CurrentLetter() const { return m_letter; }
    void chooseLetter(const QString& letter) { m_letter = letter; }

    QString capitalPicturePath() const { return path(m_letter.toUpper(), QStringLiteral(" ucase chr.gif")); }
    QString smallPicturePath() const { return path(m_letter.toLower(), QStringLiteral(" lcase chr.gif")); }
    QString capitalAnimationPath() const { return path(m_letter.toUpper(), QStringLiteral(" - Ucase.gif")); }
    QString smallAnimationPath() const { return path(m_letter.toLower(), QStringLiteral(" - lcase.gif")); }

private:
    QString path(const QString& letter, const QString& suffix) const
    {
        return m_folder + QStringLiteral("/Animations/") + letter + suffix;
    }

    QString m_folder;
    QString m_letter = QStringLiteral("A");
};
