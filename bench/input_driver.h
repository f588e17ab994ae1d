// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Typing, Tabs and rest, played inside a program under callgrind, for
// input_instructions.sh: both Velmorin (velmorin_input) and the widget floor
// (floor_widgets --drive-input) run the same script against their focused box, and callgrind
// writes one count per phase:
//   1  rest   Seconds seconds with nothing to do but blink the text cursor in the title
//   2  keys   Keys letters typed into the title, 150 ms apart, each handled alone
//   3  tabs   Tabs Tabs from the title down the verse lines, 150 ms apart
// Every box holds a word from the start, so that each Tab leaves a line with text in it
// (counted and upper-cased) and enters the next one.
// Before them, once the window has settled, two letters, a Tab and a Shift+Tab are played
// unmeasured, so that the first use of a glyph, a rule or a quill picture counts in no phase.
// The keys are sent to the focused widget from inside the program: the window system's input
// handling is left out of both counts alike.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else // without valgrind's header the phases still play, counted by nothing
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace InputBench {

inline constexpr int Keys = 8;
inline constexpr int Tabs = 8;
inline constexpr int Seconds = 4;
inline constexpr int Spacing = 150;     // ms between two keys
inline constexpr int SettleTime = 1000; // ms for the window to settle before a phase

class Driver {
public:
    // Starts playing once the event loop runs; the application quits after the last phase.
    Driver()
    {
        // No window manager activates the window on the private display: without that, no
        // box holds the focus, takes keys or blinks its cursor.
        // Every box holds a word, so that a Tab moves on to the next line as the poet does
        // (an empty line sends the focus back).
        step(SettleTime, [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (!window->isVisible())
                    continue;
                window->activateWindow();
                for (QLineEdit *box : window->findChildren<QLineEdit *>())
                    box->setText(QStringLiteral("dize"));
            }
        });
        step(SettleTime, [] {});
        for (Qt::Key key : {Qt::Key_A, Qt::Key_A, Qt::Key_Tab, Qt::Key_Backtab})
            step(Spacing, [key] { press(key); });
        step(SettleTime, [] { CALLGRIND_ZERO_STATS; });
        step(Seconds * 1000, [] { CALLGRIND_DUMP_STATS_AT("rest"); });
        for (int i = 0; i < Keys; ++i)
            step(Spacing, [] { press(Qt::Key_A); });
        step(Spacing, [] { CALLGRIND_DUMP_STATS_AT("keys"); });
        for (int i = 0; i < Tabs; ++i)
            step(Spacing, [] { press(Qt::Key_Tab); });
        step(Spacing, [] { CALLGRIND_DUMP_STATS_AT("tabs"); });
        step(0, [] { QCoreApplication::quit(); });
        QTimer::singleShot(0, qApp, [this] { next(); });
    }

private:
    // One key pressed and released on the focused widget.
    static void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            qFatal("no focused widget to type into");
        const QString text = key == Qt::Key_A ? QStringLiteral("a") : QString();
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(target, &up);
    }

    // After DELAY ms, ACTION runs.
    void step(int delay, std::function<void()> action)
    {
        m_steps.emplace_back(delay, std::move(action));
    }

    void next()
    {
        if (m_next == m_steps.size())
            return;
        // A copy of the step: clang before 16 cannot capture a structured binding.
        const auto step = m_steps[m_next++];
        QTimer::singleShot(step.first, qApp, [this, action = step.second] {
            action();
            next();
        });
    }

    std::vector<std::pair<int, std::function<void()>>> m_steps;
    std::size_t m_next = 0;
};

} // namespace InputBench
