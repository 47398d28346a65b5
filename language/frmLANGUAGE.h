// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language dialog: which English word set, and which language the help texts are in.
// OK keeps both choices; Close, Escape and the close box put back the values the dialog
// opened with. The dialog opens centred on the frame.

#include <QDialog>

class picbtn;
class PLabel;
class PShape;

class frmLANGUAGE : public QDialog {
    Q_OBJECT
public:
    explicit frmLANGUAGE(QWidget* owner);

    QString SavedHelpLanguage() const { return m_savedHelpLanguage; }
    QString SavedWordVariant() const { return m_savedWordVariant; }

    // Close, Escape and the close box: the values the dialog opened with come back, nothing
    // is saved.
    void reject() override;

    // The school has fixed word set and help language for every account: the dialog shows them
    // (frames round the chosen flags) but the flags no longer change them, and OK saves
    // nothing.
    void lockChoices();
    bool choicesLocked() const { return m_locked; }

private:
    void chooseWordSet(bool british);
    void chooseHelpLanguage(bool english);
    void confirm();

    QString m_savedHelpLanguage;
    QString m_savedWordVariant;
    bool m_locked = false;
    picbtn* m_english = nullptr;
    picbtn* m_american = nullptr;
    picbtn* m_korean = nullptr;
    picbtn* m_englishHelp = nullptr;
    picbtn* m_ok = nullptr;
    picbtn* m_cancel = nullptr;
    PShape* m_wordSetFrame = nullptr;
    PShape* m_helpFrame = nullptr;
    PLabel* m_englishTypePrompt = nullptr;
    PLabel* m_helpTypePrompt = nullptr;
    PLabel* m_englishLabel = nullptr;
    PLabel* m_americanLabel = nullptr;
    PLabel* m_koreanLabel = nullptr;
    PLabel* m_englishHelpLabel = nullptr;
};
