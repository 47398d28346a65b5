// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the program's name and version, the sources it thanks, a link to the web page
// and one to write to support. In kiosk mode the two links are plain text showing the addresses.

#include <QDialog>
#include <QString>

class picbtn;
class PLabel;

class frmABOUTPELLARO : public QDialog {
    Q_OBJECT
public:
    explicit frmABOUTPELLARO(QWidget* owner);

    // The product page, without a scheme: the web host followed by "/pellaro/".
    static QString webAddress();
    // The names of the six sources of the program's pictures, voice and fonts, as the credit
    // labels show them.
    static const QStringList& creditNames();

private:
    void load();
    void websiteClick();
    void emailClick();

    QString m_supportMail;
    bool m_linksOpen = true; // false in kiosk mode: the addresses show as plain text
    PLabel* m_thankYou = nullptr;
    PLabel* m_version = nullptr;
    PLabel* m_email = nullptr;
    PLabel* m_website = nullptr;
    picbtn* m_ok = nullptr;
};
