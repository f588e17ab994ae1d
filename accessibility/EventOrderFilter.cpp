// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventOrderFilter.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace Velmorin {

void EventOrderFilter::install()
{
    s_next = QAccessible::installUpdateHandler(report);
}

void EventOrderFilter::describeUnreported(QWidget *element, const QString &description)
{
    s_unreported = element;
    element->setAccessibleDescription(description);
    s_unreported = nullptr;
}

void EventOrderFilter::nameUnreported(QWidget *element, const QString &name)
{
    s_unreported = element;
    element->setAccessibleName(name);
    s_unreported = nullptr;
}

bool EventOrderFilter::heldBack(const QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        s_reportedFocus = event->object();
    if (event->type() == QAccessible::DescriptionChanged ||
        event->type() == QAccessible::NameChanged)
        return s_unreported && event->object() == s_unreported;
    if (event->type() != QAccessible::TextCaretMoved &&
        event->type() != QAccessible::TextSelectionChanged)
        return false;
    const QObject *box = qobject_cast<const QLineEdit *>(event->object());
    return box && (box != s_reportedFocus || box != QApplication::focusWidget());
}

void EventOrderFilter::report(QAccessibleEvent *event)
{
    if (heldBack(event))
        return;
    if (s_next) {
        s_next(event);
        return;
    }
    // The toolkit's own report, reached by stepping aside for one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(report);
}

} // namespace Velmorin
