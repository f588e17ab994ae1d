// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QInputMethodEvent>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class QWindow;

namespace Velmorin {

// Lets the focus and the input of a window's text boxes pass only where the rules allow.
// The boxes are the window's elements, numbered from 0; the window's rules run on every move
// of the focus from one element to another (movedHandler), and never inside one another: a
// move a rule asks for (request()) is carried out once the rule has returned, from the event
// loop, or before the next input event of the program if one comes first, so that no key,
// paste or drop reaches a box the rules did not let the focus rest in.
//
// A move is seen as the gain of focus of an element. Focus that leaves for another window (a
// message box, another program, a context menu) comes back to the same element and runs no
// rule. A window the toolkit does not count as active (an X server without a window manager)
// reports no focus events: there the window's change of focus object tells of the move.
class FocusGate : public QObject {
    Q_OBJECT

public:
    // Called with the element left and the element entered, after the gate has taken the new
    // one as focused.
    using MovedHandler = std::function<void(int left, int entered)>;

    // Watches every input event of the program from now on; `focused` is the element that
    // holds the focus at the start.
    FocusGate(std::vector<QWidget *> elements, int focused, MovedHandler movedHandler);
    ~FocusGate() override;

    int focusedElement() const { return m_focused; }

    // Moves the focus to `element` after the running handler; a later request replaces it.
    void request(int element);
    // Follows the focus of `window` while the toolkit does not count it active.
    void watch(QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void carryOutRequest();
    void moveTo(int element);
    void elementFocused(int element);
    void focusObjectChanged(QObject *object);
    bool deliverInput(QObject *watched, QEvent *event);
    bool pressesAnotherElement(QObject *watched, QEvent *event) const;
    bool holdCommitToBoxLeft(int element, QEvent *event);
    void deliverHeldCommits();
    int elementOf(const QObject *object) const;
    QWidget *focusedWidget() const;
    QWidget *topLevel() const;

    std::vector<QWidget *> m_elements;
    MovedHandler m_movedHandler;
    int m_focused;
    std::optional<int> m_request; // the element a rule asked for, not yet focused
    // Input method text for the element the focus is leaving, kept until the rules have seen
    // the move (see holdCommitToBoxLeft()).
    struct HeldCommit {
        int element;
        std::unique_ptr<QInputMethodEvent> event;
    };
    std::vector<HeldCommit> m_heldCommits;
    const QEvent *m_passing = nullptr; // a held commit on its way to its box
    bool m_pressedAway = false;        // the input being delivered: a press onto another element
};

} // namespace Velmorin
