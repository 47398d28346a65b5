// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: a photo button for every activity of the table (activities/ActivityTable.h),
// each with its caption beneath and a frame around both, and the About, Language and Exit
// buttons.

#include <vector>

#include "content/Pictures.h"
#include "core/ChildForm.h"
#include "language/modPELLAROLANG.h"
#include "shell/FormCatalogue.h"

class picbtn;
class OutlinedLabel;

class frmMAINMENU : public ChildForm {
    Q_OBJECT
public:
    explicit frmMAINMENU(QWidget* frame);

    // Sets every caption and tooltip from the interface texts of the stored language.
    void RefreshText() override;

    // The pictures the menu's first frame shows, to be decoded ahead while the program starts.
    static QList<PictureId> firstFramePictures();

private:
    struct MenuButton {
        picbtn* button = nullptr;
        OutlinedLabel* label = nullptr;
        int labelCentre = 0; // the label stays centred here when its text changes
        FormId form;
        TextId text = TextId::LearnAlphabet;
    };

    void load();
    void setCaption(MenuButton& activity, const QString& text);
    void openActivity(const MenuButton& activity);
    void showHover(const MenuButton& activity);
    void aboutClick();
    void languageClick();
    void closeProgramClick();

    std::vector<MenuButton> m_activities;
    picbtn* m_about = nullptr;
    picbtn* m_language = nullptr;
    picbtn* m_closeProgram = nullptr;
};
