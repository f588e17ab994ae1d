// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace Velmorin {

// A notice for screen readers only: it has no size and draws nothing, and assistive
// technology sees it as a notification that appears with its text (see Accessibility). It
// tells what a focus report cannot: that the focus came straight back to the element it had
// just left, or that the sheet was emptied under the focus.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    void say(const QString &text);
};

} // namespace Velmorin
