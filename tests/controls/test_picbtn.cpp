// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture button driven through a real window: faces, events and their order, hover
// tracking, the fit, the caption and the pointer shape.

#include "ButtonRig.h"
#include "content/Pictures.h"
#include "controls/frmTOOLTIP.h"
#include "core/HelpLanguages.h"
#include "language/Fonts.h"
#include "support/TestSupport.h"

#include <QLabel>

// Moves, presses and releases the pointer over a picbtn in a shown form, then compares the face on
// display and the logged events with what is expected. Each slot builds its own ButtonRig, whose
// constructor parks the pointer off the button and empties the log; take() empties it again, so a
// call without a check drops the events of the set-up steps. Faces are told apart by the cache key
// of their pixmap, and positions are given in the button's own pixels. The tooltip instance
// outlives a rig and is therefore removed before each slot.
class TestPicbtn : public QObject {
    Q_OBJECT
private slots:
    // savedPropertiesCaseBlind expects that no tooltip instance exists, which one left over from
    // an earlier slot would spoil.
    void init() { frmTOOLTIP::DestroyTip(); }

    void restHoverAndLeave()
    {
        ButtonRig rig;
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        QCOMPARE(rig.button->MousePosnONOUT(), false);
        rig.moveTo(10, 10);
        QCOMPARE(rig.face(), QStringLiteral("hlight"));
        // MouseOut is raised on moves inside as well, after MouseMove. The state in brackets is
        // read from MousePosnONOUT when the event arrives: True while the pointer is on the
        // button, False once it has left.
        QCOMPARE(rig.take(), (QStringList { "MouseMove", "MouseOut(True)" }));
        rig.moveTo(20, 12);
        QCOMPARE(rig.face(), QStringLiteral("hlight"));
        QCOMPARE(rig.take(), (QStringList { "MouseMove", "MouseOut(True)" }));
        rig.moveOff();
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        QCOMPARE(rig.take(), (QStringList { "MouseMove", "MouseOut(False)" }));
        QVERIFY(rig.button->model().TipArmed());
        // The pointer is already at this point, so no move is delivered and nothing may be logged.
        rig.moveOff();
        QVERIFY(rig.take().isEmpty());
    }

    // The last pixel column and row are inside; one further is outside.
    void edgesCountAsInside()
    {
        ButtonRig rig;
        const int w = rig.button->model().FaceWidthPx(), h = rig.button->model().FaceHeightPx();
        // The face is 140 x 39 pixels, and the model gives the last column and row, 139 and 38,
        // not the size. That is why w itself is still inside and w + 1 is outside.
        QCOMPARE(w, 139);
        QCOMPARE(h, 38);
        rig.moveTo(w, h);
        QCOMPARE(rig.face(), QStringLiteral("hlight"));
        rig.moveTo(0, 0);
        QCOMPARE(rig.face(), QStringLiteral("hlight"));
        rig.moveTo(w + 1, h);
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        QCOMPARE(rig.events.last(), QStringLiteral("MouseOut(False)"));
    }

    void clickLeavesNormalFaceWithPointerInside()
    {
        ButtonRig rig;
        rig.moveTo(10, 10);
        rig.take();
        rig.press(10, 10);
        QCOMPARE(rig.face(), QStringLiteral("pressed"));
        QVERIFY(rig.button->model().ButtonHeld());
        rig.release(10, 10);
        // A completed click resets both the face and the hover flag although the pointer has not
        // left, so neither tells where the pointer is until the next move.
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        QCOMPARE(rig.button->MousePosnONOUT(), false);
        QCOMPARE(rig.take(), (QStringList { "MouseDown(1,0,10,10)", "MouseUp(1,0,10,10)", "Click" }));
        // The next move inside brings the highlight back, but not the tooltip.
        rig.moveTo(11, 10);
        QCOMPARE(rig.face(), QStringLiteral("hlight"));
        QCOMPARE(rig.take(), (QStringList { "MouseMove", "MouseOut(True)" }));
        QVERIFY(!rig.button->model().TipArmed());
    }

    void rightPressKeepsTracking()
    {
        ButtonRig rig;
        rig.moveTo(10, 10);
        rig.take();
        rig.press(10, 10, Qt::RightButton);
        // A right press takes the highlight away without showing the pressed face or counting as
        // held, so hover tracking goes on and the next move brings the highlight back.
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        QVERIFY(!rig.button->model().ButtonHeld());
        QCOMPARE(rig.take(), (QStringList { "MouseDown(2,0,10,10)" }));
        rig.moveTo(12, 10);
        QCOMPARE(rig.face(), QStringLiteral("hlight"));
        QCOMPARE(rig.take(), (QStringList { "MouseMove", "MouseOut(True)" }));
        rig.release(12, 10, Qt::RightButton);
        QCOMPARE(rig.face(), QStringLiteral("hlight"));
        // The first number is the button, 1 for left and 2 for right. Releasing the right one
        // raises no Click.
        QCOMPARE(rig.take(), (QStringList { "MouseUp(2,0,12,10)" }));
    }

    void dragOutAndBackWithoutMouseOut()
    {
        ButtonRig rig;
        rig.moveTo(10, 10);
        rig.press(10, 10);
        rig.take();
        // While the left button is held, the window keeps sending moves to the button, even from
        // outside its 140 pixels. The face follows the pointer, pressed inside and normal outside,
        // but no MouseOut is raised.
        rig.moveTo(200, 10);
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        rig.moveTo(-30, -30);
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        rig.moveTo(30, 20);
        QCOMPARE(rig.face(), QStringLiteral("pressed"));
        QCOMPARE(rig.take(), (QStringList { "MouseMove", "MouseMove", "MouseMove" }));
        rig.moveTo(200, 10);
        rig.release(200, 10);
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        const QStringList after = rig.take();
        QVERIFY2(!after.contains("Click"), qPrintable(after.join(' ')));
        // The move to the outside comes first in the log, so the release is at index 1. With
        // value() a shorter list gives an empty string and a failed comparison instead of an
        // access past the end.
        QCOMPARE(after.value(1), QStringLiteral("MouseUp(1,0,200,10)"));
    }

    void doubleClickOrder()
    {
        ButtonRig rig;
        rig.moveTo(10, 10);
        rig.take();
        // Sends press, release, double click and release. The second press is logged as
        // MouseDown(1,1,1,1), with 1,1 in place of the pointer's 10,10, and DblClick takes the
        // place of a second Click.
        QTest::mouseDClick(rig.window(), Qt::LeftButton, {}, rig.at(10, 10));
        QCOMPARE(rig.take(),
            (QStringList { "MouseDown(1,0,10,10)", "MouseUp(1,0,10,10)", "Click", "MouseDown(1,1,1,1)", "DblClick",
                "MouseUp(1,0,10,10)" }));
        QCOMPARE(rig.face(), QStringLiteral("normal"));
    }

    void disabledShowsDisabledFaceAndRaisesNothing()
    {
        ButtonRig rig;
        rig.button->setButtonEnabled(false);
        QCOMPARE(rig.face(), QStringLiteral("disabled"));
        rig.moveTo(10, 10);
        rig.press(10, 10);
        rig.release(10, 10);
        QTest::mouseDClick(rig.window(), Qt::LeftButton, {}, rig.at(10, 10));
        rig.moveOff();
        QCOMPARE(rig.take(), QStringList());
        QCOMPARE(rig.face(), QStringLiteral("disabled"));
        // The pointer shape is set on the child picImage1, so it has to be asked for there: an
        // arrow while disabled, and the bitmap with its hot spot at 6,0 once enabled again.
        QCOMPARE(rig.button->findChild<QWidget*>("picImage1")->cursor().shape(), Qt::ArrowCursor);
        rig.button->setButtonEnabled(true);
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        QCOMPARE(rig.button->findChild<QWidget*>("picImage1")->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(rig.button->findChild<QWidget*>("picImage1")->cursor().hotSpot(), QPoint(6, 0));
    }

    void neverGivenFacesShowEmptyAndKeepLayoutSize()
    {
        // Without faces there is nothing to fit to, so the 74 x 22 layout size stays, while hover
        // tracking and its events work as usual.
        ButtonRig rig(false);
        QCOMPARE(rig.face(), QStringLiteral("empty"));
        QCOMPARE(rig.button->size(), QSize(74, 22));
        rig.moveTo(10, 10);
        QCOMPARE(rig.face(), QStringLiteral("empty"));
        QCOMPARE(rig.take(), (QStringList { "MouseMove", "MouseOut(True)" }));
    }

    // The layout size is replaced by the face's at the first fit, and follows later faces.
    void fitTakesTheFaceSize()
    {
        ButtonRig rig;
        QCOMPARE(rig.button->size(), QSize(140, 39));
        QCOMPARE(rig.button->pos(), QPoint(100, 100));
        // A size set from outside does not last: the button goes back to the size of its face,
        // here 140 x 39.
        rig.button->resize(300, 300);
        QCOMPARE(rig.button->size(), QSize(140, 39));
        rig.button->SetPictureNormal(solidFace(Qt::green, QSize(41, 41)));
        QCOMPARE(rig.button->size(), QSize(41, 41));
        QCOMPARE(rig.button->model().FaceWidthPx(), 40);
        // The border adds one pixel on each side, 41 + 2 = 43, while FaceWidthPx stays at 40
        // because it measures the face without the border.
        rig.button->SetBorderStyle(1);
        QCOMPARE(rig.button->size(), QSize(43, 43));
        QCOMPARE(rig.button->model().FaceWidthPx(), 40);
    }

    // Equal pictures in two slots are the same face: no change, but the flag still follows.
    void faceRequestComparesHandles()
    {
        ButtonRig rig;
        // A copy of a pixmap keeps its cache key, so both slots now hold the same face. Another
        // pixmap filled with the same colour would have a key of its own.
        rig.button->SetPictureHLight(rig.normal);
        rig.moveTo(10, 10);
        QCOMPARE(rig.face(), QStringLiteral("normal"));
        QCOMPARE(rig.button->MousePosnONOUT(), true);
    }

    void caption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("ampersand") << QStringLiteral("Rock & Roll");
        QTest::newRow("hangul") << QStringLiteral("닫기");
        QTest::newRow("plain") << QStringLiteral("Close");
    }
    void caption()
    {
        QFETCH(QString, caption);
        // Korean captions only ever arrive with the Korean texts, which register the Korean font.
        registerLanguageFont(*findHelpLanguage(QStringLiteral("KOREAN")));
        ButtonRig rig;
        rig.button->SetCAPTION(caption);
        QCOMPARE(rig.button->CAPTION(), caption);
        auto* label = rig.button->findChild<QLabel*>("lblWORDS");
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        // Plain text keeps the label from reading a caption as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0xC0, 0, 0));
        QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
        // Looks at one UTF-16 unit at a time, which is enough for these captions as none of their
        // characters needs a surrogate pair. Blanks are let through without a glyph.
        for (const QChar c : caption)
            QVERIFY2(QFontMetrics(label->font()).inFontUcs4(c.unicode()) || c == ' ', qPrintable(caption));
        // Integer division gives (2100 - 3) / 16 = 131 pixels of width. The label therefore covers
        // columns 3 to 133 and rows 9 to 30, which are the bounds of the pixel search below.
        QCOMPARE(label->geometry(), QRect(3, 9, (140 * 15 - 3) / 16, 22));
        // The rendered caption has dark-red pixels: it is really drawn.
        const QImage shot = rig.button->grab().toImage();
        bool red = false;
        for (int y = 9; y < 31 && !red; ++y)
            for (int x = 3; x < 134 && !red; ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The caption colour has a red value of 192. The looser limits also accept pixels
                // that smoothing has mixed a little with the blue face.
                red = c.red() > 150 && c.green() < 60 && c.blue() < 60;
            }
        QVERIFY(red);
        // The caption takes no pointer input: a click on it is a click on the button.
        rig.moveTo(70, 15);
        rig.press(70, 15);
        rig.release(70, 15);
        QVERIFY(rig.events.contains("Click"));
    }

    // The caption is as large as its room allows, up to the designed size, and is fitted again
    // for a face of another size and for a font set on it from outside.
    void captionFitsItsRoom()
    {
        ButtonRig rig;
        auto* label = rig.button->findChild<QLabel*>("lblWORDS");
        QVERIFY(label);
        const auto fits = [label] {
            return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
        };
        rig.button->SetCAPTION(QStringLiteral("Next pictures"));
        const qreal wide = label->font().pointSizeF();
        QVERIFY(fits());
        rig.button->SetPictureNormal(solidFace(Qt::green, QSize(70, 39)));
        const qreal narrow = label->font().pointSizeF();
        QVERIFY(fits());
        QVERIFY(narrow < wide);
        // A new picture of the same width must give the same size again, so fitting twice does not
        // shrink the caption further.
        rig.button->SetPictureNormal(solidFace(Qt::red, QSize(70, 39)));
        QCOMPARE(label->font().pointSizeF(), narrow);
        // A font set from outside lasts until the next fit, which replaces its 30 points with the
        // size that suits the room.
        QFont large = label->font();
        large.setPointSizeF(30);
        label->setFont(large);
        rig.button->SetPictureNormal(solidFace(Qt::blue, QSize(70, 39)));
        QCOMPARE(label->font().pointSizeF(), narrow);
        // Back on the wide face the caption returns to its first size, so a fit has to start from
        // the designed size and not from the one in use.
        rig.button->SetPictureNormal(solidFace(Qt::green, QSize(140, 39)));
        QCOMPARE(label->font().pointSizeF(), wide);
    }

    // A caption that must shrink gets the largest half-point size whose text fits the room less
    // its margins, as stepping down from the designed size one half point at a time finds it;
    // one that fits keeps the designed size, and one that fits at no size gets the smallest.
    void shrunkCaptionIsTheLargestThatFits_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("faceWidth");
        QTest::newRow("fits") << QStringLiteral("Close") << 140;
        QTest::newRow("a little long") << QStringLiteral("Next pictures please") << 140;
        QTest::newRow("narrow face") << QStringLiteral("Next pictures") << 70;
        QTest::newRow("much too long") << QStringLiteral("Play the animation of the letter once more") << 140;
        QTest::newRow("fits at no size") << QStringLiteral("Play the animation of the letter once more") << 41;
    }

    void shrunkCaptionIsTheLargestThatFits()
    {
        QFETCH(QString, caption);
        QFETCH(int, faceWidth);
        ButtonRig rig;
        auto* label = rig.button->findChild<QLabel*>("lblWORDS");
        QVERIFY(label);
        rig.button->SetPictureNormal(solidFace(Qt::green, QSize(faceWidth, 39)));
        // The caption is set after the face, and the room is read after both, since a new face
        // changes the button's size and with it the label's.
        rig.button->SetCAPTION(caption);
        const QRect room = label->contentsRect();
        // Changes the size on a copy of the label's font, so measuring keeps the family and leaves
        // the label untouched.
        const auto widthAt = [&](qreal points) {
            QFont font = label->font();
            font.setPointSizeF(points);
            return QFontMetrics(font).horizontalAdvance(caption);
        };
        qreal expected = 12;
        // At 12 points the text may fill the whole room, but a smaller size must leave 10 pixels
        // free. In a room of 131 pixels, a text 125 wide is kept at 12 points, while at 11.5 it
        // would be too wide and the search would go on. The loop stops at 8 without measuring it,
        // so 8 is the result when nothing fits.
        if (widthAt(12) > room.width())
            for (expected = 11.5; expected > 8 && widthAt(expected) > room.width() - 10; expected -= 0.5) { }
        QCOMPARE(label->font().pointSizeF(), expected);
        QCOMPARE(label->text(), caption);
    }

    void savedPropertiesCaseBlind()
    {
        ButtonRig rig(false);
        const QPixmap n = solidFace(Qt::blue, QSize(41, 41)), h = solidFace(Qt::yellow, QSize(41, 41));
        // The keys differ in case from the property names and must still be matched. Enabled and
        // the border style are given values other than their defaults, so a property that was not
        // read would show.
        rig.button->readProperties({ { "picturenormal", n }, { "PictureHLight", h }, { "enabled", false },
            { "borderstyle", 0 }, { "tooltip", "Hello" } });
        QCOMPARE(rig.button->PictureNormal().cacheKey(), n.cacheKey());
        QCOMPARE(rig.button->PictureHLight().cacheKey(), h.cacheKey());
        QVERIFY(!rig.button->buttonEnabled());
        QCOMPARE(rig.button->BorderStyle(), qint16(0));
        QCOMPARE(rig.button->ToolTip(), QStringLiteral("Hello"));
        QVERIFY(!frmTOOLTIP::instance()); // stored only, the tooltip is not attached
        QVERIFY(!rig.button->model().ButtonHeld());
        const QVariantMap written = rig.button->writeProperties();
        // A QVariantMap compares its keys with case, so the spelling here is the exact one that
        // writeProperties uses.
        QCOMPARE(written.value("ENABLED").toBool(), false);
        QCOMPARE(written.value("ToolTip").toString(), QStringLiteral("Hello"));
        QVERIFY(!written.contains("CAPTION"));

        ButtonRig defaults(false);
        // An empty map stands for a button saved with no properties: it comes up enabled and with
        // border style 1.
        defaults.button->readProperties({});
        QVERIFY(defaults.button->buttonEnabled());
        QCOMPARE(defaults.button->BorderStyle(), qint16(1));
    }

    // A Click handler that closes the form (deleting the button later) must not trip the button.
    void handlerDeletingTheButton()
    {
        ButtonRig rig;
        // Deletes the button at once, in the middle of its own MouseUp signal and before the Click
        // that normally follows. Code running after the signal must therefore notice that the
        // object is gone before it touches a member.
        QObject::connect(rig.button, &picbtn::MouseUp, rig.button, [&] {
            delete rig.button;
            // The rig keeps a plain pointer, so it is cleared here for the check at the end;
            // helpers such as moveTo and face use that pointer and must not be called after this.
            rig.button = nullptr;
        });
        rig.moveTo(10, 10);
        rig.press(10, 10);
        rig.release(10, 10);
        QVERIFY(!rig.button);
    }
};

PELLARO_TEST_MAIN(TestPicbtn)
#include "test_picbtn.moc"
