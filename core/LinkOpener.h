// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands a link to the desktop's opener. Tests install their own opener to see what was handed.

#include <QElapsedTimer>
#include <QString>

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // `operation` is "OPEN" for web links and empty for the opener's default.
    virtual void open(const QString& target, const QString& operation) = 0;
};

// Opens through QDesktopServices; never through a shell. An address without a scheme
// ("www.example.org/page/") is opened as a web address. The same link handed again within a
// second (a child clicking on and on) is not opened again.
class DesktopLinkOpener : public LinkOpener {
public:
    void open(const QString& target, const QString& operation) override;

    static constexpr qint64 kRepeatIgnoredMs = 1000;

private:
    QString m_lastTarget;
    QElapsedTimer m_sinceLast;
};
