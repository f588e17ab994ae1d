// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBars.h"

#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;
using Velmorin::TitleBarPainter;

// Runs titleBarPainter() over a table of platform plugin names and compositor offers, and checks
// both the painter it returns and the reason it logs. The function gets its facts as arguments, so
// the rows need no display or compositor. initTestCase() has to switch the log category on first,
// or the expected messages would not arrive and the rows would fail.
class TestTitleBars : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void whoDrawsTheTitleBar_data();
    void whoDrawsTheTitleBar();
};

// The decision is said in the platform's log, pinned below.
void TestTitleBars::initTestCase()
{
    QLoggingCategory::setFilterRules(u"velmorin.platform.debug=true"_s);
}

void TestTitleBars::whoDrawsTheTitleBar_data()
{
    QTest::addColumn<QString>("platform"); // the toolkit's platform plugin
    QTest::addColumn<bool>("serverDecorations");
    QTest::addColumn<TitleBarPainter>("painter");
    QTest::addColumn<QString>("said"); // in the log

    const QString programsRows = u"title bars: the program draws the message boxes' title rows, "
                                 u"the compositor offering no zxdg_decoration_manager_v1"_s;
    QTest::newRow("Weston, mutter: Wayland without server decorations")
        << u"wayland"_s << false << TitleBarPainter::Program << programsRows;
    // The plugin's name is not exactly "wayland" here, yet it must lead to the same painter and
    // the same message.
    QTest::newRow("the same on Qt's EGL variant of the plugin")
        << u"wayland-egl"_s << false << TitleBarPainter::Program << programsRows;
    QTest::newRow("KWin, sway: Wayland with server decorations")
        << u"wayland"_s << true << TitleBarPainter::Desktop
        << u"title bars: the compositor's, which offers zxdg_decoration_manager_v1"_s;
    // Server decorations are false here as in the first rows, but away from Wayland that does not
    // hand the title row to the program.
    QTest::newRow("X: the window manager's")
        << u"xcb"_s << false << TitleBarPainter::Desktop
        << u"title bars: the desktop's, the toolkit running on 'xcb', not Wayland"_s;
    QTest::newRow("offscreen: nothing on a screen")
        << u"offscreen"_s << false << TitleBarPainter::Desktop
        << u"title bars: the desktop's, the toolkit running on 'offscreen', not Wayland"_s;
}

// The program draws a title row only where the compositor draws none and the toolkit would
// draw its own.
void TestTitleBars::whoDrawsTheTitleBar()
{
    QFETCH(QString, platform);
    QFETCH(bool, serverDecorations);
    QFETCH(TitleBarPainter, painter);
    QFETCH(QString, said);
    // Set before the call, and a row fails if its message does not come, so a right painter given
    // for the wrong reason is caught too.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(said));
    QCOMPARE(Velmorin::titleBarPainter(platform, serverDecorations), painter);
}

QTEST_APPLESS_MAIN(TestTitleBars)
#include "tst_titlebars.moc"
