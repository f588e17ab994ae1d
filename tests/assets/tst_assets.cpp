// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the icon built into the program: their formats, sizes and the quills'
// mirroring.
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void quillsAreMirrorImages();
    void iconHoldsThreeSizes();
    void picturesAreEmbedded_data();
    void picturesAreEmbedded();
};

// The left quill turned about its vertical axis. Qt 6.9 renamed the call (mirrored() is
// deprecated from there on).
static QImage turnedAboutVerticalAxis(const QImage &image)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return image.flipped(Qt::Horizontal);
#else
    return image.mirrored(true, false);
#endif
}

void TestAssets::quillsAreMirrorImages()
{
    const QImage left = QImage(":/quill-left.gif").convertToFormat(QImage::Format_ARGB32);
    const QImage right = QImage(":/quill-right.gif").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(turnedAboutVerticalAxis(left), right);
    for (const QPoint corner : {QPoint(0, 0), QPoint(66, 0), QPoint(0, 79), QPoint(66, 79)})
        QCOMPARE(qAlpha(right.pixel(corner)), 0);
    QVERIFY(left != right);
}

void TestAssets::iconHoldsThreeSizes()
{
    QImageReader icon(":/velmorin.ico");
    QCOMPARE(icon.format(), QByteArray("ico"));
    QSet<int> sizes;
    for (int i = 0; i < icon.imageCount(); ++i) {
        icon.jumpToImage(i);
        sizes << icon.read().width();
    }
    QCOMPARE(icon.imageCount(), 9);
    QCOMPARE(sizes, QSet<int>({16, 24, 32}));
}

void TestAssets::picturesAreEmbedded_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    QTest::newRow("background") << ":/background.jpg" << QByteArray("jpeg") << QSize(883, 705);
    QTest::newRow("left quill") << ":/quill-left.gif" << QByteArray("gif") << QSize(67, 80);
    QTest::newRow("right quill") << ":/quill-right.gif" << QByteArray("gif") << QSize(67, 80);
}

void TestAssets::picturesAreEmbedded()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    QCOMPARE(reader.imageCount() <= 1, true);
    QVERIFY(!reader.read().isNull());
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
