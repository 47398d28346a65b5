// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// "Your turn" in the write-along lesson, through the widgets: the buttons, the trace surface in
// place of a view, the dot, the ink, accepted and rejected strokes, the end of a letter, leaving,
// and a paths resource that is missing or broken. With PELLARO_SCREENSHOT_DIR set, a letter half
// traced is saved there as tracing.png.

#include <QAccessible>
#include <QDir>
#include <QMovie>
#include <QVariantAnimation>

#include "TraceDriving.h"
#include "content/ResourceStore.h"
#include "controls/GifView.h"
#include "controls/picbtn.h"
#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/writealong/TraceView.h"
#include "lessons/writealong/frmLESSWRIT.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"

namespace {

bool near(QColor a, QColor b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// True when a pixel within `radius` of `at` has (about) the colour.
bool colourAround(const QImage& image, QPointF at, const QColor& colour, int radius = 2)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (image.rect().contains(p) && near(image.pixelColor(p), colour, 24))
                return true;
        }
    return false;
}

// The points of `line` at least `from` pixels from its start, every `step` points.
QList<QPointF> pointsAlong(const QList<QPointF>& line, double from, int step = 4)
{
    QList<QPointF> out;
    for (qsizetype i = 0; i < line.size(); i += step)
        if (QLineF(line.first(), line.at(i)).length() >= from)
            out << line.at(i);
    return out;
}

bool everyPointHas(const QImage& image, const QList<QPointF>& points, const QColor& colour)
{
    for (QPointF p : points)
        if (!colourAround(image, p, colour, 1))
            return false;
    return !points.isEmpty();
}

QList<QPointF> reversed(QList<QPointF> line)
{
    std::reverse(line.begin(), line.end());
    return line;
}

} // namespace

class TestTracing : public FrameTest {
    Q_OBJECT
private:
    frmLESSWRIT* open()
    {
        m_frame->showForm(frmLESSWRIT::kFormId);
        auto* form = qobject_cast<frmLESSWRIT*>(m_frame->currentForm());
        m_sound->played.clear();
        return form;
    }
    static picbtn* yourTurn(frmLESSWRIT* form, bool capital)
    {
        return findControl<picbtn>(form, capital ? "yourTurnCapital" : "yourTurnSmall");
    }
    static TraceView* surface(frmLESSWRIT* form, bool capital)
    {
        return capital ? form->capitalTrace() : form->smallTrace();
    }
    void chooseLetter(frmLESSWRIT* form, int index)
    {
        clickOn(findControl<picbtn>(form, QString("btnpLETTERS(%1)").arg(index)));
        m_sound->played.clear();
    }

private slots:
    void init()
    {
        useFreshConfig();
        initialiseSharedState();
        FrameTest::init();
    }

    void yourTurnStandsBesideEachPlayButton_data()
    {
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << "ENGLISH"
                                 << "Your turn";
        QTest::newRow("Korean") << "KOREAN"
                                << "직접 써 봐요";
    }
    void yourTurnStandsBesideEachPlayButton()
    {
        QFETCH(QString, help);
        QFETCH(QString, caption);
        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", help));
        frmLESSWRIT* form = open();
        for (const auto& [play, capital] : { std::pair { "btnpPicbtn5", true }, std::pair { "btnpPicbtn6", false } }) {
            picbtn* button = yourTurn(form, capital);
            picbtn* playButton = findControl<picbtn>(form, play);
            QVERIFY(button && playButton);
            QCOMPARE(button->CAPTION(), caption);
            QVERIFY(button->buttonEnabled());
            // The play button's face, narrower: the same ends, the same middle.
            const QImage face = asImage(button->PictureNormal());
            const QImage playFace = asImage(playButton->PictureNormal());
            QCOMPARE(face.height(), playFace.height());
            const int cap = face.height() / 2;
            QCOMPARE(face.copy(0, 0, cap, cap * 2), playFace.copy(0, 0, cap, cap * 2));
            QCOMPARE(
                face.copy(face.width() - cap, 0, cap, cap * 2), playFace.copy(playFace.width() - cap, 0, cap, cap * 2));
            QCOMPARE(face.pixelColor(face.width() / 2, cap), playFace.pixelColor(playFace.width() / 2, cap));
            QCOMPARE(button->size(), face.size());
            QCOMPARE(button->y(), playButton->y());
            QVERIFY(button->x() > playButton->geometry().right());
            // Both inside the view's frame.
            QWidget* frame = findControl<QWidget>(form, capital ? "shpShape2" : "shpShape4");
            QVERIFY(frame->geometry().contains(playButton->geometry()));
            QVERIFY(frame->geometry().contains(button->geometry()));
            QVERIFY(!surface(form, capital)->isVisible());
            // The caption keeps clear of the face's rounded ends: at least 8 pixels each side.
            auto* words = findControl<QLabel>(button, "lblWORDS");
            QVERIFY2(words->fontMetrics().horizontalAdvance(caption) <= button->width() - 16,
                qPrintable(QString::number(words->fontMetrics().horizontalAdvance(caption))));
        }
        // The tracing prompt fits on the form in this language too.
        clickOn(yourTurn(form, true));
        auto* prompt = findControl<QLabel>(form, "lblThisIsHowTheyAre");
        QCOMPARE(prompt->text(), InterfaceText(TextId::TracePrompt));
        QVERIFY(prompt->geometry().right() < form->width());
    }

    // The surface takes the view's place; the first stroke's numbered dot shows at its start,
    // and the ink follows the pointer while the button is held.
    void theSurfaceShowsTheDotAndTheInk_data()
    {
        QTest::addColumn<bool>("capital");
        QTest::newRow("capital view (its box takes no input)") << true;
        QTest::newRow("small view") << false;
    }
    void theSurfaceShowsTheDotAndTheInk()
    {
        QFETCH(bool, capital);
        frmLESSWRIT* form = open();
        GifView* view = capital ? form->capitalView() : form->smallView();
        TraceView* trace = surface(form, capital);
        clickOn(yourTurn(form, capital));
        QVERIFY(trace->isVisible());
        QVERIFY(!view->isVisible());
        QCOMPARE(trace->size(), QSize(165, 170));
        QCOMPARE(trace->mapTo(form, QPoint()), view->mapTo(form, view->contentsRect().topLeft()));
        QVERIFY(m_sound->played.isEmpty());

        const QList<StrokePath> strokes = strokesOf(capital ? 'A' : 'a');
        QCOMPARE(trace->model().strokes(), strokes);
        QImage shown = trace->grab().toImage();
        QVERIFY(colourAround(shown, strokes.first().first(), TraceView::kStartDot, 5));
        QVERIFY(!colourAround(shown, strokes.first().first(), TraceView::kPen, 8));

        const StrokePath& first = strokes.first();
        const QList<QPointF> half = first.mid(0, first.size() / 2);
        drawLine(trace, half, true);
        shown = trace->grab().toImage();
        QVERIFY(everyPointHas(shown, pointsAlong(half, 10), TraceView::kPen));
        if (QLineF(first.first(), first.last()).length() > 20)
            QVERIFY(!colourAround(shown, first.last(), TraceView::kPen, 3));
        QTest::mouseRelease(trace->window()->windowHandle(), Qt::LeftButton, {}, inWindow(trace, half.last()));
        QCOMPARE(trace->model().nextStroke(), 0); // half a stroke is not the stroke
        QVERIFY(m_sound->played.isEmpty());
    }

    // Every stroke traced along its path: each turns green and the next one's dot appears;
    // after the last, the letter is spoken, then WIN, then the star shows.
    void aWholeLetterEndsWithItsRecordingWinAndAStar_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<bool>("capital");
        QTest::newRow("A") << 0 << true;
        QTest::newRow("i, its dot last") << 8 << false;
        QTest::newRow("E, four strokes") << 4 << true;
    }
    void aWholeLetterEndsWithItsRecordingWinAndAStar()
    {
        QFETCH(int, letter);
        QFETCH(bool, capital);
        frmLESSWRIT* form = open();
        chooseLetter(form, letter);
        const QString name = form->model().CurrentLetter();
        TraceView* trace = surface(form, capital);
        clickOn(yourTurn(form, capital));
        const QList<StrokePath> strokes = strokesOf(capital ? name.at(0) : name.toLower().at(0));
        QVERIFY(strokes.size() >= 2);
        for (int k = 0; k < strokes.size(); ++k) {
            QCOMPARE(trace->model().nextStroke(), k);
            QVERIFY(colourAround(trace->grab().toImage(), strokes.at(k).first(), TraceView::kStartDot, 5));
            QVERIFY(m_sound->played.isEmpty());
            drawLine(trace, strokes.at(k));
            QCOMPARE(trace->tracedLines().size(), k + 1);
        }
        QVERIFY(trace->model().isFinished());
        QCOMPARE(m_sound->played, (QStringList { "LETTERS/" + name, "AUDIO/WIN" }));
        QVERIFY(trace->starShown());
        const QImage shown = trace->grab().toImage();
        for (const StrokePath& stroke : strokes)
            QVERIFY(colourAround(shown, stroke.at(stroke.size() / 2), TraceView::kTraced, 1));
        QVERIFY(colourAround(shown, QPointF(trace->width() - 20, 17), TraceView::kStar, 2));
        // Finished: further lines change nothing and say nothing.
        drawLine(trace, strokes.first());
        QCOMPARE(m_sound->played.size(), 2);
    }

    // A stroke drawn backwards, or the second stroke first, is not taken: it fades out, the
    // ghost of the stroke to draw and its start dot pulse, and the soft "POP" is heard once.
    void aRejectedStrokeFadesWithASoftSound_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("backwards") << true;
        QTest::newRow("the next stroke first") << false;
    }
    void aRejectedStrokeFadesWithASoftSound()
    {
        QFETCH(bool, backwards);
        frmLESSWRIT* form = open();
        chooseLetter(form, 4); // E
        TraceView* trace = surface(form, true);
        clickOn(yourTurn(form, true));
        const QList<StrokePath> strokes = strokesOf('E');
        const QList<QPointF> wrong = backwards ? reversed(strokes.at(0)) : strokes.at(1);
        drawLine(trace, wrong);
        QCOMPARE(trace->model().nextStroke(), 0);
        QVERIFY(trace->tracedLines().isEmpty());
        QVERIFY(trace->fading());
        QCOMPARE(m_sound->played, QStringList { "AUDIO/POP" });
        // Halfway through: the stroke to draw at the height of its pulse, the line half gone.
        auto* fade = trace->findChild<QVariantAnimation*>("fade");
        QVERIFY(fade);
        fade->pause();
        fade->setCurrentTime(TraceView::kFadeMs / 2);
        const QImage halfway = trace->grab().toImage();
        const QPointF middle = strokes.at(0).at(strokes.at(0).size() / 2);
        const QPointF drawn = wrong.at(wrong.size() / 3);
        if (!backwards)
            QVERIFY(colourAround(halfway, middle, TraceView::kPulse, 1));
        const QColor fading = halfway.pixelColor(drawn.toPoint());
        QVERIFY(fading.red() > fading.green() + 40 && !near(fading, TraceView::kPen, 24));
        // A green ring round the start dot, at its widest: where to start again.
        const QPointF start = strokes.at(0).first();
        const double ring = TraceView::kDotRadius + 2 + 7;
        int ringSeen = 0;
        for (QPointF d : { QPointF(ring, 0), QPointF(-ring, 0), QPointF(0, ring), QPointF(0, -ring) })
            ringSeen += colourAround(halfway, start + d, TraceView::kStartDot, 1) ? 1 : 0;
        QVERIFY2(ringSeen >= 2, qPrintable(QString::number(ringSeen)));
        fade->resume();
        QTRY_VERIFY_WITH_TIMEOUT(!trace->fading(), 5000);
        const QImage shown = trace->grab().toImage();
        QVERIFY(!everyPointHas(shown, pointsAlong(wrong, 10), TraceView::kPen));
        QVERIFY(colourAround(shown, strokes.at(0).first(), TraceView::kStartDot, 5));
        QCOMPARE(m_sound->played, QStringList { "AUDIO/POP" });
        // The right stroke is still taken afterwards.
        drawLine(trace, strokes.at(0));
        QCOMPARE(trace->model().nextStroke(), 1);
    }

    // The pen lifted halfway: the first half stays in ink, silently, and the second half,
    // started where the first stopped, completes the stroke.
    void aStrokeInTwoPieces()
    {
        frmLESSWRIT* form = open();
        TraceView* trace = surface(form, true);
        clickOn(yourTurn(form, true));
        const StrokePath stroke = strokesOf('A').first();
        const qsizetype half = stroke.size() / 2;
        drawLine(trace, QList<QPointF>(stroke.cbegin(), stroke.cbegin() + half + 1));
        QCOMPARE(trace->model().nextStroke(), 0);
        QVERIFY(!trace->fading());
        QVERIFY(m_sound->played.isEmpty());
        QVERIFY(colourAround(trace->grab().toImage(), stroke.at(half / 2), TraceView::kPen, 1));
        drawLine(trace, QList<QPointF> { stroke.at(half) + QPointF(4, 3) } + QList<QPointF>(stroke.cbegin() + half, stroke.cend()));
        QCOMPARE(trace->model().nextStroke(), 1);
        QCOMPARE(trace->tracedLines().size(), 1);
        QVERIFY(colourAround(trace->grab().toImage(), stroke.at(half / 2), TraceView::kTraced, 1));
    }

    // While the child traces, the prompt says how; the play button brings the designed prompt
    // back. Both in the interface language.
    void thePromptFollowsTracing()
    {
        frmLESSWRIT* form = open();
        const QString designed = labelText(form, "lblThisIsHowTheyAre");
        QCOMPARE(designed, InterfaceText(TextId::WriteAlongPrompt));
        clickOn(yourTurn(form, false));
        QCOMPARE(labelText(form, "lblThisIsHowTheyAre"),
            QString("Trace the letter: start at the green dot and follow the arrow"));
        clickOn(findControl<picbtn>(form, "btnpPicbtn6"));
        QCOMPARE(labelText(form, "lblThisIsHowTheyAre"), designed);
    }

    // Without a pointer: Enter on "Your turn" takes the focus to the surface, and each Enter
    // there draws the next stroke as the child watches; the last one finishes the letter as a
    // traced one does. A screen reader hears which stroke is next.
    void theKeyboardTracesInGuidedSteps()
    {
        frmLESSWRIT* form = open();
        TraceView* trace = surface(form, true);
        picbtn* turn = yourTurn(form, true);
        turn->faceWidget()->setFocus();
        QTest::keyClick(turn->faceWidget(), Qt::Key_Return);
        QVERIFY(trace->isVisible());
        QCOMPARE(form->focusWidget(), trace);
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(trace);
        QCOMPARE(named->role(), QAccessible::Canvas);
        QCOMPARE(named->text(QAccessible::Name), QString("Tracing area, stroke 1 of 3"));
        const int count = trace->model().strokeCount();
        for (int k = 0; k < count; ++k) {
            QTest::keyClick(trace, Qt::Key_Return);
            QVERIFY(trace->guiding());
            QTest::keyClick(trace, Qt::Key_Return); // while one is drawn, no second one starts
            QTRY_COMPARE_WITH_TIMEOUT(trace->model().nextStroke(), k + 1, 20000);
            QCOMPARE(trace->tracedLines().size(), k + 1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(trace->starShown(), 20000);
        QCOMPARE(m_sound->played, (QStringList { "LETTERS/A", "AUDIO/WIN" }));
    }

    // The two "Your turn" and the two play buttons are told apart by their letter form.
    void buttonsNamedByTheLetterForm()
    {
        frmLESSWRIT* form = open();
        const QList<QPair<QString, QString>> named { { "yourTurnCapital", "Your turn: capital letter" },
            { "yourTurnSmall", "Your turn: small letter" }, { "btnpPicbtn5", "Play the capital letter" },
            { "btnpPicbtn6", "Play the small letter" } };
        for (const auto& [name, text] : named)
            QCOMPARE(QAccessible::queryAccessibleInterface(findControl<picbtn>(form, name))->text(QAccessible::Name),
                text);
    }

    void thePlayButtonLeavesAndYourTurnStartsAgain()
    {
        frmLESSWRIT* form = open();
        TraceView* trace = surface(form, true);
        clickOn(yourTurn(form, true));
        drawLine(trace, strokesOf('A').first());
        QCOMPARE(trace->model().nextStroke(), 1);
        clickOn(findControl<picbtn>(form, "btnpPicbtn5"));
        QVERIFY(!trace->isVisible());
        QVERIFY(form->capitalView()->isVisible());
        QVERIFY(form->capitalView()->locationPath().endsWith("/Animations/A - Ucase.gif"));
        QVERIFY(form->capitalView()->movie());
        clickOn(yourTurn(form, true));
        QVERIFY(trace->isVisible());
        QCOMPARE(trace->model().nextStroke(), 0);
        QVERIFY(trace->tracedLines().isEmpty());
        QVERIFY(m_sound->played.isEmpty());
        QVERIFY(form->smallView()->isVisible()); // the other view is left alone
        QVERIFY(form->smallView()->locationPath().endsWith("/Animations/a lcase chr.gif"));
    }

    // Another letter chosen or the lesson closed while the finished letter is being spoken:
    // nothing of the old letter sounds afterwards, and no star.
    void leavingWhileTheLetterIsSpokenIsSilent_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("another letter") << "btnpLETTERS(1)" << QStringList { "LETTERS/A", "LETTERS/B" };
        QTest::newRow("Your turn again") << "yourTurnCapital" << QStringList { "LETTERS/A" };
        QTest::newRow("close") << "btnpEXIT" << QStringList { "LETTERS/A" };
    }
    void leavingWhileTheLetterIsSpokenIsSilent()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, heard);
        frmLESSWRIT* form = open();
        const QPointer<TraceView> trace = surface(form, true);
        clickOn(yourTurn(form, true));
        const QList<StrokePath> strokes = strokesOf('A');
        for (int k = 0; k + 1 < strokes.size(); ++k)
            drawLine(trace, strokes.at(k));
        QWidget* target = findControl<QWidget>(form, control);
        bool clicked = false;
        m_sound->duringPlay = [&](const QString&) {
            if (!std::exchange(clicked, true))
                clickControlLater(target);
        };
        drawLine(trace, strokes.last());
        m_sound->duringPlay = nullptr;
        QCOMPARE(m_sound->played, heard);
        QTest::qWait(50);
        QCOMPARE(m_sound->played, heard);
        QVERIFY(!trace || !trace->starShown());
    }

    void choosingAnotherLetterMidTraceLeavesTracing()
    {
        frmLESSWRIT* form = open();
        clickOn(yourTurn(form, true));
        clickOn(yourTurn(form, false));
        drawLine(form->capitalTrace(), strokesOf('A').first());
        const StrokePath bowl = strokesOf('a').first();
        drawLine(form->smallTrace(), bowl.mid(0, bowl.size() / 2)); // half a stroke: rejected
        clickOn(findControl<picbtn>(form, "btnpLETTERS(1)"));
        QCOMPARE(m_sound->played, QStringList { "LETTERS/B" });
        QVERIFY(!form->capitalTrace()->isVisible());
        QVERIFY(!form->smallTrace()->isVisible());
        QVERIFY(form->capitalView()->isVisible());
        QVERIFY(form->smallView()->locationPath().endsWith("/Animations/b lcase chr.gif"));
        clickOn(yourTurn(form, true));
        QCOMPARE(form->capitalTrace()->model().strokes(), strokesOf('B'));
        QCOMPARE(form->capitalTrace()->model().nextStroke(), 0);
    }

    // Without usable paths "Your turn" is disabled and does nothing; the lesson is otherwise
    // the same. A letter whose own entry is broken loses only its own button.
    void missingOrBrokenPaths_data()
    {
        QTest::addColumn<QByteArray>("paths");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("capitalA");
        QTest::addColumn<bool>("smallA");
        QTest::addColumn<bool>("capitalB");
        QByteArray noise;
        for (int i = 0; i < 5000; ++i)
            noise.append(char((i * 7919) % 251));
        QByteArray aBroken = ResourceStore::read("STROKES", "LETTERS").value();
        const qsizetype at = aBroken.indexOf("\"A\":[");
        QVERIFY(at >= 0);
        aBroken.insert(at + 5, "\"x\",");
        QTest::newRow("missing") << QByteArray() << true << false << false << false;
        QTest::newRow("random bytes") << noise << false << false << false << false;
        QTest::newRow("empty") << QByteArray("") << false << false << false << false;
        QTest::newRow("another version") << QByteArray(R"({"version":2,"width":165,"height":170,"letters":{}})")
                                         << false << false << false << false;
        QTest::newRow("only A's entry broken") << aBroken << false << false << true << true;
    }
    void missingOrBrokenPaths()
    {
        QFETCH(QByteArray, paths);
        QFETCH(bool, missing);
        QFETCH(bool, capitalA);
        QFETCH(bool, smallA);
        QFETCH(bool, capitalB);
        if (missing)
            ResourceStore::setOverride("STROKES", "LETTERS", std::nullopt);
        else
            ResourceStore::setOverride("STROKES", "LETTERS", paths);
        m_frame->showForm(frmLESSWRIT::kFormId);
        auto* form = qobject_cast<frmLESSWRIT*>(m_frame->currentForm());
        QVERIFY(form);
        QCOMPARE(m_sound->played, QStringList { "LETTERS/A" });
        QCOMPARE(yourTurn(form, true)->buttonEnabled(), capitalA);
        QCOMPARE(yourTurn(form, false)->buttonEnabled(), smallA);
        clickOn(yourTurn(form, true));
        QVERIFY(!form->capitalTrace()->isVisible());
        QVERIFY(form->capitalView()->isVisible());
        clickOn(findControl<picbtn>(form, "btnpPicbtn5"));
        QVERIFY(form->capitalView()->locationPath().endsWith("/Animations/A - Ucase.gif"));
        clickOn(findControl<picbtn>(form, "btnpLETTERS(1)"));
        QCOMPARE(m_sound->played, (QStringList { "LETTERS/A", "LETTERS/B" }));
        QCOMPARE(yourTurn(form, true)->buttonEnabled(), capitalB);
        QVERIFY(form->capitalView()->locationPath().endsWith("/Animations/B ucase chr.gif"));
    }

    // A letter half traced, for the README: the capital E with two of its four strokes done and
    // the third one's dot and arrow showing, beside the small e's picture; then finished.
    void screenshotOfALetterHalfTraced()
    {
        const QString dir = qEnvironmentVariable("PELLARO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("PELLARO_SCREENSHOT_DIR is not set");
        frmLESSWRIT* form = open();
        chooseLetter(form, 4);
        clickOn(yourTurn(form, true));
        const QList<StrokePath> strokes = strokesOf('E');
        drawLine(form->capitalTrace(), strokes.at(0));
        drawLine(form->capitalTrace(), strokes.at(1));
        QCOMPARE(form->capitalTrace()->model().nextStroke(), 2);
        QDir().mkpath(dir);
        QVERIFY(form->grab().save(dir + "/tracing.png"));
        // And finished, with its star, for review.
        drawLine(form->capitalTrace(), strokes.at(2));
        drawLine(form->capitalTrace(), strokes.at(3));
        QVERIFY(form->capitalTrace()->grab().save(dir + "/tracing-finished.png"));
    }
};

PELLARO_TEST_MAIN(TestTracing)
#include "test_tracing.moc"
