// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/pairs/PairCard.h"

#include <QMouseEvent>
#include <QPainter>

#include "content/Pictures.h"
#include "controls/FormKit.h"

namespace {

// Where the photo may go on the card, in twips: all of it but a narrow border.
QRect PhotoArea()
{
    return TwRect(45, 45, 1950, 1680);
}

} // namespace

PairCard::PairCard(QWidget* form, int index, const QRect& geometry)
    : QWidget(form), imgMATCH(new QLabel(this)), m_colour(0x28, 0x70, 0xDB)
{
    setObjectName(QStringLiteral("picCARD(%1)").arg(index));
    setGeometry(geometry);
    imgMATCH->setObjectName(QStringLiteral("imgMATCH(%1)").arg(index));
    imgMATCH->setGeometry(PhotoArea());
    imgMATCH->setScaledContents(true);
    imgMATCH->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgMATCH->hide();
    imgMATCH->installEventFilter(this); // turning the card over shows or hides the back
}

void PairCard::FitPhoto()
{
    const QRect area = PhotoArea();
    const QPixmap photo = imgMATCH->pixmap();
    if (photo.isNull()) {
        imgMATCH->setGeometry(area);
        return;
    }
    QRect fitted(QPoint(0, 0), photo.size().scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    imgMATCH->setGeometry(fitted);
}

void PairCard::SetColour(const QColor& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void PairCard::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

// A click is a left press and release over the card.
void PairCard::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_enabled)
        emit Click();
}

bool PairCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgMATCH && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        update();
    return QWidget::eventFilter(watched, event);
}

// Face down the card shows its patterned back (kept decoded by the picture cache); face up, or
// when the back cannot be read, its colour around the photo.
void PairCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (imgMATCH->isHidden()) {
        if (const std::optional<QPixmap> back = FacePicture(QStringLiteral("CARD_BACK"))) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), *back);
            return;
        }
    }
    painter.fillRect(rect(), m_colour);
}
