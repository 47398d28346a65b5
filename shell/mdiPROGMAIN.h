// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main frame: the one top-level window, holding exactly one child form at a time.
// Its client area has the fixed size of the backgrounds (670 x 560); it cannot be resized or
// maximised. Closing it ends the program at once, whatever is open.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/ChildForm.h"
#include "core/Navigator.h"

class MuteMark;

class mdiPROGMAIN : public QWidget, public Navigator {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 670;
    static constexpr int kClientHeight = 560;

    explicit mdiPROGMAIN(QWidget* parent = nullptr);
    ~mdiPROGMAIN() override;

    // The frame of this run, or nullptr when none exists.
    static mdiPROGMAIN* instance();

    // The frame's load: places it centred on its screen (or full screen, when the run asks for
    // it), shows it and shows the main menu in it.
    void load();
    // Shows the frame as the designed window, centred on its screen.
    void showAsWindow();

    // Navigator: what forms use to move the program on.
    // Closes the child shown now (it is deleted once its handlers have returned) and shows a
    // freshly created form in its place, then lets it run its opening. While the frame is
    // closing, no new form is shown.
    void showForm(FormId id) override;
    ChildForm* currentForm() const override { return m_child; }
    // Closes the child shown now and shows `form` (created with this frame as parent) in its
    // place. A null form leaves the frame empty.
    void showForm(ChildForm* form);
    // Closes the child shown now and leaves the frame empty.
    void closeForm();
    QWidget* dialogOwner() override { return this; }

    // True from the moment the frame starts closing.
    bool isClosing() const { return m_closing; }

    // How the program ends once the frame has closed everything. The default flushes the
    // standard streams and ends the process at once with `exitCode`, from whatever nested loop
    // (a modal dialog, a sound) is running. Tests install their own to watch it.
    using ProgramEnd = std::function<void(int exitCode)>;
    static void setProgramEnd(ProgramEnd end);

    // The windows that the frame's unload closes, in its order.
    static QStringList unloadOrder();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void sendChildCloseRequest();
    void unloadWindows();

    QPointer<ChildForm> m_child;
    MuteMark* m_muteMark = nullptr;
    bool m_closing = false;
};
