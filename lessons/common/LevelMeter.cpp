#include "lessons/common/LevelMeter.h"

#include "controls/FormKit.h"

namespace {
constexpr int kBorder = 2; // pixels of the sunken border
}

LevelMeter::LevelMeter(QWidget* parent, const QRect& geometry, const QColor& inside, const Cover& cover)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("picSCALE"));
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setAutoFillBackground(true);
    setInsideColour(inside);
    m_inside = new QWidget(this);
    m_inside->setGeometry(contentsRect());
    m_inside->setAttribute(Qt::WA_TransparentForMouseEvents); // the meter's tooltip is picSCALE's
    m_cover = new PShape(m_inside, QStringLiteral("shpLEVEL"), cover.geometry, cover.border, cover.borderWidth,
                         cover.fill);
}

void LevelMeter::setInsideColour(const QColor& colour)
{
    QPalette meter = palette();
    meter.setColor(QPalette::Window, colour);
    setPalette(meter);
}

void LevelMeter::setCoverTop(int top)
{
    m_cover->move(m_cover->x(), top);
}

int LevelMeter::insideHeight() const
{
    return m_inside->height();
}
