// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandLabel.h"
#include "CounterLabel.h"
#include "Form2.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace SheetTest {

// Finds a named element of a window; fails the test loudly when it is missing.
template <typename T> T *element(QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no element %s", qPrintable(name));
    return found;
}

inline QLineEdit *verseLine(QWidget &window, int n)
{
    return element<QLineEdit>(window, QStringLiteral("Satirlar_%1").arg(n));
}

inline Velmorin::CounterLabel *counter(QWidget &window, int n)
{
    return element<Velmorin::CounterLabel>(window, QStringLiteral("Sayac_%1").arg(n));
}

inline QLabel *quill(QWidget &window, int n)
{
    return element<QLabel>(window, QStringLiteral("Resim_%1").arg(n));
}

// Shows a window and waits until it has the keyboard.
inline void showAndActivate(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// No window of a test may stay open after it (tooltips aside).
inline void verifyNoWindowLeftOpen()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible() || widget->inherits("QTipLabel"),
                 qPrintable(widget->objectName()));
}

// Types text as key presses, one character each; QTest::keyClicks loses non-Latin-1 letters.
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Types text into a box and leaves it with Tab, as the poet moves on to the next line.
inline void typeAndLeave(QLineEdit *box, const QString &text)
{
    typeText(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The mouse's ways to bring text into a box that a user has: the middle button's paste of
// the X selection, the context menu's paste, and a drop from another program.
enum class MouseWay { MiddleClick, MenuPaste, ForeignDrop };

// Brings TEXT into BOX by WAY, at the point AT of the box, as a user does, whether or not
// the box holds the focus. Returns whether a context menu offered its paste.
inline bool bringByMouse(QLineEdit *box, MouseWay way, const QString &text, QPoint at)
{
    switch (way) {
    case MouseWay::MiddleClick:
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, at);
        return false;
    case MouseWay::MenuPaste: {
        QApplication::clipboard()->setText(text);
        // The press, then the menu's event, as X delivers them (on the press).
        QTest::mousePress(box, Qt::RightButton, {}, at);
        QContextMenuEvent opening(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &opening);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu) {
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    action->trigger();
            }
            menu->close();
            // The offscreen platform makes a popup the active window, and leaves none active
            // when it closes; on a desktop a menu never takes the window's place.
            box->window()->activateWindow();
        }
        QTest::mouseRelease(box, Qt::RightButton, {}, at);
        return menu != nullptr;
    }
    case MouseWay::ForeignDrop: {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        return false;
    }
    }
    return false;
}

// The quill lines that are shown, in order.
inline QList<int> shownQuills(QWidget &window)
{
    QList<int> shown;
    for (int n = 1; n <= 32; ++n) {
        if (quill(window, n)->isVisible())
            shown << n;
    }
    return shown;
}

// At most one quill is shown, the focused line's; none while the title has the focus.
inline bool quillInvariantHolds(QWidget &window)
{
    QWidget *focused = window.focusWidget();
    for (int n = 1; n <= 32; ++n) {
        if (quill(window, n)->isVisible() != (verseLine(window, n) == focused))
            return false;
    }
    return true;
}

// Acts on the modal window on top (a message box, the preview) from inside its event loop:
// once, on the next one to open, or on every one while the poller lives. Keep it on the
// test's stack, after the locals its action uses: when the test returns, also early on a
// failed check before the window opened, it stops polling, so the action never runs on
// locals that are gone.
class [[nodiscard]] ModalPoller {
public:
    enum class Times { Once, Always };

    ModalPoller(Times times, int intervalMs, std::function<void(QWidget *)> action)
        : m_action(std::move(action))
    {
        m_poll.setInterval(intervalMs);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, times] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (times == Times::Once)
                m_poll.stop();
            m_action(modal);
        });
        m_poll.start();
    }
    Q_DISABLE_COPY_MOVE(ModalPoller)

private:
    std::function<void(QWidget *)> m_action;
    QTimer m_poll;
};

// Acts on the next modal window to open, once.
class [[nodiscard]] WhenModalOpens : public ModalPoller {
public:
    [[nodiscard]] explicit WhenModalOpens(std::function<void(QWidget *)> action)
        : ModalPoller(Times::Once, 5, std::move(action))
    {
    }
};

// Acts on every modal window that opens, at every turn of the event loop while one is open:
// for runs that open many.
class [[nodiscard]] WheneverModalOpens : public ModalPoller {
public:
    [[nodiscard]] explicit WheneverModalOpens(std::function<void(QWidget *)> action)
        : ModalPoller(Times::Always, 0, std::move(action))
    {
    }
};

// Closes the preview as the poet does, with its own KAPAT label.
inline void closeWithOwnLabel(QWidget &preview)
{
    QTest::mouseClick(element<Velmorin::CommandLabel>(preview, QStringLiteral("Label1")),
                      Qt::LeftButton);
}

// What the next preview showed as it opened.
struct SeenPreview {
    QString text;
    QRect geometry;
};

// Records the text and place of the next preview, adds EDIT to its text when given (the
// preview's text is the poet's to change), then closes it with its own KAPAT label. Any other
// modal window is closed unread.
inline WhenModalOpens closeNextPreview(SeenPreview &seen, const QString &edit = QString())
{
    return WhenModalOpens([&seen, edit](QWidget *modal) {
        auto *preview = qobject_cast<Velmorin::Form2 *>(modal);
        if (!preview) {
            modal->close();
            return;
        }
        seen.text = preview->poemText();
        seen.geometry = preview->frameGeometry();
        if (!edit.isEmpty())
            element<QPlainTextEdit>(*preview, QStringLiteral("Text1"))->appendPlainText(edit);
        closeWithOwnLabel(*preview);
    });
}

} // namespace SheetTest
