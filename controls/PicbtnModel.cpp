// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PicbtnModel.h"

void PicbtnModel::SetFitSize(int widthPx, int heightPx)
{
    m_faceWidthPx = widthPx;
    m_faceHeightPx = heightPx;
}

void PicbtnModel::Create()
{
    m_buttonHeld = false;
    m_tipArmed = true;
    SetEnabled(true);
    m_host->Fit();
    requestPointerShape();
    m_buttonHeld = true;
    m_tipArmed = true;
    m_host->TipDestroy();
}

void PicbtnModel::FinishLoad()
{
    RequestFace(Face::Normal);
    m_buttonHeld = false;
    m_host->Fit();
    requestPointerShape();
}

void PicbtnModel::SetPicture(Face slot, qint64 handle)
{
    m_handles[int(slot)] = handle;
    m_host->Fit();
    RequestFace(Face::Normal);
}

void PicbtnModel::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    RequestFace(Face::Normal);
    requestPointerShape();
}

void PicbtnModel::SetToolTip(const QString& text)
{
    m_toolTip = text;
    if (!m_toolTip.isEmpty() && m_tipArmed)
        m_host->TipAttach();
}

void PicbtnModel::RequestFace(Face face)
{
    if (face == Face::HLight || face == Face::Pressed)
        m_mousePosnOnOut = true;
    else if (face == Face::Normal)
        m_mousePosnOnOut = false;
    const Face slot = m_enabled ? face : Face::Disabled;
    const qint64 handle = m_handles[int(slot)];
    if (handle != m_shown) {
        m_shown = handle;
        m_host->ShowPicture(slot);
    }
    m_host->Fit();
}

void PicbtnModel::PointerMove(const Pointer& p)
{
    if (!m_enabled)
        return;
    if (!m_host->Raise(Event::MouseMove, p))
        return;
    if (!m_toolTip.isEmpty() && m_tipArmed)
        m_host->TipAttach();
    if (m_tipArmed && !m_toolTip.isEmpty())
        m_host->TipShow();
    if (p.button < 2) {
        if (p.x < 0 || p.y < 0 || p.x > m_faceWidthPx || p.y > m_faceHeightPx)
            RequestFace(Face::Normal);
        else if (p.button == 1)
            RequestFace(Face::Pressed);
    }
    if (!m_buttonHeld) {
        HoverStep(p);
        return; // the hover step ends with MouseOut and the pointer request
    }
    requestPointerShape();
}

void PicbtnModel::HoverStep(const Pointer& p)
{
    const bool inside = p.x >= 0 && p.x <= m_faceWidthPx && p.y >= 0 && p.y <= m_faceHeightPx;
    if (inside) {
        RequestFace(Face::HLight);
        m_tipArmed = false; // pointer capture: the face keeps the pointer while it is over it
    } else {
        m_tipArmed = true;
        RequestFace(Face::Normal);
    }
    if (!m_host->Raise(Event::MouseOut, p))
        return;
    requestPointerShape();
}

bool PicbtnModel::Press(const Pointer& p)
{
    if (!m_enabled)
        return true;
    m_buttonHeld = true;
    m_tipArmed = false;
    m_host->TipDestroy();
    if (p.button == 2) {
        RequestFace(Face::Normal);
        m_buttonHeld = false;
    } else {
        RequestFace(Face::Pressed);
    }
    return m_host->Raise(Event::MouseDown, p);
}

void PicbtnModel::Release(const Pointer& p)
{
    if (!m_enabled)
        return;
    if (p.button != 2)
        RequestFace(Face::Normal);
    m_buttonHeld = false;
    m_host->Raise(Event::MouseUp, p);
}

void PicbtnModel::ClickStep()
{
    if (!m_enabled)
        return;
    RequestFace(Face::Pressed);
    RequestFace(Face::Normal);
    m_host->Raise(Event::Click, {});
}

void PicbtnModel::DoubleClick()
{
    if (!m_enabled)
        return;
    if (Press({ 1, 1, 1, 1 }))
        m_host->Raise(Event::DblClick, {});
}

void PicbtnModel::KeyRelease()
{
    if (m_enabled && m_tipArmed && !m_toolTip.isEmpty())
        m_host->TipShow();
}
