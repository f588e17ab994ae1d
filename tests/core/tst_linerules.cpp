// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSheet.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLineRules : public QObject {
    Q_OBJECT

private slots:
    void enteringLineOneStays();
    void enteringAfterFilledLinesKeepsEverything();
    void enteringSevenWithThreeAndFiveEmpty();
    void enteringSixHoldingTextWithTwoEmpty();
    void tabOutOfEmptyLineComesBack();
    void spacesCountAsFilled();
    void enteringThirtyTwoWritesBackCounter33();
    void leavingLine_data();
    void leavingLine();
    void leavingTitleUpperCases();
    void resetWithFocusInLine();
    void resetWithFocusInTitle();
    void movingBackAndToTitleIsFree();
};

namespace {

void fillLines(FakeSheet &sheet, const QList<int> &lines)
{
    for (int n : lines)
        sheet.setLine(n, QStringLiteral("dize %1").arg(n));
}

} // namespace

void TestLineRules::enteringLineOneStays()
{
    FakeSheet sheet;
    sheet.moveFocus(1);
    QCOMPARE(sheet.focus, 1);
    QVERIFY(sheet.invariantHolds());
    QCOMPARE(sheet.log, QStringList({"leaveTitle", "enter1"}));
}

void TestLineRules::enteringAfterFilledLinesKeepsEverything()
{
    FakeSheet sheet;
    fillLines(sheet, {1, 2, 3, 4, 5});
    sheet.setCounter(5, "7");
    sheet.setCounter(6, "9");
    sheet.moveFocus(5);
    QCOMPARE(sheet.focus, 5);
    QVERIFY(sheet.invariantHolds());
    QCOMPARE(sheet.line(5), QStringLiteral("dize 5"));
    QCOMPARE(sheet.counter(5), QStringLiteral("7"));
    QCOMPARE(sheet.counter(6), QStringLiteral("9"));
    QCOMPARE(sheet.scratch(1), QStringLiteral("dize 5"));
    QCOMPARE(sheet.scratch(2), QStringLiteral("7"));
    QCOMPARE(sheet.scratch(3), QStringLiteral("9"));
}

void TestLineRules::enteringSevenWithThreeAndFiveEmpty()
{
    FakeSheet sheet;
    fillLines(sheet, {1, 2, 4, 6});
    sheet.setLine(7, u"gönül"_s);
    sheet.moveFocus(7);
    QCOMPARE(sheet.log, QStringList({"leaveTitle", "enter7", "leave7", "enter3"}));
    QCOMPARE(sheet.focus, 3);
    QVERIFY(sheet.invariantHolds());
    QCOMPARE(sheet.line(7), u"GÖNÜL"_s);
    QCOMPARE(sheet.counter(7), QStringLiteral("2"));
    QCOMPARE(sheet.line(3), QString());
}

void TestLineRules::enteringSixHoldingTextWithTwoEmpty()
{
    FakeSheet sheet;
    fillLines(sheet, {1, 3, 4, 5});
    sheet.setLine(6, u"ana dağ"_s);
    sheet.setCounter(7, "11");
    sheet.moveFocus(6);
    QCOMPARE(sheet.focus, 2);
    QVERIFY(sheet.invariantHolds());
    QCOMPARE(sheet.line(6), u"ANA DAĞ"_s);
    QCOMPARE(sheet.counter(6), QStringLiteral("3"));
    QCOMPARE(sheet.counter(7), QStringLiteral("11"));
}

void TestLineRules::tabOutOfEmptyLineComesBack()
{
    FakeSheet sheet;
    fillLines(sheet, {1, 2});
    sheet.setLine(4, u"kuşlar"_s);
    sheet.moveFocus(3);
    sheet.log.clear();
    sheet.moveFocus(4); // Tab
    QCOMPARE(sheet.log, QStringList({"leave3", "enter4", "leave4", "enter3"}));
    QCOMPARE(sheet.focus, 3);
    QVERIFY(sheet.invariantHolds());
    QCOMPARE(sheet.counter(3), QStringLiteral("0"));
    QCOMPARE(sheet.counter(4), QStringLiteral("2"));
    QCOMPARE(sheet.line(4), u"KUŞLAR"_s);
}

void TestLineRules::spacesCountAsFilled()
{
    FakeSheet sheet;
    sheet.setLine(1, "   ");
    sheet.moveFocus(1);
    sheet.moveFocus(2);
    QCOMPARE(sheet.focus, 2);
    QVERIFY(sheet.invariantHolds());
    QCOMPARE(sheet.counter(1), QStringLiteral("0"));
    QCOMPARE(sheet.line(1), QStringLiteral("   "));
}

void TestLineRules::enteringThirtyTwoWritesBackCounter33()
{
    FakeSheet sheet;
    for (int n = 1; n <= 31; ++n)
        sheet.setLine(n, "a");
    sheet.moveFocus(32);
    QCOMPARE(sheet.focus, 32);
    QVERIFY(sheet.invariantHolds());
    QCOMPARE(sheet.log, QStringList({"leaveTitle", "enter32", "counter33=", "counter33=0"}));
    QCOMPARE(sheet.counter(33), QStringLiteral("0"));
}

void TestLineRules::leavingLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("upper");

    QTest::newRow("empty line counts 0") << QString() << "0" << QString();
    QTest::newRow("Turkish line") << u"ana dağ"_s << "3" << u"ANA DAĞ"_s;
    QTest::newRow("dotted i") << u"şiir"_s << "2" << u"ŞİİR"_s;
    QTest::newRow("circumflex") << u"hâlâ rüzgâr"_s << "4" << u"HÂLÂ RÜZGÂR"_s;
    QTest::newRow("spaces only") << "  "
                                 << "0"
                                 << "  ";
    QTest::newRow("beyond 16 bits") << QString(40000, u'e') << "40000" << QString(40000, u'E');
}

void TestLineRules::leavingLine()
{
    QFETCH(QString, text);
    QFETCH(QString, counter);
    QFETCH(QString, upper);
    FakeSheet sheet;
    fillLines(sheet, {1, 2, 3, 4});
    sheet.setLine(5, text);
    sheet.moveFocus(5);
    sheet.moveFocus(FakeSheet::TitleElement);
    QCOMPARE(sheet.counter(5), counter);
    QCOMPARE(sheet.line(5), upper);
    QVERIFY(sheet.invariantHolds());
}

void TestLineRules::leavingTitleUpperCases()
{
    FakeSheet sheet;
    sheet.setTitle("sonbahar");
    sheet.moveFocus(1);
    QCOMPARE(sheet.title(), QStringLiteral("SONBAHAR"));
}

void TestLineRules::resetWithFocusInLine()
{
    FakeSheet sheet;
    sheet.setTitle("gül");
    fillLines(sheet, {1, 2, 3, 4, 5});
    sheet.moveFocus(5);
    sheet.setLine(5, "yarım");
    for (int n = 1; n <= 4; ++n)
        sheet.setCounter(n, "4");
    const QStringList scratch{sheet.scratch(1), sheet.scratch(2), sheet.scratch(3)};
    sheet.log.clear();

    sheet.reset();
    QCOMPARE(sheet.log, QStringList({"reset", "leave5"}));
    QCOMPARE(sheet.focus, int(FakeSheet::TitleElement));
    QVERIFY(sheet.invariantHolds());
    QCOMPARE(sheet.title(), QString());
    for (int n = 1; n <= 32; ++n) {
        QVERIFY2(sheet.line(n).isEmpty(), qPrintable(QString::number(n)));
        QCOMPARE(sheet.counter(n), QStringLiteral("0"));
    }
    QCOMPARE(sheet.counter(33), QStringLiteral("0"));
    QCOMPARE(QStringList({sheet.scratch(1), sheet.scratch(2), sheet.scratch(3)}), scratch);
}

void TestLineRules::resetWithFocusInTitle()
{
    FakeSheet sheet;
    sheet.setTitle("gül");
    sheet.setLine(1, "dal");
    sheet.reset();
    QCOMPARE(sheet.log, QStringList({"reset"}));
    QCOMPARE(sheet.focus, int(FakeSheet::TitleElement));
    QCOMPARE(sheet.title(), QString());
    QCOMPARE(sheet.line(1), QString());
    QVERIFY(sheet.invariantHolds());
}

void TestLineRules::movingBackAndToTitleIsFree()
{
    FakeSheet sheet;
    fillLines(sheet, {1, 2, 3});
    sheet.moveFocus(3);
    sheet.moveFocus(1);
    QCOMPARE(sheet.focus, 1);
    QVERIFY(sheet.invariantHolds());
    sheet.moveFocus(FakeSheet::TitleElement);
    QCOMPARE(sheet.focus, int(FakeSheet::TitleElement));
    QVERIFY(sheet.invariantHolds());
}

QTEST_GUILESS_MAIN(TestLineRules)
#include "tst_linerules.moc"
