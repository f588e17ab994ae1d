// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

// What a screen reader puts on a braille display, read through the faces the toolkit reports.
namespace BrailleReadings {

// The text Orca flashes for a notification as it appears: its labels' text, leaving out a
// label tied to anything, one the notification's name already holds, and any hidden.
// Empty while the notification is hidden (told apart from a window not shown, which tests
// need not show).
inline QString flashedNotification(QWidget *notification)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(notification);
    if (!face || notification->isHidden())
        return {};
    const QString name = face->text(QAccessible::Name);
    QStringList texts;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        auto *label = qobject_cast<QWidget *>(child->object());
        if (child->role() != QAccessible::StaticText || !label || label->isHidden() ||
            !child->relations().isEmpty())
            continue;
        const QString text = child->text(QAccessible::Name);
        if (!text.isEmpty() && !name.contains(text))
            texts << text;
    }
    return texts.join(QString());
}

} // namespace BrailleReadings
