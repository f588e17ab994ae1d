// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the window takes, for growing line lengths, from the key that leaves a huge
// verse line (counted, upper-cased, redrawn) or enters it again to its next painted frame.
// Runs on the offscreen platform unless another one is chosen.
#include "Form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Notes when the watched widget has been painted.
class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Time from a key pressed in one box until the line box has been painted again.
double millisecondsToFrame(QWidget *keyTarget, QWidget *painted, int key,
                           Qt::KeyboardModifiers modifiers)
{
    PaintWatcher watcher;
    painted->installEventFilter(&watcher);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(keyTarget, Qt::Key(key), modifiers);
    while (!watcher.painted && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}

// Leaving the huge line 1 with Tab, then entering it again with Shift+Tab from line 2.
std::pair<double, double> leaveAndEnter(qsizetype length)
{
    Velmorin::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return {-1, -1};
    auto *line1 = form.findChild<QLineEdit *>(QStringLiteral("Satirlar_1"));
    auto *line2 = form.findChild<QLineEdit *>(QStringLiteral("Satirlar_2"));
    line1->setFocus();
    line1->setText(QString(u"yüce dağ başında "_s).repeated(length / 17 + 1).left(length));
    QTest::qWait(50);
    const double leave = millisecondsToFrame(line1, line1, Qt::Key_Tab, Qt::NoModifier);
    QTest::qWait(50);
    const double enter = millisecondsToFrame(line2, line1, Qt::Key_Backtab, Qt::ShiftModifier);
    return {leave, enter};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::printf("line length | Tab out of it to painted frame | Shift+Tab into it to painted "
                "frame\n");
    for (qsizetype length : {10000, 100000, 1000000}) {
        const auto [leave, enter] = leaveAndEnter(length);
        std::printf("%11lld | %27.1f ms | %30.1f ms\n", static_cast<long long>(length), leave,
                    enter);
    }
    return 0;
}
