// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargestOutputScale.h"

#include <QTest>

using Velmorin::LargestOutputScale;

class TestOutputScale : public QObject {
    Q_OBJECT

private slots:
    void largestOfAllAnnounced_data();
    void largestOfAllAnnounced();
};

void TestOutputScale::largestOfAllAnnounced_data()
{
    QTest::addColumn<QList<int>>("announced"); // the scale events, in the order they come
    QTest::addColumn<int>("largest");

    QTest::newRow("nothing sent reads as 1") << QList<int>() << 1;
    QTest::newRow("one output at 1") << QList<int>{1} << 1;
    QTest::newRow("one output at 2") << QList<int>{2} << 2;
    QTest::newRow("outputs sending 2 then 1 read 2") << QList<int>{2, 1} << 2;
    QTest::newRow("outputs sending 1 then 2 read 2") << QList<int>{1, 2} << 2;
    QTest::newRow("an output sending its scale twice") << QList<int>{2, 2} << 2;
    QTest::newRow("the largest of three, sent between the others") << QList<int>{1, 3, 2} << 3;
    QTest::newRow("every output at 1 reads 1") << QList<int>{1, 1, 1} << 1;
}

// The outputs' scales reduce to the largest one sent, whatever the order.
void TestOutputScale::largestOfAllAnnounced()
{
    QFETCH(QList<int>, announced);
    QFETCH(int, largest);
    LargestOutputScale scale;
    for (int factor : announced)
        scale.scaleAnnounced(factor);
    QCOMPARE(scale.largest(), largest);
}

QTEST_APPLESS_MAIN(TestOutputScale)
#include "tst_outputscale.moc"
