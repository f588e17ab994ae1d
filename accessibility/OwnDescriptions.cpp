// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnDescriptions.h"

#include "RuleOutcome.h"
#include "SpokenWords.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace Velmorin {

OwnDescriptions::OwnDescriptions(const Elements &elements, const Counters &counters,
                                 QObject *parent)
    : QObject(parent), m_elements(elements), m_counters(counters)
{
    for (int n = 1; n <= PoemSheet::LineCount; ++n) {
        m_counts[n] = u"0"_s;
        m_counters[n]->setAccessibleName(SpokenWords::counterName(n, m_counts[n]));
    }
    for (int element = 0; element <= PoemSheet::LineCount; ++element)
        refresh(element);
    writeAll();
}

// Entering a line clears two counts and writes them back: what the rules leave unchanged is
// not told again. Only the descriptions that may have changed are built again: the focused
// element's, the one that has just lost the focus, and those whose count changed. Building
// all of them cost more than the rest of a move between lines.
void OwnDescriptions::take(const RuleOutcome &outcome)
{
    for (int n = 1; n <= PoemSheet::LineCount; ++n) {
        const std::optional<QString> &count = outcome.counts[n];
        if (!count || *count == m_counts[n])
            continue;
        m_counts[n] = *count;
        m_counters[n]->setAccessibleName(SpokenWords::counterName(n, m_counts[n]));
    }
    for (int element = 0; element <= PoemSheet::LineCount; ++element) {
        if (element == outcome.focused || element == outcome.left || countChanged(element))
            refresh(element);
    }
}

void OwnDescriptions::writeNow(int element)
{
    write(m_elements[element], m_wanted[element]);
}

void OwnDescriptions::write(QWidget *element, const QString &description)
{
    if (element->accessibleDescription() != description)
        element->setAccessibleDescription(description);
}

void OwnDescriptions::writeLater()
{
    if (m_writePending)
        return;
    m_writePending = true;
    QMetaObject::invokeMethod(this, &OwnDescriptions::writeAll, Qt::QueuedConnection);
}

void OwnDescriptions::hold(int element)
{
    m_unwritten.reset(element);
    m_held = element;
}

void OwnDescriptions::release()
{
    if (m_held == NoElement)
        return;
    m_unwritten.set(m_held);
    m_held = NoElement;
}

QString OwnDescriptions::described(int element) const
{
    if (element == PoemSheet::TitleElement)
        return {};
    return SpokenWords::syllables(m_counts[element]);
}

bool OwnDescriptions::countChanged(int element) const
{
    return element != PoemSheet::TitleElement && m_counts[element] != m_builtWith[element];
}

void OwnDescriptions::refresh(int element)
{
    m_builtWith[element] = m_counts[element];
    QString wanted = described(element);
    if (wanted == m_wanted[element])
        return;
    m_wanted[element] = std::move(wanted);
    m_unwritten.set(element);
}

void OwnDescriptions::writeAll()
{
    m_writePending = false;
    for (int element = 0; element <= PoemSheet::LineCount; ++element) {
        if (m_unwritten.test(element) && element != m_held)
            writeNow(element);
    }
    m_unwritten.reset();
}

} // namespace Velmorin
