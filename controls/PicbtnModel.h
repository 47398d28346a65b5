// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture button's behaviour without any window: the four face slots, the flags
// MousePosnONOUT / ButtonHeld / TipArmed, and the steps that run on every face request, pointer
// move, hover check, press, release, click, double click and key release.
//
// The steps call back into a host (the widget, or a recorder in tests) in the order the button
// acts, so an event handler that runs in the middle of a step (a MouseMove handler that disables
// the button, a Click handler that opens a modal dialog) sees the state the step has reached.
// raise() answers false when the host went away during the handler; the step then stops at once.

#include <QString>
#include <QtGlobal>

class PicbtnModel {
public:
    enum class Face { Normal, HLight, Pressed, Disabled };
    enum class Event { Click, DblClick, MouseDown, MouseMove, MouseOut, MouseUp };

    // Pointer buttons 1 left, 2 right, 4 middle; shift keys 1 Shift, 2 Ctrl, 4 Alt; x, y in face pixels.
    struct Pointer {
        qint16 button = 0;
        qint16 shift = 0;
        float x = 0;
        float y = 0;
    };

    class Host {
    public:
        virtual ~Host() = default;
        // The face surface now shows the picture of `slot` (called only when the picture changes).
        virtual void showPicture(Face slot) = 0;
        // Fits the control to the picture on the face and measures FaceWidthPx / FaceHeightPx.
        virtual void fit() = 0;
        virtual bool raise(Event event, const Pointer& args) = 0;
        // Attaches the shared tooltip window to this button and gives it the ToolTip text.
        virtual void tipAttach() = 0;
        virtual void tipShow() = 0;
        virtual void tipDestroy() = 0;
        // The hand pointer when `custom`, the default pointer otherwise.
        virtual void pointerShape(bool custom) = 0;
    };

    explicit PicbtnModel(Host* host) : m_host(host) { }

    // Picture handles: 0 is an empty slot; equal handles are the same picture.
    qint64 handle(Face slot) const { return m_handles[int(slot)]; }
    qint64 shownHandle() const { return m_shown; }

    bool Enabled() const { return m_enabled; }
    bool MousePosnONOUT() const { return m_mousePosnOnOut; }
    bool ButtonHeld() const { return m_buttonHeld; }
    bool TipArmed() const { return m_tipArmed; }
    QString ToolTip() const { return m_toolTip; }
    int FaceWidthPx() const { return m_faceWidthPx; }
    int FaceHeightPx() const { return m_faceHeightPx; }

    // Set by the host's fit: the last pixel column and row of the face (edges count as inside).
    void setFitSize(int widthPx, int heightPx);
    // Stores the tip text without attaching the tooltip window (reading saved properties).
    void storeToolTip(const QString& text) { m_toolTip = text; }

    // Creation and the end of loading (the widget runs both when it is built).
    void create();
    void finishLoad();

    // Property writes.
    void setPicture(Face slot, qint64 handle);
    void SetEnabled(bool enabled);
    void SetToolTip(const QString& text);

    // A. Face request.
    void requestFace(Face face);
    // C. Pointer move on the face (runs D while no button is held on it).
    void pointerMove(const Pointer& p);
    // D. Hover-tracking step.
    void hoverStep(const Pointer& p);
    // E. Press. False when the host went away in the MouseDown handler.
    bool press(const Pointer& p);
    // F. Release.
    void release(const Pointer& p);
    // G. A completed left click, after the release.
    void clickStep();
    // H. The second press of a double click.
    void doubleClick();
    // I. Key released while the face has the focus.
    void keyRelease();

private:
    void requestPointerShape() { m_host->pointerShape(m_enabled); }

    Host* m_host;
    qint64 m_handles[4] = { 0, 0, 0, 0 };
    qint64 m_shown = 0;
    bool m_enabled = true;
    bool m_mousePosnOnOut = false;
    bool m_buttonHeld = false;
    bool m_tipArmed = true;
    QString m_toolTip;
    int m_faceWidthPx = 0;
    int m_faceHeightPx = 0;
};
