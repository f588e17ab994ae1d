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

using namespace Qt::StringLiterals;

namespace Velmorin::Accessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createFace);
        EventOrderFilter::install();
        return true;
    }();
    Q_UNUSED(installed);
}

// The window's classes are known here by name only, as the toolkit's own factory knows its
// widgets: what a face acts on, it reaches through the toolkit's types and Activatable.
QAccessibleInterface *createFace(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == "Velmorin::FlatLineEdit"_L1) {
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            return new LineBoxAccessible(box);
    } else if (className == "Velmorin::CommandLabel"_L1) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (auto *target = dynamic_cast<Activatable *>(widget); label && target)
            return new CommandLabelAccessible(label, target);
    } else if (className == "Velmorin::CounterLabel"_L1) {
        // Screen readers meet a counter as the static text it shows.
        return new SheetElementAccessible(widget, QAccessible::StaticText);
    } else if (className == QLatin1StringView(SpokenNotice::staticMetaObject.className())) {
        return new SheetElementAccessible(widget, QAccessible::Notification);
    } else if (className == "Velmorin::Form1"_L1 && widget->isWindow()) {
        // A top-level window, as the desktop's own are (a frame): a magnifier follows the
        // focus and the caret only inside one. The toolkit would take it for a plain part of
        // a window (a filler).
        return new SheetElementAccessible(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace Velmorin::Accessibility
