// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the window's classes that have faces of their own: the tests of this folder
// link no window. Each is the toolkit type the real one derives from, and no more, and is
// installed as the window installs its own (classes()).

#include "Accessibility.h"
#include "Activatable.h"

#include <QLabel>
#include <QLineEdit>

namespace StandIn {

class LineBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

class Command : public QLabel, public Velmorin::Activatable {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void activate() override { ++activations; }

    int activations = 0;
};

class Counter : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

inline Velmorin::Accessibility::WindowClasses classes()
{
    return {.lineBox = &LineBox::staticMetaObject,
            .command = &Command::staticMetaObject,
            .counter = &Counter::staticMetaObject};
}

} // namespace StandIn
