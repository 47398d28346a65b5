// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mdiPROGMAIN.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "activities/ActivityTable.h"
#include "content/LetterStrokes.h"
#include "content/Pictures.h"
#include "content/ResourceStore.h"
#include "content/SdlLibrary.h"
#include "content/SoundNesting.h"
#include "content/Sounds.h"
#include "controls/FirstFrame.h"
#include "controls/FormKit.h"
#include "controls/LessonPictures.h"
#include "controls/WidgetAccessible.h"
#include "controls/picbtn.h"
#include "core/modLIBTEXT.h"
#include "lessons/common/LessonFonts.h"
#include "shell/FormCatalogue.h"
#include "shell/FullScreenHost.h"
#include "shell/KeyboardControl.h"
#include "shell/MuteMark.h"
#include "shell/RunOptions.h"
#include "shell/frmMAINMENU.h"

namespace {

void endProcessNow(int exitCode)
{
    // Settings are written atomically when they are saved, so nothing is pending here. Ending
    // the process directly leaves no nested loop (modal dialog, playing sound) to run on. Only
    // the program's own output is flushed: a stalled sound device may hold the lock of another
    // stream for good.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

mdiPROGMAIN::ProgramEnd& programEndHook()
{
    // How the process ends is one choice for the process (tests install their own).
    static mdiPROGMAIN::ProgramEnd end = endProcessNow;
    return end;
}

// Deletes a closed form once no handler of it can be on the stack. deleteLater alone is not
// enough while a sound lets events run: the pending events it runs would delete the form whose
// handler played that sound, and the handler would go on in a deleted form. So the deletion waits
// until the nesting of sound event runs returns to zero, and is posted from there.
//
// The photos kept for showing again and the scaled copies of pictures are dropped with the form:
// the next form decodes what it shows. Once the form is gone, the C library hands the freed
// memory back to the system (it keeps it otherwise); queued, this comes after the next form's
// first frame.
void deleteClosedForm(ChildForm* form)
{
    forgetWordPhotos();
    QPixmapCache::clear();
#ifdef __GLIBC__
    QObject::connect(
        form, &QObject::destroyed, qApp, [] { malloc_trim(0); }, Qt::QueuedConnection);
#endif
    whenSoundEventRunsEnd(form, [form] { form->deleteLater(); });
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : { 16, 24, 32, 48, 64, 128, 256 })
        if (const auto bytes = ResourceStore::read(QStringLiteral("ICON"), QStringLiteral("PELLARO-%1").arg(size))) {
            QPixmap picture;
            if (picture.loadFromData(*bytes, "png"))
                icon.addPixmap(picture);
        }
    return icon;
}

// Unloads one window: a dialog ends its modal loop as if cancelled, every window is hidden, and
// a child form is marked closed and deleted once its handlers have returned. Dialogs are not
// deleted here: their owners hold them (often on the stack of the handler that opened them).
void unloadWindow(QWidget* window)
{
    if (auto* form = qobject_cast<ChildForm*>(window)) {
        form->markClosed();
        form->hide();
        deleteClosedForm(form);
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    window->hide();
}

} // namespace

mdiPROGMAIN::mdiPROGMAIN(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mdiPROGMAIN"));
    setWindowTitle(ProgramTitle.isEmpty() ? QStringLiteral("Pellaro") : ProgramTitle);
    // Title, system menu, minimise and close; no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setCurrentNavigator(this);
    installWidgetAccessibility();
    new KeyboardControl(this);
    if (currentRunOptions().keepMuted)
        setSoundsMuted(true);
    m_muteMark = new MuteMark(this);
}

mdiPROGMAIN::~mdiPROGMAIN()
{
    FullScreenHost::leave();
    if (currentNavigator() == this)
        setCurrentNavigator(nullptr);
}

mdiPROGMAIN* mdiPROGMAIN::instance()
{
    // The frame registers itself as the run's navigator for as long as it lives.
    return dynamic_cast<mdiPROGMAIN*>(currentNavigator());
}

void mdiPROGMAIN::setProgramEnd(ProgramEnd end)
{
    programEndHook() = end ? std::move(end) : ProgramEnd(endProcessNow);
}

QStringList mdiPROGMAIN::unloadOrder()
{
    // The About and language dialogs, the activities in their unload places, then the feedback
    // dialogs and the tooltip.
    QStringList order { QStringLiteral("frmABOUTPELLARO"), QStringLiteral("frmLANGUAGE") };
    std::vector<const Activity*> activities;
    for (const Activity& activity : allActivities())
        activities.push_back(&activity);
    std::stable_sort(activities.begin(), activities.end(),
        [](const Activity* a, const Activity* b) { return a->unloadPlace < b->unloadPlace; });
    for (const Activity* activity : activities)
        order << activity->id.objectName();
    order << QStringLiteral("frmMSGCRECT") << QStringLiteral("frmMSGCRT10") << QStringLiteral("frmMSGPLYAG")
          << QStringLiteral("frmMSGWRONG") << QStringLiteral("frmTOOLTIP");
    return order;
}

void mdiPROGMAIN::load()
{
    // The menu's first frame is shown before anything it does not show is made: the icon, in
    // all its sizes, and the pictures, fonts and letter strokes that the first lesson opens
    // with. The menu plays no sound: the sound library (with the sound servers and codecs it
    // brings, some 2.5 MB) is loaded in the background once the first activity is on screen.
    watchForFirstFrame(this);
    afterFirstFrame(this, [this] { setWindowIcon(programIcon()); });
    afterFirstFrame(this, [] { prepareLessonPictures(); });
    afterFirstFrame(this, [] { prepareLessonFonts(); });
    afterFirstFrame(this, [] { picbtn::prepareCaptionFonts(); });
    afterFirstFrame(this, [] { LetterStrokes::fromResource(); });
    // The menu is made whole before the window is mapped, so the first map shows it finished
    // rather than an empty frame that is filled in later.
    showForm(kMainMenuForm);
    if (currentRunOptions().fullScreenAtStart())
        FullScreenHost::enter(this);
    else
        showAsWindow();
}

void mdiPROGMAIN::showAsWindow()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        centreOn(this, screen->availableGeometry().center());
    show();
}

void mdiPROGMAIN::closeForm()
{
    if (!m_child)
        return;
    ChildForm* old = m_child;
    m_child = nullptr;
    old->markClosed();
    old->hide();
    deleteClosedForm(old);
}

void mdiPROGMAIN::showForm(FormId id)
{
    closeForm();
    if (m_closing)
        return;
    showForm(createChildForm(id, this));
}

void mdiPROGMAIN::showForm(ChildForm* form)
{
    closeForm();
    if (!form)
        return;
    if (m_closing) {
        unloadWindow(form);
        return;
    }
    // An activity's sounds need the sound library, which is loaded on a thread of its own once
    // the activity's first frame is on the screen: loading it (some twenty libraries mapped)
    // while the form is made and painted slowed the opening by a third.
    if (!qobject_cast<frmMAINMENU*>(form))
        afterFirstPaint(form, [] { preloadSoundLibrary(); });
    form->setParent(this);
    form->setGeometry(rect());
    m_child = form;
    form->show();
    m_muteMark->sync(); // above the new form, in the language it shows
    form->opened();
}

void mdiPROGMAIN::sendChildCloseRequest()
{
    // The child handles the request as its own close button would; whatever it answers, the
    // frame closes it.
    if (QPointer<ChildForm> child = m_child) {
        child->close();
        if (child && child == m_child)
            closeForm();
    }
}

void mdiPROGMAIN::unloadWindows()
{
    for (const QString& name : unloadOrder()) {
        for (ChildForm* form : findChildren<ChildForm*>(name))
            if (!form->isClosed())
                unloadWindow(form);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != this && window->objectName() == name && window->isVisible())
                unloadWindow(window);
    }
    // Any other dialog still running its modal loop ends too.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == this || !modal->isVisible())
            break;
        unloadWindow(modal);
    }
}

void mdiPROGMAIN::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_closing)
        return;
    m_closing = true;
    sendChildCloseRequest();
    unloadWindows();
    programEndHook()(0);
}

void mdiPROGMAIN::paintEvent(QPaintEvent* event)
{
    // The workspace colour, seen only while no child fills the frame. It is painted rather than
    // set as the frame's background role, which the child forms would inherit.
    QPainter(this).fillRect(event->rect(), palette().color(QPalette::Dark));
}
