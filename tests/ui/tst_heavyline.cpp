// SPDX-License-Identifier: GPL-3.0-or-later
// A line wider than its box is drawn from the characters in sight only; what shows must be
// what the toolkit's own painting of the whole line shows, scrolled as it scrolls, and its
// caret blinks where and as the toolkit's does without measuring the whole line on a beat.
#include "BoxFrameStyle.h"
#include "FlatLineEdit.h"
#include "SheetFonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QTextLine>
#include <dlfcn.h>
#include <limits>

using namespace Qt::StringLiterals;

class TestHeavyLine : public QObject {
    Q_OBJECT

private slots:
    void drawnAsWhole_data();
    void drawnAsWhole();
    void caretAtRest_data();
    void caretAtRest();
    void blinkMeasuresNoWholeLine();
};

namespace {

// Lines at least this long count as whole lines: what the box lays out in sight is far shorter.
constexpr int WholeLine = 20000;
int wholeLineMeasures = 0;

} // namespace

// Every measure of a caret's place in a laid-out line passes here, the toolkit's own included
// (the executable's definition comes before the library's), and those in a whole line are
// counted.
qreal QTextLine::cursorToX(int *cursorPos, Edge edge) const
{
    using Measure = qreal (*)(const QTextLine *, int *, Edge);
    static const auto measure =
        reinterpret_cast<Measure>(dlsym(RTLD_NEXT, "_ZNK9QTextLine9cursorToXEPiNS_4EdgeE"));
    if (textLength() >= WholeLine)
        ++wholeLineMeasures;
    return measure(this, cursorPos, edge);
}

namespace {

// A plain box set up as the sheet's, painting the whole line the toolkit's way.
void setUpAsSheetBox(QLineEdit &box)
{
    box.setFrame(false);
    box.setStyle(Velmorin::BoxFrameStyle::instance());
    box.setTextMargins(2, 1, 2, 1);
    box.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &leftToRight);
    box.setMaxLength(std::numeric_limits<int>::max());
}

// The sheet's box beside a plain one set up alike, both holding TEXT with the cursor at CURSOR
// (each scrolled there from the end, where setting the text leaves it), neither focused.
struct BoxPair {
    QWidget window;
    Velmorin::FlatLineEdit sheetBox{Qt::AlignLeft, &window};
    QLineEdit plainBox{&window};

    QList<QLineEdit *> both() { return {&sheetBox, &plainBox}; }

    bool show(const QString &text, int cursor)
    {
        setUpAsSheetBox(plainBox);
        for (QLineEdit *box : both()) {
            box->setFont(Velmorin::SheetFonts::verseLine());
            box->resize(345, 25);
            box->setText(text);
            box->setFocusPolicy(Qt::NoFocus);
        }
        plainBox.move(0, 40);
        window.resize(345, 65);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        for (QLineEdit *box : both()) {
            box->grab();
            box->setCursorPosition(cursor);
            box->repaint(); // and on the screen so
        }
        return true;
    }
};

// What the screen shows of BOX: what its last paintings left, beats of the blink included.
QImage onScreen(QLineEdit *box)
{
    const QRect area(box->pos(), box->size());
    return box->screen()
        ->grabWindow(box->window()->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestHeavyLine::drawnAsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    const QString verse = u"yüce dağ başında, \u05D0\u05D1 ve \u0627\u0644 "_s.repeated(40);
    const QString rose = QString::fromUcs4(U"\U0001F339");
    QTest::newRow("end") << verse << int(verse.size()) << 0 << 0;
    QTest::newRow("start") << verse << 0 << 0 << 0;
    QTest::newRow("middle") << verse << 300 << 0 << 0;
    QTest::newRow("selection across the sight") << verse << 400 << 380 << 30;
    QTest::newRow("selection within the sight") << verse << 400 << 396 << 7;
    QTest::newRow("emoji and NULs") << (rose + QString(3, QChar(0))).repeated(60) << 150 << 0 << 0;
}

void TestHeavyLine::drawnAsWhole()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QList<QImage> images;
    BoxPair pair;
    QVERIFY(pair.show(text, cursor));
    for (QLineEdit *box : pair.both()) {
        if (selectionLength > 0)
            box->setSelection(selectionStart, selectionLength);
    }
    // Each box unfocused, then holding the focus with its cursor shown (which does not blink).
    QApplication::setCursorFlashTime(0);
    QCOMPARE(pair.sheetBox.grab().toImage(), pair.plainBox.grab().toImage());
    for (QLineEdit *box : pair.both()) {
        box->setFocusPolicy(Qt::StrongFocus);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        images.append(box->grab().toImage());
    }
    QCOMPARE(images.at(0), images.at(1));
    QCOMPARE(pair.sheetBox.text(), text);
}

void TestHeavyLine::caretAtRest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    const QString verse = u"yüce dağ başında, \u05D0\u05D1 ve \u0627\u0644 "_s.repeated(40);
    const QString rose = QString::fromUcs4(U"\U0001F339");
    QTest::newRow("line that fits") << u"yüce dağ"_s << 4;
    QTest::newRow("middle of a long line") << verse << 300;
    QTest::newRow("end of a long line") << verse << int(verse.size());
    QTest::newRow("emoji and NULs") << (rose + QString(3, QChar(0))).repeated(60) << 150;
}

// Focused and left alone, each box shows its caret, then a beat of the blink takes it away:
// on the screen, where a beat repaints only the caret's rectangle, the two boxes show the same
// in each phase. A phase is told by a fresh drawing of the box, with or without the caret.
// A key shows the caret again.
void TestHeavyLine::caretAtRest()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    BoxPair pair;
    QVERIFY(pair.show(text, cursor));
    QApplication::setCursorFlashTime(200);
    QList<QImage> caretShown;
    QList<QImage> caretHidden;
    for (QLineEdit *box : pair.both()) {
        const QImage unfocused = box->grab().toImage();
        box->setFocusPolicy(Qt::StrongFocus);
        box->setFocus();
        QTRY_VERIFY(box->grab().toImage() != unfocused);
        const QImage shownDrawn = box->grab().toImage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        caretShown.append(onScreen(box));
        QTRY_COMPARE(box->grab().toImage(), unfocused);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        caretHidden.append(onScreen(box));
        QVERIFY(caretShown.last() != caretHidden.last());
        // A key, even one that changes nothing, shows the caret at once.
        QTest::keyClick(box, Qt::Key_Shift);
        QCOMPARE(box->grab().toImage(), shownDrawn);
    }
    QCOMPARE(caretShown.at(0), caretShown.at(1));
    QCOMPARE(caretHidden.at(0), caretHidden.at(1));
}

// The box's blink never measures the whole line; the toolkit's does, on every beat.
void TestHeavyLine::blinkMeasuresNoWholeLine()
{
    BoxPair pair;
    QVERIFY(pair.show(u"yüce dağ başında "_s.repeated(WholeLine / 17 + 1), 600));
    QApplication::setCursorFlashTime(40);
    QList<int> measures;
    for (QLineEdit *box : pair.both()) {
        box->setFocusPolicy(Qt::StrongFocus);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const QImage shown = onScreen(box);
        wholeLineMeasures = 0;
        QTRY_VERIFY(onScreen(box) != shown); // a beat
        QTRY_COMPARE(onScreen(box), shown);  // and another
        measures.append(wholeLineMeasures);
    }
    QCOMPARE(measures.at(0), 0);
    QVERIFY(measures.at(1) >= 2); // the count sees the toolkit's own measures
}

QTEST_MAIN(TestHeavyLine)
#include "tst_heavyline.moc"
