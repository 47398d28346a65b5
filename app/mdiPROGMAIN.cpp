/*
 * Keeps one child form in a fixed-size window and swaps it on request, with ShowChildForm reaching
 * the most recently constructed frame through g_frame.
 */
#include "app/mdiPROGMAIN.h"

#include "app/modLIBTEXT.h"

namespace {
mdiPROGMAIN* g_frame = nullptr;
}

mdiPROGMAIN::mdiPROGMAIN(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mdiPROGMAIN"));
    setWindowTitle(ProgramTitle.isEmpty() ? QStringLiteral("Pellaro") : ProgramTitle);
    setFixedSize(670, 560);
    g_frame = this;
}

mdiPROGMAIN::~mdiPROGMAIN()
{
    if (g_frame == this)
        g_frame = nullptr;
}

mdiPROGMAIN* mdiPROGMAIN::Instance()
{
    return g_frame;
}

void mdiPROGMAIN::CloseChild()
{
    if (!m_child)
        return;
    ChildForm* old = m_child;
    m_child = nullptr;
    old->MarkClosed();
    old->hide();
    // Deferred because the request may come from this form's own handler, which must return first.
    old->deleteLater();
}

void mdiPROGMAIN::ShowChild(FormId id)
{
    CloseChild();
    ChildForm* form = CreateChildForm(id, this);
    // The old form is already closed, so a null result leaves the frame empty.
    if (!form)
        return;
    form->setGeometry(rect());
    m_child = form;
    form->show();
    form->Opened();
}

void ShowChildForm(FormId id)
{
    if (mdiPROGMAIN* frame = mdiPROGMAIN::Instance())
        frame->ShowChild(id);
}
