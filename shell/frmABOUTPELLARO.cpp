// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmABOUTPELLARO.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <functional>

#include "controls/FormKit.h"
#include "controls/OutlinedLabel.h"
#include "controls/ScaledPhoto.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "core/clsREGISTRY.h"
#include "core/modLIBTEXT.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "shell/RunOptions.h"

namespace {

const QColor kLightCyan(0xC0, 0xFF, 0xFF);

// A label that runs `onClick` when the learner clicks it.
class LinkLabel : public PLabel {
public:
    using PLabel::PLabel;
    std::function<void()> onClick;

protected:
    // The press is taken, so that the release comes back here also where the label is drawn
    // inside the full-screen host, which hands a release only to the item that took the press.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (onClick && event->button() == Qt::LeftButton)
            event->accept();
        else
            PLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
    }
};

// The id of the window that shows `widget`, without making a native window for it: a window
// inside the full-screen host has none of its own.
QString windowHandleText(const QWidget* widget)
{
    return QString::number(quintptr(widget->window()->effectiveWinId()));
}

// The light cyan of the version line and the credits is kept, edged in dark blue so that it
// reads on the light background.
PLabel* edgedLabel(
    QWidget* parent, const QString& name, const QRect& geometry, const QString& text, const LabelStyle& style)
{
    auto* label = new OutlinedLabel(parent, name, geometry, style, QColor(0x1B, 0x4F, 0x9C));
    label->showText(text);
    return label;
}

// A right-aligned label sized to its text keeps its designed right edge.
void fitRightAligned(PLabel* label, int right)
{
    label->resize(label->sizeHint());
    label->move(right - label->width(), label->y());
}

} // namespace

QString frmABOUTPELLARO::webAddress()
{
    return QStringLiteral(PELLARO_WEB_HOST) + QStringLiteral("/pellaro/");
}

const QStringList& frmABOUTPELLARO::creditNames()
{
    static const QStringList names {
        QStringLiteral("Noto Emoji"),
        QStringLiteral("Festival speech"),
        QStringLiteral("Comic Neue"),
        QStringLiteral("CMU Arctic voice"),
        QStringLiteral("Hershey fonts"),
        QStringLiteral("Nanum fonts"),
    };
    return names;
}

frmABOUTPELLARO::frmABOUTPELLARO(QWidget* owner) : QDialog(owner ? owner->window() : nullptr)
{
    setObjectName(QStringLiteral("frmABOUTPELLARO"));
    setWindowTitle(QStringLiteral("About"));
    // A fixed dialog border: title and close box only, no task-bar entry (it is owned).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(tw(10020), tw(6945));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(9.75);
    setFont(font);

    new PShape(
        this, QStringLiteral("shpTOPBORDER"), twRect(0, -4545, 10200, 5940), QColor(0x80, 0x80, 0x80), 1, Qt::white);
    auto* logo = new ScaledPhoto(this);
    logo->setObjectName(QStringLiteral("imgNPLOGO"));
    logo->setGeometry(twRect(2610, -225, 8250, 1590));
    if (const auto picture = facePicture(QStringLiteral("LOGO")))
        logo->setPixmap(*picture);

    LabelStyle title = textStyle(27.75, QColor(0xFF, 0x00, 0x00));
    title.bold = true;
    title.autoSize = true;
    new PLabel(this, QStringLiteral("Label6"), twRect(225, 90, 6315, 765), QStringLiteral("Pellaro"), title);
    new PLabel(this, QStringLiteral("lblDESC"), twRect(270, 900, 5625, 345),
        QStringLiteral("A simple and fun way to learn English"), textStyle(12, Qt::black));
    m_version = edgedLabel(this, QStringLiteral("lblVersion1_0"), twRect(8370, 1440, 1575, 390), QString(),
        textStyle(14.25, kLightCyan, false, Qt::AlignRight | Qt::AlignTop));

    // In kiosk mode no link is handed to the system, where a browser or a mail program would
    // take the child out of the kiosk: the two labels show the addresses as plain text.
    m_linksOpen = !currentRunOptions().kiosk;
    LabelStyle link = textStyle(12, QColor(0x00, 0x00, 0xFF), false, Qt::AlignRight | Qt::AlignTop);
    link.underline = m_linksOpen;
    if (!m_linksOpen)
        link.color = Qt::black;
    auto* website = new LinkLabel(this, QStringLiteral("Label1"), twRect(1800, 2160, 1515, 345),
        m_linksOpen ? QStringLiteral("View Website") : webAddress(), link);
    auto* email = new LinkLabel(this, QStringLiteral("lblEMAIL"), twRect(5580, 2160, 3315, 345),
        m_linksOpen ? QStringLiteral("Email Quorvel Software Support") : QStringLiteral(PELLARO_SUPPORT_MAIL), link);
    if (m_linksOpen) {
        website->setToolTip(webAddress());
        website->onClick = [this] { websiteClick(); };
        email->setToolTip(QStringLiteral(PELLARO_SUPPORT_MAIL));
        email->onClick = [this] { emailClick(); };
    } else {
        // A whole address, kept at the designed right edge.
        fitRightAligned(website, tw(1800 + 1515));
        fitRightAligned(email, tw(5580 + 3315));
    }
    m_website = website;
    m_email = email;

    new PLine(this, QStringLiteral("lneLine1"), QPoint(tw(270), tw(2610)), QPoint(tw(9765), tw(2610)), kFrameBlue);

    const QPoint creditCorners[] = { { 1260, 3105 }, { 4545, 3105 }, { 7425, 3105 }, { 1710, 3780 }, { 4140, 3780 },
        { 7470, 3780 } };
    LabelStyle credit = textStyle(14.25, kLightCyan);
    credit.autoSize = true;
    for (int i = 0; i < 6; ++i)
        edgedLabel(this, QStringLiteral("lblCREDIT(%1)").arg(i),
            twRect(creditCorners[i].x(), creditCorners[i].y(), 1500, 390), creditNames().at(i), credit);

    LabelStyle thanks = textStyle(14.25, Qt::black, false, Qt::AlignHCenter | Qt::AlignTop);
    thanks.wordWrap = true;
    m_thankYou = new PLabel(this, QStringLiteral("lblTHANKYOU"), twRect(210, 4275, 9705, 1170), QString(), thanks);
    LabelStyle copyright = textStyle(9.75, QColor(0x40, 0x40, 0x40), false, Qt::AlignRight | Qt::AlignTop);
    copyright.wordWrap = true;
    new PLabel(this, QStringLiteral("lblCOPYRIGHT"), twRect(3150, 5625, 4155, 270),
        QStringLiteral("Copyright \u00A9 ") + QStringLiteral(PELLARO_COMPANY), copyright);
    new PLine(this, QStringLiteral("lneLine2"), QPoint(tw(180), tw(5940)), QPoint(tw(9675), tw(5940)), kFrameBlue);

    m_ok = new picbtn(this, QStringLiteral("btnpOK"), twRect(7560, 6165, 1110, 330));
    m_ok->SetCAPTION(QStringLiteral("OK"));
    connect(m_ok, &picbtn::Click, this, &QDialog::accept);

    load();

    if (QScreen* screen = QGuiApplication::primaryScreen())
        centreOn(this, screen->availableGeometry().center());
}

void frmABOUTPELLARO::load()
{
    m_thankYou->showText(QStringLiteral("A big thank you to all involved at the websites contents above. With out "
                                       "their brilliant talent and inspiration this program could not be made.  "));
    m_supportMail = QStringLiteral(PELLARO_SUPPORT_MAIL);
    ButtonSkinLoad(m_ok, QStringLiteral("BTN"));
    m_version->showText(VersionText);
    fitRightAligned(m_version, tw(8370 + 1575));
    m_ok->SetCAPTION(InterfaceText(TextId::Ok));
    // Both links show the program's own hand pointer.
    if (m_linksOpen) {
        m_website->setCursor(handCursor());
        m_email->setCursor(handCursor());
    }
    FormBackgroundLoad(QStringLiteral("main"), QStringLiteral("DIALOG"), this);
}

void frmABOUTPELLARO::websiteClick()
{
    if (SettingsStore && m_linksOpen)
        SettingsStore->InternetLinkRun(windowHandleText(this), LinkTypeWeb, webAddress());
}

void frmABOUTPELLARO::emailClick()
{
    if (SettingsStore && m_linksOpen)
        SettingsStore->InternetLinkRun(windowHandleText(this), QStringLiteral("mailto:"), m_supportMail);
}
