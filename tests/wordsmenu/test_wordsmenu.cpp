// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The words menu inside the main frame: its opening, the subject name shown while the pointer
// is over a subject, the choice on the release of any mouse button, and Close.

#include <QLabel>

#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "lessons/wordsmenu/frmLESSWRDM.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestSupport.h"

namespace {

const char* const kTags[] = { "Animals", "Colors", "Fruit", "General", "Musical", "Vegetables", "Transport", "Sports",
    "Natural", "Pets" };
const TextId kNames[] = { TextId::Animals, TextId::Colors, TextId::Fruits, TextId::GeneralItems,
    TextId::MusicalInstruments, TextId::Vegetables, TextId::Transports, TextId::Sports, TextId::NaturalEvents,
    TextId::Pets };

// Notes every form the frame shows, in order.
class ShownForms : public QObject {
public:
    explicit ShownForms(QWidget* frame) : m_frame(frame) { qApp->installEventFilter(this); }
    ~ShownForms() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<ChildForm*>(watched)
            && static_cast<QWidget*>(watched)->parentWidget() == m_frame)
            names << watched->objectName();
        return false;
    }

private:
    QWidget* m_frame;
};

QWidget* face(picbtn* button)
{
    return button ? button->findChild<QWidget*>(QStringLiteral("picImage1")) : nullptr;
}

} // namespace

class TestWordsMenu : public QObject {
    Q_OBJECT

    mdiPROGMAIN* m_frame = nullptr;
    RecordingSoundOutput* m_sound = nullptr;

    frmLESSWRDM* openMenu()
    {
        m_frame->showForm(frmLESSWRDM::kFormId);
        return qobject_cast<frmLESSWRDM*>(m_frame->currentForm());
    }
    static picbtn* subject(QWidget* menu, int index)
    {
        return menu->findChild<picbtn*>(QStringLiteral("btnpPicword1(%1)").arg(index));
    }
    static QLabel* subjectLabel(QWidget* menu) { return menu->findChild<QLabel*>(QStringLiteral("lblSUBJECT")); }

    // Moves the pointer to `at` in `widget`'s coordinates, as the learner does.
    void pointAt(QWidget* widget, QPoint at)
    {
        QTest::mouseMove(widget, at);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        initialiseSharedState();
        mdiPROGMAIN::setProgramEnd([](int) {});
        m_frame = new mdiPROGMAIN();
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }
    void init() { m_sound = installRecordingSound(); }
    void cleanup() { m_frame->closeForm(); }
    void cleanupTestCase() { delete m_frame; }

    // The opening: titles, prompt, Close, the ten subjects with their tags, names as tooltips,
    // faces and frames; no subject name and no sound.
    void opening()
    {
        frmLESSWRDM* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->findChild<QLabel*>("lblWordsMenu(1)")->text(), QString("Words Menu"));
        QCOMPARE(menu->findChild<QLabel*>("lblWordsMenu(0)")->text(), QString("Words Menu"));
        QCOMPARE(menu->findChild<QLabel*>("lblSELECT")->text(), InterfaceText(TextId::SubjectPrompt));
        QCOMPARE(menu->findChild<picbtn*>("btnpEXIT")->CAPTION(), InterfaceText(TextId::Close));
        QVERIFY(subjectLabel(menu)->text().isEmpty());
        for (int i = 0; i < frmLESSWRDM::kSubjectCount; ++i) {
            picbtn* button = subject(menu, i);
            QVERIFY(button);
            QCOMPARE(button->Tag(), QString(kTags[i]));
            QCOMPARE(button->ToolTip(), InterfaceText(kNames[i]));
            QVERIFY(button->buttonEnabled());
            QCOMPARE(button->PictureNormal().size(), QSize(100, 75));
            QVERIFY(!button->PictureHLight().isNull());
            QVERIFY(!button->PicturePressed().isNull());
            QVERIFY(button->PictureNormal().toImage() != button->PictureHLight().toImage());
            QCOMPARE(button->size(), QSize(100, 75));
            // The dark frame 135 twips (9 pixels) up and left of the photo, the light one 6.
            QCOMPARE(menu->findChild<QWidget*>(QStringLiteral("shpShape2(%1)").arg(i))->geometry(),
                QRect(button->pos() - QPoint(9, 9), QSize(115, 91)));
            QCOMPARE(
                menu->findChild<QWidget*>(QStringLiteral("shpShape3(%1)").arg(i))->pos(), button->pos() - QPoint(6, 6));
        }
        QVERIFY(m_sound->played.isEmpty());
    }

    // Pointing at a subject writes its name in yellow; moving straight to another shows the
    // other name; leaving every subject clears it.
    void subjectNameFollowsPointer()
    {
        frmLESSWRDM* menu = openMenu();
        QLabel* name = subjectLabel(menu);
        pointAt(menu, QPoint(5, 400));
        QVERIFY(name->text().isEmpty());

        pointAt(face(subject(menu, 0)), QPoint(20, 20));
        QCOMPARE(name->text(), InterfaceText(TextId::Animals));
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
        pointAt(face(subject(menu, 0)), QPoint(40, 30));
        QCOMPARE(name->text(), InterfaceText(TextId::Animals));

        pointAt(face(subject(menu, 8)), QPoint(30, 30));
        QCOMPARE(name->text(), InterfaceText(TextId::NaturalEvents));

        pointAt(menu, QPoint(5, 400));
        QVERIFY(name->text().isEmpty());
        QVERIFY(m_sound->played.isEmpty());
    }

    // Releasing any mouse button on a subject opens the quiz for it, straight from the menu;
    // title and key come from the button's tag.
    void choiceOnAnyButtonRelease_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::newRow("Animals, left") << 0 << Qt::LeftButton << "Words - Animals"
                                       << "ANIMALS";
        QTest::newRow("Fruit, right") << 2 << Qt::RightButton << "Words - Fruit"
                                      << "FRUIT";
        QTest::newRow("Natural, middle") << 8 << Qt::MiddleButton << "Words - Natural"
                                         << "NATURAL";
        QTest::newRow("Vegetables, left") << 5 << Qt::LeftButton << "Words - Vegetables"
                                          << "VEGETABLES";
    }
    void choiceOnAnyButtonRelease()
    {
        QFETCH(int, index);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QString, title);
        QFETCH(QString, key);
        SubjectTitle.clear();
        SubjectKey.clear();
        frmLESSWRDM* menu = openMenu();
        QPointer<frmLESSWRDM> guard(menu);
        ShownForms shown(m_frame);

        QTest::mouseClick(face(subject(menu, index)), mouseButton, {}, QPoint(30, 30));

        QCOMPARE(SubjectTitle, title);
        QCOMPARE(SubjectKey, key);
        QVERIFY(m_frame->currentForm());
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmLESSWRDS"));
        QCOMPARE(shown.names, QStringList { "frmLESSWRDS" }); // never the main menu in between
        QVERIFY(!guard || guard->isClosed());
        auto* quizTitle = m_frame->currentForm()->findChild<QLabel*>("lblWORDS(1)");
        QCOMPARE(quizTitle->text(), title);
        QTRY_VERIFY(!guard);
    }

    // A press that does not end in a release on the subject chooses nothing.
    void pressAloneChoosesNothing()
    {
        frmLESSWRDM* menu = openMenu();
        QTest::mousePress(face(subject(menu, 3)), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(m_frame->currentForm(), menu);
        QTest::mouseRelease(face(subject(menu, 3)), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmLESSWRDS"));
        QCOMPARE(SubjectKey, QString("GENERAL"));
    }

    // Close, and a close request from outside, return to the main menu.
    void closeReturnsToMainMenu()
    {
        frmLESSWRDM* menu = openMenu();
        QTest::mouseClick(face(menu->findChild<picbtn*>("btnpEXIT")), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmMAINMENU"));

        menu = openMenu();
        menu->close();
        QCOMPARE(m_frame->currentForm()->objectName(), QString("frmMAINMENU"));
    }
};

PELLARO_TEST_MAIN(TestWordsMenu)
#include "test_wordsmenu.moc"
