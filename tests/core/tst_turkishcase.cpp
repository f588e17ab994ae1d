// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurkishCase.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Velmorin::turkishUpper;

class TestTurkishCase : public QObject {
    Q_OBJECT

private slots:
    void upperCases_data();
    void upperCases();
    void ignoresTheMachineLocale();
};

void TestTurkishCase::upperCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dotted i becomes İ") << u"şiir"_s << u"ŞİİR"_s;
    QTest::newRow("dotless ı becomes I") << u"kırmızı"_s << u"KIRMIZI"_s;
    QTest::newRow("Turkish letters") << u"çğöşü âîû"_s << u"ÇĞÖŞÜ ÂÎÛ"_s;
    QTest::newRow("capitals stay") << u"ANA DAĞ İ I"_s << u"ANA DAĞ İ I"_s;
    QTest::newRow("sharp s keeps its length") << u"straße"_s << u"STRAßE"_s;
    QTest::newRow("ligature keeps its length") << u"ﬁ"_s << u"ﬁ"_s;
    QTest::newRow("titlecase letter is no small letter") << u"ǅ"_s << u"ǅ"_s;
    QTest::newRow("combining mark stays") << u"o\u0308\u0345"_s << u"O\u0308\u0345"_s;
    QTest::newRow("Greek small letters") << u"αβγ"_s << u"ΑΒΓ"_s;
    QTest::newRow("pair outside the BMP") << u"\U00010428x"_s << u"\U00010400X"_s;
    QTest::newRow("lone surrogates stay")
        << QString(QList<QChar>{QChar(0xDC00), u'a', QChar(0xD801)}.constData(), 3)
        << QString(QList<QChar>{QChar(0xDC00), u'A', QChar(0xD801)}.constData(), 3);
    QTest::newRow("spaces digits controls") << u" 1\t\r\n."_s << u" 1\t\r\n."_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestTurkishCase::upperCases()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(turkishUpper(text), expected);
}

void TestTurkishCase::ignoresTheMachineLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString upper = turkishUpper(u"bilgi"_s);
    QLocale::setDefault(previous);
    QCOMPARE(upper, u"BİLGİ"_s);
}

QTEST_GUILESS_MAIN(TestTurkishCase)
#include "tst_turkishcase.moc"
