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
    pass(event);
    if (event->type() == QAccessible::Focus)
        tellCaretOf(event->object());
}

void EventOrderFilter::pass(QAccessibleEvent *event)
{
    if (s_next) {
        s_next(event);
        return;
    }
    // The toolkit's own report, reached by stepping aside for one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(report);
}

// A box that has just reported its focus tells where its caret stands, as if the caret had
// moved there with the focus: a magnifier following the caret then shows it at once, not
// the middle of the box (at a high magnification the middle of a long box leaves its start
// out of view, and Qt 6.4 under X tells the box's place in the window grown by the window's
// place). A screen reader has the caret from the focus already and takes this for a repeat.
void EventOrderFilter::tellCaretOf(QObject *object)
{
    auto *box = qobject_cast<QLineEdit *>(object);
    if (!box || box != QApplication::focusWidget())
        return;
    QAccessibleTextCursorEvent caret(box, box->cursorPosition());
    pass(&caret);
}

} // namespace Velmorin
