#pragma once

#include <QLineEdit>

namespace Velmorin {

// The sheet's text box: a thin one-pixel frame instead of a sunken edge, text starting at
// the top edge, and no length limit (a pasted line is never cut).
class FlatLineEdit : public QLineEdit {
    Q_OBJECT

public:
    FlatLineEdit(Qt::Alignment alignment, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Velmorin
