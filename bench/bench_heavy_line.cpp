// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what a heavy line costs in the sheet's line box against a plain QLineEdit of the same
// size and font holding the same text: the first repaint after the text is set, one repaint
// after that (the median of several) and, focused and unfocused, the processor time the box
// takes per second while the window rests (the caret blinks). Runs on the offscreen platform
// unless another one is chosen.
//
//   bench_heavy_line [--rest-only] [--box program|plain] [--seconds N] [NAME]
//     --rest-only  no repaints timed (for a run under callgrind)
//     --box        one of the two boxes only (default both)
//     --seconds    length of each rest (default 5)
//     NAME         only the lines whose names contain it
// Under callgrind each rest is one dump (CALLGRIND_DUMP_STATS_AT), named
// "rest LINE|BOX|focused" or "...|unfocused", and its wall time is printed on a line of its
// own: heavy_line_instructions.sh divides the one by the other.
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
#include <memory>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else // without valgrind's header the rests are timed, counted by nothing
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

using namespace Qt::StringLiterals;

namespace {

struct Options {
    bool restOnly = false;
    QString box; // empty: both
    int seconds = 5;
    QString only; // a part of the lines' names
};

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double repaintMilliseconds(QLineEdit &box)
{
    QElapsedTimer timer;
    timer.start();
    box.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianRepaintMilliseconds(QLineEdit &box)
{
    std::vector<double> times;
    for (int i = 0; i < 7; ++i)
        times.push_back(repaintMilliseconds(box));
    std::nth_element(times.begin(), times.begin() + 3, times.end());
    return times[3];
}

// Processor milliseconds per second of rest; under callgrind, the rest's instructions.
double restCost(QLineEdit &box, bool focused, const QByteArray &name, int seconds)
{
    if (focused)
        box.setFocus();
    else
        box.clearFocus();
    // The repaint the change of focus asks for is no part of the rest.
    QCoreApplication::processEvents();
    const double start = processSeconds();
    QElapsedTimer timer;
    timer.start();
    CALLGRIND_ZERO_STATS;
    QEventLoop rest;
    QTimer::singleShot(seconds * 1000, &rest, &QEventLoop::quit);
    rest.exec();
    const QByteArray dump = "rest " + name + (focused ? "|focused" : "|unfocused");
    CALLGRIND_DUMP_STATS_AT(dump.constData());
    const double wall = double(timer.elapsed()) / 1000.0;
    std::printf("# %s %.3f s\n", dump.constData(), wall);
    return (processSeconds() - start) * 1000.0 / wall;
}

struct Figures {
    double firstRepaint = -1;
    double repaint = -1;
    double restFocused = -1;
    double restUnfocused = -1;
};

Figures measure(QLineEdit &box, const QString &text, const QByteArray &name, const Options &options)
{
    QWidget window;
    box.setParent(&window);
    box.setGeometry(Velmorin::SheetLayout::lineRect(1));
    window.resize(box.geometry().bottomRight().x() + 10, box.geometry().bottomRight().y() + 10);
    window.show();
    Figures figures;
    if (!QTest::qWaitForWindowExposed(&window))
        return figures;
    box.setText(text);
    // In the middle, but within the first 10^6 units: some 8 million pixels from the line's
    // start, the toolkit's positions run out, and neither box shows the text or its caret.
    box.setCursorPosition(int(std::min<qsizetype>(text.size() / 2, 1000000)));
    if (!options.restOnly)
        figures.firstRepaint = repaintMilliseconds(box);
    QCoreApplication::processEvents();
    figures.restFocused = restCost(box, true, name, options.seconds);
    if (!options.restOnly)
        figures.repaint = medianRepaintMilliseconds(box);
    figures.restUnfocused = restCost(box, false, name, options.seconds);
    box.setParent(nullptr);
    return figures;
}

QString repeated(const QString &piece, qsizetype units)
{
    return piece.repeated(units / piece.size() + 1).left(units);
}

Options parse(const QStringList &arguments)
{
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == "--rest-only"_L1)
            options.restOnly = true;
        else if (argument == "--box"_L1 && i + 1 < arguments.size())
            options.box = arguments.at(++i);
        else if (argument == "--seconds"_L1 && i + 1 < arguments.size())
            options.seconds = arguments.at(++i).toInt();
        else
            options.only = argument;
    }
    return options;
}

void printFigures(const Figures &figures)
{
    if (figures.restFocused < 0) {
        std::printf(" | %43s", "-");
        return;
    }
    std::printf(" | %7.2f %7.2f %7.1f %7.1f", figures.firstRepaint, figures.repaint,
                figures.restFocused, figures.restUnfocused);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const Options options = parse(QCoreApplication::arguments());
    const QString rose = QString::fromUcs4(U"\U0001F339");
    const QString verse = u"yüce dağ başında "_s;
    const struct {
        const char *name;
        QString text;
    } lines[] = {
        {"short line", u"yüce dağ başında"_s},
        {"200 letters", repeated(verse, 200)},
        {"200 emoji", rose.repeated(200)},
        {"200 NULs", QString(200, QChar(0))},
        {"200 Arabic", repeated(u"\u0627\u0644\u0633\u0644\u0627\u0645 "_s, 200)},
        {"200 accents", u"e\u0301"_s.repeated(100)},
        {"1,000 emoji", rose.repeated(1000)},
        {"10^6 units, NULs", repeated(u"ab\0cd "_s, 1000000)},
        {"10^7 plain units", repeated(verse, 10000000)},
    };
    std::printf("%-18s | %-31s | %-31s\n", "", "program's box", "plain QLineEdit");
    std::printf("%-18s | %7s %7s %7s %7s | %7s %7s %7s %7s\n", "line", "first", "repaint",
                "focused", "rest", "first", "repaint", "focused", "rest");
    std::printf("%-18s | %7s %7s %7s %7s | %7s %7s %7s %7s\n", "", "ms", "ms", "ms/s", "ms/s", "ms",
                "ms", "ms/s", "ms/s");
    for (const auto &line : lines) {
        if (!QString::fromUtf8(line.name).contains(options.only))
            continue;
        const QByteArray name(line.name);
        Figures ours;
        Figures theirs;
        if (options.box.isEmpty() || options.box == "program"_L1) {
            Velmorin::FlatLineEdit program(Qt::AlignLeft, nullptr);
            program.setFont(Velmorin::SheetFonts::verseLine());
            ours = measure(program, line.text, name + "|program", options);
        }
        if (options.box.isEmpty() || options.box == "plain"_L1) {
            QLineEdit plain;
            // The same text, not its first 32,767 units.
            plain.setMaxLength(std::numeric_limits<int>::max());
            plain.setFont(Velmorin::SheetFonts::verseLine());
            theirs = measure(plain, line.text, name + "|plain", options);
        }
        std::printf("%-18s", line.name);
        printFigures(ours);
        printFigures(theirs);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
