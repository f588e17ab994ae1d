// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the window's classes, named as the toolkit names them: the accessibility
// library knows the window's classes by name only, and the tests of this folder link no
// window. Each is the toolkit type the real one derives from, and no more.

#include "Activatable.h"

#include <QLabel>
#include <QLineEdit>

namespace Velmorin {

class FlatLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

class CommandLabel : public QLabel, public Activatable {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void activate() override { ++activations; }

    int activations = 0;
};

class CounterLabel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

} // namespace Velmorin
