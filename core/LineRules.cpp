// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineRules.h"

#include "PoemSheet.h"
#include "Syllables.h"
#include "TurkishCase.h"

namespace Velmorin {

void LineRules::focusMoved(int from, int to)
{
    if (from == to)
        return;
    if (from == PoemSheet::TitleElement)
        leaveTitle();
    else
        leaveLine(from);
    if (to != PoemSheet::TitleElement)
        enterLine(to);
}

void LineRules::enterLine(int i)
{
    // Keep copies of the line and of the counters around it; they are written back below.
    m_sheet.setScratch(1, m_sheet.line(i));
    m_sheet.setScratch(2, m_sheet.counter(i));
    m_sheet.setScratch(3, m_sheet.counter(i + 1));

    int scanPosition = i;
    for (int j = 1; j < i; ++j) {
        if (m_sheet.line(j).isEmpty()) {
            m_sheet.requestLineFocus(j);
            scanPosition = j;
            break;
        }
    }
    m_sheet.setQuillVisible(scanPosition, true);

    m_sheet.setLine(i, QString());
    m_sheet.setCounter(i, QString());
    m_sheet.setCounter(i + 1, QString());
    m_sheet.setLine(i, m_sheet.scratch(1));
    m_sheet.setCounter(i, m_sheet.scratch(2));
    m_sheet.setCounter(i + 1, m_sheet.scratch(3));
}

void LineRules::leaveLine(int i)
{
    const QString text = m_sheet.line(i);
    m_sheet.setCounter(i, QString::number(SesliSay(text)));
    m_sheet.setLine(i, turkishUpper(text));
    m_sheet.setQuillVisible(i, false);
}

void LineRules::leaveTitle()
{
    m_sheet.setTitle(turkishUpper(m_sheet.title()));
}

void LineRules::resetSheet()
{
    m_sheet.setTitle(QString());
    m_sheet.requestTitleFocus();
    for (int n = 1; n <= PoemSheet::LineCount; ++n) {
        m_sheet.setLine(n, QString());
        m_sheet.setCounter(n, QStringLiteral("0"));
    }
}

} // namespace Velmorin
