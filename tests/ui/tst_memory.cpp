// SPDX-License-Identifier: GPL-3.0-or-later
// Composing, previewing and resetting over and over must not make the program grow.
#include "Form1.h"
#include "SheetTestHelpers.h"

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form1;

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void composeAndResetHoldMemoryFlat();
};

namespace {

// Peak resident set size of this process, in KiB.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

void fillSheet(Form1 &form)
{
    element<QLineEdit>(form, "Baslik")->setText(u"gül"_s);
    for (int n = 1; n <= 32; ++n)
        verseLine(form, n)->setText(u"yüce dağ başında salkım söğüt"_s);
}

void cycle(Form1 &form)
{
    QTest::mouseClick(element<QWidget>(form, "Label2"), Qt::LeftButton); // compose, preview
    QTest::mouseClick(element<QWidget>(form, "Label3"), Qt::LeftButton); // reset
    QCoreApplication::processEvents();
    fillSheet(form);
}

} // namespace

void TestMemory::composeAndResetHoldMemoryFlat()
{
    // Every preview is closed through its own label as soon as it opens.
    const WheneverModalOpens closingPreviews([](QWidget *modal) {
        if (modal->inherits("Velmorin::Form2"))
            closeWithOwnLabel(*modal);
    });
    Form1 form;
    fillSheet(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    for (int i = 0; i < 100; ++i)
        cycle(form);
    const qint64 warm = peakResidentKiB();
    for (int i = 100; i < 1000; ++i)
        cycle(form);
    const qint64 growth = peakResidentKiB() - warm;
    QVERIFY(QApplication::topLevelWidgets().size() < 10); // every preview was destroyed
    std::printf("memory: 1000 compose/preview/close and reset cycles; peak RSS %lld KiB after 100, "
                "growth after that %lld KiB\n",
                static_cast<long long>(warm), static_cast<long long>(growth));
#if defined(__SANITIZE_ADDRESS__)
    std::printf(
        "memory: the sanitizer's own bookkeeping grows; leaks are LeakSanitizer's to report\n");
#else
    QVERIFY2(growth < 1024, qPrintable(QString::number(growth)));
#endif
}

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
