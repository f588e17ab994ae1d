// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what a heavy line costs in the sheet's line box against a plain QLineEdit of the same
// size and font holding the same text: one repaint (the median of several) and, focused and
// unfocused, the processor time the box takes per second while the window rests (the caret
// blinks). Runs on the offscreen platform unless another one is chosen. For instructions per
// second, run it under valgrind --tool=callgrind with --toggle-collect=*restCost*.
#include "FlatLineEdit.h"
#include "SheetFonts.h"
#include "SheetLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double repaintMilliseconds(QLineEdit &box)
{
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer timer;
        timer.start();
        box.repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + 3, times.end());
    return times[3];
}

// Processor milliseconds per second of rest, over two seconds (four caret blinks).
double restCost(QLineEdit &box, bool focused)
{
    if (focused)
        box.setFocus();
    else
        box.clearFocus();
    QCoreApplication::processEvents();
    const double start = processSeconds();
    QElapsedTimer timer;
    timer.start();
    QEventLoop rest;
    QTimer::singleShot(2000, &rest, &QEventLoop::quit);
    rest.exec();
    return (processSeconds() - start) * 1000.0 / (double(timer.elapsed()) / 1000.0);
}

struct Figures {
    double repaint;
    double restFocused;
    double restUnfocused;
};

Figures measure(QLineEdit &box, const QString &text)
{
    QWidget window;
    box.setParent(&window);
    box.setGeometry(Velmorin::SheetLayout::lineRect(1));
    window.resize(box.geometry().bottomRight().x() + 10, box.geometry().bottomRight().y() + 10);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {-1, -1, -1};
    box.setText(text);
    box.setCursorPosition(int(text.size() / 2));
    QCoreApplication::processEvents();
    const double focused = restCost(box, true);
    const double repaint = repaintMilliseconds(box);
    const double unfocused = restCost(box, false);
    box.setParent(nullptr);
    return {repaint, focused, unfocused};
}

QString repeated(const QString &piece, qsizetype units)
{
    return piece.repeated(units / piece.size() + 1).left(units);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString rose = QString::fromUcs4(U"\U0001F339");
    const struct {
        const char *name;
        QString text;
    } lines[] = {
        {"short line", u"yüce dağ başında"_s},
        {"200 letters", repeated(u"yüce dağ başında "_s, 200)},
        {"200 emoji", rose.repeated(200)},
        {"200 NULs", QString(200, QChar(0))},
        {"1,000 emoji", rose.repeated(1000)},
        {"10^6 units, NULs", repeated(u"ab\0cd "_s, 1000000)},
        {"10^7 plain units", repeated(u"yüce dağ başında "_s, 10000000)},
    };
    std::printf("%-18s | %-33s | %-33s\n", "", "program's box", "plain QLineEdit");
    std::printf("%-18s | %9s %11s %11s | %9s %11s %11s\n", "line", "repaint", "rest focus", "rest",
                "repaint", "rest focus", "rest");
    // An argument picks the lines whose names contain it.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const auto &line : lines) {
        if (!QString::fromUtf8(line.name).contains(only))
            continue;
        Velmorin::FlatLineEdit program(Qt::AlignLeft, nullptr);
        program.setFont(Velmorin::SheetFonts::verseLine());
        QLineEdit plain;
        plain.setMaxLength(
            std::numeric_limits<int>::max()); // the same text, not its first 32,767 units
        plain.setFont(Velmorin::SheetFonts::verseLine());
        const Figures ours = measure(program, line.text);
        const Figures theirs = measure(plain, line.text);
        std::printf("%-18s | %6.2f ms %6.1f ms/s %6.1f ms/s | %6.2f ms %6.1f ms/s %6.1f ms/s\n",
                    line.name, ours.repaint, ours.restFocused, ours.restUnfocused, theirs.repaint,
                    theirs.restFocused, theirs.restUnfocused);
        std::fflush(stdout);
    }
    return 0;
}
