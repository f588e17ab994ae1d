// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLabelAccessible.h"

#include "AccessibleFace.h"
#include "CommandLabel.h"

#include <QApplication>

namespace Velmorin {

namespace {

QAccessibleInterface *faceOf(CommandLabel *label)
{
    return new CommandLabelAccessible(label);
}

// A modal window of the program (the preview, a message box) takes all input: a label
// behind it is as unreachable for a press as it is for the mouse. The modal window's own
// labels stay pressable.
bool behindModalWindow(const CommandLabel *label)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != label->window();
}

} // namespace

CommandLabelAccessible::CommandLabelAccessible(CommandLabel *label)
    : QAccessibleWidget(label, QAccessible::Button)
{
}

QString CommandLabelAccessible::text(QAccessible::Text textType) const
{
    if (textType == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const CommandLabel *>(widget())->text();
    return QAccessibleWidget::text(textType);
}

QStringList CommandLabelAccessible::actionNames() const
{
    return {pressAction()};
}

void CommandLabelAccessible::doAction(const QString &actionName)
{
    auto *label = static_cast<CommandLabel *>(widget());
    if (actionName != pressAction() || behindModalWindow(label))
        return;
    // Queued: the command may open a modal window, which must not run inside the request
    // of the assistive technology. A modal window may open before the press runs; it is
    // asked again then.
    QMetaObject::invokeMethod(
        label,
        [label] {
            if (!behindModalWindow(label))
                label->activate();
        },
        Qt::QueuedConnection);
}

QStringList CommandLabelAccessible::keyBindingsForAction(const QString &) const
{
    return {}; // mouse and assistive technology only: no access key
}

void CommandLabelAccessible::install()
{
    installAccessibleFace<CommandLabel, faceOf>();
}

} // namespace Velmorin
