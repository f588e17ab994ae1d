// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusGate.h"

#include "Platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace Velmorin {

FocusGate::FocusGate(std::vector<QWidget *> elements, int focused, MovedHandler movedHandler)
    : m_elements(std::move(elements)), m_movedHandler(std::move(movedHandler)), m_focused(focused)
{
    // Every input event of the program comes here before it is delivered (deliverInput()).
    QCoreApplication::instance()->installEventFilter(this);
}

FocusGate::~FocusGate()
{
    // The window's boxes lose their focus as it is taken apart: nothing of that may reach
    // the rules.
    QCoreApplication::instance()->removeEventFilter(this);
}

void FocusGate::request(int element)
{
    // Carried out from the event loop once the running rule has returned, or before the next
    // input event if that comes first (see deliverInput()).
    if (!m_request)
        QTimer::singleShot(0, this, &FocusGate::carryOutRequest);
    m_request = element;
}

void FocusGate::watch(QWindow *window)
{
    connect(window, &QWindow::focusObjectChanged, this, &FocusGate::focusObjectChanged,
            Qt::UniqueConnection);
}

void FocusGate::carryOutRequest()
{
    while (m_request)
        moveTo(*std::exchange(m_request, std::nullopt));
}

void FocusGate::moveTo(int element)
{
    m_elements.at(std::size_t(element))->setFocus(Qt::OtherFocusReason);
    // An inactive window moves its focus without telling the element; the rules run now all
    // the same. When the move was seen already this is a no-op.
    elementFocused(element);
}

bool FocusGate::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only gains of focus matter: a move between elements runs the leave rule of the old
        // one, then the enter rule of the new one.
        if (const int element = elementOf(watched); element >= 0)
            elementFocused(element);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return deliverInput(watched, event);
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Input goes only where the rules let the focus rest: a focus request still waiting is
// carried out before the event is delivered, whatever queued it first (a long rule lets keys
// pile up); a key or input method text addressed to a box that no longer holds the focus
// goes to the box that does; a drop onto a box gives it the focus first, as a click does,
// and the box takes the drop only if the rules leave the focus there (the sheet's boxes
// paste only into themselves while focused).
bool FocusGate::deliverInput(QObject *watched, QEvent *event)
{
    if (event == m_passing)
        return false;
    const int element = elementOf(watched);
    if (holdCommitToBoxLeft(element, event))
        return true;
    // Input method text may be sent as its key is read, ahead of keys read before it: those
    // go first, and may move the focus.
    if (event->type() == QEvent::InputMethod)
        deliverPendingInput();
    deliverHeldCommits(); // held for a move that did not come
    m_pressedAway = pressesAnotherElement(watched, event);
    if (element >= 0 && watched == focusedWidget())
        elementFocused(element); // a move the window made without telling; no-op when known
    carryOutRequest();
    if (element < 0 || watched == focusedWidget())
        return false;
    switch (event->type()) {
    case QEvent::Drop:
        moveTo(element);
        carryOutRequest();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        QCoreApplication::sendEvent(focusedWidget(), event);
        return true;
    default:
        return false;
    }
}

// Input methods commit what is pending, an accent typed with a dead key, to the box the focus
// is leaving when the poet clicks another: IBus as the toolkit is about to move the focus,
// fcitx5 once the box has lost it and before the move has reached the gate. The text belongs in
// that box, as in any window; it reaches it once the rules have seen the move, so that they judge
// the sheet as the poet left it (a click past an empty line comes back to it), and nothing runs
// inside the toolkit's move of the focus. A press seen first on the window, before the toolkit
// moves the focus to the box under it.
bool FocusGate::pressesAnotherElement(QObject *watched, QEvent *event) const
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    int element = elementOf(watched);
    if (watched->isWindowType() && watched == topLevel()->windowHandle()) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        element = elementOf(topLevel()->childAt(at));
    }
    return element >= 0 && element != m_focused;
}

bool FocusGate::holdCommitToBoxLeft(int element, QEvent *event)
{
    if (event->type() != QEvent::InputMethod || element != m_focused)
        return false;
    if (!m_pressedAway && m_elements.at(std::size_t(element)) == focusedWidget())
        return false;
    const auto *commit = static_cast<const QInputMethodEvent *>(event);
    auto copy = std::make_unique<QInputMethodEvent>(commit->preeditString(), commit->attributes());
    copy->setCommitString(commit->commitString(), commit->replacementStart(),
                          commit->replacementLength());
    m_heldCommits.push_back({element, std::move(copy)});
    return true;
}

void FocusGate::deliverHeldCommits()
{
    for (HeldCommit &held : std::exchange(m_heldCommits, {})) {
        m_passing = held.event.get();
        QCoreApplication::sendEvent(m_elements.at(std::size_t(held.element)), held.event.get());
    }
    m_passing = nullptr;
}

void FocusGate::focusObjectChanged(QObject *object)
{
    // The one trace a focus move leaves in a window the toolkit does not count as active
    // (an X server without a window manager never makes it active): no focus events then.
    if (const int element = elementOf(object);
        element >= 0 && !m_elements.front()->isActiveWindow())
        elementFocused(element);
}

void FocusGate::elementFocused(int element)
{
    // Focus that stays on its element runs no rule.
    if (element == m_focused)
        return;
    const int left = std::exchange(m_focused, element);
    m_movedHandler(left, element);
    deliverHeldCommits();
}

int FocusGate::elementOf(const QObject *object) const
{
    const auto found = std::find(m_elements.begin(), m_elements.end(), object);
    return found == m_elements.end() ? -1 : int(found - m_elements.begin());
}

// The element of the window that holds the focus, or would if the window were active.
QWidget *FocusGate::focusedWidget() const
{
    return topLevel()->focusWidget();
}

QWidget *FocusGate::topLevel() const
{
    return m_elements.front()->window();
}

} // namespace Velmorin
