// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen and kiosk: the scale for common screens, the frame hosted scaled and centred with
// the pointer and the keyboard reaching the right buttons, dialogs centred on the scaled frame
// and modal, the surround in the background's colour, F11 back to the window, and a kiosk that
// a child cannot leave.

#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QTimer>

#include "content/Pictures.h"
#include "content/SoundNesting.h"
#include "content/Sounds.h"
#include "controls/frmTOOLTIP.h"
#include "controls/picbtn.h"
#include "core/ChildForm.h"
#include "core/LinkOpener.h"
#include "core/Navigator.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "dialogs/frmMSGCRECT.h"
#include "lessons/alphabet/frmLESSALPH.h"
#include "shell/FullScreenHost.h"
#include "shell/RunOptions.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

const QSize kScreen(1920, 1080);

// Calls `seen` when a press of `key` reaches the program.
class KeyWatch : public QObject {
public:
    KeyWatch(int key, std::function<void()> seen) : m_key(key), m_seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == m_key)
            m_seen();
        return false;
    }

private:
    int m_key;
    std::function<void()> m_seen;
};

// A left click on the middle of `control` as the pointer gives it on the full-screen view.
void clickThroughHost(QWidget* control)
{
    FullScreenHost* host = FullScreenHost::instance();
    QVERIFY(host);
    const QPoint global = control->mapToGlobal(control->rect().center());
    QTest::mouseClick(host->viewport(), Qt::LeftButton, {}, host->viewport()->mapFromGlobal(global));
}

QList<QDialog*> openDialogs()
{
    QList<QDialog*> dialogs;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            dialogs << d;
    return dialogs;
}

// Records the links handed to the system instead of opening them.
class RecordingLinkOpener : public LinkOpener {
public:
    explicit RecordingLinkOpener(QStringList* handed) : m_handed(handed) { }
    void open(const QString& target, const QString&) override { *m_handed << target; }

private:
    QStringList* m_handed;
};

} // namespace

class TestFullScreen : public FrameTest {
    Q_OBJECT
public:
    TestFullScreen() : FrameTest(true) { }

private:
    FullScreenHost* enter()
    {
        FullScreenHost::toggle(m_frame);
        FullScreenHost* host = FullScreenHost::instance();
        if (host) {
            host->setGeometry(QRect(QPoint(0, 0), kScreen)); // as large as the platform lets it be
            QCoreApplication::processEvents();
        }
        return host;
    }
    ChildForm* form() const { return m_frame->currentForm(); }
    picbtn* button(const QString& name) const { return findControl<picbtn>(form(), name); }

private slots:
    void initTestCase() { initialiseSharedState(); }
    void cleanup()
    {
        FrameTest::cleanup();
        QVERIFY(!FullScreenHost::instance());
    }

    void scaleForCommonScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::newRow("1366x768") << QSize(1366, 768) << 768 / 560.0;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1080 / 560.0;
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 1440 / 560.0;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 2160 / 560.0;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 1024 / 560.0;
        QTest::newRow("1024x1024, width decides") << QSize(1024, 1024) << 1024 / 670.0;
        QTest::newRow("1024x768") << QSize(1024, 768) << 768 / 560.0;
        QTest::newRow("800x600") << QSize(800, 600) << 600 / 560.0;
        QTest::newRow("the design itself") << QSize(670, 560) << 1.0;
        QTest::newRow("portrait 1080x1920") << QSize(1080, 1920) << 1080 / 670.0;
        QTest::newRow("smaller than the design") << QSize(640, 480) << 480 / 560.0;
        QTest::newRow("no screen") << QSize(0, 0) << 1.0;
    }
    void scaleForCommonScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QCOMPARE(FullScreenHost::scaleFor(screen, QSize(670, 560)), scale);
        if (!screen.isEmpty())
            QVERIFY(670 * scale <= screen.width() + 1e-9 && 560 * scale <= screen.height() + 1e-9);
    }

    // The frame is drawn scaled and centred; pointer and keys reach its buttons there.
    void theFrameIsHostedScaled()
    {
        FullScreenHost* host = enter();
        QVERIFY(host);
        const QSize area = host->viewport()->size();
        const qreal scale = FullScreenHost::scaleFor(area, QSize(670, 560));
        QVERIFY(scale > 1);
        QCOMPARE(host->scaleFactor(), scale);
        QVERIFY(m_frame->graphicsProxyWidget());
        QCOMPARE(host->frameOrigin(),
            QPointF(std::floor((area.width() - 670 * scale) / 2), std::floor((area.height() - 560 * scale) / 2)));
        QCOMPARE(frmTOOLTIP::scaleFactor(), scale);
        picbtn* about = button("btnpABOUT");
        const int drawnWidth = about->mapToGlobal(QPoint(about->width(), 0)).x() - about->mapToGlobal(QPoint(0, 0)).x();
        QVERIFY(qAbs(drawnWidth - about->width() * scale) <= 1);

        key(Qt::Key_Tab);
        QCOMPARE(form()->focusWidget(), button("btnpALPHABET")->faceWidget());
        clickThroughHost(button("btnpALPHABET"));
        QCOMPARE(form()->objectName(), QString("frmLESSALPH"));
        QCOMPARE(m_sound->played.mid(0, 2), (QStringList { "LETTERS/A", "WORDS/AIRPLANE" }));
        clickThroughHost(button("btnpLETTERS(1)"));
        QCOMPARE(m_sound->played.value(2), QString("LETTERS/B"));
    }

    // The surround is the colour of the form's background; the frame's own pixels are untouched.
    void surroundInTheBackgroundsColour()
    {
        FullScreenHost* host = enter();
        const QColor surround = host->surroundColour();
        QVERIFY2(surround.red() > 230 && surround.green() > 220 && surround.blue() > 190, qPrintable(surround.name()));
        const QImage shown = host->viewport()->grab().toImage();
        const QRectF frame(host->frameOrigin(), QSizeF(670, 560) * host->scaleFactor());
        QPoint outside(shown.width() - 2, shown.height() - 2);
        QVERIFY(!frame.contains(outside));
        QCOMPARE(shown.pixelColor(outside), surround);
    }

    // A dialog opens inside the scaled frame, centred on it, and takes all input until it closes.
    void dialogsAreCentredAndModal()
    {
        FullScreenHost* host = enter();
        QString seen;
        QTimer::singleShot(50, this, [&] {
            const QList<QDialog*> dialogs = openDialogs();
            if (dialogs.size() != 1)
                return;
            QDialog* about = dialogs.first();
            QGraphicsProxyWidget* proxy = about->graphicsProxyWidget();
            seen = about->objectName();
            if (!proxy)
                return;
            const QPointF centre = proxy->pos() + QPointF(proxy->size().width(), proxy->size().height()) / 2;
            if ((centre - QPointF(335, 280)).manhattanLength() > 1)
                seen += QStringLiteral(" off centre");
            // A click on the menu behind the dialog goes nowhere.
            clickThroughHost(button("btnpLANGUAGE"));
            if (openDialogs().size() != 1)
                seen += QStringLiteral(" not modal");
            QTest::keyClick(host->viewport(), Qt::Key_Escape);
        });
        clickThroughHost(button("btnpABOUT"));
        QCOMPARE(seen, QString("frmABOUTPELLARO"));
        QVERIFY(openDialogs().isEmpty());
        QCOMPARE(form()->objectName(), QString("frmMAINMENU"));
    }

    // The About box's links work in full screen as in the window; in kiosk mode they are plain
    // text showing the addresses, and a click on them hands nothing to the system.
    void aboutLinks_data()
    {
        QTest::addColumn<bool>("kiosk");
        QTest::newRow("full screen") << false;
        QTest::newRow("kiosk") << true;
    }
    void aboutLinks()
    {
        QFETCH(bool, kiosk);
        if (kiosk) {
            currentRunOptions().kiosk = true;
            restartFrame();
        } else {
            enter();
        }
        QVERIFY(FullScreenHost::instance());
        QStringList handed;
        SettingsStore->setLinkOpener(std::make_unique<RecordingLinkOpener>(&handed));
        QStringList texts;
        QTimer::singleShot(50, this, [&] {
            const QList<QDialog*> dialogs = openDialogs();
            if (dialogs.size() != 1)
                return;
            for (const char* name : { "Label1", "lblEMAIL" }) {
                auto* link = findControl<QLabel>(dialogs.first(), name);
                texts << link->text();
                clickThroughHost(link);
            }
            QTest::keyClick(FullScreenHost::instance()->viewport(), Qt::Key_Escape);
        });
        clickThroughHost(button("btnpABOUT"));
        SettingsStore->setLinkOpener(nullptr);
        if (kiosk) {
            QCOMPARE(texts, (QStringList { PELLARO_WEB_HOST "/pellaro/", PELLARO_SUPPORT_MAIL }));
            QCOMPARE(handed, QStringList());
        } else {
            QCOMPARE(texts, (QStringList { "View Website", "Email Quorvel Software Support" }));
            QCOMPARE(handed, (QStringList { PELLARO_WEB_HOST "/pellaro/", "mailto:" PELLARO_SUPPORT_MAIL }));
        }
    }

    // Full screen too, a feedback dialog opened by a click takes Enter at once: the key that
    // reaches the full-screen window presses its OK button.
    void dialogTakesEnterAtOnce()
    {
        FullScreenHost* host = enter();
        QVERIFY(host);
        auto* dialog = new frmMSGCRECT();
        QPointer<QDialog> guard(dialog);
        QString focused;
        bool closedByEnter = false;
        QTimer::singleShot(50, this, [&] {
            if (!guard)
                return;
            QWidget* focus = guard->focusWidget();
            focused = focus && focus->parentWidget() ? focus->parentWidget()->objectName() : QString("none");
            QTest::keyClick(host->viewport(), Qt::Key_Return);
            closedByEnter = !guard || !guard->isVisible();
        });
        QTimer::singleShot(20000, this, [guard] { // a way out, should Enter not reach it
            if (guard)
                guard->reject();
        });
        const int result = dialog->exec();
        QCOMPARE(focused, QString("btnpOK"));
        QVERIFY(closedByEnter);
        QCOMPARE(result, int(QDialog::Accepted));
    }

    // The tooltip's text is drawn at the frame's scale: its letters as tall as the scaled
    // captions around it. What is measured is the text drawn in the tip window.
    void tooltipTextIsScaled()
    {
        const auto inkHeight = [](const QString& text) {
            frmTOOLTIP::SetText(text);
            frmTOOLTIP* tip = frmTOOLTIP::instance();
            const QImage shown = tip->grab().toImage();
            int top = shown.height(), bottom = -1;
            const QColor paper = shown.pixelColor(shown.width() / 2, 1);
            for (int y = 2; y < shown.height() - 2; ++y)
                for (int x = 2; x < shown.width() - 2; ++x)
                    if (qAbs(qGray(shown.pixel(x, y)) - qGray(paper.rgb())) > 80) {
                        top = qMin(top, y);
                        bottom = qMax(bottom, y);
                    }
            frmTOOLTIP::DestroyTip();
            return bottom - top + 1;
        };
        frmTOOLTIP::CreateTip(button("btnpABOUT"));
        const int windowed = inkHeight("Help Thy");
        FullScreenHost* host = enter();
        QVERIFY(host);
        frmTOOLTIP::CreateTip(button("btnpABOUT"));
        const int fullScreen = inkHeight("Help Thy");
        QVERIFY2(windowed > 4 && qAbs(fullScreen - windowed * host->scaleFactor()) <= 2 + 0.15 * windowed * host->scaleFactor(),
            qPrintable(QString("%1 x %2 vs %3").arg(windowed).arg(host->scaleFactor()).arg(fullScreen)));
    }

    // A photo that a dialog stretches is drawn from the photo's full resolution at the drawn
    // size, not from the copy the label made at its own size.
    void photosFromTheirFullResolution()
    {
        FullScreenHost* host = enter();
        auto* dialog = new frmMSGCRECT();
        QLabel* const dialogPhoto = findControl<QLabel>(dialog, "imgPICTURE");
        WordPictureLoad(dialogPhoto, QStringLiteral("Apple"));
        double toSharp = -1;
        double toBlurred = -1;
        QTimer::singleShot(50, this, [&] {
            QLabel* photo = dialogPhoto;
            const QRect inner = photo->contentsRect();
            const QPoint topLeft = host->viewport()->mapFromGlobal(photo->mapToGlobal(inner.topLeft()));
            const QPoint bottomRight =
                host->viewport()->mapFromGlobal(photo->mapToGlobal(inner.bottomRight() + QPoint(1, 1)));
            const QRect drawn(topLeft, bottomRight - QPoint(1, 1));
            const QImage shown = host->viewport()->grab().toImage().copy(drawn.adjusted(2, 2, -2, -2));
            const QImage full = photoOf("Apple");
            const QImage sharp = full.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .copy(QRect(2, 2, drawn.width() - 4, drawn.height() - 4));
            const QImage blurred = full.scaled(inner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       .copy(QRect(2, 2, drawn.width() - 4, drawn.height() - 4));
            const auto distance = [&shown](const QImage& other) {
                double sum = 0;
                const int w = qMin(shown.width(), other.width());
                const int h = qMin(shown.height(), other.height());
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        sum += qAbs(qGray(shown.pixel(x, y)) - qGray(other.pixel(x, y)));
                return sum / qMax(1, w * h);
            };
            toSharp = distance(sharp);
            toBlurred = distance(blurred);
            dialog->accept();
        });
        dialog->exec();
        QVERIFY2(toSharp >= 0 && toSharp < toBlurred, qPrintable(QString("%1 vs %2").arg(toSharp).arg(toBlurred)));
    }

    // A press whose widget is gone by the time the button comes up (its form was closed and
    // deleted in between, as Escape or a sound's event run can do): the release is survivable and
    // the next click works.
    void releaseAfterThePressedWidgetIsGone()
    {
        FullScreenHost* host = enter();
        QVERIFY(host);
        clickThroughHost(button("btnpALPHABET"));
        QCOMPARE(form()->objectName(), QString("frmLESSALPH"));
        QPointer<QWidget> pressed = button("btnpLETTERS(1)")->faceWidget();
        const QPoint at = host->viewport()->mapFromGlobal(pressed->mapToGlobal(pressed->rect().center()));
        QTest::mousePress(host->viewport(), Qt::LeftButton, {}, at);
        m_frame->showForm(kMainMenuForm);
        QTRY_VERIFY(pressed.isNull());
        QTest::mouseRelease(host->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseMove(host->viewport(), at + QPoint(3, 3));
        QCOMPARE(form()->objectName(), QString("frmMAINMENU"));
        m_sound->played.clear();
        clickThroughHost(button("btnpALPHABET"));
        QCOMPARE(form()->objectName(), QString("frmLESSALPH"));
    }

    // F11 switches back to the designed window and in again, once the key's handler returned.
    void f11Switches()
    {
        FullScreenHost* host = enter();
        QVERIFY(host);
        QTest::keyClick(host->viewport(), Qt::Key_F11);
        QTRY_VERIFY(!FullScreenHost::instance());
        QVERIFY(!m_frame->graphicsProxyWidget());
        QVERIFY(m_frame->isWindow() && m_frame->isVisible());
        QCOMPARE(m_frame->size(), QSize(670, 560));
        QCOMPARE(frmTOOLTIP::scaleFactor(), 1.0);
        QTest::keyClick(form(), Qt::Key_F11);
        QTRY_VERIFY(FullScreenHost::instance());
        // Two presses before the switch took place take each other back.
        QTest::keyClick(FullScreenHost::instance()->viewport(), Qt::Key_F11);
        QTest::keyClick(FullScreenHost::instance()->viewport(), Qt::Key_F11);
        QTest::qWait(50);
        QVERIFY(FullScreenHost::instance());
    }

    // The keys that replace or close a window, pressed while the click on a letter is still being
    // delivered (through the full-screen view, or the window) and its sound lets events run: the
    // window under the click's handler is never deleted, and each key still takes effect.
    void windowKeysInsideASoundsEventRun_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (bool fullScreen : { true, false }) {
            const char* mode = fullScreen ? "full screen" : "window";
            QTest::newRow(qPrintable(QStringLiteral("F11, %1").arg(mode))) << fullScreen << int(Qt::Key_F11) << 0;
            QTest::newRow(qPrintable(QStringLiteral("Escape, %1").arg(mode)))
                << fullScreen << int(Qt::Key_Escape) << 0;
            QTest::newRow(qPrintable(QStringLiteral("letter C, %1").arg(mode))) << fullScreen << int(Qt::Key_C) << 0;
            QTest::newRow(qPrintable(QStringLiteral("Ctrl+M, %1").arg(mode)))
                << fullScreen << int(Qt::Key_M) << int(Qt::ControlModifier);
            QTest::newRow(qPrintable(QStringLiteral("Ctrl+Alt+Q, %1").arg(mode)))
                << fullScreen << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::AltModifier);
        }
    }
    void windowKeysInsideASoundsEventRun()
    {
        QFETCH(bool, fullScreen);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        if (fullScreen)
            QVERIFY(enter());
        showChildForm(frmLESSALPH::kFormId);
        QTRY_COMPARE(form()->objectName(), QString("frmLESSALPH"));
        m_sound->played.clear();
        QPointer<picbtn> letter = button("btnpLETTERS(1)");
        QWidget* keyTarget = fullScreen ? static_cast<QWidget*>(FullScreenHost::instance()->viewport()) : form();
        int depthAtKey = -1;
        KeyWatch watch(key, [&depthAtKey] { depthAtKey = soundNestingDepth(); });
        m_sound->duringPlay = [&](const QString& sound) {
            if (sound != QLatin1String("LETTERS/B") || depthAtKey >= 0)
                return;
            // Given while the letter is spoken: handled in the event run after it.
            const auto mods = Qt::KeyboardModifiers(modifiers);
            QCoreApplication::postEvent(keyTarget, new QKeyEvent(QEvent::KeyPress, key, mods));
            QCoreApplication::postEvent(keyTarget, new QKeyEvent(QEvent::KeyRelease, key, mods));
        };
        if (fullScreen)
            clickThroughHost(letter);
        else
            clickOn(letter);
        m_sound->duringPlay = nullptr;
        QVERIFY2(depthAtKey > 0, "the key was not handled inside the sound's event run");
        QVERIFY(m_sound->played.contains("LETTERS/B"));
        switch (key) {
        case Qt::Key_F11:
            QTRY_COMPARE(bool(FullScreenHost::instance()), !fullScreen);
            QTRY_VERIFY(m_frame->isVisible());
            break;
        case Qt::Key_Escape:
            QTRY_COMPARE(form()->objectName(), QString("frmMAINMENU"));
            QTRY_VERIFY(!letter); // the lesson is deleted once its handler has returned
            break;
        case Qt::Key_C:
            QVERIFY(m_sound->played.contains("LETTERS/C"));
            break;
        case Qt::Key_M:
            QVERIFY(soundsMuted());
            setSoundsMuted(false);
            break;
        case Qt::Key_Q:
            QCOMPARE(m_programEnds, 1);
            break;
        }
    }

    // Kiosk: full screen from the start, no Exit button, the close request and F11 ignored,
    // Escape on the menu does nothing; Ctrl+Alt+Q still quits.
    void kiosk()
    {
        currentRunOptions().kiosk = true;
        restartFrame();
        FullScreenHost* host = FullScreenHost::instance();
        QVERIFY(host);
        QVERIFY(!button("btnpCLOSEPROGRAM")->isVisibleTo(form()));
        QVERIFY(button("btnpABOUT")->isVisibleTo(form()));
        QVERIFY(!host->close());
        QTest::keyClick(host->viewport(), Qt::Key_F11);
        QTest::keyClick(host->viewport(), Qt::Key_Escape);
        QCOMPARE(FullScreenHost::instance(), host);
        QVERIFY(host->isVisible());
        QCOMPARE(m_programEnds, 0);
        QTest::keyClick(host->viewport(), Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_programEnds, 1);
    }

    // Without kiosk the window manager's close request ends the program, as the frame's does.
    void closeRequestEndsTheProgram()
    {
        FullScreenHost* host = enter();
        host->close();
        QCOMPARE(m_programEnds, 1);
    }

private:
    void key(int k) { QTest::keyClick(FullScreenHost::instance()->viewport(), Qt::Key(k)); }
};

PELLARO_TEST_MAIN(TestFullScreen)
#include "test_fullscreen.moc"
