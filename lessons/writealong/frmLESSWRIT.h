#pragma once
// The write-along lesson: how the capital and the small letter are written.

#include <QVector>

#include "lessons/common/LessonForm.h"
#include "lessons/writealong/WriteAlongModel.h"

class GifView;
class PLabel;
class picbtn;

class frmLESSWRIT : public LessonForm {
    Q_OBJECT
public:
    explicit frmLESSWRIT(QWidget* frame);
    void Opened() override;

    const WriteAlongModel& Model() const { return m_model; }
    GifView* CapitalView() const { return m_capitalView; }
    GifView* SmallView() const { return m_smallView; }

private:
    void chooseLetter(int index);

    WriteAlongModel m_model;
    GifView* m_capitalView = nullptr;
    GifView* m_smallView = nullptr;
    picbtn* m_exitButton = nullptr;
    picbtn* m_playCapital = nullptr;
    picbtn* m_playSmall = nullptr;
    PLabel* m_prompt = nullptr;
    QVector<picbtn*> m_letterButtons;
};
