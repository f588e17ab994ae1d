// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayChoice.h"
#include "DisplayProbe.h"
#include "Platform.h"
#include "PlatformLog.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Velmorin::DisplayDecision;
using Velmorin::DisplayFacts;
using Velmorin::XDisplayAddress;

class TestDisplayChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void decision_data();
    void decision();
    void xDisplayAddress_data();
    void xDisplayAddress();
    void waylandSocketPath_data();
    void waylandSocketPath();
    void probesWhatDecides_data();
    void probesWhatDecides();
    void nothingToReachFails();

private:
    QTemporaryDir m_runtimeDir;
};

namespace {

constexpr int Unread = 0; // the outputs' scale was not read

// What the choice says in the platform's log, a line for each way it goes.
namespace Said {
const QByteArray Requested = "display: as QT_QPA_PLATFORM asks, which can be reached";
const QByteArray RequestedUnreachable =
    "display: none: nothing QT_QPA_PLATFORM names can be reached";
const QByteArray XSession =
    "display: X, QT_QPA_PLATFORM left unset: X answers outside a Wayland session";
const QByteArray XInWayland = "display: X (QT_QPA_PLATFORM=xcb): X answers in a Wayland "
                              "session whose outputs are not known to be scaled";
const QByteArray Scaled = "display: Wayland, X as fallback (QT_QPA_PLATFORM=wayland;xcb): an "
                          "output of the Wayland session is scaled, where X's picture would be "
                          "enlarged";
const QByteArray WaylandAlone =
    "display: Wayland (QT_QPA_PLATFORM=wayland): only a Wayland compositor answers";
const QByteArray Nothing = "display: none: neither X nor a Wayland compositor answers";
} // namespace Said

// A compositor's socket that takes each connection and hangs up at once, counting them: a
// probe finds it, and a read of its outputs fails at once, as it would with a compositor that
// went away.
class HangingUpCompositor {
public:
    explicit HangingUpCompositor(const QByteArray &path)
        : m_path(path), m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        m_listening = m_fd >= 0 &&
                      ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                      ::listen(m_fd, 8) == 0;
        if (m_listening)
            m_serving = std::thread([this] { serve(); });
    }
    ~HangingUpCompositor()
    {
        stop();
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_listening)
            ::unlink(m_path.constData());
    }
    Q_DISABLE_COPY_MOVE(HangingUpCompositor)

    bool listening() const { return m_listening; }

    // How many connections it was asked for; it takes no more after this.
    int connections()
    {
        stop();
        while (hangUpOne(0)) {
        }
        return m_connections;
    }

private:
    void serve()
    {
        while (!m_stopping)
            hangUpOne(10);
    }
    bool hangUpOne(int waitMs)
    {
        pollfd waiting{m_fd, POLLIN, 0};
        if (::poll(&waiting, 1, waitMs) <= 0)
            return false;
        const int connection = ::accept(m_fd, nullptr, nullptr);
        if (connection < 0)
            return false;
        ::close(connection);
        ++m_connections;
        return true;
    }
    void stop()
    {
        m_stopping = true;
        if (m_serving.joinable())
            m_serving.join();
    }

    QByteArray m_path;
    int m_fd;
    bool m_listening = false;
    std::atomic<bool> m_stopping = false;
    int m_connections = 0;
    std::thread m_serving;
};

} // namespace

// The choice is said in the platform's log, off unless asked for, and pinned in every test: its
// messages are turned on here as QT_LOGGING_RULES turns them on for the program, with no
// application object.
void TestDisplayChoice::initTestCase()
{
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QVERIFY(!Velmorin::platformLog().isDebugEnabled());
    QLoggingCategory::setFilterRules(u"velmorin.platform.debug=true"_s);
}

// Each probe test starts with no display of any kind in its environment, and a runtime folder
// of its own, empty.
void TestDisplayChoice::init()
{
    QVERIFY(m_runtimeDir.isValid());
    for (const char *name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        qunsetenv(name);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir.path()));
}

void TestDisplayChoice::decision_data()
{
    QTest::addColumn<QByteArray>("requested"); // QT_QPA_PLATFORM
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QByteArray>("platform"); // set by the choice; empty: left alone
    QTest::addColumn<QByteArray>("said");     // in the log

    // None requested: the program chooses.
    QTest::newRow("X session runs through X, nothing set")
        << QByteArray() << true << false << false << Unread << true << QByteArray()
        << Said::XSession;
    QTest::newRow("X outside a Wayland session ignores a compositor")
        << QByteArray() << true << true << false << 2 << true << QByteArray() << Said::XSession;
    QTest::newRow("Xwayland at scale 1 runs through X")
        << QByteArray() << true << true << true << 1 << true << QByteArray("xcb")
        << Said::XInWayland;
    QTest::newRow("unreadable outputs run through X")
        << QByteArray() << true << true << true << Unread << true << QByteArray("xcb")
        << Said::XInWayland;
    QTest::newRow("scale 2 runs natively with X as fallback")
        << QByteArray() << true << true << true << 2 << true << QByteArray("wayland;xcb")
        << Said::Scaled;
    QTest::newRow("scale 3 runs natively with X as fallback")
        << QByteArray() << true << true << true << 3 << true << QByteArray("wayland;xcb")
        << Said::Scaled;
    QTest::newRow("Xwayland without its compositor runs through X")
        << QByteArray() << true << false << true << 2 << true << QByteArray("xcb")
        << Said::XInWayland;
    QTest::newRow("Wayland without Xwayland runs natively")
        << QByteArray() << false << true << true << Unread << true << QByteArray("wayland")
        << Said::WaylandAlone;
    QTest::newRow("a compositor outside a Wayland session runs natively")
        << QByteArray() << false << true << false << Unread << true << QByteArray("wayland")
        << Said::WaylandAlone;
    QTest::newRow("no display fails") << QByteArray() << false << false << false << Unread << false
                                      << QByteArray() << Said::Nothing;
    QTest::newRow("a Wayland session without its compositor fails")
        << QByteArray() << false << false << true << 2 << false << QByteArray() << Said::Nothing;

    // Requested: what it names, never changed.
    QTest::newRow("QT_QPA_PLATFORM=xcb with X")
        << QByteArray("xcb") << true << false << false << Unread << true << QByteArray()
        << Said::Requested;
    QTest::newRow("QT_QPA_PLATFORM=xcb without X fails")
        << QByteArray("xcb") << false << true << true << Unread << false << QByteArray()
        << Said::RequestedUnreachable;
    QTest::newRow("QT_QPA_PLATFORM=wayland with a compositor")
        << QByteArray("wayland") << false << true << true << Unread << true << QByteArray()
        << Said::Requested;
    QTest::newRow("QT_QPA_PLATFORM=wayland without a compositor fails")
        << QByteArray("wayland") << true << false << true << Unread << false << QByteArray()
        << Said::RequestedUnreachable;
    QTest::newRow("wayland-egl needs a compositor")
        << QByteArray("wayland-egl") << true << false << true << Unread << false << QByteArray()
        << Said::RequestedUnreachable;
    QTest::newRow("offscreen needs no server") << QByteArray("offscreen") << false << false << false
                                               << Unread << true << QByteArray() << Said::Requested;
    QTest::newRow("options after a colon are ignored")
        << QByteArray("xcb:nomitshm") << false << true << false << Unread << false << QByteArray()
        << Said::RequestedUnreachable;
    QTest::newRow("options after a colon, X reachable")
        << QByteArray("xcb:nomitshm") << true << false << false << Unread << true << QByteArray()
        << Said::Requested;
    QTest::newRow("a serverless plugin with options")
        << QByteArray("vnc:size=800x600") << false << false << false << Unread << true
        << QByteArray() << Said::Requested;
    QTest::newRow("first entry reachable") << QByteArray("xcb;wayland") << true << false << false
                                           << Unread << true << QByteArray() << Said::Requested;
    QTest::newRow("second entry reachable") << QByteArray("wayland;xcb") << true << false << true
                                            << Unread << true << QByteArray() << Said::Requested;
    QTest::newRow("no entry reachable fails")
        << QByteArray("wayland;xcb") << false << false << true << Unread << false << QByteArray()
        << Said::RequestedUnreachable;
    QTest::newRow("empty entries name nothing")
        << QByteArray(";") << true << true << true << Unread << false << QByteArray()
        << Said::RequestedUnreachable;
    QTest::newRow("options alone name nothing")
        << QByteArray(":nomitshm") << true << true << true << Unread << false << QByteArray()
        << Said::RequestedUnreachable;
    QTest::newRow("a request overrides a scaled session")
        << QByteArray("xcb") << true << true << true << 2 << true << QByteArray()
        << Said::Requested;
}

void TestDisplayChoice::decision()
{
    QFETCH(QByteArray, requested);
    QFETCH(bool, x);
    QFETCH(bool, wayland);
    QFETCH(bool, waylandSession);
    QFETCH(int, scale);
    QFETCH(bool, reachable);
    QFETCH(QByteArray, platform);

    DisplayFacts facts;
    facts.requestedPlatforms = requested;
    facts.xReachable = x;
    facts.waylandReachable = wayland;
    facts.waylandSession = waylandSession;
    if (scale != Unread)
        facts.largestWaylandScale = scale;
    QFETCH(QByteArray, said);
    QTest::ignoreMessage(QtDebugMsg, said.constData());
    const DisplayDecision decided = Velmorin::decideDisplay(facts);
    QCOMPARE(decided.reachable, reachable);
    QCOMPARE(decided.platform, platform);
}

void TestDisplayChoice::xDisplayAddress_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<XDisplayAddress::Kind>("kind");
    QTest::addColumn<QByteArray>("socket");

    using Kind = XDisplayAddress::Kind;
    QTest::newRow("local display")
        << QByteArray(":0") << Kind::Local << QByteArray("/tmp/.X11-unix/X0");
    QTest::newRow("screen after the number")
        << QByteArray(":0.1") << Kind::Local << QByteArray("/tmp/.X11-unix/X0");
    QTest::newRow("unix host is this machine")
        << QByteArray("unix:3") << Kind::Local << QByteArray("/tmp/.X11-unix/X3");
    QTest::newRow("two-digit number and screen")
        << QByteArray("unix:12.0") << Kind::Local << QByteArray("/tmp/.X11-unix/X12");
    QTest::newRow("another host is taken as reachable")
        << QByteArray("host:0") << Kind::OtherHost << QByteArray();
    QTest::newRow("localhost goes over TCP")
        << QByteArray("localhost:10.0") << Kind::OtherHost << QByteArray();
    QTest::newRow("a socket path is left to the toolkit")
        << QByteArray("/tmp/launch-a1/org.xquartz:0") << Kind::OtherHost << QByteArray();
    QTest::newRow("an empty number is no display") << QByteArray(":") << Kind::None << QByteArray();
    QTest::newRow("unix host without a number")
        << QByteArray("unix:") << Kind::None << QByteArray();
    QTest::newRow("a screen without a number") << QByteArray(":.0") << Kind::None << QByteArray();
    QTest::newRow("no colon is no display") << QByteArray("0") << Kind::None << QByteArray();
    QTest::newRow("unset") << QByteArray() << Kind::None << QByteArray();
}

void TestDisplayChoice::xDisplayAddress()
{
    QFETCH(QByteArray, display);
    QFETCH(XDisplayAddress::Kind, kind);
    QFETCH(QByteArray, socket);
    const XDisplayAddress address = Velmorin::xDisplayAddress(display);
    QCOMPARE(address.kind, kind);
    QCOMPARE(address.socket, socket);
}

void TestDisplayChoice::waylandSocketPath_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("runtimeDir");
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("unset name is wayland-0 in the runtime folder")
        << QByteArray() << QByteArray("/run/user/1000") << QByteArray("/run/user/1000/wayland-0");
    QTest::newRow("a name in the runtime folder")
        << QByteArray("wayland-1") << QByteArray("/run/user/1000")
        << QByteArray("/run/user/1000/wayland-1");
    QTest::newRow("a path is taken as it is")
        << QByteArray("/tmp/w/wayland-5") << QByteArray() << QByteArray("/tmp/w/wayland-5");
    QTest::newRow("a path ignores the runtime folder")
        << QByteArray("/tmp/w/wayland-5") << QByteArray("/run/user/1000")
        << QByteArray("/tmp/w/wayland-5");
    QTest::newRow("a name without a runtime folder has no place")
        << QByteArray("wayland-1") << QByteArray() << QByteArray();
}

void TestDisplayChoice::waylandSocketPath()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, runtimeDir);
    QFETCH(QByteArray, path);
    QCOMPARE(Velmorin::waylandSocketPath(waylandDisplay, runtimeDir), path);
}

void TestDisplayChoice::probesWhatDecides_data()
{
    QTest::addColumn<QByteArray>("requested"); // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("display");   // DISPLAY: another host's is reached unasked
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<int>("connections"); // to the compositor
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("said"); // in the log

    QTest::newRow("X session: the compositor is not asked")
        << QByteArray() << QByteArray("host:0") << false << 0 << true << QByteArray()
        << Said::XSession;
    QTest::newRow("Xwayland session: the socket is tried, then the scale read")
        << QByteArray() << QByteArray("host:0") << true << 2 << true << QByteArray("xcb")
        << Said::XInWayland;
    QTest::newRow("compositor alone: found, its scale not read")
        << QByteArray() << QByteArray() << true << 1 << true << QByteArray("wayland")
        << Said::WaylandAlone;
    QTest::newRow("wayland requested: its socket tried, no scale read")
        << QByteArray("wayland") << QByteArray("host:0") << true << 1 << true << QByteArray()
        << Said::Requested;
    QTest::newRow("X requested first and reachable: the compositor is not tried")
        << QByteArray("xcb;wayland") << QByteArray("host:0") << true << 0 << true << QByteArray()
        << Said::Requested;
    QTest::newRow("X requested first, unreachable: the compositor is tried next")
        << QByteArray("xcb;wayland") << QByteArray() << true << 1 << true << QByteArray()
        << Said::Requested;
    QTest::newRow("offscreen requested: nothing is tried")
        << QByteArray("offscreen") << QByteArray() << true << 0 << true << QByteArray()
        << Said::Requested;
}

// The probes ask a server only what the choice needs, in the order the choice needs it: the
// compositor's outputs are read over a connection and two round trips, and the toolkit tries
// a requested list in its order. The compositor here is wayland-0 in the runtime folder.
void TestDisplayChoice::probesWhatDecides()
{
    QFETCH(QByteArray, requested);
    QFETCH(QByteArray, display);
    QFETCH(bool, waylandSession);
    QFETCH(int, connections);
    QFETCH(bool, reachable);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, said);

    HangingUpCompositor compositor(QFile::encodeName(m_runtimeDir.filePath(u"wayland-0"_s)));
    QVERIFY(compositor.listening());
    if (!requested.isEmpty())
        qputenv("QT_QPA_PLATFORM", requested);
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    if (waylandSession)
        qputenv("XDG_SESSION_TYPE", "wayland");
    QTest::ignoreMessage(QtDebugMsg, said.constData());
    QCOMPARE(Velmorin::chooseDisplay(), reachable);
    QCOMPARE(compositor.connections(), connections);
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), requested.isEmpty() ? platform : requested);
}

// No X, and a Wayland session whose compositor's socket is not there: no display, nothing set.
void TestDisplayChoice::nothingToReachFails()
{
    qputenv("WAYLAND_DISPLAY", "wayland-7");
    QTest::ignoreMessage(QtDebugMsg, Said::Nothing.constData());
    QVERIFY(!Velmorin::chooseDisplay());
    QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

QTEST_APPLESS_MAIN(TestDisplayChoice)
#include "tst_displaychoice.moc"
