#include "Form1.h"
#include "TurkishTranslation.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;
const char *programPath = "velmorin";
bool displayOpened = false;

// Without a display the toolkit stops with a fatal message and a crash; say plainly what
// is missing and end with an error code instead.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && !displayOpened) {
        std::fprintf(stderr,
                     "Velmorin bir masaüstü oturumu gerektirir (grafik ekran bulunamadı).\n"
                     "Velmorin needs a desktop session: no display could be opened.\n"
                     "Start it inside a desktop, or without one through: xvfb-run %s\n",
                     programPath);
        std::fprintf(stderr, "(%s)\n", qPrintable(text));
        std::_Exit(EXIT_FAILURE);
    }
    defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    programPath = argv[0];
    defaultHandler = qInstallMessageHandler(reportMissingDisplay);
    QApplication application(argc, argv);
    displayOpened = true;
    Velmorin::installTurkishTranslation(application);

    Velmorin::Form1 form1;
    form1.show();
    return application.exec();
}
