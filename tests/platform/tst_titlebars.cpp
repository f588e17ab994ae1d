// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBars.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Velmorin::TitleBarPainter;

class TestTitleBars : public QObject {
    Q_OBJECT

private slots:
    void whoDrawsTheTitleBar_data();
    void whoDrawsTheTitleBar();
};

void TestTitleBars::whoDrawsTheTitleBar_data()
{
    QTest::addColumn<QString>("platform"); // the toolkit's platform plugin
    QTest::addColumn<bool>("serverDecorations");
    QTest::addColumn<TitleBarPainter>("painter");

    QTest::newRow("Weston, mutter: Wayland without server decorations")
        << u"wayland"_s << false << TitleBarPainter::Program;
    QTest::newRow("the same on Qt's EGL variant of the plugin")
        << u"wayland-egl"_s << false << TitleBarPainter::Program;
    QTest::newRow("KWin, sway: Wayland with server decorations")
        << u"wayland"_s << true << TitleBarPainter::Desktop;
    QTest::newRow("X: the window manager's") << u"xcb"_s << false << TitleBarPainter::Desktop;
    QTest::newRow("offscreen: nothing on a screen")
        << u"offscreen"_s << false << TitleBarPainter::Desktop;
}

// The program draws a title row only where the compositor draws none and the toolkit would
// draw its own.
void TestTitleBars::whoDrawsTheTitleBar()
{
    QFETCH(QString, platform);
    QFETCH(bool, serverDecorations);
    QFETCH(TitleBarPainter, painter);
    QCOMPARE(Velmorin::titleBarPainter(platform, serverDecorations), painter);
}

QTEST_APPLESS_MAIN(TestTitleBars)
#include "tst_titlebars.moc"
