#include "lessons/pairs/PairCard.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/FormKit.h"

PairCard::PairCard(QWidget* form, int index, const QRect& geometry)
    : QWidget(form), imgMATCH(new QLabel(this)), m_colour(0x28, 0x70, 0xDB)
{
    setObjectName(QStringLiteral("picCARD(%1)").arg(index));
    setGeometry(geometry);
    imgMATCH->setObjectName(QStringLiteral("imgMATCH(%1)").arg(index));
    imgMATCH->setGeometry(TwRect(45, 45, 1950, 1680));
    imgMATCH->setScaledContents(true);
    imgMATCH->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgMATCH->hide();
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

void PairCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}
