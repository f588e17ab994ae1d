// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusNews.h"

#include "EventOrderFilter.h"
#include "LineBoxAccessible.h"
#include "OwnDescriptions.h"
#include "RuleOutcome.h"
#include "SpokenWords.h"

#include <QEvent>
#include <QWidget>

namespace Velmorin {

namespace {

// Where the news goes: where a screen reader both speaks it with the focus and shows it with
// the focused box on a braille display. Orca 48 puts a text box's description on the box's
// braille line, after its text. Orca 43 shows there the box's name and text only, and on a
// Qt 6.4 desktop no screen reader can present a changed description or name as a message:
// the toolkit's bridge reports such a change with the element in place of the new text (both
// seen in Orca's log). There the news goes before the box's name, as the description does
// on the other desktops, unreported both ways; Orca 43 reads the name each time it asks.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr bool NewsInTheName = true;
#else
constexpr bool NewsInTheName = false;
#endif

} // namespace

FocusNews::FocusNews(OwnDescriptions &descriptions, QWidget *window,
                     std::chrono::milliseconds readingTime)
    : QObject(window), m_descriptions(descriptions), m_withNews(OwnDescriptions::NoElement)
{
    for (int element = 0; element <= PoemSheet::LineCount; ++element)
        m_descriptions.element(element)->installEventFilter(this);
    window->installEventFilter(this);
    m_reading.setSingleShot(true);
    m_reading.setInterval(readingTime);
    connect(&m_reading, &QTimer::timeout, this, &FocusNews::dropNews);
}

void FocusNews::beforeReset(int focused)
{
    dropNews(); // whatever it told of is gone
    if (focused == PoemSheet::TitleElement)
        return;
    if constexpr (NewsInTheName) {
        tellNews(PoemSheet::TitleElement, SpokenWords::fieldsEmptied());
        return;
    }
    // The title's focus is requested, and follows; its news is reported now, before the
    // title's text is emptied.
    OwnDescriptions::write(m_descriptions.element(PoemSheet::TitleElement),
                           SpokenWords::fieldsEmptied());
    m_descriptions.hold(PoemSheet::TitleElement);
    m_withNews = PoemSheet::TitleElement;
}

bool FocusNews::tell(const RuleOutcome &outcome)
{
    if (outcome.left == outcome.focused)
        return false; // no news is held: a move drops it, and so does the reset
    const QString heardFirst = news(outcome);
    m_textOnEntry = outcome.focusedText;
    // The news leaves with the focus; its element's own description follows with the others.
    forgetNews();
    if (heardFirst.isEmpty())
        return false;
    tellNews(outcome.focused, heardFirst);
    return true;
}

QString FocusNews::news(const RuleOutcome &outcome) const
{
    // News that an element holds while the focus moves to it can only be the reset's,
    // written to the title before the move (beforeReset()).
    if (m_withNews == PoemSheet::TitleElement && outcome.focused == PoemSheet::TitleElement)
        return SpokenWords::fieldsEmptied();
    if (!leftLineFinished(outcome))
        return {};
    return SpokenWords::lineCount(outcome.left, m_descriptions.count(outcome.left));
}

bool FocusNews::leftLineFinished(const RuleOutcome &outcome) const
{
    return outcome.left != PoemSheet::TitleElement && !outcome.leftText.isEmpty() &&
           outcome.leftText != m_textOnEntry;
}

// The news goes in unreported: it is read with the focus, which is reported next.
void FocusNews::tellNews(int element, const QString &news)
{
    QWidget *widget = m_descriptions.element(element);
    m_withNews = element;
    m_reading.stop();
    if constexpr (NewsInTheName) {
        m_descriptions.writeNow(element);
        m_ownName = widget->accessibleName();
        EventOrderFilter::nameUnreported(widget, SpokenWords::thenSaid(news, m_ownName));
        return;
    }
    const QString &own = m_descriptions.own(element);
    m_descriptions.hold(element);
    EventOrderFilter::describeUnreported(widget,
                                         own.isEmpty() ? news : SpokenWords::thenSaid(news, own));
}

// The element the news leaves has lost the focus: it takes its own name and description
// back unheard.
void FocusNews::forgetNews()
{
    if (m_withNews == OwnDescriptions::NoElement)
        return;
    const int element = std::exchange(m_withNews, OwnDescriptions::NoElement);
    m_reading.stop();
    m_descriptions.release();
    if constexpr (NewsInTheName)
        EventOrderFilter::nameUnreported(m_descriptions.element(element), m_ownName);
}

// The element has the focus: a change to its description would be spoken as news again.
// What is reported is an empty description, which a screen reader does not speak and which
// makes one that keeps descriptions forget the news; the element's own description follows
// unreported, for the screen readers that ask again. A name holding the news is given back
// unreported, read by Orca 43 as it next asks.
void FocusNews::dropNews()
{
    const int element = m_withNews;
    forgetNews();
    if (NewsInTheName || element == OwnDescriptions::NoElement)
        return;
    QWidget *widget = m_descriptions.element(element);
    widget->setAccessibleDescription(QString());
    EventOrderFilter::describeUnreported(widget, m_descriptions.own(element));
}

bool FocusNews::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == LineBoxAccessible::descriptionRead()) {
        if (m_withNews != OwnDescriptions::NoElement &&
            watched == m_descriptions.element(m_withNews))
            m_reading.start();
    } else if (event->type() == QEvent::WindowDeactivate && watched == parent()) {
        dropNews(); // a message box or the preview opens: coming back is no news
    }
    return false;
}

} // namespace Velmorin
