// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FeedbackDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "controls/OutlinedLabel.h"
#include "controls/ScaledPhoto.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/Navigator.h"
#include "core/modLIBTEXT.h"

namespace {

// Builds the common shell of a modal message dialog in the constructor and gives subclasses
// helpers that add labels, photos and buttons, placed in twips and turned to pixels. The OK
// button, the close request and Escape all end in finish by default, the last two by way of reject
// and the virtual defaultAnswer. A button given to setDefaultButton gets the focus in showEvent,
// so it has to be set before the dialog is shown. The blink timer stands still until
// startBlinking.
const QColor kHeadlineWhite(0xFF, 0xFF, 0xFF);
const QColor kHeadlineBlue(0x00, 0x00, 0xFF);
const QColor kHeadlineOutline(0x1A, 0x2A, 0x5A);
constexpr int kBlinkIntervalMs = 1000;
constexpr qreal kHeadlinePoints = 21.75;

} // namespace

// Without an owner the current navigator supplies the parent; with no navigator either, the dialog
// has no parent and is centred on the primary screen.
FeedbackDialog::FeedbackDialog(
    QWidget* owner, const QString& objectName, QSize designTwips, QRect frameTwips, bool closeBox)
    : QDialog(owner ? owner : (currentNavigator() ? currentNavigator()->dialogOwner() : nullptr))
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint turns off the default title bar buttons, so the close button appears
    // only when closeBox adds it.
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(ProgramTitle.isEmpty() ? QStringLiteral("Pellaro") : ProgramTitle);
    setFixedSize(tw(designTwips.width()), tw(designTwips.height()));
    setModal(true);
    // Comes after setFixedSize because the centring uses the final width and height.
    centreOnScreen();

    new PShape(this, QStringLiteral("shpWINDOW"),
        twRect(frameTwips.x(), frameTwips.y(), frameTwips.width(), frameTwips.height()), kFrameBlue);
}

FeedbackDialog::~FeedbackDialog() = default;

// QDialog::reject is not called: the dialog stays open unless defaultAnswer closes it, and the
// default answer makes exec() return Accepted.
void FeedbackDialog::reject()
{
    defaultAnswer();
}

void FeedbackDialog::defaultAnswer()
{
    finish();
}

void FeedbackDialog::finish()
{
    accept();
}

PLabel* FeedbackDialog::addLabel(const QString& name, QRect twips, const QString& text, qreal pointSize,
    const QColor& color, bool fitToText, bool wordWrap, const QColor& outline)
{
    LabelStyle style;
    style.pointSize = pointSize;
    style.color = color;
    style.alignment = Qt::AlignHCenter | Qt::AlignTop;
    style.autoSize = fitToText;
    style.wordWrap = wordWrap;
    const QRect box = twRect(twips.x(), twips.y(), twips.width(), twips.height());
    PLabel* label = outline.isValid() ? new OutlinedLabel(this, name, box, style, outline)
                                      : new PLabel(this, name, box, QString(), style);
    label->showText(text);
    // The width is known only once the text is set. For a box from x 100, 201 wide, the centre is
    // 200, so a label 80 wide moves to x 160.
    if (fitToText)
        label->move(box.center().x() - label->width() / 2, box.top());
    return label;
}

QLabel* FeedbackDialog::addPhoto(const QString& name, QRect twips)
{
    auto* photo = new ScaledPhoto(this);
    photo->setObjectName(name);
    photo->setFrameStyle(QFrame::Box | QFrame::Plain);
    photo->setLineWidth(1);
    photo->setGeometry(twRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return photo;
}

picbtn* FeedbackDialog::addButton(const QString& name, QRect twips)
{
    return new picbtn(this, name, twRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

picbtn* FeedbackDialog::addOkButton(QRect twips)
{
    picbtn* ok = addButton(QStringLiteral("btnpOK"), twips);
    connect(ok, &picbtn::Click, this, &FeedbackDialog::finish);
    setDefaultButton(ok);
    return ok;
}

void FeedbackDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_defaultButton)
        m_defaultButton->faceWidget()->setFocus(Qt::ActiveWindowFocusReason);
}

void FeedbackDialog::loadBackground()
{
    FormBackgroundLoad(QStringLiteral("MSGBOX"), QStringLiteral("DIALOG"), this);
}

PLabel* FeedbackDialog::addBlinkingHeadline(QRect twips, const QString& text)
{
    // The outline keeps the white phase readable on the pale background.
    PLabel* headline = addLabel(
        QStringLiteral("lblCORRECT"), twips, text, kHeadlinePoints, kHeadlineWhite, true, false, kHeadlineOutline);
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(QStringLiteral("tmrANIM"));
    m_blinkTimer->setInterval(kBlinkIntervalMs);
    // With the headline as context object, the connection ends when the label is destroyed, so the
    // lambda never touches a dead one.
    connect(m_blinkTimer, &QTimer::timeout, headline,
        [headline] { headline->setColor(headline->color() == kHeadlineBlue ? kHeadlineWhite : kHeadlineBlue); });
    return headline;
}

void FeedbackDialog::startBlinking()
{
    if (m_blinkTimer)
        m_blinkTimer->start();
}

void FeedbackDialog::centreOnScreen()
{
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The available area leaves out panels and may not start at 0,0, so its own centre is used.
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}
