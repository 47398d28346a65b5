#pragma once
// The words menu: ten subject photos. Pointing at one writes the subject's name large across the
// top; releasing any mouse button on it opens the words quiz for that subject. Close returns to
// the main menu.

#include <array>

#include "core/ChildForm.h"

class PLabel;
class picbtn;

class frmLESSWRDM : public ChildForm {
    Q_OBJECT
public:
    static constexpr int SubjectCount = 10;

    explicit frmLESSWRDM(QWidget* frame);

protected:
    // A close request from outside acts as the Close button unless a subject has been chosen.
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void ShowSubjectName(int subject);
    void ChooseSubject(int subject);
    void ExitClick();

    bool m_leavingForQuiz = false; // LeavingForQuiz: a subject was chosen, the quiz follows

    std::array<picbtn*, SubjectCount> m_btnpPicword1 = {};
    PLabel* m_lblSUBJECT = nullptr;
    PLabel* m_lblSELECT = nullptr;
    picbtn* m_btnpEXIT = nullptr;
};
