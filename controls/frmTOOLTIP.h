// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own tooltip: one small frameless window with one line of text, shown next to
// the pointer a moment after the pointer enters a picture button, kept a few seconds, and closed
// as soon as the pointer leaves that button. One window serves every button in turn; it is
// created on first use, destroyed when it closes, and never takes the keyboard focus.

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class frmTOOLTIP : public QWidget {
    Q_OBJECT
public:
    // Interval of the show delay, the display time and the pointer watch, in milliseconds.
    static constexpr int kShowDelayMs = 600;
    static constexpr int kDisplayTimeMs = 4000;
    static constexpr int kWatchIntervalMs = 100;

    // The widget whose screen rectangle bounds the tip's life.
    static void CreateTip(QWidget* parent);
    static QWidget* ParentWindow();
    // Sets the text (restarting the display time), then fits and places the window at the pointer.
    static void SetText(const QString& text);
    static QString Text();
    // Space in pixels between the window's edge and the text (3 when the window loads).
    static void SetMargin(int margin);
    static int Margin();
    // Starts the show delay: nothing when the tip is visible or has no text.
    static void ShowTip();
    // Clears the text and closes the window.
    static void DestroyTip();
    // Fits the window to its text and places it at the pointer, moved in from the right and
    // bottom edges of the screen; restarts the display time.
    static void PlaceTip();
    // How much larger than designed the program is drawn (full screen): the text, the margin
    // and the distance below the pointer follow it. 1 in the designed window.
    static void setScaleFactor(qreal scale);
    static qreal scaleFactor();
    // The window while it is loaded, or nullptr.
    static frmTOOLTIP* instance();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmTOOLTIP();
    static frmTOOLTIP* load();
    void unload();
    void place();
    void startTick();
    void watchTick();
    void applyScale();
    void fitText();

    QLabel* m_tipLabel;
    QTimer* m_startTimer;
    QTimer* m_showTimer;
    QTimer* m_parentTimer;
    bool m_fitPending = false;

    static QPointer<frmTOOLTIP> s_window;
    static QPointer<QWidget> s_parent;
    static int s_margin;
    static qreal s_scale;
};
