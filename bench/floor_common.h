// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the two floor programs: the bare window that start-up, memory and key handling
// of the real program are measured against. Nothing here knows about poems.

#include "SheetLayout.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace Floor {

// A frameless window that only paints the background picture, at the poem sheet's place
// and size.
class PictureWindow : public QWidget {
public:
    PictureWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          m_background(QStringLiteral(":/background.jpg"))
    {
        setGeometry(Velmorin::SheetLayout::WindowGeometry);
        setFixedSize(Velmorin::SheetLayout::WindowGeometry.size());
    }

    // For instruction counting: the program ends once its first frame has been painted.
    void quitAfterFirstPaint() { m_quitAfterFirstPaint = true; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
        if (m_quitAfterFirstPaint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    QPixmap m_background;
    bool m_quitAfterFirstPaint = false;
};

inline bool hasOption(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

} // namespace Floor
