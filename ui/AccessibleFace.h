// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

namespace Velmorin {

// Has assistive technology meet every widget of exactly class Widget through the face that
// makeFace(widget) returns. The toolkit asks a factory once per class of the widget's
// ancestry, the most derived first; the face is installed once, however often this is called.
template <typename Widget, QAccessibleInterface *(*makeFace)(Widget *)> void installAccessibleFace()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (className != QLatin1String(Widget::staticMetaObject.className()))
                    return nullptr;
                return makeFace(static_cast<Widget *>(object));
            });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Velmorin
