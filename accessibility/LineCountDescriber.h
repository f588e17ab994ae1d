// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OwnDescriptions.h"

#include <QObject>
#include <chrono>

class QWidget;

namespace Velmorin {

class FocusNews;
class SpokenNotice;
struct RuleOutcome;

// What a screen reader hears of the syllable counts, from the outcome of each rule run: each
// element's own description and each counter's name (OwnDescriptions), the news the element
// taking the focus is heard with first, for one reading (FocusNews), and the notices.
//
// A line that sends the focus straight back to the line it came from (Tab out of an empty
// line) is named by a spoken notice: the screen reader hears of both moves at once, and
// keeps quiet about a focus that ends where it started. So is the reset with the focus in
// the title, which moves no focus at all.
class LineCountDescriber : public QObject {
    Q_OBJECT

public:
    using Elements = OwnDescriptions::Elements;
    using Counters = OwnDescriptions::Counters;

    // How long a description's news outlasts the screen reader's last reading of it. Orca
    // reads it only as it presents the focus, however late that comes on a loaded machine,
    // several times within some 30 ms; where-am-I a second after the move must find the
    // element's own description again.
    static constexpr std::chrono::milliseconds ReadingTime{400};

    // Every count starts at "0", as the window first shows them. The notice lives in window.
    LineCountDescriber(const Elements &elements, const Counters &counters, QWidget *window,
                       std::chrono::milliseconds readingTime);

    // Before the reset empties the sheet, with the element that has the focus.
    void beforeReset(int focused);
    // After each rule run, with what it left.
    void describe(const RuleOutcome &outcome);

private:
    void notice(const RuleOutcome &outcome);

    static constexpr int NoRequest = -1;

    OwnDescriptions *m_descriptions;
    FocusNews *m_news;
    SpokenNotice *m_notice;
    int m_left = PoemSheet::TitleElement; // the element the last run's move left
    int m_requested = NoRequest;          // a line the rules sent the focus to, not yet there
};

} // namespace Velmorin
