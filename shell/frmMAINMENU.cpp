// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMAINMENU.h"

#include "controls/FormKit.h"
#include "controls/OutlinedLabel.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"
#include "shell/Dialogs.h"
#include "shell/RunOptions.h"
#include "shell/mdiPROGMAIN.h"

namespace {

const QColor kHoverYellow(0xFF, 0xFF, 0x00);
// The yellow hover caption is edged in dark navy so that it reads on the cream background.
const QColor kHoverOutline(0x1E, 0x2A, 0x5A);

struct ActivityLayout {
    const char* button;
    QRect buttonRect;
    const char* label;
    QRect labelRect;
    const char* face; // ACT_<face>_NORMAL and ACT_<face>_HL
    FormId form;
};

// In the order of the form's activity enumeration: alphabet, words, pairs, pictures and words,
// write-along.
const ActivityLayout kActivities[] = {
    { "btnpALPHABET", TwRect(1125, 2205, 1500, 1125), "lblALPHABET", TwRect(855, 3465, 2085, 345), "ALPHABET",
        FormId::Alphabet },
    { "btnpWORDS", TwRect(7560, 2250, 1500, 1125), "lblLEARNWORDS", TwRect(7305, 3465, 2025, 345), "WORDS",
        FormId::WordsMenu },
    { "btnpPAIRS", TwRect(4275, 1575, 1500, 1110), "lblMATCHINGPAIR", TwRect(3975, 2880, 2235, 345), "PAIRS",
        FormId::Pairs },
    { "btnpPICANDWORDS", TwRect(1080, 4950, 1500, 1125), "lblPICTSWORDS", TwRect(840, 6210, 2070, 345), "PICANDWORDS",
        FormId::PicturesAndWords },
    { "btnpWRITEALONG", TwRect(7605, 4995, 1500, 1125), "lblWRITELETTER", TwRect(7125, 6210, 2385, 345), "WRITEALONG",
        FormId::WriteAlong },
};

// Left and top of the outer frame around each activity, by shape index.
const QPoint kShapeCorners[] = { { 315, 1980 }, { 360, 4725 }, { 3600, 1395 }, { 6795, 2025 }, { 6840, 4725 } };

} // namespace

frmMAINMENU::frmMAINMENU(QWidget* frame) : ChildForm(frame, QStringLiteral("frmMAINMENU"), 10005, 8265)
{

    for (int i = 0; i < 5; ++i) {
        const QPoint corner = kShapeCorners[i];
        new PShape(this, QStringLiteral("shpShape3(%1)").arg(i), TwRect(corner.x() + 45, corner.y() + 45, 2985, 1950),
            kShadowBlue);
        new PShape(this, QStringLiteral("shpShape2(%1)").arg(i), TwRect(corner.x(), corner.y(), 2985, 1950), kFrameBlue);
    }
    new PLine(this, QStringLiteral("lneLine1"), QPoint(Tw(135), Tw(7290)), QPoint(Tw(9870), Tw(7290)), kFrameBlue);

    LabelStyle captionStyle;
    captionStyle.pointSize = 12;
    captionStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
    captionStyle.autoSize = true;
    for (int i = 0; i < ActivityCount; ++i) {
        const ActivityLayout& layout = kActivities[i];
        Activity& activity = m_activities[i];
        activity.form = layout.form;
        activity.button = new picbtn(this, QString::fromLatin1(layout.button), layout.buttonRect);
        ButtonFaceLoad(activity.button, QStringLiteral("ACT_") + QString::fromLatin1(layout.face));
        activity.labelCentre = layout.labelRect.center().x();
        activity.label =
            new OutlinedLabel(this, QString::fromLatin1(layout.label), layout.labelRect, captionStyle, QColor());
        connect(activity.button, &picbtn::Click, this, [this, i] { openActivity(m_activities[i]); });
        connect(activity.button, &picbtn::MouseOut, this, [this, i] { showHover(m_activities[i]); });
    }

    m_about = new picbtn(this, QStringLiteral("btnpABOUT"), TwRect(3285, 7530, 1110, 330));
    m_language = new picbtn(this, QStringLiteral("btnpLANGUAGE"), TwRect(5505, 7530, 1110, 330));
    m_closeProgram = new picbtn(this, QStringLiteral("btnpCLOSEPROGRAM"), TwRect(7695, 7530, 1110, 330));
    connect(m_about, &picbtn::Click, this, &frmMAINMENU::aboutClick);
    connect(m_language, &picbtn::Click, this, &frmMAINMENU::languageClick);
    connect(m_closeProgram, &picbtn::Click, this, &frmMAINMENU::closeProgramClick);
    // In kiosk mode a child cannot leave the program.
    m_closeProgram->setVisible(!CurrentRunOptions().kiosk);

    load();
}

void frmMAINMENU::load()
{
    FormBackgroundLoad(QStringLiteral("MAIN"), QStringLiteral("DIALOG"), this);
    ButtonSkinLoad(m_closeProgram, QStringLiteral("BTN"));
    ButtonSkinLoad(m_about, QStringLiteral("BTN"));
    ButtonSkinLoad(m_language, QStringLiteral("BTN"));
    RefreshText();
}

void frmMAINMENU::setCaption(Activity& activity, const QString& text)
{
    activity.label->SetText(text);
    activity.label->move(activity.labelCentre - activity.label->width() / 2, activity.label->y());
}

void frmMAINMENU::RefreshText()
{
    const std::pair<int, TextId> activityTexts[] = {
        { Alphabet, TextId::LearnAlphabet },
        { Words, TextId::LearnWords },
        { Pairs, TextId::MatchingPair },
        { PicturesAndWords, TextId::PicturesAndWords },
        { WriteAlong, TextId::WriteLetters },
    };
    for (const auto& [index, id] : activityTexts) {
        Activity& activity = m_activities[index];
        setCaption(activity, InterfaceText(id));
        activity.button->SetToolTip(InterfaceText(id));
    }
    const std::pair<picbtn*, TextId> buttonTexts[] = {
        { m_about, TextId::About },
        { m_closeProgram, TextId::ExitProgram },
        { m_language, TextId::Language },
    };
    for (const auto& [button, id] : buttonTexts) {
        button->SetCAPTION(InterfaceText(id));
        button->SetToolTip(InterfaceText(id));
    }
}

void frmMAINMENU::showHover(const Activity& activity)
{
    if (!activity.button->MousePosnONOUT()) {
        activity.label->SetColor(Qt::black);
        activity.label->SetOutline(QColor());
    } else if (activity.label->Color() != kHoverYellow) {
        activity.label->SetColor(kHoverYellow);
        activity.label->SetOutline(kHoverOutline);
    }
}

void frmMAINMENU::openActivity(const Activity& activity)
{
    mdiPROGMAIN* frame = mdiPROGMAIN::Instance();
    if (!frame || IsClosed())
        return;
    // An activity that cannot be made leaves the menu in place rather than an empty frame.
    if (ChildForm* form = CreateChildForm(activity.form, frame))
        frame->showForm(form); // closes this menu; nothing of it is touched afterwards
}

void frmMAINMENU::aboutClick()
{
    RunAboutDialog(this);
}

void frmMAINMENU::languageClick()
{
    RunLanguageDialog(this);
}

void frmMAINMENU::closeProgramClick()
{
    if (mdiPROGMAIN* frame = mdiPROGMAIN::Instance())
        frame->close();
    else
        window()->close();
}
