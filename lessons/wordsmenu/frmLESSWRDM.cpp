// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/wordsmenu/frmLESSWRDM.h"

#include "content/Pictures.h"
#include "controls/FormKit.h"
#include "controls/OutlinedLabel.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/Navigator.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/common/LessonFonts.h"

namespace {

// Builds the words menu from one table of subjects and carries the choice over to the quiz. The
// constructor starts decoding the photos, makes a framed button for each table row and then calls
// load for texts and skins. Pointer signals lead to showSubjectName, and releasing a mouse button
// leads to chooseSubject, which writes the shared SubjectTitle and SubjectKey before leaving for
// the quiz. The table index links a row, its button and its handlers.
const QColor kSubjectYellow(0xFF, 0xFF, 0x00);
const QColor kSubjectOutline(0x1E, 0x2A, 0x5A); // dark navy: the yellow stays readable on pastels

// One row of the menu. The tag is a fixed key and stays the same in every interface language; the
// text the learner sees comes from name through InterfaceText.
struct Subject {
    const char* tag;
    TextId name;
    QPoint topLeft; // twips
};

// By button index. The tag names the subject: the quiz title is "Words - " + tag and the subject
// key of the word data is the tag in capitals.
const Subject kSubjects[frmLESSWRDM::kSubjectCount] = {
    { "Animals", TextId::Animals, { 4860, 6300 } },
    { "Colors", TextId::Colors, { 6660, 4905 } },
    { "Fruit", TextId::Fruits, { 720, 4815 } },
    { "General", TextId::GeneralItems, { 945, 6435 } },
    { "Musical", TextId::MusicalInstruments, { 2970, 5355 } },
    { "Vegetables", TextId::Vegetables, { 5805, 3060 } },
    { "Transport", TextId::Transports, { 7785, 3375 } },
    { "Sports", TextId::Sports, { 7515, 6390 } },
    { "Natural", TextId::NaturalEvents, { 3690, 3645 } },
    { "Pets", TextId::Pets, { 1305, 3285 } },
};

// The faces designed for a subject's button.
QString subjectFace(const Subject& subject)
{
    // "Animals" gives "SUBJ_ANIMALS", so changing a tag also changes which faces are looked up.
    return QStringLiteral("SUBJ_") + QString::fromLatin1(subject.tag).toUpper();
}

} // namespace

frmLESSWRDM::frmLESSWRDM(QWidget* frame) : LessonForm(frame, kFormId, 10020, 8340)
{
    // The subjects' faces, some thirty photos, are decoded on other threads while the form is made.
    QList<PictureId> faces;
    // Faces of all subjects are gathered first and handed over in one call, ahead of the loop
    // below that loads them into the buttons.
    for (const Subject& subject : kSubjects)
        faces << buttonFacePictures(subjectFace(subject));
    decodeAhead(faces);

    addTitle(this, QStringLiteral("lblWordsMenu(1)"), QStringLiteral("lblWordsMenu(0)"), 315, 135,
        QStringLiteral("Words Menu"));

    m_exitButton = new picbtn(this, QStringLiteral("btnpEXIT"), twRect(7605, 450, 2100, 585));

    LabelStyle subjectStyle;
    subjectStyle.pointSize = 36;
    subjectStyle.color = kSubjectYellow;
    subjectStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
    // Starts without text; showSubjectName fills and clears it as the pointer moves.
    m_subjectName = new OutlinedLabel(
        this, QStringLiteral("lblSUBJECT"), twRect(45, 1440, 9930, 1005), subjectStyle, kSubjectOutline);

    LabelStyle promptStyle;
    promptStyle.pointSize = kPromptPointSize;
    promptStyle.autoSize = true;
    // Width and height are given as 0 because autoSize lets the label take its size from the text
    // that load sets.
    m_prompt = new PLabel(this, QStringLiteral("lblSELECT"), twRect(540, 2385, 0, 0), QString(), promptStyle);

    new PLine(this, QStringLiteral("lneLine1"), QPoint(tw(450), tw(2835)), QPoint(tw(9405), tw(2835)), kFrameBlue);

    for (int i = 0; i < kSubjectCount; ++i) {
        const Subject& subject = kSubjects[i];
        const int left = subject.topLeft.x();
        const int top = subject.topLeft.y();
        // Frame and shadow are made before the button so that they lie behind it. For a photo at
        // left 4860 and 1500 wide, ending at 6360, the frame spans 4725 to 6450 and the shadow
        // 4770 to 6495, which leaves a rim on both sides.
        new PShape(this, QStringLiteral("shpShape2(%1)").arg(i), twRect(left - 135, top - 135, 1725, 1365), kFrameBlue);
        new PShape(this, QStringLiteral("shpShape3(%1)").arg(i), twRect(left - 90, top - 90, 1725, 1365), kShadowBlue);
        picbtn* button = new picbtn(this, QStringLiteral("btnpPicword1(%1)").arg(i), twRect(left, top, 1500, 1125));
        // chooseSubject reads the tag back from the button, so it must be set here.
        button->SetTag(QString::fromLatin1(subject.tag));
        buttonFaceLoad(button, subjectFace(subject));
        // The handler asks the button where the pointer is, so this one signal serves both to show
        // the name and to clear it.
        connect(button, &picbtn::MouseOut, this, [this, i] { showSubjectName(i); });
        connect(button, &picbtn::MouseUp, this, [this, i] { chooseSubject(i); });
        m_subjectButtons[i] = button;
    }
    connect(m_exitButton, &picbtn::Click, this, &frmLESSWRDM::exitLesson);

    load();
}

void frmLESSWRDM::load()
{
    FormBackgroundLoad(QStringLiteral("WINDOW"), QStringLiteral("DIALOG"), this);
    m_exitButton->SetCAPTION(InterfaceText(TextId::Close));
    // The tooltip is also the source of the large name at the top, so both show the same text.
    for (int i = 0; i < kSubjectCount; ++i)
        m_subjectButtons[i]->SetToolTip(InterfaceText(kSubjects[i].name));
    m_prompt->showText(InterfaceText(TextId::SubjectPrompt));
    ButtonSkinLoad(m_exitButton, QStringLiteral("BTN"));
    for (picbtn* button : m_subjectButtons)
        button->setButtonEnabled(true);
}

void frmLESSWRDM::showSubjectName(int subject)
{
    if (isClosed())
        return;
    const picbtn* button = m_subjectButtons[subject];
    // With the pointer off the button the name is cleared. Otherwise the label is written only
    // when its text differs, so repeated signals over the same photo do not set it again.
    if (!button->MousePosnONOUT())
        m_subjectName->showText(QString());
    else if (m_subjectName->text() != button->ToolTip())
        m_subjectName->showText(button->ToolTip());
}

void frmLESSWRDM::chooseSubject(int subject)
{
    // A signal may still arrive once the form is closed; it must not overwrite the chosen subject
    // or leave a second time.
    if (isClosed())
        return;
    const QString tag = m_subjectButtons[subject]->Tag();
    // Both values must be set before leaveFor, since the quiz takes its subject from them. The tag
    // "Colors" gives the title "Words - Colors" and the key "COLORS".
    SubjectTitle = QStringLiteral("Words - ") + tag;
    SubjectKey = tag.toUpper();
    // The quiz replaces this menu directly; the main menu is never shown in between.
    leaveFor(kQuizFormId);
}
