// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OneLineEdit.h"

namespace Velmorin {

// The sheet's text box: one line (OneLineEdit) in a thin one-pixel frame instead of a sunken
// edge, with its text starting at the top edge. Its text runs left to right whatever script
// it starts with, so a line starting with a right-to-left word or mark keeps its alignment.
class FlatLineEdit : public OneLineEdit {
    Q_OBJECT

public:
    FlatLineEdit(Qt::Alignment alignment, QWidget *parent);
};

} // namespace Velmorin
