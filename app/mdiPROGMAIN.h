#pragma once
// The main frame: the one top-level window, holding exactly one child form at a time.

#include <QPointer>
#include <QWidget>

#include "app/ChildForm.h"
#include "app/FormCatalogue.h"

class mdiPROGMAIN : public QWidget {
    Q_OBJECT
public:
    explicit mdiPROGMAIN(QWidget* parent = nullptr);
    ~mdiPROGMAIN() override;

    // The frame of this run, or nullptr when none exists.
    static mdiPROGMAIN* Instance();

    // Closes the child shown now (it is deleted once its handlers have returned) and shows a
    // freshly created form in its place, then lets it run its opening.
    void ShowChild(FormId id);
    // Closes the child shown now and leaves the frame empty.
    void CloseChild();
    ChildForm* CurrentChild() const { return m_child; }

private:
    QPointer<ChildForm> m_child;
};

// Shows a form in the frame of this run; does nothing without a frame.
void ShowChildForm(FormId id);
