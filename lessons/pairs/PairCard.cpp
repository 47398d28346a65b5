// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/pairs/PairCard.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "content/Pictures.h"
#include "controls/ButtonAccessible.h"
#include "controls/ScaledPhoto.h"
#include "controls/FormKit.h"
#include "language/modPELLAROLANG.h"
#include "controls/FocusRing.h"

namespace {

// Where the photo may go on the card, in twips: all of it but a narrow border.
QRect photoArea()
{
    return twRect(45, 45, 1950, 1680);
}

// The focus ring of a card, drawn on a layer above the photo so that the photo does not cover it.
class RingLayer : public QWidget {
public:
    explicit RingLayer(PairCard* card) : QWidget(card), m_card(card) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FocusRing::paint(painter, rect(), m_card);
    }

private:
    PairCard* m_card;
};

class PairCardAccessible : public ButtonAccessible {
public:
    explicit PairCardAccessible(PairCard* card) : ButtonAccessible(card, card, card), m_card(card) { }

protected:
    QString name() const override { return m_card->spokenName(); }
    QString tip() const override { return m_card->toolTip(); }
    bool pressable() const override { return m_card->cardEnabled(); }
    void press() override { m_card->press(); }

private:
    PairCard* m_card;
};

QAccessibleInterface* pairCardFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("PairCard"))
        if (auto* card = qobject_cast<PairCard*>(object))
            return new PairCardAccessible(card);
    return nullptr;
}

} // namespace

PairCard::PairCard(QWidget* form, int index, const QRect& geometry)
    : QWidget(form), imgMATCH(new ScaledPhoto(this)), m_colour(0x28, 0x70, 0xDB), m_ring(new RingLayer(this))
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(pairCardFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);

    setObjectName(QStringLiteral("picCARD(%1)").arg(index));
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    imgMATCH->setObjectName(QStringLiteral("imgMATCH(%1)").arg(index));
    imgMATCH->setGeometry(photoArea());
    imgMATCH->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgMATCH->hide();
    imgMATCH->installEventFilter(this); // turning the card over shows or hides the back
    m_ring->setGeometry(rect());
}

void PairCard::setPhoto(const QString& name)
{
    m_photo = name;
    m_photoLoaded = false;
    imgMATCH->clear();
    fitPhoto();
}

void PairCard::setFaceUp(bool up)
{
    if (up && !m_photoLoaded) {
        m_photoLoaded = true;
        if (!m_photo.isEmpty())
            WordPictureLoad(imgMATCH, m_photo);
        fitPhoto();
    }
    imgMATCH->setVisible(up);
}

void PairCard::fitPhoto()
{
    const QRect area = photoArea();
    const QPixmap photo = imgMATCH->pixmap();
    if (photo.isNull()) {
        imgMATCH->setGeometry(area);
        return;
    }
    QRect fitted(QPoint(0, 0), photo.size().scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    imgMATCH->setGeometry(fitted);
}

void PairCard::setColour(const QColor& colour)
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
    if (click)
        press();
}

void PairCard::setPlace(int number, int count)
{
    m_place = number;
    m_placeCount = count;
}

QString PairCard::spokenName() const
{
    const QString place =
        m_place > 0 ? InterfaceText(TextId::CardPlace).arg(m_place).arg(m_placeCount) : toolTip();
    return faceUp() && !word().isEmpty() ? word() + QStringLiteral(", ") + place : place;
}

void PairCard::press()
{
    if (m_enabled && isVisible())
        emit Click();
}

void PairCard::keyPressEvent(QKeyEvent* event)
{
    if (!FocusRing::pressByKey(event, [this] { press(); }))
        QWidget::keyPressEvent(event);
}

void PairCard::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_ring->update();
}

void PairCard::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_ring->update();
}

bool PairCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgMATCH && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        update();
        // Turned over, the card has another name.
        if (QAccessible::isActive()) {
            QAccessibleEvent named(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Face down the card shows its patterned back (kept decoded by the picture cache); face up, or
// when the back cannot be read, its colour around the photo.
void PairCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!faceUp()) {
        if (const std::optional<QPixmap> back = facePicture(QStringLiteral("CARD_BACK"))) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), *back);
            return;
        }
    }
    painter.fillRect(rect(), m_colour);
}
