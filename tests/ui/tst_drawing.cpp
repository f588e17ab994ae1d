// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sheet's texts land when drawn: a line's text at the left edge and the title
// centred whatever script they start with; a count of any size shown whole beside its line,
// and on the screen as it is drawn afresh; the thin frames and the divider even at any scale.
#include "CounterLabel.h"
#include "Form1.h"
#include "InkHelpers.h"
#include "SheetLayout.h"
#include "SheetTestHelpers.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::CounterLabel;
using Velmorin::Form1;

class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void textKeepsItsAlignment_data();
    void textKeepsItsAlignment();
    void countShowsWhole_data();
    void countShowsWhole();
    void screenShowsTheNewCount_data();
    void screenShowsTheNewCount();
    void frameIsEven_data();
    void frameIsEven();
    void dividerIsEven();
};

namespace {

// The inside of a box, clear of its one-pixel frame.
QRect inside(const QWidget *box)
{
    return box->rect().adjusted(2, 2, -2, -2);
}

// Where the text of BOX lands when the box holds TEXT (logical pixels, box coordinates).
QRect inkOf(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0);
    const Rendering drawn = render(box);
    return inkWithin(drawn, inside(box), drawn.image.pixel(drawn.image.width() / 2, 1));
}

// What the screen shows of AREA of a shown window (logical pixels, window coordinates).
QImage onScreen(QWidget &window, const QRect &area)
{
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// AREA of the window drawn whole, afresh.
QImage drawnAfresh(QWidget &window, const QRect &area)
{
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// A line of one colour crossed by a scan: the device coordinate, across the line, of its
// pixel nearest the scan's start, and how many device pixels it is thick; 0 when the scan
// finds none.
struct Crossing {
    int outer = 0;
    int thickness = 0;
    bool operator==(const Crossing &) const = default;
};

// A side of AREA (logical), seen on its device pixels: the crossings of COLOUR scanned from
// just outside the side inwards, at every device pixel along it away from the corners, with
// the side's exact device coordinate and the step inwards.
struct SideSeen {
    QList<Crossing> crossings;
    qreal edge = 0;
    int inward = 1;
};

SideSeen seeSide(const Rendering &drawn, const QRect &area, Qt::Edge side, QRgb colour)
{
    const qreal r = drawn.ratio;
    const bool across = side == Qt::LeftEdge || side == Qt::RightEdge; // scans run across x
    const qreal from = (across ? area.left() : area.top()) * r;
    const qreal to = (across ? area.right() + 1 : area.bottom() + 1) * r;
    const qreal along0 = (across ? area.top() : area.left()) * r;
    const qreal along1 = (across ? area.bottom() + 1 : area.right() + 1) * r;
    SideSeen seen;
    seen.inward = side == Qt::LeftEdge || side == Qt::TopEdge ? 1 : -1;
    seen.edge = seen.inward > 0 ? from : to;
    const int start = seen.inward > 0 ? int(std::floor(from)) - 2 : int(std::ceil(to)) + 1;
    const int reach = int(std::ceil(r)) + 5;
    for (int along = int(std::ceil(along0)) + 3; along < int(std::floor(along1)) - 3; ++along) {
        Crossing crossing;
        for (int step = 0; step < reach; ++step) {
            const int at = start + step * seen.inward;
            const QRgb pixel = across ? drawn.image.pixel(at, along) : drawn.image.pixel(along, at);
            if (pixel == colour) {
                if (crossing.thickness++ == 0)
                    crossing.outer = at;
            } else if (crossing.thickness > 0) {
                break;
            }
        }
        seen.crossings << crossing;
    }
    return seen;
}

// How many device pixels thick a one-pixel line is drawn at scale RATIO: the scale rounded,
// half up (125 % one, 150 % and 200 % two), and never none.
int thinLineWidth(qreal ratio)
{
    return std::max(1, int(std::floor(ratio + 0.5)));
}

// SIDE of AREA as drawn: its thickness in device pixels, and what is wrong with it (empty
// when nothing is). It must be a line of COLOUR of one thickness all along, on the area's
// outermost device pixels with nothing of INSIDE, the area's own colour, beyond it, as many
// device pixels thick as the scale rounded.
struct SideCheck {
    int thickness = 0;
    QString fault;
};

SideCheck checkSide(const Rendering &drawn, const QRect &area, Qt::Edge side, QRgb colour,
                    QRgb inside)
{
    const SideSeen seen = seeSide(drawn, area, side, colour);
    const QString where = u"%1 side of (%2, %3, %4 x %5) at scale %6"_s.arg(
        QString::fromLatin1(QMetaEnum::fromType<Qt::Edge>().valueToKey(side)),
        QString::number(area.x()), QString::number(area.y()), QString::number(area.width()),
        QString::number(area.height()), QString::number(drawn.ratio));
    const Crossing line = seen.crossings.value(0);
    for (qsizetype i = 1; i < seen.crossings.size(); ++i) {
        if (seen.crossings.at(i) != line)
            return {0, u"%1: %2 device px thick from device %3 at %4, %5 px from %6 at its start"_s
                           .arg(where)
                           .arg(seen.crossings.at(i).thickness)
                           .arg(seen.crossings.at(i).outer)
                           .arg(i)
                           .arg(line.thickness)
                           .arg(line.outer)};
    }
    if (line.thickness == 0)
        return {0, where + u": missing"_s};
    // The line's outer edge, between device pixels, is the area's edge rounded.
    const int outerEdge = seen.inward > 0 ? line.outer : line.outer + 1;
    const QString placed =
        u"%1: outer edge at device %2, the area's at %3"_s.arg(where).arg(outerEdge).arg(seen.edge);
    if (outerEdge < std::floor(seen.edge) || outerEdge > std::ceil(seen.edge))
        return {line.thickness, placed};
    const int beyond = line.outer - seen.inward;
    const bool across = side == Qt::LeftEdge || side == Qt::RightEdge;
    const QPoint middle = across ? QPoint(beyond, int(area.center().y() * drawn.ratio))
                                 : QPoint(int(area.center().x() * drawn.ratio), beyond);
    if (drawn.image.pixel(middle) == inside)
        return {line.thickness, placed + u", the inside's colour beyond it"_s};
    if (line.thickness != thinLineWidth(drawn.ratio))
        return {line.thickness, u"%1: %2 device px thick, not %3"_s.arg(where)
                                    .arg(line.thickness)
                                    .arg(thinLineWidth(drawn.ratio))};
    return {line.thickness, QString()};
}

} // namespace

void TestDrawing::cleanup()
{
    verifyNoWindowLeftOpen();
}

void TestDrawing::textKeepsItsAlignment_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnAs"); // a text drawn the same, when there is one

    const QList<std::pair<const char *, QString>> texts{
        {"plain", u"ANA DAĞ"_s},
        {"right-to-left mark first", u"\u200fANA DAĞ"_s},
        {"Arabic word first", u"سلام ANA DAĞ"_s},
        {"Hebrew word first", u"שלום ANA DAĞ"_s},
        {"Hebrew only", u"שלום עולם"_s},
    };
    for (const char *box : {"Satirlar_1", "Satirlar_17", "Baslik"}) {
        for (const auto &[name, text] : texts)
            QTest::addRow("%s, %s", box, name) << QString::fromLatin1(box) << text << QString();
        // Read left to right, the full stop stays at the end.
        QTest::addRow("%s, mark first, full stop last", box)
            << QString::fromLatin1(box) << u"\u200fANA DAĞ."_s << u"ANA DAĞ."_s;
    }
}

// A verse line's text starts at the box's left edge and the title stands in the middle,
// as they do for a plain text: a text's direction moves neither.
void TestDrawing::textKeepsItsAlignment()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, drawnAs);
    Form1 form;
    auto *edit = element<QLineEdit>(form, box);
    const QRect ink = inkOf(edit, text);
    QVERIFY2(!ink.isEmpty(), "nothing drawn");
    QCOMPARE(edit->text(), text); // the characters are kept
    const QRect plain = inkOf(edit, u"ANA DAĞ"_s);
    if (!drawnAs.isEmpty())
        QCOMPARE(ink, inkOf(edit, drawnAs));
    if (box == u"Baslik"_s) {
        const int middle = edit->width() / 2;
        QVERIFY2(
            qAbs(ink.center().x() - middle) <= 3,
            qPrintable(
                u"the title's middle at %1, the box's at %2"_s.arg(ink.center().x()).arg(middle)));
    } else {
        QVERIFY2(
            qAbs(ink.left() - plain.left()) <= 2,
            qPrintable(
                u"the text starts at %1, a plain text at %2"_s.arg(ink.left()).arg(plain.left())));
    }
}

void TestDrawing::countShowsWhole_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("caption");

    for (int line : {1, 7, 17, 32}) {
        for (int digits = 1; digits <= 7; ++digits)
            QTest::addRow("counter %d, %d digits", line, digits)
                << line << u"4081726"_s.left(digits);
    }
}

// Every digit of a count shows, condensed no further than legibility allows, inside the
// window and over no other element; a count that fits its box stays inside it.
void TestDrawing::countShowsWhole()
{
    QFETCH(int, line);
    QFETCH(QString, caption);
    Form1 form;
    auto *counterBox = element<CounterLabel>(form, u"Sayac_%1"_s.arg(line));
    const QRect box = counterBox->geometry();
    const QRect lineBox = verseLine(form, line)->geometry();

    counterBox->setCaption(QString());
    const Rendering before = render(&form);
    counterBox->setCaption(caption);
    const Rendering after = render(&form);
    const QList<QPoint> changed = changedPoints(before, after);
    QVERIFY2(!changed.isEmpty(), "the caption is not drawn");

    QRect ink;
    for (const QPoint &point : changed) {
        ink |= QRect(point, QSize(1, 1));
        for (QWidget *other : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != counterBox && other->isVisible() && other->geometry().contains(point))
                QFAIL(qPrintable(
                    u"caption pixel (%1, %2) lies on %3"_s.arg(point.x()).arg(point.y()).arg(
                        other->objectName())));
        }
    }
    QVERIFY(form.rect().adjusted(1, 0, -1, 0).contains(ink));
    QVERIFY2(ink.top() >= box.top() && ink.bottom() <= box.bottom(), "caption left its row");

    const QFontMetricsF metrics(counterBox->font());
    const qreal natural = metrics.tightBoundingRect(caption).width();
    // The free space beside the box: to the window's edge on one side, the line on the other.
    const int free = line <= 16 ? lineBox.left() : form.width() - lineBox.right() - 1;
    const QString seen = u"caption %1 drawn %2 px wide, %3 px at full size, %4 px free"_s.arg(
        caption, QString::number(ink.width()), QString::number(natural), QString::number(free));
    QVERIFY2(ink.width() >= std::min(natural, free - 4.0) - 1, qPrintable(seen)); // nothing cut
    QVERIFY2(ink.width() >= 0.7 * natural, qPrintable(seen));                     // legible
    if (metrics.horizontalAdvance(caption) <= box.width())
        QVERIFY2(box.contains(ink), qPrintable(seen));
}

void TestDrawing::screenShowsTheNewCount_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    for (int line : {1, 17}) {
        QTest::addRow("counter %d, wide to narrow", line) << line << u"4081726"_s << u"3"_s;
        QTest::addRow("counter %d, narrow to wide", line) << line << u"3"_s << u"40817"_s;
        QTest::addRow("counter %d, condensed to wide", line) << line << u"4081726"_s << u"4081"_s;
    }
}

// The screen is repainted only where something changed: a count that changes leaves none of
// the old one behind, and a repaint of the line beside it leaves the new one whole.
void TestDrawing::screenShowsTheNewCount()
{
    QFETCH(int, line);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Form1 form;
    showAndActivate(form);
    // The offscreen screen hands back a scaled window's picture cut to its logical size.
    if (form.devicePixelRatio() != 1)
        QSKIP("the screen's picture of a scaled window is incomplete");
    auto *counterBox = counter(form, line);
    const QRect row(0, counterBox->y(), form.width(), counterBox->height());

    counterBox->setCaption(before);
    QTRY_COMPARE(onScreen(form, row), drawnAfresh(form, row));
    counterBox->setCaption(after);
    verseLine(form, line)->update();
    QTRY_COMPARE(onScreen(form, row), drawnAfresh(form, row));
}

void TestDrawing::frameIsEven_data()
{
    QTest::addColumn<bool>("preview"); // the box is the preview's, not the sheet's
    QTest::addColumn<QString>("box");
    QTest::addColumn<QPalette::ColorRole>("frameRole");

    for (const char *box : {"Baslik", "Satirlar_1", "Satirlar_2", "Satirlar_16", "Satirlar_17",
                            "Satirlar_18", "Satirlar_32"})
        QTest::newRow(box) << false << QString::fromLatin1(box) << QPalette::Shadow;
    QTest::newRow("preview's text") << true << u"Text1"_s << QPalette::WindowText;
}

// A box's thin frame has four sides of one thickness at any scale of the screen, on the box's
// outermost device pixels: as many device pixels as the scale rounded.
void TestDrawing::frameIsEven()
{
    QFETCH(bool, preview);
    QFETCH(QString, box);
    QFETCH(QPalette::ColorRole, frameRole);
    Form1 sheet;
    Velmorin::Form2 previewWindow;
    QWidget &window = preview ? static_cast<QWidget &>(previewWindow) : sheet;
    auto *edit = element<QWidget>(window, box);
    const Rendering drawn = render(&window);
    const QRgb frame = edit->palette().color(frameRole).rgb();
    const QRgb inside = edit->palette().color(QPalette::Base).rgb();
    QList<int> thickness;
    for (Qt::Edge side : {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge}) {
        const SideCheck check = checkSide(drawn, edit->geometry(), side, frame, inside);
        QVERIFY2(check.fault.isEmpty(), qPrintable(check.fault));
        thickness << check.thickness;
    }
    const int width = thinLineWidth(drawn.ratio);
    QCOMPARE(thickness, QList<int>({width, width, width, width}));
}

// The divider between the two columns is one even line from top to bottom.
void TestDrawing::dividerIsEven()
{
    Form1 form;
    const Rendering drawn = render(&form);
    const QRect divider(Velmorin::SheetLayout::DividerTop, Velmorin::SheetLayout::DividerBottom);
    // A line has no inside of its own: its colour stands for it.
    const QRgb colour = Velmorin::SheetLayout::DividerColour;
    const SideCheck check = checkSide(drawn, divider, Qt::LeftEdge, colour, colour);
    QVERIFY2(check.fault.isEmpty(), qPrintable(check.fault));
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
