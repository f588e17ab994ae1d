// Prints how long the window takes from the Tab that leaves a huge verse line to the next
// painted frame of that line (counted, upper-cased, redrawn), for growing line lengths.
// Runs on the offscreen platform unless another one is chosen.
#include "Form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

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

double millisecondsFromTabToFrame(qsizetype length)
{
    Velmorin::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return -1;
    auto *line = form.findChild<QLineEdit *>(QStringLiteral("Satirlar_1"));
    line->setFocus();
    line->setText(QString(u"yüce dağ başında "_qs).repeated(length / 17 + 1).left(length));
    QTest::qWait(50);

    PaintWatcher watcher;
    line->installEventFilter(&watcher);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(line, Qt::Key_Tab);
    while (!watcher.painted && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    double previous = 0;
    for (qsizetype length : {10000, 100000, 1000000}) {
        const double ms = millisecondsFromTabToFrame(length);
        std::printf("leave a line of %8lld units: %8.1f ms from Tab to painted frame%s\n",
                    static_cast<long long>(length), ms,
                    previous > 0 ? qPrintable(QStringLiteral(" (x%1 for x10 units)")
                                                  .arg(ms / previous, 0, 'f', 1))
                                 : "");
        previous = ms;
    }
    return 0;
}
