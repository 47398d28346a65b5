#pragma once
// A label whose text is drawn with a dark outline, so that a light colour (the yellow subject
// name) stays readable on a light background.

#include "controls/FormKit.h"

class OutlinedLabel : public PLabel {
    Q_OBJECT
public:
    OutlinedLabel(QWidget* parent, const QString& objectName, const QRect& geometry, const LabelStyle& style,
                  const QColor& outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_outline;
};
