// SPDX-License-Identifier: GPL-3.0-or-later
// A line wider than its box is drawn from the characters in sight only; what shows must be
// what the toolkit's own painting of the whole line shows, scrolled as it scrolls.
#include "BoxFrameStyle.h"
#include "FlatLineEdit.h"
#include "SheetFonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

class TestHeavyLine : public QObject {
    Q_OBJECT

private slots:
    void drawnAsWhole_data();
    void drawnAsWhole();
};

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
    QWidget window;
    Velmorin::FlatLineEdit sheetBox(Qt::AlignLeft, &window);
    QLineEdit plainBox(&window);
    setUpAsSheetBox(plainBox);
    for (QLineEdit *box : {static_cast<QLineEdit *>(&sheetBox), &plainBox}) {
        box->setFont(Velmorin::SheetFonts::verseLine());
        box->resize(345, 25);
        box->setText(text);
        box->setFocusPolicy(Qt::NoFocus);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QLineEdit *box : {static_cast<QLineEdit *>(&sheetBox), &plainBox}) {
        box->grab(); // scrolled to the end, where setting the text leaves the cursor
        box->setCursorPosition(cursor);
        if (selectionLength > 0)
            box->setSelection(selectionStart, selectionLength);
    }
    // Each box unfocused, then holding the focus with its cursor shown (which does not blink).
    QApplication::setCursorFlashTime(0);
    QCOMPARE(sheetBox.grab().toImage(), plainBox.grab().toImage());
    for (QLineEdit *box : {static_cast<QLineEdit *>(&sheetBox), &plainBox}) {
        box->setFocusPolicy(Qt::StrongFocus);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        images.append(box->grab().toImage());
    }
    QCOMPARE(images.at(0), images.at(1));
    QCOMPARE(sheetBox.text(), text);
}

QTEST_MAIN(TestHeavyLine)
#include "tst_heavyline.moc"
