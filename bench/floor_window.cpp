// SPDX-License-Identifier: GPL-3.0-or-later
// The lowest start-up this toolkit allows for the poem sheet's window: a frameless window
// of the same size and place painting the same background picture, nothing else.
//
//   floor_window [--quit-after-first-paint]
#include "floor_common.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Floor::PictureWindow window;
    if (Floor::hasOption(argc, argv, "--quit-after-first-paint"))
        window.quitAfterFirstPaint();
    window.show();
    return application.exec();
}
