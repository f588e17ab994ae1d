// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"
#include "ToolkitWayland.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;

// The one answer to "is this Wayland?", before the toolkit starts (a plugin's name) and after
// (the plugin it opened), and what the log says of the plugin it opened.
class TestToolkitWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void waylandPlatform_data();
    void waylandPlatform();
    void offscreenIsNotWayland();
    void saysWhichPlatformTheToolkitOpened();
};

void TestToolkitWayland::initTestCase()
{
    QLoggingCategory::setFilterRules(u"velmorin.platform.debug=true"_s);
}

void TestToolkitWayland::waylandPlatform_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<bool>("wayland");

    QTest::newRow("Qt's Wayland plugin") << u"wayland"_s << true;
    QTest::newRow("its EGL variant") << u"wayland-egl"_s << true;
    QTest::newRow("X") << u"xcb"_s << false;
    QTest::newRow("offscreen") << u"offscreen"_s << false;
    QTest::newRow("no plugin") << QString() << false;
}

void TestToolkitWayland::waylandPlatform()
{
    QFETCH(QString, plugin);
    QFETCH(bool, wayland);
    QCOMPARE(Velmorin::waylandPlatform(plugin), wayland);
}

void TestToolkitWayland::offscreenIsNotWayland()
{
    QCOMPARE(QGuiApplication::platformName(), u"offscreen"_s);
    QVERIFY(!Velmorin::toolkitOnWayland());
    QCOMPARE(Velmorin::toolkitWaylandDisplay(), nullptr);
}

// The display is chosen before the toolkit starts; the toolkit, once started, says which of
// the platforms it was left it opened (here at once: it runs already).
void TestToolkitWayland::saysWhichPlatformTheToolkitOpened()
{
    QTest::ignoreMessage(QtDebugMsg, "display: as QT_QPA_PLATFORM asks, which can be reached");
    QTest::ignoreMessage(QtDebugMsg, "display: the toolkit opened platform 'offscreen'");
    QVERIFY(Velmorin::chooseDisplay());
}

QTEST_MAIN(TestToolkitWayland)
#include "tst_toolkitwayland.moc"
