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
    QStringList log;
    bool aliveAfterRaise = true;
    std::function<void(Event)> onRaise;

    void ShowPicture(Face slot) override { log << QStringLiteral("show:") + Name(slot); }
    void Fit() override { }
    bool Raise(Event e, const PicbtnModel::Pointer& p) override
    {
        static const char* names[] = { "Click", "DblClick", "MouseDown", "MouseMove", "MouseOut", "MouseUp" };
        QString entry = QString::fromLatin1(names[int(e)]);
        if (e == Event::MouseDown || e == Event::MouseUp)
            entry += QStringLiteral("(%1,%2,%3,%4)").arg(p.button).arg(p.shift).arg(double(p.x)).arg(double(p.y));
        log << entry;
        if (onRaise)
            onRaise(e);
        return aliveAfterRaise;
    }
    void TipAttach() override { log << QStringLiteral("tip:attach"); }
    void TipShow() override { log << QStringLiteral("tip:show"); }
    void TipDestroy() override { log << QStringLiteral("tip:destroy"); }
    void PointerShape(bool custom) override { log << (custom ? QStringLiteral("hand") : QStringLiteral("arrow")); }

    static QString Name(Face f) { return QStringList { "normal", "hlight", "pressed", "disabled" }.at(int(f)); }
    QStringList take()
    {
        QStringList t = log;
        log.clear();
        return t;
    }
};

struct Loaded {
    Recorder host;
    PicbtnModel model { &host };
    Loaded()
    {
        model.SetPicture(Face::Normal, 1);
        model.SetPicture(Face::HLight, 2);
        model.SetPicture(Face::Pressed, 3);
        model.SetPicture(Face::Disabled, 4);
        model.Create();
        model.FinishLoad();
        model.SetFitSize(139, 38);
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
        model.Create();
        QVERIFY(model.ButtonHeld());
        QVERIFY(model.TipArmed());
        QVERIFY(host.log.contains("tip:destroy"));
        model.FinishLoad();
        QVERIFY(!model.ButtonHeld());
        QVERIFY(model.Enabled());
    }

    void firstMoveInsideWithTooltip()
    {
        Loaded b;
        b.model.SetToolTip(QStringLiteral("Close"));
        QCOMPARE(b.host.take(), QStringList { "tip:attach" });
        b.model.PointerMove({ 0, 0, 5, 5 });
        QCOMPARE(
            b.host.take(), (QStringList { "MouseMove", "tip:attach", "tip:show", "show:hlight", "MouseOut", "hand" }));
        QVERIFY(!b.model.TipArmed());
        b.model.PointerMove({ 0, 0, 6, 5 });
        QCOMPARE(b.host.take(), (QStringList { "MouseMove", "MouseOut", "hand" }));
        b.model.PointerMove({ 0, 0, 140, 5 });
        QCOMPARE(b.host.take(), (QStringList { "MouseMove", "show:normal", "MouseOut", "hand" }));
        QVERIFY(b.model.TipArmed());
        QVERIFY(!b.model.MousePosnONOUT());
    }

    void pressReleaseClick()
    {
        Loaded b;
        b.model.PointerMove({ 0, 0, 5, 5 });
        b.host.take();
        b.model.Press({ 1, 0, 5, 5 });
        QCOMPARE(b.host.take(), (QStringList { "tip:destroy", "show:pressed", "MouseDown(1,0,5,5)" }));
        b.model.PointerMove({ 1, 0, 200, 5 });
        QCOMPARE(b.host.take(), (QStringList { "MouseMove", "show:normal", "hand" }));
        b.model.PointerMove({ 1, 0, 5, 5 });
        QCOMPARE(b.host.take(), (QStringList { "MouseMove", "show:pressed", "hand" }));
        b.model.Release({ 1, 0, 5, 5 });
        b.model.ClickStep();
        QCOMPARE(
            b.host.take(), (QStringList { "show:normal", "MouseUp(1,0,5,5)", "show:pressed", "show:normal", "Click" }));
        QVERIFY(!b.model.MousePosnONOUT());
        QVERIFY(!b.model.TipArmed());
    }

    void doubleClick()
    {
        Loaded b;
        b.model.DoubleClick();
        QCOMPARE(b.host.take(), (QStringList { "tip:destroy", "show:pressed", "MouseDown(1,1,1,1)", "DblClick" }));
        QVERIFY(b.model.ButtonHeld());
    }

    void disabled()
    {
        Loaded b;
        b.model.SetEnabled(false);
        QCOMPARE(b.host.take(), (QStringList { "show:disabled", "arrow" }));
        b.model.PointerMove({ 0, 0, 5, 5 });
        b.model.Press({ 1, 0, 5, 5 });
        b.model.Release({ 1, 0, 5, 5 });
        b.model.ClickStep();
        b.model.DoubleClick();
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
        b.model.PointerMove({ 0, 0, 5, 5 });
        QCOMPARE(b.model.ShownHandle(), qint64(4));
        QCOMPARE(b.host.log.last(), QStringLiteral("arrow"));
    }

    // When the host goes away in a handler, the step stops there.
    void hostGoneStopsTheStep()
    {
        Loaded b;
        b.host.aliveAfterRaise = false;
        b.model.DoubleClick();
        QCOMPARE(b.host.take(), (QStringList { "tip:destroy", "show:pressed", "MouseDown(1,1,1,1)" }));
        b.model.PointerMove({ 0, 0, 5, 5 });
        QCOMPARE(b.host.take(), QStringList { "MouseMove" });
    }

    void emptySlotShowsNothingAndSameHandleNoReload()
    {
        Recorder host;
        PicbtnModel model(&host);
        model.Create();
        model.FinishLoad();
        QCOMPARE(model.ShownHandle(), qint64(0));
        QVERIFY(!host.log.join(' ').contains("show:"));
        model.SetPicture(Face::Normal, 7);
        model.SetPicture(Face::HLight, 7);
        host.take();
        model.SetFitSize(10, 10);
        model.PointerMove({ 0, 0, 1, 1 });
        QVERIFY(!host.log.join(' ').contains("show:"));
        QVERIFY(model.MousePosnONOUT());
        model.RequestFace(Face::Disabled);
        QVERIFY(model.MousePosnONOUT()); // the disabled face leaves the flag as it was
    }

    void keyReleaseShowsArmedTip()
    {
        Loaded b;
        b.model.KeyRelease();
        QCOMPARE(b.host.take(), QStringList());
        b.model.SetToolTip(QStringLiteral("Tip"));
        b.host.take();
        b.model.KeyRelease();
        QCOMPARE(b.host.take(), QStringList { "tip:show" });
    }
};

PELLARO_TEST_MAIN(TestPicbtnModel)
#include "test_picbtn_model.moc"
