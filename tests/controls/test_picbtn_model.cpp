// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture button's behaviour without a window: the steps and the order of what they do.

#include "controls/PicbtnModel.h"
#include "support/TestSupport.h"

namespace {

using Face = PicbtnModel::Face;
using Event = PicbtnModel::Event;

// Records every call of the model as one word, as the widget would act on it.
class Recorder : public PicbtnModel::Host {
public:
    // Holds one entry per logged host call, in call order. The tests compare whole lists, so an
    // extra, missing or swapped call fails them.
    QStringList log;
    // This is the answer raise() gives the model; false stands for a host that did not survive its
    // own handler.
    bool aliveAfterRaise = true;
    // Runs inside raise(), after the event is logged, so a test can call back into the model in
    // the middle of a step.
    std::function<void(Event)> onRaise;

    void showPicture(Face slot) override { log << QStringLiteral("show:") + faceName(slot); }
    void fit() override { }
    bool raise(Event e, const PicbtnModel::Pointer& p) override
    {
        // Indexed by the numeric value of the event, so the order of these names has to follow the
        // order of the enum.
        static const char* names[] = { "Click", "DblClick", "MouseDown", "MouseMove", "MouseOut", "MouseUp" };
        QString entry = QString::fromLatin1(names[int(e)]);
        // Only press and release log their pointer, as button, shift, x and y: press({ 1, 0, 5, 5
        // }) becomes "MouseDown(1,0,5,5)".
        if (e == Event::MouseDown || e == Event::MouseUp)
            entry += QStringLiteral("(%1,%2,%3,%4)").arg(p.button).arg(p.shift).arg(double(p.x)).arg(double(p.y));
        log << entry;
        if (onRaise)
            onRaise(e);
        return aliveAfterRaise;
    }
    void tipAttach() override { log << QStringLiteral("tip:attach"); }
    void tipShow() override { log << QStringLiteral("tip:show"); }
    void tipDestroy() override { log << QStringLiteral("tip:destroy"); }
    void pointerShape(bool custom) override { log << (custom ? QStringLiteral("hand") : QStringLiteral("arrow")); }

    // Also indexed by enum value, so the names must stay in the order of the faces.
    static QString faceName(Face f) { return QStringList { "normal", "hlight", "pressed", "disabled" }.at(int(f)); }
    // Empties the log as it returns it, so the next comparison sees only the calls made since this
    // one.
    QStringList take()
    {
        QStringList t = log;
        log.clear();
        return t;
    }
};

// A model already created and loaded, with an empty log. The host is declared before the model
// because members are built in that order and the model receives the host's address.
struct Loaded {
    Recorder host;
    PicbtnModel model { &host };
    Loaded()
    {
        // Each face gets its own handle, so each change of face shows up in the log and
        // shownHandle() tells which face is up.
        model.setPicture(Face::Normal, 1);
        model.setPicture(Face::HLight, 2);
        model.setPicture(Face::Pressed, 3);
        model.setPicture(Face::Disabled, 4);
        model.create();
        model.finishLoad();
        // This size is the area that counts as inside: with a width of 139, x = 5 is on the button
        // and x = 140 is off it.
        model.setFitSize(139, 38);
        host.take();
    }
};

} // namespace

class TestPicbtnModel : public QObject {
    Q_OBJECT
private slots:
    void creationHoldsUntilLoaded()
    {
        Recorder host;
        PicbtnModel model(&host);
        model.create();
        // Between create() and finishLoad() the model reports its button as held, and loading
        // releases it.
        QVERIFY(model.ButtonHeld());
        QVERIFY(model.TipArmed());
        QVERIFY(host.log.contains("tip:destroy"));
        model.finishLoad();
        QVERIFY(!model.ButtonHeld());
        QVERIFY(model.Enabled());
    }

    void firstMoveInsideWithTooltip()
    {
        Loaded b;
        b.model.SetToolTip(QStringLiteral("Close"));
        QCOMPARE(b.host.take(), QStringList { "tip:attach" });
        // The order matters here: the MouseMove handler runs first, then the tip starts, then the
        // highlight appears. MouseOut is raised for a move inside as well.
        b.model.pointerMove({ 0, 0, 5, 5 });
        QCOMPARE(
            b.host.take(), (QStringList { "MouseMove", "tip:attach", "tip:show", "show:hlight", "MouseOut", "hand" }));
        QVERIFY(!b.model.TipArmed());
        // The highlight is already up and the tip is no longer armed, so only the events and the
        // pointer shape remain.
        b.model.pointerMove({ 0, 0, 6, 5 });
        QCOMPARE(b.host.take(), (QStringList { "MouseMove", "MouseOut", "hand" }));
        // Leaving brings back the normal face and arms the tip again for the next entry.
        b.model.pointerMove({ 0, 0, 140, 5 });
        QCOMPARE(b.host.take(), (QStringList { "MouseMove", "show:normal", "MouseOut", "hand" }));
        QVERIFY(b.model.TipArmed());
        QVERIFY(!b.model.MousePosnONOUT());
    }

    void pressReleaseClick()
    {
        Loaded b;
        b.model.pointerMove({ 0, 0, 5, 5 });
        b.host.take();
        // The tip goes and the pressed face is up before the MouseDown handler runs, so a handler
        // sees the button in its pressed state.
        b.model.press({ 1, 0, 5, 5 });
        QCOMPARE(b.host.take(), (QStringList { "tip:destroy", "show:pressed", "MouseDown(1,0,5,5)" }));
        // With button 1 down, dragging off shows the normal face and dragging back the pressed
        // one. Neither move raises MouseOut, unlike moves with no button.
        b.model.pointerMove({ 1, 0, 200, 5 });
        QCOMPARE(b.host.take(), (QStringList { "MouseMove", "show:normal", "hand" }));
        b.model.pointerMove({ 1, 0, 5, 5 });
        QCOMPARE(b.host.take(), (QStringList { "MouseMove", "show:pressed", "hand" }));
        // Both calls are compared as one list, so MouseUp must come before Click, with a short
        // pressed and normal flash between them.
        b.model.release({ 1, 0, 5, 5 });
        b.model.clickStep();
        QCOMPARE(
            b.host.take(), (QStringList { "show:normal", "MouseUp(1,0,5,5)", "show:pressed", "show:normal", "Click" }));
        QVERIFY(!b.model.MousePosnONOUT());
        // The click does not arm the tip again; in the hover test that took a move off the button.
        QVERIFY(!b.model.TipArmed());
    }

    void doubleClick()
    {
        Loaded b;
        // The call takes no pointer, so MouseDown carries the fixed values 1,1,1,1. No release
        // follows, which leaves the button held.
        b.model.doubleClick();
        QCOMPARE(b.host.take(), (QStringList { "tip:destroy", "show:pressed", "MouseDown(1,1,1,1)", "DblClick" }));
        QVERIFY(b.model.ButtonHeld());
    }

    void disabled()
    {
        Loaded b;
        b.model.SetEnabled(false);
        QCOMPARE(b.host.take(), (QStringList { "show:disabled", "arrow" }));
        // All five input calls must leave the log empty; a disabled button does not even raise
        // MouseMove.
        b.model.pointerMove({ 0, 0, 5, 5 });
        b.model.press({ 1, 0, 5, 5 });
        b.model.release({ 1, 0, 5, 5 });
        b.model.clickStep();
        b.model.doubleClick();
        QCOMPARE(b.host.take(), QStringList());
        b.model.SetEnabled(true);
        QCOMPARE(b.host.take(), (QStringList { "show:normal", "hand" }));
    }

    // A move whose MouseMove handler disables the button goes on with the state it reached.
    void handlerDisablesMidStep()
    {
        Loaded b;
        b.host.onRaise = [&](Event e) {
            if (e == Event::MouseMove)
                b.model.SetEnabled(false);
        };
        b.model.pointerMove({ 0, 0, 5, 5 });
        // Handle 4 is the disabled face from Loaded. The rest of the move must not put the
        // highlight, handle 2, over it.
        QCOMPARE(b.model.shownHandle(), qint64(4));
        QCOMPARE(b.host.log.last(), QStringLiteral("arrow"));
    }

    // When the host goes away in a handler, the step stops there.
    void hostGoneStopsTheStep()
    {
        Loaded b;
        b.host.aliveAfterRaise = false;
        b.model.doubleClick();
        QCOMPARE(b.host.take(), (QStringList { "tip:destroy", "show:pressed", "MouseDown(1,1,1,1)" }));
        // The move also ends at its first event: no picture, MouseOut or pointer shape follows.
        b.model.pointerMove({ 0, 0, 5, 5 });
        QCOMPARE(b.host.take(), QStringList { "MouseMove" });
    }

    void emptySlotShowsNothingAndSameHandleNoReload()
    {
        Recorder host;
        PicbtnModel model(&host);
        model.create();
        model.finishLoad();
        // No slot has a picture yet, so the handle is 0 and loading must not ask the host to show
        // one.
        QCOMPARE(model.shownHandle(), qint64(0));
        QVERIFY(!host.log.join(' ').contains("show:"));
        model.setPicture(Face::Normal, 7);
        // Both slots share handle 7, so going from normal to highlight changes the flag but does
        // not show the picture again.
        model.setPicture(Face::HLight, 7);
        host.take();
        model.setFitSize(10, 10);
        model.pointerMove({ 0, 0, 1, 1 });
        QVERIFY(!host.log.join(' ').contains("show:"));
        QVERIFY(model.MousePosnONOUT());
        model.requestFace(Face::Disabled);
        QVERIFY(model.MousePosnONOUT()); // the disabled face leaves the flag as it was
    }

    void keyReleaseShowsArmedTip()
    {
        Loaded b;
        // Without a tip text a key release does nothing; once a text is set and the tip is still
        // armed, it shows the tip.
        b.model.keyRelease();
        QCOMPARE(b.host.take(), QStringList());
        b.model.SetToolTip(QStringLiteral("Tip"));
        b.host.take();
        b.model.keyRelease();
        QCOMPARE(b.host.take(), QStringList { "tip:show" });
    }
};

PELLARO_TEST_MAIN(TestPicbtnModel)
#include "test_picbtn_model.moc"
