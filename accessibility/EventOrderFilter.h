// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace Velmorin {

// Stands between the program's accessibility events and their report to assistive
// technology: a text box reports its caret and selection only once its focus is reported. A
// box takes the focus with its text selected, and a box emptied by the reset moves its caret
// before the focus reaches it: a screen reader would speak the selected text before it hears
// of the focus, then again with it, or take the caret move for the focus and then drop the
// focus report as a repeat. A box that has lost the focus, and drops its selection on the
// way, is no longer the screen reader's concern either.
class EventOrderFilter {
public:
    // Puts the filter in front of the report installed so far (the toolkit's own when none).
    // Called once, by Accessibility::install().
    static void install();

    // Gives element the description without reporting the change: a screen reader reads it
    // when it next asks, and never hears it as news.
    static void describeUnreported(QWidget *element, const QString &description);
    // Likewise the name.
    static void nameUnreported(QWidget *element, const QString &name);

private:
    static void report(QAccessibleEvent *event);
    static void pass(QAccessibleEvent *event);
    static bool heldBack(const QAccessibleEvent *event);
    static void tellCaretOf(QObject *object);

    // The element whose focus was reported last. Compared, never followed.
    static inline const QObject *s_reportedFocus = nullptr;
    // The element whose description or name is changing unreported. Compared, never followed.
    static inline const QObject *s_unreported = nullptr;
    static inline QAccessible::UpdateHandler s_next = nullptr;
};

} // namespace Velmorin
