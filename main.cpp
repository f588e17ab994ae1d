// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"
#include "Platform.h"
#include "TurkishTranslation.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler defaultHandler = nullptr;
const char *programPath = "velmorin";
bool displayOpened = false;
bool waylandPluginMissing = false;

// The toolkit says so, before it gives up, when Qt's Wayland plugin is not installed.
void noteMissingWaylandPlugin(const QString &text)
{
    if (text.contains(QLatin1String("Could not find the Qt platform plugin \"wayland")))
        waylandPluginMissing = true;
}

void explainMissingDisplay()
{
    std::fprintf(stderr,
                 "Velmorin bir masaüstü oturumu gerektirir (grafik ekran bulunamadı).\n"
                 "Velmorin needs a desktop session: no display could be opened.\n"
                 "Start it inside a desktop, or without one through: xvfb-run %s\n",
                 programPath);
    if (waylandPluginMissing)
        std::fprintf(stderr, "Xwayland olmayan bir Wayland oturumunda Qt'nin Wayland eklentisi "
                             "gerekir (Debian paketi qt6-wayland).\n"
                             "In a Wayland session without Xwayland it needs Qt's Wayland "
                             "plugin (Debian package qt6-wayland).\n");
}

// A display that answered before the toolkit started can still fail it (a missing plugin,
// a refused connection): the toolkit then stops with a fatal message and a crash; say
// plainly what is missing and end with an error code instead.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && !displayOpened) {
        explainMissingDisplay();
        std::fprintf(stderr, "(%s)\n", qPrintable(text));
        std::_Exit(EXIT_FAILURE);
    }
    if (!displayOpened)
        noteMissingWaylandPlugin(text);
    defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    programPath = argv[0];
    // Decided before the toolkit starts: without a display it would only print its own
    // guesses (a missing library, a reinstall) before the program could say what is wrong.
    if (!Velmorin::chooseDisplay()) {
        explainMissingDisplay();
        return EXIT_FAILURE;
    }
    defaultHandler = qInstallMessageHandler(reportMissingDisplay);
    // The program takes no command line: the toolkit is handed the program's name alone, so
    // that none of its own options (-platform, -qwindowtitle, -qwindowgeometry, -style,
    // -reverse ...) changes the window. Its environment variables still work.
    int toolkitArgc = std::min(argc, 1);
    QApplication application(toolkitArgc, argv);
    QApplication::setApplicationName(u"Velmorin"_s); // as screen readers name the program
    displayOpened = true;
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(u"org.velmorin.Velmorin"_s);
    Velmorin::installTurkishTranslation(application);

    Velmorin::Form1 form1;
    form1.show();
    return application.exec();
}
