// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which form the frame is to show, named by the form's object name. Core names only the main
// menu; every lesson declares its own id in its own header (`frmLESSALPH::kFormId`), and the
// activity table (activities/ActivityTable.h) is keyed by those ids.

#include <QMetaType>
#include <QString>
#include <string_view>

class FormId {
public:
    // No form: the frame makes nothing for it.
    constexpr FormId() = default;
    // The form whose object name is `objectName`, a string that lives for the whole run.
    constexpr explicit FormId(const char* objectName) : m_name(objectName) { }

    // The object name the form carries.
    constexpr const char* name() const { return m_name; }
    QString objectName() const { return QString::fromLatin1(m_name); }

    friend constexpr bool operator==(FormId a, FormId b) { return std::string_view(a.m_name) == b.m_name; }

private:
    const char* m_name = "";
};

// The main menu, the form the program opens with and every lesson returns to by default.
inline constexpr FormId kMainMenuForm { "frmMAINMENU" };

// A value a QVariant can carry (the data rows of the form tests).
Q_DECLARE_METATYPE(FormId)
