// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the shared texts, the defaults of a first run, the stored choices, a text catalogue
// library that is missing or not a library at all, and the hourglass the frame is shown under.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "clsPRGTXT.h"
#include "core/clsREGISTRY.h"
#include "core/modLIBTEXT.h"
#include "core/modPROGMAIN.h"
#include "language/modPELLAROLANG.h"
#include "shell/Hourglass.h"
#include "shell/Startup.h"
#include "shell/mdiPROGMAIN.h"
#include "support/TestFrame.h"
#include "support/TestSupport.h"

namespace {

// What the pointer was each time the main frame was shown: the override pointer's picture, or
// a null one when there was none.
class FrameShowWatch : public QObject {
public:
    // It gets one entry for each show event of a main frame, so its size also counts how often the
    // frame was shown.
    QList<QImage> pointers;

protected:
    // Installed on the application, the filter sees the events of every object there, so the cast
    // picks out the main frame. It returns false to let each event go on to its receiver; true
    // would swallow the show event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<mdiPROGMAIN*>(watched)) {
            const QCursor* pointer = QGuiApplication::overrideCursor();
            // The picture is copied while the frame is being shown, because the override pointer
            // may be gone by the time the test compares it.
            pointers << (pointer ? pointer->pixmap().toImage() : QImage());
        }
        return false;
    }
};

bool opaque(const QImage& image, int x, int y)
{
    // Half-transparent edge pixels need a cut-off: an alpha of 129 or more counts as opaque, 128
    // or less as clear.
    return qAlpha(image.pixel(x, y)) > 128;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so choices
    // stored by one row are not there for the next. The first-run test depends on that.
    void init() { useFreshConfig(); }

    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("expected");
        // The minor number and the revision are padded with zeros to three digits while the major
        // number is not: 2, 5, 1 gives 2.005.001, and 12 becomes 012.
        QTest::newRow("this release") << 2 << 5 << 1 << "Version: 2.005.001";
        QTest::newRow("two-digit minor") << 3 << 10 << 0 << "Version: 3.010.000";
        QTest::newRow("two-digit revision") << 3 << 12 << 12 << "Version: 3.012.012";
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, expected);
        QCOMPARE(formatVersionText(major, minor, revision), expected);
    }

    void sharedTexts()
    {
        SharedTextInit();
        QCOMPARE(ProgramTitle, QString("Pellaro"));
        QCOMPARE(SettingsRoot, QString("SOFTWARE\\Quorvel Software Dev.\\Pellaro\\"));
        QCOMPARE(VersionText, QString("Version: 2.005.001"));
        // The key path is SettingsRoot with a form's name put straight after it, so the backslash
        // that ends SettingsRoot is what separates the two.
        QCOMPARE(settingsKeyPath(), QString("SOFTWARE\\Quorvel Software Dev.\\Pellaro\\frmPROGMENUMAINDETAILS"));
    }

    void firstRunUsesDefaultsAndWritesNothing()
    {
        initialiseSharedState();
        QCOMPARE(WordVariant, QString("AMERICAN"));
        QCOMPARE(HelpLanguage, QString("ENGLISH"));
        QVERIFY(TextCatalogue);
        QCOMPARE(InterfaceText(TextId::Ok), QString("OK"));
        // Reading a setting that is not stored must fall back to the default without creating the
        // file.
        QVERIFY(!QFile::exists(clsREGISTRY::defaultSettingsFile()));
    }

    void storedChoicesAreRead_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("okText");
        // The two choices are independent: the word set is ENGLISH here, yet the OK text is
        // Korean, because the help language selects the interface texts.
        QTest::newRow("British words, Korean help") << "ENGLISH"
                                                    << "KOREAN"
                                                    << "확인";
        QTest::newRow("American words, English help") << "AMERICAN"
                                                      << "ENGLISH"
                                                      << "OK";
        // An empty value that is stored differs from a value that is absent: it must come back
        // empty and not turn into the default AMERICAN.
        QTest::newRow("empty word set is kept as stored") << ""
                                                          << "ENGLISH"
                                                          << "OK";
        QTest::newRow("unknown help selects no list: the designed text") << "AMERICAN"
                                                                         << "KLINGON"
                                                                         << "OK";
    }
    void storedChoicesAreRead()
    {
        QFETCH(QString, language);
        QFETCH(QString, help);
        QFETCH(QString, okText);
        // The shared texts are set before the key path is asked for, so that the two values are
        // written under the key that sharedTexts() checks and start-up reads.
        SharedTextInit();
        clsREGISTRY writer;
        QVERIFY(writer.StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "LANGUAGE", language));
        QVERIFY(writer.StringSave(HKEY_CURRENT_USER, settingsKeyPath(), "HELP", help));
        initialiseSharedState();
        QCOMPARE(WordVariant, language);
        QCOMPARE(HelpLanguage, help);
        QCOMPARE(InterfaceText(TextId::Ok), okText);
    }

    void brokenCatalogueLibraryGivesTheDesignedEnglishTexts_data()
    {
        QTest::addColumn<QByteArray>("libraryBytes");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing library") << QByteArray() << false;
        QByteArray random(64 * 1024, '\0');
        // The fixed seed makes the 65536 bytes the same on every run, so a failure can be
        // repeated.
        QRandomGenerator gen(7);
        for (char& c : random)
            c = char(gen.bounded(256));
        QTest::newRow("random bytes") << random << true;
        // The literal is split after \x7f because E is a hexadecimal digit and would otherwise be
        // taken into the escape. The length 7 covers that byte, the three letters and three more
        // bytes, far short of a whole header.
        QTest::newRow("truncated ELF header") << QByteArray("\x7f"
                                                            "ELF\x02\x01\x01",
            7) << true;
    }
    void brokenCatalogueLibraryGivesTheDesignedEnglishTexts()
    {
        QFETCH(QByteArray, libraryBytes);
        QFETCH(bool, present);
        QTemporaryDir dir;
        const QString library = dir.filePath("libquortext.so");
        if (present) {
            // The file object lives only in this block, so its bytes are flushed and the file is
            // closed before start-up tries to load it. In the missing row the path names nothing
            // in an empty directory.
            QFile f(library);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(libraryBytes);
        }
        initialiseSharedState(library);
        QVERIFY(!TextCatalogue);
        QCOMPARE(InterfaceTexts, QString());
        QCOMPARE(InterfaceText(1), QString("Click a subject from below that you want to see"));
        QCOMPARE(InterfaceText(TextId::Ok), QString("OK"));
        QCOMPARE(InterfaceText(44), QString("Click to play animation"));
        QCOMPARE(InterfaceText(45), QString("Your turn"));
        QCOMPARE(InterfaceText(46), QString("Your choice could not be saved; it holds until Pellaro is closed."));
        QCOMPARE(InterfaceText(60), QString("0")); // no such position, as with a whole list
        // Choosing a language later must not fail either: with no catalogue loaded, the Close text
        // stays English even for KOREAN.
        LoadLanguage("KOREAN");
        QCOMPARE(InterfaceText(TextId::Close), QString("Close"));
    }

    // The pointer start-up shows: an hourglass, its two bulbs wide and its waist narrow, sand in
    // it, clear all round, its hot spot in the middle; as sharp on a display of twice the density.
    void hourglassPointer_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }

    void hourglassPointer()
    {
        QFETCH(qreal, ratio);
        const QCursor pointer = hourglassCursor(ratio);
        QCOMPARE(pointer.shape(), Qt::BitmapCursor);
        const QPixmap picture = pointer.pixmap();
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
        // The picture's real size grows with the ratio while its logical size stays 32 x 32: at
        // ratio 2 it holds 64 x 64 pixels. The hot spot stays in logical units, at 16, 16 for
        // both.
        QCOMPARE(picture.size(), QSize(32, 32) * ratio);
        QCOMPARE(pointer.hotSpot(), QPoint(16, 16));
        // Scaling back to 32 x 32 lets the pixel positions below serve both ratios.
        const QImage image = picture.toImage().scaled(32, 32);
        // Width of the glass (between the posts of its frame) on a row.
        const auto glassWidth = [&image](int y) {
            int width = 0;
            // Columns 9 to 22 are 14 pixels, so a bulb that reaches 12 leaves at most two of them
            // clear. For a bulb 12 wide the waist may be 6 at most.
            for (int x = 9; x <= 22; ++x)
                width += opaque(image, x, y) ? 1 : 0;
            return width;
        };
        QVERIFY2(glassWidth(8) >= 12 && glassWidth(24) >= 12, "the bulbs are as wide as the frame");
        QVERIFY2(glassWidth(16) * 2 <= glassWidth(8), "the waist is narrow");
        // This pixel lies two rows above the waist row 16, on the middle column. Red well above
        // blue tells yellowish sand from grey or bluish glass.
        const QRgb sand = image.pixel(16, 14);
        QVERIFY2(qRed(sand) > qBlue(sand) + 80, "sand runs in the upper bulb");
        for (const QPoint corner : { QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31) })
            QVERIFY(!opaque(image, corner.x(), corner.y()));
    }

    // The main frame is shown under the hourglass, and the pointer is the desktop's again once
    // start-up has returned.
    void mainShowsTheFrameUnderTheHourglass()
    {
        FrameShowWatch watch;
        // The filter must be in place before Main(), since the frame is shown inside that call.
        qApp->installEventFilter(&watch);
        // The handler does nothing, so that a program end reported by the frame leaves the test
        // process running.
        mdiPROGMAIN::setProgramEnd([](int) {});
        Main();
        qApp->removeEventFilter(&watch);
        mdiPROGMAIN* frame = mdiPROGMAIN::instance();
        QVERIFY(frame && frame->isVisible());
        // The count is checked before first() is used, because a list without entries has no first
        // one; QCOMPARE leaves the test when it fails. A second show would fail here too.
        QCOMPARE(watch.pointers.size(), 1);
        // A frame shown with no override pointer has left a null image in the list, which cannot
        // equal the hourglass. The same pixel ratio is used so that the pictures can match
        // exactly.
        QCOMPARE(watch.pointers.first(), hourglassCursor(qApp->devicePixelRatio()).pixmap().toImage());
        QVERIFY(!QGuiApplication::overrideCursor());
        endTestFrame(frame);
    }
};

PELLARO_TEST_MAIN(TestStartup)
#include "test_startup.moc"
