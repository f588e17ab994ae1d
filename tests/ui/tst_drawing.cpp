// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sheet's texts land when drawn: a line's text at the left edge and the title
// centred whatever script they start with; a count of any size shown whole beside its line,
// and on the screen as it is drawn afresh.
#include "CounterLabel.h"
#include "Form1.h"
#include "InkHelpers.h"
#include "SheetTestHelpers.h"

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

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
