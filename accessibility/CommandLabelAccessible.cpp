// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLabelAccessible.h"

#include "Activatable.h"

#include <QApplication>
#include <QLabel>

namespace Velmorin {

namespace {

// A modal window of the program (the preview, a message box) takes all input: a label
// behind it is as unreachable for a press as it is for the mouse. The modal window's own
// labels stay pressable.
bool behindModalWindow(const QWidget *label)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != label->window();
}

} // namespace

CommandLabelAccessible::CommandLabelAccessible(QLabel *label, Activatable *target)
    : SheetElementAccessible(label, QAccessible::Button), m_target(target)
{
}

QLabel *CommandLabelAccessible::label() const
{
    return static_cast<QLabel *>(widget());
}

QString CommandLabelAccessible::text(QAccessible::Text textType) const
{
    if (textType == QAccessible::Name && widget()->accessibleName().isEmpty())
        return label()->text();
    return SheetElementAccessible::text(textType);
}

QStringList CommandLabelAccessible::actionNames() const
{
    return {pressAction()};
}

void CommandLabelAccessible::doAction(const QString &actionName)
{
    QLabel *pressed = label();
    if (actionName != pressAction() || behindModalWindow(pressed))
        return;
    // Queued: the command may open a modal window, which must not run inside the request
    // of the assistive technology. A modal window may open before the press runs; it is
    // asked again then. The label is the context: a label gone by then is not pressed.
    QMetaObject::invokeMethod(
        pressed,
        [pressed, target = m_target] {
            if (!behindModalWindow(pressed))
                target->activate();
        },
        Qt::QueuedConnection);
}

QStringList CommandLabelAccessible::keyBindingsForAction(const QString &) const
{
    return {}; // mouse and assistive technology only: no access key
}

} // namespace Velmorin
