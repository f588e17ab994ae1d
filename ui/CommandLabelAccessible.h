// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace Velmorin {

class CommandLabel;

// What assistive technology sees of a command label: a button named by its caption, with a
// press action, so a screen reader user can run the command without the label taking the
// keyboard focus.
class CommandLabelAccessible : public QAccessibleWidget {
public:
    explicit CommandLabelAccessible(CommandLabel *label);

    QString text(QAccessible::Text textType) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Makes assistive technology use this class for every command label.
    static void install();
};

} // namespace Velmorin
