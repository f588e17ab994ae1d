// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNotice.h"

namespace Velmorin {

SpokenNotice::SpokenNotice(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString &text)
{
    // Screen readers speak a notification as it appears.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace Velmorin
