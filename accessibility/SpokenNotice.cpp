// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNotice.h"

#include <QLabel>

namespace Velmorin {

SpokenNotice::SpokenNotice(QWidget *parent) : QWidget(parent), m_text(new QLabel(this))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString &text)
{
    // Screen readers speak a notification as it appears, with its text as it is then.
    hide();
    m_text->setText(text);
    show();
}

} // namespace Velmorin
