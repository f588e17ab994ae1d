// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetElementAccessible.h"

class QLabel;

namespace Velmorin {

class Activatable;

// What assistive technology sees of a command label: a button named by its caption, with a
// press action, so a screen reader user can run the command without the label taking the
// keyboard focus.
class CommandLabelAccessible : public SheetElementAccessible {
public:
    // The press reaches the label as target (the label itself).
    CommandLabelAccessible(QLabel *label, Activatable *target);

    QString text(QAccessible::Text textType) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QLabel *label() const;

    Activatable *m_target;
};

} // namespace Velmorin
