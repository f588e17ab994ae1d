// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PoemSheet.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <bitset>
#include <chrono>

class QWidget;

namespace Velmorin {

class SpokenNotice;
struct RuleOutcome;

// What a screen reader hears of the syllable counts: each counter is named by its count
// ("1. mısranın hece sayısı: 5") and each verse line is described by its count ("5 hece").
// The element that takes the focus on the move that finished a line (the line left holds
// text the poet changed there) names that line's count first ("1. mısra: 5 hece. 0 hece"):
// the count of the line just finished is heard once, as the next element is announced,
// without going back. Likewise the title, when the reset pressed in a line brings the focus
// to it, is heard with "Alanlar boşaltıldı". That news is written before the reset empties
// the boxes, and reported: the title is not the focus yet, so no screen reader speaks the
// change, and one that keeps descriptions (Orca 48) knows the news before the title's text
// being emptied has it look at the title, which it may do ahead of the focus report.
//
// That first part is news for one reading only. Once the screen reader has stopped reading
// the description (ReadingTime after its last read), or the window gives way to another, the
// element is described by its own count again, so that asking where the focus is, or coming
// back from a message box, does not name the other line's count. Neither change is heard:
// a count's news goes in unreported, before the focus report; any news's removal is reported
// as an empty description, which makes a screen reader that keeps descriptions (Orca 48)
// forget the news and one that speaks description changes hear nothing; the own count then
// follows unreported, read by a screen reader that asks again (Orca 43 asks each time; Orca
// 48 on the next focus report). A reported own count would be spoken as a change, the
// element being the focus.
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

    // Before the reset empties the sheet, with the element that has the focus.
    void beforeReset(int focused);
    // After each rule run, with what it left.
    void describe(const RuleOutcome &outcome);

    // How long a description's news outlasts the screen reader's last reading of it. Orca may
    // read the description for another reason before it presents the focus, and presents it
    // late on a loaded machine: one second was seen to be too short there.
    static constexpr std::chrono::milliseconds ReadingTime{3000};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int NoRequest = -1;
    static constexpr int NoElement = -1;

    // What the element taking the focus is heard with before its own description, if any.
    QString news(const RuleOutcome &outcome, bool moved) const;
    void tellNews(int element, const QString &news);
    // The element holding news is described by its own description again: an empty one
    // reported, then its own unreported.
    void dropNews();

    void takeCounts(const RuleOutcome &outcome);
    // The element's own description: a line's count; nothing for the title.
    QString described(int element) const;
    // Whether the count of line element differs from the one its description was built with.
    bool countChanged(int element) const;
    void refresh(int element);
    void writeAll();
    static void write(QWidget *element, const QString &description);

    Elements m_elements;
    Counters m_counters;
    PerElement<QString> m_counts;                      // as the rules left them; [0] unused
    PerElement<QString> m_wanted;                      // each element's own description
    PerElement<QString> m_builtWith;                   // the counts m_wanted was built with
    std::bitset<PoemSheet::LineCount + 1> m_unwritten; // descriptions changed since writeAll()
    SpokenNotice *m_notice;
    int m_left = PoemSheet::TitleElement; // the element the last run's move left
    int m_requested = NoRequest;          // a line the rules sent the focus to, not yet there
    bool m_writePending = false;
    int m_withNews = NoElement; // the element whose description holds news
    QTimer m_newsReading;       // runs from each reading of the news
};

} // namespace Velmorin
