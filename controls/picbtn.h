// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture button: the one button of the program. It draws itself from four faces
// (normal, highlighted, pressed, disabled), shows an optional caption over the face, switches
// faces as the pointer enters, presses and leaves, tells its owner when the pointer is over it
// and when it has left, and shows its tooltip in the shared tooltip window.
//
// Size: the face decides it. A face of W x H pixels is W x H twips*15 less 3 twips, which
// rounds to a W x H pixel control (plus one pixel on each side with BorderStyle 1); the inside
// test runs from 0 to W - 1 and H - 1 (the last pixel column and row: edges count as inside).
// While no face picture is shown the control keeps the size it was given.
//
// Pointer tracking uses the window system's own enter/leave and the implicit grab while a
// button is held: a leave while no button is held counts as the move that finds the pointer
// outside.

#include <QPixmap>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class PicbtnModel;

class picbtn : public QWidget {
    Q_OBJECT
public:
    // `layoutGeometry` is the place and size from the form's layout table, in pixels; the size
    // is replaced by the face's size at the first fit. An invalid rectangle gives the default
    // 144 x 42 at 0, 0. The button starts loaded: enabled, no border, hover tracking on.
    picbtn(QWidget* parent, const QString& objectName, const QRect& layoutGeometry = QRect());
    ~picbtn() override;

    // Makes the caption's font at every size a caption may be shrunk to, so that fitting a long
    // caption in a form opened later finds them made (each costs over a millisecond). Called
    // once the program's first frame is on screen.
    static void prepareCaptionFonts();

    QPixmap PictureNormal() const;
    QPixmap PictureHLight() const;
    QPixmap PicturePressed() const;
    QPixmap PictureDisabled() const;
    void SetPictureNormal(const QPixmap& picture);
    void SetPictureHLight(const QPixmap& picture);
    void SetPicturePressed(const QPixmap& picture);
    void SetPictureDisabled(const QPixmap& picture);

    // The button's own Enabled property: a disabled button shows its disabled face and gives
    // no events. Not QWidget::setEnabled, which the button leaves to Qt.
    bool buttonEnabled() const;
    void setButtonEnabled(bool enabled);
    QString CAPTION() const;
    void SetCAPTION(const QString& caption);
    QString ToolTip() const;
    void SetToolTip(const QString& text);
    qint16 BorderStyle() const;
    void SetBorderStyle(qint16 style);
    // True after a highlighted or pressed face was requested, False after a normal one.
    bool MousePosnONOUT() const;

    // A button that stands for one of several choices (a flag of the language dialog): a screen
    // reader meets it as a radio button, checked while it is the one chosen. The look is the
    // form's own (a frame around the chosen one).
    void setChoice(bool chosen);
    bool isChoice() const { return m_choice; }
    bool isChosen() const { return m_chosen; }

    // What the hosting form keeps on the button (a letter, a subject key, a word).
    QString Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }

    // Presses the button as a completed left click on the middle of its face does: the same
    // steps, faces, events (MouseDown, MouseUp, Click) and flags. The keyboard (Enter, Space) and
    // the accessibility press action come here. Does nothing while disabled or hidden.
    void press(qint16 shift = 0);
    // The face surface picImage1: it takes the keyboard focus for the button.
    QWidget* faceWidget() const;

    // The picture the face shows now (empty when the requested slot is empty).
    QPixmap shownPicture() const;
    // The behaviour's state (flags, face bounds), for owners and tests that need to look.
    const PicbtnModel& model() const;

    // Settings kept with a form definition: keys "PICTURENORMAL", "PICTUREHLIGHT",
    // "PICTUREDISABLED", "PICTUREPRESSED" (QPixmap), "ENABLED" (default true), "BorderStyle"
    // (default 1), "ToolTip" (stored without attaching the tooltip), matched in any letter case.
    // The caption is never saved.
    void readProperties(const QVariantMap& saved);
    QVariantMap writeProperties() const;

signals:
    void Click();
    void DblClick();
    void MouseDown(qint16 button, qint16 shift, float x, float y);
    void MouseMove(qint16 button, qint16 shift, float x, float y);
    void MouseOut(qint16 button, qint16 shift, float x, float y);
    void MouseUp(qint16 button, qint16 shift, float x, float y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Private;
    friend class Private;
    friend class FaceSurface;
    Private* d;
    QString m_tag;
    bool m_choice = false;
    bool m_chosen = false;
};
