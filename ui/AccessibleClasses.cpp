// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleClasses.h"

#include "Accessibility.h"
#include "CommandLabel.h"
#include "CounterLabel.h"
#include "FlatLineEdit.h"

namespace Velmorin {

void installAccessibility()
{
    Accessibility::install({.lineBox = &FlatLineEdit::staticMetaObject,
                            .command = &CommandLabel::staticMetaObject,
                            .counter = &CounterLabel::staticMetaObject});
}

} // namespace Velmorin
