// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PoemSheet.h"

#include <QObject>
#include <QString>
#include <array>
#include <bitset>

class QWidget;

namespace Velmorin {

struct RuleOutcome;

// Each element's own description and each counter's name, from the counts the rules left:
// a counter is named by its count ("1. mısranın hece sayısı: 5"), a verse line is described
// by it ("5 hece"), the title by nothing. The counts come from the rules' outcome, handed
// over once a rule run has finished; a copy of them is kept here.
//
// A counter is named at once. Each description is written only when it changes: the element
// that takes the focus at once (writeNow()), before the toolkit reports the focus; every other
// from the event loop (writeLater()), after the focus is reported. So a screen reader that
// speaks description changes of the element it is on hears none of them: the new element's
// is read with the focus, and the line left is no longer the one it is on. An element whose
// description holds news (hold()) keeps it until it is released.
class OwnDescriptions : public QObject {
    Q_OBJECT

public:
    // One of each for the title (0) and every line (n).
    template <typename T> using PerElement = std::array<T, PoemSheet::LineCount + 1>;
    using Elements = PerElement<QWidget *>; // [0] the title, [n] line n
    using Counters = PerElement<QWidget *>; // [n] the counter of line n; [0] unused

    static constexpr int NoElement = -1;

    // Every count starts at "0", as the window first shows them; nothing is reported yet, so
    // every element is described at once.
    OwnDescriptions(const Elements &elements, const Counters &counters, QObject *parent);

    // Takes the counts a rule run left, names the counters whose count changed and builds
    // again the descriptions that may have changed.
    void take(const RuleOutcome &outcome);

    QWidget *element(int element) const { return m_elements[element]; }
    const QString &own(int element) const { return m_wanted[element]; }
    const QString &count(int line) const { return m_counts[line]; }

    void writeNow(int element);
    // Gives element the description, reported, unless it has it already.
    static void write(QWidget *element, const QString &description);
    // Writes every changed description from the event loop, but the held one's.
    void writeLater();
    // The element's description holds news: it is left as it is until release().
    void hold(int element);
    // The held element's own description follows with the others.
    void release();

private:
    // The element's own description: a line's count; nothing for the title.
    QString described(int element) const;
    // Whether the count of line element differs from the one its description was built with.
    bool countChanged(int element) const;
    void refresh(int element);
    void writeAll();

    Elements m_elements;
    Counters m_counters;
    PerElement<QString> m_counts;                      // as the rules left them; [0] unused
    PerElement<QString> m_wanted;                      // each element's own description
    PerElement<QString> m_builtWith;                   // the counts m_wanted was built with
    std::bitset<PoemSheet::LineCount + 1> m_unwritten; // descriptions changed since writeAll()
    int m_held = NoElement;
    bool m_writePending = false;
};

} // namespace Velmorin
