// SPDX-License-Identifier: GPL-3.0-or-later
// Velmorin's start-up and nothing more, for instruction counting: the same steps as the
// program's main() (application, Turkish translation, main window shown), then it ends
// right after the main window's first paint event. Pair it with
// `floor_widgets --quit-after-first-paint` under valgrind --tool=callgrind, as
// first_frame_instructions.sh does.
#include "Form1.h"
#include "TurkishTranslation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class FirstPaintQuit : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Velmorin::installTurkishTranslation(application);

    Velmorin::Form1 form1;
    FirstPaintQuit quitter;
    form1.installEventFilter(&quitter);
    form1.show();
    return application.exec();
}
