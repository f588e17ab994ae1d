// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneLineValidator.h"

#include "LineBreaks.h"

namespace Velmorin {

OneLineValidator::OneLineValidator(QObject *parent) : QValidator(parent) {}

QValidator::State OneLineValidator::validate(QString &input, int &position) const
{
    if (containsLineBreak(input)) {
        // A CR LF before the cursor becomes one space: the cursor moves back with it.
        position = int(replaceLineBreaks(QStringView(input).left(position)).size());
        input = replaceLineBreaks(input);
    }
    return Acceptable;
}

} // namespace Velmorin
