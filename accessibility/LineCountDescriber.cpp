// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCountDescriber.h"

#include "FocusNews.h"
#include "RuleOutcome.h"
#include "SpokenNotice.h"
#include "SpokenWords.h"

#include <QWidget>

namespace Velmorin {

LineCountDescriber::LineCountDescriber(const Elements &elements, const Counters &counters,
                                       QWidget *window, std::chrono::milliseconds readingTime)
    : QObject(window), m_descriptions(new OwnDescriptions(elements, counters, this)),
      m_news(new FocusNews(*m_descriptions, window, readingTime)),
      m_notice(new SpokenNotice(window))
{
}

void LineCountDescriber::beforeReset(int focused)
{
    m_news->beforeReset(focused);
}

// The element taking the focus is described at once, before the toolkit reports the focus:
// with its news, or by its own description. Every other description follows from the event
// loop.
void LineCountDescriber::describe(const RuleOutcome &outcome)
{
    m_descriptions->take(outcome);
    if (!m_news->tell(outcome))
        m_descriptions->writeNow(outcome.focused);
    notice(outcome);
    m_descriptions->writeLater();
}

void LineCountDescriber::notice(const RuleOutcome &outcome)
{
    if (outcome.requestedLine)
        m_requested = *outcome.requestedLine;
    const bool moved = outcome.left != outcome.focused;
    // A rule sent the focus back where it came from: the screen reader hears of both moves
    // at once and takes the focus for unmoved.
    const bool cameBack = moved && outcome.focused == m_requested && outcome.focused == m_left;
    if (moved && outcome.focused == m_requested)
        m_requested = NoRequest;
    m_left = outcome.left;
    if (cameBack)
        m_notice->say(SpokenWords::lineEmpty(outcome.focused));
    if (outcome.sheetReset && outcome.focused == PoemSheet::TitleElement)
        m_notice->say(SpokenWords::sheetEmptied());
}

} // namespace Velmorin
