// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoemComposer.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Velmorin::composePoem;

class TestPoemComposer : public QObject {
    Q_OBJECT

private slots:
    void composes_data();
    void composes();
    void appendsToPriorText();
    void linesPastTheListAreEmpty();
};

namespace {

// Lines n = 1..count hold "sN"; the rest stay empty.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int n = 1; n <= 32; ++n)
        lines << (n <= count ? QStringLiteral("s%1").arg(n) : QString());
    return lines;
}

QString expectedVerses(int from, int to)
{
    QString text;
    for (int n = from; n <= to; ++n) {
        text += QStringLiteral(" S%1\r\n").arg(n);
        if (n % 4 == 0)
            text += "\r\n";
    }
    return text;
}

const QString GulTitle = u"   [ GÜL ] \r\n\r\n"_s;

} // namespace

void TestPoemComposer::composes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");

    QStringList example = numberedLines(0);
    example[0] = "dal";
    example[1] = " yol ";
    example[2] = "su";
    example[3] = "kar";
    example[4] = "buz";
    QTest::newRow("worked example")
        << u"gül"_s << example << GulTitle + " DAL\r\n YOL\r\n SU\r\n KAR\r\n\r\n BUZ\r\n \r\n";

    QStringList firstEmpty = numberedLines(32);
    firstEmpty[0].clear();
    QTest::newRow("line 1 empty ends the poem at once")
        << u"gül"_s << firstEmpty << GulTitle + " \r\n";

    QTest::newRow("empty line 4 gets its stanza break")
        << u"gül"_s << numberedLines(3) << GulTitle + expectedVerses(1, 3) + " \r\n\r\n";
    QTest::newRow("two stanzas then empty line 9")
        << u"gül"_s << numberedLines(8) << GulTitle + expectedVerses(1, 8) + " \r\n";
    QTest::newRow("all 32 lines") << u"gül"_s << numberedLines(32)
                                  << GulTitle + expectedVerses(1, 32);

    QStringList gap = numberedLines(32);
    gap[4].clear();
    QTest::newRow("a gap ends the poem")
        << u"gül"_s << gap << GulTitle + expectedVerses(1, 4) + " \r\n";

    QStringList spaces = numberedLines(2);
    spaces[0] = "   ";
    QTest::newRow("line of spaces is written as one space and goes on")
        << u"gül"_s << spaces << GulTitle + " \r\n S2\r\n \r\n";

    QTest::newRow("title of spaces") << "  " << numberedLines(0) << "   [    ] \r\n\r\n \r\n";

    QStringList blanks = numberedLines(0);
    blanks[0] = u"  ince\tbir  yol \t "_s;
    QTest::newRow("blanks kept in the title, spaces trimmed around lines")
        << u" şiir "_s << blanks << u"   [  ŞİİR  ] \r\n\r\n İNCE\tBİR  YOL \t\r\n \r\n"_s;
}

void TestPoemComposer::composes()
{
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QCOMPARE(composePoem(title, lines), expected);
}

void TestPoemComposer::appendsToPriorText()
{
    const QString prior = u"eski\r\n"_s;
    QCOMPARE(composePoem("gül", numberedLines(0), prior), prior + GulTitle + " \r\n");
}

void TestPoemComposer::linesPastTheListAreEmpty()
{
    QCOMPARE(composePoem("gül", {"dal"}), GulTitle + " DAL\r\n \r\n");
}

QTEST_GUILESS_MAIN(TestPoemComposer)
#include "tst_poemcomposer.moc"
