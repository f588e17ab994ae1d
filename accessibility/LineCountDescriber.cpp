// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCountDescriber.h"

#include "RuleOutcome.h"
#include "SpokenNotice.h"
#include "SpokenWords.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace Velmorin {

LineCountDescriber::LineCountDescriber(const Elements &elements, const Counters &counters,
                                       QWidget *window)
    : QObject(window), m_elements(elements), m_counters(counters),
      m_notice(new SpokenNotice(window))
{
    // Nothing is reported yet: every element is described at once.
    for (int n = 1; n <= PoemSheet::LineCount; ++n) {
        m_counts[n] = u"0"_s;
        m_counters[n]->setAccessibleName(SpokenWords::counterName(n, m_counts[n]));
    }
    for (int element = 0; element <= PoemSheet::LineCount; ++element)
        refresh(element, NoLine);
    writeAll();
}

void LineCountDescriber::describe(const RuleOutcome &outcome)
{
    takeCounts(outcome);
    if (outcome.requestedLine)
        m_requested = *outcome.requestedLine;
    const int left = outcome.left;
    const int focused = outcome.focused;
    const bool moved = left != focused;
    // A rule sent the focus back where it came from: the screen reader hears of both moves
    // at once and takes the focus for unmoved.
    const bool cameBack = moved && focused == m_requested && focused == m_left;
    if (moved && focused == m_requested)
        m_requested = NoRequest;
    m_left = left;
    const int heard =
        moved && left != PoemSheet::TitleElement && outcome.leftLineFilled ? left : NoLine;
    // Only the descriptions that may have changed are built again: the focused element's,
    // the one that has just lost the focus (it named the line it came from), and those whose
    // count changed. Building all of them cost more than the rest of a move between lines.
    for (int element = 0; element <= PoemSheet::LineCount; ++element) {
        if (element == focused || element == left || countChanged(element))
            refresh(element, element == focused ? heard : NoLine);
    }
    write(m_elements[focused], m_wanted[focused]);
    if (cameBack)
        m_notice->say(SpokenWords::lineEmpty(focused));
    if (outcome.sheetReset && focused == PoemSheet::TitleElement)
        m_notice->say(SpokenWords::sheetEmptied());
    if (m_writePending)
        return;
    m_writePending = true;
    QMetaObject::invokeMethod(this, &LineCountDescriber::writeAll, Qt::QueuedConnection);
}

// A counter is named by its count as soon as the count changes. Entering a line clears two
// counts and writes them back: what the rules leave unchanged is not told again.
void LineCountDescriber::takeCounts(const RuleOutcome &outcome)
{
    for (int n = 1; n <= PoemSheet::LineCount; ++n) {
        const std::optional<QString> &count = outcome.counts[n];
        if (!count || *count == m_counts[n])
            continue;
        m_counts[n] = *count;
        m_counters[n]->setAccessibleName(SpokenWords::counterName(n, m_counts[n]));
    }
}

QString LineCountDescriber::described(int element, int heard) const
{
    QString own;
    if (element != PoemSheet::TitleElement)
        own = SpokenWords::syllables(m_counts[element]);
    if (heard == NoLine)
        return own;
    const QString heardCount = SpokenWords::lineCount(heard, m_counts[heard]);
    return own.isEmpty() ? heardCount : SpokenWords::thenSaid(heardCount, own);
}

bool LineCountDescriber::countChanged(int element) const
{
    return element != PoemSheet::TitleElement && m_counts[element] != m_builtWith[element];
}

void LineCountDescriber::refresh(int element, int heard)
{
    m_builtWith[element] = m_counts[element];
    QString wanted = described(element, heard);
    if (wanted == m_wanted[element])
        return;
    m_wanted[element] = std::move(wanted);
    m_unwritten.set(element);
}

void LineCountDescriber::writeAll()
{
    m_writePending = false;
    for (int element = 0; element <= PoemSheet::LineCount; ++element) {
        if (m_unwritten.test(element))
            write(m_elements[element], m_wanted[element]);
    }
    m_unwritten.reset();
}

void LineCountDescriber::write(QWidget *element, const QString &description)
{
    if (element->accessibleDescription() != description)
        element->setAccessibleDescription(description);
}

} // namespace Velmorin
