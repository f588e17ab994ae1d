// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCountDescriber.h"

#include "CounterLabel.h"
#include "SpokenNotice.h"

#include <QLineEdit>
#include <utility>

using namespace Qt::StringLiterals;

namespace Velmorin {

LineCountDescriber::LineCountDescriber(const Lines &elements, const Counters &counters,
                                       QWidget *window)
    : QObject(window), m_elements(elements), m_counters(counters),
      m_notice(new SpokenNotice(window))
{
    // Nothing is reported yet: every element is described at once.
    for (int element = 0; element <= LineCount; ++element)
        refresh(element, element);
    writeAll();
}

// Joined rather than formatted with arg(): formatting was most of the cost of a description.
QString LineCountDescriber::described(int element, int left) const
{
    QString own;
    if (element != 0)
        own = m_counters[element]->caption() + u" hece"_s;
    if (left == element || left == 0 || m_elements[left]->text().isEmpty())
        return own;
    const QString heard =
        QString::number(left) + u". mısra: "_s + m_counters[left]->caption() + u" hece"_s;
    return own.isEmpty() ? heard : heard + u". "_s + own;
}

void LineCountDescriber::describe(int focused)
{
    const int left = std::exchange(m_focused, focused);
    // A rule sent the focus back where it came from: the screen reader hears of both moves
    // at once and takes the focus for unmoved.
    const bool cameBack = left != focused && focused == m_requested && focused == m_left;
    if (left != focused && focused == m_requested)
        m_requested = NoRequest;
    m_left = left;
    // Only the descriptions that may have changed are built again: the focused element's,
    // the one that has just lost the focus (it named the line it came from), and those whose
    // count changed. Building all of them cost more than the rest of a move between lines.
    for (int element = 0; element <= LineCount; ++element) {
        if (element == focused || element == left || captionChanged(element))
            refresh(element, element == focused ? left : element);
    }
    write(m_elements[focused], m_wanted[focused]);
    if (cameBack)
        m_notice->say(m_elements[focused]->accessibleName() + u" boş"_s);
    if (m_writePending)
        return;
    m_writePending = true;
    QMetaObject::invokeMethod(this, &LineCountDescriber::writeAll, Qt::QueuedConnection);
}

void LineCountDescriber::focusRequested(int element)
{
    m_requested = element;
}

void LineCountDescriber::sheetReset()
{
    if (m_focused == 0)
        m_notice->say(u"Alanlar boşaltıldı. "_s + m_elements[0]->accessibleName());
}

bool LineCountDescriber::captionChanged(int element) const
{
    return element != 0 && m_counters[element]->caption() != m_captions[element];
}

void LineCountDescriber::refresh(int element, int left)
{
    if (element != 0)
        m_captions[element] = m_counters[element]->caption();
    QString wanted = described(element, left);
    if (wanted == m_wanted[element])
        return;
    m_wanted[element] = std::move(wanted);
    m_unwritten.set(element);
}

void LineCountDescriber::writeAll()
{
    m_writePending = false;
    for (int element = 0; element <= LineCount; ++element) {
        if (m_unwritten.test(element))
            write(m_elements[element], m_wanted[element]);
    }
    m_unwritten.reset();
}

void LineCountDescriber::write(QLineEdit *element, const QString &description)
{
    if (element->accessibleDescription() != description)
        element->setAccessibleDescription(description);
}

} // namespace Velmorin
