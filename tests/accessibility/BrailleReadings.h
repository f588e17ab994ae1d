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

// The words Orca puts on the braille line of a focused text box or button, around the box's
// text or before the button's role: its name and, on Orca 48 (the desktops of Qt 6.8 and
// later), its description after them ("2. mısra … 0 hece", "Tamam … .:: Drevanto ::.").
// Orca 43 shows the name alone.
inline QString focusedWords(QWidget *box)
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

// The words focusedWords() gives for a box named name and described by own as it is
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
