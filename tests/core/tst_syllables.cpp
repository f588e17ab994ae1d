// SPDX-License-Identifier: GPL-3.0-or-later
#include "Syllables.h"
#include "TurkishCase.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

using Velmorin::SesliSay;

class TestSyllables : public QObject {
    Q_OBJECT

private slots:
    void countsVowels_data();
    void countsVowels();
    void upperCasingKeepsCountAndLength();
    void countsBeyondSixteenBits();
};

void TestSyllables::countsVowels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("empty text") << QString() << qint64(0);
    QTest::newRow("small letters with a space") << u"ana dağ"_s << qint64(3);
    QTest::newRow("capitals count like small letters") << u"ANA DAĞ"_s << qint64(3);
    QTest::newRow("capital dotless I counts") << u"KIRMIZI"_s << qint64(3);
    QTest::newRow("capital dotted İ counts") << u"ŞİİR"_s << qint64(2);
    QTest::newRow("small dotless ı and dotted i") << u"ılık irmik"_s << qint64(4);
    QTest::newRow("ö and ü") << u"Gönül"_s << qint64(2);
    QTest::newRow("Ö and Ü") << u"ÖMÜR ÜZÜM"_s << qint64(4);
    QTest::newRow("circumflex â") << u"hâlâ"_s << qint64(2);
    QTest::newRow("circumflex capitals") << u"HÂLÂ"_s << qint64(2);
    QTest::newRow("î and û") << u"millî kûşe"_s << qint64(4);
    QTest::newRow("Î and Û") << u"MİLLÎ KÛŞE"_s << qint64(4);
    QTest::newRow("ê and ô in older verse") << u"ômür kêder"_s << qint64(4);
    QTest::newRow("Ê and Ô") << u"ÔÊ"_s << qint64(2);
    QTest::newRow("rüzgâr and kâğıt") << u"rüzgâr kâğıt"_s << qint64(4);
    QTest::newRow("y is no vowel") << u"Y"_s << qint64(0);
    QTest::newRow("other accents add nothing") << u"éáàíóúÉÁ"_s << qint64(0);
    QTest::newRow("spaces digits punctuation") << u"  12, 34; !?.-"_s << qint64(0);
    QTest::newRow("a line of spaces") << u"     "_s << qint64(0);
    QTest::newRow("combining mark adds nothing") << u"o\u0308"_s << qint64(1);
    QTest::newRow("lone surrogate halves add nothing")
        << QString(QList<QChar>{QChar(0xD800), u'a', QChar(0xDC00)}.constData(), 3) << qint64(1);
    QTest::newRow("surrogate pair adds nothing") << u"a\U0001F339e"_s << qint64(2);
    QTest::newRow("neighbours of ı and İ add nothing")
        << u"\u0111\u012F\u0132\u0133"_s << qint64(0);
    QTest::newRow("Latin-1 neighbours of ö add nothing") << u"÷×ÿ"_s << qint64(0);
    QTest::newRow("NUL and controls add nothing") << QString(QChar(0)) + u"\t\r\n"_s << qint64(0);
}

void TestSyllables::countsVowels()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(SesliSay(text), expected);
}

// Random lines drawn mostly from Turkish letters, with the awkward rest of UTF-16 mixed in.
void TestSyllables::upperCasingKeepsCountAndLength()
{
    const QString alphabet =
        u"abcçdefgğhıijklmnoöprsştuüvyzâîûêô ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZÂÎÛÊÔ"
        u"ßǅﬁ\u0308\u0301\u05D0\u0627.,;!?-0123456789\t"_s;
    QRandomGenerator random(20261213);
    for (int round = 0; round < 4000; ++round) {
        QString text;
        const int length = random.bounded(40);
        for (int k = 0; k < length; ++k) {
            switch (random.bounded(10)) {
            case 0:
                text += QChar(char16_t(0xD800 + random.bounded(0x800))); // any surrogate half
                break;
            case 1:
                text += QString::fromUcs4(U"\U00010428\U0001F339", 2).at(random.bounded(4));
                break;
            default:
                text += alphabet.at(random.bounded(alphabet.size()));
            }
        }
        const QString upper = Velmorin::turkishUpper(text);
        QVERIFY2(upper.size() == text.size(), qPrintable(text));
        QVERIFY2(SesliSay(upper) == SesliSay(text), qPrintable(text));
        QVERIFY2(SesliSay(text) <= text.size(), qPrintable(text));
    }
}

void TestSyllables::countsBeyondSixteenBits()
{
    QCOMPARE(SesliSay(QString(32766, u'a')), qint64(32766));
    QCOMPARE(SesliSay(QString(32767, u'İ')), qint64(32767));
    const QString million = QString(u"şiir "_s).repeated(200000);
    QCOMPARE(million.size(), qsizetype(1000000));
    QCOMPARE(SesliSay(million), qint64(400000));
}

QTEST_GUILESS_MAIN(TestSyllables)
#include "tst_syllables.moc"
