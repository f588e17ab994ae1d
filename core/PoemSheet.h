// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velmorin {

// Everything the line and title rules need from the window that holds the poem sheet.
// Lines, counters and quill markers are numbered from 1; counter 33 is the hidden extra
// counter after line 32. A focus request is only recorded here: the window carries it out
// after the running rule has returned, so no rule ever runs inside another.
class PoemSheet {
public:
    static constexpr int LineCount = 32;
    static constexpr int CounterCount = LineCount + 1;
    static constexpr int ScratchCount = 3;
    // The elements that can hold the focus are numbered like the lines; the title box, which
    // holds no line, takes number 0.
    static constexpr int TitleElement = 0;

    virtual ~PoemSheet() = default;

    virtual QString title() const = 0;
    virtual void setTitle(const QString &text) = 0;
    virtual QString line(int n) const = 0;
    virtual void setLine(int n, const QString &text) = 0;
    virtual QString counter(int n) const = 0;
    virtual void setCounter(int n, const QString &caption) = 0;
    virtual void setQuillVisible(int n, bool visible) = 0;
    virtual QString scratch(int k) const = 0;
    virtual void setScratch(int k, const QString &text) = 0;
    virtual void requestLineFocus(int n) = 0;
    virtual void requestTitleFocus() = 0;
};

} // namespace Velmorin
