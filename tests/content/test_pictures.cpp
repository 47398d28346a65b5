// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture operations: button skins, window backgrounds and word photos, decoded straight
// from the resources; a missing or broken resource leaves the target as it was.

#include "content/ResourceStore.h"
#include "controls/Skins.h"
#include "controls/picbtn.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QRandomGenerator>

namespace {

// Each call builds a new pixmap with its own cache key, so two solids can be told apart by key
// even when they have the same size and colour. The fill is needed because a fresh QPixmap of a
// given size has undefined contents.
QPixmap solid(QColor colour, QSize size = QSize(41, 41))
{
    QPixmap p(size);
    p.fill(colour);
    return p;
}

// A button as a form would hold it before any skin is loaded: 60 x 22, with four plain faces.
// Tests load a skin over it and look at which faces were replaced. The member order matters: the
// form must exist before the button takes its address, and the faces before the constructor body
// hands them out.
struct DesignedButton {
    QWidget form;
    picbtn* button = new picbtn(&form, QStringLiteral("btnpHELP"), QRect(10, 10, 60, 22));
    QPixmap faces[4] = { solid(Qt::blue), solid(Qt::yellow), solid(Qt::red), solid(Qt::gray) };
    DesignedButton()
    {
        button->SetPictureNormal(faces[0]);
        button->SetPictureHLight(faces[1]);
        button->SetPicturePressed(faces[2]);
        button->SetPictureDisabled(faces[3]);
    }
    // The identity of each face in the fixed order normal, highlight, pressed, disabled; tests
    // index the list by that order. A key stays the same as long as the pixmap is not replaced or
    // altered, so equal keys mean an untouched face, which comparing pixels could not prove.
    QList<qint64> keys() const
    {
        return { button->PictureNormal().cacheKey(), button->PictureHLight().cacheKey(),
            button->PicturePressed().cacheKey(), button->PictureDisabled().cacheKey() };
    }
};

// The expected picture, decoded by QImage alone so that it does not depend on the loading
// functions being tested. It reads through the store, so an override in force counts here too. A
// missing or undecodable resource gives a null image.
QImage decoded(const QString& type, const QString& name)
{
    QImage image;
    image.loadFromData(ResourceStore::read(type, name).value_or(QByteArray()));
    return image;
}

// Broken versions of a real resource: cut short, and random bytes of the same length.
QByteArray broken(const QString& type, const QString& name, bool truncated)
{
    const QByteArray real = ResourceStore::read(type, name).value_or(QByteArray());
    // An eighth keeps the start of the file and loses most of the pixels. A 140 x 39 skin of 24
    // bits has 39 rows of 420 bytes, about 16400 in all, so about 2050 bytes are left: the headers
    // and under five rows.
    if (truncated)
        return real.left(real.size() / 8);
    QByteArray noise(real.size(), '\0');
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator generator(42);
    for (char& c : noise)
        c = char(generator.bounded(256));
    return noise;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and every data row, also after a failed one.
    // Overrides live in the store and not in the test object, so without this a damaged BTNHL
    // would still be in force for the tests that follow.
    void cleanup() { ResourceStore::clearOverrides(); }

    void textSkinGivesAllFourFaces()
    {
        DesignedButton b;
        ButtonSkinLoad(b.button, QStringLiteral("BTN"));
        const QList<QPair<QPixmap, const char*>> faces { { b.button->PictureNormal(), "BTNNORMAL" },
            { b.button->PictureHLight(), "BTNHL" }, { b.button->PicturePressed(), "BTNPRESSED" },
            { b.button->PictureDisabled(), "BTNDISABLED" } };
        for (const auto& [face, name] : faces) {
            // The bitmap inside its rounded shape; the filled area outside it is transparent.
            const QImage shown = face.toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage bitmap = decoded("BITMAP", name).convertToFormat(QImage::Format_ARGB32);
            // The sizes must agree before pixels are compared, or the coordinates taken from the
            // bitmap might lie outside the face.
            QCOMPARE(shown.size(), bitmap.size());
            const QPoint middle = bitmap.rect().center();
            // For a 140 x 39 skin the middle is (69, 19). The 24-bit bitmap converts to fully
            // opaque pixels, so equality also demands that the face is opaque here.
            QCOMPARE(shown.pixel(middle), bitmap.pixel(middle));
            QCOMPARE(shown.pixel(20, 20), bitmap.pixel(20, 20));
            QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(shown.pixel(bitmap.width() - 1, bitmap.height() - 1)), 0);
        }
        QCOMPARE(b.button->size(), QSize(140, 39)); // refitted to the skin
        // The button must show its new normal face at once, not go on showing the designed one.
        QCOMPARE(b.button->shownPicture().cacheKey(), b.button->PictureNormal().cacheKey());
    }

    void speakerSkinKeepsTheDesignedDisabledFace()
    {
        DesignedButton b;
        const QList<qint64> before = b.keys();
        ButtonSkinLoad(b.button, QStringLiteral("BTNSPEAKER"));
        const QList<qint64> after = b.keys();
        // Only the first three faces are expected to change: the speaker skin has no disabled
        // bitmap, so index 3 must keep its designed pixmap.
        for (int i = 0; i < 3; ++i)
            QVERIFY(after[i] != before[i]);
        QCOMPARE(after[3], before[3]);
        QCOMPARE(b.button->PictureNormal().size(), QSize(40, 39));
        // The button takes the size of the skin although its disabled face is still the designed
        // 41 x 41 one.
        QCOMPARE(b.button->size(), QSize(40, 39));
    }

    void prefixIsTakenInCapitals()
    {
        DesignedButton lower, upper;
        ButtonSkinLoad(lower.button, QStringLiteral("btn"));
        ButtonSkinLoad(upper.button, QStringLiteral("BTN"));
        // Pixels are compared here rather than keys, since the two buttons need not share pixmaps.
        // Had "btn" found nothing, the lower button would still hold its plain 41 x 41 faces and
        // differ from the skinned one.
        QCOMPARE(lower.button->PictureNormal().toImage(), upper.button->PictureNormal().toImage());
        QCOMPARE(lower.button->PictureHLight().toImage(), upper.button->PictureHLight().toImage());
        QCOMPARE(lower.button->PicturePressed().toImage(), upper.button->PicturePressed().toImage());
        QCOMPARE(lower.button->PictureDisabled().toImage(), upper.button->PictureDisabled().toImage());
    }

    void unknownSkinChangesNothing()
    {
        DesignedButton b;
        const QList<qint64> before = b.keys();
        ButtonSkinLoad(b.button, QStringLiteral("NOSUCHSKIN"));
        QCOMPARE(b.keys(), before);
        // A null button must be accepted quietly; the test passes this step by returning from the
        // call.
        ButtonSkinLoad(nullptr, QStringLiteral("BTN"));
    }

    // One broken bitmap leaves its face; the steps after it still run.
    void brokenBitmapLeavesOnlyThatFace_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("truncated") << true;
        QTest::newRow("random bytes") << false;
    }
    void brokenBitmapLeavesOnlyThatFace()
    {
        QFETCH(bool, truncated);
        // The damaged bytes are made from the real bitmap before the override is set, because the
        // argument is evaluated first. The override has to be in place before the skin is loaded.
        ResourceStore::setOverride("BITMAP", "BTNHL", broken("BITMAP", "BTNHL", truncated));
        DesignedButton b;
        const QList<qint64> before = b.keys();
        ButtonSkinLoad(b.button, QStringLiteral("BTN"));
        const QList<qint64> after = b.keys();
        QCOMPARE(after[1], before[1]);
        // Normal is loaded although highlight fails, and so are pressed and disabled: a loader
        // that gave up at the first bad bitmap would fail here.
        QVERIFY(after[0] != before[0] && after[2] != before[2] && after[3] != before[3]);
    }

    void backgroundFromTheResource()
    {
        QWidget form;
        FormBackgroundLoad(QStringLiteral("main"), QStringLiteral("DIALOG"), &form);
        // The background is carried by the form's palette, as the texture of its Window brush.
        const QBrush brush = form.palette().brush(QPalette::Window);
        QCOMPARE(brush.texture().size(), QSize(670, 560));
        // QImage equality also compares the pixel format, so the expected picture is first
        // converted to the format the pixmap yields. The other image comparisons in these tests
        // convert for the same reason.
        QCOMPARE(
            brush.texture().toImage(), decoded("DIALOG", "MAIN").convertToFormat(brush.texture().toImage().format()));
        QVERIFY(form.autoFillBackground());
    }

    void failedBackgroundLeavesTheForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("damage"); // 0 none (missing name), 1 truncated, 2 random bytes
        QTest::newRow("missing") << QStringLiteral("NOSUCH") << 0;
        QTest::newRow("truncated") << QStringLiteral("WINDOW") << 1;
        QTest::newRow("random bytes") << QStringLiteral("WINDOW") << 2;
    }
    void failedBackgroundLeavesTheForm()
    {
        QFETCH(QString, name);
        QFETCH(int, damage);
        // Damage 0 sets no override, because that row relies on a name the store does not have.
        if (damage)
            ResourceStore::setOverride("DIALOG", name, broken("DIALOG", name, damage == 1));
        QWidget form;
        // A good background goes on first, so that there is a texture whose key can show whether
        // the failed load replaced it.
        FormBackgroundLoad(QStringLiteral("MSGBOX"), QStringLiteral("DIALOG"), &form);
        const qint64 designed = form.palette().brush(QPalette::Window).texture().cacheKey();
        FormBackgroundLoad(name, QStringLiteral("DIALOG"), &form);
        QCOMPARE(form.palette().brush(QPalette::Window).texture().cacheKey(), designed);
        FormBackgroundLoad(name, QStringLiteral("DIALOG"), nullptr);
    }

    void wordPicture_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("shows"); // resource shown, or empty when the box is untouched
        // The word is matched in capitals, but a blank is not removed: "IceCream" finds ICECREAM,
        // while "Ice Cream" finds nothing.
        QTest::newRow("IceCream") << QStringLiteral("IceCream") << QStringLiteral("ICECREAM");
        QTest::newRow("apple lower case") << QStringLiteral("apple") << QStringLiteral("APPLE");
        QTest::newRow("zero") << QStringLiteral("0") << QString();
        QTest::newRow("Ice Cream with a blank") << QStringLiteral("Ice Cream") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void wordPicture()
    {
        QFETCH(QString, word);
        QFETCH(QString, shows);
        // A photo under the name "0" must not be shown either: "0" means no picture.
        ResourceStore::setOverride("CUSTOM", "0", ResourceStore::read("CUSTOM", "APPLE"));
        QLabel box;
        // A marker picture that no resource supplies; if its key is still in the box afterwards,
        // the box was not touched.
        const QPixmap previous = solid(Qt::green, QSize(300, 225));
        box.setPixmap(previous);
        WordPictureLoad(&box, word);
        if (shows.isEmpty()) {
            QCOMPARE(box.pixmap().cacheKey(), previous.cacheKey());
        } else {
            QCOMPARE(box.pixmap().toImage(), decoded("CUSTOM", shows).convertToFormat(box.pixmap().toImage().format()));
            QCOMPARE(box.alignment(), Qt::AlignLeft | Qt::AlignTop);
        }
    }

    void brokenPhotoLeavesTheBox_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("truncated") << true;
        QTest::newRow("random bytes") << false;
    }
    void brokenPhotoLeavesTheBox()
    {
        QFETCH(bool, truncated);
        ResourceStore::setOverride("CUSTOM", "ICECREAM", broken("CUSTOM", "ICECREAM", truncated));
        QLabel box;
        // A real photo is shown first, so the broken one has something to leave in place. The box
        // must go on showing the apple, not turn blank.
        WordPictureLoad(&box, QStringLiteral("Apple"));
        const qint64 apple = box.pixmap().cacheKey();
        WordPictureLoad(&box, QStringLiteral("IceCream"));
        QCOMPARE(box.pixmap().cacheKey(), apple);
        WordPictureLoad(nullptr, QStringLiteral("Apple"));
    }

    // Cut-off and noisy copies of every kind of picture decode to nothing, never to a crash.
    void decodingSurvivesDamage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("jpeg") << "CUSTOM"
                              << "APPLE";
        QTest::newRow("progressive background") << "DIALOG"
                                                << "MAIN";
        QTest::newRow("bitmap") << "BITMAP"
                                << "BTNNORMAL";
        QTest::newRow("png") << "FACES"
                             << "TILE_A_NORMAL";
    }
    void decodingSurvivesDamage()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        const QByteArray real = ResourceStore::read(type, name).value_or(QByteArray());
        // With an empty resource each cut below would be empty too, and the test would prove
        // nothing.
        QVERIFY(!real.isEmpty());
        // The cuts run from no data at all, through a few bytes of header, to a file that lacks
        // only its last byte. Each is taken from the copy read above, not from the previous cut.
        for (qsizetype cut : { qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(10), qsizetype(64), real.size() / 3,
                 real.size() - 1 }) {
            ResourceStore::setOverride(type, name, real.left(cut));
            resourcePicture(type, name); // may decode a partial picture or nothing; must not crash
        }
        ResourceStore::setOverride(type, name, broken(type, name, false));
        QVERIFY(!resourcePicture(type, name));
    }

    // What was decoded ahead on a thread of its own is what a decoding here gives; a picture
    // replaced after it was handed over is read anew, and a missing one stays missing.
    void decodedAhead_data()
    {
        QTest::addColumn<bool>("replacedAfter");
        QTest::newRow("as handed over") << false;
        QTest::newRow("replaced after") << true;
    }
    void decodedAhead()
    {
        QFETCH(bool, replacedAfter);
        ResourceStore::setOverride("DIALOG", "NOSUCH", std::nullopt); // nothing kept from earlier cases
        // Nothing is returned here; the pictures are collected below by the ordinary lookups,
        // which must also cope with the name that does not exist.
        decodeAhead({ { "DIALOG", "MAIN" }, { "FACES", "TILE_Q_NORMAL" }, { "DIALOG", "NOSUCH" } });
        // MAIN gets the bytes of WINDOW. Both are 670 x 560, so only the pixel comparison below
        // can tell a stale picture from the new one.
        if (replacedAfter)
            ResourceStore::setOverride("DIALOG", "MAIN", ResourceStore::read("DIALOG", "WINDOW"));
        const std::optional<QPixmap> main = resourcePicture(QStringLiteral("DIALOG"), QStringLiteral("MAIN"));
        const std::optional<QPixmap> tile = facePicture(QStringLiteral("tile_q_normal"));
        QVERIFY(main && tile);
        // The expected image is read after the replacement, so in the second row it is WINDOW's
        // picture, and the one decoded ahead from the old bytes would fail.
        QCOMPARE(main->toImage(), decoded("DIALOG", "MAIN").convertToFormat(main->toImage().format()));
        QCOMPARE(tile->toImage(), decoded("FACES", "TILE_Q_NORMAL").convertToFormat(tile->toImage().format()));
        QVERIFY(!resourcePicture(QStringLiteral("DIALOG"), QStringLiteral("NOSUCH")));
    }

    // Many pictures are shared among several threads; each is what a decoding here gives, taken
    // in any order (here the reverse of the order asked), and a picture decoded already is not
    // decoded again.
    void manyDecodedAheadInAnyOrder()
    {
        ResourceStore::setOverride("DIALOG", "NOSUCH", std::nullopt); // nothing kept from earlier cases
        const std::optional<QPixmap> kept = facePicture(QStringLiteral("TILE_A_NORMAL"));
        QList<PictureId> pictures { { "DIALOG", "MAIN" }, { "DIALOG", "WINDOW" } };
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
            pictures.append({ QStringLiteral("FACES"), QStringLiteral("TILE_%1_HL").arg(QChar(letter)) });
        // This tile was already decoded above, so the list of 29 pictures (2 backgrounds, 26
        // highlighted tiles and this one) mixes known and new ones.
        pictures.append({ QStringLiteral("FACES"), QStringLiteral("TILE_A_NORMAL") });
        decodeAhead(pictures);
        for (auto it = pictures.crbegin(); it != pictures.crend(); ++it) {
            const std::optional<QPixmap> picture = resourcePicture(it->type, it->name);
            QVERIFY2(picture, qPrintable(it->name));
            QCOMPARE(picture->toImage(), decoded(it->type, it->name).convertToFormat(picture->toImage().format()));
        }
        // A second decoding would give equal pixels but a new cache key, so the key shows that the
        // first pixmap was kept.
        QCOMPARE(facePicture(QStringLiteral("TILE_A_NORMAL"))->cacheKey(), kept->cacheKey());
    }

    void facesAndHandPointer()
    {
        const std::optional<QPixmap> tile = facePicture(QStringLiteral("tile_q_pressed"));
        QVERIFY(tile);
        QCOMPARE(tile->size(), QSize(41, 41));
        QVERIFY(!facePicture(QStringLiteral("TILE_AA_NORMAL")));
        const QCursor hand = handCursor();
        // A cursor made from a pixmap reports this shape, so falling back to one of Qt's stock
        // pointers would fail here.
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.hotSpot(), QPoint(6, 0));
        QCOMPARE(hand.pixmap().size(), QSize(32, 32));
    }

    // Pictures are decoded in memory: nothing is written beside the program.
    void noTemporaryFile()
    {
        QLabel box;
        WordPictureLoad(&box, QStringLiteral("Apple"));
        QWidget form;
        FormBackgroundLoad(QStringLiteral("WINDOW"), QStringLiteral("DIALOG"), &form);
        // Only this one name in the program's folder is looked for, after both a photo and a
        // background have been loaded.
        QVERIFY(!QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("temp.jpg")));
    }
};

PELLARO_TEST_MAIN(TestPictures)
#include "test_pictures.moc"
