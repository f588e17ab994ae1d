// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how fast the poem-sheet core runs on this machine, next to a floor measured in the
// same run: std::count of one fixed code unit over the same buffer.
#include "PoemComposer.h"
#include "Syllables.h"
#include "TurkishCase.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString turkishText(qsizetype length)
{
    const QString verse = u"Gönül ne kahve ister ne kahvehane, gönül hâlâ sohbet ister şiir "_s;
    QString text;
    while (text.size() < length)
        text += verse;
    text.truncate(length);
    return text;
}

// Best nanoseconds per call over several timed batches; the result is kept alive in sink.
double bestNanoseconds(const std::function<qint64()> &work, int repeats)
{
    static volatile qint64 sink = 0;
    double best = 1e300;
    for (int batch = 0; batch < 7; ++batch) {
        QElapsedTimer timer;
        timer.start();
        for (int r = 0; r < repeats; ++r)
            sink = sink + work();
        best = std::min(best, double(timer.nsecsElapsed()) / repeats);
    }
    return best;
}

void compareWithFloor(qsizetype length, int repeats)
{
    const QString text = turkishText(length);
    const char16_t *begin = QStringView(text).utf16();
    const double floorNs = bestNanoseconds(
        [&] { return qint64(std::count(begin, begin + text.size(), u'a')); }, repeats);
    const double countNs = bestNanoseconds([&] { return Velmorin::SesliSay(text); }, repeats);
    std::printf("SesliSay %9lld units: %8.0f Munits/s | std::count floor %8.0f Munits/s | "
                "ratio %.2fx\n",
                static_cast<long long>(length), length / countNs * 1e3, length / floorNs * 1e3,
                countNs / floorNs);
}

} // namespace

int main()
{
    compareWithFloor(32766, 2000);
    compareWithFloor(1000000, 60);

    QStringList lines;
    for (int n = 0; n < 32; ++n)
        lines << turkishText(10000);
    const double upperNs = bestNanoseconds(
        [&] {
            qint64 total = 0;
            for (const QString &line : lines)
                total += Velmorin::turkishUpper(line).size();
            return total;
        },
        20);
    const double composeNs =
        bestNanoseconds([&] { return qint64(Velmorin::composePoem(u"gül"_s, lines).size()); }, 20);
    std::printf("turkishUpper 32 x 10000 units: %.2f ms | composePoem 32 x 10000 units: %.2f ms\n",
                upperNs / 1e6, composeNs / 1e6);
    return 0;
}
