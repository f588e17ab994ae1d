// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

namespace Velmorin {

// Keeps a line box to one line whatever writes into it, the accessibility interface's
// set-text included: each line break becomes one space. The box's own ways in (paste, drop,
// input method, keys) clean their text before it reaches the box, so that their undo step
// survives; rewriting here would clear the box's undo history.
class OneLineValidator : public QValidator {
    Q_OBJECT

public:
    explicit OneLineValidator(QObject *parent);

    State validate(QString &input, int &position) const override;
};

} // namespace Velmorin
