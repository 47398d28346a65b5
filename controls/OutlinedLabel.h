// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label whose text is drawn with a dark outline, so that a light colour (the yellow subject
// name) stays readable on a light background. Without an outline colour the text is drawn plain.

#include "controls/FormKit.h"

class OutlinedLabel : public PLabel {
    Q_OBJECT
public:
    OutlinedLabel(QWidget* parent, const QString& objectName, const QRect& geometry, const LabelStyle& style,
        const QColor& outline);
    void setOutline(const QColor& outline);
    QColor outline() const { return m_outline; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_outline;
};
