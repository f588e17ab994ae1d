// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velmorin {

class PoemSheet;

// The rules that run while the poet moves between the boxes of the sheet: lines are filled
// in order, a left line is counted and turned to capitals, the quill marks the line being
// written, and the reset clears the sheet.
class LineRules {
public:
    explicit LineRules(PoemSheet &sheet) : m_sheet(sheet) {}
    virtual ~LineRules() = default;

    // The focus moved from element `from` to element `to` (PoemSheet::TitleElement or a line
    // number): the leave rule of `from` runs first, then the enter rule of `to` if it is a
    // line. Focus that stays on its element runs nothing.
    void focusMoved(int from, int to);
    // Empties the title and every line, zeroes the counters and asks for the title's focus.
    virtual void resetSheet();

protected:
    // The single rules, run only by focusMoved(); virtual so that a test can log their order.

    // Line i gained the focus: sends the focus back to the first empty earlier line, if any,
    // and shows the quill of the line that is to be written.
    virtual void enterLine(int i);
    // Line i lost the focus: shows its syllable count, turns it to capitals, hides its quill.
    virtual void leaveLine(int i);
    // The title lost the focus: turns it to capitals.
    virtual void leaveTitle();

private:
    PoemSheet &m_sheet;
};

} // namespace Velmorin
