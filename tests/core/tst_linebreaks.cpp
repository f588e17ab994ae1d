// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineBreaks.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Velmorin::containsLineBreak;
using Velmorin::replaceLineBreaks;

class TestLineBreaks : public QObject {
    Q_OBJECT

private slots:
    void breaksBecomeSpaces_data();
    void breaksBecomeSpaces();
    void millionUnitsWithBreaks();
};

void TestLineBreaks::breaksBecomeSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("LF") << u"ana\ndağ"_s << u"ana dağ"_s;
    QTest::newRow("CR") << u"ana\rdağ"_s << u"ana dağ"_s;
    QTest::newRow("CR LF is one break") << u"ana\r\ndağ"_s << u"ana dağ"_s;
    QTest::newRow("LF CR is two breaks") << u"ana\n\rdağ"_s << u"ana  dağ"_s;
    QTest::newRow("CR CR LF") << u"ana\r\r\ndağ"_s << u"ana  dağ"_s;
    QTest::newRow("vertical tab") << u"ana\vdağ"_s << u"ana dağ"_s;
    QTest::newRow("form feed") << u"ana\fdağ"_s << u"ana dağ"_s;
    QTest::newRow("next line U+0085") << u"ana\u0085dağ"_s << u"ana dağ"_s;
    QTest::newRow("line separator U+2028") << u"ana\u2028dağ"_s << u"ana dağ"_s;
    QTest::newRow("paragraph separator U+2029") << u"ana\u2029dağ"_s << u"ana dağ"_s;
    QTest::newRow("break at the start") << u"\r\nana"_s << u" ana"_s;
    QTest::newRow("break at the end") << u"ana\n"_s << u"ana "_s;
    QTest::newRow("lone CR at the end") << u"ana\r"_s << u"ana "_s;
    QTest::newRow("only breaks") << u"\n\n\r\n"_s << u"   "_s;
    QTest::newRow("tab stays") << u"ana\tdağ"_s << u"ana\tdağ"_s;
    QTest::newRow("no-break space stays") << u"ana\u00a0dağ"_s << u"ana\u00a0dağ"_s;
    QTest::newRow("other controls stay")
        << u"a\u0000b\u001bc\u007f"_s << u"a\u0000b\u001bc\u007f"_s;
    QTest::newRow("direction marks stay") << u"\u200fana\u200e"_s << u"\u200fana\u200e"_s;
    QTest::newRow("pair outside the BMP stays") << u"\U0001F339\ngül"_s << u"\U0001F339 gül"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestLineBreaks::breaksBecomeSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(replaceLineBreaks(text), expected);
    QCOMPARE(containsLineBreak(text), text != expected);
    QVERIFY(!containsLineBreak(replaceLineBreaks(text)));
}

void TestLineBreaks::millionUnitsWithBreaks()
{
    // A pasted line of 10^6 code units: every tenth unit a break, every hundredth a CR LF.
    QString text;
    QString expected;
    for (int i = 0; text.size() < 1'000'000; ++i) {
        if (i % 100 == 99) {
            text += u"\r\n"_s;
            expected += u' ';
        } else if (i % 10 == 9) {
            text += QChar(i % 20 == 19 ? u'\u2028' : u'\n');
            expected += u' ';
        } else {
            text += u'ı';
            expected += u'ı';
        }
    }
    QVERIFY(containsLineBreak(text));
    QCOMPARE(replaceLineBreaks(text), expected);
}

QTEST_GUILESS_MAIN(TestLineBreaks)
#include "tst_linebreaks.moc"
