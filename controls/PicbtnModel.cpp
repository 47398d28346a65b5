// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PicbtnModel.h"

// Turns pointer, key and property input into face changes, tooltip calls and events on the host.
// Face changes go through requestFace, which picks the slot from the enabled state, while the held
// and tip flags carry state from one step to the next. create must run before finishLoad, which
// clears the held flag that create leaves set.
void PicbtnModel::setFitSize(int widthPx, int heightPx)
{
    m_faceWidthPx = widthPx;
    m_faceHeightPx = heightPx;
}

void PicbtnModel::create()
{
    m_buttonHeld = false;
    m_tipArmed = true;
    SetEnabled(true);
    m_host->fit();
    requestPointerShape();
    m_buttonHeld = true;
    m_tipArmed = true;
    m_host->tipDestroy();
}

void PicbtnModel::finishLoad()
{
    requestFace(Face::Normal);
    m_buttonHeld = false;
    m_host->fit();
    requestPointerShape();
}

void PicbtnModel::setPicture(Face slot, qint64 handle)
{
    m_handles[int(slot)] = handle;
    m_host->fit();
    requestFace(Face::Normal);
}

void PicbtnModel::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    requestFace(Face::Normal);
    requestPointerShape();
}

void PicbtnModel::SetToolTip(const QString& text)
{
    m_toolTip = text;
    if (!m_toolTip.isEmpty() && m_tipArmed)
        m_host->tipAttach();
}

void PicbtnModel::requestFace(Face face)
{
    if (face == Face::HLight || face == Face::Pressed)
        m_mousePosnOnOut = true;
    else if (face == Face::Normal)
        m_mousePosnOnOut = false;
    // A disabled button shows its Disabled slot whatever face was asked for, though the hover flag
    // above has already followed the request.
    const Face slot = m_enabled ? face : Face::Disabled;
    const qint64 handle = m_handles[int(slot)];
    // Slots with equal handles count as one picture, so switching between them skips showPicture
    // but still fits the control.
    if (handle != m_shown) {
        m_shown = handle;
        m_host->showPicture(slot);
    }
    m_host->fit();
}

void PicbtnModel::pointerMove(const Pointer& p)
{
    if (!m_enabled)
        return;
    // The handler may destroy the host, so a false answer ends the step before m_host is used
    // again.
    if (!m_host->raise(Event::MouseMove, p))
        return;
    if (!m_toolTip.isEmpty() && m_tipArmed)
        m_host->tipAttach();
    if (m_tipArmed && !m_toolTip.isEmpty())
        m_host->tipShow();
    if (p.button < 2) {
        if (p.x < 0 || p.y < 0 || p.x > m_faceWidthPx || p.y > m_faceHeightPx)
            requestFace(Face::Normal);
        else if (p.button == 1)
            requestFace(Face::Pressed);
    }
    if (!m_buttonHeld) {
        hoverStep(p);
        return; // the hover step ends with MouseOut and the pointer request
    }
    requestPointerShape();
}

void PicbtnModel::hoverStep(const Pointer& p)
{
    const bool inside = p.x >= 0 && p.x <= m_faceWidthPx && p.y >= 0 && p.y <= m_faceHeightPx;
    if (inside) {
        requestFace(Face::HLight);
        // Makes the tip show once per visit: the first move shows it before this step runs, and
        // later moves inside find it disarmed until a hover step outside arms it again.
        m_tipArmed = false; // pointer capture: the face keeps the pointer while it is over it
    } else {
        m_tipArmed = true;
        requestFace(Face::Normal);
    }
    if (!m_host->raise(Event::MouseOut, p))
        return;
    requestPointerShape();
}

bool PicbtnModel::press(const Pointer& p)
{
    if (!m_enabled)
        return true;
    m_buttonHeld = true;
    m_tipArmed = false;
    m_host->tipDestroy();
    // A right press drops the held flag before MouseDown is raised, so later moves still run the
    // hover step.
    if (p.button == 2) {
        requestFace(Face::Normal);
        m_buttonHeld = false;
    } else {
        requestFace(Face::Pressed);
    }
    return m_host->raise(Event::MouseDown, p);
}

void PicbtnModel::release(const Pointer& p)
{
    if (!m_enabled)
        return;
    if (p.button != 2)
        requestFace(Face::Normal);
    // Cleared before MouseUp, so its handler already sees the button as released.
    m_buttonHeld = false;
    m_host->raise(Event::MouseUp, p);
}

void PicbtnModel::clickStep()
{
    if (!m_enabled)
        return;
    requestFace(Face::Pressed);
    requestFace(Face::Normal);
    m_host->raise(Event::Click, {});
}

void PicbtnModel::doubleClick()
{
    if (!m_enabled)
        return;
    if (press({ 1, 1, 1, 1 }))
        m_host->raise(Event::DblClick, {});
}

void PicbtnModel::keyRelease()
{
    if (m_enabled && m_tipArmed && !m_toolTip.isEmpty())
        m_host->tipShow();
}
