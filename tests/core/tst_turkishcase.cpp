#include "TurkishCase.h"

#include <QTest>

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

    QTest::newRow("dotted i becomes İ") << u"şiir"_qs << u"ŞİİR"_qs;
    QTest::newRow("dotless ı becomes I") << u"kırmızı"_qs << u"KIRMIZI"_qs;
    QTest::newRow("Turkish letters") << u"çğöşü âîû"_qs << u"ÇĞÖŞÜ ÂÎÛ"_qs;
    QTest::newRow("capitals stay") << u"ANA DAĞ İ I"_qs << u"ANA DAĞ İ I"_qs;
    QTest::newRow("sharp s keeps its length") << u"straße"_qs << u"STRAßE"_qs;
    QTest::newRow("ligature keeps its length") << u"ﬁ"_qs << u"ﬁ"_qs;
    QTest::newRow("titlecase letter is no small letter") << u"ǅ"_qs << u"ǅ"_qs;
    QTest::newRow("combining mark stays") << u"o\u0308\u0345"_qs << u"O\u0308\u0345"_qs;
    QTest::newRow("Greek small letters") << u"αβγ"_qs << u"ΑΒΓ"_qs;
    QTest::newRow("pair outside the BMP") << u"\U00010428x"_qs << u"\U00010400X"_qs;
    QTest::newRow("lone surrogates stay")
        << QString(QList<QChar>{QChar(0xDC00), u'a', QChar(0xD801)}.constData(), 3)
        << QString(QList<QChar>{QChar(0xDC00), u'A', QChar(0xD801)}.constData(), 3);
    QTest::newRow("spaces digits controls") << u" 1\t\r\n."_qs << u" 1\t\r\n."_qs;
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
    const QString upper = turkishUpper(u"bilgi"_qs);
    QLocale::setDefault(previous);
    QCOMPARE(upper, u"BİLGİ"_qs);
}

QTEST_GUILESS_MAIN(TestTurkishCase)
#include "tst_turkishcase.moc"
