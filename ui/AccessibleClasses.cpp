// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleClasses.h"

#include "Accessibility.h"
#include "CommandLabel.h"
#include "CounterLabel.h"
#include "FlatLineEdit.h"
#include "Form1.h"

namespace Velmorin {

void installAccessibility()
{
    Accessibility::install({.lineBox = &FlatLineEdit::staticMetaObject,
                            .command = &CommandLabel::staticMetaObject,
                            .counter = &CounterLabel::staticMetaObject,
                            .mainWindow = &Form1::staticMetaObject});
}

} // namespace Velmorin
