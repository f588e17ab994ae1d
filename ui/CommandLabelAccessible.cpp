#include "CommandLabelAccessible.h"

#include "CommandLabel.h"

namespace Velmorin {

namespace {

QAccessibleInterface *createForCommandLabel(const QString &className, QObject *object)
{
    auto *label = qobject_cast<CommandLabel *>(object);
    if (!label || className != QLatin1String(CommandLabel::staticMetaObject.className()))
        return nullptr;
    return new CommandLabelAccessible(label);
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
    // Queued: the command may open a modal window, which must not run inside the request
    // of the assistive technology.
    if (actionName == pressAction())
        QMetaObject::invokeMethod(static_cast<CommandLabel *>(widget()), &CommandLabel::activate,
                                  Qt::QueuedConnection);
}

QStringList CommandLabelAccessible::keyBindingsForAction(const QString &) const
{
    return {}; // mouse and assistive technology only: no access key
}

void CommandLabelAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createForCommandLabel);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Velmorin
