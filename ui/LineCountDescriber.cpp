// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCountDescriber.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>

using namespace Qt::StringLiterals;

namespace Velmorin {

LineCountDescriber::LineCountDescriber(const Lines &elements, const Counters &counters,
                                       QObject *parent)
    : QObject(parent), m_elements(elements), m_counters(counters)
{
    // Nothing is reported yet: every element is described at once.
    for (int element = 0; element <= LineCount; ++element)
        m_wanted[element] = described(element, element);
    writeAll();
}

QString LineCountDescriber::described(int element, int left) const
{
    const QString own = element == 0 ? QString() : u"%1 hece"_s.arg(m_counters[element]->text());
    if (left == element || left == 0 || m_elements[left]->text().isEmpty())
        return own;
    const QString heard = u"%1. mısra: %2 hece"_s.arg(left).arg(m_counters[left]->text());
    return own.isEmpty() ? heard : heard + u". "_s + own;
}

void LineCountDescriber::describe(int focused)
{
    const int left = std::exchange(m_focused, focused);
    for (int element = 0; element <= LineCount; ++element)
        m_wanted[element] = described(element, element == focused ? left : element);
    write(m_elements[focused], m_wanted[focused]);
    if (m_writePending)
        return;
    m_writePending = true;
    QMetaObject::invokeMethod(this, &LineCountDescriber::writeAll, Qt::QueuedConnection);
}

void LineCountDescriber::writeAll()
{
    m_writePending = false;
    for (int element = 0; element <= LineCount; ++element)
        write(m_elements[element], m_wanted[element]);
}

void LineCountDescriber::write(QLineEdit *element, const QString &description)
{
    if (element->accessibleDescription() != description)
        element->setAccessibleDescription(description);
}

} // namespace Velmorin
