// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibilityRecorder.h"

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

// What Orca flashes as the description of the element it is on changes: each description
// element reported, not empty, while its focus was the last one reported (Orca 43 and 48
// present such a change as a message; the braille line of a focused text box shows no
// description on Orca 43). The reports count as read.
inline QStringList flashedDescriptions(const QObject *element)
{
    QStringList flashed;
    const QObject *focus = nullptr;
    for (const AccessibilityRecorder::Report &report : AccessibilityRecorder::reports()) {
        if (report.type == QAccessible::Focus)
            focus = report.object;
        else if (report.type == QAccessible::DescriptionChanged && report.object == element &&
                 focus == element && !report.description.isEmpty())
            flashed << report.description;
    }
    return flashed;
}

// The words Orca puts on the braille line of a focused text box, around the box's text: its
// name before the text and, on Orca 48 (the desktops of Qt 6.8 and later), its description
// after it ("2. mısra … 0 hece"). Orca 43 shows no description there.
inline QString focusedBoxWords(QWidget *box)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    QString words = face->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QString description = face->text(QAccessible::Description);
    if (!description.isEmpty())
        words += QStringLiteral(" … ") + description;
#endif
    return words;
}

// The words focusedBoxWords() gives for a box named name and described by own as it is
// heard with news, news first: before the name on Qt 6.4's desktop, before the own
// description on the later ones. No news: the box's own words.
inline QString wordsWithNews(const QString &name, const QString &news, const QString &own)
{
    const auto first = [&news](const QString &then) {
        return news.isEmpty() ? then : then.isEmpty() ? news : news + QStringLiteral(". ") + then;
    };
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QString description = first(own);
    return description.isEmpty() ? name : name + QStringLiteral(" … ") + description;
#else
    Q_UNUSED(own)
    return first(name);
#endif
}

} // namespace BrailleReadings
