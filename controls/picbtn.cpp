// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picbtn.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "content/Pictures.h"
#include "controls/FocusRing.h"
#include "controls/FormKit.h"
#include "controls/PicbtnAccessible.h"
#include "controls/PicbtnModel.h"
#include "controls/SavedProperties.h"
#include "controls/frmTOOLTIP.h"

namespace {

using Face = PicbtnModel::Face;

constexpr int kDefaultWidthPx = 144; // 2160 twips
constexpr int kDefaultHeightPx = 42; // 630 twips
const QColor kCaptionColor(0xC0, 0x00, 0x00);
constexpr qreal kCaptionPointSize = 12;
constexpr qreal kMinCaptionPointSize = 8;
constexpr int kShrunkCaptionMargin = 5; // pixels each side

// The designed font of a caption, at `points`.
QFont captionFont(qreal points)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(points);
    return font;
}

qint16 buttonBits(Qt::MouseButtons buttons)
{
    qint16 bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= 1;
    if (buttons & Qt::RightButton)
        bits |= 2;
    if (buttons & Qt::MiddleButton)
        bits |= 4;
    return bits;
}

qint16 shiftBits(Qt::KeyboardModifiers modifiers)
{
    qint16 bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= 1;
    if (modifiers & Qt::ControlModifier)
        bits |= 2;
    if (modifiers & Qt::AltModifier)
        bits |= 4;
    return bits;
}

PicbtnModel::Pointer pointerOf(qint16 button, const QMouseEvent* e)
{
    return { button, shiftBits(e->modifiers()), float(e->position().x()), float(e->position().y()) };
}

} // namespace

// The face surface: shows the face picture and takes all pointer and key input of the button.
class FaceSurface : public QWidget {
public:
    FaceSurface(picbtn* owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        setObjectName(QStringLiteral("picImage1"));
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    QPixmap shown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    picbtn* m_owner;
};

class picbtn::Private : public PicbtnModel::Host {
public:
    explicit Private(picbtn* q) : q(q), model(this) { }

    void showPicture(Face slot) override
    {
        face->shown = pictures[int(slot)];
        face->update();
    }

    void fit() override
    {
        if (fitting)
            return;
        fitting = true;
        const int border = borderStyle == 1 ? 1 : 0;
        if (!face->shown.isNull()) {
            const QSize size = face->shown.deviceIndependentSize().toSize();
            q->resize(size + QSize(2 * border, 2 * border));
        }
        face->setGeometry(border, border, q->width() - 2 * border, q->height() - 2 * border);
        model.setFitSize(face->width() - 1, face->height() - 1);
        caption->setGeometry(3, 9, (q->width() * 15 - 3) / 16, 22);
        fitCaptionFont(false);
        q->update();
        fitting = false;
    }

    // The largest size in half points below the designed one, down to the smallest, at which
    // `fits` holds for `width`; the smallest when none does. Every size tried makes a font engine
    // of its own (about a millisecond each), so rather than stepping down from the designed size
    // the search starts at the size the caption's width at the designed size (`designedWidth`)
    // calls for, widths growing with the size, and steps from there: two or three sizes tried
    // instead of one for every half point.
    template <typename Fits> static qreal largestFitting(QFont font, int designedWidth, int width, const Fits& fits)
    {
        const qreal top = kCaptionPointSize - 0.5;
        qreal size = designedWidth > 0 ? std::floor(2 * kCaptionPointSize * width / designedWidth) / 2 : top;
        size = std::clamp(size, kMinCaptionPointSize, top);
        const auto fitsAt = [&](qreal points) {
            font.setPointSizeF(points);
            return fits(font, width);
        };
        if (fitsAt(size)) {
            while (size < top && fitsAt(size + 0.5))
                size += 0.5;
        } else {
            while (size > kMinCaptionPointSize && !fitsAt(size - 0.5))
                size -= 0.5;
            size = std::max(kMinCaptionPointSize, size - 0.5);
        }
        return size;
    }

    // A caption longer than its button, or taller (a script whose font has tall marks), is drawn
    // smaller rather than cut off, and then keeps a margin from the button's edges so that it
    // does not run into the face's rim.
    // Measuring is costly and a button is fitted again with every face it is given: unless
    // `always`, a caption whose text and room are those of its last fitting, and whose font is
    // still the one found then, keeps it. A new caption is always measured (the fonts may have
    // changed since: a language font registered).
    void fitCaptionFont(bool always)
    {
        const QString text = caption->text();
        const QRect room = caption->contentsRect();
        if (!always && caption->font() == lastFit.fitted && text == lastFit.text && room == lastFit.room)
            return;
        QFont font = caption->font();
        font.setPointSizeF(kCaptionPointSize);
        lastFit.text = text;
        lastFit.room = room;
        const auto fits = [&](const QFont& f, int width) {
            const QFontMetrics metrics(f);
            return metrics.horizontalAdvance(text) <= width
                && metrics.boundingRect(room, int(caption->alignment()), text).height() <= room.height();
        };
        if (!fits(font, room.width())) {
            const int width = room.width() - 2 * kShrunkCaptionMargin;
            const int designedWidth = QFontMetrics(font).horizontalAdvance(text);
            font.setPointSizeF(largestFitting(font, designedWidth, width, fits));
        }
        caption->setFont(font);
        lastFit.fitted = caption->font();
    }

    bool raise(PicbtnModel::Event event, const PicbtnModel::Pointer& p) override
    {
        QPointer<picbtn> alive(q);
        using E = PicbtnModel::Event;
        switch (event) {
        case E::Click:
            emit q->Click();
            break;
        case E::DblClick:
            emit q->DblClick();
            break;
        case E::MouseDown:
            emit q->MouseDown(p.button, p.shift, p.x, p.y);
            break;
        case E::MouseMove:
            emit q->MouseMove(p.button, p.shift, p.x, p.y);
            break;
        case E::MouseOut:
            emit q->MouseOut(p.button, p.shift, p.x, p.y);
            break;
        case E::MouseUp:
            emit q->MouseUp(p.button, p.shift, p.x, p.y);
            break;
        }
        return !alive.isNull();
    }

    void tipAttach() override
    {
        frmTOOLTIP::CreateTip(q);
        frmTOOLTIP::SetText(model.ToolTip());
    }
    void tipShow() override { frmTOOLTIP::ShowTip(); }
    void tipDestroy() override { frmTOOLTIP::DestroyTip(); }

    void pointerShape(bool custom) override
    {
        if (custom) {
            face->setCursor(handCursor());
            q->setCursor(handCursor());
        } else {
            face->unsetCursor();
            q->unsetCursor();
        }
    }

    // A whole left click on the face, as a press and a release of the left button over it run.
    void clickAt(const PicbtnModel::Pointer& p)
    {
        QPointer<picbtn> alive(q);
        leftPressed = false;
        if (!model.press(p) || !alive)
            return;
        model.release(p);
        if (alive)
            model.clickStep();
    }

    void setPicture(Face slot, const QPixmap& picture)
    {
        pictures[int(slot)] = picture;
        model.setPicture(slot, picture.cacheKey());
    }

    picbtn* q;
    PicbtnModel model;
    FaceSurface* face = nullptr;
    QLabel* caption = nullptr;
    QPixmap pictures[4];
    QString captionText;
    qint16 borderStyle = 0;
    bool fitting = false;
    // The last fitting of the caption: the text and room it was given and the font it found (the
    // caption's own, shared; the font it started from is that one at the designed size). No
    // other font is kept: a font kept would keep its glyphs cached.
    struct {
        QString text;
        QRect room;
        QFont fitted;
    } lastFit;
    bool leftPressed = false; // a left press on the face that a release may complete as a click
};

void picbtn::prepareCaptionFonts()
{
    for (qreal points = kCaptionPointSize; points >= kMinCaptionPointSize; points -= 0.5)
        QFontMetrics(captionFont(points)).height(); // the font is made when first measured
}

void FaceSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (shown.isNull())
        painter.fillRect(rect(), palette().color(QPalette::Window));
    else
        painter.drawPixmap(0, 0, shown);
    FocusRing::paint(painter, rect(), this);
}

void FaceSurface::mouseMoveEvent(QMouseEvent* e)
{
    m_owner->d->model.pointerMove(pointerOf(buttonBits(e->buttons()), e));
}

// The pointer left the face with no button held on it: this is the move that finds it outside.
void FaceSurface::leaveEvent(QEvent*)
{
    PicbtnModel& model = m_owner->d->model;
    if (!model.Enabled() || model.ButtonHeld())
        return;
    QPoint at = mapFromGlobal(QCursor::pos());
    if (rect().contains(at))
        at = QPoint(-1, -1);
    model.pointerMove({ buttonBits(QGuiApplication::mouseButtons()), shiftBits(QGuiApplication::keyboardModifiers()),
        float(at.x()), float(at.y()) });
}

void FaceSurface::mousePressEvent(QMouseEvent* e)
{
    FocusRing::setShown(false);
    m_owner->d->leftPressed = e->button() == Qt::LeftButton;
    m_owner->d->model.press(pointerOf(buttonBits(e->button()), e));
}

void FaceSurface::mouseReleaseEvent(QMouseEvent* e)
{
    picbtn::Private* d = m_owner->d;
    const bool click = e->button() == Qt::LeftButton && d->leftPressed && rect().contains(e->position().toPoint());
    d->leftPressed = false;
    QPointer<picbtn> alive(m_owner);
    d->model.release(pointerOf(buttonBits(e->button()), e));
    if (click && alive)
        d->model.clickStep();
}

// The second press of a left double click arrives as a double click, not as a press.
void FaceSurface::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    m_owner->d->leftPressed = false;
    m_owner->d->model.doubleClick();
}

void FaceSurface::keyPressEvent(QKeyEvent* e)
{
    if (!FocusRing::pressByKey(e, [this, e] { m_owner->press(shiftBits(e->modifiers())); }))
        QWidget::keyPressEvent(e);
}

void FaceSurface::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
    announcePicbtnFocus(m_owner);
}

void FaceSurface::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

void FaceSurface::keyReleaseEvent(QKeyEvent* e)
{
    m_owner->d->model.keyRelease();
    QWidget::keyReleaseEvent(e);
}

picbtn::picbtn(QWidget* parent, const QString& objectName, const QRect& layoutGeometry)
    : QWidget(parent), d(new Private(this))
{
    setObjectName(objectName);
    setGeometry(layoutGeometry.isValid() ? layoutGeometry : QRect(0, 0, kDefaultWidthPx, kDefaultHeightPx));

    d->face = new FaceSurface(this, this);
    d->face->setGeometry(rect());
    d->caption = new QLabel(QStringLiteral("   "), d->face);
    d->caption->setObjectName(QStringLiteral("lblWORDS"));
    d->caption->setTextFormat(Qt::PlainText); // "&" shows as itself
    d->caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->caption->setAttribute(Qt::WA_TranslucentBackground);
    d->caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    d->caption->setEnabled(false);
    d->caption->setFont(captionFont(kCaptionPointSize));
    QPalette palette = d->caption->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::WindowText, kCaptionColor);
    d->caption->setPalette(palette);
    d->caption->setGeometry(3, 9, 135, 22);

    d->model.create();
    d->model.finishLoad();
    installPicbtnAccessibility();
}

picbtn::~picbtn()
{
    delete d->face; // before the state its input handlers use
    delete d;
}

QPixmap picbtn::PictureNormal() const
{
    return d->pictures[int(Face::Normal)];
}
QPixmap picbtn::PictureHLight() const
{
    return d->pictures[int(Face::HLight)];
}
QPixmap picbtn::PicturePressed() const
{
    return d->pictures[int(Face::Pressed)];
}
QPixmap picbtn::PictureDisabled() const
{
    return d->pictures[int(Face::Disabled)];
}
void picbtn::SetPictureNormal(const QPixmap& picture)
{
    d->setPicture(Face::Normal, picture);
}
void picbtn::SetPictureHLight(const QPixmap& picture)
{
    d->setPicture(Face::HLight, picture);
}
void picbtn::SetPicturePressed(const QPixmap& picture)
{
    d->setPicture(Face::Pressed, picture);
}
void picbtn::SetPictureDisabled(const QPixmap& picture)
{
    d->setPicture(Face::Disabled, picture);
}

bool picbtn::buttonEnabled() const
{
    return d->model.Enabled();
}

void picbtn::setButtonEnabled(bool enabled)
{
    d->face->setEnabled(enabled);
    d->model.SetEnabled(enabled);
}

void picbtn::press(qint16 shift)
{
    if (!d->model.Enabled() || !isVisible())
        return;
    const int x = d->face->width() / 2;
    const int y = d->face->height() / 2;
    d->clickAt({ 1, shift, float(x), float(y) });
}

void picbtn::setChoice(bool chosen)
{
    const bool changed = !m_choice || m_chosen != chosen;
    m_choice = true;
    m_chosen = chosen;
    if (changed && QAccessible::isActive()) {
        QAccessible::State state;
        state.checked = true;
        QAccessibleStateChangeEvent event(this, state);
        QAccessible::updateAccessibility(&event);
    }
}

QWidget* picbtn::faceWidget() const
{
    return d->face;
}

QString picbtn::CAPTION() const
{
    return d->captionText;
}

void picbtn::SetCAPTION(const QString& caption)
{
    d->captionText = caption;
    d->caption->setText(caption);
    d->fitCaptionFont(true);
}

QString picbtn::ToolTip() const
{
    return d->model.ToolTip();
}

void picbtn::SetToolTip(const QString& text)
{
    d->model.SetToolTip(text);
}

qint16 picbtn::BorderStyle() const
{
    return d->borderStyle;
}

void picbtn::SetBorderStyle(qint16 style)
{
    d->borderStyle = style;
    d->fit();
}

bool picbtn::MousePosnONOUT() const
{
    return d->model.MousePosnONOUT();
}

QPixmap picbtn::shownPicture() const
{
    return d->face->shown;
}

const PicbtnModel& picbtn::model() const
{
    return d->model;
}

void picbtn::readProperties(const QVariantMap& saved)
{
    const SavedProperties bag(saved);
    d->setPicture(Face::Normal, qvariant_cast<QPixmap>(bag.read(QStringLiteral("PICTURENORMAL"))));
    d->setPicture(Face::HLight, qvariant_cast<QPixmap>(bag.read(QStringLiteral("PICTUREHLIGHT"))));
    d->setPicture(Face::Disabled, qvariant_cast<QPixmap>(bag.read(QStringLiteral("PICTUREDISABLED"))));
    d->setPicture(Face::Pressed, qvariant_cast<QPixmap>(bag.read(QStringLiteral("PICTUREPRESSED"))));
    setButtonEnabled(bag.read(QStringLiteral("ENABLED"), true).toBool());
    SetBorderStyle(qint16(bag.read(QStringLiteral("BorderStyle"), 1).toInt()));
    d->model.storeToolTip(bag.read(QStringLiteral("ToolTip"), QString()).toString());
    d->model.finishLoad();
}

QVariantMap picbtn::writeProperties() const
{
    SavedProperties bag;
    const auto writePicture = [&](const QString& key, const QPixmap& picture) {
        if (!picture.isNull())
            bag.write(key, picture);
    };
    writePicture(QStringLiteral("PICTURENORMAL"), PictureNormal());
    writePicture(QStringLiteral("PICTUREHLIGHT"), PictureHLight());
    writePicture(QStringLiteral("PICTUREDISABLED"), PictureDisabled());
    writePicture(QStringLiteral("PICTUREPRESSED"), PicturePressed());
    if (!buttonEnabled())
        bag.write(QStringLiteral("ENABLED"), false);
    if (d->borderStyle != 1)
        bag.write(QStringLiteral("BorderStyle"), int(d->borderStyle));
    if (!ToolTip().isEmpty())
        bag.write(QStringLiteral("ToolTip"), ToolTip());
    d->fit();
    return bag.values();
}

void picbtn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d->fit();
}

void picbtn::paintEvent(QPaintEvent*)
{
    if (d->borderStyle != 1)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
