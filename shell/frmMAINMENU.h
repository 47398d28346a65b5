// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: five photo buttons that open the activities, each with its caption beneath,
// and the About, Language and Exit buttons.

#include <array>

#include "core/ChildForm.h"
#include "shell/FormCatalogue.h"

class picbtn;
class OutlinedLabel;

class frmMAINMENU : public ChildForm {
    Q_OBJECT
public:
    explicit frmMAINMENU(QWidget* frame);

    // Sets every caption and tooltip from the interface texts of the stored language.
    void RefreshText() override;

private:
    struct Activity {
        picbtn* button = nullptr;
        OutlinedLabel* label = nullptr;
        int labelCentre = 0; // the label stays centred here when its text changes
        FormId form = FormId::MainMenu;
    };
    enum { Alphabet, Words, Pairs, PicturesAndWords, WriteAlong, ActivityCount };

    void load();
    void setCaption(Activity& activity, const QString& text);
    void openActivity(const Activity& activity);
    void showHover(const Activity& activity);
    void aboutClick();
    void languageClick();
    void closeProgramClick();

    std::array<Activity, ActivityCount> m_activities;
    picbtn* m_about = nullptr;
    picbtn* m_language = nullptr;
    picbtn* m_closeProgram = nullptr;
};
