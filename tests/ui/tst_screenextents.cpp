// SPDX-License-Identifier: GPL-3.0-or-later
// Where assistive technology is told the sheet's elements stand: a magnifier follows the
// focus and the caret of a frame's elements, at their places in the screen's own pixels,
// at every scale (this test runs at 100 % and again at 200 %).
#include "Form1.h"
#include "Form2.h"
#include "SheetTestHelpers.h"

#include <QAccessible>
#include <QAccessibleTextInterface>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form1;

class TestScreenExtents : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsKeepTheirKinds();
    void elementsStandWhereTheScreenShowsThem_data();
    void elementsStandWhereTheScreenShowsThem();
    void caretHasAPlaceAtEveryOffset_data();
    void caretHasAPlaceAtEveryOffset();
};

namespace {

QAccessibleInterface *faceOf(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        qFatal("no face");
    return face;
}

// The screen's pixel of a logical one: the window's scale, from the screen's corner at 0,0.
QRect onScreen(const QRect &logical, qreal scale)
{
    return {(QPointF(logical.topLeft()) * scale).toPoint(),
            (QSizeF(logical.size()) * scale).toSize()};
}

} // namespace

void TestScreenExtents::initTestCase()
{
    QAccessible::setActive(true);
}

void TestScreenExtents::cleanup()
{
    verifyNoWindowLeftOpen();
}

// The main window is a frame, as a desktop's top-level windows are; the preview stays a
// dialog.
void TestScreenExtents::windowsKeepTheirKinds()
{
    Form1 form;
    showAndActivate(form);
    QCOMPARE(faceOf(&form)->role(), QAccessible::Window);
    QVERIFY(faceOf(&form)->state().active);
    Velmorin::Form2 preview;
    QCOMPARE(faceOf(&preview)->role(), QAccessible::Dialog);
}

void TestScreenExtents::elementsStandWhereTheScreenShowsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("logical"); // where the toolkit places it, at 0,0 of the screen
    QTest::newRow("the window") << u"Form1"_s << QRect(263, 13, 874, 705);
    QTest::newRow("the title box") << u"Baslik"_s << QRect(605, 44, 185, 25);
    QTest::newRow("line 1") << u"Satirlar_1"_s << QRect(306, 87, 345, 25);
    QTest::newRow("line 32") << u"Satirlar_32"_s << QRect(748, 615, 345, 25);
    QTest::newRow("a counter") << u"Sayac_17"_s << QRect(1097, 89, 25, 25);
    QTest::newRow("a command") << u"Label2"_s << QRect(575, 688, 70, 25);
}

// At 200 % the title box is told at (1210, 88), 370 by 50, where the screen shows it, not at
// the toolkit's (605, 44), 185 by 25.
void TestScreenExtents::elementsStandWhereTheScreenShowsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, logical);
    Form1 form;
    showAndActivate(form);
    QObject *shown = name == u"Form1"_s ? &form : element<QWidget>(form, name);
    QCOMPARE(faceOf(shown)->rect(), onScreen(logical, form.devicePixelRatio()));
}

void TestScreenExtents::caretHasAPlaceAtEveryOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("an empty line") << QString();
    QTest::newRow("a word") << u"gül"_s;
    QTest::newRow("words") << u"ANA DAĞ"_s;
}

// At every offset, the end of the text and an empty line's one place included, a line-high
// place, one after another along the line; at the end, no wider than the caret, where it is.
void TestScreenExtents::caretHasAPlaceAtEveryOffset()
{
    QFETCH(QString, text);
    Form1 form;
    showAndActivate(form);
    QLineEdit *line = verseLine(form, 1);
    line->setFocus();
    line->setText(text);
    line->setCursorPosition(int(text.size()));
    QAccessibleTextInterface *face = faceOf(line)->textInterface();
    const qreal scale = form.devicePixelRatio();
    const QRect box = faceOf(line)->rect();
    const QRect caret = face->characterRect(int(text.size()));
    const QRect drawn = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect drawnCaret =
        onScreen(QRect(line->mapToGlobal(drawn.topLeft()), drawn.size()), scale);
    QCOMPARE(caret.width(), 0);
    QVERIFY(caret.height() >= qRound(line->fontMetrics().height() * scale) - 1);
    QVERIFY2(qAbs(caret.center().x() - drawnCaret.center().x()) <= qCeil(scale),
             qPrintable(u"caret told at %1, drawn at %2"_s.arg(caret.x()).arg(drawnCaret.x())));
    QVERIFY(box.contains(caret.topLeft()));
    int before = box.left();
    for (int offset = 0; offset <= text.size(); ++offset) {
        const QRect place = face->characterRect(offset);
        QCOMPARE(place.height(), caret.height());
        QCOMPARE(place.top(), caret.top());
        QVERIFY(place.left() >= before);
        before = place.left() + place.width();
    }
    QCOMPARE(before, caret.left());
}

QTEST_MAIN(TestScreenExtents)
#include "tst_screenextents.moc"
