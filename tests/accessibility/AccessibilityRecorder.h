// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology is told, recorded for the Qt tests as the toolkit's own
// accessibility tests record it: switched on once, before the program's report is installed
// (initTestCase()), cleared before each test (init()), and every report that a test left
// unread named as it ends (cleanup()), so that a test causing reports it does not look at
// says so.

#include <QAccessible>
#include <QMetaEnum>
#include <QTest>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <map>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace AccessibilityRecorder {

// One report: the object, compared and never followed, and the kind of report; for a
// description, the description as it stood when reported (what the toolkit sends with it);
// for a caret move, the caret's offset.
struct Report {
    const QObject *object = nullptr;
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString description;
    int caret = -1;
};

namespace Detail {

struct Recorded {
    std::vector<Report> reports;
    std::size_t read = 0; // reports before this one have been looked at
};

inline Recorded &recorded()
{
    static Recorded all;
    return all;
}

inline void record(QAccessibleEvent *event)
{
    Report report{event->object(), event->type(), {}};
    if (event->type() == QAccessible::DescriptionChanged) {
        if (const auto *widget = qobject_cast<const QWidget *>(event->object()))
            report.description = widget->accessibleDescription();
    }
    if (event->type() == QAccessible::TextCaretMoved)
        report.caret = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
    recorded().reports.push_back(std::move(report));
}

} // namespace Detail

// The offscreen platform reports nothing to assistive technology until its accessibility is
// switched on, as a screen reader switches on the desktop's (QAccessible::setActive() only
// tells the toolkit's observers). The recorder then stands in for the toolkit's own report:
// the program's report (Accessibility::install()), installed after it, hands each event on
// to it.
inline bool switchOn()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(Detail::record);
    return QAccessible::isActive();
}

// Before each test: what earlier tests left is no concern of the next.
inline void clear()
{
    Detail::recorded() = {};
}

// Every report so far, in order; they count as read.
inline const std::vector<Report> &reports()
{
    Detail::Recorded &all = Detail::recorded();
    all.read = all.reports.size();
    return all.reports;
}

// The reports of object, in order.
inline std::vector<Report> reportsOf(const QObject *object)
{
    std::vector<Report> of;
    for (const Report &report : reports()) {
        if (report.object == object)
            of.push_back(report);
    }
    return of;
}

// The descriptions reported for object, in order.
inline QStringList descriptionsOf(const QObject *object)
{
    QStringList descriptions;
    for (const Report &report : reportsOf(object)) {
        if (report.type == QAccessible::DescriptionChanged)
            descriptions << report.description;
    }
    return descriptions;
}

// How many reports of one kind object had.
inline int count(QAccessible::Event type, const QObject *object)
{
    int times = 0;
    for (const Report &report : reportsOf(object))
        times += report.type == type;
    return times;
}

// After each test: the reports it caused and never looked at are named, by kind, as a
// warning of the test that left them.
inline void flagUnread()
{
    Detail::Recorded &all = Detail::recorded();
    const QMetaEnum kinds = QMetaEnum::fromType<QAccessible::Event>();
    std::map<QString, int> unread;
    for (std::size_t i = all.read; i < all.reports.size(); ++i)
        ++unread[QString::fromLatin1(kinds.valueToKey(all.reports[i].type))];
    QStringList named;
    for (const auto &[kind, times] : unread)
        named << QStringLiteral("%1 ×%2").arg(kind).arg(times);
    if (!named.isEmpty())
        qWarning("accessibility reports left unread: %s", qPrintable(named.join(u", ")));
    clear();
}

} // namespace AccessibilityRecorder
