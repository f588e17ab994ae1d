// SPDX-License-Identifier: GPL-3.0-or-later
// The focus gate on a small window of its own: which moves reach the rules, when a requested
// move is carried out, and where input goes while the focus is on its way.
#include "FocusGate.h"
#include "SheetTestHelpers.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <qpa/qwindowsysteminterface.h>
#include <utility>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::FocusGate;

namespace {

constexpr int BoxCount = 4;

// A window of four boxes, 0 to 3, behind a gate whose handler logs every move and may ask
// for a move of its own when an element is entered (as the fill-order rule does).
class GatedWindow : public QWidget {
public:
    GatedWindow()
    {
        setGeometry(50, 50, 400, 200);
        std::vector<QWidget *> elements;
        for (int n = 0; n < BoxCount; ++n) {
            m_boxes[n] = new QLineEdit(this);
            m_boxes[n]->setGeometry(10, 10 + 40 * n, 300, 30);
            elements.push_back(m_boxes[n]);
        }
        m_boxes[0]->setFocus();
        gate = std::make_unique<FocusGate>(std::move(elements), 0,
                                           [this](int left, int entered) { moved(left, entered); });
    }

    QLineEdit *box(int n) const { return m_boxes[n]; }

    std::unique_ptr<FocusGate> gate;
    QList<std::pair<int, int>> moves;     // (left, entered), in order
    std::map<int, int> sendBack;          // entering the key sends the focus to the value
    std::function<void(int, int)> onMove; // also told of every move
    int depth = 0, deepest = 0;           // handlers running inside one another
    QList<int> focusedWhenHandled;        // the element with the focus as each move is handled

private:
    void moved(int left, int entered)
    {
        deepest = std::max(deepest, ++depth);
        moves.append({left, entered});
        focusedWhenHandled.append(gate->focusedElement());
        if (onMove)
            onMove(left, entered);
        if (const auto back = sendBack.find(entered); back != sendBack.end())
            gate->request(back->second);
        --depth;
    }

    std::array<QLineEdit *, BoxCount> m_boxes{};
};

using Moves = QList<std::pair<int, int>>;

// Calls `arrived` as each event of one type reaches a widget, before the widget sees it.
class ArrivalWatch : public QObject {
public:
    ArrivalWatch(QWidget *widget, QEvent::Type type, std::function<void()> arrived)
        : m_type(type), m_arrived(std::move(arrived))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_arrived();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_arrived;
};

void showGated(GatedWindow &window)
{
    showAndActivate(window);
    window.gate->watch(window.windowHandle());
    QTRY_COMPARE(QApplication::focusWidget(), window.box(0));
}

void commit(QWidget *target, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

void press(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class TestFocusGate : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { verifyNoWindowLeftOpen(); }

    void movesReachTheHandlerOnce_data();
    void movesReachTheHandlerOnce();
    void focusComingBackFromAnotherWindowRunsNothing();
    void requestIsCarriedOutAfterTheHandler();
    void laterRequestReplacesEarlier();
    void inputGoesWhereTheFocusRests_data();
    void inputGoesWhereTheFocusRests();
    void pendingRequestGoesBeforeInput();
    void keysReadBeforeInputMethodTextGoFirst_data();
    void keysReadBeforeInputMethodTextGoFirst();
    void dropGivesTheBoxTheFocusFirst_data();
    void dropGivesTheBoxTheFocusFirst();
    void inactiveWindowFollowsFocusObject();
    void accentCommittedOnLeavingStaysInItsBox_data();
    void accentCommittedOnLeavingStaysInItsBox();
    void inputRevealsAnUntoldMove();
    void nothingReachesTheHandlerOnceTheGateIsGone();
};

void TestFocusGate::movesReachTheHandlerOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<Moves>("moves");

    QTest::newRow("Tab") << u"tab"_s << Moves{{0, 1}};
    QTest::newRow("Shift+Tab wraps to the last box") << u"backtab"_s << Moves{{0, 3}};
    QTest::newRow("click onto box 2") << u"click"_s << Moves{{0, 2}};
    QTest::newRow("focus set by the program") << u"set"_s << Moves{{0, 2}};
    QTest::newRow("focus set on the box that has it") << u"same"_s << Moves{};
}

void TestFocusGate::movesReachTheHandlerOnce()
{
    QFETCH(QString, way);
    QFETCH(Moves, moves);
    GatedWindow window;
    showGated(window);
    if (way == u"tab"_s)
        QTest::keyClick(window.box(0), Qt::Key_Tab);
    else if (way == u"backtab"_s)
        QTest::keyClick(window.box(0), Qt::Key_Backtab, Qt::ShiftModifier);
    else if (way == u"click"_s)
        QTest::mouseClick(window.box(2), Qt::LeftButton, {}, QPoint(5, 5));
    else if (way == u"set"_s)
        window.box(2)->setFocus();
    else
        window.box(0)->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(window.moves, moves);
    QCOMPARE(window.gate->focusedElement(), moves.isEmpty() ? 0 : moves.last().second);
    // The handler sees the element entered as the focused one already.
    for (qsizetype i = 0; i < moves.size(); ++i)
        QCOMPARE(window.focusedWhenHandled.at(i), moves.at(i).second);
}

// A message box or another program takes the focus and gives it back: no move of the sheet.
void TestFocusGate::focusComingBackFromAnotherWindowRunsNothing()
{
    GatedWindow window;
    showGated(window);
    window.box(1)->setFocus();
    QTRY_COMPARE(window.moves, (Moves{{0, 1}}));
    QWidget other;
    other.setGeometry(500, 50, 100, 100);
    showAndActivate(other);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), window.box(1));
    QCOMPARE(window.moves, (Moves{{0, 1}}));
}

// Entering box 2 sends the focus back to box 1: that move is made after the handler that
// asked for it has returned, never inside it, and the focus ends in box 1.
void TestFocusGate::requestIsCarriedOutAfterTheHandler()
{
    GatedWindow window;
    showGated(window);
    window.box(1)->setFocus();
    window.sendBack[2] = 1;
    QTest::mouseClick(window.box(2), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(QApplication::focusWidget(), window.box(1));
    QCOMPARE(window.moves, (Moves{{0, 1}, {1, 2}, {2, 1}}));
    QCOMPARE(window.deepest, 1);
    QCOMPARE(window.gate->focusedElement(), 1);
}

void TestFocusGate::laterRequestReplacesEarlier()
{
    GatedWindow window;
    showGated(window);
    window.gate->request(3);
    window.gate->request(2);
    QCOMPARE(window.moves, Moves{}); // nothing before the event loop
    QTRY_COMPARE(QApplication::focusWidget(), window.box(2));
    QCoreApplication::processEvents();
    QCOMPARE(window.moves, (Moves{{0, 2}}));
}

void TestFocusGate::inputGoesWhereTheFocusRests_data()
{
    QTest::addColumn<bool>("inputMethod"); // else a key press

    QTest::newRow("key press") << false;
    QTest::newRow("input method text") << true;
}

// Input still addressed to a box the focus has left (keys queued behind a long rule) goes to
// the box that holds the focus, not to the one it was addressed to.
void TestFocusGate::inputGoesWhereTheFocusRests()
{
    QFETCH(bool, inputMethod);
    GatedWindow window;
    showGated(window);
    window.box(2)->setFocus();
    QTRY_COMPARE(window.gate->focusedElement(), 2);
    if (inputMethod)
        commit(window.box(0), u"ş"_s);
    else
        press(window.box(0), Qt::Key_S, u"ş"_s);
    QCOMPARE(window.box(0)->text(), QString());
    QCOMPARE(window.box(2)->text(), u"ş"_s);
    QCOMPARE(window.moves, (Moves{{0, 2}}));
}

// A rule asked for box 3 and the event loop has not run yet: the next key, whichever box it
// was addressed to, is typed into box 3, after the move has reached the handler.
void TestFocusGate::pendingRequestGoesBeforeInput()
{
    GatedWindow window;
    showGated(window);
    window.gate->request(3);
    press(window.box(0), Qt::Key_A, u"a"_s);
    QCOMPARE(window.moves, (Moves{{0, 3}}));
    QCOMPARE(window.box(0)->text(), QString());
    QCOMPARE(window.box(3)->text(), u"a"_s);
    QCOMPARE(QApplication::focusWidget(), window.box(3));
}

void TestFocusGate::keysReadBeforeInputMethodTextGoFirst_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QStringList>("texts"); // of boxes 0 and 1 afterwards

    QTest::newRow("a letter") << Qt::Key_H << u"h"_s << QStringList{u"hâ"_s, QString()};
    QTest::newRow("Tab to the next box")
        << Qt::Key_Tab << u"\t"_s << QStringList{QString(), u"â"_s};
}

// The toolkit has read a key from the display but not delivered it yet (the event loop was
// busy with a long rule) when an input method sends the letter it composed from the keys
// that followed (Qt's compose does so as it reads them): the key goes first, wherever it
// moves the focus, and the letter after it.
void TestFocusGate::keysReadBeforeInputMethodTextGoFirst()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, keyText);
    QFETCH(QStringList, texts);
    GatedWindow window;
    showGated(window);
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<Queued>(window.windowHandle(), type, key,
                                                       Qt::NoModifier, keyText);
    QCOMPARE(QWindowSystemInterface::windowSystemEventsQueued(), 2);
    commit(window.box(0), u"â"_s);
    QCoreApplication::processEvents(); // whatever is still queued
    QCOMPARE((QStringList{window.box(0)->text(), window.box(1)->text()}), texts);
}

void TestFocusGate::dropGivesTheBoxTheFocusFirst_data()
{
    QTest::addColumn<bool>("sentBack"); // entering box 2 sends the focus back to box 0
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<int>("focusedAtDrop");

    QTest::newRow("the box keeps the focus") << false << Moves{{0, 2}} << 2;
    QTest::newRow("the rules send it back") << true << Moves{{0, 2}, {2, 0}} << 0;
}

// A drop onto box 2 moves the focus there, and the rules' answer to that move is carried out,
// before the box sees the drop.
void TestFocusGate::dropGivesTheBoxTheFocusFirst()
{
    QFETCH(bool, sentBack);
    QFETCH(Moves, moves);
    QFETCH(int, focusedAtDrop);
    GatedWindow window;
    showGated(window);
    if (sentBack)
        window.sendBack[2] = 0;
    int seenAtDrop = -1;
    QLineEdit *target = window.box(2);
    ArrivalWatch watch(target, QEvent::Drop, [&] { seenAtDrop = window.gate->focusedElement(); });
    QMimeData data;
    data.setText(u"gül"_s);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCOMPARE(window.moves, moves);
    QCOMPARE(seenAtDrop, focusedAtDrop);
    QCOMPARE(QApplication::focusWidget(), window.box(focusedAtDrop));
}

// A window the toolkit does not count as active reports no focus events; the window's change
// of focus object still reaches the handler, once.
void TestFocusGate::inactiveWindowFollowsFocusObject()
{
    GatedWindow window;
    showGated(window);
    QWidget other;
    other.setGeometry(500, 50, 100, 100);
    showAndActivate(other);
    QVERIFY(!window.isActiveWindow());
    window.box(3)->setFocus();
    QCOMPARE(window.moves, (Moves{{0, 3}}));
    QCOMPARE(window.gate->focusedElement(), 3);
}

// How an input method commits a pending accent when the poet clicks another box: IBus as the
// toolkit is about to move the focus, fcitx5 once the box has lost it.
enum class CommitWhen { AboutToMove, FocusLost };

// Sends the pending accent to BOX as its input method does when the focus leaves it.
class PendingAccent : public QObject {
public:
    PendingAccent(QLineEdit *box, CommitWhen when) : m_box(box), m_when(when)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type moment =
            m_when == CommitWhen::AboutToMove ? QEvent::FocusAboutToChange : QEvent::FocusOut;
        if (event->type() == moment && !m_committed) {
            m_committed = true;
            commit(m_box, u"^"_s);
        }
        return false;
    }

private:
    QLineEdit *m_box;
    CommitWhen m_when;
    bool m_committed = false;
};

void TestFocusGate::accentCommittedOnLeavingStaysInItsBox_data()
{
    QTest::addColumn<CommitWhen>("when");
    QTest::addColumn<QString>("typed"); // what box 1 holds before the accent
    QTest::addColumn<bool>("sentBack"); // entering box 2 sends the focus back to box 1
    QTest::addColumn<int>("rest");      // where the focus rests
    QTest::addColumn<Moves>("moves");

    for (const auto &[name, when] :
         {std::pair{"IBus", CommitWhen::AboutToMove}, std::pair{"fcitx5", CommitWhen::FocusLost}}) {
        QTest::addRow("%s: click onto box 2", name)
            << when << u"dal"_s << false << 2 << Moves{{0, 1}, {1, 2}};
        QTest::addRow("%s: click past empty box 1 comes back", name)
            << when << QString() << true << 1 << Moves{{0, 1}, {1, 2}, {2, 1}};
    }
}

// The accent lands in the box it was typed in, after the rules have seen the move: they judge
// the box as the poet left it, and the rules' own move back runs as without an input method.
void TestFocusGate::accentCommittedOnLeavingStaysInItsBox()
{
    QFETCH(CommitWhen, when);
    QFETCH(QString, typed);
    QFETCH(bool, sentBack);
    QFETCH(int, rest);
    QFETCH(Moves, moves);
    GatedWindow window;
    showGated(window);
    window.box(1)->setFocus();
    window.box(1)->setText(typed);
    QTRY_COMPARE(window.gate->focusedElement(), 1);
    if (sentBack)
        window.sendBack[2] = 1;
    QString leftAtMove;
    window.onMove = [&](int left, int) {
        if (left == 1)
            leftAtMove = window.box(1)->text();
    };
    PendingAccent accent(window.box(1), when);
    // Through the window, as a display server's click comes.
    const QPoint onBox2 = window.box(2)->mapTo(&window, QPoint(5, 5));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, onBox2);
    QTRY_COMPARE(QApplication::focusWidget(), window.box(rest));
    QCOMPARE(window.moves, moves);
    QCOMPARE(leftAtMove, typed);
    QCOMPARE(window.box(1)->text(), typed + u"^"_s);
    QCOMPARE(window.box(2)->text(), QString());
    // The input method's next text, even before the button is up, lands at once where the
    // focus rests.
    const QString before = window.box(rest)->text();
    commit(window.box(rest), u"k"_s);
    QCOMPARE(window.box(rest)->text(), before + u"k"_s);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, onBox2);
}

// A move the gate was told nothing of (an inactive window it does not watch) is found when
// input reaches the box that holds the focus: the rules run before the box takes the key.
void TestFocusGate::inputRevealsAnUntoldMove()
{
    GatedWindow window;
    showAndActivate(window);
    QWidget other;
    other.setGeometry(500, 50, 100, 100);
    showAndActivate(other);
    window.box(2)->setFocus();
    QCOMPARE(window.moves, Moves{});
    int movesWhenTyped = -1;
    ArrivalWatch watch(window.box(2), QEvent::KeyPress,
                       [&] { movesWhenTyped = int(window.moves.size()); });
    press(window.box(2), Qt::Key_A, u"a"_s);
    QCOMPARE(window.moves, (Moves{{0, 2}}));
    QCOMPARE(movesWhenTyped, 1);
    QCOMPARE(window.box(2)->text(), u"a"_s);
}

void TestFocusGate::nothingReachesTheHandlerOnceTheGateIsGone()
{
    GatedWindow window;
    showGated(window);
    window.gate->request(2);
    window.gate.reset();
    window.box(1)->setFocus();
    press(window.box(3), Qt::Key_A, u"a"_s);
    QCoreApplication::processEvents();
    QCOMPARE(window.moves, Moves{});
    QCOMPARE(QApplication::focusWidget(), window.box(1)); // the request died with the gate
    QCOMPARE(window.box(3)->text(), u"a"_s);              // input goes where it is sent
}

QTEST_MAIN(TestFocusGate)
#include "tst_focusgate.moc"
