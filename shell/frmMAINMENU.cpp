// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMAINMENU.h"

#include <algorithm>

#include "activities/ActivityTable.h"
#include "controls/FormKit.h"
#include "controls/OutlinedLabel.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "language/modPELLAROLANG.h"
#include "shell/Dialogs.h"
#include "shell/RunOptions.h"
#include "shell/mdiPROGMAIN.h"

namespace {

// Builds the main menu out of the activity table. The constructor draws the frames, makes a button
// and caption for each row that has a menu entry, adds the three fixed buttons and then calls
// load(), which puts on the pictures and has RefreshText() fill in the words. The entries kept in
// m_activities link each button to its caption and form, and the click and hover handlers find
// them there by index. Opening an activity goes through the main frame, which closes this menu.
const QColor kHoverYellow(0xFF, 0xFF, 0x00);
// The yellow hover caption is edged in dark navy so that it reads on the cream background.
const QColor kHoverOutline(0x1E, 0x2A, 0x5A);

// The blue frames around the activities are numbered from left to right (top to bottom where
// two start at the same left), as the menu has always named them.
std::vector<QPoint> frameCorners()
{
    std::vector<QPoint> corners;
    for (const Activity& activity : allActivities())
        if (activity.menu)
            corners.push_back(activity.menu->frameCorner);
    // Ordered by x, then y, whatever the order of the table: corners (3600, 4200) and (315, 1980)
    // come out with (315, 1980) first.
    std::sort(corners.begin(), corners.end(),
        [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    return corners;
}

// The table's rectangles hold twips, 15 to a pixel, so they must pass through here before a widget
// gets them.
QRect twips(const QRect& r)
{
    return twRect(r.x(), r.y(), r.width(), r.height());
}

// The menu's background, the skin of its three buttons and the faces of the activities' buttons.
const QString kBackground = QStringLiteral("MAIN");
const QString kBackgroundType = QStringLiteral("DIALOG");
const QString kButtonSkin = QStringLiteral("BTN");

// A face "ALPHABET" gives the picture name "ACT_ALPHABET".
QString activityFace(const MenuEntry& entry)
{
    return QStringLiteral("ACT_") + QString::fromLatin1(entry.face);
}

} // namespace

// Has to name the same pictures as the constructor and load() use, or the decoding ahead misses
// some; the shared constants and activityFace() keep them in step.
QList<PictureId> frmMAINMENU::firstFramePictures()
{
    QList<PictureId> pictures { formBackgroundPicture(kBackground, kBackgroundType), buttonSkinPicture(kButtonSkin) };
    for (const Activity& row : allActivities())
        if (row.menu)
            pictures << buttonFacePicture(activityFace(*row.menu));
    return pictures;
}

frmMAINMENU::frmMAINMENU(QWidget* frame) : ChildForm(frame, QStringLiteral("frmMAINMENU"), 10005, 8265)
{

    const std::vector<QPoint> corners = frameCorners();
    // Here i counts sorted corners, not table rows, so it does not match the indexes of
    // m_activities. The shapes are made before the buttons and captions because later siblings lie
    // on top.
    for (int i = 0; i < int(corners.size()); ++i) {
        const QPoint corner = corners[i];
        // The shadow comes first, so the frame covers all of it but a strip of 45 twips (3 pixels)
        // at the right and bottom.
        new PShape(this, QStringLiteral("shpShape3(%1)").arg(i), twRect(corner.x() + 45, corner.y() + 45, 2985, 1950),
            kShadowBlue);
        new PShape(this, QStringLiteral("shpShape2(%1)").arg(i), twRect(corner.x(), corner.y(), 2985, 1950), kFrameBlue);
    }
    new PLine(this, QStringLiteral("lneLine1"), QPoint(tw(135), tw(7290)), QPoint(tw(9870), tw(7290)), kFrameBlue);

    LabelStyle captionStyle;
    captionStyle.pointSize = 12;
    captionStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
    captionStyle.autoSize = true;
    for (const Activity& row : allActivities()) {
        if (!row.menu)
            continue;
        const MenuEntry& entry = *row.menu;
        MenuButton activity;
        activity.form = row.id;
        activity.text = entry.text;
        activity.button = new picbtn(this, QString::fromLatin1(entry.button), twips(entry.buttonRect));
        buttonFaceLoad(activity.button, activityFace(entry));
        const QRect labelRect = twips(entry.labelRect);
        // Taken from the designed rectangle, since the label's own width follows its text. Left
        // 3975 and width 2235 twips are 265 and 149 pixels, giving centre 339.
        activity.labelCentre = labelRect.center().x();
        activity.label =
            new OutlinedLabel(this, QString::fromLatin1(entry.label), labelRect, captionStyle, QColor());
        // The handlers capture the index this entry is about to get, not a reference, which a
        // later push_back could leave dangling when the vector grows.
        const std::size_t i = m_activities.size();
        connect(activity.button, &picbtn::Click, this, [this, i] { openActivity(m_activities[i]); });
        connect(activity.button, &picbtn::MouseOut, this, [this, i] { showHover(m_activities[i]); });
        m_activities.push_back(activity);
    }

    m_about = new picbtn(this, QStringLiteral("btnpABOUT"), twRect(3285, 7530, 1110, 330));
    m_language = new picbtn(this, QStringLiteral("btnpLANGUAGE"), twRect(5505, 7530, 1110, 330));
    m_closeProgram = new picbtn(this, QStringLiteral("btnpCLOSEPROGRAM"), twRect(7695, 7530, 1110, 330));
    connect(m_about, &picbtn::Click, this, &frmMAINMENU::aboutClick);
    connect(m_language, &picbtn::Click, this, &frmMAINMENU::languageClick);
    connect(m_closeProgram, &picbtn::Click, this, &frmMAINMENU::closeProgramClick);
    // In kiosk mode a child cannot leave the program.
    m_closeProgram->setVisible(!currentRunOptions().kiosk);

    // Comes last, as it uses every button and label made above.
    load();
}

void frmMAINMENU::load()
{
    FormBackgroundLoad(kBackground, kBackgroundType, this);
    ButtonSkinLoad(m_closeProgram, kButtonSkin);
    ButtonSkinLoad(m_about, kButtonSkin);
    ButtonSkinLoad(m_language, kButtonSkin);
    RefreshText();
}

void frmMAINMENU::setCaption(MenuButton& activity, const QString& text)
{
    // The text goes in first because the move needs the new width: centre 339 and width 100 put
    // the left edge at 289.
    activity.label->showText(text);
    activity.label->move(activity.labelCentre - activity.label->width() / 2, activity.label->y());
}

void frmMAINMENU::RefreshText()
{
    for (MenuButton& activity : m_activities) {
        setCaption(activity, InterfaceText(activity.text));
        activity.button->SetToolTip(InterfaceText(activity.text));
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

// Asks the button where the pointer is, so one handler both sets and clears the highlight.
void frmMAINMENU::showHover(const MenuButton& activity)
{
    if (!activity.button->MousePosnONOUT()) {
        activity.label->setColor(Qt::black);
        activity.label->setOutline(QColor());
    } else if (activity.label->color() != kHoverYellow) {
        activity.label->setColor(kHoverYellow);
        activity.label->setOutline(kHoverOutline);
    }
}

void frmMAINMENU::openActivity(const MenuButton& activity)
{
    // A click can still arrive once the menu is closed but not yet deleted; it must not open a
    // second form.
    mdiPROGMAIN* frame = mdiPROGMAIN::instance();
    if (!frame || isClosed())
        return;
    // An activity that cannot be made leaves the menu in place rather than an empty frame.
    if (ChildForm* form = createChildForm(activity.form, frame))
        frame->showForm(form); // closes this menu; nothing of it is touched afterwards
}

void frmMAINMENU::aboutClick()
{
    runAboutDialog(this);
}

void frmMAINMENU::languageClick()
{
    runLanguageDialog(this);
}

void frmMAINMENU::closeProgramClick()
{
    // The frame's close event unloads every window and by default ends the process, so this call
    // may not return.
    if (mdiPROGMAIN* frame = mdiPROGMAIN::instance())
        frame->close();
    else
        window()->close();
}
