// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCountDescriber.h"

#include "EventOrderFilter.h"
#include "LineBoxAccessible.h"
#include "RuleOutcome.h"
#include "SpokenNotice.h"
#include "SpokenWords.h"

#include <QEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace Velmorin {

LineCountDescriber::LineCountDescriber(const Elements &elements, const Counters &counters,
                                       QWidget *window)
    : QObject(window), m_elements(elements), m_counters(counters),
      m_notice(new SpokenNotice(window))
{
    // Nothing is reported yet: every element is described at once.
    for (int n = 1; n <= PoemSheet::LineCount; ++n) {
        m_counts[n] = u"0"_s;
        m_counters[n]->setAccessibleName(SpokenWords::counterName(n, m_counts[n]));
    }
    for (int element = 0; element <= PoemSheet::LineCount; ++element) {
        refresh(element);
        m_elements[element]->installEventFilter(this);
    }
    writeAll();
    window->installEventFilter(this);
    m_newsReading.setSingleShot(true);
    m_newsReading.setInterval(ReadingTime);
    connect(&m_newsReading, &QTimer::timeout, this, &LineCountDescriber::dropNews);
}

void LineCountDescriber::beforeReset(int focused)
{
    dropNews(); // whatever it told of is gone
    if (focused == PoemSheet::TitleElement)
        return;
    // The title's focus is requested, and follows; its news is reported now, before the
    // title's text is emptied.
    write(m_elements[PoemSheet::TitleElement], SpokenWords::fieldsEmptied());
    m_withNews = PoemSheet::TitleElement;
}

void LineCountDescriber::describe(const RuleOutcome &outcome)
{
    takeCounts(outcome);
    if (outcome.requestedLine)
        m_requested = *outcome.requestedLine;
    const int left = outcome.left;
    const int focused = outcome.focused;
    const bool moved = left != focused;
    // A rule sent the focus back where it came from: the screen reader hears of both moves
    // at once and takes the focus for unmoved.
    const bool cameBack = moved && focused == m_requested && focused == m_left;
    if (moved && focused == m_requested)
        m_requested = NoRequest;
    m_left = left;
    const QString heardFirst = news(outcome, moved);
    // The news leaves with the focus; its element's own description follows with the others.
    if (moved && m_withNews != NoElement) {
        m_unwritten.set(m_withNews);
        m_withNews = NoElement;
        m_newsReading.stop();
    }
    // Only the descriptions that may have changed are built again: the focused element's,
    // the one that has just lost the focus, and those whose count changed. Building all of
    // them cost more than the rest of a move between lines.
    for (int element = 0; element <= PoemSheet::LineCount; ++element) {
        if (element == focused || element == left || countChanged(element))
            refresh(element);
    }
    if (!heardFirst.isEmpty())
        tellNews(focused, heardFirst);
    else // no news is held: a move drops it, and so does the reset, the one run without a move
        write(m_elements[focused], m_wanted[focused]);
    if (cameBack)
        m_notice->say(SpokenWords::lineEmpty(focused));
    if (outcome.sheetReset && focused == PoemSheet::TitleElement)
        m_notice->say(SpokenWords::sheetEmptied());
    if (m_writePending)
        return;
    m_writePending = true;
    QMetaObject::invokeMethod(this, &LineCountDescriber::writeAll, Qt::QueuedConnection);
}

QString LineCountDescriber::news(const RuleOutcome &outcome, bool moved) const
{
    if (!moved)
        return {};
    // News that an element holds while the focus moves to it can only be the reset's,
    // written to the title before the move (beforeReset()).
    if (m_withNews == PoemSheet::TitleElement && outcome.focused == PoemSheet::TitleElement)
        return SpokenWords::fieldsEmptied();
    if (outcome.left == PoemSheet::TitleElement || !outcome.leftLineFinished)
        return {};
    return SpokenWords::lineCount(outcome.left, m_counts[outcome.left]);
}

// The news goes in unreported: it is read with the focus, which is reported next.
void LineCountDescriber::tellNews(int element, const QString &news)
{
    const QString &own = m_wanted[element];
    m_unwritten.reset(element);
    EventOrderFilter::describeUnreported(m_elements[element],
                                         own.isEmpty() ? news : SpokenWords::thenSaid(news, own));
    m_withNews = element;
    m_newsReading.stop();
}

// The element has the focus: a change to its description would be spoken as news again.
// What is reported is an empty description, which a screen reader does not speak and which
// makes one that keeps descriptions forget the news; the element's own description follows
// unreported, for the screen readers that ask again.
void LineCountDescriber::dropNews()
{
    if (m_withNews == NoElement)
        return;
    const int element = std::exchange(m_withNews, NoElement);
    m_newsReading.stop();
    m_unwritten.reset(element);
    QWidget *widget = m_elements[element];
    widget->setAccessibleDescription(QString());
    EventOrderFilter::describeUnreported(widget, m_wanted[element]);
}

bool LineCountDescriber::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == LineBoxAccessible::descriptionRead()) {
        if (m_withNews != NoElement && watched == m_elements[m_withNews])
            m_newsReading.start();
    } else if (event->type() == QEvent::WindowDeactivate && watched == parent()) {
        dropNews(); // a message box or the preview opens: coming back is no news
    }
    return false;
}

// A counter is named by its count as soon as the count changes. Entering a line clears two
// counts and writes them back: what the rules leave unchanged is not told again.
void LineCountDescriber::takeCounts(const RuleOutcome &outcome)
{
    for (int n = 1; n <= PoemSheet::LineCount; ++n) {
        const std::optional<QString> &count = outcome.counts[n];
        if (!count || *count == m_counts[n])
            continue;
        m_counts[n] = *count;
        m_counters[n]->setAccessibleName(SpokenWords::counterName(n, m_counts[n]));
    }
}

QString LineCountDescriber::described(int element) const
{
    if (element == PoemSheet::TitleElement)
        return {};
    return SpokenWords::syllables(m_counts[element]);
}

bool LineCountDescriber::countChanged(int element) const
{
    return element != PoemSheet::TitleElement && m_counts[element] != m_builtWith[element];
}

void LineCountDescriber::refresh(int element)
{
    m_builtWith[element] = m_counts[element];
    QString wanted = described(element);
    if (wanted == m_wanted[element])
        return;
    m_wanted[element] = std::move(wanted);
    m_unwritten.set(element);
}

void LineCountDescriber::writeAll()
{
    m_writePending = false;
    for (int element = 0; element <= PoemSheet::LineCount; ++element) {
        if (m_unwritten.test(element) && element != m_withNews)
            write(m_elements[element], m_wanted[element]);
    }
    m_unwritten.reset();
}

void LineCountDescriber::write(QWidget *element, const QString &description)
{
    if (element->accessibleDescription() != description)
        element->setAccessibleDescription(description);
}

} // namespace Velmorin
