// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "Activatable.h"
#include "CommandLabelAccessible.h"
#include "EventOrderFilter.h"
#include "LineBoxAccessible.h"
#include "SheetElementAccessible.h"
#include "SpokenNotice.h"

#include <QLabel>
#include <QLineEdit>

namespace Velmorin::Accessibility {

namespace {

WindowClasses &installed()
{
    static WindowClasses classes;
    return classes;
}

// Whether the toolkit asks for object as of class type, and the object is one.
bool askedAs(const QMetaObject *type, const QString &className, const QObject *object)
{
    return type && className == QLatin1StringView(type->className()) &&
           object->metaObject()->inherits(type);
}

} // namespace

void install(const WindowClasses &classes)
{
    static const bool done = [&classes] {
        installed() = classes;
        QAccessible::installFactory(createFace);
        EventOrderFilter::install();
        return true;
    }();
    Q_UNUSED(done);
}

// What a face acts on, it reaches through the toolkit's types and Activatable.
QAccessibleInterface *createFace(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const WindowClasses &classes = installed();
    if (askedAs(classes.lineBox, className, widget)) {
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            return new LineBoxAccessible(box);
    } else if (askedAs(classes.command, className, widget)) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (auto *target = dynamic_cast<Activatable *>(widget); label && target)
            return new CommandLabelAccessible(label, target);
    } else if (askedAs(classes.counter, className, widget)) {
        // Screen readers meet a counter as the static text it shows.
        return new SheetElementAccessible(widget, QAccessible::StaticText);
    } else if (askedAs(&SpokenNotice::staticMetaObject, className, widget)) {
        return new SheetElementAccessible(widget, QAccessible::Notification);
    } else if (askedAs(classes.mainWindow, className, widget) && widget->isWindow()) {
        // A top-level window, as the desktop's own are (a frame): a magnifier follows the
        // focus and the caret only inside one. The toolkit would take it for a plain part of
        // a window (a filler).
        return new SheetElementAccessible(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace Velmorin::Accessibility
