// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// A form's background picture: painted by the form kit rather than by Qt's own background fill,
// with the same pixels (the picture tiled from the form's top-left corner, over any part of the
// form asked for), and without handing the fill to Qt's thread pool.

#include "controls/FormKit.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPainter>

namespace {

// A picture with no two neighbouring pixels alike, so that a shifted or scaled copy shows.
QPixmap pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    return QPixmap::fromImage(image);
}

// The form as Qt's own background fill paints it: the same brush, filled by Qt.
QImage paintedByQt(const QPixmap& picture, QSize formSize, const QRegion& region)
{
    QWidget reference;
    reference.resize(formSize);
    QPalette p = reference.palette();
    p.setBrush(QPalette::Window, QBrush(picture));
    reference.setPalette(p);
    reference.setAutoFillBackground(true);
    QImage image(formSize, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    reference.render(&image, QPoint(), region);
    return image;
}

QImage paintedByTheKit(QWidget& form, const QRegion& region)
{
    QImage image(form.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    form.render(&image, QPoint(), region);
    return image;
}

int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

class TestFormBackground : public QObject {
    Q_OBJECT
private slots:
    // Runs first: the process has painted nothing yet, so a fill handed to Qt's thread pool
    // would start its threads here.
    void paintingStartsNoThreads()
    {
        QWidget form;
        form.resize(670, 560);
        setFormPicture(&form, pattern(QSize(670, 560)));
        const int before = threadsOfThisProcess();
        for (int i = 0; i < 3; ++i)
            paintedByTheKit(form, QRect(0, 0, 670, 560));
        QCOMPARE(threadsOfThisProcess(), before);
        QVERIFY(form.autoFillBackground());
        QCOMPARE(form.palette().brush(QPalette::Window).texture().size(), QSize(670, 560));
    }

    // The whole form, one rectangle, and a region of several pieces of lines (as a form whose
    // children cover parts of it is repainted), for a picture the form's size and a smaller one
    // that is tiled.
    void samePixelsAsQtsFill_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QRegion>("region");
        const QRegion whole(0, 0, 670, 560);
        const QRegion pieces = whole.subtracted(QRegion(100, 100, 200, 300)).subtracted(QRegion(400, 50, 30, 400));
        QTest::newRow("whole form") << QSize(670, 560) << whole;
        QTest::newRow("one rectangle") << QSize(670, 560) << QRegion(33, 71, 250, 170);
        QTest::newRow("pieces of lines") << QSize(670, 560) << pieces;
        QTest::newRow("tiled picture") << QSize(97, 61) << whole;
        QTest::newRow("tiled pieces") << QSize(97, 61) << pieces;
    }

    void samePixelsAsQtsFill()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QRegion, region);
        const QPixmap picture = pattern(pictureSize);
        QWidget form;
        form.resize(670, 560);
        setFormPicture(&form, picture);
        setFormPicture(&form, picture); // given again, as a form reloaded is: painted once
        QCOMPARE(paintedByTheKit(form, region), paintedByQt(picture, form.size(), region));
    }

    // A transparent label shows the picture beneath it; an opaque child keeps its own colour.
    void childrenOverTheBackground()
    {
        const QPixmap picture = pattern(QSize(670, 560));
        QWidget form;
        form.resize(670, 560);
        setFormPicture(&form, picture);
        auto* label = new QLabel(QStringLiteral("   "), &form);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setGeometry(10, 10, 100, 30);
        auto* box = new QWidget(&form);
        box->setGeometry(200, 200, 50, 50);
        box->setAutoFillBackground(true);
        QPalette white = box->palette();
        white.setColor(QPalette::Window, Qt::white);
        box->setPalette(white);
        const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage source = picture.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.pixel(20, 20), source.pixel(20, 20));
        QCOMPARE(shot.pixel(669, 559), source.pixel(669, 559));
        QCOMPARE(QColor(shot.pixel(225, 225)), QColor(Qt::white));
    }
};

PELLARO_TEST_MAIN(TestFormBackground)
#include "test_form_background.moc"
