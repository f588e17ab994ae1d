// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace Velmorin {

// A notice for screen readers only: it has no size and draws nothing, and assistive
// technology sees it as a notification that appears with its text (see Accessibility). It
// tells what a focus report cannot: that the focus came straight back to the element it had
// just left, or that the sheet was emptied under the focus.
//
// The text is a label inside the notification, the notification itself unnamed, as a
// desktop's notifications are built. Orca 43 speaks a notification's name and the text of its
// labels, but flashes on a braille display the labels' text alone, leaving out a label that
// repeats the name; Orca 48 speaks and flashes the name and the labels, a repeat once.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    void say(const QString &text);

private:
    QLabel *m_text;
};

} // namespace Velmorin
