// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PoemSheet.h"

#include <QObject>
#include <QString>
#include <array>
#include <bitset>

class QWidget;

namespace Velmorin {

class SpokenNotice;
struct RuleOutcome;

// What a screen reader hears of the syllable counts: each counter is named by its count
// ("1. mısranın hece sayısı: 5"), each verse line is described by its count ("5 hece"), and
// the element that has just taken the focus from a filled line also names that line's count
// first ("1. mısra: 5 hece. 0 hece"), so that the count of the line just finished is heard
// once, as the next element is announced, without going back.
//
// The counts come from the rules' outcome, handed over once a rule run has finished; the
// describer keeps its own copy of them. Each description is written only when it changes.
// The element that takes the focus is described at once, before the toolkit reports the
// focus; every other description follows from the event loop, after the focus is reported.
// So a screen reader that speaks description changes of the element it is on hears none of
// them: the new element's is read with the focus, and the line left is no longer the one it
// is on.
//
// A line that sends the focus straight back to the line it came from (Tab out of an empty
// line) is named by a spoken notice: the screen reader hears of both moves at once, and
// keeps quiet about a focus that ends where it started. So is the reset with the focus in
// the title, which moves no focus at all.
class LineCountDescriber : public QObject {
    Q_OBJECT

public:
    // One of each for the title (0) and every line (n).
    template <typename T> using PerElement = std::array<T, PoemSheet::LineCount + 1>;
    using Elements = PerElement<QWidget *>; // [0] the title, [n] line n
    using Counters = PerElement<QWidget *>; // [n] the counter of line n; [0] unused

    // Every count starts at "0", as the window first shows them. The notice lives in window.
    LineCountDescriber(const Elements &elements, const Counters &counters, QWidget *window);

    // After each rule run, with what it left.
    void describe(const RuleOutcome &outcome);

private:
    static constexpr int NoLine = 0; // the title is never heard as a line left
    static constexpr int NoRequest = -1;

    void takeCounts(const RuleOutcome &outcome);
    // The description of element, with the count of line heard first unless it is NoLine.
    QString described(int element, int heard) const;
    // Whether the count of line element differs from the one its description was built with.
    bool countChanged(int element) const;
    void refresh(int element, int heard);
    void writeAll();
    static void write(QWidget *element, const QString &description);

    Elements m_elements;
    Counters m_counters;
    PerElement<QString> m_counts;                      // as the rules left them; [0] unused
    PerElement<QString> m_wanted;                      // each element's description
    PerElement<QString> m_builtWith;                   // the counts m_wanted was built with
    std::bitset<PoemSheet::LineCount + 1> m_unwritten; // descriptions changed since writeAll()
    SpokenNotice *m_notice;
    int m_left = PoemSheet::TitleElement; // the element the last run's move left
    int m_requested = NoRequest;          // a line the rules sent the focus to, not yet there
    bool m_writePending = false;
};

} // namespace Velmorin
