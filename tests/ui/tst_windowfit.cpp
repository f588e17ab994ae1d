// SPDX-License-Identifier: GPL-3.0-or-later
// Every window keeps all of itself on the screen: where it fits it stands as designed, where
// it would run past an edge it moves in, and where the screen has no room for it at the
// desktop's scale it is laid out smaller, its text set in smaller type.
#include "Form1.h"
#include "Form2.h"
#include "SheetTestHelpers.h"
#include "WindowFit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::fitWindow;
using Velmorin::Form1;
using Velmorin::Form2;
using Velmorin::LayoutZoom;

class TestWindowFit : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void placeAndZoom_data();
    void placeAndZoom();
    void zoomKeepsEdgesTogether_data();
    void zoomKeepsEdgesTogether();
    void sheetStaysOnTheScreen_data();
    void sheetStaysOnTheScreen();
    void previewStaysOnTheScreen_data();
    void previewStaysOnTheScreen();
};

namespace {

const QRect Sheet(263, 13, 874, 705);
const QSize LargeScreen(3840, 2160); // the screen the tests run on (offscreen_screen.json)

// Gives the offscreen platform's one screen another size, as a smaller monitor would.
void setScreenSize(const QSize &size)
{
    using Configure = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto configure =
        reinterpret_cast<Configure>(native->nativeResourceForIntegration("setConfiguration"));
    if (!configure)
        qFatal("the offscreen platform takes no configuration");
    const QJsonObject screen{{"name", "offscreen"},
                             {"x", 0},
                             {"y", 0},
                             {"width", size.width()},
                             {"height", size.height()},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", 1.0}};
    configure(QJsonObject{{"screens", QJsonArray{screen}}}, native);
    QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), size);
}

// The screen's area in which every one of the window's named elements lies whole.
void verifyInside(QWidget &window, const QStringList &names, const QRect &area)
{
    for (const QString &name : names) {
        const QWidget *shown = element<QWidget>(window, name);
        const QRect onScreen(shown->mapToGlobal(QPoint(0, 0)), shown->size());
        QVERIFY2(area.contains(onScreen), qPrintable(name));
    }
}

QStringList sheetElements()
{
    QStringList names{u"Baslik"_s, u"Label1"_s, u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s};
    for (int n = 1; n <= 32; ++n)
        names << u"Satirlar_%1"_s.arg(n) << u"Sayac_%1"_s.arg(n);
    return names;
}

} // namespace

void TestWindowFit::cleanup()
{
    setScreenSize(LargeScreen);
    verifyNoWindowLeftOpen();
}

void TestWindowFit::placeAndZoom_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<qreal>("zoom");

    QTest::newRow("fits: stays as designed") << QRect(0, 0, 1280, 800) << Sheet << 1.0;
    QTest::newRow("fits to the pixel") << QRect(0, 0, 1137, 718) << Sheet << 1.0;
    QTest::newRow("past the right edge: moves left")
        << QRect(0, 0, 1024, 768) << QRect(150, 13, 874, 705) << 1.0;
    QTest::newRow("below a top bar: moves down")
        << QRect(0, 32, 1366, 736) << QRect(263, 32, 874, 705) << 1.0;
    QTest::newRow("past the bottom: moves up")
        << QRect(0, 0, 1280, 710) << QRect(263, 5, 874, 705) << 1.0;
    QTest::newRow("1920x1080 at 200 %: smaller, at the top")
        << QRect(0, 0, 960, 540) << QRect(263, 0, 669, 540) << 540.0 / 705;
    QTest::newRow("1366x768 at 150 %")
        << QRect(0, 0, 911, 512) << QRect(263, 0, 635, 512) << 512.0 / 705;
    QTest::newRow("1280x720 at 200 %: smaller and moved left")
        << QRect(0, 0, 640, 360) << QRect(194, 0, 446, 360) << 360.0 / 705;
    QTest::newRow("1920x1080 at 150 % under a 32-row bar")
        << QRect(0, 32, 1280, 688) << QRect(263, 32, 853, 688) << 688.0 / 705;
    QTest::newRow("narrow: the width decides")
        << QRect(0, 0, 700, 2000) << QRect(0, 13, 700, 565) << 700.0 / 874;
    QTest::newRow("a screen to the right")
        << QRect(1920, 0, 1280, 720) << QRect(1920, 13, 874, 705) << 1.0;
    QTest::newRow("an area that tells nothing") << QRect() << Sheet << 1.0;
}

// The decision alone: the place and zoom from the window's design and the screen's free area.
void TestWindowFit::placeAndZoom()
{
    QFETCH(QRect, available);
    QFETCH(QRect, geometry);
    QFETCH(qreal, zoom);
    const Velmorin::WindowFit fit = fitWindow(Sheet, available);
    QCOMPARE(fit.geometry, geometry);
    QCOMPARE(fit.zoom.factor(), zoom);
}

void TestWindowFit::zoomKeepsEdgesTogether_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QRect>("zoomed");
    QTest::newRow("1: as designed") << 1.0 << QRect(43, 74, 345, 25) << QRect(43, 74, 345, 25);
    QTest::newRow("half: each edge rounded")
        << 0.5 << QRect(43, 74, 345, 25) << QRect(22, 37, 172, 13);
    QTest::newRow("the title box at 1080 rows, 200 %")
        << 540.0 / 705 << QRect(342, 31, 185, 25) << QRect(262, 24, 142, 19);
}

// Each edge is zoomed and rounded, not each size: boxes that meet in the design still meet.
void TestWindowFit::zoomKeepsEdgesTogether()
{
    QFETCH(qreal, zoom);
    QFETCH(QRect, designed);
    QFETCH(QRect, zoomed);
    const LayoutZoom layout(zoom);
    QCOMPARE(layout.rect(designed), zoomed);
    const QRect next(designed.topRight() + QPoint(1, 0), QSize(10, 10));
    QCOMPARE(layout.rect(next).left(), layout.rect(designed).right() + 1);
}

void TestWindowFit::sheetStaysOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("titleBox");
    QTest::addColumn<qreal>("titlePoints");

    QTest::newRow("1280x800: as designed")
        << QSize(1280, 800) << Sheet << QRect(342, 31, 185, 25) << 8.25;
    QTest::newRow("1024x768: moved left, as designed")
        << QSize(1024, 768) << QRect(150, 13, 874, 705) << QRect(342, 31, 185, 25) << 8.25;
    QTest::newRow("1920x1080 at 200 %") << QSize(960, 540) << QRect(263, 0, 669, 540)
                                        << QRect(262, 24, 142, 19) << 8.25 * 540 / 705;
    QTest::newRow("1280x720 at 200 %")
        << QSize(640, 360) << QRect(194, 0, 446, 360) << QRect(175, 16, 94, 13) << 8.25 * 360 / 705;
}

// On a screen that has no room for it, every line, counter and label of the sheet lies on
// the screen, and its text is set smaller: the window is laid out at that size.
void TestWindowFit::sheetStaysOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, geometry);
    QFETCH(QRect, titleBox);
    QFETCH(qreal, titlePoints);
    setScreenSize(screen);
    Form1 form;
    showAndActivate(form);
    QCOMPARE(form.geometry(), geometry);
    verifyInside(form, sheetElements(), QRect(QPoint(0, 0), screen));
    const QLineEdit *title = element<QLineEdit>(form, u"Baslik"_s);
    QCOMPARE(title->geometry(), titleBox);
    QCOMPARE(title->font().pointSizeF(), titlePoints);
    // The counters' type is the captions' and shrinks with it.
    QCOMPARE(counter(form, 1)->font().pointSizeF(),
             element<QLabel>(form, u"Label2"_s)->font().pointSizeF());
}

void TestWindowFit::previewStaysOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("1280x800: centred, as designed") << QSize(1280, 800) << QRect(425, 83, 430, 633);
    QTest::newRow("1280x720 at 200 %: smaller, centred")
        << QSize(640, 360) << QRect(197, 0, 245, 360);
}

// The preview, too large for the screen, is laid out smaller and centred on it.
void TestWindowFit::previewStaysOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, geometry);
    setScreenSize(screen);
    QWidget owner;
    owner.winId();
    Form2 preview;
    QRect shown;
    QTimer::singleShot(0, &preview, [&] {
        shown = preview.geometry();
        verifyInside(preview, {u"Text1"_s, u"Label1"_s}, QRect(QPoint(0, 0), screen));
        preview.accept();
    });
    preview.showModally(&owner);
    QCOMPARE(shown, geometry);
}

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
